/*
 * Gives the case card access to scanning through the SANE library. A reference count shared by the
 * whole process pairs sane_init with sane_exit across all SaneScanner objects. devices lists what
 * SANE finds, and acquire opens one device, applies the resolution, reads one frame into memory
 * and converts it to a QImage. OpenDevice ties cancel and close to scope, so each early return in
 * acquire still releases the device. Failures reach the user as texts in their language; they are
 * kept in m_reason and, when the caller asks, copied into its string.
 */
#include "cases/sane_scanner.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <poll.h>

namespace zelvar {

namespace {

// sane_init and sane_exit bracket every use; nested users share one.
QMutex s_mutex;
// Counts the live SaneScanner objects. The first one to appear initialises the library and the
// last one to go exits it.
int s_users = 0;
// The result of the single sane_init call, shared by every object until the count falls back to
// zero; isAvailable reads it.
SANE_Status s_initStatus = SANE_STATUS_GOOD;

// The library's own texts are English; the user reads these.
QString statusText(SANE_Status status)
{
    // SANE_STATUS_GOOD maps to an empty text, so no reason is recorded. A status missing from the
    // list falls through to a generic text that carries the numeric code.
    switch (status) {
    case SANE_STATUS_GOOD: return QString();
    case SANE_STATUS_UNSUPPORTED: return QStringLiteral("операция не поддерживается устройством");
    case SANE_STATUS_CANCELLED: return QStringLiteral("сканирование отменено");
    case SANE_STATUS_DEVICE_BUSY: return QStringLiteral("устройство занято");
    case SANE_STATUS_INVAL: return QStringLiteral("недопустимые параметры сканирования");
    case SANE_STATUS_EOF: return QStringLiteral("нет данных");
    case SANE_STATUS_JAMMED: return QStringLiteral("замята бумага");
    case SANE_STATUS_NO_DOCS: return QStringLiteral("в устройстве нет документа");
    case SANE_STATUS_COVER_OPEN: return QStringLiteral("открыта крышка сканера");
    case SANE_STATUS_IO_ERROR: return QStringLiteral("ошибка обмена с устройством");
    case SANE_STATUS_NO_MEM: return QStringLiteral("недостаточно памяти");
    case SANE_STATUS_ACCESS_DENIED: return QStringLiteral("нет доступа к устройству");
    }
    return QStringLiteral("ошибка сканера (код %1)").arg(int(status));
}

// Closes the device on every way out.
struct OpenDevice
{
    SANE_Handle handle = nullptr;
    // Set only after sane_start has succeeded, so sane_cancel is called only for a scan that was
    // actually started.
    bool started = false;
    ~OpenDevice()
    {
        // A null handle means sane_open failed and there is nothing to close.
        if (!handle)
            return;
        if (started)
            sane_cancel(handle);
        sane_close(handle);
    }
};

int findOption(SANE_Handle handle, const char *name)
{
    // Option 0 holds the number of options, which is why the search starts at 1. -1 means either
    // the name was not found or the count could not be read.
    SANE_Int count = 0;
    if (sane_control_option(handle, 0, SANE_ACTION_GET_VALUE, &count, nullptr) != SANE_STATUS_GOOD)
        return -1;
    for (int i = 1; i < count; ++i) {
        const SANE_Option_Descriptor *d = sane_get_option_descriptor(handle, i);
        if (d && d->name && std::strcmp(d->name, name) == 0)
            return i;
    }
    return -1;
}

// Sets the resolution nearest to dpi that the option allows; gives the
// resolution now in force, 0 when the device has none.
int applyResolution(SANE_Handle handle, int dpi)
{
    const int option = findOption(handle, SANE_NAME_SCAN_RESOLUTION);
    if (option < 0)
        return 0;
    const SANE_Option_Descriptor *d = sane_get_option_descriptor(handle, option);
    // Only an integer or fixed-point option at least one word in size is handled. Any other type
    // counts as having no resolution option.
    if (!d || d->size < SANE_Int(sizeof(SANE_Word)) || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED))
        return 0;
    const bool fixed = d->type == SANE_TYPE_FIXED;
    // FIXED options store SANE fixed-point words and INT options store plain integers. These
    // conversions let the snapping below work in doubles for either kind.
    auto toWord = [fixed](double v) { return fixed ? SANE_FIX(v) : SANE_Word(std::lround(v)); };
    auto fromWord = [fixed](SANE_Word w) { return fixed ? SANE_UNFIX(w) : double(w); };

    if (dpi > 0 && SANE_OPTION_IS_SETTABLE(d->cap) && SANE_OPTION_IS_ACTIVE(d->cap)) {
        double wanted = dpi;
        // A range constraint clamps the request: asking for 1200 from a 75..600 range sets 600.
        // The range's quantisation step is not applied.
        if (d->constraint_type == SANE_CONSTRAINT_RANGE && d->constraint.range) {
            const SANE_Range *r = d->constraint.range;
            wanted = std::clamp(wanted, fromWord(r->min), fromWord(r->max));
        } else if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST && d->constraint.word_list) {
            // Element 0 of a word list is its length. The listed value nearest to the request
            // wins, and on a tie the earlier one stays: asking for 200 from {150, 300} picks 150.
            const SANE_Word *list = d->constraint.word_list;
            double best = fromWord(list[1]);
            for (int i = 1; i <= list[0]; ++i)
                if (std::abs(fromWord(list[i]) - dpi) < std::abs(best - dpi))
                    best = fromWord(list[i]);
            wanted = best;
        }
        // Every element of a vector option gets the same value. The result of setting it is not
        // checked, because the value read back below is what gets reported.
        std::vector<SANE_Word> value(size_t(d->size) / sizeof(SANE_Word), toWord(wanted));
        sane_control_option(handle, option, SANE_ACTION_SET_VALUE, value.data(), nullptr);
    }
    std::vector<SANE_Word> now(size_t(d->size) / sizeof(SANE_Word), 0);
    if (sane_control_option(handle, option, SANE_ACTION_GET_VALUE, now.data(), nullptr) != SANE_STATUS_GOOD)
        return 0;
    // The first element stands for the whole option, rounded to whole dpi.
    return int(std::lround(fromWord(now[0])));
}

int sampleAt(const uchar *line, int depth, int sample)
{
    switch (depth) {
    // Bits are taken most significant first. A set bit is black and becomes 0; a clear bit becomes
    // 255.
    case 1: return (line[sample / 8] >> (7 - sample % 8)) & 1 ? 0 : 255;  // 1 is black
    // Only the high byte of each 16-bit sample is kept. Samples come in host byte order, so on a
    // little-endian machine the high byte is the second one.
    case 16: return line[sample * 2 + (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 1 : 0)];
    default: return line[sample];
    }
}

} // namespace

QString SaneScanner::Device::title() const
{
    const QString what = (vendor + QLatin1Char(' ') + model).trimmed();
    // With both vendor and model blank, the title is just the device name.
    return what.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(what, name);
}

SaneScanner::SaneScanner()
{
    QMutexLocker lock(&s_mutex);
    // Only the first object initialises the library. Later objects share its status, including a
    // failed one.
    if (s_users == 0) {
        SANE_Int version = 0;
        s_initStatus = sane_init(&version, nullptr);
    }
    ++s_users;
    // Records that this object holds one count, which the destructor gives back.
    m_initialised = true;
    if (s_initStatus != SANE_STATUS_GOOD)
        m_reason = statusText(s_initStatus);
}

SaneScanner::~SaneScanner()
{
    QMutexLocker lock(&s_mutex);
    // sane_exit runs only when the last object goes away and initialisation had succeeded.
    if (m_initialised && --s_users == 0 && s_initStatus == SANE_STATUS_GOOD)
        sane_exit();
}

bool SaneScanner::isAvailable() const
{
    return s_initStatus == SANE_STATUS_GOOD;
}

QList<SaneScanner::Device> SaneScanner::devices(bool localOnly)
{
    QList<Device> found;
    if (!isAvailable())
        return found;
    const SANE_Device **list = nullptr;
    const SANE_Status status = sane_get_devices(&list, localOnly ? SANE_TRUE : SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        m_reason = statusText(status);
        return found;
    }
    // SANE's list ends with a null entry. Each string is copied into a QString before the method
    // returns.
    for (int i = 0; list && list[i]; ++i)
        found.append({QString::fromLocal8Bit(list[i]->name), QString::fromLocal8Bit(list[i]->vendor),
                      QString::fromLocal8Bit(list[i]->model), QString::fromLocal8Bit(list[i]->type)});
    return found;
}

std::optional<SaneScanner::Page> SaneScanner::acquire(const QString &deviceName, QString *failure)
{
    auto fail = [&](const QString &why) -> std::optional<Page> {
        m_reason = why;
        if (failure)
            *failure = why;
        return std::nullopt;
    };
    if (!isAvailable())
        return fail(m_reason);

    OpenDevice device;
    SANE_Status status = sane_open(deviceName.toLocal8Bit().constData(), &device.handle);
    if (status != SANE_STATUS_GOOD) {
        // The handle is cleared so that OpenDevice does not close a device that never opened.
        device.handle = nullptr;
        return fail(statusText(status));
    }
    Page page;
    // The resolution is applied before the parameters are read, because they depend on it.
    page.dpi = applyResolution(device.handle, m_dpi);

    SANE_Parameters params{};
    // This early reading is only an estimate, and a failure here is ignored. The values read after
    // sane_start replace it.
    if (sane_get_parameters(device.handle, &params) == SANE_STATUS_GOOD)
        page.reported = QSize(params.pixels_per_line, params.lines);

    status = sane_start(device.handle);
    if (status != SANE_STATUS_GOOD)
        return fail(statusText(status));
    device.started = true;
    status = sane_get_parameters(device.handle, &params);
    if (status != SANE_STATUS_GOOD)
        return fail(statusText(status));
    if (params.format != SANE_FRAME_GRAY && params.format != SANE_FRAME_RGB)
        return fail(QStringLiteral("многопроходное цветное сканирование не поддерживается"));
    if (params.depth != 1 && params.depth != 8 && params.depth != 16)
        return fail(QStringLiteral("глубина цвета %1 бит не поддерживается").arg(params.depth));
    if (params.pixels_per_line <= 0 || params.bytes_per_line <= 0)
        return fail(QStringLiteral("устройство не сообщило ширину страницы"));
    // Read again after start, when the device's figures are final. lines can still be -1 for a
    // scan that runs until the paper ends.
    page.reported = QSize(params.pixels_per_line, params.lines);

    // The page in the device's lines, read whole; its height is known only
    // at the end when the device scans until the paper ends.
    QByteArray data;
    if (params.lines > 0)
        data.reserve(qsizetype(params.bytes_per_line) * params.lines);
    // A device that stops sending must not freeze the program: where the
    // backend allows it, the page is read without blocking and a pause of
    // kSilence ends the scan with an error.
    constexpr int kSilence = 20000;  // ms
    SANE_Int fd = -1;
    // Non-blocking reads need both non-blocking mode and a select descriptor. If either is
    // missing, blocking mode is restored and sane_read does the waiting itself.
    const bool waitable = sane_set_io_mode(device.handle, SANE_TRUE) == SANE_STATUS_GOOD
                          && sane_get_select_fd(device.handle, &fd) == SANE_STATUS_GOOD && fd >= 0;
    if (!waitable)
        sane_set_io_mode(device.handle, SANE_FALSE);
    std::vector<SANE_Byte> buffer(64 * 1024);
    QElapsedTimer silence;
    silence.start();
    for (;;) {
        SANE_Int got = 0;
        status = sane_read(device.handle, buffer.data(), SANE_Int(buffer.size()), &got);
        if (status == SANE_STATUS_EOF)
            break;
        if (status != SANE_STATUS_GOOD)
            return fail(statusText(status));
        if (got > 0) {
            data.append(reinterpret_cast<const char *>(buffer.data()), got);
            silence.restart();
            continue;
        }
        // In blocking mode, a read that returns zero bytes is simply tried again.
        if (!waitable)
            continue;
        // In non-blocking mode the loop waits on the descriptor for at most 500 ms at a time, and
        // kSilence without a single byte ends the scan.
        if (silence.elapsed() > kSilence)
            return fail(QStringLiteral("сканер не передает данные"));
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 500);
    }
    // The page is whole. Some backends (SANE's test backend among them)
    // read in a thread of their own that sane_cancel kills; killed while it
    // is still leaving, it can take a lock of the allocator with it. Give it
    // the moment it needs to end by itself before the device is closed.
    QThread::msleep(150);
    // Only whole lines count; a partial last line is dropped. For example, 10,050 bytes at 1,000
    // bytes per line give 10 lines.
    const int lines = int(data.size() / params.bytes_per_line);
    if (lines <= 0)
        return fail(QStringLiteral("устройство не передало изображение"));

    const bool colour = params.format == SANE_FRAME_RGB;
    // RGB frames become 32-bit RGB and gray frames become 8-bit grayscale. 16-bit samples are
    // already reduced to 8 bits by sampleAt.
    QImage image(params.pixels_per_line, lines, colour ? QImage::Format_RGB32 : QImage::Format_Grayscale8);
    for (int y = 0; y < lines; ++y) {
        const uchar *line = reinterpret_cast<const uchar *>(data.constData()) + qsizetype(y) * params.bytes_per_line;
        uchar *out = image.scanLine(y);
        for (int x = 0; x < params.pixels_per_line; ++x) {
            if (colour) {
                // The samples of a pixel are interleaved as R, G, B, so pixel x begins at sample
                // 3x.
                const int r = sampleAt(line, params.depth, x * 3);
                const int g = sampleAt(line, params.depth, x * 3 + 1);
                const int b = sampleAt(line, params.depth, x * 3 + 2);
                reinterpret_cast<QRgb *>(out)[x] = qRgb(r, g, b);
            } else {
                out[x] = uchar(sampleAt(line, params.depth, x));
            }
        }
    }
    page.image = image;
    return page;
}

} // namespace zelvar
