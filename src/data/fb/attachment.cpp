/*
 * Wraps one Firebird attachment handle. attach and create fill a DPB, ask the client's provider
 * for a handle and pass it to the private constructor, which adds a SilenceWatch for remote
 * databases. On every way out the watch is dropped first, then the handle is detached, released or
 * dropped. After that m_handle is null, so later calls to handle() throw Error.
 */
#include "data/fb/attachment.h"

#include "data/fb/client.h"
#include "data/fb/error.h"
#include "data/fb/parameter_block.h"
#include "data/fb/silence_watch.h"

#include <firebird/Interface.h>

namespace fb {

namespace {

void fillDpb(ParameterBlock &dpb, const ConnectParams &params)
{
    // File names and the login travel as UTF-8; data travels in the charset.
    dpb.integer(isc_dpb_utf8_filename, 1);
    if (!params.user.isEmpty())
        dpb.string(isc_dpb_user_name, params.user);
    if (!params.password.isEmpty())
        dpb.string(isc_dpb_password, params.password);
    dpb.string(isc_dpb_lc_ctype, params.charset);
}

} // namespace

Attachment::Attachment(Firebird::IAttachment *handle, ConnectParams params)
    : m_handle(handle)
    , m_params(std::move(params))
{
    if (SilenceWatch::isRemote(m_params.database))
        m_watch = std::make_unique<SilenceWatch>(m_handle, m_params);
}

std::unique_ptr<Attachment> Attachment::attach(const ConnectParams &params)
{
    ParameterBlock dpb(Firebird::IXpbBuilder::DPB);
    fillDpb(dpb, params);
    Status status;
    Firebird::IAttachment *handle = Client::instance().provider()->attachDatabase(
        status.get(), params.database.toUtf8().constData(), dpb.length(), dpb.data());
    status.check();
    return std::unique_ptr<Attachment>(new Attachment(handle, params));
}

std::unique_ptr<Attachment> Attachment::create(const ConnectParams &params, int pageSize)
{
    ParameterBlock dpb(Firebird::IXpbBuilder::DPB);
    fillDpb(dpb, params);
    // The database's default charset comes from params.charset, the same charset that fillDpb sets
    // for the connection.
    dpb.integer(isc_dpb_sql_dialect, 3);
    dpb.integer(isc_dpb_page_size, pageSize);
    dpb.string(isc_dpb_set_db_charset, params.charset);
    Status status;
    Firebird::IAttachment *handle = Client::instance().provider()->createDatabase(
        status.get(), params.database.toUtf8().constData(), dpb.length(), dpb.data());
    status.check();
    return std::unique_ptr<Attachment>(new Attachment(handle, params));
}

Attachment::~Attachment()
{
    // The watch was given this handle, so it goes before the handle is detached. The destructor
    // raises no error: a failed detach only releases the interface.
    m_watch.reset();
    if (!m_handle)
        return;
    Status status;
    m_handle->detach(status.get());
    if (status.failed())
        m_handle->release();
    m_handle = nullptr;
}

Firebird::IAttachment *Attachment::handle() const
{
    if (!m_handle)
        throw Error(QStringLiteral("Нет соединения с базой данных"));
    return m_handle;
}

void Attachment::detach()
{
    m_watch.reset();
    if (!m_handle)
        return;
    Status status;
    m_handle->detach(status.get());
    if (status.failed()) {
        // The handle is gone either way; a failed detach leaves it to us to free.
        m_handle->release();
        // m_handle is cleared before status.check(), so the object counts as disconnected even
        // when the failure is raised.
        m_handle = nullptr;
        status.check();
    }
    m_handle = nullptr;
}

void Attachment::abandon()
{
    m_watch.reset();
    if (!m_handle)
        return;
    m_handle->release();
    m_handle = nullptr;
}

void Attachment::dropDatabase()
{
    m_watch.reset();
    Status status;
    handle()->dropDatabase(status.get());
    status.check();
    // The handle is cleared only after status.check(), so the destructor never tries to detach a
    // dropped database.
    m_handle = nullptr;
}

} // namespace fb
