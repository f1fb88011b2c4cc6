/*
 * Runs the report designer: a modal dialog whose page view shows a ReportDesignScene scaled so
 * that one scene unit is one millimetre, with a side panel of the general list's field names and a
 * properties panel. Toolbar commands edit the scene's objects and bands, keep the window's
 * modified flag, save the layout to files and render it in a preview over the dataset. Every path
 * that replaces the layout (new, open, or discarding changes) first goes through askToSave, and
 * setLayoutAndFile resets the file name, modified flag, title and command states together. The
 * scene's signals drive the modified flag and the enabled state of the delete and band commands.
 */
#include "documents/tf_report_designer.h"

#include "app/tf_main.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/report_design_scene.h"
#include "documents/report_preview.h"
#include "documents/report_properties_panel.h"
#include "documents/report_renderer.h"
#include "ui/command_toolbar.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGroupBox>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace zelvar::documents {

const QString TfReportDesigner::kCaption = QStringLiteral("Редактор шаблонов документов для печати");
const QString TfReportDesigner::kFileFilter = QStringLiteral("Шаблон отчёта (*.zrp);;Все файлы (*)");
const QString TfReportDesigner::kSaveQuestion = QStringLiteral("Сохранить изменения в шаблоне?");
const QString TfReportDesigner::kDataset = QStringLiteral("dSpisok_All_Prot");

namespace {

// Each zoom command multiplies or divides the zoom by this step, and setZoom clamps the result.
// From 1, zooming in gives 1.25, 1.5625 and so on; the seventh step would be 4.77 and stops at 4.
// Zooming out gives 0.8, 0.64 and so on down to 0.3.
constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.3;
constexpr double kLargestZoom = 4;

} // namespace

// The dataset reference is taken once, here, and every method that reads data uses it.
TfReportDesigner::TfReportDesigner(TDM &dm, QWidget *parent)
    : QDialog(parent), m_dm(dm), m_data(*dm.dataset(kDataset))
{
    setObjectName(QStringLiteral("TfReportDesigner"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // The scene must exist before buildSidePanel, because the properties panel is built over it.
    m_scene = new ReportDesignScene(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolBar(layout);

    m_view = new QGraphicsView(m_scene, this);
    m_view->setObjectName(QStringLiteral("vPage"));
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_view->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view->setFocusPolicy(Qt::StrongFocus);
    // A larger window shows more of the page below, the top stays.
    m_view->setResizeAnchor(QGraphicsView::NoAnchor);
    // Delete acts on the page only: in the text of an object it deletes text.
    auto *deleteKey = new QAction(m_view);
    deleteKey->setShortcut(QKeySequence::Delete);
    deleteKey->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteKey, &QAction::triggered, this, &TfReportDesigner::deleteSelected);
    m_view->addAction(deleteKey);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_view);
    splitter->addWidget(buildSidePanel());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);

    // Any change the scene reports marks the window as modified. That flag is what askToSave and
    // the "[*]" in the title read.
    connect(m_scene, &ReportDesignScene::changed, this, [this] { setWindowModified(true); });
    connect(m_scene, &ReportDesignScene::bandsChanged, this, &TfReportDesigner::updateCommands);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &TfReportDesigner::updateCommands);

    // The fields are loaded after buildSidePanel, because they fill both m_fieldList and m_panel.
    // setLayoutAndFile then clears the modified flag, so the designer opens unmodified.
    loadFields();
    setLayoutAndFile(ReportDesignScene::emptyLayout(), QString());
    setZoom(1);
    resize(1240, 860);
    splitter->setSizes({900, 340});
}

TfReportDesigner::~TfReportDesigner() = default;

// The dialog lives on the stack for the length of the modal exec, so each run starts with an empty
// layout and the field list read again.
void TfReportDesigner::run(TDM &dm, QWidget *parent)
{
    TfReportDesigner designer(dm, parent);
    ui::dialogs().exec(&designer);
}

void TfReportDesigner::buildToolBar(QVBoxLayout *layout)
{
    auto *bar = new ui::CommandToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addCommand({.text = QStringLiteral("Новый"), .hint = QStringLiteral("Новый шаблон"),
                     .key = QKeySequence::New, .name = QStringLiteral("actNew")},
                    this, [this] { newLayout(); });
    bar->addCommand({.text = QStringLiteral("Открыть..."), .hint = QStringLiteral("Открыть шаблон из файла"),
                     .key = QKeySequence::Open, .name = QStringLiteral("actOpen")},
                    this, [this] { openLayout(); });
    bar->addCommand({.text = QStringLiteral("Сохранить"), .hint = QStringLiteral("Сохранить шаблон"),
                     .key = QKeySequence::Save, .name = QStringLiteral("actSave")},
                    this, [this] { save(); });
    bar->addCommand({.text = QStringLiteral("Сохранить как..."), .hint = QStringLiteral("Сохранить шаблон в другой файл"),
                     .name = QStringLiteral("actSaveAs")},
                    this, [this] { saveAs(); });
    bar->addSeparator();
    bar->addCommand({.text = QStringLiteral("Текст"), .hint = QStringLiteral("Добавить текст в текущую полосу"),
                     .icon = ui::CommandIcon::Add, .name = QStringLiteral("actText")},
                    this, [this] { insertText(); });
    m_deleteAction = bar->addCommand({.text = QStringLiteral("Удалить объект"), .icon = ui::CommandIcon::Delete,
                                      .name = QStringLiteral("actDelete")},
                                     this, &TfReportDesigner::deleteSelected);
    bar->addSeparator();
    m_bandMenu = new QMenu(this);
    // Each band-menu action carries its band kind as an int in its data. updateCommands reads that
    // value back to disable the kinds the page already has.
    for (ReportBand::Kind kind : ReportDesignScene::bandOrder())
        m_bandMenu->addAction(ReportDesignScene::bandTitle(kind), this, [this, kind] { addBand(kind); })
            ->setData(int(kind));
    bar->addMenuButton(QStringLiteral("Добавить полосу"), ui::CommandIcon::None, m_bandMenu,
                       QStringLiteral("btAddBand"));
    m_removeBandAction = bar->addCommand({.text = QStringLiteral("Удалить полосу"), .name = QStringLiteral("actRemoveBand")},
                                         this, &TfReportDesigner::removeBand);
    bar->addSeparator();
    bar->addCommand({.text = QStringLiteral("Предварительный просмотр"), .icon = ui::CommandIcon::Print,
                     .key = Qt::Key_F5, .name = QStringLiteral("actPreview")},
                    this, &TfReportDesigner::preview);
    bar->addSeparator();
    bar->addCommand({.text = QStringLiteral("+"), .hint = QStringLiteral("Увеличить"), .key = QKeySequence::ZoomIn,
                     .name = QStringLiteral("actZoomIn")},
                    this, &TfReportDesigner::zoomIn);
    bar->addCommand({.text = QStringLiteral("−"), .hint = QStringLiteral("Уменьшить"), .key = QKeySequence::ZoomOut,
                     .name = QStringLiteral("actZoomOut")},
                    this, &TfReportDesigner::zoomOut);
    bar->addSeparator();
    bar->addCommand({.text = QStringLiteral("Закрыть"), .name = QStringLiteral("actClose")}, this,
                    &TfReportDesigner::reject);
    layout->addWidget(bar);
}

QWidget *TfReportDesigner::buildSidePanel()
{
    auto *side = new QWidget(this);
    auto *layout = new QVBoxLayout(side);
    layout->setContentsMargins(4, 4, 4, 4);

    auto *fields = new QGroupBox(QStringLiteral("Поля общего списка (frxDBDataset1)"), side);
    auto *fieldsLayout = new QVBoxLayout(fields);
    m_fieldList = new QListWidget(fields);
    m_fieldList->setObjectName(QStringLiteral("lbFields"));
    auto *insert = new QPushButton(QStringLiteral("Вставить поле"), fields);
    insert->setObjectName(QStringLiteral("btInsertField"));
    fieldsLayout->addWidget(m_fieldList, 1);
    fieldsLayout->addWidget(insert);
    // A click on the button and an activated item both insert the current field. With no current
    // item, nothing happens.
    const auto insertCurrent = [this] {
        if (const QListWidgetItem *item = m_fieldList->currentItem())
            insertField(item->text());
    };
    connect(insert, &QPushButton::clicked, this, insertCurrent);
    connect(m_fieldList, &QListWidget::itemActivated, this, insertCurrent);

    m_panel = new ReportPropertiesPanel(m_scene, side);
    layout->addWidget(fields, 1);
    layout->addWidget(m_panel, 0);
    side->setMinimumWidth(320);
    return side;
}

void TfReportDesigner::loadFields()
{
    // The data source opens the list when it is closed and leaves it open.
    {
        ui::BusyCursor busy;
        if (!m_data.isOpen() && !m_data.open())
            return;
    }
    QStringList names;
    for (const Field &f : m_data.fields())
        names << f.name;
    m_fieldList->addItems(names);
    m_panel->setFields(names);
}

// ---- files ----

bool TfReportDesigner::askToSave()
{
    // Returns true when the caller may go on and drop the current layout. Unmodified gives true at
    // once. "Yes" gives save's result, which is false if the file dialog is cancelled or writing
    // fails. "No" gives true. "Cancel" or closing the box gives false.
    if (!isModified())
        return true;
    const QMessageBox::StandardButton answer =
        ui::dialogs().message(this, ui::Dialogs::Icon::Question, kCaption, kSaveQuestion,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return save();
    return answer == QMessageBox::No;
}

// This is the one place that swaps the whole layout. The modified flag is cleared only after the
// scene holds the new layout, and the band and delete commands are refreshed for it.
void TfReportDesigner::setLayoutAndFile(const ReportLayout &layout, const QString &path)
{
    m_scene->setReportLayout(layout);
    showPageTop();
    m_fileName = path;
    setWindowModified(false);
    updateTitle();
    updateCommands();
}

bool TfReportDesigner::newLayout()
{
    if (!askToSave())
        return false;
    setLayoutAndFile(ReportDesignScene::emptyLayout(), QString());
    return true;
}

bool TfReportDesigner::openLayout()
{
    if (!askToSave())
        return false;
    // The open dialog starts in the folder of the current file, or in the local data path for a
    // layout not yet saved.
    const QString folder = m_fileName.isEmpty() ? m_dm.LocalDataPath() : QFileInfo(m_fileName).absolutePath();
    const QString path = ui::dialogs().openFileName(this, QStringLiteral("Открыть шаблон"), folder, kFileFilter);
    if (path.isEmpty())
        return false;
    return openFile(path);
}

bool TfReportDesigner::openFile(const QString &path)
{
    QString error;
    // When loading fails, the error text is shown and the scene, file name and modified flag stay
    // as they were.
    const std::optional<ReportLayout> layout = ReportLayout::load(path, &error);
    if (!layout) {
        ui::dialogs().error(this, QStringLiteral("Не удалось открыть шаблон «%1»: %2.")
                                      .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    setLayoutAndFile(*layout, path);
    return true;
}

bool TfReportDesigner::save()
{
    // A layout that was never saved has no file name, so "Сохранить" goes through the file dialog.
    return m_fileName.isEmpty() ? saveAs() : saveTo(m_fileName);
}

bool TfReportDesigner::saveAs()
{
    const QString suggested = m_fileName.isEmpty() ? QDir(m_dm.LocalDataPath()).filePath(QStringLiteral("Шаблон.zrp"))
                                                   : m_fileName;
    QString path = ui::dialogs().saveFileName(this, QStringLiteral("Сохранить шаблон"), suggested, kFileFilter);
    if (path.isEmpty())
        return false;
    // A name typed without an extension gets ".zrp": "Акт" becomes "Акт.zrp". A name with any
    // extension, such as "Акт.txt", is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".zrp");
    return saveTo(path);
}

bool TfReportDesigner::saveTo(const QString &path)
{
    QString error;
    if (!m_scene->reportLayout().save(path, &error)) {
        ui::dialogs().error(this, QStringLiteral("Не удалось сохранить шаблон в файл «%1»: %2.")
                                      .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    // The file name and the cleared modified flag are taken only after a successful write. A
    // failed save leaves both as they were, so the user is asked again on closing.
    m_fileName = path;
    setWindowModified(false);
    updateTitle();
    return true;
}

void TfReportDesigner::reject()
{
    // "Закрыть" comes here as well. Cancelling the save question, or a save that fails, keeps the
    // designer open.
    if (askToSave())
        QDialog::reject();
}

// ---- objects and bands ----

ReportObjectItem *TfReportDesigner::insertText()
{
    ReportObject o;
    o.kind = ReportObject::Kind::Text;
    o.text = QStringLiteral("Текст");
    // The new text object is 40 units wide and as tall as the current band, bounded to between 1
    // and 5. A band of 12 gives 5, a band of 3 gives 3, and a band of 0.5 gives 1.
    o.rect = QRectF(0, 0, 40, std::max(1.0, std::min(5.0, m_scene->bandHeight(m_scene->currentBand()))));
    // A null item means the scene could not place the object. The user is warned and null is
    // returned to the caller.
    ReportObjectItem *item = m_scene->addObject(m_scene->currentBand(), o);
    if (!item)
        ui::dialogs().warning(this, QStringLiteral("На странице нет полосы, в которую можно поместить объект."));
    return item;
}

ReportObjectItem *TfReportDesigner::insertField(const QString &field)
{
    ReportObject o;
    o.kind = ReportObject::Kind::Field;
    o.text = field;
    // Same as insertText, but 30 units wide, with the field name as the object's text.
    o.rect = QRectF(0, 0, 30, std::max(1.0, std::min(5.0, m_scene->bandHeight(m_scene->currentBand()))));
    ReportObjectItem *item = m_scene->addObject(m_scene->currentBand(), o);
    if (!item)
        ui::dialogs().warning(this, QStringLiteral("На странице нет полосы, в которую можно поместить объект."));
    return item;
}

void TfReportDesigner::deleteSelected()
{
    // selectedItems returns a list by value, so removing objects inside the loop does not disturb
    // the iteration. Selected items that are not report objects are skipped.
    for (QGraphicsItem *item : m_scene->selectedItems())
        if (item->type() == ReportObjectItem::Type)
            m_scene->removeObject(static_cast<ReportObjectItem *>(item));
}

bool TfReportDesigner::addBand(ReportBand::Kind kind)
{
    // A band kind the page already has is refused without a message. The menu also disables those
    // kinds.
    if (m_scene->hasBand(kind))
        return false;
    if (!m_scene->addBand(kind)) {
        ui::dialogs().warning(this, QStringLiteral("На странице нет места для полосы «%1».")
                                        .arg(ReportDesignScene::bandTitle(kind)));
        return false;
    }
    return true;
}

void TfReportDesigner::removeBand()
{
    const ReportBand::Kind kind = m_scene->currentBand();
    // With no band of the current kind, for example on a page without bands, there is nothing to
    // remove.
    if (!m_scene->hasBand(kind))
        return;
    const bool hasObjects = std::any_of(m_scene->objectItems().cbegin(), m_scene->objectItems().cend(),
                                        [kind](const ReportObjectItem *item) { return item->band() == kind; });
    // The question is asked only when the band holds objects. An empty band is removed without
    // asking.
    if (hasObjects
        && !ui::dialogs().askYesNo(this, QStringLiteral("Удалить полосу «%1» вместе с её объектами?")
                                             .arg(ReportDesignScene::bandTitle(kind))))
        return;
    m_scene->removeBand(kind);
}

// ---- preview ----

void TfReportDesigner::preview()
{
    {
        ui::BusyCursor busy;
        // The dataset is opened if needed and fetched completely, so the preview covers every row
        // and not only the first fetched batch. If either step fails, the preview is not shown.
        if (!m_data.isOpen() && !m_data.open())
            return;
        if (m_data.canFetchMore() && !m_data.fetchAll())
            return;
    }
    const ReportLayout layout = m_scene->reportLayout();
    const DatasetReportData data(m_data);
    ReportRenderer renderer(layout, data);
    // A field the list does not have, or nothing to print: told once, here.
    if (!renderer.check()) {
        ui::dialogs().error(this, renderer.error());
        return;
    }
    // completeBaseName keeps inner dots: "акт.v2.zrp" gives "акт.v2".
    const QString title = m_fileName.isEmpty() ? QStringLiteral("Новый шаблон") : QFileInfo(m_fileName).completeBaseName();
    // Printing from this preview only prints: nothing is marked.
    ReportPreview preview(
        title, [&layout](QPagedPaintDevice *device) { ReportRenderer::preparePage(layout, device); },
        [&renderer](QPagedPaintDevice *device, QString *error) {
            // A negative page count means rendering failed. The renderer's error is handed back
            // through the error pointer, when the caller gives one.
            const int pages = renderer.render(device);
            if (pages < 0 && error)
                *error = renderer.error();
            return pages;
        },
        this);
    ui::dialogs().exec(&preview);
}

// ---- view ----

void TfReportDesigner::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    // The view scales scene units by the screen's pixels per millimetre times the zoom. At 96
    // logical dpi and zoom 1, that is 96 / 25.4 ≈ 3.78 pixels per unit.
    const double pixelsPerMm = m_view->logicalDpiX() / 25.4 * m_zoom;
    m_view->setTransform(QTransform::fromScale(pixelsPerMm, pixelsPerMm));
}

void TfReportDesigner::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The constructor already scrolls to the top, but the scroll ranges are only final once the
    // window is shown at its size. This runs once, on the first show only.
    if (!m_shown) {
        m_shown = true;
        showPageTop();
    }
}

void TfReportDesigner::showPageTop()
{
    m_view->horizontalScrollBar()->setValue(m_view->horizontalScrollBar()->minimum());
    m_view->verticalScrollBar()->setValue(m_view->verticalScrollBar()->minimum());
}

void TfReportDesigner::zoomIn()
{
    setZoom(m_zoom * kZoomStep);
}

void TfReportDesigner::zoomOut()
{
    setZoom(m_zoom / kZoomStep);
}

void TfReportDesigner::updateCommands()
{
    // The delete command depends on the whole selection and "Удалить полосу" on any band existing,
    // even though removeBand acts on the current band.
    m_deleteAction->setEnabled(!m_scene->selectedItems().isEmpty());
    m_removeBandAction->setEnabled(!m_scene->bands().isEmpty());
    for (QAction *action : m_bandMenu->actions())
        action->setEnabled(!m_scene->hasBand(ReportBand::Kind(action->data().toInt())));
}

void TfReportDesigner::updateTitle()
{
    const QString name = m_fileName.isEmpty() ? QStringLiteral("новый шаблон") : QFileInfo(m_fileName).fileName();
    // Qt replaces "[*]" with an asterisk while the window is modified, and hides it otherwise.
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(kCaption, name));
}

void registerReportDesigner(TfMain *main)
{
    // Without a main window nothing is registered. If the data module has no instance when the
    // command fires, the command does nothing.
    if (!main)
        return;
    main->setCommandHandler(QStringLiteral("cmd:designer"), [main] {
        if (TDM *dm = TDM::instance())
            TfReportDesigner::run(*dm, main);
    });
}

} // namespace zelvar::documents
