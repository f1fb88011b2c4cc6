#pragma once

#include "documents/document_file.h"
#include "documents/document_package.h"

#include <pugixml.hpp>

#include <QString>

#include <memory>
#include <unordered_map>
#include <vector>

namespace zelvar::documents {

// A piece of a paragraph's flattened text: the text of one XML text node,
// or one element standing for characters (tab, line break, run of spaces).
struct Segment
{
    pugi::xml_node node;  // the text node, or the element
    int start = 0;
    int length = 0;
    bool atom = false;
};

// A paragraph's flattened text and where each piece of it is in the XML.
struct Paragraph
{
    pugi::xml_node node;
    QString text;
    QString folded;  // text in lower case, for searches ignoring case
    std::vector<Segment> segments;
    // Which characters (hashed into 128 bits) the folded text holds: most
    // paragraphs are passed over without a search.
    quint64 chars[2] = {0, 0};

    static unsigned bit(QChar c) { return (c.unicode() * 2654435761u) >> 25; }
    static void mark(const QString &text, quint64 (&set)[2])
    {
        for (const QChar c : text)
            set[bit(c) >> 6] |= quint64(1) << (bit(c) & 63);
    }
    // One lower-case character for each character (QString::toLower may
    // write two for one), so offsets hold in both texts.
    static QString lower(const QString &text)
    {
        QString out;
        lower(text, out);
        return out;
    }
    // Into out, whose buffer is reused.
    static void lower(const QString &text, QString &out)
    {
        out.resize(text.size());
        QChar *to = out.data();
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            *to++ = u < 0x80 ? QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u) : c.isSurrogate() ? c : c.toLower();
        }
    }
    void fold()
    {
        lower(text, folded);
        chars[0] = chars[1] = 0;
        mark(folded, chars);
    }

    // The needle is in lower case already when case is ignored.
    qsizetype indexOf(const QString &needle, qsizetype from, Qt::CaseSensitivity cs) const
    {
        return (cs == Qt::CaseSensitive ? text : folded).indexOf(needle, from);
    }
};

// A paragraph of the main text as the engine lists it. Its flattened text
// is kept while the paragraph is worked on, and otherwise only while the
// texts kept are few: a large document is not held a second and a third
// time as UTF-16 text, it is flattened again where a search needs it.
struct ParagraphEntry
{
    pugi::xml_node node;
    quint64 chars[2] = {0, 0};  // as Paragraph::chars
    mutable std::unique_ptr<Paragraph> flat;

    bool mayHold(const quint64 (&needle)[2]) const
    {
        return (chars[0] & needle[0]) == needle[0] && (chars[1] & needle[1]) == needle[1];
    }
};

// What a search looks for: the text (in lower case when case is ignored)
// and the characters it needs a paragraph to hold.
struct Needle
{
    Needle(const QString &what, Qt::CaseSensitivity cs);
    QString text;
    Qt::CaseSensitivity cs;
    quint64 chars[2] = {0, 0};
};

struct Position
{
    pugi::xml_node para;
    int offset = 0;
};

enum class PieceKind { Text, Spaces, Tab, LineBreak, Paragraph };
struct Piece
{
    PieceKind kind;
    QString text;  // Text: the characters; Spaces: as many blanks
};

// What differs between the two formats: the names of the elements and how
// text, runs and properties are laid out. The engine holds the logic.
class Dialect
{
public:
    virtual ~Dialect() = default;

    virtual pugi::xml_node body(const pugi::xml_document &doc) const = 0;
    virtual bool isParagraph(pugi::xml_node node) const = 0;
    // Parts of the body outside the main text (deleted text of tracked changes).
    virtual bool isOutsideText(pugi::xml_node node) const = 0;
    virtual void flatten(Paragraph &para) const = 0;

    // An empty text node placed before or after an atom, in its run.
    virtual pugi::xml_node holderBeside(pugi::xml_node atom, bool before) const = 0;
    // An empty text node in a paragraph without text, in its last run.
    virtual pugi::xml_node holderIn(pugi::xml_node para) const = 0;
    // The element or node that is cut in two when text is split.
    virtual pugi::xml_node leafOf(pugi::xml_node holder) const = 0;
    // Cuts the holder at offset; returns the new holder with the tail,
    // right after the old one in the same run.
    virtual pugi::xml_node splitHolder(pugi::xml_node holder, int offset) const = 0;
    virtual void setHolderText(pugi::xml_node holder, const QString &text) const = 0;
    // Puts an atom right before the holder's leaf.
    virtual void insertAtom(pugi::xml_node holder, const Piece &piece) const = 0;
    // Removes count characters of an atom (all of most atoms).
    virtual void shortenAtom(pugi::xml_node atom, int count) const = 0;
    // A copy of the element without its content but with its properties,
    // placed right after it.
    virtual pugi::xml_node cloneEmpty(pugi::xml_node element) const = 0;
    // Whether there was any to remove.
    virtual bool removeEmptyText(pugi::xml_node para) const = 0;
    // Whether blanks must be written as elements where they would collapse.
    virtual bool collapsesBlanks() const = 0;
    // Underlines the segments of [from, to), split at both ends already.
    virtual void underline(Paragraph &para, int from, int to) const = 0;

    // Evens out what a reader may write compactly (repeated table rows).
    virtual void prepare(pugi::xml_node body) const {}

    virtual void bookmarkNames(pugi::xml_node body, QStringList &names) const = 0;
    // The start and end markers of a bookmark (end empty for a point).
    virtual std::pair<pugi::xml_node, pugi::xml_node> bookmark(pugi::xml_node body, const QString &name) const = 0;
    virtual bool isBookmarkMarker(pugi::xml_node node) const = 0;

    virtual std::vector<pugi::xml_node> tables(pugi::xml_node body) const = 0;
    virtual std::vector<pugi::xml_node> rows(pugi::xml_node table) const = 0;
    virtual std::vector<pugi::xml_node> cells(pugi::xml_node row) const = 0;
    virtual int columnCount(pugi::xml_node table) const = 0;
    // Readies a copied row to be filled: one paragraph per cell, no ids.
    virtual void clearCopiedRow(pugi::xml_node row) const = 0;

    virtual std::vector<pugi::xml_node> dropDowns(pugi::xml_node body) const = 0;
    virtual QString dropDownName(pugi::xml_node control) const = 0;
    virtual QStringList dropDownItems(pugi::xml_node control) const = 0;
    virtual QString dropDownValue(pugi::xml_node control) const = 0;
    virtual void setDropDownItems(pugi::xml_node control, const QStringList &items) const = 0;
    virtual void setDropDownValue(pugi::xml_node control, const QString &value) const = 0;
};

std::unique_ptr<Dialect> makeOdtDialect(pugi::xml_document &doc);
std::unique_ptr<Dialect> makeDocxDialect();

QString nodeText(pugi::xml_node node);
void setNodeText(pugi::xml_node node, const QString &text);
// Appends what nodeText gives to text, without a string of its own;
// returns the number of characters appended.
qsizetype appendNodeText(QString &text, pugi::xml_node node);

class DocumentEngine
{
public:
    DocumentEngine(const QString &path, DocumentPackage package);

    QString path;
    DocumentFormat format;
    DocumentPackage package;
    std::string mainPart;  // the part holding the text; empty for a flat file
    QByteArray xml;        // that part's bytes, which doc points into
    pugi::xml_document doc;
    std::unique_ptr<Dialect> dialect;

    // The paragraphs of the main text, in document order.
    const std::vector<ParagraphEntry> &paragraphs() const
    {
        if (m_dirty)
            rebuild();
        return m_paras;
    }
    // The flattened paragraph, kept until the paragraph changes.
    const Paragraph &paragraph(int index) const;
    // The paragraph's text, not kept when it had to be made.
    QString paragraphText(int index) const;
    // Where the needle is in the paragraph from offset on, or -1; index
    // comes from paragraphs(), unchanged since.
    qsizetype find(int index, const Needle &needle, qsizetype from) const;
    int indexOf(pugi::xml_node para) const;
    QString text() const;
    QString textBetween(Position from, Position to) const;

    bool locate(const QString &what, Qt::CaseSensitivity cs, Position from, Position &start, Position &end) const;
    // Puts pieces in place of [start, end); returns the end of the new text.
    Position replaceRange(Position start, Position end, const std::vector<Piece> &pieces);
    void underline(Position start, Position end);
    Position clamp(Position position) const;
    Position documentStart() const;
    Position markerPosition(pugi::xml_node marker, bool isEnd) const;
    std::vector<pugi::xml_node> cellParagraphs(pugi::xml_node cell) const;
    void invalidate() { m_dirty = true; }
    // Removes all text of a paragraph that is not yet in the view.
    void clearText(pugi::xml_node para);
    void save(const QString &target);

    Position selStart;
    Position selEnd;

private:
    void rebuild() const;
    void refresh(int index);
    void reindex() const;
    std::vector<Piece> encodeBlanks(const std::vector<Piece> &pieces, QChar before) const;
    Position insertAt(Position at, const std::vector<Piece> &pieces);
    // True when the flattened paragraph still describes it (a deletion
    // inside one paragraph's text nodes, none of them emptied).
    bool deleteRange(Position start, Position end);
    void deleteIn(Paragraph &para, int from, int to);
    void splitAt(int index, int offset);
    pugi::xml_node splitUp(pugi::xml_node leaf, pugi::xml_node top);

    Paragraph &flat(int index) const;

    mutable std::vector<ParagraphEntry> m_paras;
    // Characters of the flattened texts kept for paragraphs no one is
    // working on (made while listing or searching), up to a bound.
    static constexpr qsizetype kKeptChars = 1 << 18;
    mutable qsizetype m_keptChars = 0;
    mutable std::unordered_map<const void *, int> m_index;
    mutable bool m_dirty = true;
};

// Word's codes in a text written into the document, as pieces.
std::vector<Piece> parsePieces(const QString &text, const QString &found = {});

} // namespace zelvar::documents
