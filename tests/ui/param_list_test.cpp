// The parameter list of a proceedings page: the markup is read into named
// parameters with their classes, items and initial texts, values are drawn
// escaped, and the view edits the clicked parameter in place.
#include "support/scripted_dialogs.h"
#include "ui/date_edit.h"
#include "ui/param_list.h"
#include "ui/param_list_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;
using zelvar::ui::DateEdit;
using zelvar::ui::ParamClass;
using zelvar::ui::ParamList;
using zelvar::ui::ParamListView;

namespace {

// Each anchor is one parameter. href is its name and class its kind; an anchor with no class is
// read as a dialog choice, and props holds the mask or '|'-separated items. The text before the
// anchor gives the prompt, and the anchor text gives the initial value, where "?" reads as empty.
// The items keep their trailing spaces ("Да "), and a trailing '|' adds no empty item.
const QString kMarkup = QStringLiteral(
    "Дата определения:<br><a href=\"D_Opred\" class=\"DATE\">  .  .    </a><br>"
    "Номер: <a href=\"Nom_Opred\" class=\"EDIT\">?</a><br>"
    "Время:<a href=\"T_Rass\" class=\"TIME MASK\" props=\"99:99\">?</a><br>"
    "Подписал: <a href=\"FIO_Opred\" class=\"LIST\">Выбор из списка</a><br>"
    "Предварительный просмотр: <a href=\"pr_preview\" class=\"LIST\" props=\"Да |Нет |\">Да</a><br>"
    "Лицо: <a href=\"User_Privod\" class=\"MENU\" props=\"Лицо, в отношении которого ведется адм. "
    "производство|Лицo, участвующее в производстве по делу об АП\">Выбор из списка</a><br>"
    "Заседание: <a href=\"Zasedan_Komiss\">Выбор из справочника</a>");

// Names keep markup order, and a name that is absent from the markup is not contained.
TEST(ParamListTest, MarkupIsReadIntoNamedParameters)
{
    ParamList list(kMarkup);
    EXPECT_EQ(list.names(), (QStringList{"D_Opred", "Nom_Opred", "T_Rass", "FIO_Opred", "pr_preview", "User_Privod",
                                         "Zasedan_Komiss"}));
    EXPECT_FALSE(list.contains(QStringLiteral("D_Rass")));

    // Fields: expected class, initial value, items, input mask and prompt. The prompt is the
    // preceding text without the colon, the trailing space and the line breaks.
    struct Case
    {
        const char *name;
        ParamClass cls;
        QString initial;
        QStringList items;
        QString mask;
        QString prompt;
    } const cases[] = {
        {"D_Opred", ParamClass::Date, QStringLiteral("  .  .    "), {}, {}, QStringLiteral("Дата определения")},
        {"Nom_Opred", ParamClass::Edit, QString(), {}, {}, QStringLiteral("Номер")},
        {"T_Rass", ParamClass::Time, QString(), {}, QStringLiteral("99:99"), QStringLiteral("Время")},
        {"FIO_Opred", ParamClass::List, QStringLiteral("Выбор из списка"), {}, {}, QStringLiteral("Подписал")},
        {"pr_preview", ParamClass::List, QStringLiteral("Да"), {"Да ", "Нет "}, {},
         QStringLiteral("Предварительный просмотр")},
        {"User_Privod", ParamClass::Menu, QStringLiteral("Выбор из списка"),
         {"Лицо, в отношении которого ведется адм. производство", "Лицo, участвующее в производстве по делу об АП"},
         {}, QStringLiteral("Лицо")},
        {"Zasedan_Komiss", ParamClass::Dialog, QStringLiteral("Выбор из справочника"), {}, {},
         QStringLiteral("Заседание")},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(list.paramClass(name), c.cls);
        EXPECT_EQ(list.initialValue(name), c.initial);
        // Before any edit, the current value equals the initial value.
        EXPECT_EQ(list.value(name), c.initial);
        EXPECT_EQ(list.items(name), c.items);
        EXPECT_EQ(list.inputMask(name), c.mask);
        EXPECT_EQ(list.prompt(name), c.prompt);
    }
}

// Setting a value emits valueChanged only when it differs. The repeated Nom_Opred value adds
// nothing, so two signals come from three calls.
TEST(ParamListTest, ValuesAreSetByNameDrawnEscapedAndReset)
{
    ParamList list(kMarkup);
    QSignalSpy changed(&list, &ParamList::valueChanged);

    list.setValue(QStringLiteral("Nom_Opred"), QStringLiteral("<b>&\"12"));
    list.setValue(QStringLiteral("Nom_Opred"), QStringLiteral("<b>&\"12"));
    list.setValue(QStringLiteral("FIO_Opred"), QString());
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("Nom_Opred"));
    EXPECT_EQ(list.value(QStringLiteral("Nom_Opred")), QStringLiteral("<b>&\"12"));

    const QString html = list.html();
    // Each of <, >, & and " in the value is escaped, and the anchor keeps only its href.
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"Nom_Opred\">&lt;b&gt;&amp;&quot;12</a>"))) << qPrintable(html);
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    // Empty values show "?", the blank date keeps its width, the prompts stay markup.
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"FIO_Opred\">&nbsp;&nbsp;?&nbsp;&nbsp;</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"T_Rass\">&nbsp;&nbsp;?&nbsp;&nbsp;</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"D_Opred\">&nbsp;&nbsp;.&nbsp;&nbsp;.&nbsp;&nbsp;&nbsp;&nbsp;</a>")));
    // The prompt text around the anchors is kept as markup, unchanged.
    EXPECT_TRUE(html.startsWith(QStringLiteral("Дата определения:<br><a href=\"D_Opred\">")));
    EXPECT_FALSE(html.contains(QStringLiteral("props")));
    // displayHtml turns each newline into <br>.
    EXPECT_EQ(ParamList::displayHtml(QStringLiteral("Постановление (ID=5)\nОпределение (ID=7)")),
              QStringLiteral("Постановление (ID=5)<br>Определение (ID=7)"));

    // Reset restores every initial value. Only the two parameters that had changed emit again:
    // Nom_Opred goes back to empty and FIO_Opred back to "Выбор из списка", taking the count from
    // 2 to 4.
    list.reset();
    EXPECT_EQ(list.value(QStringLiteral("Nom_Opred")), QString());
    EXPECT_EQ(list.value(QStringLiteral("FIO_Opred")), QStringLiteral("Выбор из списка"));
    EXPECT_EQ(changed.size(), 4);

    // A new markup replaces every parameter.
    list.setMarkup(QStringLiteral("Дата: <a href=\"D_Rass\" class=\"DATE\">01.02.2026</a>"));
    EXPECT_EQ(list.names(), QStringList{QStringLiteral("D_Rass")});
    EXPECT_EQ(list.value(QStringLiteral("D_Rass")), QStringLiteral("01.02.2026"));
}

// The list is declared before the window, so the window, and the view it owns, are destroyed
// before the list they show.
class ParamListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        view = new ParamListView(&list, &window);
        layout->addWidget(view);
        window.resize(640, 400);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Gives nullptr both when no editor is open and when the open editor is of another type.
    template <typename T>
    T *editor()
    {
        return qobject_cast<T *>(view->activeEditor());
    }

    ScriptedDialogs dialogs;
    ParamList list{kMarkup};
    QWidget window;
    ParamListView *view = nullptr;
};

// Every parameter's link gets a non-empty rectangle inside the view, and no two rectangles
// overlap.
TEST_F(ParamListViewTest, LinksAreDrawnApartAndAClickOpensTheEditor)
{
    QList<QRect> rects;
    for (const QString &name : list.names()) {
        const QRect r = view->linkRect(name);
        SCOPED_TRACE(qPrintable(name));
        EXPECT_FALSE(r.isEmpty());
        EXPECT_TRUE(view->rect().contains(r));
        for (const QRect &other : std::as_const(rects))
            EXPECT_FALSE(r.intersects(other));
        rects << r;
    }
    // The whole list fits without scrolling.
    EXPECT_GE(view->sizeHint().height(), rects.last().bottom());

    const QPoint at = view->linkRect(QStringLiteral("Nom_Opred")).center();
    // The click goes to whatever child widget sits under the link's centre, with the point mapped
    // into that child's coordinates.
    QWidget *target = view->childAt(at);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(view, at));
    ASSERT_NE(editor<QLineEdit>(), nullptr);
    EXPECT_EQ(view->activeName(), QStringLiteral("Nom_Opred"));
    // The editor is placed over the link it edits; both rectangles are compared in the editor
    // parent's coordinates.
    EXPECT_TRUE(editor<QLineEdit>()->geometry().intersects(
        QRect(editor<QLineEdit>()->parentWidget()->mapFrom(view, view->linkRect("Nom_Opred").topLeft()),
              view->linkRect("Nom_Opred").size())));
}

// The date editor opens at today even though the value was 01.02.2020. Commit writes the date back
// as dd.MM.yyyy, closes the editor and emits edited once.
TEST_F(ParamListViewTest, DateAndTimeOpenAtNowAndAreTakenOnCommit)
{
    QSignalSpy edited(view, &ParamListView::edited);
    list.setValue(QStringLiteral("D_Opred"), QStringLiteral("01.02.2020"));
    view->openEditor(QStringLiteral("D_Opred"));
    auto *date = editor<DateEdit>();
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->date(), QDate::currentDate());
    EXPECT_GE(date->width(), 90);
    EXPECT_TRUE(view->commitEditor());
    EXPECT_EQ(view->activeEditor(), nullptr);
    EXPECT_EQ(list.value(QStringLiteral("D_Opred")), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ASSERT_EQ(edited.size(), 1);

    // A date that does not exist is refused and its editor stays.
    view->openEditor(QStringLiteral("D_Opred"));
    ASSERT_NE(editor<DateEdit>(), nullptr);
    editor<DateEdit>()->lineEdit()->setText(QStringLiteral("31.02.2026"));
    // A failed commit keeps the editor open with one warning. Discarding it afterwards raises no
    // second warning.
    EXPECT_FALSE(view->commitEditor());
    EXPECT_NE(view->activeEditor(), nullptr);
    EXPECT_EQ(dialogs.shown().size(), 1);
    view->discardEditor();
    EXPECT_EQ(dialogs.shown().size(), 1);

    // The time is read before and after the key press, so a minute that rolls over in between
    // still matches one of the two.
    const QTime before = QTime::currentTime();
    view->openEditor(QStringLiteral("T_Rass"));
    auto *time = editor<QTimeEdit>();
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->displayFormat(), QStringLiteral("HH:mm"));
    EXPECT_GE(time->width(), 80);
    // Return in the time editor commits as HH:mm and closes the editor.
    QTest::keyClick(time, Qt::Key_Return);
    const QTime after = QTime::currentTime();
    const QTime taken = QTime::fromString(list.value(QStringLiteral("T_Rass")), QStringLiteral("HH:mm"));
    ASSERT_TRUE(taken.isValid()) << qPrintable(list.value(QStringLiteral("T_Rass")));
    EXPECT_TRUE(taken == QTime(before.hour(), before.minute()) || taken == QTime(after.hour(), after.minute()));
    EXPECT_EQ(view->activeEditor(), nullptr);
}

// The value is stored as typed, including "<x>"; escaping happens only when the list is drawn.
TEST_F(ParamListViewTest, TextIsTakenOnEnterAndLeavingAndDroppedOnEscape)
{
    view->openEditor(QStringLiteral("Nom_Opred"));
    ASSERT_NE(editor<QLineEdit>(), nullptr);
    QTest::keyClicks(editor<QLineEdit>(), QStringLiteral("12-b <x>"));
    QTest::keyClick(editor<QLineEdit>(), Qt::Key_Return);
    EXPECT_EQ(view->activeEditor(), nullptr);
    EXPECT_EQ(list.value(QStringLiteral("Nom_Opred")), QStringLiteral("12-b <x>"));

    view->openEditor(QStringLiteral("Nom_Opred"));
    QTest::keyClicks(editor<QLineEdit>(), QStringLiteral("other"));
    // Escape closes the editor and keeps the value it had before.
    QTest::keyClick(editor<QLineEdit>(), Qt::Key_Escape);
    EXPECT_EQ(view->activeEditor(), nullptr);
    EXPECT_EQ(list.value(QStringLiteral("Nom_Opred")), QStringLiteral("12-b <x>"));

    // Opening another parameter takes the open editor's text first.
    view->openEditor(QStringLiteral("Nom_Opred"));
    editor<QLineEdit>()->setText(QStringLiteral("15"));
    view->openEditor(QStringLiteral("T_Rass"));
    EXPECT_EQ(list.value(QStringLiteral("Nom_Opred")), QStringLiteral("15"));
    ASSERT_NE(editor<QTimeEdit>(), nullptr);

    // Leaving for another widget takes it too.
    auto *other = new QLineEdit(&window);
    window.layout()->addWidget(other);
    other->show();
    // The time editor left open by the previous step is discarded first, so the text editor opened
    // next is the only one.
    view->discardEditor();
    view->openEditor(QStringLiteral("Nom_Opred"));
    editor<QLineEdit>()->setText(QStringLiteral("16"));
    other->setFocus();
    // Focus loss reaches the view through events, so the check retries until the editor has
    // closed.
    QTRY_COMPARE(view->activeEditor(), nullptr);
    EXPECT_EQ(list.value(QStringLiteral("Nom_Opred")), QStringLiteral("16"));
}

// Cases, traced: with no provider, pr_preview offers its own items. FIO_Opred has no items, so
// nothing opens. A provider's list replaces the items. An empty provider list falls back to the
// parameter's own items.
TEST_F(ParamListViewTest, ListsOfferTheirItemsOrTheProviders)
{
    QSignalSpy chosen(view, &ParamListView::itemChosen);
    struct Case
    {
        const char *name;
        std::optional<QStringList> supplied;  // nullopt: no provider
        QStringList offered;                  // empty: nothing opens
    } const cases[] = {
        {"pr_preview", std::nullopt, {"Да ", "Нет "}},
        {"FIO_Opred", std::nullopt, {}},
        {"FIO_Opred", QStringList{"Иванов И. И.", "Петров П. П."}, {"Иванов И. И.", "Петров П. П."}},
        {"pr_preview", QStringList{}, {"Да ", "Нет "}},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(c.name);
        if (c.supplied)
            view->setListProvider([&c](const QString &) { return c.supplied; });
        else
            view->setListProvider({});
        view->openEditor(name);
        auto *combo = editor<QComboBox>();
        if (c.offered.isEmpty()) {
            EXPECT_EQ(combo, nullptr);
            continue;
        }
        ASSERT_NE(combo, nullptr);
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        EXPECT_EQ(items, c.offered);
        const QString previous = list.value(name);
        // The second item is picked. itemChosen carries the name and the value it replaced.
        combo->setCurrentIndex(1);
        EXPECT_TRUE(view->commitEditor());
        EXPECT_EQ(list.value(name), c.offered.at(1));
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.last(), (QVariantList{name, previous}));
    }

    // The provider that dealt with the parameter itself: nothing opens.
    QStringList asked;
    // A provider that returns nullopt has handled the parameter itself, so no editor opens; it is
    // asked once, with the name.
    view->setListProvider([&asked](const QString &name) -> std::optional<QStringList> {
        asked << name;
        return std::nullopt;
    });
    view->openEditor(QStringLiteral("pr_preview"));
    EXPECT_EQ(view->activeEditor(), nullptr);
    EXPECT_EQ(asked, QStringList{QStringLiteral("pr_preview")});
}

TEST_F(ParamListViewTest, MenuChoiceCanBeRewrittenAndDialogsAreRequested)
{
    QStringList shownItems;
    std::optional<QString> answer = QStringLiteral("Лицo, участвующее в производстве по делу об АП");
    // The chooser takes the place of the popup menu and returns the picked item, or nullopt for no
    // choice.
    view->setMenuChooser([&](const QStringList &items, QPoint) {
        shownItems = items;
        return answer;
    });
    // The page rewrites the chosen item; here from the value it replaced.
    QObject::connect(view, &ParamListView::itemChosen, view, [this](const QString &name, const QString &previous) {
        if (name == QStringLiteral("User_Privod"))
            list.setValue(name, previous.isEmpty() ? QString() : QStringLiteral("свидетель, ") + previous);
    });
    QSignalSpy chosen(view, &ParamListView::itemChosen);
    QSignalSpy edited(view, &ParamListView::edited);

    view->openEditor(QStringLiteral("User_Privod"));
    EXPECT_EQ(shownItems, list.items(QStringLiteral("User_Privod")));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0), (QVariantList{QStringLiteral("User_Privod"), QStringLiteral("Выбор из списка")}));
    EXPECT_EQ(list.value(QStringLiteral("User_Privod")), QStringLiteral("свидетель, Выбор из списка"));
    EXPECT_EQ(edited.size(), 1);

    // With no answer the menu counts as cancelled: no itemChosen, and the value is unchanged.
    answer.reset();
    view->openEditor(QStringLiteral("User_Privod"));
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(list.value(QStringLiteral("User_Privod")), QStringLiteral("свидетель, Выбор из списка"));

    QSignalSpy requested(view, &ParamListView::dialogRequested);
    // A parameter of the dialog class opens no editor and asks the page, through dialogRequested,
    // with its name.
    view->openEditor(QStringLiteral("Zasedan_Komiss"));
    EXPECT_EQ(view->activeEditor(), nullptr);
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested.at(0).at(0).toString(), QStringLiteral("Zasedan_Komiss"));
}

} // namespace
