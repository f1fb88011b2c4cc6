#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace fb {

struct ServiceParams
{
    QString server;  // empty: the service manager of this machine (embedded engine)
    QString user = QStringLiteral("SYSDBA");
    QString password;
};

// Backup and restore through the server's services API. Each call attaches
// to the service manager, runs one job with verbose output and hands every
// output line to onLine as the server sends it.
class Service
{
public:
    using LineHandler = std::function<void(const QString &line)>;

    // Returns false when the job reported an error in its output; throws
    // fb::Error when the service refuses the attach or the start.
    static bool backup(const ServiceParams &params, const QString &database, const QString &backupFile,
                       const LineHandler &onLine);
    // Restores into database (page size 4096). With replace an existing
    // database of that name is overwritten; without it the server refuses
    // to touch an existing file.
    static bool restore(const ServiceParams &params, const QString &backupFile, const QString &database,
                        const LineHandler &onLine, int pageSize = 4096, bool replace = true);
};

} // namespace fb
