/*
 * Shows the documents of the current case in a read-only grid, driven by the data module's
 * "dDoc_Delo" dataset. Its file column is drawn by a delegate as either the word "пусто" or a
 * document icon. A right click on a row opens the function menu. That menu opens the stored copy
 * in a Word session, shows a registration card, corrects the chosen documents, or prints the title
 * page or the inventory: a DocumentPrinter renders the file and the session presents it. A click
 * or right click on a column title first stores the column in m_titleColumn, and the title menu's
 * sort and copy commands then act on it. registerCaseDocumentsWindow lets TfList create the window
 * embedded in a panel, and its close command then runs the panel's fold callback.
 */
#include "documents/tf_sposok_doc_delo.h"

#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "documents/document_file.h"
#include "documents/document_printer.h"
#include "documents/documents_of_case.h"
#include "documents/tf_print_tl_delo.h"
#include "documents/word_session.h"
#include "lists/tf_list.h"
#include "lists/tf_parent_spisok.h"
#include "ui/command_toolbar.h"
#include "ui/data_grid.h"
#include "ui/dialogs.h"
#include "ui/grid_header.h"
#include "ui/grid_item_delegate.h"
#include "ui/grid_row_selection.h"
#include "ui/wait_form.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelvar::documents {

namespace {

const QString kCaption = QStringLiteral("Административная комиссия");
const QString kTitlePageKindName = QStringLiteral("Титульный лист дела об АП");
constexpr int kTitlePage = 23;
constexpr int kInventory = 26;

// A copy exists only when the value is neither null nor an empty string. Every file-column check
// goes through this.
bool hasCopy(const QVariant &file)
{
    return !file.isNull() && !file.toString().isEmpty();
}

// "пусто" for a document without a saved copy, otherwise a document icon
// in the middle of the cell.
class FileCellDelegate : public ui::GridItemDelegate
{
public:
    using ui::GridItemDelegate::GridItemDelegate;

    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return hasCopy(value) ? QString() : TfSposok_Doc_Delo::kNoCopy;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base cell is drawn with the word or no text, and with the model's icon removed. Only
        // the icon drawn below appears, so the blob's own text never shows.
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const bool saved = hasCopy(index.data(Qt::EditRole));
        cell.text = saved ? QString() : TfSposok_Doc_Delo::kNoCopy;
        cell.features |= QStyleOptionViewItem::HasDisplay;
        cell.displayAlignment = Qt::AlignCenter;
        cell.icon = QIcon();
        cell.features &= ~QStyleOptionViewItem::HasDecoration;
        QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        if (!saved)
            return;
        // The icon is at most 16 pixels and 2 pixels smaller than the cell's shorter side. A
        // 20-pixel row gives 16, a 12-pixel row gives 10, and a 2-pixel row gives 0, which draws
        // no icon.
        const int side = qMin(16, qMin(option.rect.width(), option.rect.height()) - 2);
        if (side <= 0)
            return;
        QRect place(0, 0, side, side);
        place.moveCenter(option.rect.center());
        documentIcon().paint(painter, place);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The blob's text is never drawn: the cell needs room for the word alone.
        QSize size = ui::GridItemDelegate::sizeHint(option, QModelIndex());
        size.setWidth(option.fontMetrics.horizontalAdvance(TfSposok_Doc_Delo::kNoCopy) + 12);
        Q_UNUSED(index);
        return size;
    }

private:
    static QIcon documentIcon()
    {
        // The icon is built once, on first use. The standard file icon stands in when the theme
        // has no "x-office-document".
        static const QIcon icon = QIcon::fromTheme(QStringLiteral("x-office-document"),
                                                   QApplication::style()->standardIcon(QStyle::SP_FileIcon));
        return icon;
    }
};

// Actions get object names so that action() and the findChild lookups in buildGrid can find them
// later.
QAction *addCommand(QMenu *menu, const QString &caption, const char *name)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

const QString TfSposok_Doc_Delo::kNoCopy = QStringLiteral("пусто");

TfSposok_Doc_Delo::TfSposok_Doc_Delo(TDM &dm, Mode mode, QWidget *parent)
    : TfFormStyle(QString::fromLatin1(kClassName), mode, parent), m_dm(dm), m_documents(dm.dataset(QStringLiteral("dDoc_Delo")))
{
    setWindowTitle(QStringLiteral("Документы дела"));
    // The documents follow the current case through the data module's
    // chain of details; their names are looked up in the kinds.
    for (const char *name : {"dSp_Vid_Doc_Delo", "dReg_post", "dDoc_Delo"})
        if (Dataset *ds = m_dm.dataset(QString::fromLatin1(name)); !ds->isOpen())
            ds->open();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_toolBar = new ui::CommandToolBar(this);
    layout->addWidget(m_toolBar);
    buildGrid();
    layout->addWidget(m_grid, 1);
    buildCommands();
}

TfSposok_Doc_Delo::~TfSposok_Doc_Delo() = default;

void TfSposok_Doc_Delo::buildGrid()
{
    m_grid = new ui::DataGrid(this);
    m_grid->setObjectName(QStringLiteral("grDoc_Delo"));
    m_grid->setReadOnly(true);
    m_grid->setTitleSorting(false);  // a click on a title opens the title menu
    m_grid->setColumnDelegate(QStringLiteral("FILE"), [](ui::DataGrid *g) { return new FileCellDelegate(g); });
    m_grid->setDatasetModel(m_dm.model(QStringLiteral("dsDoc_Delo")));
    // The file column is as wide as "пусто" plus 24 pixels, and at least 60.
    const int file = m_grid->fontMetrics().horizontalAdvance(kNoCopy) + 24;
    m_grid->setColumns({{QStringLiteral("FILE"), QStringLiteral("Файл"), qMax(file, 60)},
                        {QStringLiteral("ID"), QStringLiteral("ID документа")},
                        {QStringLiteral("N_DOC"), QStringLiteral("Номер документа")},
                        {QStringLiteral("DATA_DOC"), QStringLiteral("Дата документа")},
                        {QStringLiteral("Naim_Vid_Doc"), QStringLiteral("Наименование документа")}});
    m_grid->horizontalHeader()->setStretchLastSection(true);

    m_titlePopup = new QMenu(this);
    m_titlePopup->setObjectName(QStringLiteral("pmTitle"));
    addCommand(m_titlePopup, QStringLiteral("По возрастанию"), "actSortAsc");
    addCommand(m_titlePopup, QStringLiteral("По убыванию"), "actSortDesc");
    m_titlePopup->addSeparator();
    addCommand(m_titlePopup, QStringLiteral("Копировать в буфер..."), "actCopy");
    // The sort and copy actions read m_titleColumn. Each way of opening this menu stores the
    // column first, through titleClicked.
    connect(m_titlePopup->findChild<QAction *>(QStringLiteral("actSortAsc")), &QAction::triggered, this, [this] { sortColumn(false); });
    connect(m_titlePopup->findChild<QAction *>(QStringLiteral("actSortDesc")), &QAction::triggered, this, [this] { sortColumn(true); });
    connect(m_titlePopup->findChild<QAction *>(QStringLiteral("actCopy")), &QAction::triggered, this, &TfSposok_Doc_Delo::copyColumn);

    QHeaderView *titles = m_grid->horizontalHeader();
    connect(m_grid->titleHeader(), &ui::GridHeader::titleClicked, this, [this](int logical, Qt::KeyboardModifiers) {
        titleClicked(logical);
        m_titlePopup->popup(QCursor::pos());
    });
    titles->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(titles, &QWidget::customContextMenuRequested, this, [this, titles](const QPoint &pos) {
        const int logical = titles->logicalIndexAt(pos);
        // A right click past the last column has no logical index and opens no menu.
        if (logical < 0)
            return;
        titleClicked(logical);
        m_titlePopup->popup(titles->viewport()->mapToGlobal(pos));
    });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        // The function menu opens only on a cell of a row, never on the empty area below the rows.
        if (m_grid->indexAt(pos).isValid())
            m_functions->popup(m_grid->viewport()->mapToGlobal(pos));
    });
}

void TfSposok_Doc_Delo::buildCommands()
{
    m_toolBar->addCommand({.text = QStringLiteral("Закрыть"), .name = QStringLiteral("actClose")}, this,
                          &TfSposok_Doc_Delo::closeDocuments);

    m_functions = new QMenu(this);
    m_functions->setObjectName(QStringLiteral("pmFunctions"));
    connect(addCommand(m_functions, QStringLiteral("Открыть файл документа"), "actOpenFile"), &QAction::triggered, this,
            &TfSposok_Doc_Delo::openDocumentFile);
    connect(addCommand(m_functions, QStringLiteral("Регистрационная карточка документа"), "actCard"), &QAction::triggered, this,
            &TfSposok_Doc_Delo::showRegistrationCard);
    connect(addCommand(m_functions, QStringLiteral("Исправить документ(ы) (Определение об исправлении)"), "actCorrect"),
            &QAction::triggered, this, &TfSposok_Doc_Delo::correctDocuments);
    m_functions->addSeparator();
    QMenu *print = m_functions->addMenu(QStringLiteral("Печать"));
    print->setObjectName(QStringLiteral("pmPrint"));
    connect(addCommand(print, kTitlePageKindName, "actTitlePage"), &QAction::triggered, this, &TfSposok_Doc_Delo::printTitlePage);
    connect(addCommand(print, QStringLiteral("Опись дела"), "actInventory"), &QAction::triggered, this,
            &TfSposok_Doc_Delo::printInventory);
    m_toolBar->addMenuButton(QStringLiteral("Функции"), ui::CommandIcon::None, m_functions, QStringLiteral("btnFunctions"));
}

QAction *TfSposok_Doc_Delo::action(const QString &objectName) const
{
    // The tool bar is searched first, then the function menu. findChild searches recursively, so
    // the actions of the "Печать" submenu are found too.
    for (QObject *owner : {static_cast<QObject *>(m_toolBar), static_cast<QObject *>(m_functions)})
        if (auto *found = owner->findChild<QAction *>(objectName))
            return found;
    return nullptr;
}

WordSession &TfSposok_Doc_Delo::session() const
{
    // A session set on the window replaces the shared instance for every command here.
    return m_session ? *m_session : WordSession::instance();
}

// ---- commands ----

void TfSposok_Doc_Delo::closeDocuments()
{
    // When embedded, the closer is the panel's fold callback and the window itself stays open.
    // Otherwise the window closes.
    if (m_closer)
        m_closer();
    else
        close();
}

void TfSposok_Doc_Delo::openDocumentFile()
{
    // All commands on a single document need an open dataset and a current row. Otherwise they do
    // nothing.
    if (!m_documents->isOpen() || m_documents->currentRow() < 0)
        return;
    DocumentsOfCase documents(m_dm);
    // The copy as stored now, not as the list last read it.
    const std::optional<QByteArray> copy = documents.savedCopy(m_documents->value(QStringLiteral("ID")));
    if (!copy) {
        ui::dialogs().information(this, QStringLiteral("Электронная копия документа отсутствует!"), kCaption);
        return;
    }
    // "Сохранить в БД" stores the edited file back into the document of this kind.
    const QVariant kind = m_documents->value(QStringLiteral("TIP_DOC"));
    WordSession &word = session();
    // The kind is given to the session before the kind check, so the session carries this
    // document's kind even when the check then fails.
    word.setTIP_DOC(kind.toInt());
    if (!documents.kindExists(kind)) {
        ui::dialogs().error(this, QStringLiteral("Не найден вид документа дела об АП!"), kCaption);
        return;
    }
    if (!word.checkWordInstalled(this))
        return;
    try {
        // When Word fails to start or to show the file, the session is quit before the message, so
        // the session does not stay half-started.
        word.RunWord();
        word.presentFile(*copy);
    } catch (const WordError &e) {
        word.QuitWord();
        ui::dialogs().error(this, e.message(), kCaption);
    }
}

void TfSposok_Doc_Delo::showRegistrationCard()
{
    if (!m_documents->isOpen() || m_documents->currentRow() < 0)
        return;
    TfReg_Prot::View_Doc(m_dm, this, m_documents->value(QStringLiteral("TIP_DOC")).toInt());
}

void TfSposok_Doc_Delo::correctDocuments()
{
    if (!m_documents->isOpen())
        return;
    QList<int> ids;
    // Only rows with an ID are collected. If none of the target rows has one, no correction window
    // opens.
    for (const int row : m_grid->targetRows())
        if (const QVariant id = m_documents->value(row, QStringLiteral("ID")); !id.isNull())
            ids << id.toInt();
    if (ids.isEmpty())
        return;
    TfReg_Prot::Correct_Doc(m_dm, this, ids);
}

void TfSposok_Doc_Delo::printTitlePage()
{
    Dataset *record = m_dm.dataset(QStringLiteral("dReg_post"));
    if (!record->isOpen() || record->currentRow() < 0)
        return;
    QVariantMap values;
    // The presets are derived from these fields of the current case record only.
    for (const char *name : {"DATA_SOST_PROT", "VID_NAKAZAN", "PR_OPLAT", "DATA_POST", "DATA_PLAT"})
        values.insert(QString::fromLatin1(name), record->value(QString::fromLatin1(name)));
    const DocumentsOfCase::TitlePageDates presets = DocumentsOfCase::titlePagePresets(values);

    // A new dialog each time: nothing of an earlier case is proposed.
    PrintArguments arguments;
    {
        // The dialog is scoped to this block, so it is destroyed before rendering starts. A
        // rejected dialog prints nothing.
        TfPrint_tl_Delo dialog(this);
        dialog.setDates(presets.begin, presets.end);
        if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
            return;
        arguments.insert(QStringLiteral("D_Begin_Delo"), dialog.beginDate());
        // endDate is empty when the end date is to be left blank, and it is passed on as that
        // empty value.
        arguments.insert(QStringLiteral("D_End_Delo"), dialog.endDate());
    }
    PrintRequest request;
    request.caseId = record->value(QStringLiteral("ID"));
    request.kind = kTitlePage;
    request.card = arguments;
    renderAndShow(request, true);
}

void TfSposok_Doc_Delo::printInventory()
{
    Dataset *record = m_dm.dataset(QStringLiteral("dReg_post"));
    if (!record->isOpen() || record->currentRow() < 0)
        return;
    PrintRequest request;  // the list form: every value as stored
    request.caseId = record->value(QStringLiteral("ID"));
    request.kind = kInventory;
    renderAndShow(request, false);
}

void TfSposok_Doc_Delo::renderAndShow(const PrintRequest &request, bool titlePage)
{
    DocumentPrinter printer(m_dm);
    std::unique_ptr<DocumentFile> document;
    {
        ui::BusyCursor busy;
        document = printer.render(request);
    }
    if (!document) {
        using Failure = DocumentPrinter::Failure;
        // For the title page, a missing template row ends silently, and a missing template file
        // gets a short message. Every other failure, and every inventory failure, shows the
        // printer's own error.
        if (titlePage && printer.failure() == Failure::NoTemplateRow)
            return;
        const QString text = titlePage && printer.failure() == Failure::NoTemplateFile
                                 ? QStringLiteral("Файл шаблона не найден.")
                                 : printer.error();
        ui::dialogs().error(this, text, kCaption);
        return;
    }
    WordSession &word = session();
    if (!word.checkWordInstalled(this))
        return;
    try {
        word.setTIP_DOC(request.kind);
        word.RunWord();
        // The rendered document is moved into the Word session. From here on the session owns it,
        // and document is empty.
        word.word().adoptDoc(std::move(document));
        word.present();
    } catch (const WordError &e) {
        word.QuitWord();
        ui::dialogs().error(this, e.message(), kCaption);
    }
}

// ---- the title menu ----

void TfSposok_Doc_Delo::titleClicked(int logicalColumn)
{
    m_titleColumn = logicalColumn;
}

void TfSposok_Doc_Delo::sortColumn(bool descending)
{
    const QString field = m_grid->fieldAt(m_titleColumn);
    // A column with no field, such as a stored index outside the grid, neither sorts nor
    // highlights.
    if (field.isEmpty())
        return;
    // The single key replaces any earlier order, and the sorted column's title is highlighted.
    m_grid->sortBy({SortKey{field, descending}});
    m_grid->titleHeader()->setHighlighted(m_titleColumn);
}

void TfSposok_Doc_Delo::copyColumn()
{
    TFind_Prop column;
    column.Field_Copy = m_grid->fieldAt(m_titleColumn);
    // The copied column is the one whose title was last clicked.
    TfParent_Spisok::CopyToClipBoard(m_grid, column);
}

void registerCaseDocumentsWindow()
{
    // Each call of the factory makes a new embedded window. The fold callback is moved into it as
    // its closer, so closing folds the panel rather than destroying the window.
    TfList::setCaseDocumentsFactory([](TDM &dm, QWidget *panel, std::function<void()> fold) -> QWidget * {
        auto *window = new TfSposok_Doc_Delo(dm, TfFormStyle::Mode::Embedded, panel);
        window->setCloser(std::move(fold));
        return window;
    });
}

} // namespace zelvar::documents
