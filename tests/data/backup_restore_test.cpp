// Backup, restore into a new file and scripts, on real databases: the demo
// database embedded and a copy of it on a private Firebird server.
#include "data/backup_restore.h"
#include "data/database_creator.h"
#include "data/fb/attachment.h"
#include "base/ini_file.h"
#include "support/private_server.h"
#include "support/test_database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>

using namespace zelvar;
using namespace zelvar::test;

namespace {


// One private server shared by the tests in this file; RoundTripThroughTheServer starts it and
// stops it again.
const PrivateServer testServer(QStringLiteral("30533"), QStringLiteral("zelvar-backup-test"));

// Every table's row count and a checksum of its rows, whatever their order.
std::map<QString, std::pair<int, QByteArray>> tableSums(fb::Attachment &att)
{
    std::map<QString, std::pair<int, QByteArray>> sums;
    // Only user tables: a system flag of 0 and no view BLR leave out system tables and views.
    const auto tables = run(att, QStringLiteral("select trim(RDB$RELATION_NAME) from RDB$RELATIONS "
                                                "where RDB$SYSTEM_FLAG = 0 and RDB$VIEW_BLR is null"));
    for (const QVariantList &t : tables) {
        const QString table = t.front().toString();
        QStringList rows;
        // The name is quoted so its stored case is kept.
        for (const QVariantList &row : run(att, QStringLiteral("select * from \"%1\"").arg(table))) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << (v.isNull() ? QStringLiteral("<null>")
                          : v.typeId() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex())
                                                                : v.toString());
            // Cells are joined with the unit separator 0x1f and rows with the record separator
            // 0x1e, characters that these cell texts are not expected to hold.
            rows << cells.join(QChar(0x1f));
        }
        // Sorting makes the checksum independent of the order the server returns the rows in, so a
        // restored table with the same rows in another order still matches.
        rows.sort();
        sums[table] = {int(rows.size()),
                       QCryptographicHash::hash(rows.join(QChar(0x1e)).toUtf8(), QCryptographicHash::Sha1)};
    }
    return sums;
}

class BackupRestoreTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The demo database is built once and shared by the tests; a file left at this path is
        // reused as it is.
        s_demo = tempFolder() + QStringLiteral("/demo.fdb");
        if (QFile::exists(s_demo))
            return;
        fb::ConnectParams p;
        p.database = s_demo;
        DatabaseCreator creator;
        ASSERT_TRUE(creator.create(p, true).ok());
    }

    static std::unique_ptr<fb::Attachment> attach(const QString &path)
    {
        fb::ConnectParams p;
        p.database = path;
        return fb::Attachment::attach(p);
    }

    static QString file(const QString &name)
    {
        // Any file left from an earlier run is removed first, because restore refuses an existing
        // target.
        const QString f = tempFolder() + QLatin1Char('/') + name;
        QFile::remove(f);
        return f;
    }

    static inline QString s_demo;
    ServiceLogin local;  // this machine's service manager, no login
};

TEST(BackupNames, SuggestedNameIsPrefixDayMonthYear)
{
    // The name is the prefix, the day without a leading zero, the month with two digits and the
    // year: 5 March 2024 gives "5", "03", "2024", so "Ostrel5032024".
    const struct
    {
        QDate date;
        const char *name;
    } cases[] = {
        {QDate(2024, 3, 5), "Ostrel5032024"},
        {QDate(2025, 10, 31), "Ostrel31102025"},
        {QDate(2025, 1, 1), "Ostrel1012025"},
        {QDate(2024, 12, 15), "Ostrel15122024"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BackupRestore::suggestedBackupName(c.date), QLatin1String(c.name)) << c.name;
}

TEST_F(BackupRestoreTest, RoundTripKeepsEveryTableEmbedded)
{
    const auto before = tableSums(*attach(s_demo));
    ASSERT_GT(before.size(), 20u);
    // REG_POST must have rows, so the comparison below is not between empty tables.
    ASSERT_GT(before.at(QStringLiteral("REG_POST")).first, 0);  // the demo holds cases

    const QString backup = file(BackupRestore::suggestedBackupName(QDate(2024, 3, 5)) + QStringLiteral(".fbk"));
    QStringList lines;
    // The callback collects the output line by line.
    const auto saved = BackupRestore::backup(local, s_demo, backup, [&](const QString &l) { lines << l; });
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_GT(lines.size(), 10);  // the verbose output, line by line

    const QString restored = file(QStringLiteral("restored.fdb"));
    // s_demo is passed as the working database, and the restore is expected to leave it as is.
    const auto back = BackupRestore::restore(local, backup, restored, s_demo, {});
    ASSERT_TRUE(back.ok) << back.error.toStdString();
    EXPECT_EQ(back.version, QLatin1String(DatabaseCreator::kSchemaVersion));
    // The restored file must match the demo table by table, in row count and in checksum.
    EXPECT_EQ(tableSums(*attach(restored)), before);
}

TEST_F(BackupRestoreTest, RoundTripThroughTheServer)
{
    ASSERT_TRUE(testServer.start());
    // The destructor stops the server even when an ASSERT leaves the test early.
    struct Stop
    {
        ~Stop() { testServer.stop(); }
    } stop;
    ServiceLogin login;
    login.protocol = QLatin1String(ServiceLogin::kTcp);
    login.server = testServer.host();
    login.user = QStringLiteral("SYSDBA");
    login.password = testServer.password();

    // The demo database copied onto the server by the same operations.
    const QString backup = file(QStringLiteral("to-server.fbk"));
    ASSERT_TRUE(BackupRestore::backup(local, s_demo, backup, {}).ok);
    const QString onServer = testServer.root() + QStringLiteral("/data/demo.fdb");
    QFile::remove(onServer);
    // The demo reaches the server through the same backup and restore, with no working database
    // given.
    const auto copied = BackupRestore::restore(login, backup, onServer, QString(), {});
    ASSERT_TRUE(copied.ok) << copied.error.toStdString();

    const QString serverBackup = testServer.root() + QStringLiteral("/data/Ostrel31102025.fbk");
    QFile::remove(serverBackup);
    QStringList lines;
    const auto saved = BackupRestore::backup(login, onServer, serverBackup, [&](const QString &l) { lines << l; });
    ASSERT_TRUE(saved.ok) << saved.error.toStdString();
    EXPECT_GT(lines.size(), 10);
    const QString restored = testServer.root() + QStringLiteral("/data/restored.fdb");
    QFile::remove(restored);
    const auto back = BackupRestore::restore(login, serverBackup, restored, onServer, {});
    ASSERT_TRUE(back.ok) << back.error.toStdString();

    fb::ConnectParams p;
    p.user = login.user;
    p.password = login.password;
    // databaseName turns a path on the server into the name used for a connection through this
    // login.
    p.database = login.databaseName(onServer);
    const auto before = tableSums(*fb::Attachment::attach(p));
    p.database = login.databaseName(restored);
    EXPECT_EQ(tableSums(*fb::Attachment::attach(p)), before);
    // The server's copy, its restore and the embedded demo all hold the same rows.
    EXPECT_EQ(before, tableSums(*attach(s_demo)));

    // A wrong password is refused with the server's reason.
    login.password = QStringLiteral("wrong");
    const auto refused = BackupRestore::backup(login, onServer, serverBackup + QStringLiteral("2"), {});
    EXPECT_FALSE(refused.ok);
    // The refusal names the operation at the start of its error text.
    EXPECT_TRUE(refused.error.startsWith(QStringLiteral("Архивирование базы данных"))) << refused.error.toStdString();
}

TEST_F(BackupRestoreTest, BadBackupFailsClearlyAndTheWorkingDatabaseStillOpens)
{
    const QString backup = file(QStringLiteral("full.fbk"));
    ASSERT_TRUE(BackupRestore::backup(local, s_demo, backup, {}).ok);
    QFile full(backup);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QByteArray bytes = full.readAll();
    const auto before = tableSums(*attach(s_demo));

    // Cut early, cut late, and not a backup at all.
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"cut-early.fbk", bytes.left(30000)},
        {"cut-late.fbk", bytes.left(bytes.size() * 9 / 10)},
        {"text.fbk", QByteArray("это не архив\n")},
    };
    for (const auto &c : cases) {
        const QString bad = file(QLatin1String(c.name));
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        const QString target = file(QStringLiteral("from-bad.fdb"));
        const auto out = BackupRestore::restore(local, bad, target, s_demo, {});
        EXPECT_FALSE(out.ok) << c.name;
        EXPECT_TRUE(out.error.startsWith(QStringLiteral("Восстановление из архива"))) << out.error.toStdString();
        // A failed restore leaves no target file behind.
        EXPECT_FALSE(QFile::exists(target)) << c.name;  // no half-restored file left
    }
    // After the failures the demo still opens, keeps its schema version and holds the same rows.
    auto working = attach(s_demo);
    EXPECT_EQ(scalar(*working, QStringLiteral("select VALUE_PARAM from PARAMS where NAME = 'Ver_DB'")).toString(),
              QLatin1String(DatabaseCreator::kSchemaVersion));
    EXPECT_EQ(tableSums(*working), before);
}

TEST_F(BackupRestoreTest, RestoreNeverOverwritesAFile)
{
    const QString backup = file(QStringLiteral("guard.fbk"));
    ASSERT_TRUE(BackupRestore::backup(local, s_demo, backup, {}).ok);
    const QString existing = file(QStringLiteral("existing.fdb"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();

    const struct
    {
        QString target;
        const char *reason;
    } cases[] = {
        {s_demo, "Восстановление поверх рабочей базы данных не выполняется"},
        {tempFolder() + QStringLiteral("/./demo.fdb"), "Восстановление поверх рабочей базы данных не выполняется"},
        {existing, "уже существует"},
        {QString(), "Не указан файл новой базы данных"},
    };
    for (const auto &c : cases) {
        const auto out = BackupRestore::restore(local, backup, c.target, s_demo, {});
        EXPECT_FALSE(out.ok);
        EXPECT_TRUE(out.error.contains(QString::fromUtf8(c.reason))) << out.error.toStdString();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file that already existed still holds what was written to it.
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    EXPECT_GT(scalar(*attach(s_demo), QStringLiteral("select count(*) from PARAMS")).toInt(), 0);
}

TEST_F(BackupRestoreTest, SwitchPointsSetupIniAtTheRestoredFile)
{
    LocalConfig config;
    config.localDataPath = tempFolder() + QStringLiteral("/switch");
    QDir().mkpath(config.localDataPath);
    IniFile ini(config.setupIniPath());
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("Server"), QString());
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath"), s_demo);
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("RecordLimit"), QStringLiteral("300"));
    ASSERT_TRUE(ini.save());

    QString error;
    // switchTo writes the new path into the setup ini of config.
    ASSERT_TRUE(BackupRestore::switchTo(config, QStringLiteral("/data/new.fdb"), &error));
    const IniFile after(config.setupIniPath());
    EXPECT_EQ(after.value(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath")), QStringLiteral("/data/new.fdb"));
    // Other keys of the section, such as RecordLimit, keep their values.
    EXPECT_EQ(after.value(QStringLiteral("BaseSetting"), QStringLiteral("RecordLimit")), QStringLiteral("300"));
}

// ---- scripts ----

LocalConfig scriptConfig(const QString &database)
{
    // No server, so the connect block names the file alone; the fixed password lets the log tests
    // look for it.
    LocalConfig c;
    c.server.clear();
    c.dataBasePath = database;
    c.user = QStringLiteral("SYSDBA");
    c.password = QStringLiteral("config-password");
    return c;
}

TEST(ScriptRunTest, ConnectBlockNamesTheConfiguredDatabaseAndPassword)
{
    LocalConfig c = scriptConfig(QStringLiteral("D:\\Base\\DB.FDB"));
    c.server = QStringLiteral("srv1");
    // With a server set, its name and a colon come before the path.
    EXPECT_EQ(ScriptRun::connectBlock(c),
              (QStringList{QStringLiteral("SET SQL DIALECT 3;"), QStringLiteral("SET NAMES WIN1251;"),
                           QStringLiteral("connect \"srv1:D:\\Base\\DB.FDB\" user 'SYSDBA' password 'config-password';")}));
    c.server.clear();  // embedded: the path alone
    EXPECT_EQ(ScriptRun::connectBlock(c).last(),
              QStringLiteral("connect \"D:\\Base\\DB.FDB\" user 'SYSDBA' password 'config-password';"));
}

TEST(ScriptRunTest, CountsFailedStatementsAndReportsTheFirst)
{
    const LocalConfig c = scriptConfig(TestDatabase::instance().path());
    const QString head = ScriptRun::connectBlock(c).join(QLatin1Char('\n')) + QLatin1Char('\n');
    QStringList errors;
    const auto onError = [&](const QString &statement, const QString &error) { errors << statement << error; };

    const auto good = ScriptRun::run(head + QStringLiteral("create table SCRIPT_T (ID integer);\n"
                                                           "insert into SCRIPT_T values (1);\ncommit;\n"),
                                     c, onError, {});
    EXPECT_TRUE(good.ok());
    EXPECT_EQ(good.summary(), QStringLiteral("Крипт успешно выполнен!"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    const auto bad = ScriptRun::run(head + QStringLiteral("insert into SCRIPT_T values (2);\n"
                                                          "insert into NO_SUCH_TABLE values (1);\n"
                                                          "selec nonsense;\n"
                                                          "insert into SCRIPT_T values (3);\ncommit;\n"),
                                    c, onError, {});
    EXPECT_FALSE(bad.ok());
    // Two statements failed, and the statements after them still ran.
    EXPECT_EQ(bad.failed, 2);
    EXPECT_TRUE(bad.firstStatement.contains(QStringLiteral("NO_SUCH_TABLE")));
    EXPECT_TRUE(bad.summary().contains(QStringLiteral("не выполнено 2 оператора")));
    EXPECT_TRUE(bad.summary().contains(bad.firstError));
    EXPECT_NE(bad.summary(), QStringLiteral("Крипт успешно выполнен!"));
    // The error callback got a statement and an error for each of the two failures, so four
    // entries.
    EXPECT_EQ(errors.size(), 4);
    // The statements that ran are kept.
    EXPECT_EQ(scalar(*TestDatabase::instance().attach(), QStringLiteral("select count(*) from SCRIPT_T")).toInt(), 3);
}

TEST(ScriptRunTest, PasswordsNeverReachTheLog)
{
    // The database file does not exist, so the connect fails.
    LocalConfig c = scriptConfig(tempFolder() + QStringLiteral("/no-such-dir/none.fdb"));
    QStringList log;
    const auto out = ScriptRun::run(ScriptRun::connectBlock(c).join(QLatin1Char('\n')) + QStringLiteral("\nselect 1 from RDB$DATABASE;\n"),
                                    c, [&](const QString &s, const QString &e) { log << s << e; },
                                    [&](const QString &m) { log << m; });
    // The connect and the select after it both count as failures.
    EXPECT_EQ(out.failed, 2);  // the connect and the statement without a connection
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QStringLiteral("config-password")));
    // The password is shown as "***" in what reaches either callback.
    EXPECT_TRUE(log.join(QLatin1Char('\n')).contains(QStringLiteral("password '***'")));
}

} // namespace
