/*
 * Shows a framed, centred notice during long work and keeps the wait cursor for a scope. The
 * notice measures its bold 14-point text, sizes itself around it and centres on the primary
 * screen. Show_Wait_Form paints it and processes pending events, so it is visible before the
 * caller's blocking work starts. BusyCursor pushes the override cursor once and pops it at most
 * once.
 */
#include "ui/wait_form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

namespace zelvar::ui {

WaitForm::WaitForm(const QString &text, const QColor &font, const QColor &fill, const QColor &frame)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_text(text)
    , m_font(font)
    , m_fill(fill.isValid() ? fill : QApplication::palette().color(QPalette::Button))
    , m_frame(frame)
{
    setObjectName(QStringLiteral("WaitForm"));
    QFont f = QApplication::font();
    f.setPointSize(14);
    f.setBold(true);
    setFont(f);
    const QRect r = QFontMetrics(f).boundingRect(QRect(0, 0, 800, 400), Qt::AlignCenter | Qt::TextWordWrap, text);
    // Width is the text plus the 10 px side insets of paintEvent plus 10 spare; height is the text
    // plus the 5 px top and bottom insets plus 5 spare. For example, text measuring 300x40 gives a
    // 330x55 window.
    resize(r.width() + 20 + 10, r.height() + 10 + 5);
    if (QScreen *screen = QApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void WaitForm::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    p.setPen(QPen(m_frame, 2));
    p.drawRect(rect().adjusted(1, 1, -1, -1));
    p.setPen(m_font);
    p.drawText(rect().adjusted(10, 5, -10, -5), Qt::AlignCenter | Qt::TextWordWrap, m_text);
}

std::unique_ptr<WaitForm> Show_Wait_Form(const QString &text, const QColor &font, const QColor &fill,
                                         const QColor &frame)
{
    auto form = std::make_unique<WaitForm>(text, font, fill, frame);
    form->show();
    form->repaint();
    QApplication::processEvents();
    return form;
}

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    release();
}

void BusyCursor::release()
{
    // m_active makes a later release, or the destructor after release, skip the restore, so each
    // BusyCursor pops the override stack exactly once.
    if (m_active)
        QApplication::restoreOverrideCursor();
    m_active = false;
}

} // namespace zelvar::ui
