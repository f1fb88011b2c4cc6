/*
 * A QTableView over a DatasetModel that keeps its current cell and the dataset's current row in
 * step in both directions; m_following stops either side from echoing the other. Columns come from
 * a Column list matched to dataset fields by name. Frozen columns, per-field delegates, read-only
 * fields, sort markers and header filters are applied both to this view and to the view built by
 * GridFrozenColumns. Ticked rows live in GridRowSelection, apart from Qt's selection, which is
 * switched off. The grid also totals columns in a footer, turns header filter texts into
 * Predicates, saves and restores its column layout in an IniFile, and prints the shown columns
 * scaled to a page.
 */
#include "ui/data_grid.h"

#include "data/dataset_model.h"
#include "base/decimal.h"
#include "base/ini_file.h"
#include "data/display_format.h"
#include "ui/dialogs.h"
#include "ui/grid_footer.h"
#include "ui/grid_frozen_columns.h"
#include "ui/grid_header.h"
#include "ui/grid_incremental_search.h"
#include "ui/grid_item_delegate.h"
#include "ui/grid_row_header.h"
#include "ui/grid_row_selection.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QKeyEvent>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

namespace zelvar::ui {

namespace {
// Space above and below the text of a row, and the grid line.
constexpr int kRowPadding = 5;
} // namespace

DataGrid::DataGrid(QWidget *parent)
    : QTableView(parent)
    , m_header(new GridHeader(this))
    , m_rowHeader(nullptr)
    , m_selection(new GridRowSelection(this))
    , m_frozen(nullptr)
    , m_search(nullptr)
{
    // The custom header brings the filter row, sort markers and title clicks; making its sections
    // movable lets applyColumns reorder them.
    setHorizontalHeader(m_header);
    m_header->setSectionsMovable(true);
    m_header->setStretchLastSection(false);
    // The row header is handed m_selection, which the initializer list has already created.
    m_rowHeader = new GridRowHeader(m_selection, this);
    setVerticalHeader(m_rowHeader);
    setItemDelegate(new GridItemDelegate(this));
    // The selection model shows the ticked rows only; clicks move the
    // current cell.
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(true);

    m_frozen = new GridFrozenColumns(this);
    // The frozen part can build a new view with a new header, so each time it does, the selection
    // watches that view and the header gets the same filter hookups as the main one.
    connect(m_frozen, &GridFrozenColumns::viewCreated, m_selection, &GridRowSelection::watch);
    connect(m_frozen, &GridFrozenColumns::viewCreated, this, [this] {
        if (GridHeader *h = m_frozen->header()) {
            connect(h, &GridHeader::filterEdited, this, &DataGrid::onFilterEdited);
            h->setFilterValues([this](int logical) { return columnValues(logical); });
        }
    });
    connect(m_header, &GridHeader::filterEdited, this, &DataGrid::onFilterEdited);
    // Either header gets its list of a column's values from columnValues.
    m_header->setFilterValues([this](int logical) { return columnValues(logical); });
    m_footer = new GridFooter(this, m_frozen);
    m_footer->hide();
    // The footer paints totals under the columns, so it repaints whenever scrolling, resizing or
    // moving changes where the columns lie.
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, m_footer, qOverload<>(&QWidget::update));
    connect(m_header, &QHeaderView::sectionResized, m_footer, qOverload<>(&QWidget::update));
    connect(m_header, &QHeaderView::sectionMoved, m_footer, qOverload<>(&QWidget::update));
    connect(m_frozen, &GridFrozenColumns::titleClicked, this, &DataGrid::onTitleClicked);
    connect(m_header, &GridHeader::titleClicked, this, &DataGrid::onTitleClicked);
    connect(m_rowHeader, &GridRowHeader::rowClicked, this, &DataGrid::onRowHeaderClicked);

    // Type-ahead searches the current column, or the last column visited when there is no current
    // cell.
    m_search = new GridIncrementalSearch([this](const QString &text) {
        return findRowStartingWith(currentIndex().isValid() ? currentIndex().column() : m_lastColumn, text);
    }, this);
    // Comes last because it uses m_rowHeader and m_frozen, which are both built above.
    applyRowHeight();
}

DataGrid::~DataGrid() = default;

// ---- data ----

void DataGrid::setDatasetModel(DatasetModel *model)
{
    // The old model's connections to this grid are dropped, so a replaced model no longer moves
    // the current row or refreshes the footer.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    // -1 matches no real column count, so the next reset is sure to reapply the columns.
    m_appliedFieldCount = -1;
    setModel(model);
    m_selection->attach();
    if (!model)
        return;
    connect(model, &DatasetModel::currentRowChanged, this, &DataGrid::followDataset);
    connect(model, &QAbstractItemModel::modelReset, this, &DataGrid::updateFooter);
    connect(model, &QAbstractItemModel::rowsInserted, this, &DataGrid::updateFooter);
    connect(model, &QAbstractItemModel::dataChanged, this, &DataGrid::updateFooter);
    // On a reset the columns are laid out again only when the field count has changed, so a
    // requery with the same fields keeps the user's order and widths; the current cell is then
    // placed again from the dataset's row.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        if (m_model->columnCount() != m_appliedFieldCount)
            applyColumns();
        followDataset(dataset() ? dataset()->currentRow() : -1);
    });
    applyColumns();
    followDataset(dataset() ? dataset()->currentRow() : -1);
}

Dataset *DataGrid::dataset() const
{
    return m_model ? m_model->dataset() : nullptr;
}

// The view moves after the dataset, keeping its column.
void DataGrid::followDataset(int row)
{
    // m_following is set while currentChanged moves the dataset, so the dataset's
    // currentRowChanged echo stops here.
    if (m_following || !m_model)
        return;
    m_following = true;
    // A row out of range, including -1 for no row, clears the current cell.
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else if (currentIndex().row() != row) {
        int column = currentIndex().isValid() ? currentIndex().column() : m_lastColumn;
        // If the remembered column is gone or hidden, the first visible column in screen order is
        // taken; for example, with logical column 0 hidden and column 3 dragged to the front,
        // column 3 is chosen.
        if (column < 0 || column >= m_model->columnCount() || isColumnHidden(column)) {
            column = -1;
            for (int visual = 0; visual < m_header->count() && column < 0; ++visual)
                if (!m_header->isSectionHidden(m_header->logicalIndex(visual)))
                    column = m_header->logicalIndex(visual);
        }
        // NoUpdate moves the current index without touching the selection, which NoSelection keeps
        // empty anyway.
        if (column >= 0)
            selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
    }
    m_following = false;
    // The row header is repainted so that its mark of the current row follows.
    m_rowHeader->viewport()->update();
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The base closes an editor left behind; that is not an Enter.
    m_leavingCell = true;
    // m_leavingCell is held around the base call so that closeEditor does not treat closing the
    // editor of the cell being left as an Enter.
    QTableView::currentChanged(current, previous);
    m_leavingCell = false;
    Dataset *ds = dataset();
    // Only a change not started by followDataset moves the dataset, and rowLeaving is emitted with
    // the old row before setCurrentRow.
    if (!m_following && ds && current.isValid() && current.row() != ds->currentRow()) {
        if (ds->currentRow() >= 0)
            emit rowLeaving(ds->currentRow());
        m_following = true;
        ds->setCurrentRow(current.row());
        // If the dataset is still on another row after setCurrentRow, the view is put back on that
        // row in the same column.
        if (ds->currentRow() != current.row() && ds->currentRow() >= 0) {
            // the dataset kept its row (an edit that could not be saved)
            selectionModel()->setCurrentIndex(m_model->index(ds->currentRow(), current.column()),
                                              QItemSelectionModel::NoUpdate);
        }
        m_following = false;
    }
    // m_lastColumn keeps the column for when the current index is invalid; followDataset, the
    // incremental search and row header clicks fall back on it.
    if (current.isValid())
        m_lastColumn = current.column();
    if (current.column() != previous.column() && current.isValid())
        emit currentColumnChanged(current.column(), previous.column());
    m_rowHeader->viewport()->update();
    repaintCells();
}

// ---- columns ----

void DataGrid::setColumns(const QList<Column> &columns)
{
    m_columns = columns;
    // Field names are kept upper-cased so read-only checks ignore case; a field marked read-only
    // earlier that is missing from this list keeps its mark.
    for (const Column &c : columns)
        if (c.readOnly)
            m_readOnlyFields.insert(c.field.toUpper());
        else
            m_readOnlyFields.remove(c.field.toUpper());
    applyColumns();
}

int DataGrid::columnOf(const QString &field) const
{
    return dataset() ? dataset()->fieldIndex(field) : -1;
}

QString DataGrid::fieldAt(int logicalColumn) const
{
    Dataset *ds = dataset();
    // No dataset or a column out of range gives an empty string, which callers such as
    // onTitleClicked test for.
    if (!ds || logicalColumn < 0 || logicalColumn >= int(ds->fields().size()))
        return QString();
    return ds->fields()[size_t(logicalColumn)].name;
}

void DataGrid::setColumnReadOnly(const QString &field, bool readOnly)
{
    if (readOnly)
        m_readOnlyFields.insert(field.toUpper());
    else
        m_readOnlyFields.remove(field.toUpper());
}

void DataGrid::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
}

bool DataGrid::isColumnEditable(int logicalColumn) const
{
    Dataset *ds = dataset();
    // Editing needs the grid not to be read-only, a dataset, and the CanUpdate flag among the
    // dataset's writes.
    if (m_readOnly || !ds || !(ds->writes() & Dataset::CanUpdate))
        return false;
    if (logicalColumn < 0 || logicalColumn >= int(ds->fields().size()))
        return false;
    // A lookup column is edited through its key.
    const int key = ds->lookupKeyField(logicalColumn);
    // For a lookup column the key field's writable flag decides, but the read-only set is checked
    // against the lookup column's own name.
    const Field &f = ds->fields()[size_t(key >= 0 ? key : logicalColumn)];
    return f.writable && !m_readOnlyFields.contains(ds->fields()[size_t(logicalColumn)].name.toUpper());
}

void DataGrid::setColumnDelegate(const QString &field, DelegateFactory factory)
{
    // Both delegate slots start empty; applyDelegates fills them once the field exists in the
    // dataset, and the factory is kept to make a second delegate for the frozen view.
    m_columnDelegates.append({field, std::move(factory), nullptr, nullptr});
    applyDelegates();
}

void DataGrid::applyDelegates()
{
    QTableView *frozenView = m_frozen->view();
    // A frozen view without a GridItemDelegate is given one, so its cells are drawn and edited
    // like the main view's.
    if (frozenView && !qobject_cast<GridItemDelegate *>(frozenView->itemDelegate()))
        frozenView->setItemDelegate(new GridItemDelegate(this));
    for (ColumnDelegate &d : m_columnDelegates) {
        const int column = columnOf(d.field);
        // A field missing from the current dataset is skipped here and tried again on the next
        // call, such as the one at the end of applyColumns.
        if (column < 0)
            continue;
        // The main view and the frozen view each get their own delegate, made once, with the main
        // one parented to the grid and the frozen one to the frozen view.
        if (!d.own) {
            d.own = d.make(this);
            d.own->setParent(this);
        }
        setItemDelegateForColumn(column, d.own);
        if (frozenView) {
            if (!d.frozen) {
                d.frozen = d.make(this);
                d.frozen->setParent(frozenView);
            }
            frozenView->setItemDelegateForColumn(column, d.frozen);
        }
    }
}

void DataGrid::applyColumns()
{
    if (!m_model)
        return;
    const int count = m_model->columnCount();
    // Recorded even when it is zero, because the reset handler in setDatasetModel compares against
    // it.
    m_appliedFieldCount = count;
    if (count == 0)
        return;
    // Without a Column list every field stays as the model gives it; with one, all columns are
    // hidden first and only the listed ones are shown again.
    if (!m_columns.isEmpty()) {
        for (int c = 0; c < count; ++c)
            setColumnHidden(c, true);
        int visual = 0;
        for (const Column &col : std::as_const(m_columns)) {
            const int logical = columnOf(col.field);
            if (logical < 0)
                continue;
            setColumnHidden(logical, false);
            // moveSection works on visual indices, and the listed columns take visual positions 0,
            // 1, 2 in list order; for example, a list of NAME then ID puts NAME first whatever its
            // field index.
            m_header->moveSection(m_header->visualIndex(logical), visual++);
            if (!col.title.isEmpty())
                m_model->setTitle(col.field, col.title);
            // A given width is raised to leastWidth so that a date column is never narrower than a
            // date; a width of 0 or less means the column is fitted to its contents.
            if (col.width > 0)
                setColumnWidth(logical, std::max(col.width, leastWidth(logical)));
            else
                resizeColumnToContents(logical);
        }
    }
    m_header->viewport()->update();
    // The frozen part, the delegates and the sort markers all depend on where the columns now are,
    // so they come after the columns are placed.
    m_frozen->sync();
    applyDelegates();
    showSortMarkers();
}

// For example, a focus frame margin of 2 gives 2 * (2 + 1) + 6 = 12 pixels.
int DataGrid::cellPadding() const
{
    // What the style puts around a cell's text, and a little air.
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
}

int DataGrid::characterWidth() const
{
    // Digits and Cyrillic letters as lists hold them; Latin-based averages
    // are narrower and cut Russian words.
    static const QString sample = QStringLiteral("0123456789АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯабвгдежзиклмнопрстуфхцчшщыэюя");
    const QFontMetrics fm(font());
    // (advance + n - 1) / n rounds the average up, so 641 pixels over 64 characters gives 11; the
    // result is never below the width of '0'.
    return std::max(fm.horizontalAdvance(QLatin1Char('0')),
                    (fm.horizontalAdvance(sample) + int(sample.size()) - 1) / int(sample.size()));
}

int DataGrid::widthForCharacters(int characters) const
{
    return characters * characterWidth() + cellPadding();
}

int DataGrid::charactersForWidth(int width) const
{
    // The inverse of widthForCharacters, rounded to the nearest value: with a padding of 12 and a
    // character width of 8, a width of 100 gives (88 + 4) / 8 = 11; the result is never below 1.
    return std::max(1, (width - cellPadding() + characterWidth() / 2) / characterWidth());
}

int DataGrid::leastWidth(int logicalColumn) const
{
    // A date is never cut.
    const Dataset *ds = dataset();
    if (!ds || logicalColumn < 0 || logicalColumn >= int(ds->fields().size()))
        return 0;
    const ColumnType type = ds->fields()[size_t(logicalColumn)].type;
    // Only Date and Timestamp fields have a least width; others give 0, which leaves the std::max
    // in applyColumns unchanged.
    if (type != ColumnType::Date && type != ColumnType::Timestamp)
        return 0;
    return QFontMetrics(font()).horizontalAdvance(QStringLiteral("00.00.0000")) + cellPadding();
}

// ---- look ----

void DataGrid::setFrozenColumns(int count)
{
    m_frozen->setCount(count);
    // Delegates and sort markers are applied again because the frozen part may now have a view and
    // header it did not have before.
    applyDelegates();
    showSortMarkers();
}

int DataGrid::frozenColumns() const
{
    return m_frozen->count();
}

void DataGrid::setRowLines(int lines)
{
    m_rowLines = std::max(1, lines);
    applyRowHeight();
}

void DataGrid::applyRowHeight()
{
    // For example, a line spacing of 16 with 2 lines gives 16 * 2 + 5 = 37 pixels per row.
    const int height = fontMetrics().lineSpacing() * m_rowLines + kRowPadding;
    // The minimum section size is lowered when needed so that it never exceeds the row height
    // being set.
    m_rowHeader->setMinimumSectionSize(std::min(height, m_rowHeader->minimumSectionSize()));
    m_rowHeader->setDefaultSectionSize(height);
    // Fixed keeps every row at the computed height; the user cannot drag a row taller.
    m_rowHeader->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->sync();
}

void DataGrid::setTitleLines(int lines)
{
    m_header->setLines(lines);
    updateGeometries();
    m_frozen->sync();
}

int DataGrid::titleLines() const
{
    return m_header->lines();
}

void DataGrid::updateGeometries()
{
    QTableView::updateGeometries();
    placeFooter();
    // The null check covers calls that arrive before the constructor has created m_frozen.
    if (m_frozen)
        m_frozen->updateGeometry();
}

// The footer takes a row of room below the viewport; the base class sets
// the other margins afresh each time.
void DataGrid::placeFooter()
{
    if (!m_footer)
        return;
    const QMargins m = viewportMargins();
    // A hidden footer takes no margin, so the viewport gets that space back.
    const int height = m_footer->isVisibleTo(this) ? m_footer->rowHeight() : 0;
    // Only the bottom margin is changed; left, top and right stay as the base class last set them.
    if (m.bottom() != height)
        setViewportMargins(m.left(), m.top(), m.right(), height);
    if (height > 0) {
        const QRect vp = viewport()->geometry();
        // The footer sits just below the viewport, from the frame's inner edge to the viewport's
        // right edge, and raise puts it above its sibling widgets.
        m_footer->setGeometry(frameWidth(), vp.bottom() + 1, vp.right() + 1 - frameWidth(), height);
        m_footer->raise();
    }
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    m_frozen->updateGeometry();
    placeFooter();
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    repaintCells();
}

void DataGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // Leaving the grid ends any type-ahead, so the next letter typed starts a new search.
    m_search->reset();
    repaintCells();
}

void DataGrid::repaintCells()
{
    viewport()->update();
    if (m_frozen->view())
        m_frozen->view()->viewport()->update();
}

void DataGrid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    const int before = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // keepClear receives the scroll position from before the base moved it, as well as the index.
    m_frozen->keepClear(index, before);
}

// ---- current cell ----

QString DataGrid::currentField() const
{
    return fieldAt(currentIndex().column());
}

void DataGrid::setCurrentField(const QString &field)
{
    const int column = columnOf(field);
    // Does nothing when the field is unknown or there are no rows.
    if (column < 0 || !m_model || m_model->rowCount() == 0)
        return;
    // The current row is kept; without a current cell the dataset's row is used, and a dataset row
    // of -1 becomes row 0.
    const int row = currentIndex().isValid() ? currentIndex().row() : std::max(0, dataset()->currentRow());
    setCurrentIndex(m_model->index(row, column));
}

// ---- editing and keys ----

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!index.isValid())
        return false;
    // Calls with NoEditTriggers go to the base without the editable check; every other trigger
    // needs isColumnEditable.
    if (trigger != NoEditTriggers && !isColumnEditable(index.column()))
        return false;
    if (trigger != NoEditTriggers && m_frozen->isFrozen(index.column()) && m_frozen->view()) {
        // the cell is painted by the frozen part: its editor opens there
        if (trigger != AllEditTriggers && !(editTriggers() & trigger))
            return false;
        // This path skips the base, so the trigger is checked against editTriggers here as the
        // base would; AllEditTriggers, the trigger of a plain edit(index), always passes.
        m_frozen->view()->edit(index);
        return true;
    }
    return QTableView::edit(index, trigger, event);
}

bool DataGrid::commitEditor()
{
    // Not editing, or having no editor on the current cell, counts as success.
    if (state() != EditingState)
        return true;
    const QModelIndex index = currentIndex();
    QWidget *editor = indexWidget(index);
    if (!editor)
        return true;
    if (auto *delegate = qobject_cast<GridItemDelegate *>(itemDelegateForIndex(index))) {
        // The delegate may refuse the editor's content; the refusal is shown, focus goes back to
        // the editor, the editor stays open and false is returned.
        const QString refusal = delegate->refusalOf(editor, index);
        if (!refusal.isEmpty()) {
            dialogs().warning(window(), refusal);
            editor->setFocus();
            return false;
        }
    }
    m_leavingCell = true;  // not an Enter
    // The value is written before the editor is closed with NoHint, and m_leavingCell keeps
    // closeEditor from emitting enterPressed.
    commitData(editor);
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    m_leavingCell = false;
    return true;
}

void DataGrid::discardEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        m_leavingCell = true;
        // RevertModelCache closes the editor without committing its value and asks the model to
        // revert.
        QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        m_leavingCell = false;
    }
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The index is taken before the base call so that enterPressed names the cell that was edited.
    const QModelIndex index = currentIndex();
    QTableView::closeEditor(editor, hint);
    // Enter in an editor commits it and closes it with this hint.
    if (hint == QAbstractItemDelegate::SubmitModelCache && !m_leavingCell)
        emit enterPressed(index);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState) {
        // Enter outside an editor is handled here: it ends type-ahead, emits enterPressed for a
        // valid current cell and never reaches the base.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_search->reset();
            if (currentIndex().isValid())
                emit enterPressed(currentIndex());
            event->accept();
            return;
        }
        // Typed keys feed the incremental search only in a column that cannot be edited; in an
        // editable column they go to the base.
        if (!isColumnEditable(currentIndex().column()) && m_search->keyPress(event)) {
            event->accept();
            return;
        }
        // Shift or Control pressed alone does not end the search, so capital letters can be typed;
        // any other key the search did not take resets it.
        if (event->key() != Qt::Key_Shift && event->key() != Qt::Key_Control)
            m_search->reset();
    }
    QTableView::keyPressEvent(event);
}

// ---- ticked rows ----

void DataGrid::setKeyField(const QString &field)
{
    m_selection->setKeyField(field);
}

QVariantList DataGrid::selectedKeys() const
{
    return m_selection->keys();
}

QString DataGrid::selectedKeysText(const QString &separator) const
{
    return m_selection->keysText(separator);
}

QList<int> DataGrid::targetRows() const
{
    // Ticked rows come first; with none ticked, the dataset's current row is used; with no current
    // row, the list is empty.
    if (!m_selection->isEmpty())
        return m_selection->rows();
    if (dataset() && dataset()->currentRow() >= 0)
        return {dataset()->currentRow()};
    return {};
}

void DataGrid::selectAll()
{
    m_selection->checkAll();
}

void DataGrid::onRowHeaderClicked(int row)
{
    if (!m_model || row < 0 || row >= m_model->rowCount())
        return;
    // A click on a row header makes that row current, in the current or last column, and toggles
    // its tick.
    const int column = currentIndex().isValid() ? currentIndex().column() : m_lastColumn;
    if (column >= 0)
        setCurrentIndex(m_model->index(row, column));
    m_selection->toggle(row);
}

// ---- sorting ----

void DataGrid::onTitleClicked(int logicalColumn, Qt::KeyboardModifiers modifiers)
{
    if (!m_titleSorting || !dataset())
        return;
    const QString field = fieldAt(logicalColumn);
    if (field.isEmpty())
        return;
    // Ctrl+click adds the field as a further ascending key, or flips it if it is already a key; a
    // plain click on the only key flips it; any other plain click sorts by that field alone,
    // ascending. For example, with NAME ascending, Ctrl+click on DATE gives NAME, DATE, while a
    // plain click on DATE gives DATE alone.
    QList<SortKey> keys = m_sortKeys;
    qsizetype at = -1;
    for (qsizetype i = 0; i < keys.size(); ++i)
        if (keys[i].column.compare(field, Qt::CaseInsensitive) == 0)
            at = i;
    if (modifiers & Qt::ControlModifier) {
        if (at >= 0)
            keys[at].descending = !keys[at].descending;
        else
            keys << SortKey{field, false};
    } else if (keys.size() == 1 && at == 0) {
        keys[0].descending = !keys[0].descending;
    } else {
        keys = {SortKey{field, false}};
    }
    sortBy(keys);
}

void DataGrid::sortBy(const QList<SortKey> &keys)
{
    // The keys are kept even without a dataset, and showSortMarkers matches them to columns again
    // after each applyColumns.
    m_sortKeys = keys;
    if (Dataset *ds = dataset())
        ds->setSort(keys);
    showSortMarkers();
}

void DataGrid::showSortMarkers()
{
    QList<GridHeader::SortMarker> markers;
    for (const SortKey &k : std::as_const(m_sortKeys)) {
        const int column = columnOf(k.column);
        // A key whose field is not in the dataset gets no marker.
        if (column >= 0)
            markers << GridHeader::SortMarker{column, k.descending};
    }
    m_header->setSortMarkers(markers);
    if (m_frozen->header())
        m_frozen->header()->setSortMarkers(markers);
}

// ---- incremental search ----

bool DataGrid::findRowStartingWith(int logicalColumn, const QString &text)
{
    if (!m_model || logicalColumn < 0 || logicalColumn >= m_model->columnCount())
        return false;
    // When the search passes the last loaded row, the next batch is fetched, so a match further
    // down is still found; the search stops when the model can fetch no more or a fetch adds no
    // row.
    for (int row = 0;; ++row) {
        if (row >= m_model->rowCount()) {
            if (!m_model->canFetchMore(QModelIndex()))
                return false;
            m_model->fetchMore(QModelIndex());
            if (row >= m_model->rowCount())
                return false;
        }
        const QModelIndex index = m_model->index(row, logicalColumn);
        if (index.data(Qt::DisplayRole).toString().startsWith(text, Qt::CaseInsensitive)) {
            setCurrentIndex(index);
            // False when the current cell did not land on the row, as when currentChanged puts the
            // view back because the dataset kept its row.
            return currentIndex().row() == row;
        }
    }
}

// ---- the title filter row ----

void DataGrid::setFilterRowVisible(bool visible)
{
    m_header->setFilterRowVisible(visible);
    if (GridHeader *h = m_frozen->header())
        h->setFilterRowVisible(visible);
    // The header's height changes with the filter row, so the geometries are worked out again.
    updateGeometries();
    m_frozen->sync();
}

bool DataGrid::isFilterRowVisible() const
{
    return m_header->isFilterRowVisible();
}

QString DataGrid::filterText(const QString &field) const
{
    const int column = columnOf(field);
    return column >= 0 ? m_header->filterText(column) : QString();
}

void DataGrid::setFilterText(const QString &field, const QString &text)
{
    const int column = columnOf(field);
    if (column < 0)
        return;
    m_header->setFilterText(column, text);
    if (GridHeader *h = m_frozen->header())
        h->setFilterText(column, text);
    // filterChanged is emitted for a text set from code as for one typed by the user;
    // clearFilterTexts emits nothing.
    emit filterChanged();
}

void DataGrid::clearFilterTexts()
{
    m_header->clearFilterTexts();
    if (GridHeader *h = m_frozen->header())
        h->clearFilterTexts();
}

void DataGrid::onFilterEdited(int logicalColumn, const QString &text)
{
    // The text typed in either header is copied to both, so the main header and the frozen header
    // show the same filter.
    m_header->setFilterText(logicalColumn, text);
    if (GridHeader *h = m_frozen->header())
        h->setFilterText(logicalColumn, text);
    emit filterChanged();
}

QList<Predicate> DataGrid::filterPredicates() const
{
    QList<Predicate> predicates;
    Dataset *ds = dataset();
    if (!ds)
        return predicates;
    // A column gives a predicate only when its trimmed filter text is not empty and the column is
    // shown.
    for (int c = 0; c < int(ds->fields().size()); ++c) {
        QString text = m_header->filterText(c).trimmed();
        if (text.isEmpty() || isColumnHidden(c))
            continue;
        const Field &f = ds->fields()[size_t(c)];
        Predicate p;
        p.column = f.name;
        // Two-character operators come before the single characters they begin with, so "<=5" is
        // read as LessOrEqual and not as Less with "=5".
        static const std::pair<const char *, Predicate::Op> ops[] = {
            {"<>", Predicate::Op::NotEqual}, {"<=", Predicate::Op::LessOrEqual}, {">=", Predicate::Op::GreaterOrEqual},
            {"=", Predicate::Op::Equal},     {"<", Predicate::Op::Less},         {">", Predicate::Op::Greater}};
        bool compared = false;
        for (const auto &[prefix, op] : ops)
            if (text.startsWith(QLatin1String(prefix))) {
                p.op = op;
                // For example, ">= 100" becomes GreaterOrEqual with the value "100".
                text = text.mid(qsizetype(qstrlen(prefix))).trimmed();
                compared = true;
                break;
            }
        const bool isText = f.type == ColumnType::Char || f.type == ColumnType::VarChar || f.type == ColumnType::TextBlob;
        // Without an operator, text columns match by Contains and all others by Equal.
        if (!compared)
            p.op = isText ? Predicate::Op::Contains : Predicate::Op::Equal;
        if (f.type == ColumnType::Date || f.type == ColumnType::Timestamp) {
            // Dates are typed as dd.MM.yyyy, and a Timestamp field is compared against midnight of
            // that day; text that is not a valid date is passed on unchanged.
            const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
            p.value = d.isValid() ? (f.type == ColumnType::Date ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0))))
                                  : QVariant(text);
        } else {
            p.value = text;
        }
        predicates << p;
    }
    return predicates;
}

QStringList DataGrid::columnValues(int logicalColumn) const
{
    QStringList values;
    if (!m_model)
        return values;
    QSet<QString> seen;
    // Collects at most 1000 distinct non-empty display texts, only from rows already loaded into
    // the model, then sorts them ignoring case.
    for (int row = 0; row < m_model->rowCount() && values.size() < 1000; ++row) {
        const QString v = m_model->index(row, logicalColumn).data(Qt::DisplayRole).toString();
        if (!v.isEmpty() && !seen.contains(v)) {
            seen.insert(v);
            values << v;
        }
    }
    values.sort(Qt::CaseInsensitive);
    return values;
}

// ---- the footer ----

DataGrid::FooterKind DataGrid::footerKindOf(ColumnType type)
{
    // Text and date columns count their filled cells, numeric columns are summed, and every other
    // type shows nothing.
    switch (type) {
    case ColumnType::Char:
    case ColumnType::VarChar:
    case ColumnType::Date:
    case ColumnType::Timestamp:
        return FooterKind::Count;
    case ColumnType::SmallInt:
    case ColumnType::Integer:
    case ColumnType::Float:
    case ColumnType::Double:
    case ColumnType::Decimal:
        return FooterKind::Sum;
    default:
        return FooterKind::None;
    }
}

void DataGrid::setFooterVisible(bool visible)
{
    if (visible == isFooterVisible())
        return;
    m_footer->setVisible(visible);
    if (visible)
        updateFooter();
    updateGeometries();
}

bool DataGrid::isFooterVisible() const
{
    return m_footer->isVisibleTo(this);
}

QString DataGrid::footerText(int logicalColumn) const
{
    Dataset *ds = dataset();
    if (!ds || logicalColumn < 0 || logicalColumn >= int(ds->fields().size()))
        return QString();
    const Field &f = ds->fields()[size_t(logicalColumn)];
    // Only fields of Kind::Data get a total.
    if (f.kind != Field::Kind::Data)
        return QString();
    const FooterKind kind = footerKindOf(f.type);
    if (kind == FooterKind::None)
        return QString();
    qlonglong count = 0;
    qlonglong integer = 0;
    double real = 0;
    zelvar::Decimal decimal;
    for (int row = 0; row < ds->rowCount(); ++row) {
        const QVariant v = ds->value(row, logicalColumn);
        // Invalid and null values are neither counted nor summed, so the count is of filled cells.
        if (!v.isValid() || v.isNull())
            continue;
        ++count;
        if (kind != FooterKind::Sum)
            continue;
        // Each type sums in its own accumulator: Decimal exactly, Float and Double as double, and
        // the integer types as qlonglong.
        if (f.type == ColumnType::Decimal)
            decimal = decimal + v.value<zelvar::Decimal>();
        else if (f.type == ColumnType::Float || f.type == ColumnType::Double)
            real += v.toDouble();
        else
            integer += v.toLongLong();
    }
    // A Decimal total is rescaled to the field's scale before display::text formats it.
    if (kind == FooterKind::Count)
        return QString::number(count);
    // A total reads like the cells above it.
    if (f.type == ColumnType::Decimal)
        return display::text(QVariant::fromValue(decimal.rescaled(f.scale)));
    // A floating total is printed with two decimals and then passed through display::money.
    if (f.type == ColumnType::Float || f.type == ColumnType::Double)
        return display::money(QString::number(real, 'f', 2));
    return QString::number(integer);
}

void DataGrid::updateFooter()
{
    if (!isFooterVisible())
        return;
    Dataset *ds = dataset();
    if (ds && ds->canFetchMore())
        ds->fetchAll();  // the sums are of every row
    QHash<int, QString> texts;
    if (ds)
        for (int c = 0; c < int(ds->fields().size()); ++c)
            if (!isColumnHidden(c))
                texts.insert(c, footerText(c));
    // A total is never cut: its column widens to hold it.
    const QFontMetrics fm(m_footer->font());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        // The needed width is the text's advance plus GridFooter::kTextMargins; columns only grow
        // here and never shrink.
        const int needed = fm.horizontalAdvance(it.value()) + GridFooter::kTextMargins;
        if (columnWidth(it.key()) < needed)
            setColumnWidth(it.key(), needed);
    }
    m_footer->setTexts(texts);
}

// ---- printing ----

namespace {
// Smaller than this a printed list is no longer read.
constexpr double kLeastPrintPoints = 6.0;
} // namespace

int DataGrid::print(QPagedPaintDevice *device, const PrintTexts &texts) const
{
    // Returns the number of pages drawn, or 0 when there is no device or the painter cannot begin
    // on it.
    if (!device)
        return 0;
    QPainter p;
    if (!p.begin(device))
        return 0;
    // The printable area of the page, in the device's pixels.
    const QRect page = device->pageLayout().paintRectPixels(device->logicalDpiX());
    const QFont font = this->font();
    p.setFont(font);
    // Fitted by column widths: the shown columns in their order, scaled to the page width.
    QList<int> columns;
    int total = 0;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (isColumnHidden(logical))
            continue;
        columns << logical;
        total += columnWidth(logical);
    }
    // scale maps the screen width of the shown columns onto the page width; for example, 1200
    // screen pixels of columns on a 4800-pixel page give 4.
    const double scale = total > 0 ? double(page.width()) / total : 1.0;
    // Column widths are screen pixels, the page is device pixels: the print
    // keeps the screen's proportions when the font shrinks as the columns
    // do, measured in inches on both sides. Points are already device
    // independent, so the device's resolution must not scale them again.
    const double inchesPerScreenInch = scale * logicalDpiX() / std::max(1, device->logicalDpiX());
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    QFont small = font;
    // For example, with a scale of 4, a 96 dpi screen and a 1200 dpi printer the factor is 0.32,
    // so a 10-point font would be 3.2 points and is raised to 6; the font never grows past its
    // screen size.
    small.setPointSizeF(std::clamp(points * inchesPerScreenInch, kLeastPrintPoints, points));
    p.setFont(small);
    // The metrics are taken on the device, so line heights and text widths are in device pixels.
    const QFontMetrics fm(small, device);
    const int line = fm.lineSpacing();
    // Room between a cell's border and its text, in the device's pixels.
    const int pad = std::max(1, fm.averageCharWidth() / 3);
    int pages = 1;
    int y = page.top();
    // Writes the page header and footer texts right-aligned on the first and last lines and starts
    // the content two lines below the top.
    auto pageFrame = [&] {
        p.drawText(QRect(page.left(), page.top(), page.width(), line), Qt::AlignRight, texts.pageHeaderRight);
        p.drawText(QRect(page.left(), page.bottom() - line, page.width(), line), Qt::AlignRight, texts.pageFooterRight);
        y = page.top() + line * 2;
    };
    auto newPage = [&] {
        device->newPage();
        ++pages;
        pageFrame();
    };
    auto textLines = [&](const QString &text) {
        for (const QString &l : text.split(QLatin1Char('\n'))) {
            // The bottom two lines of each page are kept free for the footer text.
            if (y + line > page.bottom() - line * 2)
                newPage();
            p.drawText(QRect(page.left(), y, page.width(), line), Qt::AlignLeft, l);
            y += line;
        }
    };
    // A row's height is that of its tallest wrapped cell, measured before drawing so that the
    // whole row moves to a new page instead of being split.
    auto rowOf = [&](const std::function<QString(int)> &cell, bool title) {
        int height = line;
        int x = page.left();
        for (const int c : columns) {
            // Widths are floored, so any pixels left over stay unused at the right edge of the
            // page.
            const int w = int(std::floor(columnWidth(c) * scale));
            const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, w - 2 * pad), 10000), Qt::TextWordWrap, cell(c));
            height = std::max(height, r.height() + 2 * pad);
            x += w;
        }
        if (y + height > page.bottom() - line * 2)
            newPage();
        x = page.left();
        for (const int c : columns) {
            const int w = int(std::floor(columnWidth(c) * scale));
            const QRect r(x, y, w, height);
            if (title)
                p.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
            p.drawRect(r);
            p.drawText(r.adjusted(pad, pad, -pad, -pad), Qt::TextWordWrap | (title ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop), cell(c));
            x += w;
        }
        y += height;
    };
    pageFrame();
    if (!texts.beforeGrid.isEmpty())
        textLines(texts.beforeGrid);
    if (m_model) {
        // The title row comes first, shaded grey and centred, taken from the model's header data.
        rowOf([&](int c) { return m_model->headerData(c, Qt::Horizontal).toString(); }, true);
        Dataset *ds = dataset();
        // All rows are fetched before the loop, so rowCount covers the whole list and not only the
        // loaded part.
        if (ds && ds->canFetchMore())
            ds->fetchAll();
        for (int row = 0; row < m_model->rowCount(); ++row)
            rowOf([&](int c) { return m_model->index(row, c).data(Qt::DisplayRole).toString(); }, false);
    }
    if (!texts.afterGrid.isEmpty())
        textLines(texts.afterGrid);
    p.end();
    return pages;
}

void DataGrid::printPreview(const PrintTexts &texts)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setColorMode(QPrinter::Color);
    // Margins of 1 mm on every side leave nearly the whole sheet for the list.
    printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
    // A list much wider than a portrait page reads better across the page.
    int total = 0;
    for (int c = 0; c < m_header->count(); ++c)
        if (!isColumnHidden(c))
            total += columnWidth(c);
    const double portraitInches = printer.pageLayout().paintRect(QPageLayout::Inch).width();
    // Landscape is chosen when the shown columns are wider than 1.3 printable portrait widths,
    // measured at the screen's dpi; for example, 6.5 inches at 96 dpi gives a limit of about 811
    // pixels.
    if (total > 1.3 * portraitInches * logicalDpiX())
        printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, window());
    // print runs on each paintRequested and draws onto the preview's printer, with texts captured
    // by value for the dialog's lifetime.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this, texts](QPrinter *device) { print(device, texts); });
    ui::dialogs().exec(&preview);
}

// ---- column layout ----

QString DataGrid::layoutKey() const
{
    // For example, a grid named Orders uses the key "Orders.Columns", and an unnamed grid uses
    // "Grid.Columns", so two unnamed grids in one section share a key.
    return (objectName().isEmpty() ? QStringLiteral("Grid") : objectName()) + QStringLiteral(".Columns");
}

void DataGrid::saveLayout(IniFile &ini, const QString &section) const
{
    if (!m_model || m_model->columnCount() == 0)
        return;
    QStringList parts;
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (m_header->isSectionHidden(logical))
            continue;
        // Saved as comma-separated field:width pairs in screen order, with hidden columns left
        // out; for example "NAME:120,ID:60".
        parts << QStringLiteral("%1:%2").arg(fieldAt(logical)).arg(columnWidth(logical));
    }
    ini.setValue(section, layoutKey(), parts.join(QLatin1Char(',')));
}

void DataGrid::restoreLayout(const IniFile &ini, const QString &section)
{
    const QString text = ini.value(section, layoutKey());
    if (text.isEmpty())
        return;
    // Without a Column list every dataset field becomes one with no title and width -1, so a grid
    // that shows all its fields can restore a layout too.
    if (m_columns.isEmpty() && dataset())
        for (const Field &f : dataset()->fields())
            m_columns << Column{f.name, QString(), -1, false};
    // The saved columns first, in their saved order and widths; columns the
    // window shows now but which were not saved keep their place after them.
    QList<Column> ordered;
    QList<Column> rest = m_columns;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString field = part.section(QLatin1Char(':'), 0, 0).trimmed();
        bool ok = false;
        const int width = part.section(QLatin1Char(':'), 1, 1).toInt(&ok);
        for (qsizetype i = 0; i < rest.size(); ++i) {
            // Names match ignoring case; a saved field no longer among the columns is dropped, and
            // a field saved twice takes effect only the first time.
            if (rest[i].field.compare(field, Qt::CaseInsensitive) != 0)
                continue;
            Column c = rest.takeAt(i);
            // A saved width that does not parse, or lies outside 1 to 4999, leaves the column's
            // own width.
            if (ok && width > 0 && width < 5000)
                c.width = width;
            ordered << c;
            break;
        }
    }
    m_columns = ordered + rest;
    applyColumns();
}

// Gives the ID field of the current row, or the IDs of all ticked rows joined by "/", such as
// "7/12". For ticked rows it makes each one the dataset's current row in turn, so the dataset is
// left on the last of them.
QString vID_nav(DataGrid *grid)
{
    Dataset *ds = grid ? grid->dataset() : nullptr;
    if (!ds)
        return QString();
    GridRowSelection *selection = grid->rowSelection();
    if (selection->isEmpty())
        return ds->value(QStringLiteral("ID")).toString();
    QStringList keys;
    for (const int row : selection->rows()) {
        ds->setCurrentRow(row);
        keys << ds->value(QStringLiteral("ID")).toString();
    }
    return keys.join(QLatin1Char('/'));
}

int DataGrid::columnsWidth() const
{
    // Adds the configured widths to the row header's width and both frame edges; columns with a
    // width of -1 or 0 add nothing, so fitted columns are not counted.
    int width = verticalHeader()->sizeHint().width() + 2 * frameWidth();
    for (const Column &c : m_columns)
        width += std::max(c.width, 0);
    return width;
}

} // namespace zelvar::ui
