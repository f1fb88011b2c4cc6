// The small dialogs of the main window over a real database: the running
// number box and its three commands, the record limit, the about box.
#include "ui/dialog_prompts.h"
#include "app/tf_about.h"
#include "app/tf_cnt_grid.h"
#include "app/tf_edit_regnom.h"
#include "data/data_module.h"
#include "base/ini_file.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QDir>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// dm, dialogs and insert come from DataModuleFixture. One onExec handler answers every modal
// window until it is replaced, which the retry test relies on.
class SmallDialogsTest : public DataModuleFixture
{
protected:
    // Answers the next modal window: puts value into its spin box and
    // closes it with result; remembers what the box showed first.
    void answerSpin(std::optional<int> value, int result)
    {
        dialogs.onExec([this, value, result](QDialog *d) {
            auto *box = d->findChild<QSpinBox *>();
            captions << d->windowTitle();
            // INT_MIN records a window that has no spin box.
            shownValues << (box ? box->value() : INT_MIN);
            // With nullopt the shown value is left alone, so OK keeps the number the box opened
            // with.
            if (box && value)
                box->setValue(*value);
            return result;
        });
    }

    QStringList captions;
    QList<int> shownValues;
};

TEST_F(SmallDialogsTest, RunningNumberIsSetOnOkAndReadBackThroughTheSameDialog)
{
    struct Counter
    {
        const char *name;
        bool (*command)(QWidget *);
        int (TDM::*current)();
        int value;
    };
    // Each row pairs a command with the TDM getter that reads the counter that command edits.
    const Counter counters[] = {
        {"case", &RunningNumberCommands::editCaseNumber, &TDM::Curent_Ndoc, 100},
        {"notice", &RunningNumberCommands::editNoticeNumber, &TDM::Curent_Ndoc_Izv, 250},
        {"meeting", &RunningNumberCommands::editMeetingNumber, &TDM::Curent_N_Komiss, 17},
    };
    for (const Counter &c : counters) {
        SCOPED_TRACE(c.name);
        captions.clear();
        shownValues.clear();
        const int before = (dm.get()->*c.current)();
        dialogs.clear();

        answerSpin(c.value, QDialog::Accepted);
        EXPECT_TRUE(c.command(nullptr));
        // The cancelled second run only records what the box shows, so shownValues holds the old
        // number and then the number just set.
        answerSpin(std::nullopt, QDialog::Rejected);
        EXPECT_FALSE(c.command(nullptr));
        EXPECT_EQ(shownValues, (QList<int>{before, c.value}));
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Изменение номера п/п"), QStringLiteral("Изменение номера п/п")}));
        EXPECT_EQ((dm.get()->*c.current)(), c.value);

        // Cancel leaves the counter alone
        answerSpin(c.value + 5, QDialog::Rejected);
        EXPECT_FALSE(c.command(nullptr));
        EXPECT_EQ((dm.get()->*c.current)(), c.value);
        // Cancelling also shows no message box.
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
}

TEST_F(SmallDialogsTest, ACounterIsNotSetBackBelowTheHighestNumberIssued)
{
    // The highest issued numbers are the largest values inserted here: 40 for case and 55 for
    // notice from REG_POST, and 12 for meeting.
    insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 40}, {"NOMER_IZV", 55}});
    insert(QStringLiteral("REG_POST"), {{"STATUS_DELO", 1}, {"NN", 38}, {"NOMER_IZV", 51}});
    insert(QStringLiteral("ZASEDAN_KOMISS"), {{"N_KOMISS", 12}});
    struct Counter
    {
        const char *name;
        bool (*command)(QWidget *);
        int (TDM::*current)();
        bool (TDM::*set)(int);
        int highest;
        QString ofWhat;
    };
    const Counter counters[] = {
        {"case", &RunningNumberCommands::editCaseNumber, &TDM::Curent_Ndoc, &TDM::setCurentNdoc, 40, QStringLiteral("дела")},
        {"notice", &RunningNumberCommands::editNoticeNumber, &TDM::Curent_Ndoc_Izv, &TDM::setCurentNdocIzv, 55,
         QStringLiteral("извещения")},
        {"meeting", &RunningNumberCommands::editMeetingNumber, &TDM::Curent_N_Komiss, &TDM::setCurentNKomiss, 12,
         QStringLiteral("заседания")},
    };
    for (const Counter &c : counters) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        // the counter stands past the numbers issued
        ASSERT_TRUE((dm.get()->*c.set)(c.highest + 10));
        // typed: one below the highest (refused, the box again), then the highest itself
        QList<int> typed{c.highest - 1, c.highest};
        shownValues.clear();
        // Trace for case: the counter is set to 50, the first window shows 50, and 39 is typed and
        // refused with one message. The window reopens showing 40 and accepts it. typed is
        // captured by reference, so each exec takes the next value.
        dialogs.onExec([&](QDialog *d) {
            auto *box = d->findChild<QSpinBox *>();
            shownValues << box->value();
            box->setValue(typed.takeFirst());
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(c.command(nullptr));
        EXPECT_EQ(shownValues, (QList<int>{c.highest + 10, c.highest}));
        ASSERT_EQ(dialogs.shown().size(), 1);
        // The text holds the typed number, then the kind, then the highest number twice, and the
        // \r\n is part of what is expected.
        EXPECT_EQ(dialogs.shown().front().text, QStringLiteral("Номер %1 меньше уже выданного номера %2 %3.\r\n"
                                                               "Текущий номер не может быть меньше %3.")
                                                    .arg(c.highest - 1)
                                                    .arg(c.ofWhat)
                                                    .arg(c.highest));
        EXPECT_EQ((dm.get()->*c.current)(), c.highest);

        // refused and then given up: the counter stays where it was
        dialogs.clear();
        int round = 0;
        // Each round types 1. The first round is accepted and refused by the check, and the second
        // is cancelled, so the command returns false after exactly one message.
        dialogs.onExec([&](QDialog *d) {
            d->findChild<QSpinBox *>()->setValue(1);
            return int(++round == 1 ? QDialog::Accepted : QDialog::Rejected);
        });
        EXPECT_FALSE(c.command(nullptr));
        EXPECT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ((dm.get()->*c.current)(), c.highest);
    }
}

TEST_F(SmallDialogsTest, NumberBoxTakesWholeNumbersOfAWideRange)
{
    TfEdit_RegNom dialog;
    EXPECT_EQ(dialog.findChild<QLabel *>()->text(), QStringLiteral("Текущий номер п/п"));
    // -1 and 2000000000, just under the int maximum, both round-trip, so the box's range covers
    // them.
    dialog.setNumber(-1);
    EXPECT_EQ(dialog.number(), -1);
    dialog.setNumber(2000000000);
    EXPECT_EQ(dialog.number(), 2000000000);
    dialog.adjustSize();
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // fixed size
}

TEST_F(SmallDialogsTest, RecordLimitIsKeptInTheDataModuleAndSetupIni)
{
    const QString ini = dm->config().setupIniPath();
    const auto iniLimit = [&] {
        // "-" means RecordLimit is missing from the ini, which is how the first case shows that an
        // unchanged OK writes nothing.
        return IniFile(ini).value(QStringLiteral("BaseSetting"), QStringLiteral("RecordLimit"), QStringLiteral("-"));
    };
    struct Case
    {
        std::optional<int> typed;
        int result;
        bool returned;
        int limit;
        QString written;
    };
    const Case cases[] = {
        {std::nullopt, QDialog::Accepted, true, 500, QStringLiteral("-")},  // unchanged: nothing written
        {1200, QDialog::Accepted, true, 1200, QStringLiteral("1200")},
        {700, QDialog::Rejected, false, 1200, QStringLiteral("1200")},      // closed without OK
        {0, QDialog::Accepted, true, 0, QStringLiteral("0")},               // 0 lists show no rows
    };
    for (const Case &c : cases) {
        shownValues.clear();
        const int before = dm->RecordLimit();
        answerSpin(c.typed, c.result);
        EXPECT_EQ(TfCnt_Grid::run(nullptr), c.returned);
        // The cases run in order on one module, so each window shows the limit the previous case
        // left, starting at 500.
        EXPECT_EQ(shownValues, QList<int>{before});
        EXPECT_EQ(dm->RecordLimit(), c.limit);
        EXPECT_EQ(iniLimit(), c.written);
    }
    EXPECT_EQ(captions.front(), QStringLiteral("Число отображаемых записей"));
    TfCnt_Grid dialog;
    // Step 100 and minimum 0, since 0 is an accepted limit.
    EXPECT_EQ(dialog.limitBox()->singleStep(), 100);
    EXPECT_EQ(dialog.limitBox()->minimum(), 0);
}

TEST_F(SmallDialogsTest, AboutBoxShowsTheVersionsFromTheParameters)
{
    QStringList seen;
    // Collects the window title first, then every label's text in findChildren order.
    dialogs.onExec([&](QDialog *d) {
        seen << d->windowTitle();
        for (QLabel *l : d->findChildren<QLabel *>())
            seen << l->text();
        return QDialog::Accepted;
    });
    TForm22::run(nullptr);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.front(), QStringLiteral("О программе"));
    EXPECT_TRUE(seen.contains(QStringLiteral("Версия клиента:")));
    EXPECT_TRUE(seen.contains(QStringLiteral("Версия БД:")));
    EXPECT_EQ(seen.count(QStringLiteral("2.3.0")), 2);  // Ver_Prog and Ver_DB of the seed
}

} // namespace
