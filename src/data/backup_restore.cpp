/*
 * Wraps the database server's service calls for backing up and restoring a database, and runs SQL
 * scripts through ScriptExecutor. Backup and restore pass each line of service output through
 * OutputWatch, which keeps the first error line for the message and notes the restore's closing
 * line before handing the line on to the caller. Restore checks its target, runs the service, then
 * attaches to the new database and reads its Ver_DB parameter. On this machine, a failure at any
 * step removes the new file. switchTo writes the chosen database path into the setup ini. Script
 * runs mask passwords in the statements they report and count executed and failed statements.
 */
#include "data/backup_restore.h"

#include "base/ini_file.h"
#include "data/fb/attachment.h"
#include "data/fb/error.h"
#include "data/fb/service.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/script_executor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

namespace zelvar {

namespace {

fb::ServiceParams serviceParams(const ServiceLogin &login)
{
    fb::ServiceParams p;
    // Only a TCP login names the server. Otherwise the service parameters carry none.
    p.server = login.isTcp() ? login.server : QString();
    p.user = login.user;
    p.password = login.password;
    return p;
}

// Keeps the first error line of the service's output for the message.
struct OutputWatch
{
    // Only the first line containing "ERROR:" is kept, trimmed.
    QString firstError;
    // The caller's line handler. It may be empty, in which case lines are only watched.
    BackupRestore::LineHandler forward;
    bool finished = false;
    // The returned lambda holds this, so the watch must outlive the service call. In backup and
    // restore it is a local that outlives the call.
    BackupRestore::LineHandler handler()
    {
        return [this](const QString &line) {
            if (firstError.isEmpty() && line.contains(QLatin1String("ERROR:")))
                firstError = line.trimmed();
            // The last step of a complete restore. A truncated backup ends
            // the job early without an error line (the server takes the end
            // of the file for the end of a volume), so only this line tells.
            if (line.contains(QLatin1String("finishing, closing, and going home")))
                finished = true;
            if (forward)
                forward(line);
        };
    }
};

// A canonical path exists only for an existing file. A file not yet created is compared by its
// absolute path, so "./a.fdb" and "a.fdb" match from the same working directory.
bool samePath(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    const QString ca = fa.canonicalFilePath().isEmpty() ? fa.absoluteFilePath() : fa.canonicalFilePath();
    const QString cb = fb.canonicalFilePath().isEmpty() ? fb.absoluteFilePath() : fb.canonicalFilePath();
    return ca == cb;
}

// "оператор", "оператора", "операторов" for n.
QString statements(int n)
{
    // The Russian plural is chosen by the last one and two digits. 1 and 21 give "оператор", 2 and
    // 23 give "оператора", and 5, 11 and 12 give "операторов".
    const int d10 = n % 10, d100 = n % 100;
    const char *word = (d10 == 1 && d100 != 11) ? "оператор"
                       : (d10 >= 2 && d10 <= 4 && (d100 < 12 || d100 > 14)) ? "оператора"
                                                                             : "операторов";
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

// The embedded engine asks on the terminal for the next volume when a
// backup file ends early, and would wait there for an answer. The program
// never reads its standard input, so it is made empty once.
void detachStandardInput()
{
    // The lambda runs once per process. If /dev/null cannot be opened, standard input is left as
    // it was.
    static const bool done = [] {
        const int fd = ::open("/dev/null", O_RDONLY);
        if (fd >= 0) {
            ::dup2(fd, STDIN_FILENO);
            ::close(fd);
        }
        return true;
    }();
    (void)done;
}

} // namespace

// Only a TCP login with a server gets the "server:path" form. Server "db1" and path "/data/x.fdb"
// give "db1:/data/x.fdb", and any other login gives the path alone.
QString ServiceLogin::databaseName(const QString &path) const
{
    return isTcp() && !server.isEmpty() ? server + QLatin1Char(':') + path : path;
}

QString BackupRestore::suggestedBackupName(const QDate &date)
{
    // The day is written without a leading zero, followed by the two-digit month and the
    // four-digit year.
    return QStringLiteral("Ostrel") + QString::number(date.day()) + date.toString(QStringLiteral("MMyyyy"));
}

QString BackupRestore::suggestedRestoreName(const QString &workingDatabase, const QDate &date)
{
    const QFileInfo working(workingDatabase);
    const QString stem = working.path() + QLatin1Char('/') + working.completeBaseName() + QStringLiteral("_restored_")
                         + date.toString(QStringLiteral("ddMMyyyy"));
    QString name = stem + QStringLiteral(".fdb");
    // Numbering starts at _2 and rises until no local file has the name. Only this machine's file
    // system is checked.
    for (int n = 2; QFile::exists(name); ++n)
        name = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".fdb");
    return name;
}

BackupRestore::Outcome BackupRestore::backup(const ServiceLogin &login, const QString &database, const QString &file,
                                             const LineHandler &onLine)
{
    Outcome out;
    // A blank archive name is refused before any service call.
    if (file.trimmed().isEmpty()) {
        out.error = QStringLiteral("Не указан файл архива.");
        return out;
    }
    OutputWatch watch{{}, onLine};
    try {
        out.ok = fb::Service::backup(serviceParams(login), database, file, watch.handler());
        // A failed service call is reported with the first error line seen, which may be empty.
        if (!out.ok)
            out.error = QStringLiteral("Архивирование базы данных %1 не выполнено: %2").arg(database, watch.firstError);
    } catch (const fb::Error &e) {
        out.error = QStringLiteral("Архивирование базы данных %1 не выполнено:\n%2").arg(database, e.message());
    }
    return out;
}

BackupRestore::Outcome BackupRestore::restore(const ServiceLogin &login, const QString &file,
                                              const QString &newDatabase, const QString &workingDatabase,
                                              const LineHandler &onLine)
{
    Outcome out;
    // The file checks below run only without TCP, since a remote server's paths are not files on
    // this machine.
    const bool onThisMachine = !login.isTcp();
    if (newDatabase.trimmed().isEmpty()) {
        out.error = QStringLiteral("Не указан файл новой базы данных.");
        return out;
    }
    // The exact strings are always compared. Paths are resolved only on this machine.
    if (newDatabase == workingDatabase || (onThisMachine && samePath(newDatabase, workingDatabase))) {
        out.error = QStringLiteral("Восстановление поверх рабочей базы данных не выполняется: "
                                   "укажите новый файл базы данных.");
        return out;
    }
    if (onThisMachine && QFile::exists(newDatabase)) {
        out.error = QStringLiteral("Файл %1 уже существует: укажите новый файл базы данных.").arg(newDatabase);
        return out;
    }
    if (onThisMachine && !QFile::exists(file)) {
        out.error = QStringLiteral("Файл архива %1 не найден.").arg(file);
        return out;
    }

    if (onThisMachine)
        detachStandardInput();
    OutputWatch watch{{}, onLine};
    try {
        // Never with "replace": an existing file of that name is refused by the server.
        const bool ok = fb::Service::restore(serviceParams(login), file, newDatabase, watch.handler(), 4096, false);
        // The service reported success but never printed its closing line, so the archive ended
        // early.
        if (ok && !watch.finished) {
            out.error = QStringLiteral("Восстановление из архива %1 не выполнено: архив неполон или повреждён "
                                       "(восстановление прервано до завершения).")
                            .arg(file);
        } else if (!ok) {
            out.error = QStringLiteral("Восстановление из архива %1 не выполнено: %2")
                            .arg(file, watch.firstError.isEmpty() ? QStringLiteral("архив повреждён или неполон")
                                                                  : watch.firstError);
        }
    } catch (const fb::Error &e) {
        out.error = QStringLiteral("Восстановление из архива %1 не выполнено:\n%2").arg(file, e.message());
    }

    // The new database is opened only when the restore itself produced no error.
    if (out.error.isEmpty()) {
        // The check: the new database opens and tells its schema version.
        try {
            fb::ConnectParams p;
            p.database = login.databaseName(newDatabase);
            // SYSDBA stands in when the login names no user.
            p.user = login.user.isEmpty() ? QStringLiteral("SYSDBA") : login.user;
            p.password = login.password;
            auto att = fb::Attachment::attach(p);
            fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
            {
                fb::Statement st(*att, tr, QStringLiteral("SELECT VALUE_PARAM FROM PARAMS WHERE NAME = 'Ver_DB'"));
                st.execute(tr);
                // With no Ver_DB row the version stays empty, and the restore still counts as
                // done.
                if (st.fetch())
                    out.version = st.row().value(0).toString();
                st.close();
            }
            tr.commit();
            att->detach();
            out.ok = true;
        } catch (const fb::Error &e) {
            out.error = QStringLiteral("Восстановленная база данных %1 не открывается:\n%2").arg(newDatabase, e.message());
        }
    }
    // Covers a failed open check too. A file on a remote server is left in place.
    if (!out.ok && onThisMachine && QFile::exists(newDatabase))
        QFile::remove(newDatabase);  // a half-restored file must not be mistaken for a database
    return out;
}

bool BackupRestore::switchTo(const LocalConfig &config, const QString &database, QString *error)
{
    // Writes the path as DataBasePath under BaseSetting in the setup ini. The error text is set
    // only when a pointer is given.
    IniFile ini(config.setupIniPath());
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath"), database);
    if (!ini.save()) {
        if (error)
            *error = QStringLiteral("Не удалось записать %1").arg(config.setupIniPath());
        return false;
    }
    return true;
}

// ---- scripts ----

QString ScriptRun::Outcome::summary() const
{
    if (ok())
        return QStringLiteral("Крипт успешно выполнен!");
    // With 3 failed and 7 executed this reads "не выполнено 3 оператора из 10.".
    QString text = QStringLiteral("Скрипт выполнен с ошибками: не выполнено %1 из %2.")
                       .arg(statements(failed))
                       .arg(executed + failed);
    text += QStringLiteral("\nПервая ошибка: ") + firstError;
    return text;
}

// The block sets dialect 3 and the WIN1251 character set, then connects as SYSDBA with the
// configured password, whatever user the config holds.
QStringList ScriptRun::connectBlock(const LocalConfig &config)
{
    // An empty server is the embedded engine: the path alone, as the
    // program itself connects.
    return {QStringLiteral("SET SQL DIALECT 3;"), QStringLiteral("SET NAMES WIN1251;"),
            QStringLiteral("connect \"") + config.databaseName() + QStringLiteral("\" user 'SYSDBA' password '")
                + config.password + QStringLiteral("';")};
}

QString ScriptRun::hidePassword(const QString &statement)
{
    // Matches PASSWORD followed by a single- or double-quoted string (doubled quotes allowed
    // inside) or a bare token. password 'a''b' becomes password '***'.
    static const QRegularExpression password(QStringLiteral("(\\bPASSWORD\\s+)('(?:[^']|'')*'|\"(?:[^\"]|\"\")*\"|\\S+)"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString s = statement;
    s.replace(password, QStringLiteral("\\1'***'"));
    return s;
}

ScriptRun::Outcome ScriptRun::run(const QString &script, const LocalConfig &config, const ErrorHandler &onError,
                                  const MessageHandler &onMessage, fb::Attachment *attachment)
{
    Outcome out;
    ScriptExecutor executor;
    executor.setDefaultLogin(config.user.isEmpty() ? QStringLiteral("SYSDBA") : config.user, config.password);
    // With an attachment given, the executor runs the script on it.
    if (attachment)
        executor.useAttachment(attachment);
    // The handler captures out by reference. It records the first failing statement, already
    // masked, and its error, then forwards every error.
    executor.setErrorHandler([&](const QString &statement, const QString &error) {
        const QString shown = hidePassword(statement);
        if (out.firstError.isEmpty()) {
            out.firstStatement = shown;
            out.firstError = error;
        }
        if (onError)
            onError(shown, error);
    });
    executor.setMessageHandler([&](const QString &message) {
        if (onMessage)
            onMessage(message);
    });
    // Only the executor's counts are copied, while the first error was caught by the handler
    // during the run.
    const ScriptExecutor::Result result = executor.run(script);
    out.executed = result.executed;
    out.failed = result.failed;
    return out;
}

} // namespace zelvar
