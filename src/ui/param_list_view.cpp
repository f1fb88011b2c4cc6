/*
 * Shows a ParamList as rich text in a QTextBrowser and edits a parameter in place. Clicking its
 * link opens an editor widget laid over the link, shows a menu, or asks the page for a dialog. At
 * most one editor is open, held in m_editor with its name and class; commitEditor writes its text
 * back to the list, discardEditor drops it, and both end in closeEditor. The list's valueChanged
 * and markupChanged redraw the text, and every redraw, scroll or viewport resize places the open
 * editor over its link again. Enter, Escape and loss of focus reach the editor through the event
 * filter.
 */
#include "ui/param_list_view.h"

#include "data/checked_names.h"
#include "ui/date_edit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zelvar::ui {

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm");
// Least widths of the in-place editors in pixels; the text width is also the most that
// minimumSizeHint asks for.
constexpr int kDateWidth = 90;
constexpr int kTimeWidth = 80;
constexpr int kMinTextWidth = 180;
// The widest the size hint asks for before the text wraps.
constexpr int kMaxHintWidth = 640;

std::optional<QString> menuChoice(QWidget *parent, const QStringList &items, QPoint globalPos)
{
    QMenu menu(parent);
    for (int i = 0; i < items.size(); ++i) {
        QString caption = items[i];
        // Ampersands are doubled so the menu shows them instead of taking them as shortcuts;
        // caption is a copy, so items keep their text.
        QAction *a = menu.addAction(caption.replace(QLatin1Char('&'), QLatin1String("&&")));
        a->setData(i);
    }
    // Runs modally at the given screen point and gives null when dismissed.
    const QAction *chosen = menu.exec(globalPos);
    if (!chosen)
        return std::nullopt;
    // The action carries its item's index; QStringList::value gives an empty string for any index
    // out of range.
    return items.value(chosen->data().toInt());
}

} // namespace

ParamListView::ParamListView(ParamList *list, QWidget *parent)
    : QWidget(parent)
    , m_list(list)
{
    // A 10-point font; lineHeight and the line spacing in redraw are measured from it.
    QFont f = font();
    f.setPointSize(10);
    setFont(f);

    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("ParamListText"));
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    // Only links react to the mouse and keyboard; the text cannot be selected or edited.
    m_text->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->document()->setUndoRedoEnabled(false);
    // The prompts sit on the page like labels, not in a white box.
    QPalette pal = m_text->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    m_text->setPalette(pal);
    // The viewport's resizes reach eventFilter, so an open editor can be placed again.
    m_text->viewport()->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    // Focus given to the view goes to the text, whose links are reachable by keyboard.
    setFocusProxy(m_text);

    m_menuChooser = [this](const QStringList &items, QPoint pos) { return menuChoice(this, items, pos); };

    // The URL text is the href, that is, the parameter name; names the list lacks are ignored
    // here.
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        const QString name = url.toString();
        if (m_list && m_list->contains(name))
            openEditor(name);
    });
    // The editor lives in the viewport and must follow the text when it scrolls.
    connect(m_text->verticalScrollBar(), &QScrollBar::valueChanged, this, &ParamListView::placeEditor);
    connect(m_list, &ParamList::valueChanged, this, &ParamListView::redraw);
    // A new markup drops the open editor without committing it, as its name may no longer be in
    // the list.
    connect(m_list, &ParamList::markupChanged, this, [this] {
        discardEditor();
        redraw();
    });
    redraw();
}

ParamListView::~ParamListView()
{
    // An editor left open is dropped before the view goes, without the date
    // editor's refusal of an unfinished date.
    if (auto *date = qobject_cast<DateEdit *>(m_editor.data()))
        date->clear();
    // Deleted at once rather than later, as the view itself is being destroyed.
    delete m_editor.data();
}

void ParamListView::setMenuChooser(MenuChooser chooser)
{
    // An empty chooser restores the QMenu one.
    if (chooser)
        m_menuChooser = std::move(chooser);
    else
        m_menuChooser = [this](const QStringList &items, QPoint pos) { return menuChoice(this, items, pos); };
}

int ParamListView::lineHeight() const
{
    // The tallest in-place editor, so that one fits between the lines.
    static int height = 0;
    static QFont measured;
    // height and measured are static, so one measure serves every view and is redone only when a
    // view's font differs from the one last measured.
    if (height == 0 || measured != font()) {
        QLineEdit line;
        line.setFont(font());
        QComboBox combo;
        combo.setFont(font());
        QTimeEdit time;
        time.setFont(font());
        // Throwaway widgets in the view's font give the heights, and the tallest wins.
        height = std::max({line.sizeHint().height(), combo.sizeHint().height(), time.sizeHint().height()});
        measured = font();
    }
    return height;
}

void ParamListView::redraw()
{
    // setHtml resets the scroll, so its value is saved here and put back below.
    const int scrolled = m_text->verticalScrollBar()->value();
    QTextDocument *doc = m_text->document();
    doc->setDefaultFont(font());
    m_text->setHtml(m_list ? m_list->html() : QString());

    // Room between the lines for an editor over a link.
    const int textHeight = QFontMetrics(font()).height();
    // For example, editors 24 px tall over 17 px text leave an extra 7: the margin becomes max(4,
    // 3 + 2) = 5, and every line gets 7 px more distance.
    const int extra = std::max(0, lineHeight() - textHeight);
    doc->setDocumentMargin(std::max(4, extra / 2 + 2));
    // Applied block by block, since the HTML gives each block its own format.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextBlockFormat f = b.blockFormat();
        f.setLineHeight(extra, QTextBlockFormat::LineDistanceHeight);
        c.setBlockFormat(f);
    }
    m_text->verticalScrollBar()->setValue(scrolled);
    placeEditor();
    // The size hint follows the document, so the layout is told it may have changed.
    updateGeometry();
}

QRectF ParamListView::documentRect(const QString &name) const
{
    QRectF rect;
    QTextDocument *doc = m_text->document();
    // Stops after the first block that holds the link. Within that block, every fragment with that
    // href is joined into one rectangle, in document coordinates.
    for (QTextBlock b = doc->begin(); b.isValid() && rect.isNull(); b = b.next()) {
        const QTextLayout *layout = b.layout();
        const QPointF origin = doc->documentLayout()->blockBoundingRect(b).topLeft();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid() || !frag.charFormat().isAnchor() || frag.charFormat().anchorHref() != name)
                continue;
            const int start = frag.position() - b.position();
            const int end = start + frag.length();
            // A wrapped link spans several lines; each line adds its share, from the x of the
            // first to the last position it covers.
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int ls = line.textStart();
                const int le = ls + line.textLength();
                if (end <= ls || start >= le)
                    continue;
                const qreal x1 = line.cursorToX(std::max(start, ls));
                const qreal x2 = line.cursorToX(std::min(end, le));
                rect |= QRectF(origin.x() + std::min(x1, x2), origin.y() + line.y(), std::abs(x2 - x1),
                               line.height());
            }
        }
    }
    return rect;
}

QRect ParamListView::linkRect(const QString &name) const
{
    const QRectF r = documentRect(name);
    if (r.isNull())
        return QRect();
    // Document coordinates move to the viewport by the scroll offset, then from the viewport to
    // this widget; the rect is empty when the link is not drawn.
    const QPoint scroll(m_text->horizontalScrollBar()->value(), m_text->verticalScrollBar()->value());
    const QRect inViewport = r.toAlignedRect().translated(-scroll);
    return QRect(m_text->viewport()->mapTo(this, inViewport.topLeft()), inViewport.size());
}

void ParamListView::placeEditor()
{
    if (!m_editor)
        return;
    // The editor's parent is the viewport, so viewport coordinates are used without mapping.
    const QRectF r = documentRect(m_editedName);
    const QPoint scroll(m_text->horizontalScrollBar()->value(), m_text->verticalScrollBar()->value());
    const QRect link = r.toAlignedRect().translated(-scroll);
    // At least the shared line height, so editors are the same height wherever they fit.
    const int h = std::max(lineHeight(), m_editor->sizeHint().height());
    // The editor is centred on the link's first line: a link at top 100 over two 17 px lines gives
    // a centre of 100 + 8 = 108, not the middle of both lines.
    const int firstLineHeight = QFontMetrics(font()).height();
    // A wrapped link is edited on its first line.
    const int centre = link.top() + std::min(link.height(), firstLineHeight) / 2;
    int w = 0;
    // Date and time editors take their own widths; a List combo and the text box are at least the
    // link plus 24 px, and the text box at least kMinTextWidth.
    switch (m_editedClass) {
    case ParamClass::Date:
        w = std::max(kDateWidth, m_editor->sizeHint().width());
        break;
    case ParamClass::Time:
        w = std::max(kTimeWidth, m_editor->minimumSizeHint().width());
        break;
    case ParamClass::List:
        w = std::max(link.width() + 24, m_editor->sizeHint().width());
        break;
    default:
        w = std::max(link.width() + 24, kMinTextWidth);
        break;
    }
    const int room = m_text->viewport()->width();
    w = std::min(w, room);
    // Kept inside the viewport: with room 300 and w 180, a link at x 250 puts the editor at x 120.
    const int x = std::clamp(link.left() - 2, 0, std::max(0, room - w));
    m_editor->setGeometry(x, centre - h / 2, w, h);
}

void ParamListView::watch(QWidget *editor)
{
    // Children such as an inner line edit are watched too, as they get the keys and the focus;
    // children made later are not watched.
    editor->installEventFilter(this);
    const auto children = editor->findChildren<QWidget *>();
    for (QWidget *c : children)
        c->installEventFilter(this);
}

std::optional<QStringList> ParamListView::listItems(const QString &name) const
{
    QStringList items;
    // A provider's nullopt cancels the editor; an empty list from it falls back to the items in
    // the markup.
    if (m_provider) {
        std::optional<QStringList> supplied = m_provider(name);
        if (!supplied)
            return std::nullopt;
        items = *supplied;
    }
    if (items.isEmpty())
        items = m_list->items(name);
    // No items at all means no editor.
    if (items.isEmpty())
        return std::nullopt;
    return items;
}

void ParamListView::openEditor(const QString &name)
{
    if (!m_list)
        return;
    if (!m_list->contains(name)) {
        unknownName("parameter", name);
        return;
    }
    // Clicking the open link keeps its editor. Another link first commits the open one, and a
    // refused commit (a bad date) keeps it open and opens nothing.
    if (m_editor) {
        if (m_editedName == name)
            return;
        if (!commitEditor())
            return;
    }

    const ParamClass cls = m_list->paramClass(name);
    QWidget *editor = nullptr;
    QWidget *focus = nullptr;
    QWidget *area = m_text->viewport();
    switch (cls) {
    // The page runs its own dialog; no editor is kept.
    case ParamClass::Dialog:
        emit dialogRequested(name);
        return;
    // A menu picks at once and keeps no editor; it opens under the link's bottom-left corner in
    // screen coordinates.
    case ParamClass::Menu: {
        const QStringList items = m_list->items(name);
        if (items.isEmpty())
            return;
        const QRect link = linkRect(name);
        const std::optional<QString> chosen = m_menuChooser(items, mapToGlobal(link.bottomLeft()));
        if (chosen)
            choose(name, *chosen);
        return;
    }
    case ParamClass::List: {
        const std::optional<QStringList> items = listItems(name);
        if (!items)
            return;
        auto *combo = new QComboBox(area);
        combo->setObjectName(QStringLiteral("ParamListCombo"));
        combo->addItems(*items);
        // A value not among the items gives index -1, an empty combo.
        combo->setCurrentIndex(int(items->indexOf(m_list->value(name))));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Only the combo still held as the editor commits; a late signal from one being closed
        // does nothing.
        connect(combo, &QComboBox::activated, this, [this, combo](int) {
            if (m_editor == combo)
                commitEditor();
        });
        editor = focus = combo;
        break;
    }
    case ParamClass::Date: {
        auto *date = new DateEdit(area);
        date->setObjectName(QStringLiteral("ParamListDate"));
        const QString prompt = m_list->prompt(name);
        date->setFieldName(prompt.isEmpty() ? QStringLiteral("Дата") : prompt);
        // The date editor starts at today, not at the parameter's current text.
        date->setDate(QDate::currentDate());
        editor = date;
        focus = date->lineEdit();
        break;
    }
    case ParamClass::Time: {
        auto *time = new QTimeEdit(area);
        time->setObjectName(QStringLiteral("ParamListTime"));
        time->setDisplayFormat(kTimeFormat);
        const QTime now = QTime::currentTime();
        // Seconds are dropped, matching the HH:mm form written back.
        time->setTime(QTime(now.hour(), now.minute()));
        editor = focus = time;
        break;
    }
    case ParamClass::Edit: {
        auto *line = new QLineEdit(area);
        line->setObjectName(QStringLiteral("ParamListEdit"));
        const QString mask = m_list->inputMask(name);
        // The mask is set before the text, so the text is laid into it.
        if (!mask.isEmpty())
            line->setInputMask(mask);
        line->setText(m_list->value(name));
        line->selectAll();
        editor = focus = line;
        break;
    }
    }

    // Set before placeEditor, which reads the name and the class.
    m_editor = editor;
    m_editedName = name;
    m_editedClass = cls;
    watch(editor);
    placeEditor();
    // Raised above the text it covers.
    editor->show();
    editor->raise();
    focus->setFocus(Qt::OtherFocusReason);
    // This also selects the text of the date editor's inner line edit.
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        line->selectAll();
    // The list opens at once, so one more click picks an item.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->showPopup();
}

QWidget *ParamListView::activeEditor() const
{
    return m_editor.data();
}

void ParamListView::closeEditor()
{
    QWidget *editor = m_editor.data();
    // Cleared first, so focus-out and popup events raised while hiding see no editor.
    m_editor = nullptr;
    if (!editor)
        return;
    // Read before hiding, which moves the focus.
    const bool hadFocus = editor->isAncestorOf(QApplication::focusWidget()) || editor == QApplication::focusWidget();
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->hidePopup();
    editor->removeEventFilter(this);
    editor->hide();
    // deleteLater because this may run from within the editor's own signal or event.
    editor->deleteLater();
    // Focus returns to the text, so the keyboard keeps moving among the links.
    if (hadFocus)
        m_text->setFocus(Qt::OtherFocusReason);
}

void ParamListView::choose(const QString &name, const QString &item)
{
    const QString previous = m_list->value(name);
    m_list->setValue(name, item);
    // itemChosen is emitted even when the same item is picked again, and carries the value from
    // before.
    emit itemChosen(name, previous);
    // A handler may have set a new markup, so the name is checked again before edited is emitted.
    if (m_list->contains(name) && m_list->value(name) != previous)
        emit edited(name);
}

bool ParamListView::commitEditor()
{
    // No open editor counts as committed.
    if (!m_editor)
        return true;
    if (!m_list) {
        closeEditor();
        return true;
    }
    const QString name = m_editedName;
    QString text;
    switch (m_editedClass) {
    case ParamClass::Date: {
        auto *date = static_cast<DateEdit *>(m_editor.data());
        // An unacceptable date refuses: the editor stays open, and false stops the caller.
        if (!date->check())
            return false;
        text = DateEdit::format(date->date());
        break;
    }
    case ParamClass::Time:
        text = static_cast<QTimeEdit *>(m_editor.data())->time().toString(kTimeFormat);
        break;
    case ParamClass::Edit: {
        auto *line = static_cast<QLineEdit *>(m_editor.data());
        // For example, a blank box under a date mask reads "..", which holds no letter or digit
        // and is stored as empty.
        text = line->text();
        // A masked box left blank holds only the mask's separators.
        if (!line->inputMask().isEmpty()
            && std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); }))
            text.clear();
        break;
    }
    case ParamClass::List: {
        auto *combo = static_cast<QComboBox *>(m_editor.data());
        const int index = combo->currentIndex();
        const QString item = index >= 0 ? combo->itemText(index) : QString();
        // Closed before choose, so its signals and redraw see no open editor; an index of -1
        // stores nothing.
        closeEditor();
        if (index >= 0)
            choose(name, item);
        return true;
    }
    case ParamClass::Menu:
    case ParamClass::Dialog:
        break;
    }
    // Closed before setValue, whose valueChanged redraws and would otherwise place the editor
    // again.
    closeEditor();
    const QString previous = m_list->value(name);
    m_list->setValue(name, text);
    if (m_list->value(name) != previous)
        emit edited(name);
    return true;
}

void ParamListView::discardEditor()
{
    // An unfinished date is dropped without the editor's refusal.
    if (auto *date = qobject_cast<DateEdit *>(m_editor.data()))
        date->clear();
    closeEditor();
}

void ParamListView::leaveLater()
{
    // Deferred to the next pass of the event loop so focus has settled; the captured pointer
    // checks that the same editor is still open.
    QTimer::singleShot(0, this, [this, editor = m_editor] {
        if (!m_editor || m_editor != editor)
            return;
        const QWidget *f = QApplication::focusWidget();
        if (f && (f == m_editor || m_editor->isAncestorOf(f)))
            return;
        // An open popup, such as a combo's list, keeps the editor.
        if (QApplication::activePopupWidget())
            return;
        // A date that does not exist keeps its editor; the editor has told the user.
        if (auto *date = qobject_cast<DateEdit *>(m_editor.data()); date && !date->hasAcceptableInput())
            return;
        commitEditor();
    });
}

bool ParamListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text->viewport()) {
        // The placing is deferred until the resize has been handled.
        if (event->type() == QEvent::Resize && m_editor)
            QTimer::singleShot(0, this, &ParamListView::placeEditor);
        return QWidget::eventFilter(watched, event);
    }
    auto *w = qobject_cast<QWidget *>(watched);
    // Events of widgets outside the open editor pass on untouched.
    if (!m_editor || !w || (w != m_editor && !m_editor->isAncestorOf(w)))
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter commits and Escape discards; both are consumed, so the editor does not also act on
        // them.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commitEditor();
            return true;
        }
        if (key == Qt::Key_Escape) {
            discardEditor();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut
               && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // Focus moving into a popup, such as the combo's list, is not taken as leaving.
        leaveLater();
    }
    return QWidget::eventFilter(watched, event);
}

QSize ParamListView::sizeHint() const
{
    // The text on its own lines, wrapped only when longer than a page is wide.
    std::unique_ptr<QTextDocument> doc(m_text->document()->clone());
    // Measured on a clone so the shown document keeps its width; -1 gives the unwrapped width.
    doc->setTextWidth(-1);
    const qreal natural = doc->idealWidth();
    // For example, text 800 px wide is capped at 640 and wraps, making it taller.
    doc->setTextWidth(std::min<qreal>(natural, kMaxHintWidth));
    const int frame = 2 * m_text->frameWidth();
    return QSize(int(std::ceil(doc->size().width())) + frame + 2, int(std::ceil(doc->size().height())) + frame + 2);
}

QSize ParamListView::minimumSizeHint() const
{
    // At most kMinTextWidth wide, and three editor lines tall.
    return QSize(std::min(sizeHint().width(), kMinTextWidth), 3 * lineHeight());
}

} // namespace zelvar::ui
