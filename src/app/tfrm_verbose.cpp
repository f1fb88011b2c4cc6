/*
 * A top-level window that shows a read-only, unwrapped text log above a status bar of three equal
 * labels. Lines are appended at the end and the view scrolls after them. setBusy decides whether a
 * close request is refused.
 */
#include "app/tfrm_verbose.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace zelvar {

TfrmVerbose::TfrmVerbose(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TfrmVerbose"));
    setWindowTitle(QStringLiteral("Выполнение процесса"));
    memo = new QTextEdit(this);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    statusBar = new QStatusBar(this);
    for (int i = 0; i < 3; ++i)
        statusBar->addWidget(new QLabel(this), 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(memo);
    layout->addWidget(statusBar);
    resize(640, 420);
    // Centred over the parent's top-level window when there is one.
    if (parent)
        move(parent->window()->geometry().center() - rect().center());
}

void TfrmVerbose::addLine(const QString &line)
{
    // Server lines are plain text: added as such, not read as markup.
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    // No block break before the first line, so the log does not start with an empty line.
    if (!memo->document()->isEmpty())
        end.insertBlock();
    end.insertText(line);
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
}

QString TfrmVerbose::text() const
{
    return memo->toPlainText();
}

void TfrmVerbose::closeEvent(QCloseEvent *event)
{
    if (m_busy)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

} // namespace zelvar
