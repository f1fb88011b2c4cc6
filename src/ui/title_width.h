#pragma once

class QWidget;

namespace zelvar::ui {

// Widens a top-level window whose layout would make it narrower than its
// title, so the window manager shows the title in full instead of cutting
// it; the window's own layout keeps deciding everything else.
void widenForTitle(QWidget *window);

} // namespace zelvar::ui
