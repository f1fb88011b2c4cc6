#pragma once

#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

namespace zelvar {

// The list of commission meetings as a chooser for the windows below it
// (the proceedings pages of the case card): the meetings supply it at
// start-up; the card's layer cannot reach them.
class MeetingChooser
{
public:
    // Shown modally with "Выбрать": the ID of the chosen meeting, nullopt
    // when the window closed otherwise or could not be opened.
    using Choose = std::function<std::optional<QVariant>(QWidget *parent)>;

    static void set(Choose choose);
    static bool available();
    static std::optional<QVariant> choose(QWidget *parent);
};

} // namespace zelvar
