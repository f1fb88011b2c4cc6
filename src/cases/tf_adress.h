#pragma once

#include "app/form_style.h"
#include "ui/tree_window.h"

#include <functional>
#include <optional>

class QAbstractItemView;
class QAction;

namespace zelvar {

class Dataset;
class TfMain;

// The address registry: the tree of localities, streets, houses and
// apartments kept in ADRESS (dataset dAdress), each node's text composed
// from the directories of localities and streets or from a typed number.
// The status bar shows the full address of the current node, the texts
// from the top node down joined with ", ", which is what an address
// field receives when the registry serves as a picker.
class TfAdress : public TfFormStyle, public ui::TreeWindow
{
    Q_OBJECT
public:
    enum Level { Locality = 1, Street = 2, House = 3, Apartment = 4 };

    explicit TfAdress(Mode mode = Mode::MdiChild, QWidget *parent = nullptr);
    ~TfAdress() override;

    // The hidden registry made at start-up and kept for the address
    // buttons of the offender forms; the work menu shows it while it exists.
    static TfAdress *createHiddenInstance(QWidget *owner);
    static TfAdress *hiddenInstance();
    static void destroyHiddenInstance();
    // An address button: the registry as a picker (made when there is
    // none, kept afterwards). The full address chosen; nullopt when the
    // choice was cancelled.
    static std::optional<QString> pickAddress(QWidget *parent);

    QAction *addCommand(Level level) const { return m_add[level - 1]; }

    int levelOf(int node) const;    // 0 for an unknown node
    int parentOf(int node) const;   // 0 for a top node
    // The texts of the node and its ancestors, from the top down, joined with ", ".
    QString fullAddress(int node) const;

    // ---- commands ----
    void addLocality();
    void addStreet();
    void addHouse();
    void addApartment();
    void editNode();
    void deleteNode();
    void search();
    void showHelp();
    // Enables the add commands for the level of the current node.
    void updateAddItems() override;

private:
    void buildToolBar();
    void rebuild();
    // The directory chooser of localities or streets: the composed text.
    std::optional<QString> chooseFromDirectory(Level level);
    // The small dialog of a house or an apartment.
    std::optional<QString> askNumber(Level level, const QString &preset);
    // Writes a new node and shows it; parent 0 for a top node.
    bool addNode(int parent, Level level, const QString &text);
    bool renameNode(int node, const QString &text);
    bool fitsColumn(const QString &text, const QString &fieldLabel);

    Dataset *m_dataset = nullptr;
    QAction *m_add[4] = {};
    bool m_writing = false;   // the window's own writes need no rebuild
};

// The navigator's picker of an address: the registry of the start-up
// gives way to a registry of the picker's own, and on OK the full address
// goes into the grid's current cell.
std::function<void(QAbstractItemView *)> addressPicker();

// Registers the registry's window with the window catalogue, hands the
// main window the picker at position 4 and makes the hidden registry of
// the start-up.
void registerAddressRegistry(TfMain *main);

} // namespace zelvar
