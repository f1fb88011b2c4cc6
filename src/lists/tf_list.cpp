/*
 * Builds a list window on TfParent_Spisok from a ListDescription and adds the command set the
 * description names: the case file, a document list or the journal. Work done elsewhere goes
 * through process-wide std::function hooks kept in function-local statics and set by the static
 * setters. These hooks cover opening the case card, printing output documents and making the
 * embedded case-documents panel. When a hook is empty, the command that uses it does nothing.
 * Commands act on the dataset's current row, or on the ticked rows where a selection applies, and
 * refresh the list afterwards.
 */
#include "lists/tf_list.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/display_format.h"
#include "lists/case_colours.h"
#include "lists/document_deletion.h"
#include "lists/journal_corrections.h"
#include "ui/dialogs.h"
#include "ui/grid_row_selection.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <tuple>

namespace zelvar {

namespace {

// Function-local statics, shared by every TfList and replaced by the setters; they start
// default-constructed, so each hook is empty until it is set.
TfList::CaseCardOpeners &openers()
{
    static TfList::CaseCardOpeners o;
    return o;
}

TfList::OutputDocumentPrinter &outputDocumentPrinter()
{
    static TfList::OutputDocumentPrinter p;
    return p;
}

TfList::CaseDocumentsFactory &caseDocumentsFactory()
{
    static TfList::CaseDocumentsFactory factory;
    return factory;
}

// Gives an empty text when the dataset lacks the field, so that part of a label is simply left
// out.
QString textOf(const Dataset &ds, int row, const char *field)
{
    const int index = ds.fieldIndex(QString::fromLatin1(field));
    return index < 0 ? QString() : display::text(ds.value(row, index));
}

QAction *addCommand(QMenu *menu, const QString &caption, const char *name)
{
    // The menu owns the action; its object name lets other code find it with findChild, as
    // updateOutputDocuments does.
    auto *action = new QAction(caption, menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

} // namespace

void TfList::setCaseCardOpeners(CaseCardOpeners o)
{
    openers() = std::move(o);
}

const TfList::CaseCardOpeners &TfList::caseCardOpeners()
{
    return openers();
}

void TfList::setOutputDocumentPrinter(OutputDocumentPrinter print)
{
    outputDocumentPrinter() = std::move(print);
}

void TfList::setCaseDocumentsFactory(CaseDocumentsFactory factory)
{
    caseDocumentsFactory() = std::move(factory);
}

TfList::TfList(const lists::ListDescription &description, TDM &dm, Mode mode, QWidget *parent)
    : TfParent_Spisok(description.className, mode, parent, dm.dataset(description.dataset), dm.model(description.model),
                      description.geometrySection),
      m_description(description),
      m_dm(dm)
{
    setWindowTitle(description.caption);
    resize(1100, 620);  // until the user's own placement is remembered
    if (!description.statusText.isEmpty()) {
        m_statusLabel = new QLabel(description.statusText, this);
        statusBar()->addPermanentWidget(m_statusLabel, 1);
    }
    // Zero or a negative count leaves the grid's frozen columns as they are.
    if (description.frozenColumns > 0)
        grid()->setFrozenColumns(description.frozenColumns);
    switch (description.functions) {
    case lists::ListFunctions::CaseFile: buildCaseFile(); break;
    case lists::ListFunctions::DocumentList: buildDocumentList(); break;
    case lists::ListFunctions::Journal: buildJournal(); break;
    case lists::ListFunctions::None: break;
    }
}

void TfList::buildCaseFile()
{
    auto *menu = new QMenu(this);
    connect(addCommand(menu, QStringLiteral("Новый"), "actNew"), &QAction::triggered, this, &TfList::newCase);
    connect(addCommand(menu, QStringLiteral("Редактировать"), "actEdit"), &QAction::triggered, this, &TfList::editCase);
    // deleting a case from the file is not offered: the item does nothing
    addCommand(menu, QStringLiteral("Удалить"), "actDelete");
    QMenu *outputDocuments = menu->addMenu(QStringLiteral("Выходные документы"));
    outputDocuments->setObjectName(QStringLiteral("mnuOutputDocuments"));
    // -1: the determination on returning the materials is printed from the card
    const std::tuple<const char *, const char *, int> items[] = {
        {"Определение и извещение для вызова на комиссию", "actPrintOpredIzv", 0},
        {"Определение о возвращении материалов дела об АП", "actOpredVozvrat", -1},
        {"Протокол рассмотрения дела", "actPrintProtRass", 7},
        {"Постановление  по делу  об административном правонарушении ", "actPrintPost", 8},
        {"Извещение и квитанция на оплату адм.штрафа", "actPrintIzvKvit", 12},
        {"Сопроводительное письмо в ССП", "actPrintDocSSP", 13},
    };
    // The third value of each item is the kind given to printOutputDocument; it is captured by
    // value, so each action prints its own kind.
    for (const auto &item : items) {
        const int kind = std::get<2>(item);
        connect(addCommand(outputDocuments, QString::fromUtf8(std::get<0>(item)), std::get<1>(item)), &QAction::triggered,
                this, [this, kind] { printOutputDocument(kind); });
    }
    // Enablement is worked out again each time the submenu opens, so it follows the current row
    // without listening for row changes.
    connect(outputDocuments, &QMenu::aboutToShow, this, [this, outputDocuments] { updateOutputDocuments(outputDocuments); });
    setFunctions(menu);
    for (const QString &field : lists::colouredCaseFields())
        grid()->setColumnDelegate(field, [](ui::DataGrid *g) { return new lists::CaseCellDelegate(g); });
    connect(grid(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        // A double-click outside the cells gives an invalid index, and nothing opens.
        if (index.isValid())
            editCase();
    });
    connect(grid(), &ui::DataGrid::enterPressed, this, [this] { editCase(); });
    // Lets eventFilter turn F4 and Insert pressed on the grid into edit and new.
    grid()->installEventFilter(this);
    // Beside "Функции", where the secretary sees it without unfolding the
    // toolbar's overflow.
    auto *documents = new QAction(QStringLiteral("Документы дела"), toolBar());
    const QList<QAction *> present = toolBar()->actions();
    // With fewer than three actions the button is appended at the end, because inserting before a
    // null action appends.
    toolBar()->insertAction(present.size() > 2 ? present.at(2) : nullptr, documents);
    documents->setObjectName(QStringLiteral("actCaseDocuments"));
    // Checkable: toggling shows or hides the detail panel, and the panel's own close unchecks it,
    // which hides the panel through the same slot.
    documents->setCheckable(true);
    connect(documents, &QAction::toggled, this, &TfList::showCaseDocuments);
}

void TfList::showCaseDocuments(bool shown)
{
    // Made the first time the panel opens and kept for the life of the
    // case file; it follows the current case by itself.
    if (shown && !m_caseDocuments && caseDocumentsFactory()) {
        auto *box = new QVBoxLayout(detailPanel());
        box->setContentsMargins(0, 0, 0, 0);
        // The fold callback looks up the toolbar action by name and unchecks it; its toggled
        // signal then calls this method with false.
        m_caseDocuments = caseDocumentsFactory()(m_dm, detailPanel(), [this] {
            if (QAction *documents = findChild<QAction *>(QStringLiteral("actCaseDocuments")))
                documents->setChecked(false);
        });
        box->addWidget(m_caseDocuments);
    }
    detailPanel()->setVisible(shown);
}

ui::DataGrid *TfList::caseDocumentsGrid() const
{
    // Null until the panel has been opened once with a factory; otherwise it is the first DataGrid
    // found among the embedded window's descendants.
    return m_caseDocuments ? m_caseDocuments->findChild<ui::DataGrid *>() : nullptr;
}

void TfList::buildDocumentList()
{
    auto *menu = new QMenu(this);
    connect(addCommand(menu, QStringLiteral("Удалить"), "actDelete"), &QAction::triggered, this, &TfList::deleteDocuments);
    setFunctions(menu);
}

void TfList::buildJournal()
{
    auto *menu = new QMenu(this);
    connect(addCommand(menu, QStringLiteral("Удалить признак печати"), "actClearPrinted"), &QAction::triggered, this,
            &TfList::clearPrintedMarks);
    menu->addSeparator();
    connect(addCommand(menu, QStringLiteral("Удалить документ из журнала"), "actTakeOut"), &QAction::triggered, this,
            &TfList::takeOutOfJournal);
    setFunctions(menu);
    // one case has several documents in the journal: a row is its case and
    // its document together
    grid()->setKeyField(QStringLiteral("ID+POST_DOC"));
    grid()->setColumnDelegate(QStringLiteral("PR_PRINT_POST"),
                              [](ui::DataGrid *g) { return new lists::JournalCellDelegate(g); });
}

void TfList::takeOutOfJournal()
{
    correctJournal(int(lists::JournalMark::Created));
}

void TfList::clearPrintedMarks()
{
    correctJournal(int(lists::JournalMark::Printed));
}

// The question callback records the answer in agreed. The ticked rows are read before clearMarks
// runs, and the ticks are cleared only when the user said yes and at least one row was ticked.
void TfList::correctJournal(int mark)
{
    bool agreed = false;
    lists::JournalCorrections corrections(m_dm, [this, &agreed](const QString &question) {
        agreed = ui::dialogs().askYesNo(this, question);
        return agreed;
    });
    const QList<int> ticked = grid()->rowSelection()->rows();
    corrections.clearMarks(lists::JournalMark(mark), ticked);
    // the journal read again no longer holds the rows the ticks named
    if (agreed && !ticked.isEmpty())
        grid()->rowSelection()->clear();
}

bool TfList::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the grid itself are handled here; returning true consumes F4 and Insert
    // so the grid does not also act on them, and all else goes to the base filter.
    if (watched == grid() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F4) {
            editCase();
            return true;
        }
        if (key == Qt::Key_Insert) {
            newCase();
            return true;
        }
    }
    return TfParent_Spisok::eventFilter(watched, event);
}

void TfList::newCase()
{
    // With no hook set, Insert and the New command do nothing.
    if (openers().newCase)
        openers().newCase(this);
}

void TfList::editCase()
{
    Dataset *ds = dataset();
    // Needs a current row and an ID column; the card hook receives the ID of the current row.
    if (!ds || ds->currentRow() < 0 || ds->fieldIndex(QStringLiteral("ID")) < 0)
        return;
    if (openers().editCase)
        openers().editCase(this, ds->value(QStringLiteral("ID")));
}

void TfList::updateOutputDocuments(QMenu *submenu)
{
    // the hearing date and the outcome are the case's, not the list's view's
    Dataset *list = dataset();
    // dReg_post is opened on demand and is used only when its current row has the same ID as the
    // list's current row, compared as 64-bit integers. Example: with the list on ID 42 and
    // dReg_post on 17, onCase is false and all six items are disabled.
    Dataset *record = m_dm.dataset(QStringLiteral("dReg_post"));
    const QVariant id = list && list->currentRow() >= 0 && list->fieldIndex(QStringLiteral("ID")) >= 0
                            ? list->value(QStringLiteral("ID"))
                            : QVariant();
    if (!id.isNull() && !record->isOpen())
        record->open();
    const bool onCase = !id.isNull() && record->isOpen() && record->currentRow() >= 0
                        && record->value(QStringLiteral("ID")).toLongLong() == id.toLongLong();
    const QVariant outcome = onCase ? record->value(QStringLiteral("PR_RASS")) : QVariant();
    const bool heard = onCase && !record->value(QStringLiteral("DATA_RASS_PROT")).isNull();
    const auto enable = [submenu](const char *name, bool enabled) {
        if (QAction *action = submenu->findChild<QAction *>(QString::fromLatin1(name)))
            action->setEnabled(enabled);
    };
    enable("actPrintOpredIzv", heard);
    // PR_RASS 0 enables actOpredVozvrat and 1 enables actPrintPost; a null outcome enables
    // neither.
    enable("actOpredVozvrat", !outcome.isNull() && outcome.toInt() == 0);
    enable("actPrintProtRass", onCase);
    enable("actPrintPost", !outcome.isNull() && outcome.toInt() == 1);
    enable("actPrintIzvKvit", onCase);
    enable("actPrintDocSSP", onCase);
}

void TfList::printOutputDocument(int kind)
{
    // A negative kind only tells the user where that document is printed; nothing is printed.
    if (kind < 0) {
        ui::dialogs().information(this,
                                  QStringLiteral("Определение о возвращении материалов печатается из карточки дела, "
                                                 "вкладка «Административные действия по делу об АП»."),
                                  QStringLiteral("Административная комиссия"));
        return;
    }
    // With no printer hook or no current row, nothing happens and no message is shown.
    if (!outputDocumentPrinter() || !dataset() || dataset()->currentRow() < 0)
        return;
    outputDocumentPrinter()(this, kind);
    // the printed marks are columns of the list; the row stays current
    dataset()->refresh();
}

void TfList::deleteDocuments()
{
    Dataset *ds = dataset();
    // An empty list, or one without an ID column, returns before the question is asked.
    if (!ds || ds->rowCount() == 0 || ds->fieldIndex(QStringLiteral("ID")) < 0)
        return;
    // Only the question's wording depends on ticks; the rows to delete come from targetRows.
    const bool ticked = !grid()->rowSelection()->isEmpty();
    if (!ui::dialogs().askYesNo(this, ticked ? QStringLiteral("Удалить выделенные документы?")
                                             : QStringLiteral("Удалить документ дела?")))
        return;
    QList<lists::CaseDocument> documents;
    for (const int row : grid()->targetRows()) {
        // Negative rows are skipped.
        if (row < 0)
            continue;
        const QString number = textOf(*ds, row, "N_DOC").trimmed();
        const QString date = textOf(*ds, row, "DATA_DOC");
        const QString name = textOf(*ds, row, "NAME").trimmed();
        // Example: NAME "Акт" with N_DOC "12" gives "Акт № 12"; with no number and ID 57 it gives
        // "Акт ID 57". A date, when present, is appended after " от ".
        QString label = number.isEmpty() ? QStringLiteral("ID %1").arg(ds->value(row, QStringLiteral("ID")).toString())
                                         : QStringLiteral("№ ") + number;
        if (!date.isEmpty())
            label += QStringLiteral(" от ") + date;
        if (!name.isEmpty())
            label = name + QLatin1Char(' ') + label;
        documents.append({ds->value(row, QStringLiteral("ID")), label});
    }
    // The documents that were refused come back in a list and are reported in one warning, after
    // both lists have been refreshed.
    const QList<lists::RefusedDocument> refused = lists::deleteCaseDocuments(m_dm, documents);
    grid()->rowSelection()->clear();
    refresh();
    // The case-documents dataset is refreshed only when it is open, so an open panel no longer
    // shows deleted rows.
    if (Dataset *caseDocuments = m_dm.dataset(QStringLiteral("dDoc_Delo")); caseDocuments && caseDocuments->isOpen())
        caseDocuments->refresh();
    if (!refused.isEmpty())
        ui::dialogs().warning(this, lists::refusedDocumentsText(refused));
}

} // namespace zelvar
