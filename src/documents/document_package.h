#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QFile;
struct zip;

namespace zelvar::documents {

// Takes a part's bytes piece by piece.
using PartSink = std::function<void(const char *data, size_t size)>;

// A part written in place of the package's own, or added: write hands its
// bytes to the sink it is given, while the package is being written, so
// that a large part is never held whole as text.
struct NewPart
{
    std::string name;
    std::function<void(const PartSink &)> write;
    bool stored = false;  // not compressed, as the ODF mimetype must be
};

// The file a document was read from: a zip package (ODT, DOCX) or one XML
// file (flat ODT). Saving copies the package with the changed parts put
// in, so everything the engine does not touch (images, styles, settings)
// is kept byte for byte.
class DocumentPackage
{
public:
    // Throws DocumentError for a missing, unreadable or damaged file.
    static DocumentPackage read(const QString &path);

    bool isZip() const { return m_zip; }
    bool has(const std::string &name) const { return m_names.count(name) > 0; }
    // The part's bytes; throws DocumentError when it is missing or damaged.
    QByteArray part(const std::string &name) const;
    // The bytes of a flat file, which the package gives up: saving one
    // writes its single part anew.
    QByteArray takeFlatText();

    // Writes the package to path with the given parts put in (a flat file:
    // its one part). The file appears whole or not at all. Throws
    // DocumentError.
    void write(const QString &path, const std::vector<NewPart> &parts) const;

private:
    struct ZipCloser
    {
        void operator()(zip *archive) const;
    };

    QString m_path;
    QByteArray m_bytes;
    bool m_zip = false;
    std::map<std::string, qint64> m_names;
    // The package open for reading parts, over m_bytes.
    std::unique_ptr<zip, ZipCloser> m_reader;
};

// Writes a file at path through a temporary file in the same folder,
// renamed over it when write has returned true: the file appears whole or
// not at all, with the rights of the file it replaces (or the usual ones).
// Throws DocumentError.
void writeFileAtomically(const QString &path, const std::function<bool(QFile &file)> &write);

} // namespace zelvar::documents
