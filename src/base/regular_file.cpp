#include "base/regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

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
    // Read to the size the file has: QIODevice::read reserves all it is
    // asked for, and the limit is far above what files are.
    QByteArray bytes = file.read(std::min(limit, file.size()) + 1);
    if (bytes.size() <= limit && !file.atEnd())  // it grew meanwhile
        bytes += file.read(limit + 1 - bytes.size());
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
