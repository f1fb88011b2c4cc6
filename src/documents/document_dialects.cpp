/*
 * Adapts the engine's work to two XML word-processing formats held as pugixml trees: ODF text
 * (OdtDialect) and OOXML (DocxDialect). Each dialect turns a paragraph into plain text plus
 * segments that map text ranges back to nodes. It also splits and inserts text holders, replaces
 * spaces, tabs and breaks, underlines ranges, and finds bookmarks, tables, rows, cells and
 * drop-down fields. The two share helpers for searching and removing elements and copying
 * attributes. The ODF dialect keeps a reference to its document so it can add a text style to the
 * automatic styles; the OOXML dialect keeps no state.
 */
#include "documents/document_engine.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace zelvar::documents {

namespace {

// Only element nodes can match, so text and other node kinds never pass whatever the name.
bool named(pugi::xml_node node, const char *name)
{
    return node.type() == pugi::node_element && std::strcmp(name, node.name()) == 0;
}

// Elements under root, in document order, that pass the test; the subtree
// of a match is not entered unless deep.
std::vector<pugi::xml_node> collect(pugi::xml_node root, const std::function<bool(pugi::xml_node)> &test,
                                    bool deep = false)
{
    // Depth-first walk in document order that uses an explicit stack, so deep trees cannot
    // overflow the call stack.
    std::vector<pugi::xml_node> found;
    std::vector<pugi::xml_node> stack;
    // Children are pushed last to first so that popping yields them first to last. For root
    // children A, B, C the pushes are C, B, A and A is popped first.
    for (pugi::xml_node child = root.last_child(); child; child = child.previous_sibling())
        stack.push_back(child);
    while (!stack.empty()) {
        const pugi::xml_node node = stack.back();
        stack.pop_back();
        // Text, comment and other non-element nodes are dropped and never looked into.
        if (node.type() != pugi::node_element)
            continue;
        if (test(node)) {
            found.push_back(node);
            // Without deep, a matching element ends the descent, so elements nested in a match are
            // not returned.
            if (!deep)
                continue;
        }
        for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
            stack.push_back(child);
    }
    return found;
}

// Callers collect the nodes first and remove them afterwards, because removing nodes while walking
// the same children would break the walk.
void removeAll(const std::vector<pugi::xml_node> &nodes)
{
    for (const pugi::xml_node &node : nodes)
        node.parent().remove_child(node);
}

QString attr(pugi::xml_node node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

// An existing attribute is overwritten rather than appended again, so the element never carries
// the name twice.
void setAttr(pugi::xml_node node, const char *name, const QString &value)
{
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        attribute = node.append_attribute(name);
    attribute.set_value(value.toUtf8().constData());
}

// Ids must stay unique, so a copy does not take them.
void copyAttributes(pugi::xml_node from, pugi::xml_node to)
{
    // The id attributes of both formats that must not repeat within a document; all other
    // attributes are copied as they stand.
    static const char *const kIds[] = {"xml:id", "text:id", "w14:paraId", "w14:textId"};
    for (const pugi::xml_attribute &attribute : from.attributes()) {
        const bool isId = std::any_of(std::begin(kIds), std::end(kIds),
                                      [&](const char *id) { return std::strcmp(id, attribute.name()) == 0; });
        if (!isId)
            to.append_attribute(attribute.name()) = attribute.value();
    }
}

// ---------------------------------------------------------------- ODF

constexpr const char *kUnderlineStyle = "ZelvarUnderline";

// The text holder is the text node itself. Runs of spaces, tabs and line breaks are their own
// elements (atoms) beside the text nodes.
class OdtDialect final : public Dialect
{
public:
    explicit OdtDialect(pugi::xml_document &doc) : m_doc(doc) {}

    pugi::xml_node body(const pugi::xml_document &doc) const override
    {
        // Returns a null node when the document has no office:text body, because pugixml's child
        // of a null node is null.
        return doc.document_element().child("office:body").child("office:text");
    }
    bool isParagraph(pugi::xml_node node) const override
    {
        // Headings are filled the same way as ordinary paragraphs.
        return named(node, "text:p") || named(node, "text:h");
    }
    // Tracked-changes keeps removed text and the like, which is not part of the visible text.
    bool isOutsideText(pugi::xml_node node) const override { return named(node, "text:tracked-changes"); }

    void flatten(Paragraph &para) const override { walk(para, para.node); }

    pugi::xml_node holderBeside(pugi::xml_node atom, bool before) const override
    {
        // A new empty text node directly before or after the atom, under the same parent.
        return before ? atom.parent().insert_child_before(pugi::node_pcdata, atom)
                      : atom.parent().insert_child_after(pugi::node_pcdata, atom);
    }
    pugi::xml_node holderIn(pugi::xml_node para) const override
    {
        // A cleared paragraph may keep its span, and with it the formatting.
        pugi::xml_node span = para.last_child();
        // Trailing text nodes are skipped to find the last element, so text after a span still
        // lets the span be found.
        while (span && span.type() != pugi::node_element)
            span = span.previous_sibling();
        // Text added inside the last span inherits its style; without a span it goes straight into
        // the paragraph.
        return named(span, "text:span") ? span.append_child(pugi::node_pcdata) : para.append_child(pugi::node_pcdata);
    }
    pugi::xml_node leafOf(pugi::xml_node holder) const override { return holder; }
    // For "Hello" at offset 2 the holder keeps "He" and the new node after it gets "llo". The tail
    // is set first, while the holder still holds the full text.
    pugi::xml_node splitHolder(pugi::xml_node holder, int offset) const override
    {
        const QString text = nodeText(holder);
        pugi::xml_node tail = holder.parent().insert_child_after(pugi::node_pcdata, holder);
        setNodeText(tail, text.mid(offset));
        setNodeText(holder, text.left(offset));
        return tail;
    }
    void setHolderText(pugi::xml_node holder, const QString &text) const override { setNodeText(holder, text); }
    // Tab and LineBreak map to their elements; every other kind becomes text:s. The atom is put
    // before the holder, so it comes ahead of the holder's text.
    void insertAtom(pugi::xml_node holder, const Piece &piece) const override
    {
        const char *name = piece.kind == PieceKind::Tab ? "text:tab"
                           : piece.kind == PieceKind::LineBreak ? "text:line-break"
                                                                : "text:s";
        pugi::xml_node atom = holder.parent().insert_child_before(name, holder);
        // A single space is written without text:c, because ODF counts a text:s without text:c as
        // one space.
        if (piece.kind == PieceKind::Spaces && piece.text.size() > 1)
            atom.append_attribute("text:c") = int(piece.text.size());
    }
    void shortenAtom(pugi::xml_node atom, int count) const override
    {
        // Only text:s carries a count (text:c, default 1); a tab or line break counts as one. With
        // text:c="5": shortening by 2 leaves 3, by 4 leaves 1 and drops the attribute, and by 5 or
        // more removes the element.
        const int left = (named(atom, "text:s") ? atom.attribute("text:c").as_int(1) : 1) - count;
        if (left <= 0) {
            atom.parent().remove_child(atom);
        } else if (left == 1) {
            atom.remove_attribute("text:c");
        } else {
            atom.attribute("text:c").set_value(left);
        }
    }
    pugi::xml_node cloneEmpty(pugi::xml_node element) const override
    {
        // The copy sits right after the original, has no children, and takes every attribute
        // except the ids.
        pugi::xml_node copy = element.parent().insert_child_after(element.name(), element);
        copyAttributes(element, copy);
        return copy;
    }
    // Empty text nodes at any depth are removed. The result tells whether any were found.
    bool removeEmptyText(pugi::xml_node para) const override
    {
        std::vector<pugi::xml_node> empty;
        std::vector<pugi::xml_node> stack{para};
        while (!stack.empty()) {
            const pugi::xml_node node = stack.back();
            stack.pop_back();
            for (pugi::xml_node child : node.children()) {
                if (child.type() == pugi::node_pcdata && *child.value() == '\0')
                    empty.push_back(child);
                else if (child.type() == pugi::node_element)
                    stack.push_back(child);
            }
        }
        // Removal happens after the walk, so the child loops never run over nodes already taken
        // out.
        removeAll(empty);
        return !empty.empty();
    }
    // ODF collapses runs of white space in text content, which is why runs of spaces live in
    // text:s atoms here.
    bool collapsesBlanks() const override { return true; }

    // Only segments that lie wholly inside [from, to) are wrapped; to is exclusive. With from 3
    // and to 8, a segment starting at 2 of length 4 is left plain, while one starting at 3 of
    // length 5 is wrapped. A segment that crosses either bound is skipped, not cut.
    void underline(Paragraph &para, int from, int to) const override
    {
        // The style is added once per document and reused by every span.
        ensureUnderlineStyle();
        for (const Segment &segment : para.segments) {
            if (segment.length == 0 || segment.start < from || segment.start + segment.length > to)
                continue;
            // The span is inserted where the node is and the node is then moved into it, so its
            // position in the paragraph is kept. Atoms such as text:s are wrapped too.
            pugi::xml_node span = segment.node.parent().insert_child_before("text:span", segment.node);
            span.append_attribute("text:style-name") = kUnderlineStyle;
            span.append_move(segment.node);
        }
    }

    void prepare(pugi::xml_node body) const override
    {
        // Readers write runs of like rows and cells once with a count; the
        // engine addresses each of them, so they are written out in full.
        constexpr int kMostRepeats = 1000;
        // Rows are expanded before cells. A row's copies therefore still carry its repeated cells,
        // and the next pass expands those cells in every copy.
        for (const char *what : {"table:table-row", "table:table-cell", "table:covered-table-cell"}) {
            const char *count = std::strcmp(what, "table:table-row") == 0 ? "table:number-rows-repeated"
                                                                          : "table:number-columns-repeated";
            const auto repeated = collect(
                body, [&](pugi::xml_node node) { return named(node, what) && node.attribute(count); }, true);
            for (pugi::xml_node node : repeated) {
                // A missing or unreadable count reads as 1, which makes no copies.
                const int times = node.attribute(count).as_int(1);
                // Counts above the limit stay collapsed and that node keeps its repeat attribute.
                if (times > kMostRepeats)
                    continue;
                // The count is removed before copying, so no copy carries it. A count of 3 leaves
                // the original plus two identical copies after it.
                node.remove_attribute(count);
                for (int i = 1; i < times; ++i)
                    node.parent().insert_copy_after(node, node);
            }
        }
    }

    void bookmarkNames(pugi::xml_node body, QStringList &names) const override
    {
        // Point bookmarks and range starts are listed, but ends are not, so each range bookmark's
        // name appears once.
        for (pugi::xml_node node : collect(body, [](pugi::xml_node n) {
                 return named(n, "text:bookmark") || named(n, "text:bookmark-start");
             }))
            names << attr(node, "text:name");
    }
    // Returns the point bookmark with a null end. Otherwise it returns the first start with that
    // name and the first end with the same name, or two null nodes when there is no start. When a
    // name is repeated, only its first occurrence is used.
    std::pair<pugi::xml_node, pugi::xml_node> bookmark(pugi::xml_node body, const QString &name) const override
    {
        const auto byName = [&](const char *what) {
            const auto found = collect(body, [&](pugi::xml_node n) { return named(n, what) && attr(n, "text:name") == name; });
            return found.empty() ? pugi::xml_node() : found.front();
        };
        if (pugi::xml_node point = byName("text:bookmark"))
            return {point, {}};
        const pugi::xml_node start = byName("text:bookmark-start");
        return {start, start ? byName("text:bookmark-end") : pugi::xml_node()};
    }
    bool isBookmarkMarker(pugi::xml_node node) const override
    {
        return named(node, "text:bookmark") || named(node, "text:bookmark-start") || named(node, "text:bookmark-end");
    }

    std::vector<pugi::xml_node> tables(pugi::xml_node body) const override
    {
        // Deep, so tables nested in cells are returned as well, each outer table before the tables
        // inside it.
        return collect(body, [](pugi::xml_node n) { return named(n, "table:table"); }, true);
    }
    // Rows inside header-row, rows and row-group wrappers are included. Nested tables are not
    // entered, so their rows are not counted.
    std::vector<pugi::xml_node> rows(pugi::xml_node table) const override
    {
        std::vector<pugi::xml_node> found;
        const std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node node) {
            for (pugi::xml_node child : node.children()) {
                if (named(child, "table:table-row"))
                    found.push_back(child);
                else if (named(child, "table:table-header-rows") || named(child, "table:table-rows")
                         || named(child, "table:table-row-group"))
                    walk(child);
            }
        };
        walk(table);
        return found;
    }
    // Covered cells are kept, so a cell's index matches its column even where cells are merged.
    std::vector<pugi::xml_node> cells(pugi::xml_node row) const override
    {
        std::vector<pugi::xml_node> found;
        for (pugi::xml_node child : row.children())
            if (named(child, "table:table-cell") || named(child, "table:covered-table-cell"))
                found.push_back(child);
        return found;
    }
    // The walk starts at the table's children. A nested table:table matches the test and ends the
    // descent, so its columns are not counted, and the if then drops the nested table itself.
    int columnCount(pugi::xml_node table) const override
    {
        int count = 0;
        for (pugi::xml_node column :
             collect(table, [](pugi::xml_node n) { return named(n, "table:table-column") || named(n, "table:table"); }))
            if (named(column, "table:table-column"))
                count += std::max(1, column.attribute("table:number-columns-repeated").as_int(1));
        // Without column elements, the widest row's cell count is used.
        if (count == 0)
            for (pugi::xml_node row : rows(table))
                count = std::max(count, int(cells(row).size()));
        return count;
    }
    // Bookmark markers are removed so the copy does not repeat a bookmark name.
    void clearCopiedRow(pugi::xml_node row) const override
    {
        removeAll(collect(row, [this](pugi::xml_node n) { return isBookmarkMarker(n); }, true));
        for (pugi::xml_node cell : cells(row)) {
            // The cell keeps its first text:p, or its first text:h when it has no text:p, together
            // with that paragraph's content. All other children are removed.
            pugi::xml_node keep = cell.child("text:p");
            if (!keep)
                keep = cell.child("text:h");
            std::vector<pugi::xml_node> extra;
            for (pugi::xml_node child : cell.children())
                if (child != keep)
                    extra.push_back(child);
            removeAll(extra);
            // A cell left with no paragraph gets an empty one, so it can still take text.
            if (!keep)
                cell.append_child("text:p");
            cell.remove_attribute("office:value-type");
        }
    }

    std::vector<pugi::xml_node> dropDowns(pugi::xml_node body) const override
    {
        // Not deep, because drop-down fields do not contain one another.
        return collect(body, [](pugi::xml_node n) { return named(n, "text:drop-down"); });
    }
    QString dropDownName(pugi::xml_node control) const override { return attr(control, "text:name"); }
    QStringList dropDownItems(pugi::xml_node control) const override
    {
        QStringList items;
        for (pugi::xml_node label : control.children("text:label"))
            items << attr(label, "text:value");
        return items;
    }
    // The shown value is the field's own text, meaning all of its direct text nodes joined
    // together.
    QString dropDownValue(pugi::xml_node control) const override
    {
        QString shown;
        for (pugi::xml_node child : control.children())
            if (child.type() == pugi::node_pcdata)
                shown += nodeText(child);
        return shown;
    }
    // The shown text is read before the labels go, so the label equal to it can be marked selected
    // again.
    void setDropDownItems(pugi::xml_node control, const QStringList &items) const override
    {
        const QString shown = dropDownValue(control);
        std::vector<pugi::xml_node> labels;
        for (pugi::xml_node label : control.children("text:label"))
            labels.push_back(label);
        removeAll(labels);
        // Prepending in reverse order leaves the labels in the given order ahead of the field's
        // text. For items A, B, the field gets B and then A in front of it.
        for (auto item = items.crbegin(); item != items.crend(); ++item) {
            pugi::xml_node label = control.prepend_child("text:label");
            setAttr(label, "text:value", *item);
            if (*item == shown)
                label.append_attribute("text:current-selected") = "true";
        }
    }
    // The given value replaces the shown text even when no label has it; in that case no label
    // stays marked selected.
    void setDropDownValue(pugi::xml_node control, const QString &value) const override
    {
        std::vector<pugi::xml_node> texts;
        for (pugi::xml_node child : control.children()) {
            if (child.type() == pugi::node_pcdata)
                texts.push_back(child);
            else if (named(child, "text:label")) {
                child.remove_attribute("text:current-selected");
                if (attr(child, "text:value") == value)
                    child.append_attribute("text:current-selected") = "true";
            }
        }
        // All old text nodes are removed and one new node is appended after the labels.
        removeAll(texts);
        setNodeText(control.append_child(pugi::node_pcdata), value);
    }

private:
    // Text and CDATA nodes become text segments. Span, link and meta are descended into. text:s,
    // text:tab and text:line-break become atoms as spaces, a tab and a vertical tab. Any other
    // element, a bookmark for example, adds no text.
    void walk(Paragraph &para, pugi::xml_node node) const
    {
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                const int start = int(para.text.size());
                para.segments.push_back({child, start, int(appendNodeText(para.text, child)), false});
            } else if (named(child, "text:span") || named(child, "text:a") || named(child, "text:meta")) {
                walk(para, child);
            } else if (named(child, "text:s")) {
                // A missing or zero text:c still counts as one space.
                addAtom(para, child, QString(std::max(1, child.attribute("text:c").as_int(1)), u' '));
            } else if (named(child, "text:tab")) {
                addAtom(para, child, QStringLiteral("\t"));
            } else if (named(child, "text:line-break")) {
                addAtom(para, child, QStringLiteral("\v"));
            }
        }
    }
    // Atom segments are flagged, so the engine can tell them from text nodes it may edit.
    static void addAtom(Paragraph &para, pugi::xml_node node, const QString &text)
    {
        para.segments.push_back({node, int(para.text.size()), int(text.size()), true});
        para.text += text;
    }

    void ensureUnderlineStyle() const
    {
        pugi::xml_node root = m_doc.document_element();
        pugi::xml_node styles = root.child("office:automatic-styles");
        // The automatic styles are created before office:body when absent.
        if (!styles)
            styles = root.insert_child_before("office:automatic-styles", root.child("office:body"));
        // An existing style with the name ends the call, so repeated underlining adds the style
        // only once.
        for (pugi::xml_node style : styles.children("style:style"))
            if (std::strcmp(style.attribute("style:name").value(), kUnderlineStyle) == 0)
                return;
        pugi::xml_node style = styles.append_child("style:style");
        style.append_attribute("style:name") = kUnderlineStyle;
        style.append_attribute("style:family") = "text";
        pugi::xml_node properties = style.append_child("style:text-properties");
        properties.append_attribute("style:text-underline-style") = "solid";
        properties.append_attribute("style:text-underline-width") = "auto";
        properties.append_attribute("style:text-underline-color") = "font-color";
    }

    // The document owns every node handled here; the dialect only refers to it.
    pugi::xml_document &m_doc;
};

// ---------------------------------------------------------------- OOXML

// The order of the run properties the schema requires.
constexpr const char *kRunPropertyOrder[] = {
    "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike", "w:dstrike",
    "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish", "w:webHidden",
    "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs", "w:highlight", "w:u", "w:effect",
    "w:bdr", "w:shd", "w:fitText", "w:vertAlign", "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout",
    "w:specVanish", "w:oMath"};

// A name not in the list ranks after every listed one, so an unknown property never gets placed
// ahead of w:u.
int runPropertyRank(const char *name)
{
    for (size_t i = 0; i < std::size(kRunPropertyOrder); ++i)
        if (std::strcmp(kRunPropertyOrder[i], name) == 0)
            return int(i);
    return int(std::size(kRunPropertyOrder));
}

// The text holder is the text node inside a w:t, and its leaf is that w:t. Tabs, breaks and the
// like are elements inside runs.
class DocxDialect final : public Dialect
{
public:
    pugi::xml_node body(const pugi::xml_document &doc) const override
    {
        return doc.document_element().child("w:body");
    }
    bool isParagraph(pugi::xml_node node) const override { return named(node, "w:p"); }
    // The body's final section properties are not paragraph text.
    bool isOutsideText(pugi::xml_node node) const override { return named(node, "w:sectPr"); }

    void flatten(Paragraph &para) const override { walk(para, para.node); }

    // The new w:t goes inside the atom's run, so the text takes that run's formatting. The return
    // value is the text node, not the w:t.
    pugi::xml_node holderBeside(pugi::xml_node atom, bool before) const override
    {
        pugi::xml_node t = before ? atom.parent().insert_child_before("w:t", atom)
                                  : atom.parent().insert_child_after("w:t", atom);
        return t.append_child(pugi::node_pcdata);
    }
    pugi::xml_node holderIn(pugi::xml_node para) const override
    {
        // Only runs that are direct children of the paragraph are looked at; runs inside
        // hyperlinks and other wrappers are not.
        pugi::xml_node run = para.last_child();
        while (run && !named(run, "w:r"))
            run = run.previous_sibling();
        if (!run) {
            run = para.append_child("w:r");
            // The paragraph mark's formatting, less its revision marks.
            if (pugi::xml_node mark = para.child("w:pPr").child("w:rPr")) {
                pugi::xml_node properties = run.append_copy(mark);
                for (const char *revision : {"w:ins", "w:del", "w:moveFrom", "w:moveTo"})
                    properties.remove_child(revision);
            }
        }
        return run.append_child("w:t").append_child(pugi::node_pcdata);
    }
    pugi::xml_node leafOf(pugi::xml_node holder) const override { return holder.parent(); }
    // The tail w:t goes right after the holder's w:t in the same run. "Hello" at offset 2 leaves
    // "He" and "llo" there.
    pugi::xml_node splitHolder(pugi::xml_node holder, int offset) const override
    {
        const QString text = nodeText(holder);
        const pugi::xml_node t = holder.parent();
        pugi::xml_node tail = t.parent().insert_child_after("w:t", t).append_child(pugi::node_pcdata);
        setHolderText(tail, text.mid(offset));
        setHolderText(holder, text.left(offset));
        return tail;
    }
    void setHolderText(pugi::xml_node holder, const QString &text) const override
    {
        setNodeText(holder, text);
        pugi::xml_node t = holder.parent();
        // OOXML readers may drop leading and trailing spaces in a w:t without
        // xml:space="preserve"; every holder whose text is set gets it.
        if (!t.attribute("xml:space"))
            t.append_attribute("xml:space") = "preserve";
    }
    void insertAtom(pugi::xml_node holder, const Piece &piece) const override
    {
        const pugi::xml_node t = holder.parent();
        // The atom goes before the holder's w:t inside the run. Tab becomes w:tab and every other
        // kind becomes w:br.
        t.parent().insert_child_before(piece.kind == PieceKind::Tab ? "w:tab" : "w:br", t);
    }
    // Each atom here stands for one character, so shortening always removes it and the count is
    // not used.
    void shortenAtom(pugi::xml_node atom, int) const override { atom.parent().remove_child(atom); }
    // The copy gets the original's attributes minus the ids, plus copies of its own property
    // children, and no content.
    pugi::xml_node cloneEmpty(pugi::xml_node element) const override
    {
        pugi::xml_node copy = element.parent().insert_child_after(element.name(), element);
        copyAttributes(element, copy);
        for (const char *properties : {"w:pPr", "w:rPr", "w:sdtPr", "w:trPr", "w:tcPr"}) {
            if (pugi::xml_node own = element.child(properties)) {
                pugi::xml_node copied = copy.append_copy(own);
                // A copied w:id is removed so the copy does not repeat it.
                copied.remove_child("w:id");
                // A section ends with the paragraph's second half.
                if (pugi::xml_node section = own.child("w:sectPr"))
                    own.remove_child(section);
            }
        }
        return copy;
    }
    // Only w:t elements with no text are removed. Other elements are searched through, and the
    // result tells whether anything was removed.
    bool removeEmptyText(pugi::xml_node para) const override
    {
        std::vector<pugi::xml_node> empty;
        std::vector<pugi::xml_node> stack{para};
        while (!stack.empty()) {
            const pugi::xml_node node = stack.back();
            stack.pop_back();
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
                if (child.type() != pugi::node_element)
                    continue;
                if (named(child, "w:t")) {
                    if (*child.child_value() == '\0')
                        empty.push_back(child);
                } else {
                    stack.push_back(child);
                }
            }
        }
        removeAll(empty);
        return !empty.empty();
    }
    // Spaces stay as typed inside w:t, so runs of blanks need no atoms.
    bool collapsesBlanks() const override { return false; }

    void underline(Paragraph &para, int from, int to) const override
    {
        // Text segments are underlined through their w:t and atoms through their own element. As
        // in the ODF dialect, a segment that crosses the bounds is skipped.
        std::vector<pugi::xml_node> leaves;
        for (const Segment &segment : para.segments)
            if (segment.length > 0 && segment.start >= from && segment.start + segment.length <= to)
                leaves.push_back(segment.atom ? segment.node : segment.node.parent());
        if (leaves.empty())
            return;
        // Each underlined piece begins a run of its own, and the last one
        // ends its run, so no character outside gets the underline.
        std::vector<pugi::xml_node> runs;
        for (const pugi::xml_node &leaf : leaves) {
            pugi::xml_node run = leaf.parent();
            if (!named(run, "w:r"))
                continue;
            // Run properties come first in a run and are not content, so they do not count as
            // something before the leaf.
            pugi::xml_node before = leaf.previous_sibling();
            while (before && named(before, "w:rPr"))
                before = before.previous_sibling();
            // A leaf with content before it starts a new run, unless that run was just split off
            // by an earlier leaf. A leaf that is first in its run needs no split.
            if (before && (runs.empty() || runs.back() != run))
                run = moveToNewRun(run, leaf);
            else if (before)
                continue;
            runs.push_back(run);
        }
        // Content after the last leaf moves to a run of its own. For a run with w:t "ab", "cd",
        // "ef" where only "cd" is underlined, this leaves three runs and only the middle one
        // underlined.
        if (pugi::xml_node after = leaves.back().next_sibling(); after && named(leaves.back().parent(), "w:r"))
            moveToNewRun(leaves.back().parent(), after);
        for (pugi::xml_node run : runs) {
            pugi::xml_node properties = run.child("w:rPr");
            // The schema requires w:rPr to be the first child of a run, hence prepend.
            if (!properties)
                properties = run.prepend_child("w:rPr");
            pugi::xml_node u = properties.child("w:u");
            if (!u) {
                pugi::xml_node next = properties.first_child();
                // The new w:u goes before the first property that ranks after it. In w:b, w:sz,
                // w:lang it lands between w:sz and w:lang.
                while (next && runPropertyRank(next.name()) <= runPropertyRank("w:u"))
                    next = next.next_sibling();
                u = next ? properties.insert_child_before("w:u", next) : properties.append_child("w:u");
            }
            // An existing w:u is reset to a single line, whatever style it had.
            setAttr(u, "w:val", QStringLiteral("single"));
        }
    }

    void bookmarkNames(pugi::xml_node body, QStringList &names) const override
    {
        for (pugi::xml_node node : collect(body, [](pugi::xml_node n) { return named(n, "w:bookmarkStart"); }, true))
            if (attr(node, "w:name") != u"_GoBack")
                names << attr(node, "w:name");
    }
    std::pair<pugi::xml_node, pugi::xml_node> bookmark(pugi::xml_node body, const QString &name) const override
    {
        const auto starts = collect(
            body, [&](pugi::xml_node n) { return named(n, "w:bookmarkStart") && attr(n, "w:name") == name; }, true);
        // Only the first start with the name counts, and its end is found by the shared w:id,
        // because OOXML pairs start and end by id.
        if (starts.empty())
            return {};
        const QString id = attr(starts.front(), "w:id");
        const auto ends = collect(
            body, [&](pugi::xml_node n) { return named(n, "w:bookmarkEnd") && attr(n, "w:id") == id; }, true);
        return {starts.front(), ends.empty() ? pugi::xml_node() : ends.front()};
    }
    bool isBookmarkMarker(pugi::xml_node node) const override
    {
        return named(node, "w:bookmarkStart") || named(node, "w:bookmarkEnd");
    }

    std::vector<pugi::xml_node> tables(pugi::xml_node body) const override
    {
        return collect(body, [](pugi::xml_node n) { return named(n, "w:tbl"); }, true);
    }
    // Only direct w:tr children are taken; rows nested in other elements are not looked for.
    std::vector<pugi::xml_node> rows(pugi::xml_node table) const override
    {
        std::vector<pugi::xml_node> found;
        for (pugi::xml_node row : table.children("w:tr"))
            found.push_back(row);
        return found;
    }
    std::vector<pugi::xml_node> cells(pugi::xml_node row) const override
    {
        std::vector<pugi::xml_node> found;
        for (pugi::xml_node cell : row.children("w:tc"))
            found.push_back(cell);
        return found;
    }
    // The grid columns give the count; without a grid, the widest row's cell count is used.
    int columnCount(pugi::xml_node table) const override
    {
        int count = 0;
        for ([[maybe_unused]] pugi::xml_node column : table.child("w:tblGrid").children("w:gridCol"))
            ++count;
        if (count == 0)
            for (pugi::xml_node row : rows(table))
                count = std::max(count, int(cells(row).size()));
        return count;
    }
    void clearCopiedRow(pugi::xml_node row) const override
    {
        removeAll(collect(row, [this](pugi::xml_node n) { return isBookmarkMarker(n); }, true));
        for (pugi::xml_node p : collect(row, [](pugi::xml_node n) { return named(n, "w:p"); }, true)) {
            // Paragraph ids must stay unique, so the copy's paragraphs drop them.
            p.remove_attribute("w14:paraId");
            p.remove_attribute("w14:textId");
        }
        for (pugi::xml_node cell : cells(row)) {
            // Each cell keeps its properties and its first paragraph with that paragraph's
            // content; every other child is removed.
            const pugi::xml_node keep = cell.child("w:p");
            std::vector<pugi::xml_node> extra;
            for (pugi::xml_node child : cell.children())
                if (child != keep && !named(child, "w:tcPr"))
                    extra.push_back(child);
            removeAll(extra);
            if (!keep)
                cell.append_child("w:p");
        }
    }

    std::vector<pugi::xml_node> dropDowns(pugi::xml_node body) const override
    {
        // Only content controls with a drop-down list or a combo box count.
        return collect(
            body, [](pugi::xml_node n) { return named(n, "w:sdt") && list(n); }, true);
    }
    QString dropDownName(pugi::xml_node control) const override
    {
        const pugi::xml_node properties = control.child("w:sdtPr");
        const QString tag = attr(properties.child("w:tag"), "w:val");
        // The tag names the control and the alias stands in when the tag is empty.
        return tag.isEmpty() ? attr(properties.child("w:alias"), "w:val") : tag;
    }
    QStringList dropDownItems(pugi::xml_node control) const override
    {
        QStringList items;
        for (pugi::xml_node item : list(control).children("w:listItem")) {
            const QString shown = attr(item, "w:displayText");
            // The shown text is used, or the stored value when no text is shown.
            items << (shown.isEmpty() ? attr(item, "w:value") : shown);
        }
        return items;
    }
    QString dropDownValue(pugi::xml_node control) const override
    {
        QString value;
        for (pugi::xml_node t : texts(control))
            value += QString::fromUtf8(t.child_value());
        return value;
    }
    void setDropDownItems(pugi::xml_node control, const QStringList &items) const override
    {
        pugi::xml_node owner = list(control);
        std::vector<pugi::xml_node> old;
        for (pugi::xml_node item : owner.children("w:listItem"))
            old.push_back(item);
        removeAll(old);
        // Each new item takes the same text as both its display text and its value.
        for (const QString &item : items) {
            pugi::xml_node added = owner.append_child("w:listItem");
            setAttr(added, "w:displayText", item);
            setAttr(added, "w:value", item);
        }
    }
    void setDropDownValue(pugi::xml_node control, const QString &value) const override
    {
        pugi::xml_node properties = control.child("w:sdtPr");
        // Without this removal, Word would keep treating the new text as the control's
        // placeholder.
        properties.remove_child("w:showingPlcHdr");
        setAttr(list(control), "w:lastValue", value);
        pugi::xml_node content = control.child("w:sdtContent");
        if (!content)
            content = control.append_child("w:sdtContent");
        // The placeholder's grey style goes with the placeholder.
        for (pugi::xml_node style : collect(
                 content, [](pugi::xml_node n) { return named(n, "w:rStyle") && attr(n, "w:val") == u"PlaceholderText"; },
                 true))
            style.parent().remove_child(style);
        std::vector<pugi::xml_node> found = texts(control);
        // A control with no text yet gets a run in its first paragraph, or directly in the
        // content, formatted like the control's run properties.
        if (found.empty()) {
            pugi::xml_node owner = content.child("w:p") ? content.child("w:p") : content;
            pugi::xml_node run = owner.append_child("w:r");
            if (pugi::xml_node format = properties.child("w:rPr"))
                run.append_copy(format);
            found.push_back(run.append_child("w:t"));
        }
        // The first w:t is emptied and takes the whole value. The other w:t elements are removed,
        // while their runs stay in place.
        pugi::xml_node first = found.front();
        while (first.first_child())
            first.remove_child(first.first_child());
        setHolderText(first.append_child(pugi::node_pcdata), value);
        found.erase(found.begin());
        removeAll(found);
    }

private:
    // A drop-down list is preferred over a combo box; a control with neither gives a null node.
    static pugi::xml_node list(pugi::xml_node control)
    {
        const pugi::xml_node properties = control.child("w:sdtPr");
        pugi::xml_node found = properties.child("w:dropDownList");
        return found ? found : properties.child("w:comboBox");
    }
    static std::vector<pugi::xml_node> texts(pugi::xml_node control)
    {
        return collect(
            control.child("w:sdtContent"), [](pugi::xml_node n) { return named(n, "w:t"); }, false);
    }
    // The clone keeps the run's properties and then takes from and every sibling after it, in
    // order, so the split keeps the text sequence.
    pugi::xml_node moveToNewRun(pugi::xml_node run, pugi::xml_node from) const
    {
        pugi::xml_node copy = cloneEmpty(run);
        for (pugi::xml_node moving = from; moving;) {
            const pugi::xml_node next = moving.next_sibling();
            copy.append_move(moving);
            moving = next;
        }
        return copy;
    }

    void walk(Paragraph &para, pugi::xml_node node) const
    {
        // Each element's name is looked at once: flattening is most of the
        // work of filling a template.
        const auto is = [](const char *name, const char *wanted) { return std::strcmp(name, wanted) == 0; };
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            // Each child's name is compared once. w:del and w:moveFrom are not descended into, so
            // text marked deleted or moved away stays out of the paragraph text.
            if (child.type() != pugi::node_element)
                continue;
            const char *name = child.name();
            if (is(name, "w:r")) {
                for (pugi::xml_node item = child.first_child(); item; item = item.next_sibling()) {
                    if (item.type() != pugi::node_element)
                        continue;
                    const char *itemName = item.name();
                    if (is(itemName, "w:t")) {
                        pugi::xml_node text = item.first_child();
                        // An empty w:t has no child node, so it gives no segment.
                        if (text.type() != pugi::node_pcdata)
                            continue;
                        const int start = int(para.text.size());
                        para.segments.push_back({text, start, int(appendNodeText(para.text, text)), false});
                    } else if (is(itemName, "w:tab")) {
                        addAtom(para, item, u'\t');
                    } else if (is(itemName, "w:br")) {
                        const std::string_view type = item.attribute("w:type").value();
                        // A plain or text-wrapping break is a line break (vertical tab); page and
                        // column breaks become form feeds.
                        addAtom(para, item, type.empty() || type == "textWrapping" ? u'\v' : u'\f');
                    } else if (is(itemName, "w:cr")) {
                        addAtom(para, item, u'\v');
                    } else if (is(itemName, "w:noBreakHyphen")) {
                        // Shown as U+2011, the non-breaking hyphen.
                        addAtom(para, item, QChar(0x2011));
                    }
                }
            } else if (is(name, "w:sdt")) {
                walk(para, child.child("w:sdtContent"));
            } else if (is(name, "w:hyperlink") || is(name, "w:smartTag") || is(name, "w:customXml")
                       || is(name, "w:ins") || is(name, "w:moveTo") || is(name, "w:fldSimple") || is(name, "w:dir")
                       || is(name, "w:bdo")) {
                walk(para, child);
            }
        }
    }
    // Every OOXML atom stands for exactly one character, which is why shortening simply removes
    // it.
    static void addAtom(Paragraph &para, pugi::xml_node node, QChar c)
    {
        para.segments.push_back({node, int(para.text.size()), 1, true});
        para.text += c;
    }
};

} // namespace

// The ODF dialect needs the document to add its underline style; the OOXML one needs nothing.
std::unique_ptr<Dialect> makeOdtDialect(pugi::xml_document &doc)
{
    return std::make_unique<OdtDialect>(doc);
}

std::unique_ptr<Dialect> makeDocxDialect()
{
    return std::make_unique<DocxDialect>();
}

} // namespace zelvar::documents
