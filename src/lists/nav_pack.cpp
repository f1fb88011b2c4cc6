/*
 * Writes and reads the packed navigator settings format. packNav lays out a 32-bit count, then for
 * each file its name in the Windows code page, its uncompressed size and one zlib stream.
 * unpackNav walks the same layout with a single moving offset and checks each length against
 * NavPackLimits before using it. inflateEntry decodes one stream and advances that shared offset
 * past it, so the next entry starts exactly where the stream ended. isPlainSettingsFileName is the
 * name rule that unpacking and the store's name check both rely on.
 */
#include "lists/nav_pack.h"

#include "lists/binary_io.h"

#include "base/value_error.h"
#include "base/win1251.h"
#include "text/plural.h"

#include <QtEndian>

#include <zlib.h>

namespace zelvar::lists {

namespace {

using binary::getU32;
using binary::putU32;

// Sets error only when the caller passed one, and returns false so that a check can end with
// return fail(...).
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// The message shared by every read that would run past the end of the bytes.
const QString kCut = QStringLiteral("Файл поврежден: данные обрываются.");

// Inflates one zlib stream starting at `at` into exactly `size` bytes;
// `at` moves past the end of the stream.
bool inflateEntry(const QByteArray &in, qsizetype &at, quint32 size, QByteArray &out, const QString &name, QString *error)
{
    // Zero-initialised so that zalloc, zfree and opaque are null, which tells inflateInit to use
    // zlib's default allocator.
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return fail(error, QStringLiteral("Ошибка распаковки файла \"%1\".").arg(name));
    // A declared size of 0 leaves avail_out at 0, so the loop goes straight to the probe byte.
    out.resize(qsizetype(size));
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData() + at));
    z.avail_in = uInt(in.size() - at);
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(size);
    // One byte beyond the declared size shows a stream that gives more.
    unsigned char probe = 0;
    bool probing = false;
    int rc = Z_OK;
    // Once the declared output is full, one more call gets a single spare byte. If the stream ends
    // there, inflate returns Z_STREAM_END with produced equal to size. If it writes the byte, the
    // loop stops with Z_OK and produced is size + 1, and the size check below refuses it.
    for (;;) {
        if (z.avail_out == 0) {
            if (probing)
                break;
            z.next_out = &probe;
            z.avail_out = 1;
            probing = true;
        }
        rc = inflate(&z, Z_NO_FLUSH);
        // Z_STREAM_END, Z_BUF_ERROR and any error end the loop; Z_OK means progress, so inflate is
        // called again.
        if (rc != Z_OK)
            break;
    }
    const uLong consumed = z.total_in;
    const uLong produced = z.total_out;
    const uInt left = z.avail_in;
    inflateEnd(&z);
    // Z_BUF_ERROR with no input left means the stream wanted bytes that the buffer does not have.
    if (rc == Z_BUF_ERROR && left == 0)
        return fail(error, kCut);
    if (rc != Z_STREAM_END && rc != Z_OK)
        return fail(error, QStringLiteral("Файл поврежден: данные файла \"%1\" не распаковываются.").arg(name));
    // Example: a declared size of 10 with a stream that ends after 8 bytes gives Z_STREAM_END with
    // produced 8, and is refused here.
    if (rc != Z_STREAM_END || produced != size)
        return fail(error, QStringLiteral("Файл поврежден: размер файла \"%1\" не совпадает с указанным.").arg(name));
    // total_in counts only this stream's bytes, so at lands on the next entry's name length.
    at += qsizetype(consumed);
    return true;
}

} // namespace

// The length is counted in UTF-16 units against the byte limit. "a.DAT" passes; ".dat" fails
// because its base is empty; " .pqr" fails because its base trims to empty.
bool isPlainSettingsFileName(const QString &name)
{
    if (name.isEmpty() || name.size() > int(NavPackLimits::kMaxNameBytes))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return false;
    if (name.contains(QLatin1String("..")))
        return false;
    const QString lower = name.toLower();
    if (!lower.endsWith(QLatin1String(".dat")) && !lower.endsWith(QLatin1String(".pqr")))
        return false;
    const QString base = name.left(name.size() - 4);
    return !base.trimmed().isEmpty() && !base.startsWith(QLatin1Char('.'));
}

QByteArray packNav(const std::vector<PackedFile> &files, QString *error)
{
    QByteArray out;
    putU32(out, quint32(files.size()));
    for (const PackedFile &f : files) {
        QByteArray name;
        // A name the code page cannot write aborts the whole pack, with the exception's message in
        // error.
        try {
            name = zelvar::win1251::encode(f.name);
        } catch (const zelvar::ValueError &e) {
            if (error)
                *error = e.message();
            return QByteArray();
        }
        putU32(out, quint32(name.size()));
        out.append(name);
        putU32(out, quint32(f.content.size()));
        // compressBound gives the worst-case buffer size; compress2 shrinks packedSize to the
        // bytes it used, and only those bytes are appended.
        uLongf packedSize = compressBound(uLong(f.content.size()));
        QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
        if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                      reinterpret_cast<const Bytef *>(f.content.constData()), uLong(f.content.size()), Z_BEST_COMPRESSION)
            != Z_OK) {
            if (error)
                *error = QStringLiteral("Ошибка сжатия файла \"%1\".").arg(f.name);
            return QByteArray();
        }
        out.append(packed.constData(), qsizetype(packedSize));
    }
    return out;
}

bool unpackNav(const QByteArray &bytes, std::vector<PackedFile> &files, QString *error)
{
    // files is emptied at once and filled only at the end, so after any failure the caller holds
    // an empty list.
    files.clear();
    if (bytes.size() > NavPackLimits::kMaxPackedSize)
        return fail(error, QStringLiteral("Файл слишком велик для файла настроек."));
    qsizetype at = 0;
    quint32 count = 0;
    if (!getU32(bytes, at, count))
        return fail(error, kCut);
    if (count == 0 || count > NavPackLimits::kMaxEntries)
        return fail(error, QStringLiteral("Файл поврежден: недопустимое число файлов (%1).").arg(count));
    std::vector<PackedFile> read;
    qint64 total = 0;
    for (quint32 i = 0; i < count; ++i) {
        quint32 nameLength = 0;
        if (!getU32(bytes, at, nameLength))
            return fail(error, kCut);
        if (nameLength == 0 || nameLength > NavPackLimits::kMaxNameBytes)
            return fail(error, QStringLiteral("Файл поврежден: недопустимая длина имени файла (%1).").arg(nameLength));
        // The check compares against the remaining bytes, so at + nameLength is never formed past
        // the end.
        if (bytes.size() - at < qsizetype(nameLength))
            return fail(error, kCut);
        PackedFile f;
        f.name = zelvar::win1251::decode(bytes.constData() + at, nameLength);
        at += nameLength;
        if (!isPlainSettingsFileName(f.name))
            return fail(error, QStringLiteral("Недопустимое имя файла в файле настроек: \"%1\".").arg(f.name));
        quint32 size = 0;
        if (!getU32(bytes, at, size))
            return fail(error, kCut);
        // The running total is 64-bit and is checked at each entry against the total limit.
        total += size;
        if (size > NavPackLimits::kMaxFileSize || total > NavPackLimits::kMaxTotalSize)
            return fail(error, QStringLiteral("Файл поврежден: недопустимый размер файла \"%1\" (%2).").arg(f.name, text::countOf(qint64(size), text::nouns::bytes)));
        // A stream needs at least one byte of input before inflateEntry starts.
        if (at >= bytes.size())
            return fail(error, kCut);
        if (!inflateEntry(bytes, at, size, f.content, f.name, error))
            return false;
        read.push_back(std::move(f));
    }
    // Bytes left after the last stream are refused.
    if (at != bytes.size())
        return fail(error, QStringLiteral("Файл поврежден: лишние данные в конце файла."));
    files = std::move(read);
    return true;
}

} // namespace zelvar::lists
