#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

namespace zelvar::documents {

// The command panel beside the word processor while a finished document is
// shown in it: print, store in the database, leave. A small tool window
// that stays above the word processor's window.
class Zelvar_Panel_User : public QWidget
{
    Q_OBJECT
public:
    explicit Zelvar_Panel_User(QWidget *parent = nullptr);

    QToolButton *printButton() const { return m_print; }
    QToolButton *saveButton() const { return m_save; }
    QToolButton *exitButton() const { return m_exit; }

    QLabel *noteLabel() const { return m_note; }

    // A line under the buttons; empty: none.
    void setNote(const QString &text);
    // Shows the panel at the top of the screen and raises it. A modal
    // window open meanwhile (the case card the print came from) does not
    // block it: the panel is that window's own.
    void showPanel();
    void hidePanel();

signals:
    void printClicked();
    void saveClicked();
    // "Выход", or the panel's window closed: the session must not be left
    // without its commands.
    void exitClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QToolButton *m_print;
    QToolButton *m_save;
    QToolButton *m_exit;
    QLabel *m_note;
    bool m_wanted = false;  // shown by showPanel, not hidden since
};

} // namespace zelvar::documents
