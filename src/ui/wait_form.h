#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <memory>

namespace zelvar::ui {

// The notice shown during long work: a borderless framed window with one
// line of text, painted at once. The caller destroys it when the work ends.
class WaitForm : public QWidget
{
    Q_OBJECT
public:
    WaitForm(const QString &text, const QColor &font, const QColor &fill, const QColor &frame);
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_font, m_fill, m_frame;
};

// Every caller passes navy text, button-face fill and a black frame.
std::unique_ptr<WaitForm> Show_Wait_Form(const QString &text, const QColor &font = QColor(Qt::darkBlue),
                                         const QColor &fill = QColor(), const QColor &frame = QColor(Qt::black));

// The hourglass for the length of a scope; the arrow comes back however
// the scope is left, also before a message box that the scope shows.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
    // Gives the arrow back early (before a message box); idempotent.
    void release();

private:
    bool m_active = true;
};

} // namespace zelvar::ui
