// Commission meetings over a real database: the meeting dialog with its
// numbering and the composition formed on the first save, putting cases on
// a meeting and taking them off through the case file, the composition
// window's working copy applied as one unit of work, the filter on the
// text of the meeting's date, and the list as a chooser.
#include "app/meeting_chooser.h"
#include "app/tf_main.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "lists/list_windows.h"
#include "lists/tf_list.h"
#include "meetings/meeting_composition.h"
#include "meetings/meeting_windows.h"
#include "meetings/tf_add_spisok_komiss.h"
#include "meetings/tf_spisok_komiss.h"
#include "meetings/tf_structure_komiss.h"
#include "reference/find_dialog.h"
#include "reference/tf_directory.h"
#include "support/data_module_fixture.h"
#include "support/test_database.h"
#include "ui/data_grid.h"
#include "ui/date_edit.h"
#include "ui/grid_row_selection.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Tests meeting windows against a live database through the data module. MeetingsTest opens the
// data module's datasets, builds the main window, and offers helpers that insert rows, refresh the
// affected dataset and count what was stored. onExec scripts the next modal dialog: the callback
// runs while the dialog is shown and its return value becomes the dialog's result. dialogs records
// the message boxes shown and gives their answers. The second connection, other, changes rows or
// holds row locks outside the data module's transactions, so conflicts and hand edits can be
// staged before a window saves.
const QString kId = QStringLiteral("ID");

// Cuts a stored date-time to minutes so comparisons ignore seconds; a stored 2026-11-03 10:30
// gives "03.11.2026 10:30".
QString minutes(const QVariant &v)
{
    return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

class MeetingsTest : public DataModuleFixture
{
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        // The datasets must be open before TfMain is built; a failure stops the test, because
        // every helper reads through them.
        ASSERT_TRUE(dm->OpenDs());
        main = std::make_unique<TfMain>();
        main->SetParam_Query();
    }
    void TearDown() override
    {
        // main goes first, then dm, so neither outlives the database that the base fixture tears
        // down.
        main.reset();
        dm.reset();
        DataModuleFixture::TearDown();
    }

    // A member of the commission serving from 2020 on.
    int member(const QString &surname)
    {
        // DN 2020-01-01 with no DK makes the member active on every later day; DOLGN 4 is what the
        // composition test looks up in SP_DOLGN_ADMK.
        const int id = insert(QStringLiteral("SP_ADMK"), {{"FAM_AK", surname}, {"NAME_AK", QStringLiteral("Анна")},
                                                          {"DN", QDate(2020, 1, 1)}, {"DOLGN", 4}});
        // The refresh lets directories and the composition opened afterwards see the new member.
        ds(QStringLiteral("dSp_AdmK")).refresh();
        return id;
    }
    int activeMembers(const QDate &day)
    {
        // A null DN or DK leaves that end of the interval open, so a member with neither counts on
        // any day.
        return stored(QStringLiteral("select count(*) from SP_ADMK where (DN is null or DN <= :D) and (DK is null or DK >= :D)"),
                      {{"D", day}})
            .toInt();
    }
    int compositionOf(const QVariant &meeting)
    {
        return stored(QStringLiteral("select count(*) from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :M"), {{"M", meeting}}).toInt();
    }
    int meeting(const QDateTime &when, int number)
    {
        // The refresh lets a list created afterwards locate the new meeting by ID.
        const int id = insert(QStringLiteral("ZASEDAN_KOMISS"), {{"N_KOMISS", number}, {"D_KOMISS", when}});
        ds(QStringLiteral("dSpisok_Komiss")).refresh();
        return id;
    }
    // The meetings list on the meeting.
    std::unique_ptr<TfSpisok_Komiss> listOn(const QVariant &id)
    {
        auto list = std::make_unique<TfSpisok_Komiss>(*dm);
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void; a failed locate leaves the list on some other row.
        EXPECT_TRUE(list->dataset()->locate({kId}, {id}));
        return list;
    }
    // The meeting dialog answered with these values and OK (or Cancel).
    void answerMeetingDialog(const QDate &date, const QTime &time, std::function<void(TfAdd_Spisok_Komiss &)> more = {},
                             bool ok = true)
    {
        onExec([=](QDialog *d) {
            // A dialog of another type is rejected, so the call under test sees Cancel rather than
            // hanging.
            auto *dialog = qobject_cast<TfAdd_Spisok_Komiss *>(d);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->dateEdit()->setDate(date);
            dialog->timeEdit()->setTime(time);
            // more runs after the date and time are set, so it can press buttons or change the
            // number last.
            if (more)
                more(*dialog);
            if (!ok)
                return int(QDialog::Rejected);
            // accept() sets the result to Accepted, which the caller of exec() then receives.
            dialog->accept();
            return dialog->result();
        });
    }
    // The case file chooser answered with the cases ticked in this order
    // (none: the current row stays on the first case given).
    void answerCaseFile(const QVariantList &ticked, QVariantList *listed = nullptr, const QVariant &current = QVariant())
    {
        onExec([=](QDialog *d) {
            auto *list = qobject_cast<TfList *>(d);
            EXPECT_NE(list, nullptr);
            if (!list)
                return int(QDialog::Rejected);
            Dataset *cases = list->dataset();
            // Fetching every row lets rowCount and findRow reach cases beyond those already
            // fetched.
            cases->fetchAll();
            if (listed)
                for (int r = 0; r < cases->rowCount(); ++r)
                    listed->append(cases->value(r, kId));
            for (const QVariant &id : ticked)
                list->grid()->rowSelection()->setChecked(cases->findRow(kId, id), true);
            if (current.isValid())
                cases->setCurrentRow(cases->findRow(kId, current));
            // Closing through actChoose is what the assigning and taking-off commands treat as a
            // choice.
            list->action(QStringLiteral("actChoose"))->trigger();
            return list->result();
        });
    }

    std::unique_ptr<TfMain> main;
};

// The composition comes from FORMATION_STRUCTURE_KOMISS at the save that
// finds the meeting without members: the first one, and again one after
// the composition was emptied by hand; a meeting with members keeps them.
TEST_F(MeetingsTest, TheCompositionIsFormedOnlyWhenTheMeetingHasNone)
{
    member(QStringLiteral("Борисова"));
    // Two members serving from 2020 guarantee at least two active on the meeting's day.
    member(QStringLiteral("Гусева"));
    const QDate day(2026, 11, 3);
    auto list = std::make_unique<TfSpisok_Komiss>(*dm);
    // The number is typed in, not issued, so 41 must reach N_KOMISS unchanged.
    answerMeetingDialog(day, QTime(10, 30), [](TfAdd_Spisok_Komiss &d) { d.numberEdit()->setValue(41); });
    list->addMeeting();
    const QVariant id = list->dataset()->value(kId);
    ASSERT_FALSE(id.isNull());
    EXPECT_EQ(list->dataset()->currentRow(), 0);  // the newest meeting first
    EXPECT_EQ(stored(QStringLiteral("select N_KOMISS from ZASEDAN_KOMISS where ID = :ID"), {{"ID", id}}).toInt(), 41);
    EXPECT_EQ(minutes(stored(QStringLiteral("select D_KOMISS from ZASEDAN_KOMISS where ID = :ID"), {{"ID", id}})),
              QStringLiteral("03.11.2026 10:30"));
    // Other members already in the database may also be active, so the formed size is compared
    // with the count rather than with 2.
    const int formed = activeMembers(day);
    ASSERT_GE(formed, 2);
    EXPECT_EQ(compositionOf(id), formed);
    // The window's composition dataset shows the same rows as the table.
    EXPECT_EQ(ds(QStringLiteral("dSTRUCTURE_KOMISS")).rowCount(), formed);

    struct Step
    {
        const char *what;
        std::function<void()> before;
        int expected;
    };
    // Steps run in order on the same meeting and write through other, outside the dialog. With two
    // formed rows, the first step leaves one and saving keeps one; the second empties the meeting
    // and saving forms both again.
    const Step steps[] = {
        {"edited with members: untouched", [&] { run(*other, QStringLiteral("delete from STRUCTURE_KOMISS where ID = (select min(ID) from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :M)"), {{"M", id}}); },
         formed - 1},
        {"emptied by hand: formed again", [&] { run(*other, QStringLiteral("delete from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :M"), {{"M", id}}); },
         formed},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.before();
        // Each save also moves the time to 11:00, which the final check reads back.
        answerMeetingDialog(day, QTime(11, 0));
        list->editMeeting();
        EXPECT_EQ(compositionOf(id), s.expected);
    }
    EXPECT_EQ(minutes(stored(QStringLiteral("select D_KOMISS from ZASEDAN_KOMISS where ID = :ID"), {{"ID", id}})),
              QStringLiteral("03.11.2026 11:00"));
}

// Each press of the plus button writes what NEXT_N_KOMISS gives; the
// meeting keeps the last one; Cancel keeps nothing.
TEST_F(MeetingsTest, ThePlusButtonNumbersTheMeetingAndCancelDiscardsIt)
{
    auto list = std::make_unique<TfSpisok_Komiss>(*dm);
    // The number last issued; each plus press issues the next, so two presses give before + 2.
    const int before = dm->Curent_N_Komiss();
    int shown = 0;
    answerMeetingDialog(QDate(2026, 12, 1), QTime(9, 0), [&](TfAdd_Spisok_Komiss &d) {
        d.nextNumberButton()->click();
        d.nextNumberButton()->click();
        shown = d.numberEdit()->value();
    });
    list->addMeeting();
    // The field shows the second issued number, not the first.
    EXPECT_EQ(shown, before + 2);
    EXPECT_EQ(stored(QStringLiteral("select N_KOMISS from ZASEDAN_KOMISS where ID = :ID"), {{"ID", list->dataset()->value(kId)}}).toInt(),
              before + 2);

    // the glyph button names the number last issued
    dialogs.clear();
    // Pressing the glyph button shows the number last issued, here before + 2 from the two presses
    // above; then Cancel is answered.
    answerMeetingDialog(QDate(2026, 12, 2), QTime(9, 0), [](TfAdd_Spisok_Komiss &d) { d.currentNumberButton()->click(); }, false);
    const int meetings = stored(QStringLiteral("select count(*) from ZASEDAN_KOMISS")).toInt();
    list->addMeeting();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().caption, QStringLiteral("Информационное окно"));
    EXPECT_EQ(dialogs.shown().first().text, QStringLiteral("Текущий порядковый номер заседания кимиссии - ") + QString::number(before + 2));
    // Cancel keeps no meeting, so the count taken just before is unchanged.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from ZASEDAN_KOMISS")).toInt(), meetings);
    // The cancelled insert leaves the dataset browsing, not inserting.
    EXPECT_EQ(list->dataset()->state(), Dataset::State::Browse);
}

// A case on meeting A put on meeting B ends on B with B's date and time;
// taken off, the case file listed only B's cases and the hearing date stays.
TEST_F(MeetingsTest, CasesMoveBetweenMeetingsAndComeOffKeepingTheirHearingDate)
{
    const int a = meeting(QDateTime(QDate(2026, 10, 6), QTime(10, 0)), 501);
    const int b = meeting(QDateTime(QDate(2026, 10, 20), QTime(14, 30)), 502);
    // Three cases with STATUS_DELO 1; only the first two are ever ticked, so the third stays off
    // any meeting.
    const int first = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 7001}});
    const int second = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 7002}});
    const int other = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 7003}});

    // second is ticked before first; both go to meeting A.
    answerCaseFile({second, first});
    listOn(a)->assignCases();
    // With nothing ticked the current row, first, moves to B, and second stays on A.
    answerCaseFile({}, nullptr, first);  // none ticked: the current case alone
    listOn(b)->assignCases();
    const auto meetingOf = [&](int c) { return stored(QStringLiteral("select ID_ZASEDAN_KOMISS from REG_POST where ID = :ID"), {{"ID", c}}); };
    const auto hearingOf = [&](int c) { return minutes(stored(QStringLiteral("select DATA_RASS_PROT from REG_POST where ID = :ID"), {{"ID", c}})); };
    EXPECT_EQ(meetingOf(first).toInt(), b);
    // The hearing date takes B's date and time, 20.10.2026 14:30, replacing A's.
    EXPECT_EQ(hearingOf(first), QStringLiteral("20.10.2026 14:30"));
    EXPECT_EQ(meetingOf(second).toInt(), a);
    EXPECT_EQ(hearingOf(second), QStringLiteral("06.10.2026 10:00"));
    EXPECT_TRUE(meetingOf(other).isNull());

    QVariantList listed;
    // Taking off from B offers only B's cases, so listed ends as just first.
    answerCaseFile({}, &listed, first);
    listOn(b)->takeOffCases();
    EXPECT_EQ(listed, QVariantList{first});
    EXPECT_TRUE(meetingOf(first).isNull());
    // Taking off clears the meeting but keeps the hearing date already written.
    EXPECT_EQ(hearingOf(first), QStringLiteral("20.10.2026 14:30"));
    EXPECT_EQ(meetingOf(second).toInt(), a);
    // The streamed text names any unexpected message on failure.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
}

// One refused case does not stop the others, and the user learns which.
TEST_F(MeetingsTest, ARefusedCaseIsNamedAndTheOthersAreAssigned)
{
    const int m = meeting(QDateTime(QDate(2026, 11, 17), QTime(10, 0)), 503);
    const int one = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 7101}});
    const int locked = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 7102}});
    const int three = insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 7103}});

    // another workstation holds the middle case
    fb::Transaction hold(*this->other, fb::TransactionOptions::concurrencyWrite());
    fb::Statement lock(*this->other, hold, QStringLiteral("update REG_POST set NN = NN where ID = :ID"));
    lock.setParam(QStringLiteral("ID"), locked);
    lock.execute(hold);

    answerCaseFile({one, locked, three});
    listOn(m)->assignCases();
    hold.rollback();
    // The cases before and after the locked one are still assigned.
    for (const int c : {one, three})
        EXPECT_EQ(stored(QStringLiteral("select ID_ZASEDAN_KOMISS from REG_POST where ID = :ID"), {{"ID", c}}).toInt(), m);
    EXPECT_TRUE(stored(QStringLiteral("select ID_ZASEDAN_KOMISS from REG_POST where ID = :ID"), {{"ID", locked}}).isNull());
    ASSERT_EQ(dialogs.shown().size(), 1);
    // Only the prefix naming NN 7102 and its ID is compared; the rest of the text is the
    // database's error.
    EXPECT_TRUE(dialogs.shown().first().text.startsWith(QStringLiteral("Не удалось назначить на заседание комиссии:\nдело № 7102 (ID %1): ").arg(locked)))
        << dialogs.shown().first().text.toStdString();
}

// Adds a meeting numbered 601 whose composition already holds the three new members, all with
// PARTICIPATION 1; rows[i] is the composition row of members[i].
class CompositionTest : public MeetingsTest
{
protected:
    void SetUp() override
    {
        MeetingsTest::SetUp();
        for (const char *surname : {"Алексеева", "Белова", "Васильева"})
            members << member(QString::fromUtf8(surname));
        id = meeting(QDateTime(QDate(2026, 12, 8), QTime(10, 0)), 601);
        for (const int m : members)
            rows << insert(QStringLiteral("STRUCTURE_KOMISS"), {{"ID_ZASEDAN_KOMISS", id}, {"ID_SP_ZELVAR", m}, {"PARTICIPATION", 1}});
        list = listOn(id);
    }
    void TearDown() override
    {
        // The list is destroyed before the base fixture resets main and dm.
        list.reset();
        MeetingsTest::TearDown();
    }
    int participation(int row)
    {
        return stored(QStringLiteral("select PARTICIPATION from STRUCTURE_KOMISS where ID = :ID"), {{"ID", row}}).toInt();
    }
    // The composition window shown from the list; work runs in it before it closes.
    void inComposition(const std::function<void(TfStructure_Komiss &)> &work)
    {
        // The callback runs while the window is modal; closing it with done() is what saves
        // participation, as the tests check.
        onExec([&](QDialog *d) {
            auto *w = qobject_cast<TfStructure_Komiss *>(d);
            EXPECT_NE(w, nullptr);
            if (w)
                work(*w);
            if (w)
                w->done(QDialog::Rejected);
            return int(QDialog::Rejected);
        });
        // Capturing work by reference holds because showComposition runs the dialog before
        // returning.
        list->showComposition();
    }

    QList<int> members, rows;
    int id = 0;
    std::unique_ptr<TfSpisok_Komiss> list;
};

TEST_F(CompositionTest, TheWindowShowsTheMembersAndSavesParticipationOnClose)
{
    inComposition([&](TfStructure_Komiss &w) {
        Dataset *copy = w.composition().workingCopy();
        ASSERT_EQ(copy->rowCount(), 3);
        // FIO is surname then name, so row 1 is "Белова Анна".
        EXPECT_EQ(copy->value(1, QStringLiteral("FIO")).toString(), QStringLiteral("Белова Анна"));
        EXPECT_EQ(copy->value(1, QStringLiteral("Dolgnost")).toString(),
                  stored(QStringLiteral("select NAIM from SP_DOLGN_ADMK where ID = 4")).toString());
        copy->setCurrentRow(1);
        w.toggleParticipation();
        // The toggle changes only the working copy; the store still holds 1 until the window
        // closes.
        EXPECT_EQ(participation(rows[1]), 1);  // not before the window closes
    });
    // After close the toggled row reads 0 and an untouched row keeps 1.
    EXPECT_EQ(participation(rows[1]), 0);
    EXPECT_EQ(participation(rows[0]), 1);
}

// "No" to the delete question still applies the participation marks; "Yes"
// with three ticked rows names them.
TEST_F(CompositionTest, DeletingAsksAndAppliesTheMarksWhateverTheAnswer)
{
    // All three rows are ticked, so the question names 3.
    const QString question = QStringLiteral("Удалить 3 записей из состава комиссии?");
    // No runs first, so Yes still finds three rows on the same meeting.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        dialogs.clear();
        inComposition([&](TfStructure_Komiss &w) {
            Dataset *copy = w.composition().workingCopy();
            copy->setCurrentRow(0);
            w.toggleParticipation();
            for (int r = 0; r < copy->rowCount(); ++r)
                w.grid()->rowSelection()->setChecked(r, true);
            dialogs.answer(yes ? QMessageBox::Yes : QMessageBox::No);
            w.deleteMembers();
            EXPECT_EQ(dialogs.texts(), QStringList{question});
            if (!yes) {
                // On No, the toggle from this pass is written at once, before the window closes.
                EXPECT_EQ(participation(rows[0]), 0);  // applied at once
            }
        });
        EXPECT_EQ(compositionOf(id), yes ? 0 : 3);
    }
}

// The composition's changes go as one unit: a refused row writes none of
// them, the user is told, and they stay for another try.
TEST_F(CompositionTest, ARefusedApplyWritesNothingAndKeepsTheChanges)
{
    // MeetingComposition is used without its window, so apply() is called directly.
    MeetingComposition composition(*dm);
    ASSERT_TRUE(composition.open(id));
    Dataset *copy = composition.workingCopy();
    copy->setCurrentRow(copy->findRow(kId, rows[0]));
    composition.setParticipation(copy->currentRow(), false);
    composition.addMembers({members[2]});
    composition.removeRows({rows[1]});
    // Three rows less the removed one plus the added one still makes three.
    EXPECT_EQ(copy->rowCount(), 3);

    fb::Transaction hold(*other, fb::TransactionOptions::concurrencyWrite());
    // Locking rows[1] makes the delete in apply() fail, so nothing of the unit is written.
    fb::Statement lock(*other, hold, QStringLiteral("update STRUCTURE_KOMISS set PARTICIPATION = PARTICIPATION where ID = :ID"));
    lock.setParam(QStringLiteral("ID"), rows[1]);
    lock.execute(hold);
    EXPECT_FALSE(composition.apply());
    hold.rollback();
    EXPECT_EQ(participation(rows[0]), 1);
    // The removal did not happen either: still three rows and rows[0] still 1.
    EXPECT_EQ(compositionOf(id), 3);
    // The working copy keeps the changes, so apply() can be called again.
    EXPECT_TRUE(composition.hasChanges());
    EXPECT_EQ(dialogs.shown().size(), 1);  // the data module's error

    // With the lock released, the same changes go through in one apply.
    ASSERT_TRUE(composition.apply());
    EXPECT_EQ(participation(rows[0]), 0);
    EXPECT_EQ(compositionOf(id), 3);
    // members[2] now has two rows, its original one and the added one.
    EXPECT_EQ(stored(QStringLiteral("select count(*) from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :M and ID_SP_ZELVAR = :A"),
                     {{"M", id}, {"A", members[2]}})
                  .toInt(),
              2);
    EXPECT_FALSE(composition.hasChanges());
}

TEST_F(CompositionTest, MembersComeFromTheDirectoryInTheOrderTicked)
{
    // Emptying through other makes the window open on a meeting without members.
    run(*other, QStringLiteral("delete from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :M"), {{"M", id}});
    inComposition([&](TfStructure_Komiss &w) {
        // This callback answers the directory that addMembers opens from within the composition
        // window.
        onExec([&](QDialog *d) {
            auto *directory = qobject_cast<TfDirectory *>(d);
            EXPECT_NE(directory, nullptr);
            if (!directory)
                return int(QDialog::Rejected);
            Dataset *admk = directory->dataset();
            // members[2] is ticked before members[0], and the working copy must keep that order.
            for (const int m : {members[2], members[0]})
                directory->grid()->rowSelection()->setChecked(admk->findRow(kId, m), true);
            directory->chooseRecord();
            return directory->result();
        });
        w.addMembers();
        Dataset *copy = w.composition().workingCopy();
        ASSERT_EQ(copy->rowCount(), 2);
        EXPECT_EQ(copy->value(0, QStringLiteral("ID_SP_ZELVAR")).toInt(), members[2]);
        EXPECT_EQ(copy->value(1, QStringLiteral("ID_SP_ZELVAR")).toInt(), members[0]);
        // A non-null ID means the row was written to the database when added.
        EXPECT_FALSE(copy->value(0, kId).isNull());  // applied at once
    });
    EXPECT_EQ(compositionOf(id), 2);
}

// The list deletes its ticked meetings after naming how many.
TEST_F(MeetingsTest, DeletingTickedMeetingsNamesTheirNumber)
{
    QList<int> ids;
    for (int n = 0; n < 3; ++n)
        ids << meeting(QDateTime(QDate(2027, 1, 10 + n), QTime(10, 0)), 700 + n);
    TfSpisok_Komiss list(*dm);
    for (const int m : ids)
        list.grid()->rowSelection()->setChecked(list.dataset()->findRow(kId, m), true);
    dialogs.answer(QMessageBox::Yes);
    list.deleteMeetings();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Удалить 3 выбранные записи?")});
    EXPECT_EQ(stored(QStringLiteral("select count(*) from ZASEDAN_KOMISS where N_KOMISS between 700 and 702")).toInt(), 0);
}

// The filter matches the text of the date and time, as the database writes
// it and as the program shows it; nothing found keeps the dialog open.
TEST_F(MeetingsTest, TheFilterMatchesTheTextOfTheMeetingsDate)
{
    const int m = meeting(QDateTime(QDate(2025, 3, 14), QTime(15, 45)), 801);
    TfSpisok_Komiss list(*dm);
    struct Case
    {
        const char *text;
        bool found;
    };
    // The date as the database writes it, as the program shows it, and the time alone all match;
    // "1899-01" matches no meeting.
    for (const Case c : {Case{"2025-03-14 15:45", true}, Case{"14.03.2025", true}, Case{"15:45", true}, Case{"1899-01", false}}) {
        SCOPED_TRACE(c.text);
        dialogs.clear();
        EXPECT_EQ(list.applyFilter(QString::fromLatin1(c.text)), c.found);
        if (c.found) {
            EXPECT_GE(list.dataset()->findRow(kId, m), 0);
            EXPECT_TRUE(dialogs.texts().isEmpty());
        } else {
            EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Записей не найдено!")});
            // When nothing is found the condition is cleared, so the list shows every meeting
            // again.
            EXPECT_TRUE(list.dataset()->mainCondition().isEmpty());  // every meeting back in view
        }
    }
    // Turning the filter off also leaves no condition.
    list.setFilter(false);
    EXPECT_TRUE(list.dataset()->mainCondition().isEmpty());
}

// The chooser of the case card gives a meeting only when "Выбрать" closed
// the list; the navigator's picker writes the ticked meetings.
TEST_F(MeetingsTest, TheChooserGivesAMeetingOnlyOnChoose)
{
    // Registers the meeting windows with main so the chooser can open the list.
    registerMeetingWindows(main.get());
    const int m = meeting(QDateTime(QDate(2027, 2, 2), QTime(10, 0)), 901);
    for (const bool choose : {true, false}) {
        SCOPED_TRACE(choose ? "Выбрать" : "closed");
        onExec([&](QDialog *d) {
            auto *list = qobject_cast<TfSpisok_Komiss *>(d);
            EXPECT_NE(list, nullptr);
            if (!list)
                return int(QDialog::Rejected);
            list->dataset()->locate({kId}, {m});
            if (choose)
                list->action(QStringLiteral("actChoose"))->trigger();
            else
                list->reject();
            return list->result();
        });
        // The chooser returns a value only when the list closed through actChoose.
        const std::optional<QVariant> chosen = MeetingChooser::choose(main.get());
        EXPECT_EQ(chosen.has_value(), choose);
        if (chosen) {
            EXPECT_EQ(chosen->toInt(), m);
        }
    }
    // one list at a time
    onExec([&](QDialog *) {
        EXPECT_FALSE(MeetingChooser::choose(main.get()).has_value());
        return int(QDialog::Rejected);
    });
    MeetingChooser::choose(main.get());
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Окно \"Список заседаний административной комиссии\" уже открыто!"));
    MeetingChooser::set({});

    // the navigator's value picker of meetings
    const int second = meeting(QDateTime(QDate(2027, 2, 16), QTime(10, 0)), 902);
    // A one-cell model with a current index gives the picker a cell to write into.
    QStandardItemModel cells(1, 1);
    QTableView grid;
    grid.setModel(&cells);
    grid.setCurrentIndex(cells.index(0, 0));
    onExec([&](QDialog *d) {
        auto *list = qobject_cast<TfSpisok_Komiss *>(d);
        if (!list)
            return int(QDialog::Rejected);
        // second is ticked before m, and the written text follows that order.
        for (const int id : {second, m})
            list->grid()->rowSelection()->setChecked(list->dataset()->findRow(kId, id), true);
        list->chooseMeeting();
        return list->result();
    });
    // The picker that main holds under 10 must exist before it is called on the grid.
    const TfMain::Picker &picker = main->picker(10);
    ASSERT_TRUE(bool(picker));
    picker(&grid);
    // The ticked meetings' IDs are joined with "/" in the order ticked.
    EXPECT_EQ(cells.item(0, 0)->text(), QStringLiteral("%1/%2").arg(second).arg(m));
}

// Cases are chosen in a case file of their own: with the case file open
// the command stops at once.
TEST_F(MeetingsTest, TheCaseCommandsRefuseWhileTheCaseFileIsOpen)
{
    const int m = meeting(QDateTime(QDate(2027, 3, 2), QTime(10, 0)), 903);
    main->show();
    // Opens the case file in the main window, so both case commands find it already open.
    ASSERT_NE(openList(*main, QStringLiteral("TfSpisok")), nullptr);
    int shown = 0;
    // Counts modal dialogs; none should open, because the command stops first.
    onExec([&](QDialog *) {
        ++shown;
        return int(QDialog::Rejected);
    });
    auto list = listOn(m);
    for (const bool assigning : {true, false}) {
        dialogs.clear();
        // Both assigning and taking off show the same refusal.
        assigning ? list->assignCases() : list->takeOffCases();
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Окно картотеки дел уже открыто!")});
    }
    EXPECT_EQ(shown, 0);
}

} // namespace
