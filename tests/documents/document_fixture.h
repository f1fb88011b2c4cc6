/*
 * Writes minimal zipped ODT, flat ODT and DOCX files around a given body of XML. writeDocument
 * wraps the body in each format's required parts and namespaces, then hands the zipped formats to
 * writeZip. writeZip fixes which entry comes first and stores mimetype uncompressed. suffixOf
 * gives the extension for each kind.
 */
#pragma once

// Small ODT, flat ODT and DOCX files written from XML text, for the tests
// and the benchmark of the document engine.

#include <QFile>
#include <QString>

#include <zip.h>

#include <map>
#include <stdexcept>
#include <string>

namespace zelvar::test {

enum class DocKind { Odt, FlatOdt, Docx };

// Namespace declarations shared by content.xml and the flat document root, ending with the ODF
// version attribute; callers put a space before them.
inline const char *kOdtNamespaces =
    R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
    R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
    R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
    R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
    R"(xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" office:version="1.2")";

// Automatic styles: T1 is bold and T2 italic, the names the test bodies give their text:span
// elements.
inline const char *kOdtStyles =
    R"(<office:automatic-styles>)"
    R"(<style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>)"
    R"(<style:style style:name="T2" style:family="text"><style:text-properties fo:font-style="italic"/></style:style>)"
    R"(</office:automatic-styles>)";

// Creates the archive afresh, removing any old file first. The entry named by first is added
// before the rest, and parts.at throws if that name is not among the parts; the others follow in
// the map's alphabetical order.
inline void writeZip(const QString &path, const std::map<std::string, std::string> &parts,
                     const std::string &first = {})
{
    QFile::remove(path);
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        throw std::runtime_error("cannot create the zip");
    const auto add = [zip](const std::string &name, const std::string &data) {
        // zip_source_buffer does not copy the data, and libzip reads it at zip_close, so the
        // strings in parts must stay alive until then; parts outlives the archive here.
        zip_source_t *source = zip_source_buffer(zip, data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        // An entry named mimetype is stored uncompressed, as ODF readers expect.
        if (name == "mimetype")
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
    };
    if (!first.empty())
        add(first, parts.at(first));
    for (const auto &[name, data] : parts)
        if (name != first)
            add(name, data);
    // libzip writes the archive only in zip_close, so its failure is the one that reports a write
    // error.
    if (zip_close(zip) != 0)
        throw std::runtime_error("cannot write the zip");
}

// body: the content of office:text, or of w:body without its sectPr.
inline void writeDocument(DocKind kind, const QString &path, const std::string &body, bool asTemplate = false)
{
    switch (kind) {
    case DocKind::Odt: {
        // asTemplate chooses the text-template MIME type, used both in mimetype and in the
        // manifest's root entry.
        const std::string mime = asTemplate ? "application/vnd.oasis.opendocument.text-template"
                                            : "application/vnd.oasis.opendocument.text";
        writeZip(path,
                 {{"mimetype", mime},
                  {"META-INF/manifest.xml",
                   R"(<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">)"
                   R"(<manifest:file-entry manifest:full-path="/" manifest:media-type=")" + mime + R"("/>)"
                   R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
                   R"(</manifest:manifest>)"},
                  {"content.xml", std::string(R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )")
                                      + kOdtNamespaces + ">" + kOdtStyles + "<office:body><office:text>" + body
                                      + "</office:text></office:body></office:document-content>"}},
                 "mimetype");
        break;
    }
    case DocKind::FlatOdt: {
        // The flat format is one XML file whose root carries the MIME type, so asTemplate has no
        // effect here.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("cannot write the flat file");
        file.write(QByteArray::fromStdString(
            std::string(R"(<?xml version="1.0" encoding="UTF-8"?><office:document )") + kOdtNamespaces
            + R"( office:mimetype="application/vnd.oasis.opendocument.text">)" + kOdtStyles
            + "<office:body><office:text>" + body + "</office:text></office:body></office:document>"));
        break;
    }
    case DocKind::Docx: {
        // Chooses the main part's content type: document, or template when asTemplate is set. The
        // body is followed by an empty sectPr, and [Content_Types].xml is written first.
        const std::string type = asTemplate ? "template" : "document";
        writeZip(path,
                 {{"[Content_Types].xml",
                   R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                   R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                   R"(<Default Extension="xml" ContentType="application/xml"/>)"
                   R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.)"
                       + type + R"(.main+xml"/></Types>)"},
                  {"_rels/.rels",
                   R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                   R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
                   R"(</Relationships>)"},
                  {"word/document.xml",
                   R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)"
                       + body + R"(<w:sectPr/></w:body></w:document>)"}},
                 "[Content_Types].xml");
        break;
    }
    }
}

inline const char *suffixOf(DocKind kind)
{
    return kind == DocKind::Odt ? ".odt" : kind == DocKind::FlatOdt ? ".fodt" : ".docx";
}

} // namespace zelvar::test
