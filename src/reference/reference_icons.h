#pragma once

#include <QIcon>

namespace zelvar::reference {

// The pictures of the directory and tree windows, drawn rather than
// shipped: toolbar commands, the nodes of the tree of units (by
// IMAGE_INDEX) and the levels of the address registry.
enum class CommandIcon { Choose, Add, Edit, Delete, Filter, Help, Expand, Collapse, Find, Refresh };

QIcon commandIcon(CommandIcon which);
// 13 a unit, 14 a person whose patronymic ends in "на", 15 any other person.
QIcon structureIcon(int imageIndex);
// 1 locality, 2 street, 3 house, 4 apartment.
QIcon addressIcon(int level);

} // namespace zelvar::reference
