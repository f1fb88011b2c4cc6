/*
 * Runs the database backup and restore commands: each asks for files through the shared dialogs,
 * then for a service login, then runs the job while a window shows its output lines. Both commands
 * share the last chosen file and a busy flag that makes a second call return at once while one is
 * running. After a successful restore, a yes from the user moves the data module to the new
 * database. The settings are switched, the datasets closed and the connection reopened on the new
 * path; on a connection error, settings and connection go back to the previous database.
 */
#include "app/backup_commands.h"

#include "app/tfrm_login.h"
#include "app/tfrm_verbose.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "data/database_error.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>

namespace zelvar {

namespace {

// Empty until a file is chosen in this process; until then backup suggests the database's own
// folder.
QString s_lastFile;
// Set through BusyGuard for the whole of a command, early returns included.
bool s_busy = false;

// The dialog's default extension: a name typed without one gets it.
QString withExtension(const QString &file, const QString &suffix)
{
    // For example, "copy" with suffix fbk becomes "copy.fbk", while "copy.bak" and an empty name
    // come back unchanged.
    if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty())
        return file;
    return file + QLatin1Char('.') + suffix;
}

// Each command calls this on every return after its first file dialog, cancels included, except
// after the final restore question.
void backToRunPath(const TDM &dm)
{
    if (!dm.RunPath().isEmpty())
        QDir::setCurrent(dm.RunPath());
}

struct BusyGuard
{
    BusyGuard() { s_busy = true; }
    ~BusyGuard() { s_busy = false; }
};

struct WaitCursor
{
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// No value when the login dialog is not accepted.
std::optional<ServiceLogin> askLogin(QWidget *parent, const TDM &dm)
{
    TfrmLogin login(dm.config(), parent);
    if (ui::dialogs().exec(&login) != QDialog::Accepted)
        return std::nullopt;
    return login.login();
}

// Runs job with the output window showing its lines; the window goes when
// the job ends.
BackupRestore::Outcome withOutput(QWidget *parent,
                                  const std::function<BackupRestore::Outcome(const BackupRestore::LineHandler &)> &job)
{
    WaitCursor cursor;
    // Deleted by Qt when it closes, which can happen while events run during the job.
    auto *verbose = new TfrmVerbose(parent);
    verbose->setAttribute(Qt::WA_DeleteOnClose);
    verbose->setBusy(true);
    verbose->show();
    // Both the line handler and the end of the job check this pointer, so a window the user closed
    // is no longer used.
    QPointer<TfrmVerbose> guard(verbose);
    // Window messages run between lines, but not after every one of the
    // thousands of lines: that would slow the job down several times.
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    const BackupRestore::Outcome out = job([guard, &sinceEvents](const QString &line) {
        if (guard)
            guard->addLine(line);
        // Events are processed at most about once every 50 ms. A job printing 10,000 lines over 5
        // seconds processes them about 100 times.
        if (sinceEvents.elapsed() >= 50) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
    });
    if (guard) {
        guard->setBusy(false);
        guard->close();
    }
    return out;
}

} // namespace

QString BackupCommands::lastFile()
{
    return s_lastFile;
}

void BackupCommands::resetForTests()
{
    s_lastFile.clear();
}

void BackupCommands::backup(QWidget *parent, TDM &dm)
{
    // Events are processed during the job, so another call can arrive while one runs; it returns
    // without doing anything.
    if (s_busy)
        return;
    BusyGuard busy;
    // The suggested backup goes into the last chosen file's folder, or into the database's folder
    // when none was chosen yet.
    const QString folder = s_lastFile.isEmpty() ? QFileInfo(dm.DBName()).path() : QFileInfo(s_lastFile).path();
    const QString suggested = folder + QLatin1Char('/') + BackupRestore::suggestedBackupName(QDate::currentDate());
    QString file = ui::dialogs().saveFileName(parent, QStringLiteral("Архивирование БД"), suggested,
                                              QLatin1String(kBackupFilter));
    if (file.isEmpty()) {
        backToRunPath(dm);
        return;
    }
    file = withExtension(file, QStringLiteral("fbk"));
    // Remembered before the login, so the folder is kept for the next time even when the login is
    // cancelled.
    s_lastFile = file;
    const auto login = askLogin(parent, dm);
    if (!login) {
        backToRunPath(dm);
        return;
    }
    const auto out = withOutput(parent, [&](const BackupRestore::LineHandler &onLine) {
        return BackupRestore::backup(*login, dm.DBName(), file, onLine);
    });
    backToRunPath(dm);
    if (out.ok)
        ui::dialogs().information(parent, QStringLiteral("Архив базы данных записан в файл %1").arg(file));
    else
        ui::dialogs().error(parent, out.error);
}

void BackupCommands::restore(QWidget *parent, TDM &dm)
{
    if (s_busy)
        return;
    BusyGuard busy;
    // The dialog starts at the last file chosen by either command.
    const QString file = ui::dialogs().openFileName(parent, QStringLiteral("Восстановление БД из архива"), s_lastFile,
                                                    QLatin1String(kBackupFilter));
    if (file.isEmpty()) {
        backToRunPath(dm);
        return;
    }
    s_lastFile = file;
    QString target = ui::dialogs().saveFileName(
        parent, QStringLiteral("Новый файл восстановленной базы данных"),
        BackupRestore::suggestedRestoreName(dm.DBName(), QDate::currentDate()),
        QStringLiteral("FireBird Database (*.fdb);;All Files (*)"));
    if (target.isEmpty()) {
        backToRunPath(dm);
        return;
    }
    target = withExtension(target, QStringLiteral("fdb"));
    const auto login = askLogin(parent, dm);
    if (!login) {
        backToRunPath(dm);
        return;
    }
    const auto out = withOutput(parent, [&](const BackupRestore::LineHandler &onLine) {
        return BackupRestore::restore(*login, file, target, dm.DBName(), onLine);
    });
    backToRunPath(dm);
    if (!out.ok) {
        ui::dialogs().error(parent, out.error + QStringLiteral("\n\nРабочая база данных не изменена."));
        return;
    }

    QString question = QStringLiteral("База данных восстановлена в файл %1 и проверена (версия БД - %2).\n")
                           .arg(target, out.version);
    // A version other than the program's schema version only adds a warning to the question; the
    // switch is still offered.
    if (out.version != QLatin1String(DatabaseCreator::kSchemaVersion))
        question += QStringLiteral("Внимание! Программе нужна версия БД %1.\n").arg(QLatin1String(DatabaseCreator::kSchemaVersion));
    question += QStringLiteral("Перейти на работу с восстановленной базой данных? Прежняя база данных %1 останется без изменений.")
                    .arg(dm.DBName());
    // On no, the restored file stays where it is and the data module keeps its current database.
    if (!ui::dialogs().askYesNo(parent, question))
        return;

    QString error;
    // Settings are switched first; if that fails, the connection and the datasets are left as they
    // are.
    if (!BackupRestore::switchTo(dm.config(), target, &error)) {
        ui::dialogs().error(parent, error);
        return;
    }
    // Kept so the module can go back to it when the new database does not connect.
    const QString previous = dm.DBName();
    // Datasets are closed and the connection dropped before the path changes.
    dm.Close_ds();
    dm.disconnectDatabase();
    dm.setDataBasePath(target);
    try {
        dm.connectDatabase();
    } catch (const DatabaseError &e) {
        // Back to the database that worked, in the settings as well.
        BackupRestore::switchTo(dm.config(), previous, nullptr);
        dm.setDataBasePath(previous);
        ui::dialogs().error(parent, QStringLiteral("Не удалось подключиться к базе данных %1:\n%2").arg(target, e.message()));
        // Reconnecting to the previous database; a failure here is swallowed and shows up as
        // isConnected() being false below.
        try {
            dm.connectDatabase();
        } catch (const DatabaseError &) {
        }
    }
    // Datasets are opened only when some database is connected, so a failed reconnect leaves the
    // module closed.
    if (dm.isConnected() && !dm.OpenDs(&error))
        ui::dialogs().error(parent, QStringLiteral("Ошибка открытия таблицы БД! Обратитесь к администратору"));
}

} // namespace zelvar
