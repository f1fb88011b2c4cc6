/*
 * Draws a grid's horizontal header with titles wrapped over several lines, numbered sort markers,
 * one highlighted column and an optional filter row under the titles. The header's height follows
 * the lines that the titles need at their current widths. That count is worked out again on
 * resize, count and geometry changes, and the owning view then lays itself out again. A click on
 * the filter row opens a line editor over that cell; its text is kept per column and reported
 * through filterEdited. A plain click on a title is reported through titleClicked, with the
 * modifiers.
 */
#include "ui/grid_header.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionHeader>

namespace zelvar::ui {

namespace {
constexpr int kTextMargin = 3;
// Room for the sort arrow. linesNeeded takes it from every title's width, marked or not.
constexpr int kMarkerWidth = 12;
// Titles longer than this many lines are cut.
constexpr int kMostLines = 4;
} // namespace

GridHeader::GridHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    // A narrower column may need more lines for its title.
    auto relayout = [this] {
        const int lines = linesNeeded();
        // When the line count is unchanged, no relayout is done.
        if (lines == m_linesShown)
            return;
        m_linesShown = lines;
        updateGeometry();
        if (QWidget *view = parentWidget())
            QMetaObject::invokeMethod(view, "updateGeometries", Qt::QueuedConnection);
    };
    connect(this, &QHeaderView::sectionResized, this, relayout);
    connect(this, &QHeaderView::sectionCountChanged, this, relayout);
    connect(this, &QHeaderView::geometriesChanged, this, relayout);
}

int GridHeader::titleFlags(const QString &title, int width) const
{
    // A word longer than its column breaks inside rather than being cut at both sides.
    const QFontMetrics fm(font());
    // Splits on runs of white space. With a 60-pixel column and a 75-pixel word, the title wraps
    // anywhere; otherwise it wraps only between words.
    for (const QString &word : title.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > width)
            return Qt::TextWrapAnywhere;
    return Qt::TextWordWrap;
}

int GridHeader::linesNeeded() const
{
    int lines = m_lines;
    if (!model())
        return lines;
    const QFontMetrics fm(font());
    for (int logical = 0; logical < count(); ++logical) {
        if (isSectionHidden(logical))
            continue;
        const QString title = model()->headerData(logical, orientation(), Qt::DisplayRole).toString();
        // A 100-pixel column leaves 100 - 6 - 12 = 82 pixels for its title, and never less than 1.
        const int width = std::max(1, sectionSize(logical) - 2 * kTextMargin - kMarkerWidth);
        const QRect r = fm.boundingRect(QRect(0, 0, width, 100000), titleFlags(title, width), title);
        // Rounds up: a title 45 pixels high with a line spacing of 15 needs (45 + 14) / 15 = 3
        // lines.
        lines = std::max(lines, (r.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
    }
    return std::min(lines, kMostLines);
}

void GridHeader::setLines(int lines)
{
    // Fewer than one line is taken as one.
    m_lines = std::max(1, lines);
    m_linesShown = linesNeeded();
    updateGeometry();
    viewport()->update();
}

void GridHeader::setSortMarkers(const QList<SortMarker> &markers)
{
    m_markers = markers;
    viewport()->update();
}

QSize GridHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    // With a line spacing of 15, two lines and no filter row, the height is 30 + 6 + 2 = 38.
    const int height = fontMetrics().lineSpacing() * std::max(m_lines, m_linesShown) + 2 * kTextMargin + 2 + filterHeight();
    size.setHeight(height);
    return size;
}

void GridHeader::setHighlighted(int logicalIndex)
{
    m_highlighted = logicalIndex;
    viewport()->update();
}

// ---- the filter row ----

int GridHeader::filterHeight() const
{
    return m_filterRow ? fontMetrics().height() + 6 : 0;
}

void GridHeader::setFilterRowVisible(bool visible)
{
    if (m_filterRow == visible)
        return;
    // Closes an open editor, so none is left over the strip being removed.
    if (!visible)
        closeFilterEditor();
    m_filterRow = visible;
    updateGeometry();
    if (QWidget *view = parentWidget())
        QMetaObject::invokeMethod(view, "updateGeometries");
    viewport()->update();
}

void GridHeader::setFilterText(int logicalIndex, const QString &text)
{
    // An empty text removes the column's entry, so m_filters holds only the columns that have a
    // filter.
    if (text.isEmpty())
        m_filters.remove(logicalIndex);
    else
        m_filters.insert(logicalIndex, text);
    viewport()->update();
}

void GridHeader::clearFilterTexts()
{
    closeFilterEditor();
    m_filters.clear();
    viewport()->update();
}

QRect GridHeader::filterRect(int logicalIndex) const
{
    const int x = sectionViewportPosition(logicalIndex);
    const int h = filterHeight();
    return QRect(x, height() - h, sectionSize(logicalIndex), h);
}

QLineEdit *GridHeader::editFilter(int logicalIndex)
{
    // Returns null when the filter row is hidden, or when the column is out of range or hidden. A
    // press past the last section gives -1 and ends here.
    if (!m_filterRow || logicalIndex < 0 || logicalIndex >= count() || isSectionHidden(logicalIndex))
        return nullptr;
    closeFilterEditor();
    m_editedSection = logicalIndex;
    auto *editor = new QLineEdit(viewport());
    m_filterEditor = editor;
    editor->setObjectName(QStringLiteral("filterEditor"));
    editor->setFrame(false);
    editor->setText(m_filters.value(logicalIndex));
    editor->setGeometry(filterRect(logicalIndex).adjusted(1, 1, -1, -1));
    // When set, m_filterValues gives the column's values for a completer that matches anywhere in
    // the text, ignoring case.
    if (m_filterValues) {
        auto *completer = new QCompleter(m_filterValues(logicalIndex), editor);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        editor->setCompleter(completer);
    }
    // Each keystroke stores the text, so the painted cell and filterEdited follow as the user
    // types.
    connect(editor, &QLineEdit::textChanged, this, [this, logicalIndex](const QString &text) {
        setFilterText(logicalIndex, text);
        emit filterEdited(logicalIndex, text);
    });
    // Closing waits for the event loop, so the editor is hidden and deleted only after
    // editingFinished has returned.
    connect(editor, &QLineEdit::editingFinished, this, [this] { QMetaObject::invokeMethod(this, [this] { closeFilterEditor(); }, Qt::QueuedConnection); });
    editor->show();
    editor->setFocus();
    return editor;
}

void GridHeader::closeFilterEditor()
{
    if (m_filterEditor) {
        m_filterEditor->hide();
        m_filterEditor->deleteLater();
    }
    m_filterEditor = nullptr;
    m_editedSection = -1;
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The frame and background come from the style; the title is drawn here
    // because the style would cut it to one line.
    QStyleOptionHeaderV2 opt;
    initStyleOption(&opt);
    initStyleOptionForIndex(&opt, logicalIndex);
    const QString title = opt.text;
    opt.rect = rect;
    // With text, icon and sort indicator cleared, the style draws only the frame and background of
    // the title area.
    opt.text.clear();
    opt.icon = QIcon();
    opt.sortIndicator = QStyleOptionHeader::None;
    const int filter = filterHeight();
    const QRect titleArea = rect.adjusted(0, 0, 0, -filter);
    opt.rect = titleArea;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    if (logicalIndex == m_highlighted)
        painter->fillRect(titleArea.adjusted(1, 1, -1, -1), palette().color(QPalette::Highlight).lighter(170));
    if (filter > 0) {
        const QRect box(rect.left(), rect.bottom() - filter + 1, rect.width(), filter);
        painter->fillRect(box, palette().color(QPalette::Base));
        painter->setPen(palette().color(QPalette::Mid));
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(palette().color(QPalette::Text));
        painter->drawText(box.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          m_filters.value(logicalIndex));
    }
    painter->restore();

    int place = -1;
    bool descending = false;
    // place counts from 0 in m_markers; if a column is listed twice, the last entry wins.
    for (int i = 0; i < m_markers.size(); ++i)
        if (m_markers[i].column == logicalIndex) {
            place = i;
            descending = m_markers[i].descending;
        }

    QRect textRect = titleArea.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin);
    if (place >= 0)
        textRect.setRight(textRect.right() - kMarkerWidth);
    painter->save();
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setClipRect(titleArea);
    const QVariant alignment = model() ? model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole) : QVariant();
    // The model's alignment role, when it is given, replaces the default centred alignment. The
    // wrap flag is added in both cases.
    const int flags = (alignment.isValid() ? alignment.toInt() : int(defaultAlignment())) | titleFlags(title, textRect.width());
    painter->drawText(textRect, flags, title);

    if (place >= 0) {
        const QRect markerRect(titleArea.right() - kTextMargin - kMarkerWidth + 2, titleArea.center().y() - 4, kMarkerWidth - 4, 8);
        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = markerRect;
        style()->drawPrimitive(descending ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowUp, &arrow,
                               painter, this);
        // Numbers show only when several columns sort; the second marker reads 2.
        if (m_markers.size() > 1) {
            QFont small = font();
            // 70 percent of the font, but at least 5 points: 9 points gives 6.3, and 6 points
            // gives 5.
            small.setPointSizeF(std::max(5.0, small.pointSizeF() * 0.7));
            painter->setFont(small);
            const QRect numberRect(markerRect.left(), markerRect.bottom() + 1, markerRect.width(),
                                   QFontMetrics(small).height());
            painter->drawText(numberRect, Qt::AlignHCenter | Qt::AlignTop, QString::number(place + 1));
        }
    }
    painter->restore();
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A left press in the bottom filterHeight pixels opens that column's filter editor.
    // QHeaderView never sees the press, so it starts no sort, move or resize.
    if (m_filterRow && event->button() == Qt::LeftButton && pos.y() >= height() - filterHeight()) {
        m_pressedSection = -1;
        editFilter(logicalIndexAt(pos));  // a click on a filter cell is no title click
        event->accept();
        return;
    }
    m_pressedSection = logicalIndexAt(pos);
    QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that became a resize or a move of the column is not a click;
    // QHeaderView emits sectionClicked only for a plain click.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int pressed = m_pressedSection;
    m_pressedSection = -1;
    bool clicked = false;
    // The lambda holds locals by reference, so the connection is dropped as soon as the base call
    // returns. clicked is set only when the clicked section is the one pressed.
    const auto connection = connect(this, &QHeaderView::sectionClicked, this, [&](int logical) {
        clicked = logical == pressed;
    });
    QHeaderView::mouseReleaseEvent(event);
    disconnect(connection);
    // pressed is -1 after a press on the filter row or outside any section, and then no
    // titleClicked is sent.
    if (clicked && pressed >= 0)
        emit titleClicked(pressed, modifiers);
}

} // namespace zelvar::ui
