#pragma once

#include <QIcon>

namespace zelvar::reference {

// The pictures of the nodes of the tree windows, drawn like the command
// icons (ui/command_icons.h).
// 13 a unit, 14 a person whose patronymic ends in "на", 15 any other person.
QIcon structureIcon(int imageIndex);
// 1 locality, 2 street, 3 house, 4 apartment.
QIcon addressIcon(int level);

} // namespace zelvar::reference
