/*
 * Keeps the text a user types into a grid for incremental search and passes it to the finder.
 * keyPress grows the text by each printable character, shortens it on Backspace and clears it on
 * Esc. A single-shot timer is restarted after every key the search takes, and when it fires it
 * calls reset, so a pause ends the search. The text changes only through setText, which emits
 * textChanged once for each real change.
 */
#include "ui/grid_incremental_search.h"

#include <QApplication>
#include <QKeyEvent>

namespace zelvar::ui {

GridIncrementalSearch::GridIncrementalSearch(Finder finder, QObject *parent)
    : QObject(parent)
    , m_finder(std::move(finder))
{
    // Single-shot, so one pause after the last key clears the text once instead of repeatedly.
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDefaultTimeoutMs);
    connect(&m_timer, &QTimer::timeout, this, &GridIncrementalSearch::reset);
}

void GridIncrementalSearch::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

void GridIncrementalSearch::reset()
{
    m_timer.stop();
    setText(QString());
}

bool GridIncrementalSearch::keyPress(QKeyEvent *event)
{
    // Esc is taken only while a search is under way; with no text it goes back to the grid.
    if (event->key() == Qt::Key_Escape) {
        if (m_text.isEmpty())
            return false;
        reset();
        return true;
    }
    if (event->key() == Qt::Key_Backspace) {
        if (m_text.isEmpty())
            return false;
        // The shorter text is searched again only while something is left, so Backspace on "ab"
        // moves to the first row starting with "a", and Backspace on "a" clears the text without
        // moving.
        const QString shorter = m_text.chopped(1);
        if (!shorter.isEmpty())
            m_finder(shorter);
        setText(shorter);
        m_timer.start();
        return true;
    }
    // Shortcuts held with Ctrl, Alt or Meta stay with the grid.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = event->text();
    if (typed.isEmpty())
        return false;
    for (const QChar c : typed)
        if (!c.isPrint())
            return false;
    // A leading space is not a search: the grid may use it.
    if (m_text.isEmpty() && typed.trimmed().isEmpty())
        return false;
    const QString wanted = m_text + typed;
    // The text grows only when a row matches: after "ab", a typed "x" with no match keeps "ab",
    // and the timer still restarts from this key.
    if (m_finder(wanted))
        setText(wanted);
    else
        QApplication::beep();  // the text stays as it was
    m_timer.start();
    return true;
}

} // namespace zelvar::ui
