#pragma once

#include <QString>

namespace zelvar {

// The program's title (the taskbar text and the caption of message boxes
// that name none). Kept apart from Qt's application display name, which
// the window system would append to the title of every window.
QString applicationTitle();
void setApplicationTitle(const QString &title);

} // namespace zelvar
