#pragma once

#include <QString>

#include <memory>

namespace Firebird {
class IAttachment;
}

namespace fb {

class SilenceWatch;

struct ConnectParams
{
    // "host:path" goes through a server, a bare path through the embedded engine.
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("WIN1251");
};

// One attachment to a database. Detaches when destroyed.
class Attachment
{
public:
    static std::unique_ptr<Attachment> attach(const ConnectParams &params);
    // Creates a dialect-3 database with WIN1251 as its default character set.
    static std::unique_ptr<Attachment> create(const ConnectParams &params, int pageSize = 8192);

    ~Attachment();
    Attachment(const Attachment &) = delete;
    Attachment &operator=(const Attachment &) = delete;

    bool isConnected() const { return m_handle != nullptr; }
    void detach();
    // After a lost connection: releases the handle without talking to the server.
    void abandon();
    // Removes the database file; the attachment must be the only one.
    void dropDatabase();

    Firebird::IAttachment *handle() const;
    const ConnectParams &params() const { return m_params; }
    // Cuts calls to a server that stopped answering; null for the embedded engine.
    SilenceWatch *watch() const { return m_watch.get(); }

private:
    Attachment(Firebird::IAttachment *handle, ConnectParams params);

    Firebird::IAttachment *m_handle;
    ConnectParams m_params;
    std::unique_ptr<SilenceWatch> m_watch;
};

} // namespace fb
