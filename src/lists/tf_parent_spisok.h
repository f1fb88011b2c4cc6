#pragma once

#include "app/form_style.h"
#include "lists/list_export.h"
#include "lists/navigator.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"

#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QVariantMap>

#include <optional>

class QAction;
class QCheckBox;
class QStatusBar;
class QToolButton;

namespace zelvar {

class Dataset;
class DatasetModel;
namespace ui {
class RecordNavigator;
}

// The column last chosen through the column-title popup.
struct TFind_Prop
{
    QString Field_Copy;   // the field of the column
    QString Title_Field;  // its title
    QString Value;        // the text last searched for
};

// The base of the list windows: one dataset of the data module in a
// read-only grid with ticked rows, whose statement and columns come from
// the window's navigator; selection, searching and filtering, sorting from
// the column title, the footer of sums, copying a column, the export to a
// spreadsheet, the print preview, the saved-settings drop-down and a
// "Функции" menu that each list fills with its own commands.
class TfParent_Spisok : public TfFormStyle
{
    Q_OBJECT
public:
    TfParent_Spisok(const QString &className, Mode mode, QWidget *parent, Dataset *dataset, DatasetModel *source,
                    const QString &geometrySection = QString());
    ~TfParent_Spisok() override;

    // Creates the navigator of this window and embeds it; on failure shows
    // "Ошибка создания объекта (Навигатор)! Повторите действие." and
    // returns null (the window stays without a navigator).
    lists::TNavigator *Create_Nav(QObject *AOwner, QWidget *AParent, Dataset *ADS, Dataset *AdSet_Nav,
                                  const QString &AFromQuery, ui::DataGrid *Agr, const QString &ASection,
                                  DatasetModel *ADSource, const QVariantMap &Param_Query, const QString &AQBEItem,
                                  lists::TNavigator::PickerList ANav_List);

    lists::TNavigator *Nav = nullptr;
    TFind_Prop Find_Prop;
    int c = -1;  // column and row of the last right-click (the column counts the row indicator)
    int r = -1;

    ui::DataGrid *grid() const { return m_grid; }
    Dataset *dataset() const { return m_dataset; }
    QToolBar *toolBar() const { return m_toolBar; }
    QStatusBar *statusBar() const { return m_status; }
    // The host of the row-detail panel, hidden until a list fills it.
    QWidget *detailPanel() const { return m_detail; }
    QAction *action(const QString &objectName) const;
    QCheckBox *filterBox() const { return m_filterBox; }
    QToolButton *savedSettingsButton() const { return m_navButton; }

    // ---- what lists and openers set ----
    // "Выбрать" visible: the window is shown as a chooser.
    void setChooser(bool chooser);
    // The saved-settings drop-down: the navigator's saved setting names.
    void setSavedNames(const QStringList &names);
    QStringList savedNames() const;
    // The list's own commands, as the "Функции" submenu and the data popup.
    void setFunctions(QMenu *menu);

    // ---- the algorithms lists call ----
    // The ID of the current row, or of every ticked row joined with "/" in
    // the order ticked (the dataset is left on the last of them).
    static QString vID_nav(ui::DataGrid *grid);
    static void CopyToClipBoard(ui::DataGrid *grid, const TFind_Prop &prop);
    static int GridSelectAll(ui::DataGrid *grid);
    static int GridInvertSelect(ui::DataGrid *grid);
    void SummToColumnDBGrid(ui::DataGrid *grid, QAction *button);
    // Writes the list to a spreadsheet file and opens it; path empty: a
    // new file in the local data folder. Returns the file written.
    QString ExportToExcel(lists::TNavigator *nav, const QString &path = QString());
    // Writes the list into a new spreadsheet of the office suite, left open
    // there for the user; a copy is stored at copyPath when given. False
    // when it was not written (told) or cancelled.
    bool ExportToCalc(const QString &copyPath = QString());
    // A progress display of our own replaces the window's (tests).
    void setExportProgress(lists::ExportProgress progress) { m_exportProgress = std::move(progress); }

    // ---- commands ----
    void refresh();
    void returnToNavigator();
    void runSavedSetting(const QString &name);
    // Sorting from the column popup: the column's state 0, 1 (ascending)
    // or -1 (descending).
    void sortColumn(int logicalColumn, bool descending);
    int sortState(int logicalColumn) const;
    void searchColumn(int logicalColumn);
    void setFilterChecked(bool checked);
    void printGrid();
    ui::DataGrid::PrintTexts printTexts() const;
    // The secretary's line below exported and printed lists; empty when
    // the commission has none.
    QString signatureForExport() const;
    QString signatureForPrint() const;
    void showHelp();

    // The popups; a right-click stores its cell first.
    QMenu *titlePopup() const { return m_titlePopup; }
    QMenu *dataPopup() const { return m_functions; }
    void titleRightClicked(int logicalColumn);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolBar();
    void buildGrid();
    void navigatorShown(bool shown);
    void selectionChanged();
    void applyFilter();
    void onFilterToggled(bool checked);
    void beforeExecute();
    void afterExecute();
    lists::ExportTable gridTable() const;
    lists::ExportTable datasetTable() const;
    lists::ExportProgress progressDisplay(const QString &label);

    Dataset *m_dataset;
    DatasetModel *m_source;
    ui::DataGrid *m_grid = nullptr;
    QWidget *m_listPage = nullptr;
    QWidget *m_detail = nullptr;
    ui::CommandToolBar *m_toolBar = nullptr;
    QStatusBar *m_status = nullptr;
    QToolButton *m_navButton = nullptr;
    QMenu *m_navMenu = nullptr;
    QToolButton *m_functionsButton = nullptr;
    QPointer<QMenu> m_functions;
    QMenu *m_titlePopup = nullptr;
    QCheckBox *m_filterBox = nullptr;
    ui::RecordNavigator *m_recordNavigator = nullptr;
    QStringList m_names;
    // the search of "Поиск" and the column sort states, by field
    std::optional<Predicate> m_search;
    QHash<QString, int> m_sortStates;
    QHash<QString, QString> m_keptFilterTexts;
    bool m_settingFilter = false;
    lists::ExportProgress m_exportProgress;
};

} // namespace zelvar
