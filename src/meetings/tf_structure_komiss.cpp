/*
 * Shows and edits the members of a commission meeting, held in m_composition, in a grid with a
 * tickable participation column and a toolbar of commands. The constructor opens the composition
 * first, then builds the toolbar (with a record navigator over the composition's working copy) and
 * the grid over its model, and then restores the stored layout. Adding members from the TfSp_AdmK
 * directory and deleting marked or current rows both end in apply(). Closing through done()
 * applies once more, asks before discarding changes that failed to save, then closes the
 * composition, reloads dSPISOK_ADMK_STRUCTURE_KOMISS and saves the grid layout. s_window lets
 * existing() return the window that is open.
 */
#include "meetings/tf_structure_komiss.h"

#include "app/form_storage.h"
#include "app/tf_help.h"
#include "base/ini_file.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/dataset_model.h"
#include "reference/tf_directory.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_frozen_columns.h"
#include "ui/grid_header.h"
#include "ui/grid_item_delegate.h"
#include "ui/grid_row_selection.h"
#include "ui/record_navigator.h"
#include "ui/wait_form.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// Field name of the participation column; the click handler and the key filter compare it
// case-insensitively against the grid's field names.
const QString kParticipation = QStringLiteral("PARTICIPATION");
// The most recently constructed window, returned by existing(); only that same window's destructor
// resets it.
TfStructure_Komiss *s_window = nullptr;

// The participation mark as a check box in the middle of its cell.
class ParticipationDelegate : public ui::GridItemDelegate
{
public:
    using ui::GridItemDelegate::GridItemDelegate;

    // Paints the cell background through the style with its text removed, then draws a check-box
    // indicator centred in the cell. The box is ticked only when the EditRole value converts to
    // the int 1, so 0, 2 or a null value all draw it cleared.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // Without this the stored number would be drawn under the box.
        cell.text.clear();
        const QWidget *widget = option.widget;
        // Falls back to the application style when the option carries no widget.
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled | (index.data(Qt::EditRole).toInt() == 1 ? QStyle::State_On : QStyle::State_Off);
        // Only the indicator's size is taken from this rect; it is re-centred in the cell on the
        // next line.
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &box, widget);
        box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, indicator.size(), option.rect);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
    }
};

} // namespace

// The order matters: the composition is opened before the toolbar and the grid, because the
// navigator binds to its working copy and the grid to its model.
TfStructure_Komiss::TfStructure_Komiss(TDM &dm, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfStructure_Komiss"), Mode::Ordinary, parent)
    , m_dm(dm)
    , m_composition(dm)
{
    s_window = this;
    setWindowTitle(QStringLiteral("Состав административной комиссии"));
    m_composition.open();

    m_toolBar = new ui::CommandToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buildToolBar();

    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    buildGrid();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_grid, 1);

    // The size hint is applied first, so a geometry restored by load() can replace it.
    resize(sizeHint());
    storage().load();
    m_grid->setFocus();
}

TfStructure_Komiss::~TfStructure_Komiss()
{
    // Clears the pointer only if it still names this window, so destroying an older window leaves
    // a newer one registered.
    if (s_window == this)
        s_window = nullptr;
}

TfStructure_Komiss *TfStructure_Komiss::existing()
{
    return s_window;
}

QSize TfStructure_Komiss::sizeHint() const
{
    // Example: columns 600 wide give 640, a toolbar hint of 700 gives 720; the larger value, 720,
    // lies within 560..1200 and is used. The height is always 440.
    const int width = m_grid->columnsWidth() + 40;
    return {std::clamp(std::max(width, m_toolBar->sizeHint().width() + 20), 560, 1200), 440};
}

void TfStructure_Komiss::buildToolBar()
{
    using ui::CommandIcon;
    // Records each action under its object name for action(). The name must be set before the
    // call, and a repeated name replaces the earlier entry.
    auto keep = [this](QAction *a) {
        m_actions.insert(a->objectName(), a);
        return a;
    };
    keep(m_toolBar->addCommand({.text = QStringLiteral("Выбрать"), .icon = CommandIcon::Choose,
                                .key = QKeySequence(Qt::CTRL | Qt::Key_Left), .name = QStringLiteral("actChoose")},
                               this, &TfStructure_Komiss::choose));
    // Add and Delete sit in a drop-down menu behind the Functions button. Each is given its object
    // name before keep(), which keys on that name.
    auto *functions = new QMenu(this);
    functions->setObjectName(QStringLiteral("Functions"));
    QAction *add = functions->addAction(ui::commandIcon(CommandIcon::Add), QStringLiteral("Добавить"));
    add->setObjectName(QStringLiteral("actAdd"));
    keep(add);
    QAction *remove = functions->addAction(ui::commandIcon(CommandIcon::Delete), QStringLiteral("Удалить"));
    remove->setObjectName(QStringLiteral("actDelete"));
    keep(remove);
    connect(add, &QAction::triggered, this, &TfStructure_Komiss::addMembers);
    connect(remove, &QAction::triggered, this, &TfStructure_Komiss::deleteMembers);
    m_toolBar->addMenuButton(QStringLiteral("Функции"), CommandIcon::Edit, functions, QStringLiteral("btnFunctions"));
    keep(m_toolBar->addCommand({.text = QStringLiteral("Обновить"), .icon = CommandIcon::Refresh, .name = QStringLiteral("actReread")},
                               this, &TfStructure_Komiss::reread));
    // Offered as in the other windows; the composition is short enough
    // to be seen whole, so it filters nothing.
    keep(m_toolBar->addCommand({.text = QStringLiteral("Фильтр"), .icon = CommandIcon::Filter, .name = QStringLiteral("actFilter")}))
        ->setCheckable(true);
    keep(m_toolBar->addCommand({.text = QStringLiteral("Подсказка"), .icon = CommandIcon::Help, .name = QStringLiteral("actHelp")},
                               this, &TfStructure_Komiss::showHelp));
    m_toolBar->addSeparator();
    // The navigator moves through the composition's working copy, the same dataset whose current
    // row toggleParticipation and deleteMembers use.
    m_navigator = new ui::RecordNavigator(m_toolBar, m_composition.workingCopy(),
                                          {QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"),
                                           QStringLiteral("Следующая запись"), QStringLiteral("Последняя запись"),
                                           QStringLiteral("Обновить")});
    // Hides the caption of every navigator button, so only their icons remain.
    for (int b = 0; b < ui::RecordNavigator::ButtonCount; ++b)
        m_toolBar->hideCaption(m_navigator->action(ui::RecordNavigator::Button(b)));
}

void TfStructure_Komiss::buildGrid()
{
    // The model is set before the columns so that their fields resolve against it.
    m_grid->setDatasetModel(m_composition.model());
    m_grid->setColumns({
        {QStringLiteral("Dolgnost"), QStringLiteral("Должность"), m_grid->widthForCharacters(40), true},
        {QStringLiteral("FIO"), QStringLiteral("ФИО члена комиссии"), m_grid->widthForCharacters(36), true},
        {kParticipation, QStringLiteral("Участие в заседании"), m_grid->widthForCharacters(12), true},
    });
    m_grid->setColumnDelegate(kParticipation, [](ui::DataGrid *grid) { return new ParticipationDelegate(grid); });
    // The position and name columns stay in place while the participation column scrolls.
    m_grid->setFrozenColumns(2);
    // ID is the key that row selection reports; deleteMembers passes the same field for a single
    // current row.
    m_grid->setKeyField(QStringLiteral("ID"));
    m_grid->setTitleLines(2);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Titles in navy on silver, over the frozen columns as well.
    for (ui::GridHeader *header : {m_grid->titleHeader(), m_grid->frozen()->header()}) {
        // The frozen part may have no header of its own; it is then skipped.
        if (!header)
            continue;
        QPalette titles = header->palette();
        titles.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
        titles.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
        titles.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
        header->setPalette(titles);
        header->setAutoFillBackground(true);
    }
    // Restored only after the columns exist, so saved widths replace the default character widths.
    storage().restoreGrid(m_grid);
    // The box is ticked or cleared by a click on its cell or the space bar.
    connect(m_grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        // A click with a modifier held is left to row selection and does not toggle the mark.
        if (m_grid->fieldAt(index.column()).compare(kParticipation, Qt::CaseInsensitive) == 0
            && QApplication::keyboardModifiers() == Qt::NoModifier)
            toggleParticipation();
    });
    // Lets the space bar toggle the mark; see eventFilter.
    m_grid->installEventFilter(this);
}

bool TfStructure_Komiss::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier
            && m_grid->currentField().compare(kParticipation, Qt::CaseInsensitive) == 0) {
            toggleParticipation();
            // The space is consumed here, so the grid does not act on it a second time.
            return true;
        }
    }
    return TfFormStyle::eventFilter(watched, event);
}

QAction *TfStructure_Komiss::action(const QString &name) const
{
    // An unknown name gives nullptr.
    return m_actions.value(name);
}

void TfStructure_Komiss::toggleParticipation()
{
    // With no current row (-1), nothing changes.
    const int row = m_composition.workingCopy()->currentRow();
    if (row >= 0)
        m_composition.setParticipation(row, !m_composition.participates(row));
}

bool TfStructure_Komiss::apply()
{
    // On success no message is shown.
    if (m_composition.apply())
        return true;
    ui::dialogs().warning(this, QStringLiteral("Изменения состава комиссии не записаны в базу данных."));
    return false;
}

void TfStructure_Komiss::choose()
{
    // Choosing closes the window with an accepted result.
    accept();
}

void TfStructure_Komiss::addMembers()
{
    // Class name of the members' directory, as registered in the reference directory table.
    const QString members = QStringLiteral("TfSp_AdmK");
    // Only one copy of this directory may be open; a second request only warns.
    if (TfDirectory::existing(members)) {
        ui::dialogs().warning(this, QStringLiteral("Справочник исполнителей уже открыт!"));
        return;
    }
    // If no directory can be created, the command ends silently.
    std::unique_ptr<TfDirectory> directory = TfDirectory::create(members, this);
    if (!directory)
        return;
    directory->setChooseEnabled(true);
    // A cancelled directory adds nothing.
    if (ui::dialogs().exec(directory.get()) != QDialog::Accepted)
        return;
    ui::BusyCursor busy;
    QVariantList ids;
    Dataset *chosen = directory->dataset();
    // The IDs of the rows targeted in the directory's grid are collected before reset() destroys
    // the directory together with its dataset.
    for (const int row : directory->grid()->targetRows())
        ids << chosen->value(row, QStringLiteral("ID"));
    directory.reset();
    // If nothing was targeted, no apply follows.
    if (ids.isEmpty())
        return;
    m_composition.addMembers(ids);
    // The busy cursor is released first, so a warning raised by apply() appears with the normal
    // cursor.
    busy.release();
    apply();
}

void TfStructure_Komiss::deleteMembers()
{
    ui::GridRowSelection *selection = m_grid->rowSelection();
    QVariantList keys;
    bool remove = false;
    // Marked rows take precedence over the current row. Example: three marked rows give the
    // question "Удалить 3 записей…".
    if (!selection->isEmpty()) {
        keys = selection->keys();
        remove = ui::dialogs().askYesNo(this, QStringLiteral("Удалить ") + QString::number(keys.size())
                                                  + QStringLiteral(" записей из состава комиссии?"),
                                        ui::Dialogs::Icon::Question, QStringLiteral("Подтверждение"));
    } else if (m_composition.workingCopy()->currentRow() >= 0) {
        // With nothing marked, only the current row's ID is removed. With no rows at all, no
        // question is asked and remove stays false.
        keys = {m_composition.workingCopy()->value(QStringLiteral("ID"))};
        remove = ui::dialogs().askYesNo(this, QStringLiteral("Удалить запись из состава комиссии?"), ui::Dialogs::Icon::Question,
                                        QStringLiteral("Подтверждение"));
    }
    if (remove) {
        m_composition.removeRows(keys);
        // The keys just removed are cleared from the selection.
        selection->clear();
    }
    // Answered either way, the participation marks changed so far are kept.
    apply();
}

void TfStructure_Komiss::reread()
{
    ui::BusyCursor busy;
    m_composition.reread();
}

void TfStructure_Komiss::showHelp()
{
    // Opens help topic 1 over this window.
    Show_Help(1, this);
}

void TfStructure_Komiss::saveLayout()
{
    storage().saveGrid(m_grid);
}

void TfStructure_Komiss::done(int result)
{
    // A failed apply keeps the window open unless the user agrees to close; a "No" answer returns
    // without closing anything.
    if (!m_composition.apply()) {
        // Nothing of the changes reached the database: the user decides
        // whether to try again or to leave them.
        if (!ui::dialogs().askYesNo(this,
                                    QStringLiteral("Изменения состава комиссии не записаны в базу данных.\n"
                                                   "Закрыть окно без сохранения изменений?"),
                                    ui::Dialogs::Icon::Warning, QStringLiteral("Предупреждение")))
            return;
    }
    // Closed only after the apply attempt, whether it succeeded or was abandoned.
    m_composition.close();
    // Documents printed next list the composition as it now stands.
    Dataset *printed = m_dm.dataset(QStringLiteral("dSPISOK_ADMK_STRUCTURE_KOMISS"));
    // An already open dataset is refreshed; otherwise it is opened.
    printed->isOpen() ? printed->refresh() : printed->open();
    saveLayout();
    // The grid layout is written into storage before storage itself is saved.
    storage().save();
    TfFormStyle::done(result);
}

} // namespace zelvar
