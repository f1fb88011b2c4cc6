#pragma once

#include <QString>

namespace Firebird {
class ITransaction;
}

namespace fb {

class Attachment;

struct TransactionOptions
{
    enum class Access { ReadOnly, ReadWrite };
    enum class Isolation { ReadCommitted, Concurrency, Consistency };

    Access access = Access::ReadWrite;
    Isolation isolation = Isolation::Concurrency;
    bool recordVersion = true;  // read committed only
    bool wait = false;

    // Reads see every committed change at once and never wait for locks.
    static TransactionOptions readCommittedReadOnly()
    {
        return {Access::ReadOnly, Isolation::ReadCommitted, true, false};
    }
    // Writes run in a snapshot and fail at once on a conflict.
    static TransactionOptions concurrencyWrite()
    {
        return {Access::ReadWrite, Isolation::Concurrency, false, false};
    }
};

// A transaction with explicit parameters. It may be started and ended many
// times; a transaction still active when destroyed is rolled back.
class Transaction
{
public:
    Transaction(Attachment &attachment, TransactionOptions options);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    const TransactionOptions &options() const { return m_options; }
    Attachment &attachment() const { return m_attachment; }

    // Starting an active transaction does nothing.
    void start();
    bool isActive() const { return m_handle != nullptr; }
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();
    // After a lost connection: forget the handle without calling the server.
    void abandon();

    // Starts the transaction when needed.
    Firebird::ITransaction *handle();

private:
    Attachment &m_attachment;
    TransactionOptions m_options;
    Firebird::ITransaction *m_handle = nullptr;
};

} // namespace fb
