#pragma once

#include "data/local_config.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace fb {
class Attachment;
}

namespace zelvar {

// Who attaches to the service manager. "Local" is the service manager of
// this machine (the embedded engine); "TCP" a server reached by name.
struct ServiceLogin
{
    static constexpr const char *kLocal = "Local";
    static constexpr const char *kTcp = "TCP";

    QString server;
    QString protocol = QLatin1String(kLocal);
    QString user;
    QString password;

    bool isTcp() const { return protocol == QLatin1String(kTcp); }
    // The name a database has for this login: "server:path" over TCP, the
    // path alone locally.
    QString databaseName(const QString &path) const;
};

// Backup, restore into a new file and its check, the switch of setup.ini
// to the restored file, and scripts run with a result that counts failures.
// No widgets: the windows and the command line call the same operations.
class BackupRestore
{
public:
    using LineHandler = std::function<void(const QString &line)>;

    struct Outcome
    {
        bool ok = false;
        QString error;      // the reason, in Russian, when !ok
        QString version;    // restore: the schema version found in the restored database
    };

    // "Ostrel" + day without a leading zero + two-digit month + year.
    static QString suggestedBackupName(const QDate &date);
    // A new file beside the working database for a restore on that date:
    // "<name>_restored_<ddMMyyyy>.fdb", numbered when one exists already.
    static QString suggestedRestoreName(const QString &workingDatabase, const QDate &date);

    // Backs database (a path as the server sees it) up into file.
    static Outcome backup(const ServiceLogin &login, const QString &database, const QString &file,
                          const LineHandler &onLine);

    // Restores file into newDatabase, which must not be the working database
    // nor an existing file, then checks that the new database opens and
    // reads its schema version. A failure leaves no half-restored file
    // behind when the file is on this machine.
    static Outcome restore(const ServiceLogin &login, const QString &file, const QString &newDatabase,
                           const QString &workingDatabase, const LineHandler &onLine);

    // Points [BaseSetting] DataBasePath of setup.ini at database. The old
    // file stays where it is.
    static bool switchTo(const LocalConfig &config, const QString &database, QString *error);
};

// A script run whose result says whether every statement ran.
class ScriptRun
{
public:
    struct Outcome
    {
        int executed = 0;
        int failed = 0;
        QString firstStatement;  // of the first failure
        QString firstError;
        bool ok() const { return failed == 0; }
        // The closing message: the success text only when nothing failed.
        QString summary() const;
    };
    using ErrorHandler = std::function<void(const QString &statement, const QString &error)>;
    using MessageHandler = std::function<void(const QString &message)>;

    // The three lines that open a script on the database of config:
    // dialect, character set and the connect line.
    static QStringList connectBlock(const LocalConfig &config);

    // Runs script; statements reach onError with any password hidden.
    static Outcome run(const QString &script, const LocalConfig &config, const ErrorHandler &onError,
                       const MessageHandler &onMessage, fb::Attachment *attachment = nullptr);

    static QString hidePassword(const QString &statement);
};

} // namespace zelvar
