#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace zelvar {

SingleInstanceGuard::SingleInstanceGuard(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    // Only the name's safe characters go into the file name.
    QString safe = name;
    for (QChar &c : safe)
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    m_path = folder + QStringLiteral("/zelvar-") + safe + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(0);  // a lock of a dead process is taken over
    m_alreadyRunning = !m_lock->tryLock(0);
}

} // namespace zelvar
