// A lost connection against a real Firebird server: the server is stopped
// under a pending write, the user answers the retry question, the server
// comes back, and the row that was being saved reaches the database.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "data/dataset.h"
#include "data/fb/attachment.h"
#include "data/fb/error.h"
#include "support/private_server.h"
#include "support/data_module_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace zelvar;
using namespace zelvar::test;

namespace {


// One server for the whole file. Tests stop and restart it to cut the data module's connection.
const PrivateServer testServer(QStringLiteral("30531"), QStringLiteral("zelvar-test"));

// These parameters attach directly as SYSDBA, so checks can read the database without going
// through the data module.
fb::ConnectParams serverParams(const QString &path)
{
    fb::ConnectParams p;
    p.database = testServer.databaseName(path);
    p.user = QStringLiteral("SYSDBA");
    p.password = testServer.password();
    return p;
}

// The suite creates the database once on the running server. Each test restarts the server, builds
// the data module, records termination in a flag and then connects.
class LostConnectionTest : public DataModuleFixture
{
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(testServer.start());
        s_path = testServer.root() + QStringLiteral("/data/net.fdb");
        DatabaseCreator creator;
        const auto result = creator.create(serverParams(s_path), false);
        ASSERT_TRUE(result.ok());
    }
    static void TearDownTestSuite() { testServer.stop(); }

    // The server is started again because an earlier test may have left it stopped. The handler
    // replaces ending the program with a flag the tests can read.
    void SetUp() override
    {
        ASSERT_TRUE(testServer.start());
        DataModuleFixture::SetUp();
        dm->setTerminateHandler([this] { terminated = true; });
        dm->connectDatabase();
    }
    LocalConfig config() const override
    {
        LocalConfig c = DataModuleFixture::config();
        c.server = testServer.host();
        c.dataBasePath = s_path;
        c.user = QStringLiteral("SYSDBA");
        c.password = testServer.password();
        return c;
    }
    // Connecting in the base SetUp is turned off, so the terminate handler is installed before
    // connectDatabase runs.
    bool connectOnSetUp() const override { return false; }

    // Polls every 20 ms while processing Qt events, so the data module's own timers can run
    // reconnect attempts. Gives up after ms milliseconds, 15000 by default, and returns one last
    // check.
    bool waitFor(const std::function<bool()> &condition, int ms = 15000)
    {
        QElapsedTimer t;
        t.start();
        while (!condition() && t.elapsed() < ms)
            QTest::qWait(20);
        return condition();
    }

    static inline QString s_path;
    bool terminated = false;
};

// Dialogs are scripted, so answers are queued before post triggers them. post fails, but the new
// row stays pending and reconnecting continues. Once the server is back, the row is written, and a
// separate attachment finds exactly one copy.
TEST_F(LostConnectionTest, RowSavedWhileTheServerWasDownReachesTheDatabase)
{
    Dataset &banks = *dm->dataset(QStringLiteral("dSp_Bank"));
    ASSERT_TRUE(banks.open());
    ASSERT_TRUE(banks.append());
    banks.setValue(QStringLiteral("NAIM"), QStringLiteral("Банк, сохранённый после обрыва"));

    ASSERT_TRUE(testServer.stop());
    dialogs.answer(QMessageBox::Yes);  // "Повторить?"
    dialogs.answer(QMessageBox::Ok);   // "Соединение восстановлено."
    dialogs.answer(QMessageBox::Yes);  // "Имеются несохраненные данные. Записать?"
    EXPECT_FALSE(banks.post());
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Отсутствует соединение с БД! Повторить?"));
    EXPECT_TRUE(dm->isReconnecting());
    EXPECT_TRUE(banks.hasPendingChanges());  // the row is kept, not lost
    QTest::qWait(200);                       // a few failed tries while the server is down
    EXPECT_FALSE(dm->isConnected());

    ASSERT_TRUE(testServer.start());
    // Both conditions are needed, because the pending row is written only after the reconnect
    // completes.
    ASSERT_TRUE(waitFor([&] { return dm->isConnected() && !dm->isReconnecting(); }));
    ASSERT_GE(dialogs.shown().size(), 3) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Соединение восстановлено."));
    EXPECT_EQ(dialogs.shown()[2].text, QStringLiteral("Внимание! Имеются несохраненные данные. Записать?"));
    EXPECT_FALSE(banks.hasPendingChanges());
    EXPECT_FALSE(terminated);

    auto check = fb::Attachment::attach(serverParams(s_path));
    EXPECT_EQ(scalar(*check, QStringLiteral("select count(*) from SP_BANK where NAIM = :N"),
                     {{"N", QStringLiteral("Банк, сохранённый после обрыва")}}).toInt(), 1);
}

// The row is inserted through a separate attachment, so the dataset reads it on open. A refresh
// during the outage must keep the edited value. Answering No after reconnecting leaves it pending,
// and closing asks again.
TEST_F(LostConnectionTest, ChangeCutByTheOutageSurvivesAReReadAndIsNotDroppedWithoutAWord)
{
    int id = 0;
    {
        auto writer = fb::Attachment::attach(serverParams(s_path));
        id = scalar(*writer, QStringLiteral("insert into SP_BANK (ID, NAIM) values (gen_id(GEN_SP_BANK_ID, 1), 'Банк до обрыва') returning ID")).toInt();
    }
    Dataset &banks = *dm->dataset(QStringLiteral("dSp_Bank"));
    ASSERT_TRUE(banks.open());
    ASSERT_TRUE(banks.locate({QStringLiteral("ID")}, {id}));
    banks.setValue(QStringLiteral("NAIM"), QStringLiteral("Банк, изменённый при обрыве"));

    ASSERT_TRUE(testServer.stop());
    dialogs.answer(QMessageBox::Yes);  // "Повторить?"
    EXPECT_FALSE(banks.post());
    EXPECT_FALSE(banks.refresh());     // "Обновить" while the server is down
    EXPECT_TRUE(banks.hasPendingChanges());
    const int row = banks.findRow(QStringLiteral("ID"), id);
    ASSERT_GE(row, 0);
    EXPECT_EQ(banks.value(row, QStringLiteral("NAIM")).toString(), QStringLiteral("Банк, изменённый при обрыве"));

    dialogs.answer(QMessageBox::Ok);   // "Соединение восстановлено."
    dialogs.answer(QMessageBox::No);   // not now: the change stays cached
    ASSERT_TRUE(testServer.start());
    ASSERT_TRUE(waitFor([&] { return dm->isConnected() && !dm->isReconnecting(); }));
    EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Внимание! Имеются несохраненные данные. Записать?")))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(banks.hasPendingChanges());

    // closing asks once more before the change would be dropped
    dialogs.clear();
    dialogs.answer(QMessageBox::Yes);
    dm->Close_ds();
    // Exactly one dialog appears on close, and answering Yes writes the kept change.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Внимание! Имеются несохраненные данные. Записать?")});
    auto check = fb::Attachment::attach(serverParams(s_path));
    EXPECT_EQ(scalar(*check, QStringLiteral("select NAIM from SP_BANK where ID = :ID"), {{"ID", id}}).toString(),
              QStringLiteral("Банк, изменённый при обрыве"));
}

// SIGSTOP freezes the server process without closing its connections, so the client meets silence
// instead of a refusal. post must give up within 12 seconds.
TEST_F(LostConnectionTest, ASilentServerIsToldWithinSecondsAndTheRowStillReachesTheDatabase)
{
    Dataset &banks = *dm->dataset(QStringLiteral("dSp_Bank"));
    ASSERT_TRUE(banks.open());
    ASSERT_TRUE(banks.append());
    banks.setValue(QStringLiteral("NAIM"), QStringLiteral("Банк, сохранённый при молчащем сервере"));

    // a stopped machine: the connection stays open, nothing answers
    QFile pidFile(testServer.root() + QStringLiteral("/server.pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    // The server's process id is read from the pid file under its root; a value of 0 or less stops
    // the test before kill is called.
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toInt());
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    dialogs.answer(QMessageBox::Yes);  // "Повторить?"
    dialogs.answer(QMessageBox::Ok);   // "Соединение восстановлено."
    dialogs.answer(QMessageBox::Yes);  // "Имеются несохраненные данные. Записать?"
    QElapsedTimer waited;
    waited.start();
    const bool posted = banks.post();
    const qint64 elapsed = waited.elapsed();
    ::kill(pid, SIGCONT);
    EXPECT_FALSE(posted);
    EXPECT_LT(elapsed, 12000);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Отсутствует соединение с БД! Повторить?"));
    EXPECT_TRUE(banks.hasPendingChanges());

    // Allows 30 seconds, twice the default, and also waits for the pending row to be written.
    ASSERT_TRUE(waitFor([&] { return dm->isConnected() && !dm->isReconnecting() && !banks.hasPendingChanges(); }, 30000))
        << dialogs.texts().join(QLatin1Char('|')).toStdString();
    auto check = fb::Attachment::attach(serverParams(s_path));
    EXPECT_EQ(scalar(*check, QStringLiteral("select count(*) from SP_BANK where NAIM = :N"),
                     {{"N", QStringLiteral("Банк, сохранённый при молчащем сервере")}}).toInt(), 1);
}

// Answering No to the retry question ends the program through the terminate handler. refresh
// fails, the module stays disconnected, and no other dialog is shown.
TEST_F(LostConnectionTest, AnsweringNoEndsTheProgram)
{
    Dataset &kbk = *dm->dataset(QStringLiteral("dSp_KBK"));
    ASSERT_TRUE(kbk.open());
    ASSERT_TRUE(testServer.stop());
    dialogs.answer(QMessageBox::No);
    EXPECT_FALSE(kbk.refresh());
    EXPECT_TRUE(terminated);
    EXPECT_FALSE(dm->isConnected());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Отсутствует соединение с БД! Повторить?")});
}

} // namespace
