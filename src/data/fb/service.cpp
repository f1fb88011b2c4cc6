/*
 * Runs backup and restore jobs through the server's service manager. ServiceAttachment attaches
 * with the user, the password and UTF-8 file names. start() sends the request block, and drain()
 * polls the job's output line by line until the job ends, passing each line to the handler and
 * remembering any line with "ERROR:". The destructor detaches, and releases the handle if detach
 * fails. Because the attachment is a local object, a throw from start or drain still detaches it.
 */
#include "data/fb/service.h"

#include "data/fb/client.h"
#include "data/fb/error.h"
#include "data/fb/parameter_block.h"

#include <QStringDecoder>
#include <QThread>

#include <vector>

namespace fb {

namespace {

// Owns the service manager attachment for one job.
class ServiceAttachment
{
public:
    explicit ServiceAttachment(const ServiceParams &params)
    {
        ParameterBlock spb(Firebird::IXpbBuilder::SPB_ATTACH);
        // An empty user or password is left out of the block entirely.
        if (!params.user.isEmpty())
            spb.string(isc_spb_user_name, params.user);
        if (!params.password.isEmpty())
            spb.string(isc_spb_password, params.password);
        spb.tag(isc_spb_utf8_filename);
        // With an empty server the local manager "service_mgr" is used; server "db1" gives
        // "db1:service_mgr".
        const QString manager = params.server.isEmpty() ? QStringLiteral("service_mgr")
                                                        : params.server + QStringLiteral(":service_mgr");
        Status status;
        m_service = Client::instance().provider()->attachServiceManager(
            status.get(), manager.toUtf8().constData(), spb.length(), spb.data());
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

    void start(ParameterBlock &request)
    {
        Status status;
        m_service->start(status.get(), request.length(), request.data());
        status.check();
    }

    // Reads the output a line at a time until the job ends. Returns false
    // when a line reports an error.
    bool drain(const Service::LineHandler &onLine)
    {
        // Asks only for the next output line. The reply starts with the item tag, then a 2-byte
        // little-endian length, then the text.
        const unsigned char items[] = {isc_info_svc_line};
        std::vector<unsigned char> buffer(16 * 1024);  // lengths travel as 16-bit values
        bool ok = true;
        for (;;) {
            Status status;
            m_service->query(status.get(), 0, nullptr, sizeof items, items, unsigned(buffer.size()), buffer.data());
            status.check();
            const unsigned char *p = buffer.data();
            // Any other leading byte, such as an end marker, means there is no more output.
            if (*p != isc_info_svc_line)
                break;
            ++p;
            // The length bytes 0x05 0x00, for example, give a line of 5 bytes.
            const unsigned len = unsigned(p[0]) | (unsigned(p[1]) << 8);
            p += 2;
            // An empty line while the job still runs leads to a 20 ms pause before asking again.
            // Once the job has stopped, draining ends.
            if (len == 0) {
                // No line yet is not the end: ask whether the job still runs.
                if (!running())
                    break;
                QThread::msleep(20);
                continue;
            }
            QString line = decode(reinterpret_cast<const char *>(p), qsizetype(len));
            // Once any line has reported an error, ok stays false. Reading goes on, so every line
            // still reaches onLine.
            if (line.contains(QLatin1String("ERROR:")))
                ok = false;
            if (onLine)
                onLine(line);
        }
        return ok;
    }

private:
    // The reply carries the running tag followed by a 4-byte little-endian value, and a nonzero
    // value means the job is still running. Any other first byte is taken as not running.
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
        // Output that is not valid UTF-8 falls back to Latin-1, which maps every byte to a
        // character.
        return utf8.hasError() ? QString::fromLatin1(data, size) : s;
    }

    Firebird::IService *m_service = nullptr;
};

} // namespace

bool Service::backup(const ServiceParams &params, const QString &database, const QString &backupFile,
                     const LineHandler &onLine)
{
    // The attachment lives only for this one job and is detached when the function returns or
    // throws.
    ServiceAttachment service(params);
    ParameterBlock request(Firebird::IXpbBuilder::SPB_START);
    request.tag(isc_action_svc_backup);
    request.string(isc_spb_dbname, database);
    request.string(isc_spb_bkp_file, backupFile);
    // Verbose output is what gives drain() its progress lines.
    request.tag(isc_spb_verbose);
    service.start(request);
    return service.drain(onLine);
}

bool Service::restore(const ServiceParams &params, const QString &backupFile, const QString &database,
                      const LineHandler &onLine, int pageSize, bool replace)
{
    ServiceAttachment service(params);
    ParameterBlock request(Firebird::IXpbBuilder::SPB_START);
    request.tag(isc_action_svc_restore);
    request.string(isc_spb_bkp_file, backupFile);
    request.string(isc_spb_dbname, database);
    request.integer(isc_spb_res_page_size, pageSize);
    // With replace the server is told to overwrite an existing database; otherwise it is told to
    // create a new one.
    request.integer(isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
    request.tag(isc_spb_verbose);
    service.start(request);
    return service.drain(onLine);
}

} // namespace fb
