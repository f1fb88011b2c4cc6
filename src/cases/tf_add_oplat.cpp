/*
 * A dialog for entering the payments of an administrative fine for the case shown on the card. It
 * edits the data module's dPayments dataset in a grid. Toolbar commands append, delete, post and
 * cancel rows. Choosing or closing first settles any unposted row, then saves the grid layout. The
 * two date columns refuse days after today, and the document column is picked from a lookup
 * dataset.
 */
#include "cases/tf_add_oplat.h"

#include "app/form_storage.h"
#include "base/ini_file.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/unit_of_work.h"
#include "text/plural.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/date_edit.h"
#include "ui/grid_item_delegate.h"
#include "ui/grid_lookup_delegate.h"
#include "ui/input_checks.h"
#include "ui/grid_row_selection.h"
#include "ui/grid_window.h"

#include <QDate>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zelvar {

namespace {

// Field names of a payment row, shared by the grid columns and the dataset calls.
const QString kId = QStringLiteral("ID");
const QString kDatePaid = QStringLiteral("DATA_PAY");
const QString kDateEntered = QStringLiteral("DATA_VVOD_PAY");
const QString kSum = QStringLiteral("SUMM_PAY");
const QString kDocument = QStringLiteral("TIP_DOC");

// A payment is dated at the latest today: neither the day it was paid nor
// the day it was entered lies ahead.
class PastDateDelegate : public ui::GridItemDelegate
{
public:
    using ui::GridItemDelegate::GridItemDelegate;

    QString refusalOf(QWidget *editor, const QModelIndex &index) const override
    {
        // The base delegate's refusal takes precedence. After that, only a text that parses to a
        // date after today is refused; an empty or unparsable text passes this check.
        const QString refusal = ui::GridItemDelegate::refusalOf(editor, index);
        if (!refusal.isEmpty())
            return refusal;
        const auto *line = qobject_cast<QLineEdit *>(editor);
        // An editor that is not a line edit yields an invalid date, so this check never refuses
        // it.
        const QDate date = line ? ui::DateEdit::parse(line->text()) : QDate();
        if (!date.isValid() || date <= QDate::currentDate())
            return QString();
        // The refusal names the field by its column header, with the header's line breaks
        // collapsed into blanks.
        return ui::notYetCome(index.model()->headerData(index.column(), Qt::Horizontal).toString().simplified(), date);
    }
};

} // namespace

TfAdd_Oplat::TfAdd_Oplat(TDM &dm, QWidget *parent)
    : TfFormStyle(QStringLiteral("TfAdd_Oplat"), Mode::Ordinary, parent)
    , m_dm(dm)
{
    setWindowTitle(QStringLiteral("Ввод оплаты административного штрафа"));
    m_payments = dm.dataset(QStringLiteral("dPayments"));
    // The rows of the case on the card now, also when the card moved on
    // a moment ago and the detail's delayed follow has not come yet.
    m_payments->isOpen() ? m_payments->refresh() : m_payments->open();

    const ui::GridWindowBody body = ui::makeGridWindowBody(this);
    m_toolBar = body.toolBar;
    m_grid = body.grid;
    buildToolBar();
    buildGrid();

    resize(sizeHint());
    storage().load();  // a remembered size wins over the first one
    m_grid->setFocus();
}

TfAdd_Oplat::~TfAdd_Oplat()
{
    // An editor still open must not write into the row after the window.
    m_grid->discardEditor();
}

QSize TfAdd_Oplat::sizeHint() const
{
    // The width is the larger of the columns plus 24 and the tool bar plus 20; the starting height
    // is 360.
    const int width = m_grid->columnsWidth() + 24;
    return {std::max(width, m_toolBar->sizeHint().width() + 20), 360};
}

void TfAdd_Oplat::buildToolBar()
{
    using ui::CommandIcon;
    m_toolBar->addCommand({.text = QStringLiteral("Выбрать"), .hint = QStringLiteral("Выбрать (Ctrl+←)"), .icon = CommandIcon::Choose,
                           .key = QKeySequence(Qt::CTRL | Qt::Key_Left), .name = QStringLiteral("actChoose")},
                          this, &TfAdd_Oplat::choose);
    m_toolBar->addSeparator();
    m_toolBar->addCommand({.text = QStringLiteral("Добавить"), .hint = QStringLiteral("Добавить (Ins)"), .icon = CommandIcon::Add,
                           .key = QKeySequence(Qt::Key_Insert), .name = QStringLiteral("actAdd")},
                          this, &TfAdd_Oplat::addPayment);
    m_toolBar->addCommand({.text = QStringLiteral("Удалить"), .hint = QStringLiteral("Удалить (Ctrl+Del)"), .icon = CommandIcon::Delete,
                           .key = QKeySequence(Qt::CTRL | Qt::Key_Delete), .name = QStringLiteral("actDelete")},
                          this, &TfAdd_Oplat::deletePayments);
    m_toolBar->addSeparator();
    // Save is connected through a lambda that discards savePayment's bool result.
    m_toolBar->addCommand({.text = QStringLiteral("Сохранить"), .name = QStringLiteral("actSave")}, this, [this] { savePayment(); });
    m_toolBar->addCommand({.text = QStringLiteral("Отмена"), .name = QStringLiteral("actCancel")}, this, &TfAdd_Oplat::cancelPayment);
}

void TfAdd_Oplat::buildGrid()
{
    m_grid->setDatasetModel(m_dm.model(QStringLiteral("dsPayments")));
    m_grid->setColumns({
        {kDatePaid, QStringLiteral("Дата оплаты"), m_grid->widthForCharacters(11)},
        {kDateEntered, QStringLiteral("Дата ввода в БД"), m_grid->widthForCharacters(11)},
        {kSum, QStringLiteral("Сумма платежа"), m_grid->widthForCharacters(12)},
        {kDocument, QStringLiteral("Документ-основание оплаты"), m_grid->widthForCharacters(34)},
    });
    // Each date column gets its own PastDateDelegate from the factory.
    for (const QString &date : {kDatePaid, kDateEntered})
        m_grid->setColumnDelegate(date, [](ui::DataGrid *grid) { return new PastDateDelegate(grid); });
    Dataset *documents = m_dm.dataset(QStringLiteral("dSp_Doc_Pay"));
    m_grid->setColumnDelegate(kDocument, [documents](ui::DataGrid *grid) {
        return new ui::GridLookupDelegate(grid, documents, QStringLiteral("NAIM_DOC"));
    });
    m_grid->setTitleLines(2);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // The key field lets the row selection report ID values, and deletePayments passes them to
    // removeRows as keys.
    m_grid->setKeyField(kId);
    storage().restoreGrid(m_grid);
}

bool TfAdd_Oplat::editing() const
{
    // Only the Insert and Edit states hold unposted changes; every other state counts as settled.
    return m_payments->state() == Dataset::State::Insert || m_payments->state() == Dataset::State::Edit;
}

void TfAdd_Oplat::choose()
{
    // The payment being entered is meant to count.
    if (!m_grid->commitEditor())
        return;
    if (editing() && !m_payments->post())
        return;  // refused: the data module has said why, the row stays for mending
    saveLayout();
    accept();
}

void TfAdd_Oplat::addPayment()
{
    if (m_payments->state() == Dataset::State::Insert) {
        m_grid->setFocus();
        return;  // one new row at a time
    }
    if (!m_grid->commitEditor())
        return;
    if (!m_payments->append())  // posts a row being edited first; refused, it stays
        return;
    // The entry date of a new row defaults to today. The payment date is left empty and gets the
    // focus.
    m_payments->setValue(kDateEntered, QDate::currentDate());
    m_grid->setFocus();
    m_grid->setCurrentField(kDatePaid);
}

void TfAdd_Oplat::deletePayments()
{
    ui::GridRowSelection *selection = m_grid->rowSelection();
    if (!selection->isEmpty()) {
        const QVariantList keys = selection->keys();
        if (!ui::dialogs().askYesNo(this, QStringLiteral("Удалить ") + text::countOf(keys.size(), text::nouns::records)
                                              + QStringLiteral(" об оплате?")))
            return;
        // The open editor and any unposted row are dropped before the batch removal, so they are
        // neither posted nor removed along with it.
        m_grid->discardEditor();
        m_payments->cancel();
        // All of them or none.
        UnitOfWork unit(m_dm, m_payments->name());
        // The selection is cleared only when both the removal and the commit succeed; otherwise it
        // stays for another attempt.
        if (m_payments->removeRows(kId, keys) && unit.commit())
            selection->clear();
        return;
    }
    // Without a selection the current row is the target, and with no current row there is nothing
    // to delete.
    if (m_payments->currentRow() < 0)
        return;
    if (!ui::dialogs().askYesNo(this, QStringLiteral("Удалить информацию об оплате?")))
        return;
    m_grid->discardEditor();
    if (m_payments->state() == Dataset::State::Insert) {
        m_payments->cancel();  // never written: dropping it is the deletion
        return;
    }
    m_payments->remove();  // refused: the data module has said why
}

bool TfAdd_Oplat::savePayment()
{
    if (!m_grid->commitEditor())
        return false;
    return m_payments->post();  // false keeps the row in its edit
}

void TfAdd_Oplat::cancelPayment()
{
    m_grid->discardEditor();
    m_payments->cancel();
}

bool TfAdd_Oplat::settleEditing()
{
    if (!m_grid->commitEditor())
        return false;
    if (!editing())
        return true;
    // Yes posts the row, No drops its changes, and any other answer keeps the dialog open. Yes is
    // the default button.
    const QMessageBox::StandardButton answer = ui::dialogs().message(
        this, ui::Dialogs::Icon::Question, QStringLiteral("Подтверждение"), QStringLiteral("Сохранить изменения в записи об оплате?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return m_payments->post();
    if (answer == QMessageBox::No) {
        m_payments->cancel();
        return true;
    }
    return false;
}

void TfAdd_Oplat::reject()
{
    // A refused post or a Cancel answer keeps the window open and skips saving the layout.
    if (!settleEditing())
        return;
    saveLayout();
    TfFormStyle::reject();
}

void TfAdd_Oplat::saveLayout()
{
    // Called from both choose and reject, so the column layout is stored whichever way the dialog
    // closes.
    storage().saveGrid(m_grid);
}

} // namespace zelvar
