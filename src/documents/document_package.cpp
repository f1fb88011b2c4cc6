/*
 * Reads a document file whole into memory and treats it as a zip package when its bytes start with
 * "PK", else as one flat XML part. For a package, a read-only libzip handle is kept over those
 * bytes, and the entry names and sizes are listed so that part() can check a part before reading
 * it. write() first gets every new part ready: stored parts are collected as they are, and the
 * others are deflated by a per-thread zlib stream. It then opens a second, writable archive over
 * the same bytes and puts the new parts in. libzip closes that archive into an in-memory buffer,
 * which is streamed to disk through writeFileAtomically.
 */
#include "documents/document_package.h"

#include "base/regular_file.h"
#include "documents/document_file.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <zip.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

namespace zelvar::documents {

namespace {

// Larger files are not documents a commission writes; the limit keeps a
// planted file from exhausting memory.
constexpr qint64 kFileLimit = 256LL * 1024 * 1024;
// Checked against a part's recorded uncompressed size before part() allocates a buffer that large.
// It can exceed kFileLimit because a part grows when it is inflated.
constexpr qint64 kPartLimit = 512LL * 1024 * 1024;

// The buffer source is created with freep 0, so it does not own the bytes, and the bytes must
// outlive the returned handle. ZIP_CHECKCONS makes the open check the archive's consistency. When
// the open fails the source is still ours, so it is freed here.
zip_t *openBuffer(const QByteArray &bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t *zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip)
        zip_source_free(source);
    zip_error_fini(&error);
    return zip;
}

} // namespace

// The reader never changes the archive, so it is discarded rather than closed, and nothing is
// written back.
void DocumentPackage::ZipCloser::operator()(zip *archive) const
{
    zip_discard(archive);
}

DocumentPackage DocumentPackage::read(const QString &path)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, kFileLimit);
    if (!bytes)
        throw DocumentError(path, QStringLiteral("файл не найден, не читается или слишком велик"));
    DocumentPackage package;
    package.m_path = path;
    package.m_bytes = *bytes;
    package.m_zip = bytes->startsWith("PK");
    if (!package.m_zip)
        return package;
    // The reader points into the bytes, which a move of the package leaves
    // where they are.
    package.m_reader.reset(openBuffer(package.m_bytes));
    zip_t *zip = package.m_reader.get();
    if (!zip)
        throw DocumentError(path, QStringLiteral("файл повреждён: архив документа не читается"));
    // An entry whose stat fails or carries no name is skipped, so part() later reports it as
    // missing.
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip, zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_NAME))
            package.m_names[stat.name] = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : -1;
    }
    return package;
}

// For a flat file the name is ignored and all the bytes are returned. For a zip part the size is
// checked first, then exactly that many bytes are read. A short read counts as damage, so a
// truncated entry is never returned half filled. A part recorded with size 0 yields an empty
// array.
QByteArray DocumentPackage::part(const std::string &name) const
{
    const QString partName = QString::fromStdString(name);
    if (!m_zip)
        return m_bytes;
    const auto found = m_names.find(name);
    if (found == m_names.end())
        throw DocumentError(m_path, QStringLiteral("в файле нет части %1").arg(partName));
    if (found->second < 0 || found->second > kPartLimit)
        throw DocumentError(m_path, QStringLiteral("часть %1 слишком велика").arg(partName));
    zip_file_t *file = zip_fopen(m_reader.get(), name.c_str(), 0);
    if (!file)
        throw DocumentError(m_path, QStringLiteral("часть %1 не читается").arg(partName));
    QByteArray data(qsizetype(found->second), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, data.data(), zip_uint64_t(data.size()));
    zip_fclose(file);
    if (read != zip_int64_t(data.size()))
        throw DocumentError(m_path, QStringLiteral("часть %1 повреждена").arg(partName));
    return data;
}

// A zip package returns nothing here and keeps its bytes. A flat file hands its bytes over and is
// left empty, and part() on it then returns an empty array.
QByteArray DocumentPackage::takeFlatText()
{
    return m_zip ? QByteArray() : std::exchange(m_bytes, QByteArray());
}

// The temporary file is named ".zelvar-XXXXXX" in the target's own folder, so the final rename
// stays inside one file system. The scope guard unlinks it on every throw and is dismissed only
// after the rename has succeeded.
void writeFileAtomically(const QString &path, const std::function<bool(QFile &file)> &write)
{
    if (!isPlainWriteTarget(path))
        throw DocumentError(path, QStringLiteral("файл нельзя записать на этом месте"));
    const auto fail = [&path](const QString &reason) {
        return DocumentError(path, QStringLiteral("файл не записывается: %1").arg(reason));
    };
    const QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    QByteArray temporary = target.left(target.lastIndexOf('/') + 1) + ".zelvar-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        throw fail(QString::fromLocal8Bit(std::strerror(errno)));
    auto remove = qScopeGuard([&temporary] { ::unlink(temporary.constData()); });
    QFile file;
    // With AutoCloseHandle, closing the QFile closes fd. If the open fails, the QFile never took
    // fd, so it is closed here.
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw fail(file.errorString());
    }
    if (!write(file) || !file.flush())
        throw fail(file.errorString());
    // The temporary file is private; the document gets the usual rights,
    // or those of the file it replaces.
    struct stat old;
    // mkostemp creates the file with mode 0600. The existing target's permission bits are copied,
    // and a new file gets 0644. This must happen before file.close(), which also closes fd.
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 0777) : 0644;
    if (::fchmod(fd, mode) != 0)
        throw fail(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    // Errors that only show when the file is closed are caught here, before the half-written file
    // could replace the target.
    if (file.error() != QFileDevice::NoError)
        throw fail(file.errorString());
    if (std::rename(temporary.constData(), target.constData()) != 0)
        throw fail(QStringLiteral("файл не переименовывается"));
    remove.dismiss();
}

namespace {

// A part compressed by us and handed to libzip as compressed data. libzip,
// given a part in place of one that was compressed, compresses it at its
// own slowest level whatever level it is asked for (a method equal to the
// old one counts as no change): saving a document whose text part is tens
// of megabytes took seconds. Compressing here also takes the part from the
// serializer piece by piece, so its text is never held whole.
struct DeflatedPart
{
    std::string data;  // raw deflate stream
    zip_uint64_t size = 0;
    zip_uint32_t crc = 0;
    zip_uint64_t offset = 0;
    zip_error_t error;
};

// The level word processors use.
constexpr int kDeflateLevel = 6;

// One compressor a thread, reset for each part: making one takes a
// quarter of a megabyte, which costs more than compressing a small part.
class Deflater
{
public:
    // A negative window size gives raw deflate with no zlib header or trailer, the form a zip
    // entry holds. If init fails, m_ready stays false and every deflate() call returns false.
    Deflater() { m_ready = deflateInit2(&m_stream, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    // Each thread has its own stream, and deflate() reuses it through deflateReset, so a stream is
    // set up once per thread, not once per part.
    static Deflater &local()
    {
        thread_local Deflater deflater;
        return deflater;
    }

    // The part's write callback feeds the stream. The uncompressed size and the CRC-32 are counted
    // over the same bytes, and the compressed output is appended to out.data in 16 KiB chunks. The
    // return value is false when zlib reports an error.
    bool deflate(const NewPart &part, DeflatedPart &out)
    {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return false;
        uLong crc = crc32(0, nullptr, 0);
        bool ok = true;
        // With Z_NO_FLUSH, zlib stops only when it runs out of input or output space, so an output
        // chunk that was not filled means all input was consumed. With Z_FINISH it loops until
        // Z_STREAM_END. Z_BUF_ERROR only means no progress was possible, so it is not an error.
        const auto pump = [&](int flush) {
            char chunk[16384];
            for (;;) {
                m_stream.next_out = reinterpret_cast<Bytef *>(chunk);
                m_stream.avail_out = sizeof chunk;
                const int result = ::deflate(&m_stream, flush);
                out.data.append(chunk, sizeof chunk - m_stream.avail_out);
                if (result == Z_STREAM_END || (flush == Z_NO_FLUSH && m_stream.avail_out > 0))
                    return;
                if (result != Z_OK && result != Z_BUF_ERROR) {
                    ok = false;
                    return;
                }
            }
        };
        part.write([&](const char *data, size_t size) {
            out.size += size;
            crc = crc32_z(crc, reinterpret_cast<const Bytef *>(data), size);
            while (ok && size > 0) {
                // avail_in is a 32-bit uInt, so a larger block is fed in pieces of at most 1 GiB.
                const uInt piece = uInt(std::min<size_t>(size, 1u << 30));
                // zlib's next_in is not const, but deflate only reads through it.
                m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
                m_stream.avail_in = piece;
                pump(Z_NO_FLUSH);
                data += piece;
                size -= piece;
            }
        });
        if (ok)
            pump(Z_FINISH);
        // next_in pointed into a buffer of the part's writer that is gone by now, so it is cleared
        // before the stream is reused.
        m_stream.next_in = nullptr;
        m_stream.avail_in = 0;
        out.crc = zip_uint32_t(crc);
        return ok;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

// Serves the already-compressed bytes of a DeflatedPart to libzip. STAT reports both sizes, the
// deflate method and the CRC, which marks the data as compressed already.
zip_int64_t deflatedSource(void *userdata, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *part = static_cast<DeflatedPart *>(userdata);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        // OPEN rewinds, so libzip can read the data again from its start.
        part->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // Copies at most what is left, so a read at the end returns 0, the end of data.
        const zip_uint64_t count = std::min<zip_uint64_t>(length, part->data.size() - part->offset);
        std::memcpy(data, part->data.data() + part->offset, count);
        part->offset += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC
                      | ZIP_STAT_ENCRYPTION_METHOD;
        stat->size = part->size;
        stat->comp_size = part->data.size();
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = part->crc;
        stat->encryption_method = ZIP_EM_NONE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        // Bits 1 and 2 of the flags name the deflate level: 0 is the normal one.
        auto *attributes = static_cast<zip_file_attributes_t *>(data);
        attributes->valid |= ZIP_FILE_ATTRIBUTES_GENERAL_PURPOSE_BIT_FLAGS;
        attributes->general_purpose_bit_flags = 0;
        attributes->general_purpose_bit_mask = 0x0006;
        return sizeof(zip_file_attributes_t);
    }
    case ZIP_SOURCE_ERROR:
        // Hands libzip the error that the default branch stored.
        return zip_error_to_data(&part->error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        // libzip calls only the commands listed here. Seeking is not listed, so the data is read
        // front to back.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
    default:
        zip_error_set(&part->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// A part ready to be put into the package.
struct PreparedPart
{
    const NewPart *part = nullptr;
    std::string stored;
    DeflatedPart deflated;
};

} // namespace

// A flat file is written from the first part only; other parts are ignored, and with no parts the
// file comes out empty. For a package, every part is compressed before the archive is opened, so a
// failing part throws before anything changes.
void DocumentPackage::write(const QString &path, const std::vector<NewPart> &parts) const
{
    const auto fail = [&path](const QString &reason) {
        return DocumentError(path, QStringLiteral("файл не записывается: %1").arg(reason));
    };
    if (!m_zip) {
        writeFileAtomically(path, [&parts](QFile &file) {
            bool ok = true;
            if (!parts.empty())
                parts.front().write([&](const char *data, size_t size) {
                    ok = ok && file.write(data, qint64(size)) == qint64(size);
                });
            return ok;
        });
        return;
    }

    std::vector<std::unique_ptr<PreparedPart>> prepared;
    for (const NewPart &part : parts) {
        auto &ready = *prepared.emplace_back(std::make_unique<PreparedPart>());
        ready.part = &part;
        zip_error_init(&ready.deflated.error);
        if (part.stored)
            part.write([&ready](const char *data, size_t size) { ready.stored.append(data, size); });
        else if (!Deflater::local().deflate(part, ready.deflated))
            throw fail(QStringLiteral("часть %1 не сжимается").arg(QString::fromStdString(part.name)));
    }
    // Every error struct was initialised in the loop above and is released on each way out.
    const auto freeErrors = qScopeGuard([&prepared] {
        for (const auto &ready : prepared)
            zip_error_fini(&ready->deflated.error);
    });

    // The new package is made in memory from the one read (the parts not
    // changed are copied as they are) and written to the file in one go.
    zip_error_t error;
    zip_error_init(&error);
    // The buffer is created with freep 0 over m_bytes. The parts not replaced come from these
    // bytes.
    zip_source_t *archive = zip_source_buffer_create(m_bytes.constData(), zip_uint64_t(m_bytes.size()), 0, &error);
    zip_t *zip = archive ? zip_open_from_source(archive, 0, &error) : nullptr;
    zip_error_fini(&error);
    if (!zip) {
        if (archive)
            zip_source_free(archive);
        throw fail(QStringLiteral("архив не открывается"));
    }
    // The archive outlives the handle: it holds the new package.
    zip_source_keep(archive);
    const auto freeArchive = qScopeGuard([archive] { zip_source_free(archive); });
    for (const auto &ready : prepared) {
        const std::string &name = ready->part->name;
        // zip_source_buffer is given ready->stored with freep 0, so those bytes must live until
        // zip_close, which reads them.
        zip_source_t *source = ready->part->stored
                                   ? zip_source_buffer(zip, ready->stored.data(), ready->stored.size(), 0)
                                   : zip_source_function(zip, deflatedSource, &ready->deflated);
        // A name already in the archive is replaced at its index. A new name is added, flagged as
        // UTF-8.
        zip_int64_t index = zip_name_locate(zip, name.c_str(), 0);
        bool placed = false;
        if (source && index >= 0)
            placed = zip_file_replace(zip, zip_uint64_t(index), source, 0) == 0;
        else if (source)
            placed = (index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8)) >= 0;
        // The store method is set per index, so for a stored part it can only be set once the part
        // is placed.
        const bool ok = placed
                        && (!ready->part->stored
                            || zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0);
        if (!ok) {
            // A source that was placed belongs to the archive and is freed by zip_discard. One
            // that was not placed is still ours.
            if (source && !placed)
                zip_source_free(source);
            zip_discard(zip);
            throw fail(QStringLiteral("часть %1 не записывается").arg(QString::fromStdString(name)));
        }
    }
    // zip_close writes the new package into the kept buffer source. When it fails the handle is
    // still open, so it is discarded.
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw fail(QStringLiteral("архив не сохраняется"));
    }
    writeFileAtomically(path, [archive](QFile &file) {
        if (zip_source_open(archive) != 0)
            return false;
        char buffer[16384];
        bool ok = true;
        for (;;) {
            const zip_int64_t read = zip_source_read(archive, buffer, sizeof buffer);
            // A negative read is an error and 0 is the end. Either ends the loop, and only the end
            // counts as success.
            if (read <= 0) {
                ok = read == 0;
                break;
            }
            if (file.write(buffer, read) != read) {
                ok = false;
                break;
            }
        }
        zip_source_close(archive);
        return ok;
    });
}

} // namespace zelvar::documents
