#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace zelvar {

// Lets one copy of the program run per user: a lock file named after the
// Sema setting in the user's runtime folder, held until the process ends.
// Another user has another runtime folder and is not blocked.
class SingleInstanceGuard
{
public:
    explicit SingleInstanceGuard(const QString &name);
    bool alreadyRunning() const { return m_alreadyRunning; }
    QString lockPath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_alreadyRunning = false;
};

} // namespace zelvar
