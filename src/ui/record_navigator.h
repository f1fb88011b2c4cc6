#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QToolBar;

namespace zelvar {
class Dataset;
}

namespace zelvar::ui {

// The record navigator of a window's toolbar: first, previous, next, last
// and refresh over one dataset, enabled as the current row allows.
class RecordNavigator : public QObject
{
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Refresh, ButtonCount };

    // Adds the five buttons to toolBar with the given hints, in order.
    RecordNavigator(QToolBar *toolBar, Dataset *dataset, const QStringList &hints);

    QAction *action(Button button) const { return m_actions[button]; }
    // Runs before every move and refresh (a window cancels an edit there).
    void setBeforeMove(std::function<void()> hook) { m_beforeMove = std::move(hook); }
    void updateButtons();

private:
    void run(Button button);

    QPointer<Dataset> m_dataset;
    QAction *m_actions[ButtonCount] = {};
    std::function<void()> m_beforeMove;
};

} // namespace zelvar::ui
