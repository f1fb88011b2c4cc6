// The interactive dialogs of the seam, shown for real: Russian buttons in
// any locale, titles that read in full, prompts that are shown.
#include "ui/dialogs.h"
#include "ui/russian_translations.h"
#include "ui/title_width.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace zelvar;

namespace {

// Runs inspect on the modal window the seam shows, then closes it with done.
void whenShown(std::function<void(QWidget *)> inspect)
{
    // A zero-delay timer fires only once the event loop turns, which happens inside the modal
    // dialog's own loop. So whenShown must be called before the dialog call it inspects. An ASSERT
    // inside the lambda leaves only the lambda, not the test.
    QTimer::singleShot(0, [inspect = std::move(inspect)] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(modal);
    });
}

// Width of the title in the bold application font. The tests require each window to be at least
// this wide, so the whole title can be read.
int titleWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

// Each button set is shown for real, and every button's text is checked against the Russian words,
// whatever the locale.
TEST(InteractiveDialogsTest, MessageBoxButtonsAreRussianInAnyLocale)
{
    ui::InteractiveDialogs dialogs;
    struct Case
    {
        QMessageBox::StandardButtons buttons;
        QStringList texts;
    } const cases[] = {
        {QMessageBox::Yes | QMessageBox::No, {QStringLiteral("Да"), QStringLiteral("Нет")}},
        {QMessageBox::Ok | QMessageBox::Cancel, {QStringLiteral("OK"), QStringLiteral("Отмена")}},
        {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, {QStringLiteral("Да"), QStringLiteral("Нет"), QStringLiteral("Отмена")}},
    };
    for (const Case &c : cases) {
        QStringList shown;
        QString caption;
        int width = 0;
        whenShown([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            ASSERT_NE(box, nullptr);
            // The '&' mnemonic markers are removed before comparing with plain words.
            for (QAbstractButton *b : box->buttons())
                shown << b->text().remove(QLatin1Char('&'));
            caption = box->windowTitle();
            width = box->width();
            // Clicking any button ends the modal loop, so message() returns and the next case can
            // start.
            box->buttons().first()->click();
        });
        dialogs.message(nullptr, ui::Dialogs::Icon::Question, QString(), QStringLiteral("Удалить?"), c.buttons,
                        QMessageBox::NoButton);
        // Both lists are sorted, so only which buttons appear is checked, not their order.
        shown.sort();
        QStringList expected = c.texts;
        expected.sort();
        EXPECT_EQ(shown, expected);
        // No caption of its own: the program's title, whole.
        EXPECT_EQ(caption, QStringLiteral("Административная комиссия"));
        EXPECT_GE(width, titleWidth(caption));
    }
}

// With an empty prompt the input box labels itself with the caption and a colon. The text typed is
// returned when the box is accepted.
TEST(InteractiveDialogsTest, AnInputBoxWithoutAPromptShowsItsCaptionAndRussianButtons)
{
    ui::InteractiveDialogs dialogs;
    QString prompt;
    QStringList buttons;
    int width = 0;
    const QString caption = QStringLiteral("Сохранение текущей настройки для поиска");
    whenShown([&](QWidget *modal) {
        auto *box = qobject_cast<QInputDialog *>(modal);
        ASSERT_NE(box, nullptr);
        prompt = box->labelText();
        for (QAbstractButton *b : box->findChildren<QAbstractButton *>())
            buttons << b->text();
        width = box->width();
        // The old value "старое" is replaced before accepting, so the returned value proves the
        // typed text is the one read back.
        box->findChild<QLineEdit *>()->setText(QStringLiteral("новое"));
        box->accept();
    });
    const auto value = dialogs.input(nullptr, caption, QString(), QStringLiteral("старое"));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, QStringLiteral("новое"));
    EXPECT_EQ(prompt, caption + QLatin1Char(':'));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Отмена")}));
    EXPECT_GE(width, titleWidth(caption));
}

// A fixed-size layout would otherwise shrink the dialog to the spin box. widenForTitle must make
// it at least as wide as its title, and calling it again must not widen it further.
TEST(InteractiveDialogsTest, AModalWindowOfFixedSizeIsWideEnoughForItsTitle)
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Число отображаемых записей в картотеке дел"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QSpinBox(&dialog));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ui::widenForTitle(&dialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_GE(dialog.width(), titleWidth(dialog.windowTitle()));
    const int once = dialog.width();
    ui::widenForTitle(&dialog);  // a second showing adds nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.width(), once);
}

// Succeeds only if the Russian catalogues load. Two of Qt's own translation contexts are then
// looked up to prove it.
TEST(InteractiveDialogsTest, QtsOwnDialogsLoadRussian)
{
    ASSERT_TRUE(ui::installRussianTranslations());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    EXPECT_EQ(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"), QStringLiteral("Просмотр печати"));
}

TEST(InteractiveDialogsTest, AWatchedProgramTellsItsEndAndOutlivesTheWatching)
{
    ui::InteractiveDialogs dialogs;
    // The short sleep must end and emit finished within five seconds.
    auto quick = dialogs.startWatchedProgram(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.2")});
    ASSERT_NE(quick, nullptr);
    QSignalSpy ended(quick.get(), &ui::WatchedProgram::finished);
    EXPECT_TRUE(ended.wait(5000));

    // Watching stopped early leaves the program to finish its work.
    QTemporaryDir folder;
    const QString marker = folder.filePath(QStringLiteral("done"));
    // With sh -c, the first argument after the script becomes $0, so the script touches the marker
    // path.
    auto slow = dialogs.startWatchedProgram(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.5; touch \"$0\""), marker});
    ASSERT_NE(slow, nullptr);
    // Destroying the watcher half a second before the script ends must leave the process running,
    // which the marker file's appearance proves.
    slow.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(marker); }, 5000));

    // A program that cannot be started gives no watcher at all.
    EXPECT_EQ(dialogs.startWatchedProgram(QStringLiteral("zelvar-no-such-program"), {}), nullptr);
}

} // namespace
