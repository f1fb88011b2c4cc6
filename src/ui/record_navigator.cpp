/*
 * Adds five toolbar actions over one dataset (first, prior, next, last and refresh) and keeps them
 * enabled to match the dataset's state. Triggering an action runs the optional before-move hook,
 * then the matching dataset call. The dataset's row, reset and append signals call updateButtons,
 * so the buttons follow the dataset without help from the caller.
 */
#include "ui/record_navigator.h"

#include "data/dataset.h"
#include "ui/painted_icon.h"

#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolBar>

namespace zelvar::ui {

namespace {

// The arrows of a record navigator: a triangle, with a bar at the end
// for the first and the last record.
QIcon arrowIcon(bool left, bool bar, const QColor &colour)
{
    return paintedIcon([left, bar, colour](QPainter &p, qreal size) {
        // Margins of 22% top and bottom; the triangle is 0.6 as wide as it is high; a bar adds 12%
        // plus a 6% gap, and x0 centres the group. At size 16: h 8.96, w 5.376, total 8.256, x0
        // 3.872.
        const qreal m = size * 0.22, h = size - 2 * m, w = h * 0.6;
        const qreal barWidth = bar ? size * 0.12 : 0;
        const qreal total = w + (bar ? barWidth + size * 0.06 : 0);
        const qreal x0 = (size - total) / 2;
        QPainterPath triangle;
        if (left) {
            // In a left arrow the bar comes first, so the triangle shifts right by the bar and the
            // gap.
            const qreal tx = x0 + (bar ? barWidth + size * 0.06 : 0);
            triangle.moveTo(tx + w, m);
            triangle.lineTo(tx, size / 2.0);
            triangle.lineTo(tx + w, size - m);
            if (bar)
                p.fillRect(QRectF(x0, m, barWidth, h), colour);
        } else {
            triangle.moveTo(x0, m);
            triangle.lineTo(x0 + w, size / 2.0);
            triangle.lineTo(x0, size - m);
            if (bar)
                p.fillRect(QRectF(x0 + w + size * 0.06, m, barWidth, h), colour);
        }
        triangle.closeSubpath();
        p.fillPath(triangle, colour);
    });
}

} // namespace

RecordNavigator::RecordNavigator(QToolBar *toolBar, Dataset *dataset, const QStringList &hints)
    : QObject(toolBar)
    , m_dataset(dataset)
{
    const QColor colour = iconColor::blue;
    // The icons must follow the order of Button, since b indexes both arrays.
    const QIcon icons[ButtonCount] = {
        arrowIcon(true, true, colour), arrowIcon(true, false, colour), arrowIcon(false, false, colour),
        arrowIcon(false, true, colour), toolBar->style()->standardIcon(QStyle::SP_BrowserReload)};
    for (int b = 0; b < ButtonCount; ++b) {
        // With fewer than five hints, value() gives an empty hint for the rest.
        const QString hint = hints.value(b);
        m_actions[b] = toolBar->addAction(icons[b], hint);
        m_actions[b]->setToolTip(hint);
        connect(m_actions[b], &QAction::triggered, this, [this, b] { run(Button(b)); });
    }
    connect(dataset, &Dataset::currentRowChanged, this, &RecordNavigator::updateButtons);
    connect(dataset, &Dataset::reset, this, &RecordNavigator::updateButtons);
    connect(dataset, &Dataset::rowsAppended, this, &RecordNavigator::updateButtons);
    updateButtons();
}

void RecordNavigator::run(Button button)
{
    // m_dataset is a QPointer, so once the dataset is destroyed the buttons do nothing.
    if (!m_dataset)
        return;
    if (m_beforeMove)
        m_beforeMove();
    switch (button) {
    case First: m_dataset->first(); break;
    case Prior: m_dataset->prior(); break;
    case Next: m_dataset->next(); break;
    case Last: m_dataset->last(); break;
    case Refresh: m_dataset->refresh(); break;
    case ButtonCount: break;
    }
}

void RecordNavigator::updateButtons()
{
    if (!m_dataset)
        return;
    const int row = m_dataset->currentRow();
    const bool any = m_dataset->isOpen() && m_dataset->rowCount() > 0;
    const bool back = any && row > 0;
    // Next and Last stay enabled on the last loaded row while more can be fetched: with 50 rows at
    // row 49 and canFetchMore true, ahead is true.
    const bool ahead = any && (row < m_dataset->rowCount() - 1 || m_dataset->canFetchMore());
    m_actions[First]->setEnabled(back);
    m_actions[Prior]->setEnabled(back);
    m_actions[Next]->setEnabled(ahead);
    m_actions[Last]->setEnabled(ahead);
    // Refresh needs only an open dataset, even one with no rows.
    m_actions[Refresh]->setEnabled(m_dataset->isOpen());
}

} // namespace zelvar::ui
