/*
 * Connects the directory descriptions to the rest of the program: a modal window factory for each
 * description and a factory for the tree window go into the window catalogue, and the main window
 * gets picker callbacks at fixed positions. directoryPicker and chooseFromDirectory both open a
 * directory modally as a chooser; the first writes into a grid's current cell, the second returns
 * a column of the chosen row.
 */
#include "reference/reference_windows.h"

#include "app/tf_main.h"
#include "app/window_catalog.h"
#include "data/dataset.h"
#include "reference/directory_description.h"
#include "reference/tf_directory.h"
#include "reference/tf_structura.h"
#include "ui/dialogs.h"

#include <QAbstractItemView>

namespace zelvar {

void writePickedValue(QAbstractItemView *grid, const QString &text)
{
    if (!grid || !grid->model())
        return;
    // Nothing is written without a valid current cell; otherwise the text goes through the model's
    // setData in the edit role.
    const QModelIndex cell = grid->currentIndex();
    if (cell.isValid())
        grid->model()->setData(cell, text, Qt::EditRole);
}

std::function<void(QAbstractItemView *)> directoryPicker(const QString &className, bool enableChoose)
{
    return [className, enableChoose](QAbstractItemView *grid) {
        // Parented to the grid's top-level window, or to nothing when there is no grid.
        std::unique_ptr<TfDirectory> directory = TfDirectory::create(className, grid ? grid->window() : nullptr);
        if (!directory)
            return;
        if (enableChoose)
            directory->setChooseEnabled(true);
        // vID_nav() is read only after OK and only when the dataset has at least one row.
        if (ui::dialogs().exec(directory.get()) == QDialog::Accepted && directory->dataset()->rowCount() > 0)
            writePickedValue(grid, directory->vID_nav());
    };
}

std::optional<QVariant> chooseFromDirectory(QWidget *parent, const QString &className, const QString &column)
{
    // Only one window of a class at a time: an open one is reported and nothing is chosen.
    if (TfDirectory *open = TfDirectory::existing(className)) {
        ui::dialogs().warning(parent, QStringLiteral("Окно \"%1\" уже открыто!").arg(open->windowTitle()));
        return std::nullopt;
    }
    std::unique_ptr<TfDirectory> directory = TfDirectory::create(className, parent);
    if (!directory)
        return std::nullopt;
    directory->setChooseEnabled(true);
    if (ui::dialogs().exec(directory.get()) != QDialog::Accepted)
        return std::nullopt;
    const Dataset *source = directory->dataset();
    // OK with no current row still chooses nothing.
    if (source->currentRow() < 0)
        return std::nullopt;
    return source->value(column);
}

void registerReferenceWindows(TfMain *main)
{
    WindowCatalog &catalog = WindowCatalog::instance();
    for (const reference::DirectoryDescription &description : reference::directories()) {
        const QString className = description.className;
        // Only the class name is captured; the description is looked up when the window is made,
        // and the factory gives null when directory() does not know the name.
        catalog.registerWindow(className, description.caption, WindowCatalog::Kind::Modal,
                               [className](TfFormStyle::Mode mode, QWidget *parent) -> TfFormStyle * {
            const reference::DirectoryDescription *s = reference::directory(className);
            return s ? new TfDirectory(*s, mode, parent) : nullptr;
        });
    }
    // The tree window gets a factory only, with no caption or kind.
    catalog.registerFactory(QStringLiteral("TfStructura"), [](TfFormStyle::Mode mode, QWidget *parent) -> TfFormStyle * {
        return new TfStructura(mode, parent);
    });

    // Without a main window only the factories are registered.
    if (!main)
        return;
    // The navigator's pickers, by their fixed positions. Those that the
    // directory opens with "Выбрать" disabled enable it first.
    struct Position
    {
        int position;
        const char *className;
    };
    // Positions 4 and 10 get no picker here.
    const Position positions[] = {
        {0, "TfSp_Podrazdelen"}, {1, "TfSp_Upolnom"},      {2, "TfSp_Stat"},        {3, "TfSp_Stat_koAP"},
        {5, "TfSp_pr_Otlogen_Rass"}, {6, "TfSp_Vid_Doc_Delo"}, {7, "TfSp_Upolnom_Org"}, {8, "TfSp_Org"},
        {9, "TfSp_Dolgnost_Org"}, {11, "TfSp_Obst_Otyag"},  {12, "TfSp_Status_Delo_SYS"}, {13, "TfSp_KBK"},
        {14, "TfSp_Poluchat"},
    };
    for (const Position &p : positions) {
        // Only positions 5, 11, 13 and 14 enable "Выбрать" before their directory opens.
        const bool enable = p.position == 5 || p.position == 11 || p.position == 13 || p.position == 14;
        main->setPicker(p.position, directoryPicker(QString::fromLatin1(p.className), enable));
    }
}

} // namespace zelvar
