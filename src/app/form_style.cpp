/*
 * Sets a working window up for its display mode, loads and saves its geometry through FormStorage,
 * and tells the main window's host when a child window is shown or activated.
 */
#include "app/form_style.h"

#include "app/window_host.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiSubWindow>

namespace zelvar {

TfFormStyle::TfFormStyle(const QString &className, Mode mode, QWidget *parent, const QString &geometrySection)
    : QDialog(parent)
    , m_mode(mode)
    , m_storage(this, geometrySection.isEmpty() ? className : geometrySection)
{
    setObjectName(className);
    // Child and embedded windows free themselves on close; an ordinary one is left to its owner.
    setAttribute(Qt::WA_DeleteOnClose, mode != Mode::Ordinary);
    if (mode == Mode::Embedded) {
        setWindowFlags(Qt::Widget);
    } else if (mode == Mode::Ordinary) {
        setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
        // A child's geometry is loaded later, in attachedToMainWindow, once its frame exists to be
        // moved.
        m_storage.load();
    }
}

TfFormStyle::~TfFormStyle() = default;

void TfFormStyle::attachedToMainWindow()
{
    m_storage.load();
}

void TfFormStyle::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_mode == Mode::MdiChild)
        if (WindowHost *host = WindowHost::instance())
            host->childActivated(this);
}

void TfFormStyle::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Only gaining activation counts, so losing focus reports nothing.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_mode == Mode::MdiChild)
        if (WindowHost *host = WindowHost::instance())
            host->childActivated(this);
}

void TfFormStyle::reject()
{
    if (m_mode == Mode::Ordinary)
        QDialog::reject();
}

void TfFormStyle::closeEvent(QCloseEvent *event)
{
    // An embedded window has no geometry of its own to keep.
    if (m_mode != Mode::Embedded)
        m_storage.save();
    if (m_mode == Mode::Ordinary)
        QDialog::closeEvent(event);  // goes through reject()
    else
        event->accept();  // a child closes; Esc (reject) does not close it
}

} // namespace zelvar
