#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zelvar::lists {

// A packed navigator settings file (".nav"): a 32-bit little-endian count
// of files, then for each file a 32-bit length of its name, the name in
// the Windows code page (a file name without folder), a 32-bit
// uncompressed size and the content as one zlib stream at the highest
// level. The end of each stream marks the start of the next entry.
struct PackedFile
{
    QString name;
    QByteArray content;
};

struct NavPackLimits
{
    static constexpr quint32 kMaxEntries = 64;
    static constexpr quint32 kMaxNameBytes = 255;
    static constexpr quint32 kMaxFileSize = 4 * 1024 * 1024;
    static constexpr qint64 kMaxTotalSize = 16 * 1024 * 1024;
    static constexpr qint64 kMaxPackedSize = 16 * 1024 * 1024;
};

// Throws nothing; an empty result when a name cannot be written in the
// Windows code page (error says which).
QByteArray packNav(const std::vector<PackedFile> &files, QString *error = nullptr);

// Reads a whole packed file. Refuses (false, with the reason in error) a
// file that is cut short, has more entries or bigger names or contents
// than a settings file can have, a stream that does not give exactly the
// size it declares, bytes after the last entry, and names that are not
// plain settings files (".dat", ".pqr") of the settings folder.
bool unpackNav(const QByteArray &bytes, std::vector<PackedFile> &files, QString *error = nullptr);

// A name an entry may have: a file name with extension ".dat" or ".pqr",
// without folders, drive or "..".
bool isPlainSettingsFileName(const QString &name);

} // namespace zelvar::lists
