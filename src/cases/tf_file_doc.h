#pragma once

#include "app/form_style.h"

#include <QList>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;
class QMimeData;
class QTemporaryDir;

namespace zelvar {

class AttachedFiles;
class TDM;
namespace ui {
class CommandToolBar;
class DataGrid;
} // namespace ui

// The files attached to the case open on the card: a grid of dFile_Doc
// with ticked rows, adding files (also dropped from the file manager),
// opening one with the desktop's program, saving them to a folder, deleting
// them, dragging rows out as files, and scanning a page into the list.
class TfFile_doc : public TfFormStyle
{
    Q_OBJECT
public:
    static constexpr const char *kClassName = "TfFile_doc";

    explicit TfFile_doc(TDM &dm, QWidget *parent = nullptr);
    ~TfFile_doc() override;

    AttachedFiles &files() const { return *m_files; }
    ui::DataGrid *grid() const { return m_grid; }
    ui::CommandToolBar *toolBar() const { return m_toolBar; }
    QMenu *popupMenu() const { return m_popup; }

    // ---- commands ----
    void addFiles();
    void scan();
    void deleteFiles();
    void saveFiles();
    void openFile();

    // Adds the files in the order given; stops at the first that cannot be
    // stored, telling why. Gives the number added.
    int addPaths(const QStringList &paths);
    // A drop from the file manager: its local files, in the drop's order.
    bool acceptsDrop(const QMimeData *data) const;
    int dropFiles(const QMimeData *data);

    // Dragging rows out: writes the ticked rows (or the current one) into
    // a private temporary folder and gives the drag's data (their urls);
    // finishDrag removes those files once the drag has ended.
    std::unique_ptr<QMimeData> prepareDrag();
    void finishDrag();
    QString dragFolder() const;

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolBar();
    void buildGrid();
    void buildPopup();
    void startDrag();
    void updateCommands();

    TDM &m_dm;
    std::unique_ptr<AttachedFiles> m_files;
    ui::CommandToolBar *m_toolBar = nullptr;
    ui::DataGrid *m_grid = nullptr;
    QMenu *m_popup = nullptr;
    QAction *m_openInMenu = nullptr;
    std::unique_ptr<QTemporaryDir> m_dragFolder;
    QPoint m_pressAt;
    bool m_pressed = false;
};

// Makes the case card's "Дополнительные материалы" open TfFile_doc.
void registerCaseWindows();

} // namespace zelvar
