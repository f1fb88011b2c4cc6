/*
 * Builds the register window: a command toolbar, a read-only grid inside an inner main window, and
 * two docks, one for print options and one for the date selection. runQuery() passes the selection
 * to RegisterPrint. print() has RegisterPrint prepare, then opens a ReportPreview whose page setup
 * and painting call back into it, and a print from the preview marks the cases. The record
 * navigator works over RegisterPrint's dataset and has its buttons refreshed after each step that
 * can change it. registerWindows() adds one factory per register description, so every register
 * opens this class.
 */
#include "documents/tf_print_reestr.h"

#include "app/tf_help.h"
#include "app/window_catalog.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/report_preview.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/date_edit.h"
#include "ui/dialogs.h"
#include "ui/record_navigator.h"
#include "ui/wait_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QDockWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace zelvar::documents {

TfPrint_reestr::TfPrint_reestr(TDM &dm, const RegisterDescription &description, Mode mode, QWidget *parent)
    : TfFormStyle(description.className, mode, parent), m_dm(dm), m_print(dm, description)
{
    setWindowTitle(description.caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new ui::CommandToolBar(this);
    layout->addWidget(m_toolBar);
    // The docks need a main window around the grid; it lives inside this one.
    m_frame = new QMainWindow(this);
    // Qt::Widget makes the inner main window a plain child of this form rather than a window of
    // its own.
    m_frame->setWindowFlags(Qt::Widget);
    m_frame->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    layout->addWidget(m_frame, 1);
    m_statusBar = new QStatusBar(this);
    layout->addWidget(m_statusBar);
    // m_frame must exist before the grid and the docks are put into it, and m_day can be set only
    // after buildDocks() has created it.
    buildGrid();
    buildDocks();
    buildToolBar();
    // Today is the default day for the on-date selection.
    m_day->setDate(QDate::currentDate());
    resize(1000, 560);
}

TfPrint_reestr::~TfPrint_reestr() = default;

void TfPrint_reestr::buildToolBar()
{
    m_toolBar->addCommand({.text = QStringLiteral("Выполнить запрос"), .icon = ui::CommandIcon::Run, .caption = false,
                           .name = QStringLiteral("actQuery")},
                          this, &TfPrint_reestr::runQuery);
    m_toolBar->addCommand({.text = QStringLiteral("Печать"), .icon = ui::CommandIcon::Print, .caption = false,
                           .name = QStringLiteral("actPrint")},
                          this, &TfPrint_reestr::print);
    m_toolBar->addCommand({.text = QStringLiteral("Настройка параметров печати"), .icon = ui::CommandIcon::Settings,
                           .caption = false, .name = QStringLiteral("actPrintSettings")},
                          this, &TfPrint_reestr::showPrintSettings);
    m_toolBar->addCommand({.text = QStringLiteral("Справка"), .icon = ui::CommandIcon::Help, .caption = false,
                           .name = QStringLiteral("actHelp")},
                          this, &TfPrint_reestr::showHelp);
    m_toolBar->addSeparator();
    // The navigator is placed on the same toolbar and moves over RegisterPrint's dataset. The five
    // texts are its buttons' hints.
    m_navigator = new ui::RecordNavigator(m_toolBar, &m_print.dataset(),
                                          {QStringLiteral("в начало"), QStringLiteral("предыдущий документ"),
                                           QStringLiteral("следующий документ"), QStringLiteral("посл. документ"),
                                           QStringLiteral("обновить")});
}

void TfPrint_reestr::buildDocks()
{
    auto *printPanel = new QWidget;
    auto *printLayout = new QVBoxLayout(printPanel);
    m_previewBox = new QCheckBox(QStringLiteral("Предварительный просмотр"), printPanel);
    m_previewBox->setChecked(true);
    m_repeatBox = new QCheckBox(QStringLiteral("Повторная печать"), printPanel);
    printLayout->addWidget(m_previewBox);
    printLayout->addWidget(m_repeatBox);
    printLayout->addStretch(1);
    m_printDock = new QDockWidget(QStringLiteral("Параметры печати"), m_frame);
    m_printDock->setObjectName(QStringLiteral("dpPrint"));
    m_printDock->setWidget(printPanel);
    m_frame->addDockWidget(Qt::LeftDockWidgetArea, m_printDock);

    auto *selectionPanel = new QWidget;
    auto *grid = new QGridLayout(selectionPanel);
    m_onDate = new QRadioButton(QStringLiteral("на дату"), selectionPanel);
    m_onDate->setChecked(true);
    m_period = new QRadioButton(QStringLiteral("В диапазоне дат"), selectionPanel);
    // The button group makes the two ways of selection exclusive.
    auto *ways = new QButtonGroup(this);
    ways->addButton(m_onDate);
    ways->addButton(m_period);
    m_day = new ui::DateEdit(selectionPanel);
    m_day->setFieldName(QStringLiteral("на дату"));
    m_from = new ui::DateEdit(selectionPanel);
    m_from->setFieldName(QStringLiteral("В диапазоне дат, с"));
    m_to = new ui::DateEdit(selectionPanel);
    m_to->setFieldName(QStringLiteral("В диапазоне дат, по"));
    grid->addWidget(m_onDate, 0, 0, 1, 2);
    grid->addWidget(m_day, 1, 0);
    grid->addWidget(m_period, 2, 0, 1, 2);
    grid->addWidget(m_from, 3, 0);
    grid->addWidget(m_to, 3, 1);
    grid->setRowStretch(4, 1);
    m_selectionDock = new QDockWidget(QStringLiteral("Параметры отбора для печати"), m_frame);
    m_selectionDock->setObjectName(QStringLiteral("dpSelection"));
    m_selectionDock->setWidget(selectionPanel);
    m_frame->addDockWidget(Qt::LeftDockWidgetArea, m_selectionDock);
}

void TfPrint_reestr::buildGrid()
{
    m_grid = new ui::DataGrid(m_frame);
    m_grid->setObjectName(QStringLiteral("grReestr"));
    m_grid->setReadOnly(true);
    m_grid->setTitleLines(3);
    m_grid->setRowLines(2);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The grid shows the data module's model for the description's dataset, with one column per
    // register column under its grid title.
    m_grid->setDatasetModel(m_dm.model(m_print.description().dataset));
    QList<ui::DataGrid::Column> columns;
    for (const RegisterColumn &c : m_print.description().columns)
        columns << ui::DataGrid::Column{c.field, c.gridTitle};
    m_grid->setColumns(columns);
    m_frame->setCentralWidget(m_grid);
}

RegisterSelection TfPrint_reestr::selection() const
{
    RegisterSelection s;
    // Any state other than the period button being checked counts as the on-date way.
    s.way = m_period->isChecked() ? RegisterSelection::Way::Period : RegisterSelection::Way::OnDate;
    // Each editor's raw text is passed on as it is; this method checks none of it.
    s.day = m_day->lineEdit()->text();
    s.from = m_from->lineEdit()->text();
    s.to = m_to->lineEdit()->text();
    s.repeat = m_repeatBox->isChecked();
    return s;
}

void TfPrint_reestr::runQuery()
{
    // The busy cursor is held while the query runs.
    ui::BusyCursor busy;
    m_print.select(selection());
    m_navigator->updateButtons();
}

void TfPrint_reestr::print()
{
    bool opened = false;
    {
        ui::BusyCursor busy;
        opened = m_print.prepare();
    }
    // The buttons are refreshed whether or not prepare() succeeded.
    m_navigator->updateButtons();
    if (!opened)
        return;
    // The lambdas hold reg by reference. This is sound because the preview lives only inside this
    // call, while reg is a member of this form.
    RegisterPrint &reg = m_print;
    ReportPreview preview(
        m_print.description().title, [&reg](QPagedPaintDevice *device) { reg.preparePage(device); },
        [&reg](QPagedPaintDevice *device, QString *error) { return reg.render(device, error); }, this);
    // The box is read when the sheet has gone to the printer, as it is then.
    connect(&preview, &ReportPreview::printed, this, [this] {
        ui::BusyCursor busy;
        // The connection goes with the preview, which is destroyed when print() returns.
        m_print.markPrinted(m_repeatBox->isChecked());
        m_navigator->updateButtons();
    });
    // Runs the preview modally through the dialogs service; print() returns when it is closed.
    ui::dialogs().exec(&preview);
}

void TfPrint_reestr::showPrintSettings()
{
    // Shows the print dock again if the user closed it, and brings it to the front if it is tabbed
    // behind another.
    m_printDock->show();
    m_printDock->raise();
}

void TfPrint_reestr::showHelp()
{
    Show_Help(m_print.description().helpNumber, this);
}

void TfPrint_reestr::registerWindows()
{
    WindowCatalog &catalog = WindowCatalog::instance();
    for (const RegisterDescription &d : registerDescriptions()) {
        // The class name is copied into the lambda, and the description is looked up again on each
        // call, so the factory holds no pointer into the description list.
        const QString className = d.className;
        catalog.registerFactory(className, [className](TfFormStyle::Mode mode, QWidget *parent) -> TfFormStyle * {
            TDM *dm = TDM::instance();
            const RegisterDescription *description = registerDescription(className);
            // Without a data module or a description for the name, the factory returns nullptr.
            return dm && description ? new TfPrint_reestr(*dm, *description, mode, parent) : nullptr;
        });
    }
}

} // namespace zelvar::documents
