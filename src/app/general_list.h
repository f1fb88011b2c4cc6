#pragma once

#include "data/list_preset.h"

#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace zelvar {

// The general list of cases as the case card's commands use it: to choose
// an earlier case pre-filtered by their conditions. The lists supply it at
// start-up; the card's layer cannot reach them.
class GeneralList
{
public:
    struct Hooks
    {
        // Shown modally with "Выбрать": the ID of the chosen case, nullopt
        // when cancelled or when the list could not be opened.
        std::function<std::optional<QVariant>(QWidget *parent, const ListPreset &preset)> choose;
        // Whether the list is open as a child window of the main window.
        std::function<bool()> openForAnalysis;
    };

    static void set(Hooks hooks);
    static bool available();
    static std::optional<QVariant> choose(QWidget *parent, const ListPreset &preset);
    static bool openForAnalysis();
};

} // namespace zelvar
