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
            shownValues << (box ? box->value() : INT_MIN);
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
        answerSpin(std::nullopt, QDialog::Rejected);
        EXPECT_FALSE(c.command(nullptr));
        EXPECT_EQ(shownValues, (QList<int>{before, c.value}));
        EXPECT_EQ(captions, (QStringList{QStringLiteral("Изменение номера п/п"), QStringLiteral("Изменение номера п/п")}));
        EXPECT_EQ((dm.get()->*c.current)(), c.value);

        // Cancel leaves the counter alone
        answerSpin(c.value + 5, QDialog::Rejected);
        EXPECT_FALSE(c.command(nullptr));
        EXPECT_EQ((dm.get()->*c.current)(), c.value);
        EXPECT_TRUE(dialogs.shown().isEmpty());
    }
}

TEST_F(SmallDialogsTest, NumberBoxTakesWholeNumbersOfAWideRange)
{
    TfEdit_RegNom dialog;
    EXPECT_EQ(dialog.findChild<QLabel *>()->text(), QStringLiteral("Текущий номер п/п"));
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
        EXPECT_EQ(shownValues, QList<int>{before});
        EXPECT_EQ(dm->RecordLimit(), c.limit);
        EXPECT_EQ(iniLimit(), c.written);
    }
    EXPECT_EQ(captions.front(), QStringLiteral("Число отображаемых записей"));
    TfCnt_Grid dialog;
    EXPECT_EQ(dialog.limitBox()->singleStep(), 100);
    EXPECT_EQ(dialog.limitBox()->minimum(), 0);
}

TEST_F(SmallDialogsTest, AboutBoxShowsTheVersionsFromTheParameters)
{
    QStringList seen;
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
