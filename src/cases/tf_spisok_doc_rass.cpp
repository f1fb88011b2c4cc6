/*
 * Shows and edits the documents examined at a case's hearing as a grid over dDoc_Rass, whose name
 * column picks from the directory dataset dSp_Doc_Rass through a lookup delegate. The constructor
 * opens or re-reads both datasets before the toolbar and grid are built on them. Every command
 * works on the dataset's current row: insert and edit put it into Insert or Edit and open the name
 * editor, and delete either cancels an unposted new row or removes a stored one. Navigation,
 * insert and close first commit the grid's open cell editor, and close then asks whether to post a
 * row still pending.
 */
#include "cases/tf_spisok_doc_rass.h"

#include "app/tf_help.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_lookup_delegate.h"
#include "ui/grid_window.h"
#include "ui/record_navigator.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// Field names of dDoc_Rass, used for the grid's columns and by editName to move the cursor onto
// the name.
const QString kCase = QStringLiteral("ID_REG_POST");
const QString kName = QStringLiteral("Naim_Doc_rass");

} // namespace

TfSpisok_Doc_Rass::TfSpisok_Doc_Rass(TDM &dm, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfSpisok_Doc_Rass"), Mode::Ordinary, parent)
    , m_dm(dm)
{
    setWindowTitle(QStringLiteral("Документы, исследованные при рассмотрении дела"));
    m_documents = dm.dataset(QStringLiteral("dDoc_Rass"));
    // The directory feeds the name column's drop-down, so it must be open before the grid's
    // delegate reads it.
    Dataset *names = dm.dataset(QStringLiteral("dSp_Doc_Rass"));
    if (!names->isOpen())
        names->open();
    // The rows of the case on the card now, also when the card moved on
    // a moment ago and the detail's delayed follow has not come yet.
    m_documents->isOpen() ? m_documents->refresh() : m_documents->open();

    // The helper supplies the toolbar and grid. Both are stored before buildToolBar and buildGrid,
    // which use them.
    const ui::GridWindowBody body = ui::makeGridWindowBody(this);
    m_toolBar = body.toolBar;
    m_grid = body.grid;
    buildToolBar();
    buildGrid();

    // Four pixels are added to the columns' total width. The window is fixed at the larger of that
    // and the toolbar's width, 320 high. With columns of 500 and a toolbar of 560, it is 560 by
    // 320.
    const int width = m_grid->columnsWidth() + 4;
    setFixedSize(std::max(width, m_toolBar->sizeHint().width()), 320);
    m_grid->setFocus();
}

TfSpisok_Doc_Rass::~TfSpisok_Doc_Rass()
{
    // An editor still open must not write into the row after the window.
    m_grid->discardEditor();
}

void TfSpisok_Doc_Rass::buildToolBar()
{
    using ui::CommandIcon;
    // Closing goes through reject(), so the save question below applies to the button too.
    m_toolBar->addCommand({.text = QStringLiteral("Закрыть"), .name = QStringLiteral("actClose")}, this, [this] { reject(); });
    m_toolBar->addSeparator();
    m_toolBar->addCommand({.text = QStringLiteral("Добавить"), .icon = CommandIcon::Add, .key = QKeySequence(Qt::Key_Insert),
                           .caption = false, .name = QStringLiteral("actInsert")},
                          this, &TfSpisok_Doc_Rass::insertDocument);
    m_toolBar->addCommand({.text = QStringLiteral("Редактировать"), .icon = CommandIcon::Edit, .key = QKeySequence(Qt::Key_F4),
                           .caption = false, .name = QStringLiteral("actEdit")},
                          this, &TfSpisok_Doc_Rass::editDocument);
    m_toolBar->addCommand({.text = QStringLiteral("Удалить"), .icon = CommandIcon::Delete, .key = QKeySequence(Qt::CTRL | Qt::Key_Delete),
                           .caption = false, .name = QStringLiteral("actDelete")},
                          this, &TfSpisok_Doc_Rass::deleteDocument);
    m_toolBar->addSeparator();
    m_toolBar->addCommand({.text = QStringLiteral("Подсказка"), .icon = CommandIcon::Help, .name = QStringLiteral("actHelp")},
                          this, &TfSpisok_Doc_Rass::showHelp);
    m_toolBar->addSeparator();
    m_navigator = new ui::RecordNavigator(m_toolBar, m_documents,
                                          {QStringLiteral("Первая запись"), QStringLiteral("Предыдущая запись"),
                                           QStringLiteral("Следующая запись"), QStringLiteral("Последняя запись"),
                                           QStringLiteral("Обновить")});
    // Every navigator button keeps only its icon on the toolbar.
    for (int b = 0; b < ui::RecordNavigator::ButtonCount; ++b)
        m_toolBar->hideCaption(m_navigator->action(ui::RecordNavigator::Button(b)));
    // A move or a re-read ends the cell being edited first.
    m_navigator->setBeforeMove([this] { m_grid->commitEditor(); });
}

void TfSpisok_Doc_Rass::buildGrid()
{
    // The grid shows the model the data module keeps under dsDoc_Rass, which is separate from the
    // dataset named dDoc_Rass.
    m_grid->setDatasetModel(m_dm.model(QStringLiteral("dsDoc_Rass")));
    m_grid->setColumns({
        {kCase, QStringLiteral("ID Дела"), m_grid->widthForCharacters(8), true},
        {kName, QStringLiteral("Наименование документа"), m_grid->widthForCharacters(56)},
    });
    Dataset *names = m_dm.dataset(QStringLiteral("dSp_Doc_Rass"));
    // The delegate is built per grid on demand and looks names up in NAIM_DOC_RASS of the
    // directory captured here.
    m_grid->setColumnDelegate(kName, [names](ui::DataGrid *grid) {
        return new ui::GridLookupDelegate(grid, names, QStringLiteral("NAIM_DOC_RASS"), true);
    });
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setRowLines(2);  // the window does not widen; long names wrap instead
}

// Focus first, then the name column of the current row, then edit, which opens the lookup delegate
// set in buildGrid.
void TfSpisok_Doc_Rass::editName()
{
    m_grid->setFocus();
    m_grid->setCurrentField(kName);
    m_grid->edit(m_grid->currentIndex());
}

void TfSpisok_Doc_Rass::insertDocument()
{
    // A cell value the grid refuses keeps its editor open for correction, and no new row is
    // started.
    if (!m_grid->commitEditor())
        return;
    if (!m_documents->append())  // a row being edited is posted first; refused, it stays
        return;
    editName();
}

void TfSpisok_Doc_Rass::editDocument()
{
    // An empty grid has no current row (-1). Both that and a refused edit leave the editor closed.
    if (m_documents->currentRow() < 0 || !m_documents->edit())
        return;
    editName();
}

void TfSpisok_Doc_Rass::deleteDocument()
{
    // A pending cell edit is dropped so it is not written into a row about to be cancelled or
    // removed.
    m_grid->discardEditor();
    if (m_documents->state() == Dataset::State::Insert) {
        m_documents->cancel();  // never written: dropping it is the deletion
        return;
    }
    // Only a stored row is removed. With no current row there is nothing to delete.
    if (m_documents->currentRow() >= 0)
        m_documents->remove();  // refused: the data module has said why
}

void TfSpisok_Doc_Rass::showHelp()
{
    Show_Help(1, this);
}

void TfSpisok_Doc_Rass::reject()
{
    // The cell being edited is committed before the question, so a refused value keeps the window
    // open on it.
    if (!m_grid->commitEditor())
        return;
    const Dataset::State state = m_documents->state();
    if (state == Dataset::State::Insert || state == Dataset::State::Edit) {
        const QMessageBox::StandardButton answer = ui::dialogs().message(
            this, ui::Dialogs::Icon::Question, QStringLiteral("Подтверждение сохранения записи"),
            QStringLiteral("Сохранить внесенные изенения?"), QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        // Ok posts the pending row. Any other answer drops it.
        if (answer == QMessageBox::Ok) {
            if (!m_documents->post())
                return;  // refused: told by the data module; the window stays with the row
        } else {
            m_documents->cancel();
        }
    }
    // Reached only when no row is left in Insert or Edit.
    TfFormStyle::reject();
}

} // namespace zelvar
