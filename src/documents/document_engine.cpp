/*
 * Keeps an ordered list of the paragraphs in a pugixml document and searches and edits their text
 * through a dialect object, which supplies the format-specific parts (body, flattening, holders,
 * atoms). A Position is a paragraph node plus a character offset into that paragraph's flattened
 * text. Each ParagraphEntry holds its node, two character-mark words and, while a total budget of
 * kKeptChars allows, a cached flattened Paragraph. Searches run locate → find, where the marks
 * rule out paragraphs before any flattening. Edits run replaceRange → insertAt → deleteRange, then
 * refresh the touched entries; a deletion across paragraphs instead sets m_dirty so the list is
 * built again.
 */
#include "documents/document_engine.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>


namespace zelvar::documents {

// Reads a node's value as UTF-8.
QString nodeText(pugi::xml_node node)
{
    return QString::fromUtf8(node.value());
}

// Writes text back as UTF-8; the encoded buffer lives until set_value returns.
void setNodeText(pugi::xml_node node, const QString &text)
{
    node.set_value(text.toUtf8().constData());
}

namespace {

// Decodes well-formed UTF-8 into out, which has room for as many units as
// there are bytes; returns the end of what was written, or null where a
// sequence is not well formed.
char16_t *decodeWellFormed(const unsigned char *in, const unsigned char *end, char16_t *out)
{
    // A continuation byte has the bit pattern 10xxxxxx. The lead ranges leave out overlong
    // two-byte forms (C0, C1) and anything above F4. For example, C3 A9 decodes to ((0x03 << 6) |
    // 0x29) = U+00E9.
    const auto follows = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    while (in < end) {
        const unsigned c = *in;
        if (c < 0x80) {
            *out++ = char16_t(c);
            ++in;
        } else if (c >= 0xC2 && c <= 0xDF && end - in >= 2 && follows(in[1])) {
            *out++ = char16_t(((c & 0x1F) << 6) | (in[1] & 0x3F));
            in += 2;
        } else if (c >= 0xE0 && c <= 0xEF && end - in >= 3 && follows(in[1]) && follows(in[2])) {
            const unsigned u = ((c & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F);
            // Overlong three-byte forms and encoded surrogate halves are refused, so the caller
            // falls back to QString::fromUtf8.
            if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF))
                return nullptr;
            *out++ = char16_t(u);
            in += 3;
        } else if (c >= 0xF0 && c <= 0xF4 && end - in >= 4 && follows(in[1]) && follows(in[2]) && follows(in[3])) {
            // Four bytes become a surrogate pair, which is two units. No sequence gives more units
            // than it has bytes, so a buffer of length units is always enough.
            const char32_t u = ((c & 0x07) << 18) | ((in[1] & 0x3F) << 12) | ((in[2] & 0x3F) << 6) | (in[3] & 0x3F);
            if (u < 0x10000 || u > 0x10FFFF)
                return nullptr;
            *out++ = QChar::highSurrogate(u);
            *out++ = QChar::lowSurrogate(u);
            in += 4;
        } else {
            return nullptr;
        }
    }
    // On empty input this returns out unchanged, which is zero units.
    return out;
}

} // namespace

// Appends the node's text and returns how many UTF-16 units were added. Callers can use that count
// to advance offsets without measuring the whole string again.
qsizetype appendNodeText(QString &text, pugi::xml_node node)
{
    const char *utf8 = node.value();
    const size_t length = std::strlen(utf8);
    const auto *in = reinterpret_cast<const unsigned char *>(utf8);
    // Well-formed text is decoded here, as it is in every paragraph of
    // every document; a byte order mark or a malformed sequence is left to
    // QString::fromUtf8, whose ways with them are the rule.
    if (!(length >= 3 && in[0] == 0xEF && in[1] == 0xBB && in[2] == 0xBF)) {
        char16_t small[256];
        std::unique_ptr<char16_t[]> large;
        // Up to 256 bytes decode into the stack array. Longer text gets a heap buffer of length
        // units, which is released when large goes out of scope.
        char16_t *buffer = length <= std::size(small) ? small : (large = std::make_unique<char16_t[]>(length)).get();
        if (const char16_t *end = decodeWellFormed(in, in + length, buffer)) {
            text.append(QStringView(buffer, end - buffer));
            return end - buffer;
        }
    }
    // Fallback path: the count is measured from the string's growth, because the fallback decoder
    // can drop or replace bytes.
    const qsizetype before = text.size();
    text += QString::fromUtf8(utf8, qsizetype(length));
    return text.size() - before;
}

// Turns replacement text into pieces. Caret codes and control characters become structural pieces;
// everything else gathers into text runs. For example, "a^pb\tc" gives Text "a", Paragraph, Text
// "b", Tab, Text "c". "^&" inserts found, "^^" is a literal caret, and "^s", "^~" and "^-" give
// U+00A0, U+2011 and U+00AD.
std::vector<Piece> parsePieces(const QString &text, const QString &found)
{
    std::vector<Piece> pieces;
    // Most texts written into a document are plain.
    const auto isCode = [](QChar c) { return c == u'^' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\t'; };
    // Fast path: with no code character, the whole text is one piece. Empty text gives no pieces
    // at all.
    if (std::none_of(text.begin(), text.end(), isCode)) {
        if (!text.isEmpty())
            pieces.push_back({PieceKind::Text, text});
        return pieces;
    }
    QString run;
    // flush ends the current run so that a structural piece lands between the text before and
    // after it.
    const auto flush = [&] {
        if (!run.isEmpty())
            pieces.push_back({PieceKind::Text, run});
        run.clear();
    };
    const auto add = [&](PieceKind kind) {
        flush();
        pieces.push_back({kind, {}});
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A caret as the last character has no code to read, so it falls through and is kept
        // literally.
        if (c == u'^' && i + 1 < text.size()) {
            const QChar code = text[i + 1];
            ++i;
            switch (code.unicode()) {
            case u'p': add(PieceKind::Paragraph); continue;
            case u'l': add(PieceKind::LineBreak); continue;
            case u't': add(PieceKind::Tab); continue;
            case u'^': run += u'^'; continue;
            case u'&': run += found; continue;
            case u's': run += QChar(0x00A0); continue;
            case u'~': run += QChar(0x2011); continue;
            case u'-': run += QChar(0x00AD); continue;
            default: --i; break;  // not a code: the caret stays as it is
            }
        }
        // "\r\n" counts as one paragraph break, not two.
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            add(PieceKind::Paragraph);
        } else if (c == u'\n') {
            add(PieceKind::Paragraph);
        } else if (c == u'\v') {
            add(PieceKind::LineBreak);
        } else if (c == u'\t') {
            add(PieceKind::Tab);
        } else {
            run += c;
        }
    }
    flush();
    return pieces;
}

DocumentEngine::DocumentEngine(const QString &path_, DocumentPackage package_)
    : path(path_), package(std::move(package_))
{
}

// The needle text keeps its case only for case-sensitive searches. The marks are always taken from
// the lowered form, as insertAt marks paragraphs from lowered text, so both kinds of search filter
// against the same kind of set.
Needle::Needle(const QString &what, Qt::CaseSensitivity cs_)
    : text(cs_ == Qt::CaseSensitive ? what : Paragraph::lower(what)), cs(cs_)
{
    Paragraph::mark(cs == Qt::CaseSensitive ? Paragraph::lower(what) : text, chars);
}

void DocumentEngine::rebuild() const
{
    // Called on a const engine, so the members it resets must be mutable. The kept-character
    // budget starts again from zero along with the list.
    m_paras.clear();
    // Of a large document only which characters each paragraph holds is
    // kept; one flattened paragraph is then reused for all.
    m_keptChars = 0;
    auto flattened = std::make_unique<Paragraph>();
    // Paragraphs in document order; a paragraph's own content (frames,
    // notes) is not part of the main text and is not entered.
    std::vector<pugi::xml_node> stack;
    // Children are pushed last-first so that popping yields them in document order. The same
    // pattern is used by every traversal below.
    for (pugi::xml_node child = dialect->body(doc).last_child(); child; child = child.previous_sibling())
        stack.push_back(child);
    while (!stack.empty()) {
        const pugi::xml_node node = stack.back();
        stack.pop_back();
        // Non-element nodes (text, comments) and nodes the dialect marks as outside the text are
        // skipped, along with everything under them.
        if (node.type() != pugi::node_element || dialect->isOutsideText(node))
            continue;
        if (dialect->isParagraph(node)) {
            flattened->node = node;
            flattened->text.clear();
            flattened->segments.clear();
            dialect->flatten(*flattened);
            flattened->fold();
            ParagraphEntry &entry = m_paras.emplace_back();
            entry.node = node;
            // Marks are copied for every paragraph, even one whose flattened text is not kept, so
            // find can rule it out without flattening it.
            entry.chars[0] = flattened->chars[0];
            entry.chars[1] = flattened->chars[1];
            // While the budget holds, the flattened paragraph moves into the entry and a fresh one
            // takes its place. Once over budget, the same object is cleared and reused for the
            // next paragraph.
            if (m_keptChars + flattened->text.size() <= kKeptChars) {
                m_keptChars += flattened->text.size();
                entry.flat = std::exchange(flattened, std::make_unique<Paragraph>());
            }
            continue;
        }
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
            stack.push_back(child);
    }
    // The node-to-index map must follow the list; indexOf depends on it.
    reindex();
    m_dirty = false;
}

// Maps each paragraph's internal pugixml node object to its list index. It must run again whenever
// m_paras gains or loses entries in the middle, as insertAt does.
void DocumentEngine::reindex() const
{
    m_index.clear();
    m_index.reserve(m_paras.size());
    for (size_t i = 0; i < m_paras.size(); ++i)
        m_index[m_paras[i].node.internal_object()] = int(i);
}

// Flattens entry index again after its XML changed, creating the cache if it is missing, and
// copies the new marks into the entry. A cache created here is not counted against m_keptChars.
void DocumentEngine::refresh(int index)
{
    ParagraphEntry &entry = m_paras[size_t(index)];
    if (!entry.flat)
        entry.flat = std::make_unique<Paragraph>();
    Paragraph &para = *entry.flat;
    para.node = entry.node;
    para.text.clear();
    para.segments.clear();
    dialect->flatten(para);
    para.fold();
    entry.chars[0] = para.chars[0];
    entry.chars[1] = para.chars[1];
}

// Returns the cached flattened paragraph, building and keeping it on first use. It hands out a
// mutable reference so that edits can patch it in place.
Paragraph &DocumentEngine::flat(int index) const
{
    // Called for its effect before m_paras is read, as the other readers here do.
    paragraphs();
    ParagraphEntry &entry = m_paras[size_t(index)];
    if (!entry.flat) {
        entry.flat = std::make_unique<Paragraph>();
        entry.flat->node = entry.node;
        dialect->flatten(*entry.flat);
        entry.flat->fold();
    }
    return *entry.flat;
}

const Paragraph &DocumentEngine::paragraph(int index) const
{
    return flat(index);
}

// A paragraph without a cache is flattened into a temporary and not kept, so reading the whole
// text does not fill the cache. That temporary is never folded, because only its text is needed.
QString DocumentEngine::paragraphText(int index) const
{
    const ParagraphEntry &entry = paragraphs()[size_t(index)];
    if (entry.flat)
        return entry.flat->text;
    Paragraph para;
    para.node = entry.node;
    dialect->flatten(para);
    return para.text;
}

// Returns the offset of needle.text in paragraph index at or after from, or -1. It reads m_paras
// directly, so the caller must already have brought the list up to date, as locate does.
qsizetype DocumentEngine::find(int index, const Needle &needle, qsizetype from) const
{
    const ParagraphEntry &entry = m_paras[size_t(index)];
    // The mark check skips a paragraph that cannot contain the needle's characters, without
    // flattening it.
    if (!entry.mayHold(needle.chars))
        return -1;
    // Records whether the cache existed before the call, so the budget accounting below touches
    // only a text made by this search.
    const bool kept = entry.flat != nullptr;
    const Paragraph &para = flat(index);
    const qsizetype found = para.indexOf(needle.text, from, needle.cs);
    // Texts made for a search stay while they are few, so that the next
    // search does not make them again.
    if (found < 0 && !kept) {
        if (m_keptChars + para.text.size() <= kKeptChars)
            m_keptChars += para.text.size();
        else
            entry.flat.reset();
    }
    return found;
}

// Gives -1 for a node that is not a listed paragraph.
int DocumentEngine::indexOf(pugi::xml_node para) const
{
    paragraphs();
    const auto found = m_index.find(para.internal_object());
    return found == m_index.end() ? -1 : found->second;
}

Position DocumentEngine::documentStart() const
{
    const auto &paras = paragraphs();
    // An empty document gives a default Position.
    return paras.empty() ? Position{} : Position{paras.front().node, 0};
}

// Moves a position into the document: an unknown paragraph becomes the document start. Otherwise
// the offset is limited to [0, length], so offset 50 in a 12-character paragraph becomes 12.
Position DocumentEngine::clamp(Position position) const
{
    const int index = indexOf(position.para);
    if (index < 0)
        return documentStart();
    position.offset = std::clamp(position.offset, 0, int(paragraph(index).text.size()));
    return position;
}

QString DocumentEngine::text() const
{
    QStringList lines;
    for (size_t i = 0; i < paragraphs().size(); ++i)
        lines << paragraphText(int(i));
    // Paragraphs are joined with a single line feed.
    return lines.join(u'\n');
}

// Offsets are used as given, not clamped; QString::mid and left limit them to the text.
QString DocumentEngine::textBetween(Position from, Position to) const
{
    const int first = indexOf(from.para);
    const int last = indexOf(to.para);
    // An unknown paragraph, or a range whose end comes before its start, gives an empty string.
    if (first < 0 || last < first)
        return {};
    if (first == last)
        return paragraph(first).text.mid(from.offset, to.offset - from.offset);
    QStringList lines{paragraph(first).text.mid(from.offset)};
    for (int i = first + 1; i < last; ++i)
        lines << paragraphText(i);
    lines << paragraph(last).text.left(to.offset);
    return lines.join(u'\n');
}

// Finds the first match at or after from, wrapping around past the end. It fills start and end
// with the match's bounds in one paragraph; the end is found plus the length of what.
bool DocumentEngine::locate(const QString &what, Qt::CaseSensitivity cs, Position from, Position &start,
                            Position &end) const
{
    const auto &paras = paragraphs();
    if (what.isEmpty() || paras.empty())
        return false;
    from = clamp(from);
    const int first = indexOf(from.para);
    const int count = int(paras.size());
    const Needle needle(what, cs);
    // From the selection to the end, then from the start up to the selection.
    for (int step = 0; step <= count; ++step) {
        // With count 3 and the search starting in paragraph 1, the indices visited are 1, 2, 0, 1.
        // The extra last step looks again at the start paragraph, from offset 0.
        const int index = (first + step) % count;
        const int begin = step == 0 ? from.offset : 0;
        const qsizetype found = find(index, needle, begin);
        // On that extra step, only matches starting before the original offset count; later ones
        // were already checked on step 0.
        if (found < 0 || (step == count && found >= from.offset))
            continue;
        start = {paras[size_t(index)].node, int(found)};
        end = {paras[size_t(index)].node, int(found + what.size())};
        return true;
    }
    return false;
}

// Rewrites text pieces for dialects that collapse blanks. before is the character preceding the
// insertion point, or null at a paragraph start. For example, with before 'a', "a  b" becomes Text
// "a ", Spaces " ", Text "b".
std::vector<Piece> DocumentEngine::encodeBlanks(const std::vector<Piece> &pieces, QChar before) const
{
    // A blank after a blank, or at the start of a paragraph, would be
    // dropped by a reader; it is written as a spaces element instead.
    std::vector<Piece> out;
    QChar previous = before;
    for (const Piece &piece : pieces) {
        if (piece.kind != PieceKind::Text) {
            out.push_back(piece);
            // After a paragraph break the next space is leading, so previous becomes null. Any
            // other structural piece counts as a non-blank.
            previous = piece.kind == PieceKind::Paragraph ? QChar() : QChar(u'x');
            continue;
        }
        QString run;
        for (const QChar c : piece.text) {
            const bool extra = c == u' ' && (previous.isNull() || previous == u' ');
            if (extra) {
                if (!run.isEmpty())
                    out.push_back({PieceKind::Text, run});
                run.clear();
                // Consecutive extra blanks merge into one Spaces piece rather than one piece each.
                if (!out.empty() && out.back().kind == PieceKind::Spaces)
                    out.back().text += c;
                else
                    out.push_back({PieceKind::Spaces, QString(c)});
            } else {
                run += c;
            }
            previous = c;
        }
        if (!run.isEmpty())
            out.push_back({PieceKind::Text, run});
    }
    return out;
}

// Splits the tree from leaf up to top, an ancestor of leaf, and returns top's new copy. That copy
// holds leaf and everything after it at every level, and becomes the new paragraph.
pugi::xml_node DocumentEngine::splitUp(pugi::xml_node leaf, pugi::xml_node top)
{
    // Each ancestor up to top is copied empty after itself, and what
    // follows the cut moves into the copy, level by level.
    pugi::xml_node node = leaf;
    for (;;) {
        const pugi::xml_node parent = node.parent();
        pugi::xml_node copy = dialect->cloneEmpty(parent);
        for (pugi::xml_node moving = node; moving;) {
            const pugi::xml_node next = moving.next_sibling();
            copy.append_move(moving);
            moving = next;
        }
        // The copy made at top's level is the new paragraph; below that, the loop climbs one level
        // at a time.
        if (parent == top)
            return copy;
        node = copy;
    }
}

// Inserts pieces at a position and returns the position just after the inserted content. That
// position can lie in a new paragraph when the pieces contain paragraph breaks. An unknown
// paragraph or empty pieces leave the position unchanged.
Position DocumentEngine::insertAt(Position at, const std::vector<Piece> &given)
{
    int index = indexOf(at.para);
    if (given.empty() || index < 0)
        return at;
    Paragraph &para = flat(index);
    std::vector<Piece> encoded;
    if (dialect->collapsesBlanks())
        encoded = encodeBlanks(given, at.offset > 0 ? para.text[at.offset - 1] : QChar());
    const std::vector<Piece> &pieces = dialect->collapsesBlanks() ? encoded : given;

    // The new text goes into the text node of the character at the place,
    // so it takes that character's formatting.
    pugi::xml_node holder;
    int offset = 0;
    const Segment *hit = nullptr;
    const Segment *last = nullptr;
    // Zero-length segments are skipped. hit is the first segment whose range holds the offset, and
    // last is the final non-empty segment, used when the offset is at the paragraph end.
    for (const Segment &segment : para.segments) {
        if (segment.length == 0)
            continue;
        last = &segment;
        if (!hit && at.offset < segment.start + segment.length)
            hit = &segment;
    }
    // Next to an atom the text goes into a holder the dialect finds beside it, at offset 0. A
    // paragraph with no segments asks the dialect for a holder inside it.
    if (hit) {
        if (hit->atom)
            holder = dialect->holderBeside(hit->node, true);
        else
            holder = hit->node, offset = at.offset - hit->start;
    } else if (last) {
        if (last->atom)
            holder = dialect->holderBeside(last->node, false);
        else
            holder = last->node, offset = last->length;
    } else {
        holder = dialect->holderIn(para.node);
    }

    // A text put into the text node at the place (what most replacements
    // do): the flattened paragraph is brought up to date rather than made
    // again.
    if (hit && !hit->atom && pieces.size() == 1 && pieces.front().kind == PieceKind::Text) {
        const QString &added = pieces.front().text;
        QString text = nodeText(holder);
        text.insert(offset, added);
        dialect->setHolderText(holder, text);
        const int count = int(added.size());
        const QString lowered = Paragraph::lower(added);
        para.text.insert(at.offset, added);
        para.folded.insert(at.offset, lowered);
        Paragraph::mark(lowered, para.chars);
        m_paras[size_t(index)].chars[0] = para.chars[0];
        m_paras[size_t(index)].chars[1] = para.chars[1];
        const size_t hitIndex = size_t(hit - para.segments.data());
        para.segments[hitIndex].length += count;
        for (size_t i = hitIndex + 1; i < para.segments.size(); ++i)
            para.segments[i].start += count;
        return {para.node, at.offset + count};
    }

    // current tracks the paragraph now being written, which changes at each Paragraph piece.
    pugi::xml_node current = para.node;
    const int firstIndex = index;
    for (const Piece &piece : pieces) {
        switch (piece.kind) {
        case PieceKind::Text: {
            QString text = nodeText(holder);
            text.insert(offset, piece.text);
            dialect->setHolderText(holder, text);
            offset += int(piece.text.size());
            break;
        }
        case PieceKind::Spaces:
        case PieceKind::Tab:
        case PieceKind::LineBreak:
            // Atoms split the holder at the insertion point. The atom goes in at the split, and
            // later text continues at offset 0 of the returned holder.
            holder = dialect->splitHolder(holder, offset);
            offset = 0;
            dialect->insertAtom(holder, piece);
            break;
        case PieceKind::Paragraph: {
            holder = dialect->splitHolder(holder, offset);
            offset = 0;
            // The new paragraph is entered right after the current one. Its cache and marks are
            // filled by the refresh loop below.
            current = splitUp(dialect->leafOf(holder), current);
            ++index;
            ParagraphEntry added;
            added.node = current;
            m_paras.insert(m_paras.begin() + index, std::move(added));
            break;
        }
        }
    }
    // Every paragraph from the first to the last new one is flattened again. The map is rebuilt
    // only when entries were inserted.
    for (int i = firstIndex; i <= index; ++i)
        refresh(i);
    if (index > firstIndex)
        reindex();
    // The result offset is found from the holder's segment in the final paragraph. If the holder
    // has no segment there, the end of that paragraph is used.
    for (const Segment &segment : flat(index).segments)
        if (segment.node == holder)
            return {current, segment.start + offset};
    return {current, int(flat(index).text.size())};
}

// Removes [from, to) of para's flattened text from the XML only. Each segment loses its overlap:
// atoms are shortened and text nodes are cut at local offsets. para itself is not updated.
void DocumentEngine::deleteIn(Paragraph &para, int from, int to)
{
    if (from >= to)
        return;
    for (const Segment &segment : para.segments) {
        const int begin = std::max(from, segment.start);
        const int end = std::min(to, segment.start + segment.length);
        if (begin >= end)
            continue;
        if (segment.atom) {
            dialect->shortenAtom(segment.node, end - begin);
        } else {
            QString text = nodeText(segment.node);
            text.remove(begin - segment.start, end - begin);
            dialect->setHolderText(segment.node, text);
        }
    }
}

// Deletes between two positions. It returns true when the cached flattened paragraph was kept in
// step, and false when callers must flatten again. An empty or invalid range changes nothing and
// returns true.
bool DocumentEngine::deleteRange(Position start, Position end)
{
    const int first = indexOf(start.para);
    const int last = indexOf(end.para);
    if (first < 0 || last < first || (first == last && start.offset >= end.offset))
        return true;
    if (first == last) {
        Paragraph &para = flat(first);
        const int from = start.offset;
        const int to = end.offset;
        // A segment emptied completely, or any atom touched, can change the node structure, so
        // patching the cache is not attempted.
        bool followed = true;
        for (const Segment &segment : para.segments) {
            const int cut = std::min(to, segment.start + segment.length) - std::max(from, segment.start);
            if (cut > 0 && (segment.atom || cut == segment.length))
                followed = false;
        }
        deleteIn(para, from, to);
        if (!followed)
            return false;
        // Text taken out of text nodes that keep some: the flattened
        // paragraph follows rather than being made again.
        para.text.remove(from, to - from);
        para.folded.remove(from, to - from);
        for (Segment &segment : para.segments) {
            const int cut = std::max(0, std::min(to, segment.start + segment.length) - std::max(from, segment.start));
            // Example: deleting [3,7) moves a segment at 5 of length 4 to start 3 with length 2,
            // and a segment at 10 to start 6.
            segment.start -= std::clamp(segment.start, from, to) - from;
            segment.length -= cut;
        }
        return true;
    }
    Paragraph &head = flat(first);
    Paragraph &tail = flat(last);
    // Across paragraphs: the head loses its text after start, the tail loses its text before end,
    // and the paragraphs in between are removed from the tree.
    deleteIn(head, start.offset, int(head.text.size()));
    deleteIn(tail, 0, end.offset);
    for (int i = first + 1; i < last; ++i) {
        const pugi::xml_node node = m_paras[size_t(i)].node;
        node.parent().remove_child(node);
    }
    // The rest of the last paragraph joins the first one.
    for (pugi::xml_node child = tail.node.first_child(); child;) {
        const pugi::xml_node next = child.next_sibling();
        // The tail's paragraph properties element is left behind, so the joined paragraph keeps
        // the head's properties.
        if (std::string_view(child.name()) != "w:pPr")
            head.node.append_move(child);
        child = next;
    }
    tail.node.parent().remove_child(tail.node);
    // The list still holds removed nodes, so it is marked for a full rebuild.
    m_dirty = true;
    return false;
}

// Replaces the text between two clamped positions with pieces. It inserts at start first, then
// deletes from just after the inserted content up to end.
Position DocumentEngine::replaceRange(Position start, Position end, const std::vector<Piece> &pieces)
{
    start = clamp(start);
    end = clamp(end);
    const bool sameParagraph = start.para == end.para;
    const Position inserted = insertAt(start, pieces);
    // Within one paragraph the old end moves with the insertion. Replacing [2,5) with "XY" gives
    // inserted offset 4, so the deletion runs over [4,7).
    if (sameParagraph)
        end = {inserted.para, inserted.offset + (end.offset - start.offset)};
    const bool followed = deleteRange(inserted, end);
    const int first = indexOf(start.para);
    const int last = indexOf(inserted.para);
    // removeEmptyText runs on every paragraph in the range. A paragraph is flattened again if it
    // lost empty text, if the deletion did not keep its cache, or if several paragraphs are
    // involved.
    for (int i = first; i >= 0 && i <= last; ++i)
        if (dialect->removeEmptyText(m_paras[size_t(i)].node) || !followed || first != last)
            refresh(i);
    return inserted;
}

// Makes offset a node boundary by splitting the text holder that straddles it. Nothing happens if
// the offset already falls on a boundary or inside an atom.
void DocumentEngine::splitAt(int index, int offset)
{
    for (const Segment &segment : flat(index).segments) {
        if (!segment.atom && segment.start < offset && offset < segment.start + segment.length) {
            dialect->splitHolder(segment.node, offset - segment.start);
            refresh(index);
            return;
        }
    }
}

void DocumentEngine::underline(Position start, Position end)
{
    start = clamp(start);
    end = clamp(end);
    const int first = indexOf(start.para);
    const int last = indexOf(end.para);
    for (int i = first; i >= 0 && i <= last; ++i) {
        const int from = i == first ? start.offset : 0;
        const int to = i == last ? end.offset : int(flat(i).text.size());
        if (from >= to)
            continue;
        // Both ends become segment boundaries, so the dialect underlines whole segments only.
        splitAt(i, to);
        splitAt(i, from);
        dialect->underline(flat(i), from, to);
        dialect->removeEmptyText(m_paras[size_t(i)].node);
        refresh(i);
    }
}

// Converts a marker node to a position. Inside a listed paragraph, the offset counts the segment
// lengths that come before the marker in document order. A marker inside a paragraph that is not
// listed gives the document start.
Position DocumentEngine::markerPosition(pugi::xml_node marker, bool isEnd) const
{
    const auto &paras = paragraphs();
    pugi::xml_node para = marker.parent();
    while (para && !dialect->isParagraph(para))
        para = para.parent();
    if (para) {
        const int index = indexOf(para);
        if (index < 0)
            return documentStart();
        // Characters before the marker in document order.
        std::unordered_map<const void *, int> lengths;
        for (const Segment &segment : paragraph(index).segments)
            lengths[segment.node.internal_object()] = segment.length;
        int offset = 0;
        std::vector<pugi::xml_node> stack;
        for (pugi::xml_node child = para.last_child(); child; child = child.previous_sibling())
            stack.push_back(child);
        while (!stack.empty()) {
            const pugi::xml_node node = stack.back();
            stack.pop_back();
            if (node == marker)
                break;
            // A segment node adds its whole length and is not entered, so its text is never
            // counted twice.
            const auto found = lengths.find(node.internal_object());
            if (found != lengths.end()) {
                offset += found->second;
                continue;
            }
            for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
                stack.push_back(child);
        }
        return {para, offset};
    }
    // A marker between paragraphs: the start of the next one, or the end
    // of the one before.
    int passed = 0;
    // Between paragraphs, passed counts the listed paragraphs met before the marker. If the marker
    // is never reached, it counts all of them.
    bool reached = false;
    std::vector<pugi::xml_node> stack{dialect->body(doc)};
    while (!stack.empty() && !reached) {
        const pugi::xml_node node = stack.back();
        stack.pop_back();
        if (node == marker) {
            reached = true;
        } else if (dialect->isParagraph(node)) {
            passed += indexOf(node) >= 0 ? 1 : 0;
        } else {
            for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
                stack.push_back(child);
        }
    }
    if (paras.empty())
        return {};
    // An end marker takes the end of the paragraph before it. For example, a marker after all 3 of
    // 3 paragraphs gives the end of paragraph 2 if isEnd, and otherwise the start of paragraph 2,
    // through the clamp to the last index.
    if (isEnd && passed > 0)
        return {paras[size_t(passed - 1)].node, int(paragraph(passed - 1).text.size())};
    const size_t index = std::min(size_t(passed), paras.size() - 1);
    return {paras[index].node, 0};
}

// Empties every text segment and atom under node, using a temporary flattening so node need not be
// a listed paragraph, then marks the list for rebuilding.
void DocumentEngine::clearText(pugi::xml_node node)
{
    Paragraph para;
    para.node = node;
    dialect->flatten(para);
    deleteIn(para, 0, int(para.text.size()));
    dialect->removeEmptyText(node);
    m_dirty = true;
}

// Collects the listed paragraphs under a cell in document order. It does not descend into a
// paragraph once found, and unlisted paragraphs are skipped.
std::vector<pugi::xml_node> DocumentEngine::cellParagraphs(pugi::xml_node cell) const
{
    std::vector<pugi::xml_node> found;
    std::vector<pugi::xml_node> stack;
    for (pugi::xml_node child = cell.last_child(); child; child = child.previous_sibling())
        stack.push_back(child);
    while (!stack.empty()) {
        const pugi::xml_node node = stack.back();
        stack.pop_back();
        if (dialect->isParagraph(node)) {
            if (indexOf(node) >= 0)
                found.push_back(node);
            continue;
        }
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
            stack.push_back(child);
    }
    return found;
}

} // namespace zelvar::documents
