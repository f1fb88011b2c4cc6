#pragma once

#include <QVariant>

#include <functional>
#include <optional>

class QAbstractItemView;
class QWidget;

namespace zelvar {

class TfMain;

// Registers the meetings list with the window catalogue, hands the case
// card's layer the meeting chooser and, given the main window, the
// navigator's picker of meetings (position 10).
void registerMeetingWindows(TfMain *main = nullptr);

// The meetings list shown modally as a chooser: the ID of the meeting
// current when "Выбрать" (or Ctrl+Left) closed it; nullopt when it closed
// otherwise, or when the list is already open (the user is told).
std::optional<QVariant> chooseMeeting(QWidget *parent);

// The navigator's picker: the IDs of the ticked meetings, or of the
// current one, written into the grid's current cell.
std::function<void(QAbstractItemView *)> meetingPicker();

} // namespace zelvar
