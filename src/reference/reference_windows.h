#pragma once

#include <QString>

#include <QVariant>

#include <functional>
#include <optional>

class QAbstractItemView;
class QWidget;

namespace zelvar {

class TfMain;

// Registers the factory of every directory window and of the tree of
// units with the window catalogue, and, given the main window, hands it
// the value pickers of the directories (positions 0-3, 5-9 and 11-14).
void registerReferenceWindows(TfMain *main = nullptr);

// Writes text into the grid's current cell, as the pickers do.
void writePickedValue(QAbstractItemView *grid, const QString &text);

// The picker of a directory: opens it modally as a chooser and, on OK,
// writes the keys of the chosen rows into the grid's current cell.
std::function<void(QAbstractItemView *)> directoryPicker(const QString &className, bool enableChoose);

// A directory opened modally as a chooser ("Выбрать" enabled) over parent:
// the value of column in the chosen row; nullopt when cancelled, when the
// directory is empty or when its window is already open (the user is told).
std::optional<QVariant> chooseFromDirectory(QWidget *parent, const QString &className,
                                            const QString &column = QStringLiteral("ID"));

} // namespace zelvar
