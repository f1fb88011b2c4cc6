#include "documents/document_package.h"

#include "base/regular_file.h"
#include "documents/document_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <zip.h>

#include <cstdio>
#include <memory>

namespace zelvar::documents {

namespace {

// Larger files are not documents a commission writes; the limit keeps a
// planted file from exhausting memory.
constexpr qint64 kFileLimit = 256LL * 1024 * 1024;
constexpr qint64 kPartLimit = 512LL * 1024 * 1024;

struct ZipCloser
{
    void operator()(zip_t *zip) const { zip_discard(zip); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

ZipHandle openBuffer(const QByteArray &bytes)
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
    return ZipHandle(zip);
}

} // namespace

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
    ZipHandle zip = openBuffer(package.m_bytes);
    if (!zip)
        throw DocumentError(path, QStringLiteral("файл повреждён: архив документа не читается"));
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &stat) == 0 && (stat.valid & ZIP_STAT_NAME))
            package.m_names[stat.name] = (stat.valid & ZIP_STAT_SIZE) ? qint64(stat.size) : -1;
    }
    return package;
}

std::string DocumentPackage::part(const std::string &name) const
{
    const QString partName = QString::fromStdString(name);
    if (!m_zip)
        return std::string(m_bytes.constData(), size_t(m_bytes.size()));
    const auto found = m_names.find(name);
    if (found == m_names.end())
        throw DocumentError(m_path, QStringLiteral("в файле нет части %1").arg(partName));
    if (found->second < 0 || found->second > kPartLimit)
        throw DocumentError(m_path, QStringLiteral("часть %1 слишком велика").arg(partName));
    ZipHandle zip = openBuffer(m_bytes);
    zip_file_t *file = zip ? zip_fopen(zip.get(), name.c_str(), 0) : nullptr;
    if (!file)
        throw DocumentError(m_path, QStringLiteral("часть %1 не читается").arg(partName));
    std::string data(size_t(found->second), '\0');
    const zip_int64_t read = zip_fread(file, data.data(), data.size());
    zip_fclose(file);
    if (read != zip_int64_t(data.size()))
        throw DocumentError(m_path, QStringLiteral("часть %1 повреждена").arg(partName));
    return data;
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    if (!isPlainWriteTarget(path))
        throw DocumentError(path, QStringLiteral("файл нельзя записать на этом месте"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw DocumentError(path, QStringLiteral("файл не записывается: %1").arg(file.errorString()));
}

void DocumentPackage::write(const QString &path, const std::map<std::string, std::string> &parts,
                            const std::map<std::string, bool> &stored) const
{
    if (!m_zip) {
        const auto only = parts.begin();
        writeWholeFile(path, only == parts.end() ? m_bytes : QByteArray::fromStdString(only->second));
        return;
    }
    if (!isPlainWriteTarget(path))
        throw DocumentError(path, QStringLiteral("файл нельзя записать на этом месте"));
    // libzip rewrites a package in place through its own temporary file, so
    // the original is copied beside the target first and renamed at the end.
    const QFileInfo target(path);
    QTemporaryFile copy(target.absolutePath() + QStringLiteral("/.zelvar-XXXXXX"));
    const auto fail = [&path](const QString &reason) {
        return DocumentError(path, QStringLiteral("файл не записывается: %1").arg(reason));
    };
    if (!copy.open() || copy.write(m_bytes) != m_bytes.size() || !copy.flush())
        throw fail(copy.errorString());
    copy.close();
    // The temporary file is private; the document gets the usual rights,
    // or those of the file it replaces.
    copy.setPermissions(target.exists() ? QFile::permissions(path)
                                        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(copy.fileName()).constData(), 0, &error);
    if (!zip)
        throw fail(QStringLiteral("архив не открывается"));
    for (const auto &[name, data] : parts) {
        zip_source_t *source = zip_source_buffer(zip, data.data(), data.size(), 0);
        zip_int64_t index = zip_name_locate(zip, name.c_str(), 0);
        bool ok = source != nullptr;
        if (ok && index >= 0)
            ok = zip_file_replace(zip, zip_uint64_t(index), source, 0) == 0;
        else if (ok)
            ok = (index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8)) >= 0;
        if (!ok) {
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            throw fail(QStringLiteral("часть %1 не записывается").arg(QString::fromStdString(name)));
        }
        // libzip's own default is the slowest level; word processors use 6.
        if (stored.count(name))
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
        else
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 6);
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw fail(QStringLiteral("архив не сохраняется"));
    }
    if (std::rename(QFile::encodeName(copy.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        throw fail(QStringLiteral("файл не переименовывается"));
    copy.setAutoRemove(false);
}

} // namespace zelvar::documents
