#pragma once

#include <QString>

namespace zelvar::test {

// A Firebird server of the test program's own (scripts/fb_test_server.sh):
// its own root folder, security database and password, listening on
// 127.0.0.1 at the port given, so that programs running at once do not
// meet. The machine's own Firebird service is never touched.
class PrivateServer
{
public:
    PrivateServer(const QString &port, const QString &password);

    bool start() const;
    bool stop() const;
    const QString &port() const { return m_port; }
    const QString &password() const { return m_password; }
    // "127.0.0.1/<port>": what setup.ini's Server holds for it.
    QString host() const;
    // "127.0.0.1/<port>:<path>": a database on it.
    QString databaseName(const QString &path) const;
    QString root() const;

private:
    bool run(const QString &command) const;
    QString m_port;
    QString m_password;
};

} // namespace zelvar::test
