/*
 * Wraps scripts/fb_test_server.sh: each command runs it through bash with the server's root folder
 * under the temp folder, adding port and password only for start; success means exit code 0.
 */
#include "support/private_server.h"

#include "support/test_database.h"

#include <QProcess>
#include <QStringList>

namespace zelvar::test {

PrivateServer::PrivateServer(const QString &port, const QString &password)
    : m_port(port)
    , m_password(password)
{
}

QString PrivateServer::root() const
{
    return tempFolder() + QStringLiteral("/fbserver-") + m_port;
}

QString PrivateServer::host() const
{
    return QStringLiteral("127.0.0.1/") + m_port;
}

QString PrivateServer::databaseName(const QString &path) const
{
    return host() + QLatin1Char(':') + path;
}

bool PrivateServer::run(const QString &command) const
{
    QStringList args{QStringLiteral(ZELVAR_SOURCE_DB_DIR "/../scripts/fb_test_server.sh"), command, root()};
    if (command == QLatin1String("start"))
        args << m_port << m_password;
    return QProcess::execute(QStringLiteral("bash"), args) == 0;
}

bool PrivateServer::start() const
{
    return run(QStringLiteral("start"));
}

bool PrivateServer::stop() const
{
    return run(QStringLiteral("stop"));
}

} // namespace zelvar::test
