#include "ui/data_grid.h"

#include "data/dataset_model.h"
#include "data/ini_file.h"
#include "ui/grid_frozen_columns.h"
#include "ui/grid_header.h"
#include "ui/grid_incremental_search.h"
#include "ui/grid_item_delegate.h"
#include "ui/grid_row_header.h"
#include "ui/grid_row_selection.h"

#include <QKeyEvent>
#include <QScrollBar>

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
    setHorizontalHeader(m_header);
    m_header->setSectionsMovable(true);
    m_header->setStretchLastSection(false);
    m_rowHeader = new GridRowHeader(m_selection, this);
    setVerticalHeader(m_rowHeader);
    setItemDelegate(new GridItemDelegate(this));
    // The selection model shows the ticked rows only; clicks move the
    // current cell.
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(true);

    m_frozen = new GridFrozenColumns(this);
    connect(m_frozen, &GridFrozenColumns::viewCreated, m_selection, &GridRowSelection::watch);
    connect(m_frozen, &GridFrozenColumns::titleClicked, this, &DataGrid::onTitleClicked);
    connect(m_header, &GridHeader::titleClicked, this, &DataGrid::onTitleClicked);
    connect(m_rowHeader, &GridRowHeader::rowClicked, this, &DataGrid::onRowHeaderClicked);

    m_search = new GridIncrementalSearch([this](const QString &text) {
        return findRowStartingWith(currentIndex().isValid() ? currentIndex().column() : m_lastColumn, text);
    }, this);
    applyRowHeight();
}

DataGrid::~DataGrid() = default;

// ---- data ----

void DataGrid::setDatasetModel(DatasetModel *model)
{
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_appliedFieldCount = -1;
    setModel(model);
    m_selection->attach();
    if (!model)
        return;
    connect(model, &DatasetModel::currentRowChanged, this, &DataGrid::followDataset);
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
    if (m_following || !m_model)
        return;
    m_following = true;
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else if (currentIndex().row() != row) {
        int column = currentIndex().isValid() ? currentIndex().column() : m_lastColumn;
        if (column < 0 || column >= m_model->columnCount() || isColumnHidden(column)) {
            column = -1;
            for (int visual = 0; visual < m_header->count() && column < 0; ++visual)
                if (!m_header->isSectionHidden(m_header->logicalIndex(visual)))
                    column = m_header->logicalIndex(visual);
        }
        if (column >= 0)
            selectionModel()->setCurrentIndex(m_model->index(row, column), QItemSelectionModel::NoUpdate);
    }
    m_following = false;
    m_rowHeader->viewport()->update();
}

void DataGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The base closes an editor left behind; that is not an Enter.
    m_leavingCell = true;
    QTableView::currentChanged(current, previous);
    m_leavingCell = false;
    Dataset *ds = dataset();
    if (!m_following && ds && current.isValid() && current.row() != ds->currentRow()) {
        if (ds->currentRow() >= 0)
            emit rowLeaving(ds->currentRow());
        m_following = true;
        ds->setCurrentRow(current.row());
        if (ds->currentRow() != current.row() && ds->currentRow() >= 0) {
            // the dataset kept its row (an edit that could not be saved)
            selectionModel()->setCurrentIndex(m_model->index(ds->currentRow(), current.column()),
                                              QItemSelectionModel::NoUpdate);
        }
        m_following = false;
    }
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
    if (m_readOnly || !ds || !(ds->writes() & Dataset::CanUpdate))
        return false;
    if (logicalColumn < 0 || logicalColumn >= int(ds->fields().size()))
        return false;
    const Field &f = ds->fields()[size_t(logicalColumn)];
    return f.writable && !m_readOnlyFields.contains(f.name.toUpper());
}

void DataGrid::setColumnDelegate(const QString &field, DelegateFactory factory)
{
    m_columnDelegates.append({field, std::move(factory), nullptr, nullptr});
    applyDelegates();
}

void DataGrid::applyDelegates()
{
    QTableView *frozenView = m_frozen->view();
    if (frozenView && !qobject_cast<GridItemDelegate *>(frozenView->itemDelegate()))
        frozenView->setItemDelegate(new GridItemDelegate(this));
    for (ColumnDelegate &d : m_columnDelegates) {
        const int column = columnOf(d.field);
        if (column < 0)
            continue;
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
    m_appliedFieldCount = count;
    if (count == 0)
        return;
    if (!m_columns.isEmpty()) {
        for (int c = 0; c < count; ++c)
            setColumnHidden(c, true);
        int visual = 0;
        for (const Column &col : std::as_const(m_columns)) {
            const int logical = columnOf(col.field);
            if (logical < 0)
                continue;
            setColumnHidden(logical, false);
            m_header->moveSection(m_header->visualIndex(logical), visual++);
            if (!col.title.isEmpty())
                m_model->setTitle(col.field, col.title);
            if (col.width > 0)
                setColumnWidth(logical, col.width);
            else
                resizeColumnToContents(logical);
        }
    }
    m_header->viewport()->update();
    m_frozen->sync();
    applyDelegates();
    showSortMarkers();
}

// ---- look ----

void DataGrid::setFrozenColumns(int count)
{
    m_frozen->setCount(count);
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
    const int height = fontMetrics().lineSpacing() * m_rowLines + kRowPadding;
    m_rowHeader->setMinimumSectionSize(std::min(height, m_rowHeader->minimumSectionSize()));
    m_rowHeader->setDefaultSectionSize(height);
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
    if (m_frozen)
        m_frozen->updateGeometry();
}

void DataGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    m_frozen->updateGeometry();
}

void DataGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    repaintCells();
}

void DataGrid::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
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
    if (column < 0 || !m_model || m_model->rowCount() == 0)
        return;
    const int row = currentIndex().isValid() ? currentIndex().row() : std::max(0, dataset()->currentRow());
    setCurrentIndex(m_model->index(row, column));
}

// ---- editing and keys ----

bool DataGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (!index.isValid())
        return false;
    if (trigger != NoEditTriggers && !isColumnEditable(index.column()))
        return false;
    if (trigger != NoEditTriggers && m_frozen->isFrozen(index.column()) && m_frozen->view()) {
        // the cell is painted by the frozen part: its editor opens there
        if (trigger != AllEditTriggers && !(editTriggers() & trigger))
            return false;
        m_frozen->view()->edit(index);
        return true;
    }
    return QTableView::edit(index, trigger, event);
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QModelIndex index = currentIndex();
    QTableView::closeEditor(editor, hint);
    // Enter in an editor commits it and closes it with this hint.
    if (hint == QAbstractItemDelegate::SubmitModelCache && !m_leavingCell)
        emit enterPressed(index);
}

void DataGrid::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_search->reset();
            if (currentIndex().isValid())
                emit enterPressed(currentIndex());
            event->accept();
            return;
        }
        if (!isColumnEditable(currentIndex().column()) && m_search->keyPress(event)) {
            event->accept();
            return;
        }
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
            return currentIndex().row() == row;
        }
    }
}

// ---- column layout ----

QString DataGrid::layoutKey() const
{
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
        parts << QStringLiteral("%1:%2").arg(fieldAt(logical)).arg(columnWidth(logical));
    }
    ini.setValue(section, layoutKey(), parts.join(QLatin1Char(',')));
}

void DataGrid::restoreLayout(const IniFile &ini, const QString &section)
{
    const QString text = ini.value(section, layoutKey());
    if (text.isEmpty())
        return;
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
            if (rest[i].field.compare(field, Qt::CaseInsensitive) != 0)
                continue;
            Column c = rest.takeAt(i);
            if (ok && width > 0 && width < 5000)
                c.width = width;
            ordered << c;
            break;
        }
    }
    m_columns = ordered + rest;
    applyColumns();
}

} // namespace zelvar::ui
