/*
 * Registers each described list with the window catalog and opens list windows. openList opens a
 * list as an MDI child of the main window, and the chooser functions run it modally and return the
 * chosen ID or IDs. Both paths first position SET_NAV on the list's default setting, then build
 * the navigator over the window's dataset and grid. A NavPreset can replace the default
 * conditions, and the query then runs at once.
 */
#include "lists/list_windows.h"

#include "app/form_storage.h"
#include "app/general_list.h"
#include "lists/condition_grid.h"
#include "lists/navigator.h"
#include "app/tf_main.h"
#include "base/ini_file.h"
#include "app/window_catalog.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "lists/condition_grid.h"
#include "lists/list_description.h"
#include "lists/nav_types.h"
#include "lists/navigator.h"
#include "lists/tf_list.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace zelvar {

void registerListWindows(TfMain *main)
{
    registerGeneralListChooser();
    WindowCatalog &catalog = WindowCatalog::instance();
    for (const lists::ListDescription &description : lists::listDescriptions()) {
        const QString className = description.className;
        // The factory captures the class name, not the description, and looks it up on each call.
        // It creates nothing when the name or the data module is missing.
        catalog.registerFactory(className, [className](TfFormStyle::Mode mode, QWidget *parent) -> TfFormStyle * {
            const lists::ListDescription *d = lists::listDescription(className);
            TDM *dm = TDM::instance();
            return d && dm ? new TfList(*d, *dm, mode, parent) : nullptr;
        });
        if (main)
            catalog.registerOpener(className, [main, className] { openList(*main, className); });
    }
}

namespace {

// SET_NAV positioned on the list's row, or null after the warning.
Dataset *defaultSetting(QWidget *parent, TDM &dm, const lists::ListDescription &d, ui::BusyCursor &busy)
{
    Dataset *setNav = dm.dataset(QStringLiteral("dSet_nav"));
    // SET_NAV is opened when closed. A failed open or a missing setNavId row gives the warning,
    // with the busy cursor released first.
    if ((!setNav->isOpen() && !setNav->open()) || !setNav->locate({QStringLiteral("ID")}, {d.setNavId})) {
        busy.release();
        ui::dialogs().warning(parent, QStringLiteral("Не найдена настройка для системы поиска и отбора!"),
                              QStringLiteral("Предупреждение"));
        return nullptr;
    }
    return setNav;
}

} // namespace

TfList *openList(TfMain &main, const QString &className, const NavPreset &preset)
{
    const lists::ListDescription *d = lists::listDescription(className);
    TDM *dm = TDM::instance();
    if (!d || !dm)
        return nullptr;
    ui::BusyCursor busy;
    Dataset *setNav = defaultSetting(&main, *dm, *d, busy);
    if (!setNav)
        return nullptr;
    // Main-window updates stay off while the list is set up. Every path from here on turns them
    // back on before returning the window.
    main.setUpdatesEnabled(false);
    auto *window = qobject_cast<TfList *>(main.child(className));
    // A navigatorOnce list that already has its navigator is only brought forward, keeping its
    // setting and results. A preset always rebuilds the navigator.
    if (window && d->navigatorOnce && window->Nav && !preset) {
        busy.release();
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
            sub->show();
            if (sub->mdiArea())
                sub->mdiArea()->setActiveSubWindow(sub);
        }
        window->show();
        main.setUpdatesEnabled(true);
        return window;
    }
    if (!window) {
        window = new TfList(*d, *dm, TfFormStyle::Mode::MdiChild);
        QMdiSubWindow *sub = main.addChild(window);
        // a list not placed by the user yet opens in the corner, where
        // its columns have room
        const QString ini = FormStorage::iniPath();
        // The sub-window is moved only when first created and not maximized. A saved Left key in
        // the list's ini section counts as a placement by the user.
        if (sub && !sub->isMaximized()
            && (ini.isEmpty() || IniFile(ini).value(d->geometrySection, QStringLiteral("Left")).isEmpty()))
            sub->move(0, 0);
    }
    // Painting of a list that shows its navigator first stays off while it is built. It is turned
    // back on below for every list.
    if (!d->runAtOnce)
        window->setUpdatesEnabled(false);
    const QString from = setNav->value(QStringLiteral("NAME")).toString().trimmed();
    TfMain *host = &main;
    // The setting name comes from SET_NAV's NAME. The picker callback reaches the main window's
    // pickers by position.
    lists::TNavigator *nav = window->Create_Nav(&main, window, window->dataset(), setNav, from, window->grid(), d->navSection,
                                                dm->model(d->model), main.Param_Query(), d->qbeItem,
                                                [host](int position) { return host->picker(position); });
    if (const int i = main.windowList()->findText(window->windowTitle(), Qt::MatchExactly); i >= 0)
        main.windowList()->setCurrentIndex(i);
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        sub->show();
        if (sub->mdiArea())
            sub->mdiArea()->setActiveSubWindow(sub);
    }
    if (nav) {
        if (preset) {
            // Clearing first means only the preset's cells are set.
            nav->clearConditions();
            preset(*nav);
        }
        // A preset runs the query even for a list that normally shows its navigator first. Frozen
        // columns are set only after the query has run.
        if (d->runAtOnce || preset) {
            nav->Execute();
            window->show();
            window->grid()->setFrozenColumns(d->frozenColumns);
        } else {
            window->show();
            nav->ShowNav();
        }
    }
    window->setUpdatesEnabled(true);
    main.setUpdatesEnabled(true);
    return window;
}

NavPreset navPreset(const ListPreset &preset)
{
    return [preset](lists::TNavigator &nav) {
        using G = lists::ConditionGrid;
        // The grid row is the field's description index plus one, because row 0 is the header;
        // index 4 gives row 5. A result at or below 0 means the field is not in the grid, and the
        // preset entry is skipped.
        const auto row = [&nav](const QString &column) { return nav.FindRecQuery_ID(column) + 1; };
        for (const QString &column : preset.columns)
            if (row(column) > 0)
                nav.setCell(G::Group, row(column), G::MarkOut);
        if (!preset.descendingBy.isEmpty() && row(preset.descendingBy) > 0)
            nav.setCell(G::OrderBy, row(preset.descendingBy), G::MarkDesc);
        for (const PresetCondition &c : preset.conditions) {
            if (row(c.column) <= 0)
                continue;
            QStringList values;
            for (const QVariant &v : c.values) {
                // Dates and date-times keep only the day, as dd.MM.yyyy. A condition's values are
                // joined with "/", so values 5 and 7 give "5/7".
                if (v.metaType().id() == QMetaType::QDate)
                    values << v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
                else if (v.metaType().id() == QMetaType::QDateTime)
                    values << v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
                else
                    values << v.toString();
            }
            nav.setCell(G::Where, row(c.column), c.operation);
            nav.setCell(G::Values, row(c.column), values.join(QLatin1Char('/')));
        }
    };
}

namespace {

// Shows the list modally as a chooser; read is given the window when it
// closed with "Выбрать".
template <typename Result>
std::optional<Result> runChooser(QWidget *parent, const QString &className, const NavPreset &preset,
                                 const std::function<std::optional<Result>(TfList &)> &read)
{
    const lists::ListDescription *d = lists::listDescription(className);
    TDM *dm = TDM::instance();
    if (!d || !dm)
        return std::nullopt;
    ui::BusyCursor busy;
    Dataset *setNav = defaultSetting(parent, *dm, *d, busy);
    if (!setNav)
        return std::nullopt;
    // The chooser window lives on this stack frame, so read sees it before it is destroyed.
    TfList window(*d, *dm, TfFormStyle::Mode::Ordinary, parent);
    window.setChooser(true);
    TfMain *main = TfMain::instance();
    // Without a main window only the record limit is passed, as Cnt_Grid, and the picker gives an
    // empty Picker.
    const QVariantMap params = main ? main->Param_Query() : QVariantMap{{QStringLiteral("Cnt_Grid"), dm->RecordLimit()}};
    lists::TNavigator *nav = window.Create_Nav(main, &window, window.dataset(), setNav,
                                               setNav->value(QStringLiteral("NAME")).toString().trimmed(), window.grid(),
                                               d->navSection, dm->model(d->model), params, d->qbeItem,
                                               [main](int position) { return main ? main->picker(position) : TfMain::Picker(); });
    if (!nav)
        return std::nullopt;
    if (preset) {
        nav->clearConditions();
        preset(*nav);
    }
    nav->Execute();
    busy.release();
    // Nothing is read when the dialog is not accepted or the result has no ID field.
    if (ui::dialogs().exec(&window) != QDialog::Accepted || window.dataset()->fieldIndex(QStringLiteral("ID")) < 0)
        return std::nullopt;
    return read(window);
}

} // namespace

std::optional<QVariant> chooseFromList(QWidget *parent, const QString &className, const NavPreset &preset)
{
    return runChooser<QVariant>(parent, className, preset, [](TfList &window) -> std::optional<QVariant> {
        Dataset *ds = window.dataset();
        if (ds->currentRow() < 0)
            return std::nullopt;
        return ds->value(QStringLiteral("ID"));
    });
}

std::optional<QVariantList> chooseRowsFromList(QWidget *parent, const QString &className, const NavPreset &preset)
{
    return runChooser<QVariantList>(parent, className, preset, [](TfList &window) -> std::optional<QVariantList> {
        Dataset *ds = window.dataset();
        QVariantList ids;
        // targetRows decides which rows count. Indexes outside the dataset are skipped, so an
        // accepted chooser can still return an empty list.
        const QList<int> rows = window.grid()->targetRows();
        for (const int row : rows)
            if (row >= 0 && row < ds->rowCount())
                ids << ds->value(row, QStringLiteral("ID"));
        return ids;
    });
}

void registerGeneralListChooser()
{
    // The first function chooses one ID from the general list. The second tells whether a general
    // list window is already open among the main window's children.
    GeneralList::set({[](QWidget *parent, const ListPreset &preset) {
                          return chooseFromList(parent, QStringLiteral("TfSpisok_All_Prot"), navPreset(preset));
                      },
                      [] {
                          const TfList *open = nullptr;
                          if (QWidget *main = TfMain::instance())
                              for (TfList *list : main->findChildren<TfList *>())
                                  if (list->description().className == QLatin1String("TfSpisok_All_Prot"))
                                      open = list;
                          return open != nullptr;
                      }});
}

} // namespace zelvar
