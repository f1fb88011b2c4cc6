#include "data/fb/attachment.h"

#include "data/fb/client.h"
#include "data/fb/error.h"

namespace fb {

namespace {

// RAII owner of a parameter-block builder.
struct XpbBuilder
{
    explicit XpbBuilder(unsigned kind)
    {
        Status status;
        builder = Client::instance().util()->getXpbBuilder(status.get(), kind, nullptr, 0);
        status.check();
    }
    ~XpbBuilder() { builder->dispose(); }
    void addString(unsigned char tag, const QString &value)
    {
        Status status;
        builder->insertString(status.get(), tag, value.toUtf8().constData());
        status.check();
    }
    void addInt(unsigned char tag, int value)
    {
        Status status;
        builder->insertInt(status.get(), tag, value);
        status.check();
    }
    const unsigned char *buffer()
    {
        Status status;
        const unsigned char *b = builder->getBuffer(status.get());
        status.check();
        return b;
    }
    unsigned length()
    {
        Status status;
        const unsigned l = builder->getBufferLength(status.get());
        status.check();
        return l;
    }
    Firebird::IXpbBuilder *builder = nullptr;
};

void fillDpb(XpbBuilder &dpb, const ConnectParams &params)
{
    // File names and the login travel as UTF-8; data travels in the charset.
    dpb.addInt(isc_dpb_utf8_filename, 1);
    if (!params.user.isEmpty())
        dpb.addString(isc_dpb_user_name, params.user);
    if (!params.password.isEmpty())
        dpb.addString(isc_dpb_password, params.password);
    dpb.addString(isc_dpb_lc_ctype, params.charset);
}

} // namespace

Attachment::Attachment(Firebird::IAttachment *handle, ConnectParams params)
    : m_handle(handle)
    , m_params(std::move(params))
{
}

std::unique_ptr<Attachment> Attachment::attach(const ConnectParams &params)
{
    XpbBuilder dpb(Firebird::IXpbBuilder::DPB);
    fillDpb(dpb, params);
    Status status;
    Firebird::IAttachment *handle = Client::instance().provider()->attachDatabase(
        status.get(), params.database.toUtf8().constData(), dpb.length(), dpb.buffer());
    status.check();
    return std::unique_ptr<Attachment>(new Attachment(handle, params));
}

std::unique_ptr<Attachment> Attachment::create(const ConnectParams &params, int pageSize)
{
    XpbBuilder dpb(Firebird::IXpbBuilder::DPB);
    fillDpb(dpb, params);
    dpb.addInt(isc_dpb_sql_dialect, 3);
    dpb.addInt(isc_dpb_page_size, pageSize);
    dpb.addString(isc_dpb_set_db_charset, params.charset);
    Status status;
    Firebird::IAttachment *handle = Client::instance().provider()->createDatabase(
        status.get(), params.database.toUtf8().constData(), dpb.length(), dpb.buffer());
    status.check();
    return std::unique_ptr<Attachment>(new Attachment(handle, params));
}

Attachment::~Attachment()
{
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
    if (!m_handle)
        return;
    Status status;
    m_handle->detach(status.get());
    if (status.failed()) {
        // The handle is gone either way; a failed detach leaves it to us to free.
        m_handle->release();
        m_handle = nullptr;
        status.check();
    }
    m_handle = nullptr;
}

void Attachment::abandon()
{
    if (!m_handle)
        return;
    m_handle->release();
    m_handle = nullptr;
}

void Attachment::dropDatabase()
{
    Status status;
    handle()->dropDatabase(status.get());
    status.check();
    m_handle = nullptr;
}

} // namespace fb
