#pragma once

#include "data/list_preset.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace zelvar {

class TfList;
class TfMain;
namespace lists {
class TNavigator;
}

// Cells a caller sets on the list's navigator (after every condition is
// cleared) before the first query.
using NavPreset = std::function<void(lists::TNavigator &nav)>;

// The navigator cells of a caller's preset: its columns shown, its
// conditions set with their values as the value cell takes them (dates
// dd.MM.yyyy, several values joined with "/"). Columns the list does not
// describe are passed over.
NavPreset navPreset(const ListPreset &preset);

// Registers the case file and the analysis lists with the window
// catalogue and the general list's chooser: each opens by openList, so that every opening gives the list
// a new navigator with its default setting.
void registerListWindows(TfMain *main);

// Opens a list from the main window: its default setting from SET_NAV
// (the warning "Не найдена настройка для системы поиска и отбора!" when
// the row is missing), the window made once and kept, a new navigator on
// every opening; the case file runs its query at once, the analysis lists
// show the navigator first. Null when the list could not be opened.
// With a preset the list opens pre-filtered: the query runs at once.
TfList *openList(TfMain &main, const QString &className, const NavPreset &preset = {});

// The list shown modally as a chooser, "Выбрать" visible, its query run
// with the preset: the ID of the row chosen, nullopt when cancelled.
std::optional<QVariant> chooseFromList(QWidget *parent, const QString &className, const NavPreset &preset = {});
// The same for commands that act on several rows: the IDs of the rows
// ticked, in the order ticked, or of the current row when none is ticked
// (empty when the list is); nullopt when cancelled.
std::optional<QVariantList> chooseRowsFromList(QWidget *parent, const QString &className, const NavPreset &preset = {});

// Hands the case card's commands the general list of cases as a chooser
// (registerListWindows does it too).
void registerGeneralListChooser();


} // namespace zelvar
