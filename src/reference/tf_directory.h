#pragma once

#include "app/form_style.h"
#include "reference/directory_description.h"
#include "ui/command_toolbar.h"

#include <QVariant>

#include <memory>

class QAction;
class QLabel;

namespace zelvar {

class Dataset;
namespace ui {
class DataGrid;
class RecordNavigator;
} // namespace ui

// The window of a reference directory, built from the directory's
// description: a toolbar of commands, a read-only grid of the data
// module's dataset with ticked rows, and a status bar. It maintains the
// directory when opened from the work menu and serves as a chooser: with
// "Выбрать" it closes with OK, and the opener reads the dataset's current
// row or the ticked rows (vID_nav).
class TfDirectory : public TfFormStyle
{
    Q_OBJECT
public:
    TfDirectory(const reference::DirectoryDescription &description, Mode mode, QWidget *parent = nullptr);
    ~TfDirectory() override;

    // A modal window of the class owned by parent; nullptr for a class that
    // is not a directory.
    static std::unique_ptr<TfDirectory> create(const QString &className, QWidget *parent);
    // The window of the class while one exists.
    static TfDirectory *existing(const QString &className);

    const reference::DirectoryDescription &description() const { return m_description; }
    Dataset *dataset() const { return m_dataset; }
    ui::DataGrid *grid() const { return m_grid; }
    QToolBar *toolBar() const { return m_toolBar; }
    ui::RecordNavigator *navigator() const { return m_navigator; }
    QAction *action(reference::Command command) const;
    QString statusText() const;

    void setChooseEnabled(bool enabled);
    bool isChooseEnabled() const;
    bool isFiltered() const { return m_filtered; }

    // The ID of the current row, or those of the ticked rows joined with
    // "/" in the order they were ticked; the current row ends on the last.
    QString vID_nav();

    // ---- commands ----
    void chooseRecord();
    void addRecord();
    void editRecord();
    void deleteRecords();
    // Switches "Фильтр": on opens the find dialog, off shows every row again.
    void setFilter(bool on);
    // The search of the find dialog: true when rows were found.
    bool applyFilter(const QString &text);
    void showHelp();
    void reread();

    QSize sizeHint() const override;

    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolBar();
    void buildGrid();
    void runEditor();
    void removeFilter();
    QString searchTitle() const;
    void updateStatus();
    void saveLayout();

    const reference::DirectoryDescription &m_description;
    Dataset *m_dataset = nullptr;
    ui::CommandToolBar *m_toolBar = nullptr;
    ui::DataGrid *m_grid = nullptr;
    ui::RecordNavigator *m_navigator = nullptr;
    QLabel *m_status = nullptr;
    QHash<int, QAction *> m_actions;
    bool m_filtered = false;
    bool m_switching = false;  // the filter item is being set by the window itself
};

} // namespace zelvar
