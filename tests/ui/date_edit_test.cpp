// The date editor as the user types into it: the dots are placed for the
// user, an empty box is no date, a date that does not exist is refused with
// the field's name, and the calendar opens at the value or today with
// Russian month names.
#include "support/scripted_dialogs.h"
#include "ui/date_edit.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;
using zelvar::ui::DateEdit;

namespace {

// Fixture with a shown, active window that holds the DateEdit, named «Дата начала» for its
// warnings, and a push button whose only job is to take focus away from it. The tests read the
// warnings the editor asks for from dialogs.shown().
class DateEditTest : public ::testing::Test
{
protected:
    // The window must be exposed and active before setFocus has any effect. The ASSERT ends the
    // test if the window never appears.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new DateEdit(&window);
        edit->setFieldName(QStringLiteral("Дата начала"));
        other = new QPushButton(QStringLiteral("Другое"), &window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        edit->setFocus();
    }

    // Focuses the inner line edit and puts the cursor at its end before typing. Keys then land as
    // they would after a user clicks into the box, rather than wherever an earlier case left the
    // cursor.
    void type(const QString &keys)
    {
        edit->lineEdit()->setFocus();
        edit->lineEdit()->end(false);  // where a click beside the text puts it
        QTest::keyClicks(edit->lineEdit(), keys);
    }
    // Moving focus to the button and then draining the event queue makes the editor run its
    // on-leave check, and show any warning, before the caller asserts.
    void leave()
    {
        other->setFocus();
        QCoreApplication::processEvents();
    }

    // Declared first, so members are destroyed in reverse order and it outlives the window and the
    // editor inside it.
    ScriptedDialogs dialogs;
    QWidget window;
    DateEdit *edit = nullptr;
    QPushButton *other = nullptr;
};

TEST_F(DateEditTest, TypedDigitsBecomeADateWithTheDotsInPlace)
{
    // Fields: the keys typed, the text the box must then show, the date expected after leaving,
    // and whether leaving must raise a warning.
    struct Case
    {
        const char *typed;
        const char *shown;
        QDate date;
        bool refused;
    } const cases[] = {
        {"15032026", "15.03.2026", QDate(2026, 3, 15), false},
        {"15.03.2026", "15.03.2026", QDate(2026, 3, 15), false},
        {"29022024", "29.02.2024", QDate(2024, 2, 29), false},
        {"31022026", "31.02.2026", QDate(), true},
        {"29022025", "29.02.2025", QDate(), true},
        {"1503", "15.03.", QDate(), true},
        {"", "..", QDate(), false},
    };
    // Trace of "15032026": the dots are inserted after the day and the month, giving "15.03.2026"
    // and 15 March 2026. "1503" stops at "15.03." and is refused as incomplete. Nothing typed
    // leaves ".." with no date and no warning. 2024 is a leap year, so 29.02.2024 passes while
    // 29.02.2025 does not.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Clearing both the editor and the recorded dialogs lets each case count only its own
        // warning.
        edit->clear();
        dialogs.clear();
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->lineEdit()->text(), QString::fromUtf8(c.shown));
        leave();
        EXPECT_EQ(edit->date(), c.date);
        // An empty box counts as acceptable input; only the refused cases make this false.
        EXPECT_EQ(edit->hasAcceptableInput(), !c.refused);
        if (c.refused) {
            ASSERT_EQ(dialogs.shown().size(), 1);
            EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("«Дата начала»"))) << dialogs.shown()[0].text.toStdString();
            EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Warning);
            // The text stays for mending, the cursor back in the box.
            EXPECT_EQ(edit->lineEdit()->text(), QString::fromUtf8(c.shown));
            EXPECT_TRUE(edit->lineEdit()->hasFocus());
        } else {
            EXPECT_TRUE(dialogs.shown().isEmpty());
        }
    }
}

// A null QDate gives an empty editor. The clear button returns a filled editor to that state, and
// check() passes on it silently because no date is allowed.
TEST_F(DateEditTest, AnEmptyDateStaysEmptyAndTheClearButtonEmpties)
{
    edit->setDate(QDate());
    EXPECT_TRUE(edit->isEmpty());
    EXPECT_FALSE(edit->date().isValid());
    edit->setDate(QDate(2025, 12, 1));
    // The day is padded to two digits, so 1 December shows as "01.12.2025".
    EXPECT_EQ(edit->lineEdit()->text(), QStringLiteral("01.12.2025"));
    edit->clearButton()->click();
    EXPECT_TRUE(edit->isEmpty());
    EXPECT_TRUE(edit->check());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The default locale is set to C so the Russian names can only come from the editor itself, then
// put back to the system locale at the end.
TEST_F(DateEditTest, CalendarOpensAtTheValueOrTodayInRussianAndPicksADay)
{
    QLocale::setDefault(QLocale::c());
    edit->calendarButton()->click();
    ASSERT_NE(edit->calendar(), nullptr);
    // The fixture's editor holds no date, so the calendar opens at today.
    EXPECT_EQ(edit->calendar()->selectedDate(), QDate::currentDate());
    EXPECT_EQ(edit->calendar()->locale().language(), QLocale::Russian);
    EXPECT_EQ(edit->calendar()->locale().standaloneMonthName(3), QStringLiteral("март"));
    // Closing the calendar's window, once events run, makes the editor drop its calendar pointer.
    edit->calendar()->window()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->calendar(), nullptr);

    edit->setDate(QDate(2019, 7, 4));
    edit->openCalendar();
    ASSERT_NE(edit->calendar(), nullptr);
    EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2019, 7, 4));
    EXPECT_EQ(edit->calendar()->yearShown(), 2019);
    EXPECT_EQ(edit->calendar()->monthShown(), 7);
    // Emitting clicked directly acts as a user's click on the 20th. Picking a day sets the date
    // and closes the calendar.
    emit edit->calendar()->clicked(QDate(2019, 7, 20));
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->date(), QDate(2019, 7, 20));
    EXPECT_EQ(edit->calendar(), nullptr);
    QLocale::setDefault(QLocale::system());
}

} // namespace
