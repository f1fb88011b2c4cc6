#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <string>

namespace zelvar::documents {

// The file a document was read from: a zip package (ODT, DOCX) or one XML
// file (flat ODT). Parts are read at open; saving copies the package with
// the changed parts put in, so everything the engine does not touch
// (images, styles, settings) is kept byte for byte.
class DocumentPackage
{
public:
    // Throws DocumentError for a missing, unreadable or damaged file.
    static DocumentPackage read(const QString &path);

    bool isZip() const { return m_zip; }
    const QByteArray &bytes() const { return m_bytes; }
    bool has(const std::string &name) const { return m_names.count(name) > 0; }
    // The part's bytes; throws DocumentError when it is missing or damaged.
    std::string part(const std::string &name) const;

    // Writes the package to path with the given parts replaced (parts named
    // in stored are not compressed, as the ODF mimetype must be). The file
    // appears whole or not at all. Throws DocumentError.
    void write(const QString &path, const std::map<std::string, std::string> &parts,
               const std::map<std::string, bool> &stored = {}) const;

private:
    QString m_path;
    QByteArray m_bytes;
    bool m_zip = false;
    std::map<std::string, qint64> m_names;
};

// Writes bytes to path through a temporary file in the same folder.
void writeWholeFile(const QString &path, const QByteArray &bytes);

} // namespace zelvar::documents
