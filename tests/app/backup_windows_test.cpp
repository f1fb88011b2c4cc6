// The windows of backup, restore and scripts, driven in-process with the
// dialog seam answering, and the same commands on the command line.
#include "app/backup_commands.h"
#include "app/tf_test_dll.h"
#include "app/tfrm_login.h"
#include "app/tfrm_verbose.h"
#include "base/ini_file.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"
#include "ui/dialog_prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// Each test starts with BackupCommands state reset, a setup ini naming the test database with an
// empty server, and a connected data module. The password is set only in the config, so the tests
// can check what the login dialog shows.
class BackupWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // BackupCommands keeps static state between calls, including lastFile, which would
        // otherwise leak from one test into the next.
        BackupCommands::resetForTests();
        config = databaseConfig();
        config.password = QStringLiteral("from-setup-ini");
        IniFile ini(config.setupIniPath());
        // The ini written here is the baseline that LoginCancelledDoesNothing compares byte for
        // byte after its commands.
        ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("Server"), QString());
        ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath"), config.dataBasePath);
        ASSERT_TRUE(ini.save());
        dm = std::make_unique<TDM>(config, ui::dialogPrompts());
        dm->connectDatabase();
    }

    static QString file(const QString &name)
    {
        // Any leftover file is removed so existence checks start clean; nothing is created, only
        // the path is returned.
        const QString f = tempFolder() + QLatin1Char('/') + name;
        QFile::remove(f);
        return f;
    }

    // Answers the login dialog with its initial values, or cancels it.
    void login(bool accept)
    {
        // Only TfrmLogin gets the requested answer, and any other modal window is rejected. Each
        // login shown is counted, and the password it was prefilled with is kept.
        dialogs.onExec([this, accept](QDialog *d) {
            if (auto *l = qobject_cast<TfrmLogin *>(d)) {
                ++logins;
                shownPassword = l->edPassword->text();
                // Both branches cast to int so the lambda has a single return type.
                return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        });
    }

    ScriptedDialogs dialogs;
    LocalConfig config;
    std::unique_ptr<TDM> dm;
    int logins = 0;
    QString shownPassword;
};

TEST_F(BackupWindowsTest, LoginDialogOffersWhatLinuxCanReachAndTheConfiguredPassword)
{
    TfrmLogin l(config);
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Server login information"));
    QStringList items;
    for (int i = 0; i < l.cbProtocol->count(); ++i)
        items << l.cbProtocol->itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Local"), QStringLiteral("TCP")}));
    EXPECT_EQ(l.cbProtocol->currentText(), QStringLiteral("Local"));  // embedded database
    EXPECT_EQ(l.edUser->text(), QStringLiteral("sysdba"));
    EXPECT_EQ(l.edPassword->text(), QStringLiteral("from-setup-ini"));
    EXPECT_EQ(l.edPassword->echoMode(), QLineEdit::Password);

    // A configured server switches the protocol to TCP and puts the server name and a colon before
    // the database path, for example srv1:/base/db.fdb.
    LocalConfig onServer = config;
    onServer.server = QStringLiteral("srv1");
    TfrmLogin s(onServer);
    EXPECT_EQ(s.edServer->text(), QStringLiteral("srv1"));
    EXPECT_EQ(s.login().protocol, QStringLiteral("TCP"));
    EXPECT_EQ(s.login().databaseName(QStringLiteral("/base/db.fdb")), QStringLiteral("srv1:/base/db.fdb"));
}

TEST_F(BackupWindowsTest, LoginCancelledDoesNothing)
{
    const QString backup = file(QStringLiteral("cancelled.fbk"));
    const QString target = file(QStringLiteral("cancelled.fdb"));
    // The ini bytes are saved before the commands run, so the test can show that a cancelled login
    // writes nothing.
    const QByteArray iniBefore = [&] {
        QFile f(config.setupIniPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    login(false);
    // The queued file answers are used in order: backup takes one path, and restore takes the
    // backup to read and then the target.
    dialogs.answerFile(backup);
    BackupCommands::backup(nullptr, *dm);
    dialogs.answerFile(backup);
    dialogs.answerFile(target);
    BackupCommands::restore(nullptr, *dm);

    // Each command reaches the login dialog and stops there: two logins, not one message box, no
    // files, and the connection stays open.
    EXPECT_EQ(logins, 2);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(dm->isConnected());
    QFile f(config.setupIniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), iniBefore);
}

TEST_F(BackupWindowsTest, BackupThenRestoreAndSwitchThroughTheWindows)
{
    const QString backup = file(QStringLiteral("Ostrel1012025"));  // typed without extension
    const QString target = file(QStringLiteral("switched.fdb"));
    login(true);
    dialogs.answerFile(backup);
    BackupCommands::backup(nullptr, *dm);
    EXPECT_EQ(shownPassword, QStringLiteral("from-setup-ini"));
    // A name typed without an extension gets .fbk added, and lastFile records that completed name.
    ASSERT_TRUE(QFile::exists(backup + QStringLiteral(".fbk"))) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Information);
    EXPECT_EQ(BackupCommands::lastFile(), backup + QStringLiteral(".fbk"));
    // Recorded boxes are dropped so the restore's count starts at zero.
    dialogs.clear();

    dialogs.answerFile(backup + QStringLiteral(".fbk"));
    dialogs.answerFile(target);
    // Yes is queued for the box after the restore that offers to switch. Accepting it rewrites
    // DataBasePath in the setup ini and moves the data module to the target, as the checks below
    // show.
    dialogs.answer(QMessageBox::Yes);  // switch to the restored database
    BackupCommands::restore(nullptr, *dm);
    ASSERT_EQ(dialogs.shown().size(), 1) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("База данных восстановлена в файл ") + target));
    EXPECT_EQ(IniFile(config.setupIniPath()).value(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath")), target);
    EXPECT_EQ(dm->DBName(), target);
    ASSERT_TRUE(dm->isConnected());
    EXPECT_EQ(dm->param(QStringLiteral("Ver_DB")), QLatin1String(DatabaseCreator::kSchemaVersion));
    EXPECT_TRUE(QFile::exists(TestDatabase::instance().path()));  // the old one is kept
}

TEST_F(BackupWindowsTest, FailedRestoreLeavesTheWorkingDatabaseInUse)
{
    const QString bad = file(QStringLiteral("broken.fbk"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5000 bytes of 'x' are not a backup, so the restore must fail without creating the target.
    f.write(QByteArray(5000, 'x'));
    f.close();
    const QString target = file(QStringLiteral("never.fdb"));
    login(true);
    dialogs.answerFile(bad);
    dialogs.answerFile(target);
    BackupCommands::restore(nullptr, *dm);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Critical);
    // The one critical box has to say the working database is unchanged, and the module must still
    // use the original file with its schema version.
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("Рабочая база данных не изменена.")));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(dm->DBName(), TestDatabase::instance().path());
    EXPECT_TRUE(dm->isConnected());
    EXPECT_EQ(dm->param(QStringLiteral("Ver_DB")), QLatin1String(DatabaseCreator::kSchemaVersion));
}

TEST(VerboseWindow, CannotBeClosedWhileLinesAreComing)
{
    TfrmVerbose w;
    w.show();
    // While busy, close() is refused. The line is stored as plain text, so the angle brackets and
    // ampersand come back unchanged.
    w.setBusy(true);
    w.addLine(QStringLiteral("gbak: <table> & data"));
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.text(), QStringLiteral("gbak: <table> & data"));
    w.setBusy(false);
    EXPECT_TRUE(w.close());
}

// ---- the script window ----

class ScriptWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        config = databaseConfig();
        config.password = QStringLiteral("from-setup-ini");
        // Members are destroyed in reverse order, so the window goes before the dialogs and config
        // it may still use.
        window = std::make_unique<TfTestDll>(nullptr, config);
    }
    ScriptedDialogs dialogs;
    LocalConfig config;
    std::unique_ptr<TfTestDll> window;
};

TEST_F(ScriptWindowTest, OneWindowReachedThroughItsReference)
{
    // The window is reachable through a static instance pointer while it lives, and destroying it
    // clears that pointer, as the reset below shows.
    EXPECT_EQ(TfTestDll::instance(), window.get());
    EXPECT_EQ(window->pageControl->tabText(0), QStringLiteral("Сктипт БД"));
    EXPECT_EQ(window->pageControl->tabText(1), QStringLiteral("Отчет"));
    EXPECT_EQ(window->pageControl->currentIndex(), 0);
    window.reset();
    EXPECT_EQ(TfTestDll::instance(), nullptr);
}

TEST_F(ScriptWindowTest, EmptyScriptIsRefusedAndTheLogStaysEmpty)
{
    // Both an empty script and a whitespace-only script count as no script: the old log is
    // cleared, one warning is shown, and the script tab stays current.
    for (const char *script : {"", "   \n\n  \t\n"}) {
        dialogs.clear();
        window->mLog->setPlainText(QStringLiteral("old"));
        window->mScript->setPlainText(QString::fromUtf8(script));
        window->execute();
        EXPECT_EQ(dialogs.texts(),
                  QStringList{QStringLiteral("Скрипт не загружен! Для загрузки воспользуйтесь кнопкой \"Обзор...\"")});
        EXPECT_TRUE(window->mLog->toPlainText().isEmpty());
        EXPECT_EQ(window->pageControl->currentIndex(), 0);
    }
}

TEST_F(ScriptWindowTest, ConnectBlockGoesAboveTheCaretLineEachTime)
{
    window->mScript->setPlainText(QStringLiteral("select 1 from RDB$DATABASE;\nselect 2 from RDB$DATABASE;"));
    QTextCursor c = window->mScript->textCursor();
    c.setPosition(3);  // inside the first line
    window->mScript->setTextCursor(c);
    window->generateConnect();
    window->generateConnect();
    const QStringList block = ScriptRun::connectBlock(config);
    const QStringList lines = window->mScript->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.mid(0, 3), block);
    EXPECT_EQ(lines.mid(3, 3), block);
    EXPECT_EQ(lines[6], QStringLiteral("select 1 from RDB$DATABASE;"));
    EXPECT_EQ(window->mScript->textCursor().block().text(), lines[6]);
}

TEST_F(ScriptWindowTest, FailedStatementsAreCountedNotCalledASuccess)
{
    // head makes each script connect to the test database. Here the select succeeds and the
    // statements on the two missing tables fail.
    const QString head = ScriptRun::connectBlock(config).join(QLatin1Char('\n')) + QLatin1Char('\n');
    window->mScript->setPlainText(head + QStringLiteral("select 1 from RDB$DATABASE;\n"
                                                        "insert into NO_TABLE_A values (1);\n"
                                                        "update NO_TABLE_B set X = 1;\n"));
    window->execute();
    // A run switches to the report tab at index 1.
    EXPECT_EQ(window->pageControl->currentIndex(), 1);
    EXPECT_EQ(window->lastOutcome().failed, 2);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Critical);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("не выполнено 2 оператора")));
    const QString log = window->mLog->toPlainText();
    // Only failed statements are logged, each with a STATEMENT header and an ERROR header, so two
    // failures give two of each. The successful run below logs neither.
    EXPECT_EQ(log.count(QStringLiteral("------- STATEMENT --------")), 2);
    EXPECT_EQ(log.count(QStringLiteral("-------   ERROR   --------")), 2);
    EXPECT_TRUE(log.contains(QStringLiteral("NO_TABLE_A")));

    dialogs.clear();
    window->mScript->setPlainText(head + QStringLiteral("select 1 from RDB$DATABASE;\n"));
    window->execute();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Крипт успешно выполнен!")});
    EXPECT_FALSE(window->mLog->toPlainText().contains(QStringLiteral("STATEMENT")));
}

TEST(ScriptFiles, ByteOrderMarkOrTheBytesDecideTheEncoding)
{
    const QString text = QStringLiteral("update PARAMS set VALUE_PARAM = 'Ёлкин' where NAME = 'X';");
    // UTF-16LE is built by hand: the FF FE mark, then each code unit with its low byte first.
    QByteArray utf16 = QByteArray("\xff\xfe", 2);
    for (QChar ch : text)
        utf16 += char(ch.unicode() & 0xff), utf16 += char(ch.unicode() >> 8);
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"utf-8 with bom", QByteArray("\xef\xbb\xbf") + text.toUtf8()},
        {"utf-16le with bom", utf16},
        {"utf-8", text.toUtf8()},
        {"win1251", QByteArray("update PARAMS set VALUE_PARAM = '\xa8\xeb\xea\xe8\xed' where NAME = 'X';")},
    };
    // A byte order mark picks the decoder. Without one, the bytes alone must tell the UTF-8 case
    // from the Windows-1251 case.
    for (const auto &c : cases)
        EXPECT_EQ(TfTestDll::readScript(c.bytes), text) << c.name;
}

TEST_F(ScriptWindowTest, BrowseLoadsTheChosenFile)
{
    const QString path = tempFolder() + QStringLiteral("/upgrade.sql");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("select 1 from RDB$DATABASE;\n");
    f.close();
    // One path is queued for the first browse. The second browse finds no answer left and is
    // treated as cancelled.
    dialogs.answerFile(path);
    window->browse();
    EXPECT_EQ(window->mScript->toPlainText(), QStringLiteral("select 1 from RDB$DATABASE;\n"));
    window->browse();  // cancelled: the editor keeps its text
    EXPECT_EQ(window->mScript->toPlainText(), QStringLiteral("select 1 from RDB$DATABASE;\n"));
}

// ---- the command line ----

struct ProgramRun
{
    int code;
    QString out, err;
};

ProgramRun zelvar(const QStringList &args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Leak reporting is switched off in the child so it cannot change the exit code under test.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // no display needed at all
    p.setProcessEnvironment(env);
    // ZELVAR_BINARY is a compile-time string macro giving the program to run.
    p.start(QStringLiteral(ZELVAR_BINARY), args);
    // Waits at most 120 seconds, then reads the exit code and both outputs.
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(CommandLine, NightlyBackupAndRestoreExitWithTheReason)
{
    const QString db = TestDatabase::instance().path();
    // Every run targets the test database file with an empty server value, unless a case brings
    // its own --database.
    const QStringList on = {QStringLiteral("--database"), db, QStringLiteral("--server"), QString()};
    const QString backup = tempFolder() + QStringLiteral("/nightly.fbk");
    const QString restored = tempFolder() + QStringLiteral("/nightly.fdb");
    QFile::remove(backup);
    QFile::remove(restored);

    ProgramRun r = zelvar(QStringList{QStringLiteral("--backup"), backup} + on);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(backup));

    r = zelvar(QStringList{QStringLiteral("--restore"), backup, QStringLiteral("--to"), restored} + on);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // A successful restore prints the restored database's schema version on standard output.
    EXPECT_TRUE(r.out.contains(QStringLiteral("версия БД - ") + QLatin1String(DatabaseCreator::kSchemaVersion)));

    // Into an existing file, over the working database, without --to, from a cut backup.
    QFile full(backup);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const QString cut = tempFolder() + QStringLiteral("/cut.fbk");
    QFile c(cut);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    // Only the first half of a valid backup is kept, so the restore must reject it as incomplete
    // and leave no fresh.fdb.
    c.write(full.read(full.size() / 2));
    c.close();
    const QString fresh = tempFolder() + QStringLiteral("/fresh.fdb");
    QFile::remove(fresh);
    // Each case must exit non-zero with its reason on standard error: the target exists, the
    // target is the working database, --to is missing, the backup is cut, or the database to back
    // up does not exist.
    const struct
    {
        QStringList args;
        const char *reason;
    } failures[] = {
        {{QStringLiteral("--restore"), backup, QStringLiteral("--to"), restored}, "уже существует"},
        {{QStringLiteral("--restore"), backup, QStringLiteral("--to"), db}, "поверх рабочей базы данных"},
        {{QStringLiteral("--restore"), backup}, "укажите новый файл базы данных"},
        {{QStringLiteral("--restore"), cut, QStringLiteral("--to"), fresh}, "архив неполон или повреждён"},
        {{QStringLiteral("--backup"), backup, QStringLiteral("--database"), tempFolder() + QStringLiteral("/none.fdb"),
          QStringLiteral("--server"), QString()},
         "Архивирование базы данных"},
    };
    for (const auto &f : failures) {
        // The last case supplies its own --database, so the shared arguments are added only when
        // it is absent.
        const ProgramRun bad = zelvar(f.args + (f.args.contains(QStringLiteral("--database")) ? QStringList() : on));
        EXPECT_NE(bad.code, 0) << f.reason;
        EXPECT_TRUE(bad.err.contains(QString::fromUtf8(f.reason))) << bad.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(fresh));
}

} // namespace
