/*
 * Builds the command panel shown beside the word processor: three icon buttons, with a note under
 * them that stays hidden while its text is empty. Button clicks are re-emitted as the panel's own
 * signals, and closing the window by its title button becomes exitClicked, so the owner decides
 * when the panel goes. showPanel puts the panel under any open modal window so that window does
 * not block it. An event filter frees the panel again when that window hides or is deleted,
 * showing it again if it is still wanted.
 */
#include "documents/zelvar_panel_user.h"

#include "ui/painted_icon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWindow>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

namespace zelvar::documents {

namespace {

using namespace ui::iconColor;

QIcon printerIcon()
{
    // Every shape is placed in fractions of the icon side s, so the drawing scales to whatever
    // size paintedIcon asks for.
    return ui::paintedIcon([](QPainter &p, qreal s) {
        p.setPen(ui::iconPen(Qt::darkGray, s, 0.05));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.3));   // paper going in
        p.setBrush(QColor(0x8a, 0x93, 0x9e));
        p.drawRoundedRect(QRectF(s * 0.08, s * 0.34, s * 0.84, s * 0.38), s * 0.06, s * 0.06);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.26, s * 0.58, s * 0.48, s * 0.34));  // the printed page
        p.setPen(ui::iconPen(blue, s, 0.05));
        p.drawLine(QPointF(s * 0.34, s * 0.7), QPointF(s * 0.66, s * 0.7));
        p.drawLine(QPointF(s * 0.34, s * 0.8), QPointF(s * 0.58, s * 0.8));
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(QRectF(s * 0.76, s * 0.42, s * 0.08, s * 0.08));
    });
}

QIcon databaseIcon()
{
    return ui::paintedIcon([](QPainter &p, qreal s) {
        // A cylinder with an arrow going down into it.
        const QColor body(0x6f, 0x9f, 0xd8);
        p.setPen(ui::iconPen(blue, s, 0.05));
        p.setBrush(body);
        QPainterPath side;
        side.moveTo(s * 0.12, s * 0.42);
        side.lineTo(s * 0.12, s * 0.82);
        // Starting at 180° and sweeping 180° draws the lower half of the ellipse, which is the
        // cylinder's rounded bottom, from its left side round to its right.
        side.arcTo(QRectF(s * 0.12, s * 0.72, s * 0.76, s * 0.2), 180, 180);
        side.lineTo(s * 0.88, s * 0.42);
        p.drawPath(side);
        p.setBrush(body.lighter(125));
        p.drawEllipse(QRectF(s * 0.12, s * 0.32, s * 0.76, s * 0.2));
        p.setPen(ui::iconPen(green, s, 0.14));
        p.drawLine(QPointF(s * 0.5, s * 0.04), QPointF(s * 0.5, s * 0.36));
        p.drawPolyline(QPolygonF({QPointF(s * 0.34, s * 0.22), QPointF(s * 0.5, s * 0.38), QPointF(s * 0.66, s * 0.22)}));
    });
}

QIcon exitIcon()
{
    return ui::paintedIcon([](QPainter &p, qreal s) {
        // An open door and an arrow leaving through it.
        p.setPen(ui::iconPen(Qt::darkGray, s, 0.06));
        p.setBrush(QColor(0xe8, 0xd9, 0xb5));
        p.drawRect(QRectF(s * 0.1, s * 0.1, s * 0.46, s * 0.8));
        p.setBrush(QColor(0xa0, 0x6a, 0x32));
        // The door leaf is hinged on the frame's left edge; its free edge at 0.36 reaches 0.98,
        // below the frame's bottom at 0.9.
        p.drawPolygon(QPolygonF({QPointF(s * 0.1, s * 0.1), QPointF(s * 0.36, s * 0.2), QPointF(s * 0.36, s * 0.98),
                                 QPointF(s * 0.1, s * 0.9)}));
        p.setPen(ui::iconPen(red, s, 0.13));
        p.drawLine(QPointF(s * 0.48, s * 0.5), QPointF(s * 0.9, s * 0.5));
        p.drawPolyline(QPolygonF({QPointF(s * 0.74, s * 0.34), QPointF(s * 0.9, s * 0.5), QPointF(s * 0.74, s * 0.66)}));
    });
}

// One panel button: a 24-pixel icon with the caption to its right, auto-raised so it has no frame
// until hovered, and the hint as its tooltip.
QToolButton *commandButton(QWidget *parent, const QIcon &icon, const QString &caption, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// No minimise button: a tool window has no taskbar entry to come back from,
// and the main window is hidden meanwhile.
Zelvar_Panel_User::Zelvar_Panel_User(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Zelvar_Panel_User"));
    setWindowTitle(QStringLiteral("Административная комиссия"));
    m_print = commandButton(this, printerIcon(), QStringLiteral("Печать"), QStringLiteral("Печать"));
    m_save = commandButton(this, databaseIcon(), QStringLiteral("Сохранить в БД"), QStringLiteral("Сохранить в БД и выйти"));
    m_exit = commandButton(this, exitIcon(), QStringLiteral("Выход"), QStringLiteral("Выйти без сохранения"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(m_print);
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);
    layout->addLayout(buttons);
    // The note starts hidden and only setNote shows it, for non-empty text; word wrap and the
    // 360-pixel cap keep a long line from widening the fixed-size panel.
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->setMaximumWidth(360);
    m_note->hide();
    layout->addWidget(m_note);
    connect(m_print, &QToolButton::clicked, this, &Zelvar_Panel_User::printClicked);
    connect(m_save, &QToolButton::clicked, this, &Zelvar_Panel_User::saveClicked);
    connect(m_exit, &QToolButton::clicked, this, &Zelvar_Panel_User::exitClicked);
    // Nothing to gain from resizing or maximising three buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Zelvar_Panel_User::setNote(const QString &text)
{
    m_note->setText(text);
    m_note->setVisible(!text.isEmpty());
}

void Zelvar_Panel_User::showPanel()
{
    // A window that belongs to the modal window is not blocked by it.
    QWidget *modal = QApplication::activeModalWidget();
    // Reparents only when the modal window differs from the present owner; with no modal window
    // open, modal is null and the panel goes back to having no owner.
    if (modal != parentWidget() && modal != this) {
        const bool shown = isVisible();
        // Passing windowFlags() keeps the tool, stay-on-top and title-bar flags through the change
        // of parent.
        setParent(modal, windowFlags());
        if (modal)
            // Back to no owner before the modal window goes (with its children).
            modal->installEventFilter(this);
        if (shown)
            hide();
    }
    // Remembered so the event filter shows the panel again after freeing it from a modal window
    // that went away.
    m_wanted = true;
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Top right, over the end of the word processor's menu bar, which is
        // mostly empty there.
        const QRect avail = screen->availableGeometry();
        // Example: an available area whose right edge is at x 1919 and a 300-pixel frame put the
        // panel's left edge at 1579, 40 pixels in from the right and 40 down from the top.
        move(avail.right() - frameGeometry().width() - 40, avail.top() + 40);
    }
    show();
    raise();
    activateWindow();
}

void Zelvar_Panel_User::hidePanel()
{
    // Cleared first, so an owner hiding afterwards does not bring the panel back.
    m_wanted = false;
    hide();
}

bool Zelvar_Panel_User::eventFilter(QObject *watched, QEvent *event)
{
    // Only the modal owner is watched. On its Hide or DeferredDelete the filter is removed and the
    // panel is detached, so it is not destroyed along with that window's children.
    if (watched == parentWidget() && (event->type() == QEvent::Hide || event->type() == QEvent::DeferredDelete)) {
        watched->removeEventFilter(this);
        setParent(nullptr, windowFlags());
        if (m_wanted)
            show();
    }
    return QWidget::eventFilter(watched, event);
}

void Zelvar_Panel_User::closeEvent(QCloseEvent *event)
{
    // A panel closed by its window button leaves like "Выход"; the session
    // hides the panel itself.
    event->ignore();
    // Only a close coming from the window system counts as "Выход"; a close() from code is ignored
    // and emits nothing.
    if (event->spontaneous())
        emit exitClicked();
}

} // namespace zelvar::documents
