#pragma once

#include "data/fb/attachment.h"

#include <QString>

#include <functional>
#include <memory>

namespace fb {
class Attachment;
class Transaction;
} // namespace fb

namespace zelvar {

struct ScriptStatement;

// Runs an SQL script statement by statement, as the isql tool would:
// besides SQL it understands SET TERM, SET SQL DIALECT, SET NAMES,
// SET AUTODDL, CONNECT, CREATE DATABASE, COMMIT and ROLLBACK. Every failed
// statement is reported with its text and error, and the run goes on.
class ScriptExecutor
{
public:
    struct Result
    {
        int executed = 0;  // statements that succeeded
        int failed = 0;
        bool ok() const { return failed == 0; }
    };

    using ErrorHandler = std::function<void(const QString &statement, const QString &error)>;
    using MessageHandler = std::function<void(const QString &message)>;

    ScriptExecutor();
    ~ScriptExecutor();

    void setErrorHandler(ErrorHandler handler) { m_onError = std::move(handler); }
    void setMessageHandler(MessageHandler handler) { m_onMessage = std::move(handler); }

    // Runs against an attachment the caller owns until the script connects
    // elsewhere. Without it the script must CONNECT or CREATE DATABASE.
    void useAttachment(fb::Attachment *attachment);
    // User and password for CONNECT and CREATE DATABASE that name none.
    void setDefaultLogin(const QString &user, const QString &password);

    Result run(const QString &script);

private:
    bool runOne(const ScriptStatement &statement);
    bool runSet(const QString &text, bool *handled);
    void connect(const QString &text, bool create);
    void execute(const QString &text);
    void endTransaction(bool commit);
    void disconnect();
    fb::Attachment &attachment();
    void message(const QString &text);

    ErrorHandler m_onError;
    MessageHandler m_onMessage;
    fb::Attachment *m_external = nullptr;
    std::unique_ptr<fb::Attachment> m_own;
    std::unique_ptr<fb::Transaction> m_transaction;
    fb::ConnectParams m_defaults;
    QString m_charset = QStringLiteral("WIN1251");
    bool m_autoDdl = true;
};

} // namespace zelvar
