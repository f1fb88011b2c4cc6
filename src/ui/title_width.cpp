#include "ui/title_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace zelvar::ui {

namespace {
// Room of the title bar besides the text: icon and the window buttons.
constexpr int kTitleBarRoom = 130;
const char *const kWidened = "zelvarWidenedForTitle";
} // namespace

void widenForTitle(QWidget *window)
{
    if (!window || window->windowTitle().isEmpty())
        return;
    QFont font = QApplication::font();
    font.setBold(true);  // most window managers draw titles bold
    const int needed = QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kTitleBarRoom;
    QLayout *layout = window->layout();
    if (!layout) {
        if (window->minimumWidth() < needed)
            window->setMinimumWidth(needed);
        return;
    }
    if (window->property(kWidened).toBool())
        return;
    layout->activate();
    const int has = std::max(window->sizeHint().width(), window->minimumSizeHint().width());
    if (has >= needed)
        return;
    // A zero-height item of the needed width: layouts of fixed size grow too.
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    layout->addItem(new QSpacerItem(needed - margins, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    window->setProperty(kWidened, true);
    layout->activate();
    if (window->width() < needed)
        window->resize(needed, window->height());
}

} // namespace zelvar::ui
