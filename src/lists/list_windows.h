#pragma once

#include <QString>

namespace zelvar {

class TfList;
class TfMain;

// Registers the case file and the analysis lists with the window
// catalogue: each opens by openList, so that every opening gives the list
// a new navigator with its default setting.
void registerListWindows(TfMain *main);

// Opens a list from the main window: its default setting from SET_NAV
// (the warning "Не найдена настройка для системы поиска и отбора!" when
// the row is missing), the window made once and kept, a new navigator on
// every opening; the case file runs its query at once, the analysis lists
// show the navigator first. Null when the list could not be opened.
TfList *openList(TfMain &main, const QString &className);

} // namespace zelvar
