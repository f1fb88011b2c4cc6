#include "data/fb/service.h"

#include "data/fb/client.h"
#include "data/fb/error.h"

#include <QStringDecoder>
#include <QThread>

#include <vector>

namespace fb {

namespace {

class SpbBuilder
{
public:
    explicit SpbBuilder(unsigned kind)
    {
        Status status;
        m_builder = Client::instance().util()->getXpbBuilder(status.get(), kind, nullptr, 0);
        status.check();
    }
    ~SpbBuilder() { m_builder->dispose(); }
    SpbBuilder(const SpbBuilder &) = delete;
    SpbBuilder &operator=(const SpbBuilder &) = delete;

    void tag(unsigned char t)
    {
        Status status;
        m_builder->insertTag(status.get(), t);
        status.check();
    }
    void string(unsigned char t, const QString &value)
    {
        Status status;
        m_builder->insertString(status.get(), t, value.toUtf8().constData());
        status.check();
    }
    void integer(unsigned char t, int value)
    {
        Status status;
        m_builder->insertInt(status.get(), t, value);
        status.check();
    }
    std::vector<unsigned char> bytes()
    {
        Status status;
        const unsigned char *b = m_builder->getBuffer(status.get());
        const unsigned len = m_builder->getBufferLength(status.get());
        status.check();
        return {b, b + len};
    }

private:
    Firebird::IXpbBuilder *m_builder = nullptr;
};

// Owns the service manager attachment for one job.
class ServiceAttachment
{
public:
    explicit ServiceAttachment(const ServiceParams &params)
    {
        SpbBuilder spb(Firebird::IXpbBuilder::SPB_ATTACH);
        if (!params.user.isEmpty())
            spb.string(isc_spb_user_name, params.user);
        if (!params.password.isEmpty())
            spb.string(isc_spb_password, params.password);
        spb.tag(isc_spb_utf8_filename);
        const std::vector<unsigned char> block = spb.bytes();
        const QString manager = params.server.isEmpty() ? QStringLiteral("service_mgr")
                                                        : params.server + QStringLiteral(":service_mgr");
        Status status;
        m_service = Client::instance().provider()->attachServiceManager(
            status.get(), manager.toUtf8().constData(), unsigned(block.size()), block.data());
        status.check();
    }
    ~ServiceAttachment()
    {
        Status status;
        m_service->detach(status.get());
        if (status.failed())
            m_service->release();
    }
    ServiceAttachment(const ServiceAttachment &) = delete;
    ServiceAttachment &operator=(const ServiceAttachment &) = delete;

    void start(const std::vector<unsigned char> &request)
    {
        Status status;
        m_service->start(status.get(), unsigned(request.size()), request.data());
        status.check();
    }

    // Reads the output a line at a time until the job ends. Returns false
    // when a line reports an error.
    bool drain(const Service::LineHandler &onLine)
    {
        const unsigned char items[] = {isc_info_svc_line};
        std::vector<unsigned char> buffer(16 * 1024);  // lengths travel as 16-bit values
        bool ok = true;
        for (;;) {
            Status status;
            m_service->query(status.get(), 0, nullptr, sizeof items, items, unsigned(buffer.size()), buffer.data());
            status.check();
            const unsigned char *p = buffer.data();
            if (*p != isc_info_svc_line)
                break;
            ++p;
            const unsigned len = unsigned(p[0]) | (unsigned(p[1]) << 8);
            p += 2;
            if (len == 0) {
                // No line yet is not the end: ask whether the job still runs.
                if (!running())
                    break;
                QThread::msleep(20);
                continue;
            }
            QString line = decode(reinterpret_cast<const char *>(p), qsizetype(len));
            if (line.contains(QLatin1String("ERROR:")))
                ok = false;
            if (onLine)
                onLine(line);
        }
        return ok;
    }

private:
    bool running()
    {
        const unsigned char items[] = {isc_info_svc_running};
        unsigned char buffer[16] = {};
        Status status;
        m_service->query(status.get(), 0, nullptr, sizeof items, items, sizeof buffer, buffer);
        status.check();
        if (buffer[0] != isc_info_svc_running)
            return false;
        const int value = int(buffer[1]) | (int(buffer[2]) << 8) | (int(buffer[3]) << 16) | (int(buffer[4]) << 24);
        return value != 0;
    }

    static QString decode(const char *data, qsizetype size)
    {
        QStringDecoder utf8(QStringDecoder::Utf8);
        QString s = utf8.decode(QByteArrayView(data, size));
        return utf8.hasError() ? QString::fromLatin1(data, size) : s;
    }

    Firebird::IService *m_service = nullptr;
};

} // namespace

bool Service::backup(const ServiceParams &params, const QString &database, const QString &backupFile,
                     const LineHandler &onLine)
{
    ServiceAttachment service(params);
    SpbBuilder request(Firebird::IXpbBuilder::SPB_START);
    request.tag(isc_action_svc_backup);
    request.string(isc_spb_dbname, database);
    request.string(isc_spb_bkp_file, backupFile);
    request.tag(isc_spb_verbose);
    service.start(request.bytes());
    return service.drain(onLine);
}

bool Service::restore(const ServiceParams &params, const QString &backupFile, const QString &database,
                      const LineHandler &onLine, int pageSize)
{
    ServiceAttachment service(params);
    SpbBuilder request(Firebird::IXpbBuilder::SPB_START);
    request.tag(isc_action_svc_restore);
    request.string(isc_spb_bkp_file, backupFile);
    request.string(isc_spb_dbname, database);
    request.integer(isc_spb_res_page_size, pageSize);
    request.integer(isc_spb_options, isc_spb_res_replace);
    request.tag(isc_spb_verbose);
    service.start(request.bytes());
    return service.drain(onLine);
}

} // namespace fb
