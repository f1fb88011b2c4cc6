/*
 * A meetings list window over dSpisok_Komiss that also serves as a chooser. The constructor opens
 * the dataset, builds the toolbar with its Functions menu and record navigator, the read-only grid
 * and a status line counting ticked rows, and records itself in s_window, which createList checks.
 * Meeting editing and the putting on or taking off of cases go through the member MeetingRules;
 * deletion and refreshing act on the dataset directly. The filter replaces the dataset's main
 * condition and reopens it, and m_filtered records this so that removeFilter and the destructor
 * restore the unfiltered rows. done cancels an unfinished insert or edit and saves the layout
 * before closing.
 */
#include "meetings/tf_spisok_komiss.h"

#include "app/form_storage.h"
#include "app/tf_help.h"
#include "base/ini_file.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "lists/list_windows.h"
#include "lists/tf_list.h"
#include "meetings/tf_add_spisok_komiss.h"
#include "meetings/tf_structure_komiss.h"
#include "reference/find_dialog.h"
#include "text/plural.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_header.h"
#include "ui/grid_row_selection.h"
#include "ui/record_navigator.h"
#include "ui/wait_form.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QVBoxLayout>

namespace zelvar {

namespace {

const QString kId = QStringLiteral("ID");
const QString kWhen = QStringLiteral("D_KOMISS");
// Set by a list's constructor and cleared only by that same list's destructor; existing() returns
// it.
TfSpisok_Komiss *s_window = nullptr;

// "%" and "_" typed by the user are searched for as they are.
QString likeEscaped(const QString &text)
{
    // Each wildcard and the backslash itself gets a backslash in front, to match the escape '\\'
    // clause of kWhenTexts; for example, "5%_" becomes "5\%\_".
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// The meeting's timestamp as the database writes it ("2026-08-05
// 10:00:00.0000") and as the program shows it ("05.08.2026 10:00").
const char *const kWhenTexts =
    "upper(cast(D_KOMISS as varchar(24))) like cast(:p_Filter as varchar(%1)) escape '\\' or "
    "(lpad(cast(extract(day from D_KOMISS) as varchar(2)), 2, '0') || '.' || "
    "lpad(cast(extract(month from D_KOMISS) as varchar(2)), 2, '0') || '.' || "
    "cast(extract(year from D_KOMISS) as varchar(4)) || ' ' || "
    "lpad(cast(extract(hour from D_KOMISS) as varchar(2)), 2, '0') || ':' || "
    "lpad(cast(extract(minute from D_KOMISS) as varchar(2)), 2, '0')) like cast(:p_Filter as varchar(%1)) escape '\\'";

} // namespace

TfSpisok_Komiss::TfSpisok_Komiss(TDM &dm, Mode mode, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfSpisok_Komiss"), mode, parent)
    , m_dm(dm)
    , m_rules(dm)
{
    // The list is recorded before anything else is built, so createList refuses a second list from
    // this point on.
    s_window = this;
    setWindowTitle(QStringLiteral("Список заседаний административной комиссии"));
    m_meetings = dm.dataset(QStringLiteral("dSpisok_Komiss"));
    // The dataset is opened only when it is closed; an already open one keeps its rows and its
    // current position.
    if (!m_meetings->isOpen())
        m_meetings->open();

    m_toolBar = new ui::CommandToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(20, 20));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buildToolBar();

    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("Grid"));
    buildGrid();

    auto *statusBar = new QStatusBar(this);
    // The size grip is shown only in ordinary mode.
    statusBar->setSizeGripEnabled(mode == Mode::Ordinary);
    m_status = new QLabel(statusBar);
    m_status->setObjectName(QStringLiteral("Status"));
    statusBar->addWidget(m_status, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(statusBar);

    updateStatus();
    if (mode == Mode::Ordinary) {
        resize(sizeHint());
        storage().load();  // a remembered size wins over the first one
    }
    m_grid->setFocus();
}

TfSpisok_Komiss::~TfSpisok_Komiss()
{
    // A filter of this window is not left on the shared dataset.
    if (m_filtered)
        removeFilter();
    if (s_window == this)
        s_window = nullptr;
}

TfSpisok_Komiss *TfSpisok_Komiss::existing()
{
    return s_window;
}

QSize TfSpisok_Komiss::sizeHint() const
{
    // The width is the column total plus 40, but not less than the toolbar plus 20, held between
    // 560 and 1200. For example, columns of 900 give 940. The height is always 520.
    const int width = m_grid->columnsWidth() + 40;
    return {std::clamp(std::max(width, m_toolBar->sizeHint().width() + 20), 560, 1200), 520};
}

void TfSpisok_Komiss::buildToolBar()
{
    using ui::CommandIcon;
    // Builds a Functions-menu action, gives it a window-wide shortcut when a key is passed, and
    // files it in m_actions under its object name, where the connects below look it up.
    auto command = [this](const char *name, const QString &text, CommandIcon icon, const QKeySequence &key) {
        auto *a = new QAction(ui::commandIcon(icon), text, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        addAction(a);  // its key works while the menu is closed
        m_actions.insert(a->objectName(), a);
        return a;
    };

    QAction *choose = m_toolBar->addCommand({.text = QStringLiteral("Выбрать"), .hint = QStringLiteral("Выбрать (Ctrl+←)"),
                                             .icon = CommandIcon::Choose, .key = QKeySequence(Qt::CTRL | Qt::Key_Left),
                                             .name = QStringLiteral("actChoose")},
                                            this, &TfSpisok_Komiss::chooseMeeting);
    // Filed like the menu actions, so that action("actChoose") finds it.
    m_actions.insert(choose->objectName(), choose);

    m_functions = new QMenu(this);
    m_functions->setObjectName(QStringLiteral("Functions"));
    m_functions->addAction(command("actAdd", QStringLiteral("Добавить"), CommandIcon::Add, QKeySequence(Qt::Key_Insert)));
    m_functions->addAction(command("actEdit", QStringLiteral("Редактировать"), CommandIcon::Edit, QKeySequence(Qt::Key_F4)));
    m_functions->addAction(command("actDelete", QStringLiteral("Удалить"), CommandIcon::Delete, QKeySequence(Qt::Key_Delete)));
    m_functions->addSeparator();
    m_functions->addAction(command("actComposition", QStringLiteral("Состав административной комиссии"), CommandIcon::None, {}));
    m_functions->addSeparator();
    m_functions->addAction(command("actAssignCases", QStringLiteral("Выбрать дело на заседание комиссии"), CommandIcon::None, {}));
    m_functions->addAction(command("actTakeOffCases", QStringLiteral("Удалить дело"), CommandIcon::None, {}));
    m_toolBar->addMenuButton(QStringLiteral("Функции"), CommandIcon::Edit, m_functions, QStringLiteral("btnFunctions"));
    connect(m_actions.value(QStringLiteral("actAdd")), &QAction::triggered, this, &TfSpisok_Komiss::addMeeting);
    connect(m_actions.value(QStringLiteral("actEdit")), &QAction::triggered, this, &TfSpisok_Komiss::editMeeting);
    connect(m_actions.value(QStringLiteral("actDelete")), &QAction::triggered, this, &TfSpisok_Komiss::deleteMeetings);
    connect(m_actions.value(QStringLiteral("actComposition")), &QAction::triggered, this, &TfSpisok_Komiss::showComposition);
    connect(m_actions.value(QStringLiteral("actAssignCases")), &QAction::triggered, this, &TfSpisok_Komiss::assignCases);
    connect(m_actions.value(QStringLiteral("actTakeOffCases")), &QAction::triggered, this, &TfSpisok_Komiss::takeOffCases);

    QAction *reread = m_toolBar->addCommand({.text = QStringLiteral("Обновить"), .icon = CommandIcon::Refresh,
                                             .name = QStringLiteral("actReread")},
                                            this, &TfSpisok_Komiss::reread);
    m_actions.insert(reread->objectName(), reread);
    QAction *filter = m_toolBar->addCommand({.text = QStringLiteral("Фильтр"), .hint = QStringLiteral("Фильтр"),
                                             .icon = CommandIcon::Filter, .key = QKeySequence(Qt::Key_F7),
                                             .name = QStringLiteral("actFilter")});
    filter->setCheckable(true);
    // m_switching stops the toggled signal from calling setFilter again when setFilter itself
    // re-ticks the button.
    connect(filter, &QAction::toggled, this, [this](bool on) {
        if (!m_switching)
            setFilter(on);
    });
    m_actions.insert(filter->objectName(), filter);
    QAction *help = m_toolBar->addCommand({.text = QStringLiteral("Подсказка"), .icon = CommandIcon::Help,
                                           .name = QStringLiteral("actHelp")},
                                          this, &TfSpisok_Komiss::showHelp);
    m_actions.insert(help->objectName(), help);

    m_toolBar->addSeparator();
    m_navigator = new ui::RecordNavigator(m_toolBar, m_meetings,
                                          {QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"),
                                           QStringLiteral("Следующая запись"), QStringLiteral("Последняя запись"),
                                           QStringLiteral("Обновить")});
    // The navigator buttons show icons only; their captions are hidden in this text-beside-icon
    // toolbar.
    for (int b = 0; b < ui::RecordNavigator::ButtonCount; ++b)
        m_toolBar->hideCaption(m_navigator->action(ui::RecordNavigator::Button(b)));
}

void TfSpisok_Komiss::buildGrid()
{
    m_grid->setDatasetModel(m_dm.model(QStringLiteral("dsSpisok_Komiss")));
    m_grid->setColumns({
        {kId, QStringLiteral("ID заседания"), m_grid->widthForCharacters(12), true},
        {QStringLiteral("N_KOMISS"), QStringLiteral("Порядковый номер заседания комиссии"), m_grid->widthForCharacters(20), true},
        {kWhen, QStringLiteral("Дата и время заседания комиссии"), m_grid->widthForCharacters(22), true},
    });
    m_grid->setReadOnly(true);
    // ID is the key field. The row selection's keys are these values, which deleteMeetings passes
    // to removeRows by ID.
    m_grid->setKeyField(kId);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setTitleLines(2);
    QPalette titles = m_grid->titleHeader()->palette();
    titles.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
    titles.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    titles.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    m_grid->titleHeader()->setPalette(titles);
    m_grid->titleHeader()->setAutoFillBackground(true);
    // Saved column widths are restored after the columns are set, so they override the defaults
    // above.
    storage().restoreGrid(m_grid);
    // The status line is recounted on each change of the ticked rows.
    connect(m_grid->rowSelection(), &ui::GridRowSelection::changed, this, &TfSpisok_Komiss::updateStatus);
    // A double click takes the meeting where the window chooses, and edits it otherwise.
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] {
        if (m_chooser)
            chooseMeeting();
        else
            editMeeting();
    });
}

QAction *TfSpisok_Komiss::action(const QString &name) const
{
    return m_actions.value(name);
}

QString TfSpisok_Komiss::statusText() const
{
    return m_status->text();
}

void TfSpisok_Komiss::updateStatus()
{
    m_status->setText(QStringLiteral("Выделено ") + text::countOf(m_grid->rowSelection()->count(), text::nouns::records));
}

QString TfSpisok_Komiss::vID_nav()
{
    return ui::vID_nav(m_grid);
}

// ---- commands ----

void TfSpisok_Komiss::chooseMeeting()
{
    // The layout is saved before accept; done saves it again on the way out.
    saveLayout();
    accept();
}

void TfSpisok_Komiss::runMeetingDialog()
{
    // The row was put into append or edit by the caller. On any close but OK it is cancelled here,
    // because the dialog leaves that to the list.
    TfAdd_Spisok_Komiss dialog(m_dm, m_rules, this);
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
        m_meetings->cancel();
    else
        m_meetings->refresh();  // a new meeting takes its place at the top, and stays current
    m_grid->setFocus();
}

void TfSpisok_Komiss::addMeeting()
{
    // If append is refused, no dialog opens and there is nothing to cancel.
    if (!m_meetings->append())
        return;
    runMeetingDialog();
}

void TfSpisok_Komiss::editMeeting()
{
    // With no current row, or with edit refused, no dialog opens.
    if (m_meetings->currentRow() < 0 || !m_meetings->edit())
        return;
    runMeetingDialog();
}

void TfSpisok_Komiss::deleteMeetings()
{
    ui::GridRowSelection *selection = m_grid->rowSelection();
    // Ticked rows take priority over the current row, and the question counts the ticked rows.
    if (!selection->isEmpty()) {
        const QVariantList keys = selection->keys();
        if (!ui::dialogs().askYesNo(this, QStringLiteral("Удалить ") + QString::number(keys.size()) + QStringLiteral(" выбранные записи?"),
                                    ui::Dialogs::Icon::Question, QStringLiteral("Подтверждение")))
            return;
        m_meetings->removeRows(kId, keys);  // a refusal is told; the rest stay
        // The ticks are cleared after removal, so the status line goes back to zero.
        selection->clear();
    } else {
        if (m_meetings->currentRow() < 0)
            return;
        if (!ui::dialogs().askYesNo(this, QStringLiteral("Удалить выбранное заседание комиссии?"), ui::Dialogs::Icon::Question,
                                    QStringLiteral("Подтверждение")))
            return;
        m_meetings->remove();
    }
    updateStatus();
}

void TfSpisok_Komiss::showComposition()
{
    if (m_meetings->currentRow() < 0)
        return;
    // The window gets only the data module and no meeting, so a current row is required before it
    // opens.
    TfStructure_Komiss window(m_dm, this);
    ui::dialogs().exec(&window);
}

bool TfSpisok_Komiss::caseFileFree()
{
    // Every widget is scanned for a TfList whose className is TfSpisok; the first one found stops
    // the command with a warning.
    for (QWidget *w : QApplication::allWidgets())
        if (auto *list = qobject_cast<TfList *>(w); list && list->description().className == QLatin1String("TfSpisok")) {
            ui::dialogs().warning(this, QStringLiteral("Окно картотеки дел уже открыто!"));
            return false;
        }
    return true;
}

void TfSpisok_Komiss::runCaseCommand(bool assigning)
{
    if (m_meetings->currentRow() < 0 || !caseFileFree())
        return;
    const QVariant meeting = m_meetings->value(kId);
    const QVariant when = m_meetings->value(kWhen);
    // Assigning opens the case file with no condition. Taking off presets ID_ZASEDAN_KOMISS equal
    // to this meeting, so only its cases are offered at first.
    NavPreset preset;
    if (!assigning) {
        ListPreset cases;
        cases.conditions = {{QStringLiteral("ID_ZASEDAN_KOMISS"), QStringLiteral("равно"), {meeting}}};
        preset = navPreset(cases);
    }
    const std::optional<QVariantList> chosen = chooseRowsFromList(this, QStringLiteral("TfSpisok"), preset);
    // Nothing is written when the case file closes without a choice or with no rows chosen.
    if (!chosen || chosen->isEmpty())
        return;
    QList<MeetingRules::CaseFailure> failures;
    {
        // The busy cursor covers only the writes; its scope ends before any warning appears.
        ui::BusyCursor busy;
        failures = assigning ? m_rules.assignCases(*chosen, meeting, when) : m_rules.takeOffCases(*chosen, meeting);
    }
    if (!failures.isEmpty())
        ui::dialogs().warning(this, m_rules.failureText(failures, assigning));
}

void TfSpisok_Komiss::assignCases()
{
    runCaseCommand(true);
}

void TfSpisok_Komiss::takeOffCases()
{
    runCaseCommand(false);
}

void TfSpisok_Komiss::reread()
{
    ui::BusyCursor busy;
    m_meetings->refresh();
}

void TfSpisok_Komiss::setFilter(bool on)
{
    QAction *item = m_actions.value(QStringLiteral("actFilter"));
    // The button is brought into line with the argument when setFilter is called directly, without
    // re-entering through toggled.
    if (item->isChecked() != on) {
        m_switching = true;
        item->setChecked(on);
        m_switching = false;
    }
    if (!on) {
        removeFilter();
        return;
    }
    reference::FindDialog find(this);
    // Each search in the find dialog runs applyFilter with the typed text.
    find.setSearch([this](const QString &text) { return applyFilter(text); });
    ui::dialogs().exec(&find);
}

bool TfSpisok_Komiss::applyFilter(const QString &text)
{
    // The current ID is kept so that the row can be found again when nothing matches.
    const QVariant current = m_meetings->value(kId);
    // The text is upper-cased, escaped and wrapped in % for a contains match: "ab" gives "%AB%".
    const QString pattern = QStringLiteral("%") + likeEscaped(text.toUpper()) + QStringLiteral("%");
    // The condition and the parameter are changed while the dataset is closed, and reopening runs
    // the new query.
    m_meetings->close();
    // The length of "%AB%" is 4, which gives varchar(4); the value is held between 1 and 32765.
    m_meetings->setMainCondition(QString::fromLatin1(kWhenTexts).arg(std::clamp(int(pattern.size()), 1, 32765)));
    m_meetings->setParam(QStringLiteral("p_Filter"), pattern);
    m_meetings->open();
    m_filtered = true;
    if (m_meetings->rowCount() > 0)
        return true;
    ui::dialogs().message(this, ui::Dialogs::Icon::Warning, QString(), QStringLiteral("Записей не найдено!"),
                          QMessageBox::Cancel, QMessageBox::Cancel);
    // The meetings come back, so that the list never stands empty behind
    // the find dialog.
    removeFilter();
    if (!current.isNull())
        m_meetings->locate({kId}, {current});
    return false;
}

void TfSpisok_Komiss::removeFilter()
{
    // Nothing happens when this window has not filtered and no main condition is set. A main
    // condition set outside this window is cleared as well.
    if (!m_filtered && m_meetings->mainCondition().isEmpty())
        return;
    const QVariant current = m_meetings->value(kId);
    m_meetings->close();
    m_meetings->setMainCondition(QString());
    m_meetings->open();
    m_filtered = false;
    // The meeting that was current before reopening is made current again when it is still in the
    // rows.
    if (!current.isNull())
        m_meetings->locate({kId}, {current});
}

void TfSpisok_Komiss::showHelp()
{
    Show_Help(1, this);
}

void TfSpisok_Komiss::saveLayout()
{
    storage().saveGrid(m_grid);
}

void TfSpisok_Komiss::done(int result)
{
    // Without this, an unfinished append or edit would stay on the dataset after the window
    // closes.
    if (m_meetings->state() == Dataset::State::Insert || m_meetings->state() == Dataset::State::Edit)
        m_meetings->cancel();
    saveLayout();
    // The grid layout is always saved, but the window's own state is saved only in ordinary mode,
    // matching the load in the constructor.
    if (mode() == Mode::Ordinary)
        storage().save();
    TfFormStyle::done(result);
}

} // namespace zelvar
