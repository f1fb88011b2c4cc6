#pragma once

#include "lists/nav_core.h"
#include "lists/nav_store.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QPointer>
#include <QTableView>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;
class QLabel;
class QListWidget;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;

namespace zelvar {
class Dataset;
class DatasetModel;
namespace ui {
class DataGrid;
}
} // namespace zelvar

namespace zelvar::lists {

class TNavigator;

// The condition grid's cells as a table: data rows only (the header row
// is the view's header), marks as icons, titles and values editable.
class NavGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit NavGridModel(NavCore &core, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The core changed under the model.
    void refresh();

private:
    NavCore &m_core;
};

// The condition grid: the mouse and key rules of the navigator.
class NavConditionView : public QTableView
{
    Q_OBJECT
public:
    explicit NavConditionView(TNavigator *navigator);
    using QTableView::edit;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    TNavigator *m_navigator;
};

// "Ввод формулы": the titles of all rows and the four operators; a
// double-click adds one to the formula.
class NavFormulaDialog : public QDialog
{
    Q_OBJECT
public:
    NavFormulaDialog(const NavCore &core, QWidget *parent = nullptr);

    QListWidget *fields() const { return m_fields; }
    QListWidget *operators() const { return m_operators; }
    const FormulaBuilder &formula() const { return m_formula; }
    void addField(int index);
    void addOperator(int index);

private:
    FormulaBuilder m_formula;
    QListWidget *m_fields;
    QListWidget *m_operators;
    QLabel *m_text;
};

// The navigator ("Система поиска и отбора документов") of a list window:
// its condition grid over the list's grid, the statement it writes and
// runs on the list's dataset, the list's default setting from SET_NAV and
// the user's saved settings.
class TNavigator : public QWidget
{
    Q_OBJECT
public:
    using Picker = std::function<void(QAbstractItemView *grid)>;
    using PickerList = std::function<Picker(int position)>;

    // Creation: AdSet_Nav is positioned on the list's row; the grid is
    // bound to the list's data source. Throws std::runtime_error when the
    // list's row cannot be read.
    TNavigator(QObject *AOwner, QWidget *AParent, Dataset *ADS, Dataset *AdSet_Nav, const QString &AFromQuery,
               ui::DataGrid *Agr, const QString &ASection, DatasetModel *ADSource, const QVariantMap &Param_Query,
               const QString &AQBEItem, PickerList ANav_List);
    ~TNavigator() override;

    static QString defaultName() { return QStringLiteral("по умолчанию"); }

    NavCore &core() { return m_core; }
    NavGridModel *gridModel() const { return m_model; }
    NavConditionView *conditionGrid() const { return m_view; }
    QToolBar *toolBar() const { return m_toolBar; }
    QStatusBar *statusBar() const { return m_status; }
    const NavStore &store() const { return m_store; }
    Dataset *dataset() const { return m_ds; }
    ui::DataGrid *grid() const { return m_gr; }
    int id_dSet_Nav() const { return m_id; }
    const QString &FromQuery() const { return m_core.fromQuery(); }
    // The parameters every statement of the list gets: those it was created
    // with, the record limit as the data module has it now.
    QVariantMap queryParams() const;

    // Status panel 1: the setting in use, or "по умолчанию".
    QString settingName() const;
    // The saved settings of the list, as the drop-downs list them.
    const QStringList &savedNames() const { return m_names; }
    // The files of the saved setting loaded last; empty for the default.
    const QStringList &vSave_Nastr() const { return m_saved; }

    // Callers find a row by its Naim before setting its cells.
    int FindRecQuery_ID(const QString &naim) const { return m_core.prop().FindRecQuery_ID(naim); }
    // Presetting by callers: clear the function, mark, condition and value
    // cells of every row, then set cells of the rows FindRecQuery_ID finds
    // (grid row = index + 1).
    void clearConditions();
    void setCell(int column, int row, const QString &text);

    // ---- commands ----
    // Builds and runs the statement, then lays out the list's grid.
    bool Execute();
    void ShowNav();
    void HideNav();
    bool loadSetting(const QString &name);
    void saveSetting();
    void deleteSetting(const QString &name);
    void loadDefault();
    void exportSettings();
    void importSettings();
    void showHelp();

    // ---- the condition grid's mouse and popups ----
    void cellClicked(int column, int row);
    void headerClicked(int column);
    // The popup of a cell (functions, conditions, the title popup); null
    // when the cell has none. Owned by the navigator.
    QMenu *popupFor(int column, int row);
    void choose(int column, int row, const QString &text);
    void duplicateRow(int row);
    void newFormulaRow();
    void changeRow(int row);
    // Column 7: the picker of the row, or the editor when it has none.
    void valueCell(int row);

signals:
    void shownChanged(bool shown);
    // A statement is about to replace the list's columns.
    void aboutToExecute();
    void savedNamesChanged(const QStringList &names);
    // The list's grid was laid out by a statement that ran.
    void executed();

private:
    void buildWidgets();
    void refreshGrid();
    void setSettingName(const QString &name);
    void storeNames();
    bool loadDefaultSetting(bool creating);
    void layoutGrid(const NavStatement &statement);
    void takeWidthsBack();
    QMenu *namesMenu(QToolButton *button) const;

    NavCore m_core;
    NavStore m_store;
    QPointer<Dataset> m_ds;
    QPointer<Dataset> m_setNav;
    QPointer<ui::DataGrid> m_gr;
    QPointer<DatasetModel> m_source;
    QVariantMap m_paramQuery;
    PickerList m_pickers;
    int m_id = 0;
    QString m_section;
    QStringList m_names;
    QStringList m_saved;
    // The list's grid columns of the last run: condition-grid row and field.
    std::vector<std::pair<int, QString>> m_layout;
    bool m_refreshing = false;

    NavGridModel *m_model = nullptr;
    NavConditionView *m_view = nullptr;
    QToolBar *m_toolBar = nullptr;
    QToolButton *m_defaultButton = nullptr;
    QToolButton *m_saveButton = nullptr;
    QMenu *m_deleteMenu = nullptr;
    QMenu *m_saveMenu = nullptr;
    QStatusBar *m_status = nullptr;
    QLabel *m_panel0 = nullptr;
    QLabel *m_panel1 = nullptr;
    std::unique_ptr<QMenu> m_popup;
};

} // namespace zelvar::lists
