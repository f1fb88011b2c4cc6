/*
 * Keeps the meeting chooser in a function-local static; choose yields nullopt until set has
 * supplied one.
 */
#include "app/meeting_chooser.h"

namespace zelvar {

namespace {
MeetingChooser::Choose &hook()
{
    static MeetingChooser::Choose h;
    return h;
}
} // namespace

void MeetingChooser::set(Choose choose) { hook() = std::move(choose); }

bool MeetingChooser::available() { return bool(hook()); }

std::optional<QVariant> MeetingChooser::choose(QWidget *parent)
{
    return hook() ? hook()(parent) : std::nullopt;
}

} // namespace zelvar
