#pragma once

#include <QIcon>

namespace zelvar::ui {

// The pictures of the commands every window's toolbar offers.
enum class CommandIcon { None, Choose, Add, Edit, Delete, Filter, Help, Expand, Collapse, Find, Refresh, Run, Print, Settings };

// A null icon for CommandIcon::None.
QIcon commandIcon(CommandIcon which);

} // namespace zelvar::ui
