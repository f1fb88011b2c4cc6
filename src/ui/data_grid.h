#pragma once

#include "data/dataset.h"
#include "data/dataset_model.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QTableView>

#include <functional>

class QPagedPaintDevice;

namespace zelvar {
class IniFile;
}

namespace zelvar::ui {

class GridFooter;
class GridFrozenColumns;
class GridHeader;
class GridIncrementalSearch;
class GridItemDelegate;
class GridRowHeader;
class GridRowSelection;

// The grid of the program: a table over a DatasetModel whose current row
// is the dataset's current row. It has an indicator column with check
// boxes and row numbers for ticking rows, frozen leading columns, rows and
// titles of several text lines, sorting by a click on a title (Ctrl+click
// adds a key), incremental search in read-only columns, and keeps the
// widths and order of its columns in setup.ini.
//
// The window sets which columns are shown, their titles and widths.
//
// Below the titles a filter row may be shown: a text per column, typed
// in place, which the window turns into the dataset's local filter
// (filterPredicates). Below the rows a footer row may show, per column,
// the sum or the count of its values by the column's type. A print of
// the grid lays out the shown columns in their order with texts around.
class DataGrid : public QTableView
{
    Q_OBJECT
public:
    struct Column
    {
        QString field;
        QString title;       // empty: the model's title
        int width = -1;      // pixels; -1: from the title and the contents
        bool readOnly = false;
    };

    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // ---- data ----
    void setDatasetModel(DatasetModel *model);
    DatasetModel *datasetModel() const { return m_model; }
    Dataset *dataset() const;

    // ---- columns ----
    // Shows exactly these columns in this order; the others are hidden.
    // Applied again whenever the dataset's field list changes (first open).
    void setColumns(const QList<Column> &columns);
    const QList<Column> &columns() const { return m_columns; }
    // The width the grid needs to show its described columns whole: their
    // widths, the row numbers and the frame.
    int columnsWidth() const;
    int columnOf(const QString &field) const;   // logical index, -1 when absent
    // Widths given in characters (as list settings keep them) and back,
    // measured on the grid's font with digits and Cyrillic letters.
    int widthForCharacters(int characters) const;
    int charactersForWidth(int width) const;
    // The least width of a column: a date's whole text; 0 for others.
    int leastWidth(int logicalColumn) const;
    QString fieldAt(int logicalColumn) const;
    void setColumnReadOnly(const QString &field, bool readOnly);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    bool isColumnEditable(int logicalColumn) const;
    // The painter of one column's cells. The grid makes one for itself and
    // one for the frozen part (a delegate serves one view) and owns them.
    using DelegateFactory = std::function<GridItemDelegate *(DataGrid *grid)>;
    void setColumnDelegate(const QString &field, DelegateFactory factory);

    // ---- look ----
    void setFrozenColumns(int count);
    int frozenColumns() const;
    GridFrozenColumns *frozen() const { return m_frozen; }
    void setRowLines(int lines);     // row height in text lines
    int rowLines() const { return m_rowLines; }
    void setTitleLines(int lines);   // title height in text lines
    int titleLines() const;
    GridHeader *titleHeader() const { return m_header; }
    GridRowHeader *rowHeader() const { return m_rowHeader; }

    // ---- current cell ----
    QString currentField() const;
    bool isEditing() const { return state() == EditingState; }
    // A command of the window ends the cell being edited: commitEditor
    // writes it into the row (false, with the user told and the editor
    // kept, when its value cannot be stored); discardEditor drops it.
    bool commitEditor();
    void discardEditor();
    using QTableView::edit;  // edit(index) opens the cell's editor if it may
    // Moves to field in the current row (or the first row).
    void setCurrentField(const QString &field);

    // ---- ticked rows ----
    GridRowSelection *rowSelection() const { return m_selection; }
    void setKeyField(const QString &field);
    QVariantList selectedKeys() const;
    QString selectedKeysText(const QString &separator = QStringLiteral("/")) const;
    // The ticked rows' positions in the order ticked, or the current row
    // when none is ticked: what a command acts on.
    QList<int> targetRows() const;

    // ---- sorting by titles ----
    void setTitleSorting(bool enabled) { m_titleSorting = enabled; }
    bool titleSorting() const { return m_titleSorting; }
    const QList<SortKey> &sortKeys() const { return m_sortKeys; }
    void sortBy(const QList<SortKey> &keys);

    // ---- incremental search ----
    GridIncrementalSearch *incrementalSearch() const { return m_search; }
    // Moves to the first row whose text in column starts with text
    // (letter case ignored), fetching rows as needed.
    bool findRowStartingWith(int logicalColumn, const QString &text);

    // ---- column layout in setup.ini ----
    // Writes the widths and order of the shown columns to key
    // "<grid name>.Columns" of the window's section.
    void saveLayout(IniFile &ini, const QString &section) const;
    void restoreLayout(const IniFile &ini, const QString &section);
    QString layoutKey() const;

    void selectAll() override;   // ticks every fetched row

    // ---- the title filter row ----
    void setFilterRowVisible(bool visible);
    bool isFilterRowVisible() const;
    QString filterText(const QString &field) const;
    void setFilterText(const QString &field, const QString &text);
    void clearFilterTexts();
    // The texts as a local filter: a text column contains its text, any
    // other equals it; a leading "=", "<>", "<", "<=", ">" or ">="
    // compares instead. Dates are typed "dd.MM.yyyy".
    QList<Predicate> filterPredicates() const;

    // ---- the footer of sums ----
    enum class FooterKind { None, Sum, Count };
    // Count of values for text, date and date-time columns; sum for
    // integers, floats and decimals; nothing for the rest.
    static FooterKind footerKindOf(ColumnType type);
    void setFooterVisible(bool visible);
    bool isFooterVisible() const;
    // What the footer shows under a column (every row of the dataset).
    QString footerText(int logicalColumn) const;
    GridFooter *footer() const { return m_footer; }

    // ---- printing ----
    struct PrintTexts
    {
        QString pageHeaderRight;
        QString pageFooterRight;
        QString beforeGrid;   // lines separated by "\n"
        QString afterGrid;
    };
    // Lays out the shown columns and every row on pages of device; returns
    // the number of pages.
    int print(QPagedPaintDevice *device, const PrintTexts &texts) const;
    // The print preview, through the dialog seam.
    void printPreview(const PrintTexts &texts);

signals:
    // The dataset is about to leave this row for another (a click, a key):
    // the last moment to cancel an edit instead of having it posted.
    void rowLeaving(int row);
    void currentColumnChanged(int logicalColumn, int previous);
    // Enter in a cell: closing its editor, or on a cell not being edited.
    void enterPressed(const QModelIndex &index);
    // A text of the filter row changed.
    void filterChanged();

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyboardSearch(const QString &) override {}  // our own search instead

private:
    void applyColumns();
    int cellPadding() const;
    int characterWidth() const;
    void applyRowHeight();
    void followDataset(int row);
    void onTitleClicked(int logicalColumn, Qt::KeyboardModifiers modifiers);
    void onRowHeaderClicked(int row);
    void showSortMarkers();
    void repaintCells();
    void onFilterEdited(int logicalColumn, const QString &text);
    QStringList columnValues(int logicalColumn) const;
    void updateFooter();
    void placeFooter();

    QPointer<DatasetModel> m_model;
    QList<Column> m_columns;
    QSet<QString> m_readOnlyFields;   // upper case
    int m_appliedFieldCount = -1;
    bool m_readOnly = false;
    int m_rowLines = 1;
    QList<SortKey> m_sortKeys;
    bool m_titleSorting = true;
    bool m_following = false;         // moving the view after the dataset
    bool m_leavingCell = false;       // the view is closing an editor it left
    int m_lastColumn = -1;            // the current column before a reset

    GridHeader *m_header;
    GridRowHeader *m_rowHeader;
    GridRowSelection *m_selection;
    GridFrozenColumns *m_frozen;
    GridIncrementalSearch *m_search;
    GridFooter *m_footer = nullptr;
    struct ColumnDelegate
    {
        QString field;
        DelegateFactory make;
        QPointer<GridItemDelegate> own;     // in the grid
        QPointer<GridItemDelegate> frozen;  // in the frozen part
    };
    void applyDelegates();
    QList<ColumnDelegate> m_columnDelegates;
};

// The keys (ID) of the ticked rows in the order they were ticked, joined
// with "/", or the current row's key when none is ticked: what a list or a
// directory gives to whoever asked it to choose. Walks the ticked rows, so
// the last one ticked ends as the current row.
QString vID_nav(DataGrid *grid);

} // namespace zelvar::ui
