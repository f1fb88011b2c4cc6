/*
 * Opens zipped or flat OpenDocument text and DOCX files into a DocumentEngine, and gives
 * DocumentFile its search, replace, removal, bookmark, table and drop-down operations over that
 * engine. open finds the format from the package, parses the main part in place into engine->doc,
 * checks the root element, picks the Dialect and puts the selection at the document start. Edits
 * go through the engine, whose paragraph list is rebuilt lazily after invalidate(); the selection
 * (selStart, selEnd) is clamped after changes that can shorten or remove paragraphs. save
 * serializes the tree while the package is written, and rewrites the mimetype, manifest or content
 * types when the target's extension asks for a template or a document.
 */
#include "documents/document_file.h"

#include "documents/document_engine.h"

#include <QFileInfo>

#include <algorithm>


namespace zelvar::documents {

namespace {

// parse_ws_pcdata keeps text nodes made only of whitespace, so blanks between runs are not lost;
// parse_declaration keeps the XML declaration so that it is written back on save.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_declaration;

constexpr const char *kOdtText = "application/vnd.oasis.opendocument.text";
constexpr const char *kOdtTemplate = "application/vnd.oasis.opendocument.text-template";
constexpr std::string_view kDocxDocument = "wordprocessingml.document.main+xml";
constexpr std::string_view kDocxTemplate = "wordprocessingml.template.main+xml";

// A failed parse becomes a DocumentError naming the part and the byte offset at which parsing
// stopped.
void check(const pugi::xml_parse_result &result, const QString &path, const QString &part)
{
    if (!result)
        throw DocumentError(path, QStringLiteral("содержимое повреждено (часть %1, позиция %2)")
                                      .arg(part)
                                      .arg(qint64(result.offset)));
}

// Used for side parts (relationships, manifest, content types); load_buffer copies the bytes, so
// the QByteArray may go away after the call.
void parse(pugi::xml_document &doc, const QByteArray &xml, const QString &path, const QString &part)
{
    check(doc.load_buffer(xml.constData(), size_t(xml.size()), kParseOptions, pugi::encoding_utf8), path, part);
}

// Streams pugixml's output straight into the package being written, without building the
// serialized part in memory first. It holds the sink by reference, so it must not outlive the call
// that created it.
class SinkWriter final : public pugi::xml_writer
{
public:
    explicit SinkWriter(const PartSink &sink) : m_sink(sink) {}
    void write(const void *data, size_t size) override { m_sink(static_cast<const char *>(data), size); }

private:
    const PartSink &m_sink;
};

// The document as a part of the package, serialized while it is written.
NewPart serialized(std::string name, const pugi::xml_document &doc)
{
    // The lambda holds doc by reference: the document must still be alive when the package writer
    // calls it. In save, engine->doc, manifest and types all live until package.write returns.
    return {std::move(name), [&doc](const PartSink &sink) {
                SinkWriter writer(sink);
                doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
            }};
}

NewPart bytes(std::string name, std::string data, bool stored)
{
    // The data is moved into the lambda, so the part owns its bytes; stored is passed on to the
    // package writer as given.
    return {std::move(name), [data = std::move(data)](const PartSink &sink) { sink(data.data(), data.size()); }, stored};
}

// The part the package's relationships name as the main document.
std::string docxMainPart(const DocumentPackage &package, const QString &path)
{
    if (package.has("_rels/.rels")) {
        pugi::xml_document rels;
        parse(rels, package.part("_rels/.rels"), path, QStringLiteral("_rels/.rels"));
        for (pugi::xml_node rel : rels.document_element().children("Relationship")) {
            const std::string_view type = rel.attribute("Type").value();
            // 15 is the length of "/officeDocument", so any relationship type ending in that
            // suffix names the main part. A leading slash is dropped because part names are looked
            // up without it, e.g. "/word/document.xml" becomes "word/document.xml".
            if (type.size() >= 15 && type.substr(type.size() - 15) == "/officeDocument") {
                std::string target = rel.attribute("Target").value();
                if (!target.empty() && target.front() == '/')
                    target.erase(0, 1);
                return target;
            }
        }
    }
    // Reached when there is no _rels/.rels or no relationship of that type.
    return "word/document.xml";
}

// Whether the target's extension asks for a template (true), a document
// (false), or neither.
std::optional<bool> wantsTemplate(const QString &target, DocumentFormat format)
{
    // Compared in lower case, so "Form.DOTX" asks for a template. Any other suffix, such as "bak",
    // gives nullopt, and save then leaves the type of the document as it is.
    const QString suffix = QFileInfo(target).suffix().toLower();
    if (format == DocumentFormat::Docx) {
        if (suffix == u"dotx")
            return true;
        if (suffix == u"docx")
            return false;
    } else {
        if (suffix == u"ott" || suffix == u"fott")
            return true;
        if (suffix == u"odt" || suffix == u"fodt")
            return false;
    }
    return std::nullopt;
}

} // namespace

// what() holds "path: reason"; message() builds the longer text for display from the same two
// parts.
DocumentError::DocumentError(const QString &path, const QString &reason)
    : std::runtime_error(QStringLiteral("%1: %2").arg(path, reason).toStdString()), m_path(path), m_reason(reason)
{
}

QString DocumentError::message() const
{
    return QStringLiteral("Ошибка файла документа \"%1\": %2").arg(m_path, m_reason);
}

std::unique_ptr<DocumentFile> DocumentFile::open(const QString &path)
{
    auto engine = std::make_unique<DocumentEngine>(path, DocumentPackage::read(path));
    DocumentPackage &package = engine->package;
    QString part;
    // A file that is not a zip is taken as flat OpenDocument XML; its bytes are moved out of the
    // package, and the file name stands for the part name in errors. content.xml is checked before
    // [Content_Types].xml, so a zip holding both is read as OpenDocument.
    if (!package.isZip()) {
        engine->format = DocumentFormat::FlatOdt;
        engine->xml = package.takeFlatText();
        part = QFileInfo(path).fileName();
    } else if (package.has("content.xml")) {
        engine->format = DocumentFormat::Odt;
        engine->mainPart = "content.xml";
    } else if (package.has("[Content_Types].xml")) {
        engine->format = DocumentFormat::Docx;
        engine->mainPart = docxMainPart(package, path);
    } else {
        throw DocumentError(path, QStringLiteral("это не текстовый документ OpenDocument или Word"));
    }
    if (package.isZip()) {
        engine->xml = package.part(engine->mainPart);
        part = QString::fromStdString(engine->mainPart);
    }
    // Parsed in place: the names and texts of the tree point into the bytes
    // read, so the text of a large document is held once.
    check(engine->doc.load_buffer_inplace(engine->xml.data(), size_t(engine->xml.size()), kParseOptions,
                                          pugi::encoding_utf8),
          path, part);

    // A well-formed XML file whose root is not the one its format expects is rejected with the
    // same message as an unknown package.
    const std::string_view root = engine->doc.document_element().name();
    const bool odf = engine->format != DocumentFormat::Docx;
    const std::string_view expected = engine->format == DocumentFormat::Docx ? "w:document"
                                      : engine->format == DocumentFormat::Odt ? "office:document-content"
                                                                              : "office:document";
    if (root != expected)
        throw DocumentError(path, QStringLiteral("это не текстовый документ OpenDocument или Word"));
    engine->dialect = odf ? makeOdtDialect(engine->doc) : makeDocxDialect();
    const pugi::xml_node body = engine->dialect->body(engine->doc);
    if (!body)
        throw DocumentError(path, QStringLiteral("в документе нет основного текста"));
    // Compact forms are evened out before any paragraph is listed, so indices and offsets are
    // taken over the prepared tree.
    engine->dialect->prepare(body);
    engine->selStart = engine->selEnd = engine->documentStart();
    return std::unique_ptr<DocumentFile>(new DocumentFile(std::move(engine)));
}

DocumentFile::DocumentFile(std::unique_ptr<DocumentEngine> engine) : m_engine(std::move(engine)) {}
DocumentFile::~DocumentFile() = default;

QString DocumentFile::path() const { return m_engine->path; }
DocumentFormat DocumentFile::format() const { return m_engine->format; }
QString DocumentFile::text() const { return m_engine->text(); }

// The search starts at selStart; on success the selection becomes the match, on failure it is left
// as it was.
bool DocumentFile::find(const QString &what, Qt::CaseSensitivity cs)
{
    DocumentEngine &e = *m_engine;
    Position start, end;
    if (!e.locate(what, cs, e.selStart, start, end))
        return false;
    e.selStart = start;
    e.selEnd = end;
    return true;
}

int DocumentFile::replaceAll(const QString &what, const QString &with, Qt::CaseSensitivity cs)
{
    DocumentEngine &e = *m_engine;
    if (what.isEmpty())
        return 0;
    int count = 0;
    // The needle is built once: its character bits let mayHold skip paragraphs without flattening
    // them.
    const Needle needle(what, cs);
    // paragraphs() is called on each pass because a replacement can invalidate and rebuild the
    // list.
    for (size_t i = 0; i < e.paragraphs().size(); ++i) {
        if (!e.paragraphs()[i].mayHold(needle.chars))
            continue;
        qsizetype from = 0;
        for (;;) {
            const qsizetype found = e.find(int(i), needle, from);
            if (found < 0)
                break;
            const Paragraph &para = e.paragraph(int(i));
            // The matched text is handed to parsePieces so that codes in the replacement can refer
            // to it.
            const auto pieces = parsePieces(with, para.text.mid(found, what.size()));
            const Position end = e.replaceRange({para.node, int(found)}, {para.node, int(found + what.size())}, pieces);
            ++count;
            // Searching goes on after the new text, never inside it.
            i = size_t(e.indexOf(end.para));
            from = end.offset;
        }
    }
    // Replacements may have shortened or removed text under the selection; an end left in an
    // earlier paragraph than the start is collapsed onto the start.
    e.selStart = e.clamp(e.selStart);
    e.selEnd = e.clamp(e.selEnd);
    if (e.indexOf(e.selEnd.para) < e.indexOf(e.selStart.para))
        e.selEnd = e.selStart;
    return count;
}

int DocumentFile::removeParagraphsWith(const QString &what, Qt::CaseSensitivity cs)
{
    DocumentEngine &e = *m_engine;
    if (what.isEmpty())
        return 0;
    const Needle needle(what, cs);
    // All matching paragraphs are collected before any is removed, so removal cannot disturb the
    // indices used while searching.
    std::vector<pugi::xml_node> found;
    for (size_t i = 0; i < e.paragraphs().size(); ++i)
        if (e.paragraphs()[i].mayHold(needle.chars) && e.find(int(i), needle, 0) >= 0)
            found.push_back(e.paragraphs()[i].node);
    if (found.empty())
        return 0;
    // Counted before nested paragraphs are dropped from the list, so a paragraph that goes with
    // its container still counts.
    const int count = int(found.size());
    // A paragraph inside another one that goes (a frame's) goes with it.
    std::erase_if(found, [&found](const pugi::xml_node &para) {
        for (pugi::xml_node up = para.parent(); up; up = up.parent())
            if (std::find(found.begin(), found.end(), up) != found.end())
                return true;
        return false;
    });
    const pugi::xml_node body = e.dialect->body(e.doc);
    for (const pugi::xml_node &para : found) {
        pugi::xml_node parent = para.parent();
        // The only paragraph of a container other than the body (a cell, a frame) has its text
        // cleared instead of being removed, so the container keeps one paragraph.
        bool alone = parent != body;
        for (pugi::xml_node sibling = parent.first_child(); sibling && alone; sibling = sibling.next_sibling())
            if (sibling != para && e.dialect->isParagraph(sibling))
                alone = false;
        if (alone)
            e.clearText(para);
        else
            parent.remove_child(para);
    }
    // Paragraphs were removed from the tree directly, so the list is rebuilt and the selection,
    // which may have pointed into them, goes back to the start.
    e.invalidate();
    e.selStart = e.documentStart();
    e.selEnd = e.selStart;
    return count;
}

bool DocumentFile::replaceFirst(const QString &what, const QString &with, Qt::CaseSensitivity cs)
{
    DocumentEngine &e = *m_engine;
    Position start, end;
    if (!e.locate(what, cs, e.selStart, start, end))
        return false;
    // The matched text is passed on so that codes in the replacement can refer to it; the
    // selection then covers the new text.
    const QString found = e.textBetween(start, end);
    e.selEnd = e.replaceRange(start, end, parsePieces(with, found));
    e.selStart = start;
    return true;
}

QString DocumentFile::selectionText() const
{
    return m_engine->textBetween(m_engine->clamp(m_engine->selStart), m_engine->clamp(m_engine->selEnd));
}

void DocumentFile::setSelectionText(const QString &text)
{
    DocumentEngine &e = *m_engine;
    // Only the start is clamped here; the new text runs from it to the end that replaceRange
    // returns.
    const Position start = e.clamp(e.selStart);
    e.selEnd = e.replaceRange(start, e.selEnd, parsePieces(text));
    e.selStart = start;
}

void DocumentFile::insertText(const QString &text)
{
    setSelectionText(text);
    // Collapses the selection to the end of what was inserted, so the next insertion follows it.
    m_engine->selStart = m_engine->selEnd;
}

void DocumentFile::underlineSelection()
{
    m_engine->underline(m_engine->selStart, m_engine->selEnd);
}

void DocumentFile::home()
{
    m_engine->selStart = m_engine->selEnd = m_engine->documentStart();
}

QStringList DocumentFile::bookmarks() const
{
    QStringList names;
    m_engine->dialect->bookmarkNames(m_engine->dialect->body(m_engine->doc), names);
    return names;
}

bool DocumentFile::gotoBookmark(const QString &name)
{
    DocumentEngine &e = *m_engine;
    const auto [start, end] = e.dialect->bookmark(e.dialect->body(e.doc), name);
    if (!start)
        return false;
    e.selStart = e.markerPosition(start, false);
    // A point bookmark gives an empty selection; a range whose end marker lies before its start is
    // collapsed onto the start.
    e.selEnd = end ? e.markerPosition(end, true) : e.selStart;
    if (e.indexOf(e.selEnd.para) < e.indexOf(e.selStart.para)
        || (e.selEnd.para == e.selStart.para && e.selEnd.offset < e.selStart.offset))
        e.selEnd = e.selStart;
    return true;
}

bool DocumentFile::writeAtBookmark(const QString &name, const QString &text, bool underline)
{
    if (!gotoBookmark(name))
        return false;
    // The bookmark's range is replaced, so underlining covers only the new text.
    setSelectionText(text);
    if (underline)
        underlineSelection();
    return true;
}

bool DocumentFile::underlineBookmark(const QString &name)
{
    if (!gotoBookmark(name))
        return false;
    underlineSelection();
    return true;
}

namespace {

pugi::xml_node tableAt(const DocumentEngine &e, int table)
{
    const auto tables = e.dialect->tables(e.dialect->body(e.doc));
    // A negative or too-large index gives a null node, which callers take as "no such table".
    // Tables are listed afresh on each call.
    return table >= 0 && size_t(table) < tables.size() ? tables[size_t(table)] : pugi::xml_node();
}

pugi::xml_node cellAt(const DocumentEngine &e, const TableCell &cell)
{
    const pugi::xml_node table = tableAt(e, cell.table);
    if (!table)
        return {};
    const auto rows = e.dialect->rows(table);
    if (cell.row < 0 || size_t(cell.row) >= rows.size())
        return {};
    const auto cells = e.dialect->cells(rows[size_t(cell.row)]);
    // Row and column index what the dialect lists for that table and row; any index out of range
    // gives a null node.
    return cell.column >= 0 && size_t(cell.column) < cells.size() ? cells[size_t(cell.column)] : pugi::xml_node();
}

QString cellContent(const DocumentEngine &e, pugi::xml_node cell)
{
    QStringList lines;
    // Each paragraph of the cell makes one line; paragraphText flattens the text again when it is
    // not kept.
    for (pugi::xml_node para : e.cellParagraphs(cell))
        lines << e.paragraphText(e.indexOf(para));
    return lines.join(u'\n');
}

} // namespace

int DocumentFile::tableCount() const
{
    return int(m_engine->dialect->tables(m_engine->dialect->body(m_engine->doc)).size());
}

int DocumentFile::rowCount(int table) const
{
    const pugi::xml_node node = tableAt(*m_engine, table);
    return node ? int(m_engine->dialect->rows(node).size()) : 0;
}

int DocumentFile::columnCount(int table) const
{
    const pugi::xml_node node = tableAt(*m_engine, table);
    return node ? m_engine->dialect->columnCount(node) : 0;
}

TableCell DocumentFile::findCell(const QString &text, Qt::CaseSensitivity cs) const
{
    const DocumentEngine &e = *m_engine;
    const auto tables = e.dialect->tables(e.dialect->body(e.doc));
    for (size_t t = 0; t < tables.size(); ++t) {
        const auto rows = e.dialect->rows(tables[t]);
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto cells = e.dialect->cells(rows[r]);
            for (size_t c = 0; c < cells.size(); ++c)
                if (cellContent(e, cells[c]).trimmed().compare(text, cs) == 0)
                    return {int(t), int(r), int(c)};
        }
    }
    return {};
}

QString DocumentFile::cellText(const TableCell &cell) const
{
    const pugi::xml_node node = cellAt(*m_engine, cell);
    return node ? cellContent(*m_engine, node) : QString();
}

void DocumentFile::setCellText(const TableCell &cell, const QString &text)
{
    DocumentEngine &e = *m_engine;
    const pugi::xml_node node = cellAt(e, cell);
    if (!node)
        return;
    auto paras = e.cellParagraphs(node);
    // An empty result may come from a stale paragraph list (after appendRow, say), so the list is
    // rebuilt once before giving up.
    if (paras.empty()) {
        e.invalidate();
        paras = e.cellParagraphs(node);
        if (paras.empty())
            return;
    }
    const pugi::xml_node last = paras.back();
    // One replacement runs from the start of the first paragraph to the end of the last, so a cell
    // of several paragraphs is left holding only the new text.
    e.replaceRange({paras.front(), 0}, {last, int(e.paragraph(e.indexOf(last)).text.size())},
                   parsePieces(text));
    e.selStart = e.clamp(e.selStart);
    e.selEnd = e.clamp(e.selEnd);
}

int DocumentFile::appendRow(int table)
{
    DocumentEngine &e = *m_engine;
    const pugi::xml_node node = tableAt(e, table);
    if (!node)
        return -1;
    const auto rows = e.dialect->rows(node);
    if (rows.empty())
        return -1;
    const pugi::xml_node last = rows.back();
    // The new row is a copy of the last one, keeping its layout and properties, placed right after
    // it; the dialect then strips ids and extra paragraphs, and the text is cleared.
    pugi::xml_node added = last.parent().insert_copy_after(last, last);
    e.dialect->clearCopiedRow(added);
    for (pugi::xml_node cell : e.dialect->cells(added))
        for (pugi::xml_node child : cell.children())
            if (e.dialect->isParagraph(child))
                e.clearText(child);
    e.invalidate();
    // The index of the new row is the old row count: a table of 3 rows gets its new row at index
    // 3. -1 stands for no such table or a table without rows.
    return int(rows.size());
}

namespace {

pugi::xml_node dropDownNamed(const DocumentEngine &e, const QString &name)
{
    // The first control with that name is taken when names repeat.
    for (pugi::xml_node control : e.dialect->dropDowns(e.dialect->body(e.doc)))
        if (e.dialect->dropDownName(control) == name)
            return control;
    return {};
}

} // namespace

QStringList DocumentFile::dropDownNames() const
{
    QStringList names;
    for (pugi::xml_node control : m_engine->dialect->dropDowns(m_engine->dialect->body(m_engine->doc)))
        names << m_engine->dialect->dropDownName(control);
    return names;
}

QStringList DocumentFile::dropDownItems(const QString &name) const
{
    const pugi::xml_node control = dropDownNamed(*m_engine, name);
    return control ? m_engine->dialect->dropDownItems(control) : QStringList();
}

QString DocumentFile::dropDownValue(const QString &name) const
{
    const pugi::xml_node control = dropDownNamed(*m_engine, name);
    return control ? m_engine->dialect->dropDownValue(control) : QString();
}

bool DocumentFile::setDropDownItems(const QString &name, const QStringList &items)
{
    const pugi::xml_node control = dropDownNamed(*m_engine, name);
    if (!control)
        return false;
    m_engine->dialect->setDropDownItems(control, items);
    return true;
}

bool DocumentFile::setDropDownValue(const QString &name, const QString &value)
{
    DocumentEngine &e = *m_engine;
    const pugi::xml_node control = dropDownNamed(e, name);
    if (!control)
        return false;
    e.dialect->setDropDownValue(control, value);
    // The shown value of a content control is part of the paragraph's text.
    e.invalidate();
    e.selStart = e.clamp(e.selStart);
    e.selEnd = e.clamp(e.selEnd);
    return true;
}

void DocumentFile::save()
{
    m_engine->save(m_engine->path);
}

void DocumentFile::saveAs(const QString &path)
{
    // The path changes only after the save succeeds; if save throws, the file keeps its old path.
    m_engine->save(path);
    m_engine->path = path;
}

void DocumentEngine::save(const QString &target)
{
    const std::optional<bool> asTemplate = wantsTemplate(target, format);
    // A flat file keeps its type in the root's office:mimetype attribute, which is changed only
    // when the target's suffix decides it.
    if (format == DocumentFormat::FlatOdt) {
        if (asTemplate)
            doc.document_element().attribute("office:mimetype").set_value(*asTemplate ? kOdtTemplate : kOdtText);
        package.write(target, {serialized({}, doc)});
        return;
    }
    std::vector<NewPart> parts{serialized(mainPart, doc)};
    // Declared outside the branches because the serialized parts refer to these documents until
    // package.write is done.
    pugi::xml_document manifest;
    pugi::xml_document types;
    if (asTemplate && format == DocumentFormat::Odt) {
        const char *mime = *asTemplate ? kOdtTemplate : kOdtText;
        // The mimetype part is written again only when it exists and differs; it is passed as
        // stored, not compressed. The manifest's entry for "/" is changed to match.
        if (package.has("mimetype") && package.part("mimetype") != mime) {
            parts.push_back(bytes("mimetype", mime, true));
            if (package.has("META-INF/manifest.xml")) {
                parse(manifest, package.part("META-INF/manifest.xml"), path, QStringLiteral("META-INF/manifest.xml"));
                for (pugi::xml_node entry : manifest.document_element().children("manifest:file-entry"))
                    if (std::string_view(entry.attribute("manifest:full-path").value()) == "/")
                        entry.attribute("manifest:media-type").set_value(mime);
                parts.push_back(serialized("META-INF/manifest.xml", manifest));
            }
        }
    } else if (asTemplate && package.has("[Content_Types].xml")) {
        parse(types, package.part("[Content_Types].xml"), path, QStringLiteral("[Content_Types].xml"));
        // Content types name parts with a leading slash, e.g. "/word/document.xml". Only the
        // override for the main part is changed, by swapping the document and template forms of
        // its type; the part is written again only when one was swapped.
        const std::string partName = "/" + mainPart;
        bool changed = false;
        for (pugi::xml_node entry : types.document_element().children("Override")) {
            if (partName != entry.attribute("PartName").value())
                continue;
            std::string type = entry.attribute("ContentType").value();
            const std::string_view from = *asTemplate ? kDocxDocument : kDocxTemplate;
            const std::string_view to = *asTemplate ? kDocxTemplate : kDocxDocument;
            if (const size_t at = type.find(from); at != std::string::npos) {
                type.replace(at, from.size(), to);
                entry.attribute("ContentType").set_value(type.c_str());
                changed = true;
            }
        }
        if (changed)
            parts.push_back(serialized("[Content_Types].xml", types));
    }
    package.write(target, parts);
}

} // namespace zelvar::documents
