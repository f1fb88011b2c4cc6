/*
 * Shows the files attached to a case in a grid over the data module's "dsFile_Doc" model and does
 * the file work through an owned AttachedFiles object: adding, scanning, deleting, writing out and
 * opening. The toolbar, popup menu and shortcuts call the command methods, and each command that
 * changes the stored rows ends with m_files->reread() so the grid shows the new state. Drag and
 * drop both run through an event filter on the grid's viewport. Local files dropped from another
 * application go through addPaths. A left press followed by a long enough move starts an outgoing
 * drag: its files are written into a temporary folder held in m_dragFolder, and finishDrag removes
 * that folder again. The grid's column layout is restored while the grid is built and saved when
 * the window is destroyed.
 */
#include "cases/tf_file_doc.h"

#include "app/form_storage.h"
#include "cases/attached_files.h"
#include "cases/tf_preview_scan.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_item_delegate.h"
#include "ui/grid_row_selection.h"
#include "ui/grid_window.h"
#include "ui/wait_form.h"

#include <QApplication>
#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

namespace zelvar {

namespace {

// Column names of the dataset that the grid shows and that the two delegates below are attached
// to.
const QString kIcon = QStringLiteral("ICONFILE");
const QString kName = QStringLiteral("NAME");
const QString kSize = QStringLiteral("FILE_SIZE");
// Shown when a file is refused for any reason other than being unreadable, since only that refusal
// carries a reason of its own to show.
const QString kAddFailed = QStringLiteral("Ошибка, ошибка добавления файла документа!!! Обратитесь к администратору!!!");

// The stored icon stream, centred in its cell.
class IconDelegate : public ui::GridItemDelegate
{
public:
    using GridItemDelegate::GridItemDelegate;

protected:
    // The cell holds raw bytes, which are decoded as an ICO image. The text is cleared so the
    // bytes are never drawn as text. If decoding fails, the cell stays blank and no decoration is
    // set.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        GridItemDelegate::initStyleOption(option, index);
        QPixmap pixmap;
        pixmap.loadFromData(index.data(Qt::EditRole).toByteArray(), "ICO");
        option->text.clear();
        if (pixmap.isNull())
            return;
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = QIcon(pixmap);
        option->decorationSize = QSize(16, 16);
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->decorationAlignment = Qt::AlignCenter;
    }
};

// Under 1024 the byte count is shown as is. Otherwise the value is divided by 1024 until it drops
// below 1024, stopping at ГБ, and shown with one decimal under 10 and none above, in Russian
// number format. For example, 1536 gives 1.5 and "1,5 КБ", and 5000000 gives 4882.8 and then 4.77,
// shown as "4,8 МБ".
QString sizeText(qint64 bytes)
{
    const QLocale ru(QLocale::Russian);
    if (bytes < 1024)
        return QStringLiteral("%1 Б").arg(bytes);
    // unit counts the divisions from -1, so after the loop it indexes this table: one division
    // gives КБ and three give ГБ. The loop always runs at least once because bytes is at least
    // 1024 here.
    static const char *const units[] = {"КБ", "МБ", "ГБ"};
    double value = double(bytes);
    int unit = -1;
    while (value >= 1024 && unit < 2) {
        value /= 1024;
        ++unit;
    }
    return ru.toString(value, 'f', value < 10 ? 1 : 0) + QLatin1Char(' ') + QString::fromUtf8(units[unit]);
}

// The size of the stored file, where the column would show a blob's marker.
class SizeDelegate : public ui::GridItemDelegate
{
public:
    using GridItemDelegate::GridItemDelegate;

protected:
    // A null size leaves the cell empty rather than showing "0 Б". Sizes are right-aligned so that
    // the units line up.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        GridItemDelegate::initStyleOption(option, index);
        const QVariant size = index.data(Qt::EditRole);
        option->text = size.isNull() ? QString() : sizeText(size.toLongLong());
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// Keeps only URLs that name local files, in the order given. Null data, or data without URLs,
// gives an empty list, so drops made only of remote URLs are refused by acceptsDrop.
QStringList localFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

} // namespace

// The build order matters: buildPopup creates m_openInMenu, and updateCommands needs it before it
// is first called. The viewport, not the grid, gets the drop permission and the event filter,
// because mouse and drag events arrive at the viewport.
TfFile_doc::TfFile_doc(TDM &dm, QWidget *parent)
    : TfFormStyle(QString::fromLatin1(kClassName), Mode::Ordinary, parent)
    , m_dm(dm)
    , m_files(std::make_unique<AttachedFiles>(dm))
{
    setWindowTitle(QStringLiteral("Список файлов документа"));
    const ui::GridWindowBody body = ui::makeGridWindowBody(this);
    m_toolBar = body.toolBar;
    m_grid = body.grid;
    buildToolBar();
    buildGrid();
    buildPopup();

    m_grid->viewport()->setAcceptDrops(true);
    m_grid->viewport()->installEventFilter(this);
    // Ticking or unticking rows refreshes which commands are enabled.
    connect(m_grid->rowSelection(), &ui::GridRowSelection::changed, this, &TfFile_doc::updateCommands);
    updateCommands();

    resize(sizeHint());
    storage().load();
    m_grid->setFocus();
}

// Stores the column layout that buildGrid restores the next time the window is made.
TfFile_doc::~TfFile_doc()
{
    storage().saveGrid(m_grid);
}

// Wide enough for all columns plus a margin, but never narrower than the toolbar; the height is
// fixed at 380.
QSize TfFile_doc::sizeHint() const
{
    const int width = m_grid->columnsWidth() + 24;
    return {std::max(width, m_toolBar->sizeHint().width() + 20), 380};
}

void TfFile_doc::buildToolBar()
{
    using ui::CommandIcon;
    auto *selection = new QMenu(this);
    selection->addAction(QStringLiteral("Выделить все"), this, [this] { m_grid->rowSelection()->checkAll(); });
    selection->addAction(QStringLiteral("Отменить выделение"), this, [this] { m_grid->rowSelection()->clear(); });
    // "Инвертировать" flips every row of the dataset one by one, so ticked rows become unticked
    // and the rest become ticked.
    selection->addAction(QStringLiteral("Инвертировать"), this, [this] {
        ui::GridRowSelection *s = m_grid->rowSelection();
        for (int row = 0; row < m_files->rows().rowCount(); ++row)
            s->toggle(row);
    });
    QToolButton *select = m_toolBar->addMenuButton(QStringLiteral("Выделение"), CommandIcon::Choose, selection,
                                                   QStringLiteral("btnSelection"));
    select->setToolTip(QStringLiteral("Выделение записей"));
    m_toolBar->addSeparator();
    m_toolBar->addCommand({.text = QStringLiteral("Добавить"), .hint = QStringLiteral("Добавить файл"), .icon = CommandIcon::Add,
                           .key = QKeySequence(Qt::Key_Insert), .name = QStringLiteral("actAdd")},
                          this, &TfFile_doc::addFiles);
    m_toolBar->addCommand({.text = QStringLiteral("Сканировать"), .hint = QStringLiteral("Сканировать в файл(изображение)"),
                           .name = QStringLiteral("actScan")},
                          this, &TfFile_doc::scan);
    m_toolBar->addCommand({.text = QStringLiteral("Удалить"), .hint = QStringLiteral("Удалить из списка"), .icon = CommandIcon::Delete,
                           .key = QKeySequence(Qt::Key_Delete), .name = QStringLiteral("actDelete")},
                          this, &TfFile_doc::deleteFiles);
    m_toolBar->addSeparator();
    m_toolBar->addCommand({.text = QStringLiteral("Сохранить"), .hint = QStringLiteral("Сохранить на диске"),
                           .name = QStringLiteral("actSave")},
                          this, &TfFile_doc::saveFiles);
    m_toolBar->addCommand({.text = QStringLiteral("Открыть"), .hint = QStringLiteral("Открыть файл"), .icon = CommandIcon::Edit,
                           .key = QKeySequence(Qt::Key_Return), .name = QStringLiteral("actOpen")},
                          this, &TfFile_doc::openFile);
    // The keypad Enter is a different key from Return, so it needs its own action to open the file
    // as well.
    auto *enter = new QAction(this);
    enter->setShortcut(QKeySequence(Qt::Key_Enter));
    connect(enter, &QAction::triggered, this, &TfFile_doc::openFile);
    addAction(enter);
}

// The column widths are given in characters. The stored layout is restored last so that it
// overrides these widths.
void TfFile_doc::buildGrid()
{
    m_grid->setDatasetModel(m_dm.model(QStringLiteral("dsFile_Doc")));
    m_grid->setColumns({
        {kIcon, QStringLiteral("Тип файла"), m_grid->widthForCharacters(9), true},
        {kName, QStringLiteral("Имя файла"), m_grid->widthForCharacters(40), true},
        {kSize, QStringLiteral("Файл"), m_grid->widthForCharacters(10), true},
    });
    // Each delegate replaces how its column is drawn; the dataset values themselves stay
    // unchanged.
    m_grid->setColumnDelegate(kIcon, [](ui::DataGrid *grid) { return new IconDelegate(grid); });
    m_grid->setColumnDelegate(kSize, [](ui::DataGrid *grid) { return new SizeDelegate(grid); });
    m_grid->setReadOnly(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Rows are identified by their ID field.
    m_grid->setKeyField(QStringLiteral("ID"));
    storage().restoreGrid(m_grid);
}

void TfFile_doc::buildPopup()
{
    m_popup = new QMenu(this);
    m_openInMenu = m_popup->addAction(QStringLiteral("Открыть файл"), this, &TfFile_doc::openFile);
    m_popup->addAction(QStringLiteral("Удалить файл(ы)"), this, &TfFile_doc::deleteFiles);
    m_popup->addAction(QStringLiteral("Сохранить файл(ы) на диске"), this, &TfFile_doc::saveFiles);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is placed at the click point, which is mapped to screen coordinates through the
    // viewport.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_popup->popup(m_grid->viewport()->mapToGlobal(at)); });
}

// "Открыть файл" acts only on the current row, so the popup item is disabled while any rows are
// ticked.
void TfFile_doc::updateCommands()
{
    m_openInMenu->setEnabled(m_grid->rowSelection()->isEmpty());
}

// ---- adding ----

int TfFile_doc::addPaths(const QStringList &paths)
{
    // Each path is stored in turn. The first refusal shows a message and stops the loop, so later
    // paths are not tried, while files already stored stay stored. For example, with three paths
    // where the second is unreadable, the result is 1. The reread runs even when nothing was
    // added, so rows stored before a stop still show up.
    int added = 0;
    {
        // The busy cursor covers only the storing loop and is back to normal before the reread and
        // the return.
        ui::BusyCursor busy;
        for (const QString &path : paths) {
            const AttachedFiles::Refusal refusal = m_files->addFile(path);
            if (refusal.kind == AttachedFiles::Refusal::Unreadable) {
                ui::dialogs().error(this, refusal.reason);
                break;
            }
            if (refusal) {
                ui::dialogs().error(this, kAddFailed);
                break;
            }
            ++added;
        }
    }
    m_files->reread();
    return added;
}

void TfFile_doc::addFiles()
{
    // Several files can be picked at once. Cancelling the dialog gives an empty list and nothing
    // happens.
    const QStringList paths = ui::dialogs().openFileNames(this, QStringLiteral("Выберите файл"), QDir::currentPath(),
                                                          QStringLiteral("Все файлы (*)"));
    if (paths.isEmpty())
        return;
    // The success message appears only if at least one file was stored.
    if (addPaths(paths) > 0)
        ui::dialogs().information(this, QStringLiteral("Электронная копия документа успешно сохранена!"));
}

bool TfFile_doc::acceptsDrop(const QMimeData *data) const
{
    return !localFiles(data).isEmpty();
}

int TfFile_doc::dropFiles(const QMimeData *data)
{
    const QStringList paths = localFiles(data);
    // An empty list skips addPaths, which would otherwise reread for nothing.
    return paths.isEmpty() ? 0 : addPaths(paths);
}

// ---- scanning ----

void TfFile_doc::scan()
{
    // The preview stores its scan into the same AttachedFiles. The reread runs whether the dialog
    // was accepted or cancelled.
    TfPreview_Scan preview(m_dm, *m_files, this);
    ui::dialogs().exec(&preview);
    m_files->reread();
}

// ---- deleting ----

void TfFile_doc::deleteFiles()
{
    // With no current row and no ticks there is nothing to delete. The question is worded in the
    // plural only when rows are ticked.
    Dataset &rows = m_files->rows();
    ui::GridRowSelection *selection = m_grid->rowSelection();
    if (rows.currentRow() < 0 && selection->isEmpty())
        return;
    const bool several = !selection->isEmpty();
    if (!ui::dialogs().askYesNo(this, several ? QStringLiteral("Удалить выделенные файлы из списка?")
                                              : QStringLiteral("Удалить файл из списка?")))
        return;
    m_files->removeRows(m_grid->targetRows());  // refused: the data module has said why
    // Ticks are cleared before the reread, so no ticks stay on rows after the list has changed.
    selection->clear();
    m_files->reread();
}

// ---- writing out ----

void TfFile_doc::saveFiles()
{
    // The check is made on the current row only: nothing happens if there is no current row or its
    // stored size is not positive.
    Dataset &rows = m_files->rows();
    if (rows.currentRow() < 0 || m_files->storedSize(rows.currentRow()) <= 0)
        return;
    ui::GridRowSelection *selection = m_grid->rowSelection();
    // With rows ticked, every ticked row is written into one chosen folder. The first failure
    // shows its message and stops, leaving the ticks in place. After full success the ticks are
    // cleared and the dataset goes back to its first row.
    if (!selection->isEmpty()) {
        const QString folder = ui::dialogs().folder(this, QStringLiteral("Выбор папки"), QString());
        if (folder.isEmpty())
            return;
        // Rows of one name land side by side under free names: a file
        // already there, or written a moment ago, is never replaced.
        ui::BusyCursor busy;
        for (int row : selection->rows()) {
            QString failure;
            if (m_files->writeToFolder(row, folder, &failure).isEmpty()) {
                ui::dialogs().error(this, failure);
                return;
            }
        }
        selection->clear();
        rows.first();
        return;
    }
    const int row = rows.currentRow();
    // The save dialog suggests the bare stored name inside the folder of the data module's local
    // data path.
    const QString start = QDir(QFileInfo(m_dm.LocalDataPath()).absolutePath())
                              .filePath(bareFileName(m_files->storedName(row)));
    const QString path = ui::dialogs().saveFileName(this, QStringLiteral("Сохранить файл"), start,
                                                    QStringLiteral("Все файлы (*)"));
    if (path.isEmpty())
        return;
    ui::BusyCursor busy;
    const QString failure = m_files->writeContent(row, path);
    if (!failure.isEmpty())
        ui::dialogs().error(this, failure);
}

// The current row is written to a file first; an empty path means that failed, and the failure
// text says why. The file is then handed to the desktop, and if no program opens it, a warning
// names the file.
void TfFile_doc::openFile()
{
    Dataset &rows = m_files->rows();
    if (rows.currentRow() < 0)
        return;
    QString failure;
    QString path;
    {
        ui::BusyCursor busy;
        path = m_files->writeForOpening(rows.currentRow(), &failure);
    }
    if (path.isEmpty()) {
        ui::dialogs().error(this, failure);
        return;
    }
    if (!ui::dialogs().openUrl(QUrl::fromLocalFile(path)))
        ui::dialogs().warning(this, QStringLiteral("Не найдена программа для открытия файла «%1».")
                                        .arg(QFileInfo(path).fileName()));
}

// ---- dragging out ----

QString TfFile_doc::dragFolder() const
{
    // Empty whenever no drag is in progress.
    return m_dragFolder ? m_dragFolder->path() : QString();
}

// Any folder left from an earlier drag is removed first. QTemporaryDir replaces the XXXXXX with
// random characters, so each drag gets a new folder inside the private temp folder. If any row
// fails to be written, the whole folder is removed, including files already written, and no drag
// data is given.
std::unique_ptr<QMimeData> TfFile_doc::prepareDrag()
{
    finishDrag();
    const QList<int> rows = m_grid->targetRows();
    if (rows.isEmpty())
        return nullptr;
    m_dragFolder = std::make_unique<QTemporaryDir>(AttachedFiles::privateTempFolder() + QStringLiteral("/TmpFiles-XXXXXX"));
    if (!m_dragFolder->isValid()) {
        ui::dialogs().error(this, QStringLiteral("Не удалось создать временную папку: %1").arg(m_dragFolder->errorString()));
        m_dragFolder.reset();
        return nullptr;
    }
    QList<QUrl> urls;
    ui::BusyCursor busy;
    for (int row : rows) {
        QString failure;
        const QString path = m_files->writeToFolder(row, m_dragFolder->path(), &failure);
        if (path.isEmpty()) {
            ui::dialogs().error(this, failure);
            finishDrag();
            return nullptr;
        }
        urls << QUrl::fromLocalFile(path);
    }
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

// The folder is removed along with everything in it. The pointer is reset even if removing fails,
// after the error message.
void TfFile_doc::finishDrag()
{
    if (!m_dragFolder)
        return;
    if (!m_dragFolder->remove())
        ui::dialogs().error(this, QStringLiteral("Ошибка удаления временных файлов программы!"));
    m_dragFolder.reset();
}

// QDrag takes ownership of the data, hence the release. exec blocks until the drop or cancel and
// offers only copying, and the temporary files are removed as soon as it returns.
void TfFile_doc::startDrag()
{
    std::unique_ptr<QMimeData> data = prepareDrag();
    if (!data)
        return;
    auto *drag = new QDrag(m_grid->viewport());
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    finishDrag();
}

// Events of any object other than the viewport go straight to the base class. Returning true
// consumes the event so the grid does not also handle it.
bool TfFile_doc::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_grid->viewport())
        return TfFormStyle::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A null source means the drag comes from another application. Only local files from there
        // are accepted, and only as a copy.
        auto *e = static_cast<QDragMoveEvent *>(event);
        // Our own rows dragged over ourselves are not taken in again.
        if (e->source() == nullptr && acceptsDrop(e->mimeData())) {
            e->setDropAction(Qt::CopyAction);
            e->accept();
        } else {
            e->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        // A refused drop is still consumed, but it is not accepted.
        if (e->source() != nullptr || !acceptsDrop(e->mimeData()))
            return true;
        e->setDropAction(Qt::CopyAction);
        e->accept();
        // The file manager waits for the drop to return: copy its list first.
        dropFiles(e->mimeData());
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        // A drag is armed only by a plain left press. A press with Ctrl or Shift is left to the
        // grid for ticking and selection, and its position is recorded either way.
        m_pressed = e->button() == Qt::LeftButton && !(e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
        m_pressAt = e->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto *e = static_cast<QMouseEvent *>(event);
        // The drag starts once the move from the press point reaches the platform's drag distance,
        // measured as x plus y. For example, a press at (10,10) and a move to (14,17) give 4+7=11.
        // Disarming first means one press starts at most one drag.
        if (m_pressed && (e->buttons() & Qt::LeftButton)
            && (e->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            m_pressed = false;
            startDrag();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // Releasing the button disarms the drag, so a later move without a new press does not
        // start one.
        m_pressed = false;
        break;
    default:
        break;
    }
    return TfFormStyle::eventFilter(watched, event);
}

void registerCaseWindows()
{
    // The card gets a function that opens this window modally over it. The window lives on the
    // stack, so its destructor, which saves the grid layout, runs as soon as exec returns.
    TfReg_Prot::setAttachedFilesOpener([](QWidget *card) {
        TfFile_doc window(*TDM::instance(), card);
        ui::dialogs().exec(&window);
    });
}

} // namespace zelvar
