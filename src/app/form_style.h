#pragma once

#include "app/form_storage.h"

#include <QDialog>

namespace zelvar {

// The base of the working windows. A window is shown one of three ways:
// as a child of the main window (in its window list), embedded in another
// control, or as an ordinary window shown modally. It keeps its geometry
// in setup.ini under its class name, and a close request of a child goes
// through the main window's close-window command.
class TfFormStyle : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Ordinary, MdiChild, Embedded };

    // className: the window class ("TfParams"); its geometry lives in the
    // setup.ini section of that name unless another section is given.
    TfFormStyle(const QString &className, Mode mode, QWidget *parent = nullptr,
                const QString &geometrySection = QString());
    ~TfFormStyle() override;

    Mode mode() const { return m_mode; }
    bool FAsMDIchild() const { return m_mode == Mode::MdiChild; }
    bool FAsChild() const { return m_mode == Mode::Embedded; }
    FormStorage &storage() { return m_storage; }

    // Called by the main window once the child sits in its frame.
    void attachedToMainWindow();

public slots:
    // Esc closes a modal window; a child window stays where it is.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Mode m_mode;
    FormStorage m_storage;
    bool m_closing = false;
};

} // namespace zelvar
