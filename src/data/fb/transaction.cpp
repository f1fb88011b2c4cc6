/*
 * Wraps one Firebird transaction handle that is created lazily: start() or handle() turns the
 * options into a parameter buffer and asks the attachment to start a transaction. Each server call
 * runs inside a SilenceWatch::Call on the attachment's watch and uses its own Status, which
 * check() reports from. Commit and rollback clear the handle so the same object can be started
 * again, while the retaining variants keep it active. The destructor rolls back without reporting
 * errors, and abandon() drops the handle with no server call.
 */
#include "data/fb/transaction.h"

#include "data/fb/silence_watch.h"

#include "data/fb/attachment.h"
#include "data/fb/client.h"
#include "data/fb/error.h"

#include <vector>

namespace fb {

namespace {

std::vector<unsigned char> buildTpb(const TransactionOptions &o)
{
    // The buffer is laid out as version tag, access, isolation (plus the record-version flag for
    // read committed), then the lock-wait flag; concurrencyWrite(), for example, gives version3,
    // write, concurrency, nowait.
    std::vector<unsigned char> tpb{isc_tpb_version3};
    tpb.push_back(o.access == TransactionOptions::Access::ReadOnly ? isc_tpb_read : isc_tpb_write);
    switch (o.isolation) {
    case TransactionOptions::Isolation::ReadCommitted:
        tpb.push_back(isc_tpb_read_committed);
        // The record-version flag is written only for read committed, so recordVersion has no
        // effect on the other isolations.
        tpb.push_back(o.recordVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version);
        break;
    case TransactionOptions::Isolation::Concurrency:
        tpb.push_back(isc_tpb_concurrency);
        break;
    case TransactionOptions::Isolation::Consistency:
        tpb.push_back(isc_tpb_consistency);
        break;
    }
    tpb.push_back(o.wait ? isc_tpb_wait : isc_tpb_nowait);
    return tpb;
}

} // namespace

Transaction::Transaction(Attachment &attachment, TransactionOptions options)
    : m_attachment(attachment)
    , m_options(options)
{
}

Transaction::~Transaction()
{
    if (!m_handle)
        return;
    // Errors cannot be reported from a destructor, so a failed rollback only frees the handle.
    Status status;
    m_handle->rollback(status.get());
    if (status.failed())
        m_handle->release();
    m_handle = nullptr;
}

void Transaction::start()
{
    if (m_handle)
        return;
    const std::vector<unsigned char> tpb = buildTpb(m_options);
    SilenceWatch::Call call(m_attachment.watch());
    Status status;
    m_handle = m_attachment.handle()->startTransaction(status.get(), unsigned(tpb.size()), tpb.data());
    if (status.failed()) {
        // Clearing the handle first keeps isActive() false when the start fails.
        m_handle = nullptr;
        status.check();
    }
}

Firebird::ITransaction *Transaction::handle()
{
    start();
    return m_handle;
}

void Transaction::commit()
{
    if (!m_handle)
        return;
    SilenceWatch::Call call(m_attachment.watch());
    Status status;
    m_handle->commit(status.get());
    status.check();  // on failure the transaction stays active for a rollback
    m_handle = nullptr;
}

void Transaction::commitRetaining()
{
    if (!m_handle)
        return;
    SilenceWatch::Call call(m_attachment.watch());
    Status status;
    m_handle->commitRetaining(status.get());
    // A retaining commit keeps the handle, so the transaction stays active and needs no new
    // start().
    status.check();
}

void Transaction::rollback()
{
    if (!m_handle)
        return;
    SilenceWatch::Call call(m_attachment.watch());
    Status status;
    m_handle->rollback(status.get());
    // The handle is released and cleared before check() so the object is inactive however check()
    // reports the error; the assignment below covers a successful rollback.
    if (status.failed()) {
        // A transaction that cannot be rolled back is dead: free the handle.
        m_handle->release();
        m_handle = nullptr;
        status.check();
    }
    m_handle = nullptr;
}

void Transaction::rollbackRetaining()
{
    if (!m_handle)
        return;
    SilenceWatch::Call call(m_attachment.watch());
    Status status;
    m_handle->rollbackRetaining(status.get());
    status.check();
}

void Transaction::abandon()
{
    if (!m_handle)
        return;
    // release() frees the client-side handle only; nothing is committed or rolled back on the
    // server.
    m_handle->release();
    m_handle = nullptr;
}

} // namespace fb
