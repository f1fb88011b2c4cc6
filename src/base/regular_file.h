#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvar {

// The whole content of a regular file of at most limit bytes; nullopt for
// a missing or unreadable file, a device, FIFO or socket (reading one would
// never end, or never start), and a file larger than the limit. Files the
// user may choose or plant (settings, packed settings) are read this way.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit);

// Whether a file may be written at path without writing through a link
// someone planted there: it is missing or a regular file, and neither it
// nor its folder is a symbolic link.
bool isPlainWriteTarget(const QString &path);

} // namespace zelvar
