/*
 * Shows the document pages of a case card: a list of headers and pages on the left, and on the
 * right a scrolled stack of page views, each created the first time its page is shown. Moving to
 * another page first stores the case columns of the page being left, and a refused value keeps the
 * old page selected. Each page is marked as formed or edited, from the stored documents of the
 * case and after a successful creation; a marked page shows its stored values instead of fresh
 * ones. The Create and Print commands follow whether the case is written and registered, whether
 * the card is opened for viewing only, and which page is shown.
 */
#include "cases/proceedings_tab.h"

#include "cases/case_rules.h"
#include "cases/document_creation.h"
#include "cases/formed_documents.h"
#include "cases/proceedings_page.h"
#include "cases/proceedings_page_view.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "ui/command_toolbar.h"
#include "ui/param_list.h"
#include "ui/param_list_view.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace zelvar {

using namespace proceedings;

namespace {

// The delegate, the list builder and the selection handler all treat any negative value as a
// header.
constexpr int kPageRole = Qt::UserRole + 1;  // the page of an item; -1 for a header
// An empty value means no mark; a non-empty one adds markHeight to the row and draws the label.
constexpr int kMarkRole = Qt::UserRole + 2;  // "Документ сформирован" / "Документ исправлен"
// The fixed width of the list, and the delegate's fallback width when it has no view or the option
// has no width yet.
constexpr int kListWidth = 250;

// One printer is shared by every tab; while it is empty, the Print command is hidden.
ProceedingsTab::Printer s_printer;

// Draws the list: headers on the info colour, items with the document icon
// and their caption wrapped, and under a formed item its mark on lime.
class ProceedingsListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Height is the wrapped caption plus top and bottom padding, plus the mark strip. For example,
    // a caption wrapping to 32 pixels gives 32 + 8 = 40, and with a mark at a font height of 16 it
    // gives 40 + 24 = 64.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int width = textWidth(option, index);
        const QFont f = font(option, index);
        // The tall rectangle only bounds the measurement; the width alone decides where lines
        // break, and paint uses the same width.
        const QRect text = QFontMetrics(f).boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, index.data().toString());
        int height = text.height() + 2 * kPad;
        if (!index.data(kMarkRole).toString().isEmpty())
            height += markHeight(option);
        return {option.rect.width() > 0 ? option.rect.width() : kListWidth, height};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool header = index.data(kPageRole).toInt() < 0;
        painter->save();
        if (header) {
            painter->fillRect(option.rect, option.palette.toolTipBase());
            painter->setPen(option.palette.toolTipText().color());
        } else {
            // The style draws only the background and selection; text and icon are cleared so the
            // delegate places them itself, with wrapping.
            QStyleOptionViewItem o = option;
            initStyleOption(&o, index);
            o.text.clear();
            o.icon = QIcon();
            const QWidget *w = option.widget;
            (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
            const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
            icon.paint(painter, QRect(option.rect.left() + kPad, option.rect.top() + kPad, kIcon, kIcon));
            painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                                   : option.palette.text().color());
        }
        painter->setFont(font(option, index));
        // Text starts after the icon for items and at the padding for headers, and uses the same
        // width as sizeHint so the lines match the reserved height.
        const QRect text(option.rect.left() + textLeft(index), option.rect.top() + kPad, textWidth(option, index),
                         option.rect.height() - 2 * kPad);
        painter->drawText(text, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, index.data().toString());

        const QString mark = index.data(kMarkRole).toString();
        if (!mark.isEmpty()) {
            const QFontMetrics fm(option.font);
            // The label sits in the bottom strip that sizeHint reserved: 2 pixels below its top,
            // 12 wider than the mark and 4 taller than the font, inside a strip 8 taller than the
            // font.
            const QRect label(option.rect.left() + 5, option.rect.bottom() - markHeight(option) + 2,
                              fm.horizontalAdvance(mark) + 12, fm.height() + 4);
            painter->fillRect(label, QColor(0x00, 0xFF, 0x00));  // lime
            painter->setPen(Qt::black);
            painter->setFont(option.font);
            painter->drawText(label, Qt::AlignCenter, mark);
        }
        painter->restore();
    }

private:
    static constexpr int kPad = 4;
    static constexpr int kIcon = 16;

    // sizeHint and paint both use this font, so bold headers are measured as they are drawn.
    static QFont font(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        QFont f = option.font;
        if (index.data(kPageRole).toInt() < 0)
            f.setBold(true);
        return f;
    }
    // Header text starts at 4 pixels; item text starts at 2 * 4 + 16 = 24, after the icon.
    static int textLeft(const QModelIndex &index) { return index.data(kPageRole).toInt() < 0 ? kPad : 2 * kPad + kIcon; }
    // A viewport 230 pixels wide gives an item 230 - 24 - 4 = 202 pixels, never less than 60; the
    // widget is taken to be an item view.
    static int textWidth(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        const QWidget *view = option.widget;
        const int full = view ? static_cast<const QAbstractItemView *>(view)->viewport()->width() : kListWidth;
        return std::max(60, full - textLeft(index) - kPad);
    }
    static int markHeight(const QStyleOptionViewItem &option) { return QFontMetrics(option.font).height() + 8; }
};

QIcon documentIcon(const QWidget *w)
{
    return (w ? w->style() : QApplication::style())->standardIcon(QStyle::SP_FileIcon);
}

} // namespace

// Builds the toolbar, then the list with its custom delegate, then the scrolled stack; no page
// view exists until one is shown.
ProceedingsTab::ProceedingsTab(TfReg_Prot &card, TDM &dm, QWidget *parent)
    : QWidget(parent)
    , m_card(card)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("ProceedingsTab"));
    auto *layout = new QVBoxLayout(this);
    m_toolBar = new ui::CommandToolBar(this);
    m_create = m_toolBar->addCommand({.text = QStringLiteral("Сформировать документ в дело"),
                                      .hint = QStringLiteral("Создание документа с выбранными параметрами настройки"),
                                      .name = QStringLiteral("actCreate_Doc")},
                                     this, [this] { createDocument(); });
    m_print = m_toolBar->addCommand({.text = QStringLiteral("Печать"), .hint = QStringLiteral("Печать документа"),
                                     .name = QStringLiteral("actPrint_Doc")},
                                    this, [this] {
                                        // Prints only when a printer is set and the current page's
                                        // case columns were accepted.
                                        if (s_printer && storeCase())
                                            s_printer(*this);
                                    });
    // updateCommands later also ties this visibility to the case being registered.
    m_print->setVisible(bool(s_printer));
    layout->addWidget(m_toolBar);

    auto *body = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lbVid_Doc"));
    m_list->setFixedWidth(kListWidth);
    m_list->setWordWrap(true);
    // Adjust lays the items out again on resize, so the delegate's wrapped heights follow the
    // viewport width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setItemDelegate(new ProceedingsListDelegate(m_list));
    buildList();
    body->addWidget(m_list);

    m_stack = new QStackedWidget(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_stack);
    body->addWidget(scroll, 1);
    layout->addLayout(body, 1);

    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item, QListWidgetItem *previous) {
        if (!item)
            return;
        const int index = item->data(kPageRole).toInt();
        // Headers and a repeat of the page already shown are ignored.
        if (index < 0 || index == m_current)
            return;
        // The case columns of the page left go into the record first; a
        // refused value keeps the user there.
        if (!storeCase()) {
            // Blocking keeps the restored selection from re-entering this handler.
            const QSignalBlocker block(m_list);
            m_list->setCurrentItem(previous);
            return;
        }
        showPage(index);
    });
}

ProceedingsTab::~ProceedingsTab() = default;

// Takes effect for every tab; an existing tab changes its Print visibility at its next
// updateCommands.
void ProceedingsTab::setPrinter(Printer printer) { s_printer = std::move(printer); }

void ProceedingsTab::buildList()
{
    const QIcon icon = documentIcon(this);
    for (const ListEntry &e : listEntries()) {
        auto *item = new QListWidgetItem(e.caption.trimmed(), m_list);
        item->setData(kPageRole, e.page);
        item->setToolTip(e.caption.trimmed());
        // Headers get only ItemIsEnabled, so they can't be selected, and they get no icon.
        if (e.page < 0)
            item->setFlags(Qt::ItemIsEnabled);  // a header: not selectable
        else
            item->setIcon(icon);
    }
}

// Linear search for the first item whose page equals index; nullptr when there is none.
QListWidgetItem *ProceedingsTab::itemOf(int index) const
{
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->data(kPageRole).toInt() == index)
            return m_list->item(i);
    return nullptr;
}

// Views are cached per page and owned by the stack; nullptr when page() has no description for the
// index.
ProceedingsPageView *ProceedingsTab::pageView(int index)
{
    if (ProceedingsPageView *view = m_views.value(index))
        return view;
    const ProceedingsPage *description = page(index);
    if (!description)
        return nullptr;
    auto *view = new ProceedingsPageView(m_card, m_dm, *description, m_stack);
    m_stack->addWidget(view);
    m_views.insert(index, view);
    return view;
}

QString ProceedingsTab::markText(int index) const
{
    const QListWidgetItem *item = itemOf(index);
    return item ? item->data(kMarkRole).toString() : QString();
}

// The edited flag is kept in m_marks even when no list item has this page, so showPage and
// updateCommands still see the page as marked.
void ProceedingsTab::mark(int index, bool edited)
{
    m_marks.insert(index, edited);
    if (QListWidgetItem *item = itemOf(index))
        item->setData(kMarkRole, edited ? QStringLiteral("Документ исправлен") : QStringLiteral("Документ сформирован"));
}

// Skipped while the record has no ID or is being inserted. It only adds or overwrites marks, so a
// page already marked keeps its mark.
void ProceedingsTab::markFormed()
{
    const QVariant caseId = m_card.record().value(QStringLiteral("ID"));
    if (caseId.isNull() || m_card.record().state() == Dataset::State::Insert)
        return;
    FormedDocuments formed(m_dm);
    if (const auto pages = formed.formedPages(caseId))
        for (auto it = pages->cbegin(); it != pages->cend(); ++it)
            mark(it.key(), it.value());
}

// Order matters: the current page is stored before the marks are reread and the page is shown
// again.
void ProceedingsTab::refresh()
{
    // What was typed on the page stays; its case columns are read again.
    storeCase();
    markFormed();
    if (m_current < 0) {
        // The first page of the list.
        for (const ListEntry &e : listEntries())
            if (e.page >= 0) {
                // Selecting the item runs the selection handler, which shows that page.
                m_list->setCurrentItem(itemOf(e.page));
                break;
            }
    } else {
        showPage(m_current);
    }
    if (QListWidgetItem *item = itemOf(m_current))
        m_list->scrollToItem(item);
}

void ProceedingsTab::showPage(int index)
{
    ProceedingsPageView *view = pageView(index);
    if (!view)
        return;
    // m_current changes only once a view exists, so an unknown page leaves the current one in
    // place.
    m_current = index;
    if (QListWidgetItem *item = itemOf(index); item && m_list->currentItem() != item) {
        // Blocked so that the handler doesn't store the case again or switch pages a second time.
        const QSignalBlocker block(m_list);
        m_list->setCurrentItem(item);
    }
    m_stack->setCurrentWidget(view);
    const QVariant caseId = m_card.record().value(QStringLiteral("ID"));
    // A page counts as formed only when it is marked and the case has an ID.
    const bool formed = m_marks.contains(index) && !caseId.isNull();
    view->applyGrounds(formed);
    if (formed) {
        // Dropping the prepared flag makes the page prepare fresh values again if it is later
        // shown unmarked.
        m_prepared.remove(index);
        FormedDocuments documents(m_dm);
        QVariant document;
        // For page 24, the stored values are looked up for the current row of dDoc_Delo, when that
        // dataset is open.
        if (index == 24) {
            // The correction of the document current in the documents list.
            Dataset *docs = m_dm.dataset(QStringLiteral("dDoc_Delo"));
            if (docs->isOpen() && docs->currentRow() >= 0)
                document = docs->value(QStringLiteral("ID"));
        }
        const auto stored = documents.storedValues(index, caseId, document);
        // With nothing stored, the view gets an empty map.
        view->showStored(stored.value_or(QVariantMap()));
    } else if (!m_prepared.contains(index)) {
        // Fresh values once; coming back to the page keeps what was typed.
        view->prepare();
        m_prepared.insert(index);
        // On first preparation, page 24 is filled from the card's list of documents to correct.
        if (index == 24 && !m_card.mas_Id_Doc_Delo().isEmpty())
            setDocumentsToCorrect(m_card.mas_Id_Doc_Delo());
    }
    view->setEnabled(m_card.opening() != TfReg_Prot::Opening::View);
    // The case columns are read after the stored or prepared values, then the commands are updated
    // for this page.
    view->loadCase();
    updateCommands();
}

bool ProceedingsTab::caseRegistered() const
{
    return CaseRules::isWritten(m_card.record()) && CaseRules::isRegistered(m_card.record());
}

// Create is shown only for a registered case, and enabled only when editable, with a page shown
// that is not yet formed. Print is enabled whenever a page is shown.
void ProceedingsTab::updateCommands()
{
    const bool registered = caseRegistered();
    const bool editable = m_card.opening() != TfReg_Prot::Opening::View;
    m_create->setVisible(registered);
    m_create->setEnabled(registered && editable && m_current >= 0 && !m_marks.contains(m_current));
    m_print->setVisible(registered && bool(s_printer));
    m_print->setEnabled(m_current >= 0);
}

void ProceedingsTab::setDocumentsToCorrect(const QList<int> &ids)
{
    ProceedingsPageView *view = pageView(24);
    // All ids go into the chosen rows; an id without a row in dDoc_Delo simply adds no name to the
    // Doc_Delo text.
    view->chosen().documents = ids;
    QStringList names;
    Dataset *docs = m_dm.dataset(QStringLiteral("dDoc_Delo"));
    for (int id : ids) {
        const int row = docs->findRow(QStringLiteral("ID"), id);
        if (row >= 0)
            names << docs->value(row, QStringLiteral("Naim_Vid_Doc")).toString().trimmed();
    }
    view->params().setValue(QStringLiteral("Doc_Delo"), names.join(QLatin1Char('\n')));
}

// Returns true when no page is shown; false when the open editor or the view refuses its value.
bool ProceedingsTab::storeCase()
{
    ProceedingsPageView *view = currentView();
    if (!view)
        return true;
    if (!view->paramView().commitEditor())
        return false;
    return view->storeCase();
}

void ProceedingsTab::loadCase()
{
    if (ProceedingsPageView *view = currentView())
        view->loadCase();
}

// Refuses when there is no page, the page is already formed, the card is view-only, or the case is
// not registered.
bool ProceedingsTab::createDocument()
{
    ProceedingsPageView *view = currentView();
    if (!view || m_marks.contains(m_current) || m_card.opening() == TfReg_Prot::Opening::View || !caseRegistered())
        return false;
    // Both the page editor and the card editors must commit before anything is created.
    if (!view->paramView().commitEditor() || !m_card.storeEditors())
        return false;
    // A copy, so setting the current document doesn't change the view's own chosen rows.
    ChosenRows chosen = view->chosen();
    if (Dataset *docs = m_dm.dataset(QStringLiteral("dDoc_Delo")); docs->isOpen() && docs->currentRow() >= 0)
        chosen.currentDocument = docs->value(QStringLiteral("ID"));
    DocumentCreation creation(m_dm);
    if (!creation.create(view->page(), view->values(), chosen))
        return false;
    // A correction changes the marks of the documents it corrects; the page
    // shows the document as it is stored.
    m_prepared.remove(m_current);
    markFormed();
    // false sets the "Документ сформирован" mark on the page just formed.
    mark(m_current, false);
    m_card.loadEditors();
    // The page is now marked, so it shows the stored document.
    showPage(m_current);
    m_list->viewport()->update();
    // The new mark changes the row height, so the items are laid out again, not only repainted.
    m_list->doItemsLayout();
    return true;
}

} // namespace zelvar
