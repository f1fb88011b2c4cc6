#include "base/regular_file.h"

#include <QFile>
#include <QFileInfo>

namespace zelvar {

std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit)
{
    // Checked before opening: opening a FIFO for reading waits for a writer.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool isPlainWriteTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || QFileInfo(info.absolutePath()).isSymLink())
        return false;
    return !info.exists() || info.isFile();
}

} // namespace zelvar
