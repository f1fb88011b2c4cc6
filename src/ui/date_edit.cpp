/*
 * A date box: a masked line edit for "dd.MM.yyyy" with a calendar button and a clear button beside
 * it. Any text change forgets the last refused text and emits dateChanged. Enter, or losing focus
 * for anything but a popup, runs finishEditing, which warns through the dialogs seam at most once
 * per bad text and then returns focus with the text selected. An empty box is acceptable, and
 * date() is invalid for it. The calendar popup writes the picked date back through setDate.
 */
#include "ui/date_edit.h"

#include "ui/dialogs.h"
#include "ui/input_checks.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zelvar::ui {

namespace {

const QString kFormat = QStringLiteral("dd.MM.yyyy");
// Optional digits: an empty box is allowed, the dots stay put.
const QString kMask = QStringLiteral("99.99.9999;_");

// Keeps only the digits, so a masked box holding just its separator dots and blanks gives an empty
// string, which is how isEmpty tells an untouched box.
QString digitsOf(const QString &text)
{
    QString d = text;
    d.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return d;
}

} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QWidget(parent)
{
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("Date"));
    // With this mask the text still holds the dots when no digit is typed, so emptiness is judged
    // by digitsOf rather than by an empty text.
    m_edit->setInputMask(kMask);
    m_edit->setPlaceholderText(QStringLiteral("дд.мм.гггг"));
    const QFontMetrics fm(m_edit->font());
    // The whole date with the cursor after it, in the style's frame.
    m_edit->setFixedWidth(fm.horizontalAdvance(QStringLiteral("00.00.00000")) + 28);

    m_calendarButton = new QToolButton(this);
    m_calendarButton->setObjectName(QStringLiteral("DateCalendar"));
    m_calendarButton->setText(QStringLiteral("▾"));
    m_calendarButton->setToolTip(QStringLiteral("Календарь"));
    m_calendarButton->setFocusPolicy(Qt::NoFocus);
    m_clearButton = new QToolButton(this);
    m_clearButton->setObjectName(QStringLiteral("DateClear"));
    m_clearButton->setText(QStringLiteral("×"));
    m_clearButton->setToolTip(QStringLiteral("Очистить"));
    m_clearButton->setFocusPolicy(Qt::NoFocus);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_edit);
    row->addWidget(m_calendarButton);
    row->addWidget(m_clearButton);
    row->addStretch();
    setFocusProxy(m_edit);

    connect(m_calendarButton, &QToolButton::clicked, this, &DateEdit::openCalendar);
    connect(m_clearButton, &QToolButton::clicked, this, [this] { clear(); });
    connect(m_edit, &QLineEdit::textChanged, this, [this] {
        // Forgetting the refused text lets a new bad text be warned about again.
        m_refused.clear();
        emit dateChanged();
    });
    connect(m_edit, &QLineEdit::returnPressed, this, &DateEdit::finishEditing);
    // Leaving is watched directly: the line edit reports it only for texts
    // it has not reported before.
    m_edit->installEventFilter(this);
}

bool DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    // Focus lost to a popup, such as the calendar, does not count as leaving the box.
    if (watched == m_edit && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        finishEditing();
    // Typing into an empty box starts at its first digit, wherever the click put the cursor.
    if (watched == m_edit && event->type() == QEvent::KeyPress && isEmpty() && m_edit->cursorPosition() != 0
        && !static_cast<QKeyEvent *>(event)->text().isEmpty() && static_cast<QKeyEvent *>(event)->text().at(0).isDigit())
        m_edit->setCursorPosition(0);
    return QWidget::eventFilter(watched, event);
}

QString DateEdit::format(const QDate &date)
{
    return date.isValid() ? date.toString(kFormat) : QString();
}

QDate DateEdit::parse(const QString &text)
{
    // Demands exactly two, two and four digits, so "1.2.2024" is refused. "31.02.2024" passes the
    // pattern but fromString then gives an invalid date.
    static const QRegularExpression whole(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return QDate();
    return QDate::fromString(t, kFormat);
}

QString DateEdit::refusal(const QString &fieldName, const QString &text)
{
    // A box with no field name is warned about under a generic title.
    return notADate(fieldName.isEmpty() ? QStringLiteral("Дата") : fieldName, text);
}

bool DateEdit::isEmpty() const
{
    return digitsOf(m_edit->text()).isEmpty();
}

QDate DateEdit::date() const
{
    // An empty box gives an invalid date without parsing.
    return isEmpty() ? QDate() : parse(m_edit->text());
}

void DateEdit::setDate(const QDate &date)
{
    m_edit->setText(date.isValid() ? format(date) : QString());
}

bool DateEdit::hasAcceptableInput() const
{
    // Empty is accepted here; only a typed text that is not a whole real date is refused.
    return isEmpty() || date().isValid();
}

bool DateEdit::check()
{
    if (hasAcceptableInput())
        return true;
    const QString text = m_edit->text();
    // Remembered so that the focus-out caused by the warning, or a later leave with the same text,
    // does not warn twice.
    m_refused = text;
    dialogs().warning(window(), refusal(m_fieldName, text));
    m_edit->setFocus();
    m_edit->selectAll();
    return false;
}

void DateEdit::finishEditing()
{
    // Leaving the box after a refusal of the same text says nothing new.
    if (hasAcceptableInput() || m_edit->text() == m_refused)
        return;
    check();
}

void DateEdit::openCalendar()
{
    if (calendar())
        return;
    // Drops any earlier popup still held before building a new one; the popup deletes itself when
    // closed.
    delete m_popup.data();
    auto *popup = new QWidget(this, Qt::Popup);
    m_popup = popup;
    popup->setAttribute(Qt::WA_DeleteOnClose);
    m_calendar = new QCalendarWidget(popup);
    m_calendar->setObjectName(QStringLiteral("DateCalendarWidget"));
    // Month and day names are Russian whatever the user's locale.
    m_calendar->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setGridVisible(true);
    // The calendar opens on the box's date, or on today when the box is empty or invalid.
    const QDate at = date().isValid() ? date() : QDate::currentDate();
    m_calendar->setSelectedDate(at);
    m_calendar->setCurrentPage(at.year(), at.month());
    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_calendar);
    // Both activation (Enter or double-click) and a single click pick the date and close the
    // popup.
    connect(m_calendar, &QCalendarWidget::activated, popup, [this, popup](QDate d) {
        setDate(d);
        popup->close();
    });
    connect(m_calendar, &QCalendarWidget::clicked, popup, [this, popup](QDate d) {
        setDate(d);
        popup->close();
    });
    popup->adjustSize();
    QPoint pos = m_edit->mapToGlobal(QPoint(0, m_edit->height()));
    if (const QScreen *screen = m_edit->screen()) {
        const QRect avail = screen->availableGeometry();
        // Too low for the screen: the popup goes above the box instead. E.g. bottom 1079, pos.y
        // 900, height 250 gives 1150 > 1079, so y becomes the box's top minus 250.
        if (pos.y() + popup->height() > avail.bottom())
            pos.setY(m_edit->mapToGlobal(QPoint(0, 0)).y() - popup->height());
        // Keeps the popup's right edge on screen; std::max keeps the upper bound at least the left
        // edge when the popup is wider than the screen.
        pos.setX(std::clamp(pos.x(), avail.left(), std::max(avail.left(), avail.right() - popup->width())));
    }
    popup->move(pos);
    popup->show();
    m_calendar->setFocus();
}

} // namespace zelvar::ui
