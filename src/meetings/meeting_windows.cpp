/*
 * Wires the meetings list into the rest of the program: the window catalogue, the meeting chooser
 * handed to the case card's layer and the main window's picker all create the list through
 * createList, which refuses while another list is alive. chooseMeeting and meetingPicker both show
 * the list modally in chooser mode. The first returns the current row's ID, and the second writes
 * the list's vID_nav text into the grid's current cell.
 */
#include "meetings/meeting_windows.h"

#include "app/meeting_chooser.h"
#include "app/tf_main.h"
#include "app/window_catalog.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "meetings/tf_spisok_komiss.h"
#include "reference/reference_windows.h"
#include "ui/dialogs.h"

#include <QAbstractItemView>

#include <memory>

namespace zelvar {

namespace {

const QString kCaption = QStringLiteral("Список заседаний административной комиссии");

// The one meetings list, or null after the warning when one is open
// already (the case file shown from it has the picker of meetings too).
std::unique_ptr<TfSpisok_Komiss> createList(QWidget *parent)
{
    // Without the data module no list can be built, and null comes back with no message.
    TDM *dm = TDM::instance();
    if (!dm)
        return nullptr;
    // existing() is non-null from a list's constructor until its destructor, so this refuses while
    // any list lives.
    if (TfSpisok_Komiss::existing()) {
        ui::dialogs().warning(parent, QStringLiteral("Окно \"%1\" уже открыто!").arg(kCaption));
        return nullptr;
    }
    return std::make_unique<TfSpisok_Komiss>(*dm, TfFormStyle::Mode::Ordinary, parent);
}

} // namespace

std::optional<QVariant> chooseMeeting(QWidget *parent)
{
    std::unique_ptr<TfSpisok_Komiss> list = createList(parent);
    if (!list)
        return std::nullopt;
    list->setChooser(true);
    // An accepted list may still have no current row, for example an empty or filtered-out
    // dataset, and then there is no ID to read.
    if (ui::dialogs().exec(list.get()) != QDialog::Accepted || list->dataset()->currentRow() < 0)
        return std::nullopt;
    return list->dataset()->value(QStringLiteral("ID"));
}

std::function<void(QAbstractItemView *)> meetingPicker()
{
    return [](QAbstractItemView *grid) {
        // The grid's top-level window parents both the warning and the list; with no grid both are
        // unparented.
        std::unique_ptr<TfSpisok_Komiss> list = createList(grid ? grid->window() : nullptr);
        if (!list)
            return;
        list->setChooser(true);
        // Only rowCount is checked here; vID_nav then yields the ticked IDs or the current one.
        if (ui::dialogs().exec(list.get()) == QDialog::Accepted && list->dataset()->rowCount() > 0)
            writePickedValue(grid, list->vID_nav());
    };
}

void registerMeetingWindows(TfMain *main)
{
    WindowCatalog::instance().registerWindow(QStringLiteral("TfSpisok_Komiss"), kCaption, WindowCatalog::Kind::Modal,
                                             [](TfFormStyle::Mode, QWidget *parent) -> TfFormStyle * {
        // The mode argument is not used, because createList always builds an ordinary list; a
        // refused creation gives the catalogue null.
        return createList(parent).release();
    });
    MeetingChooser::set([](QWidget *parent) { return chooseMeeting(parent); });
    if (main)
        main->setPicker(10, meetingPicker());
}

} // namespace zelvar
