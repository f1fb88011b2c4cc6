#pragma once

#include "app/window_host.h"

#include <QMainWindow>
#include <QPointer>
#include <QVariantMap>

#include <array>
#include <functional>

class QAbstractItemView;
class QAction;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class QToolButton;

namespace zelvar {

class TfFormStyle;
class TfMenu;

// The main window: the frame of every child window, its menus, the
// navigation toolbar with the window list, and the status bar.
class TfMain : public QMainWindow, public WindowHost
{
    Q_OBJECT
public:
    // A value picker of the navigator: fills the grid's current cell.
    using Picker = std::function<void(QAbstractItemView *grid)>;
    static constexpr int kPickerCount = 15;

    explicit TfMain(QWidget *parent = nullptr);
    ~TfMain() override;

    static TfMain *instance() { return s_instance; }

    // ---- windows ----
    // Opens a window of the catalogue: modal ones are shown and destroyed,
    // children are created once and shown again on a second request.
    void showWindow(const QString &className);
    // Places an already built window as a child of the main window.
    QMdiSubWindow *addChild(TfFormStyle *child);
    TfFormStyle *child(const QString &className) const;
    QList<TfFormStyle *> children() const;
    void openWorkMenu();
    TfMenu *workMenu() const;

    // ---- the window list ----
    QComboBox *windowList() const { return m_windowList; }
    void previousWindow();
    void nextWindow();
    bool closeCurrentWindow();
    void closeAllWindows();
    void maximizeCurrent();
    void childActivated(QWidget *child) override;

    // ---- commands ----
    void runCommand(const QString &command);
    void reopenDatabase();
    void recordLimitDialog();
    void aboutBox();
    void HideMainForm();
    void ShowMainForm();
    void SetParam_Query();
    const QVariantMap &Param_Query() const { return m_paramQuery; }
    const Picker &picker(int position) const { return m_pickers[size_t(position)]; }
    void setPicker(int position, Picker picker) { m_pickers[size_t(position)] = std::move(picker); }
    QString statusText(int panel) const;
    void setStatusText(int panel, const QString &text);

    // The handlers of commands built by other subsystems.
    void setCommandHandler(const QString &command, std::function<void()> handler);

    // Ends the program at once, as the close command would but asking
    // nothing (the system is ending it): an edit not posted and changes cut
    // by a lost connection are dropped, the write transaction rolled back.
    void closeWithoutAsking();
    // Shows the window as it was left: maximised, or in its normal size.
    void showAsLeft();
    QAction *navigationBarAction() const { return m_navAction; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void buildNavigationBar();
    int indexOfWindow(QWidget *subWindow) const;
    void removeEntry(QWidget *subWindow);
    void updateNavigationButtons();
    void saveState();
    void placeOnScreen();

    static TfMain *s_instance;
    QMdiArea *m_mdi = nullptr;
    QToolBar *m_navigation = nullptr;
    QAction *m_navAction = nullptr;
    QComboBox *m_windowList = nullptr;
    // Held as widgets: a frame is removed from the list while it is being
    // destroyed, when it is no longer a QMdiSubWindow.
    QList<QPointer<QWidget>> m_entries;
    QToolButton *m_prevButton = nullptr;
    QToolButton *m_nextButton = nullptr;
    QLabel *m_status[2] = {nullptr, nullptr};
    QPointer<TfMenu> m_menu;
    QVariantMap m_paramQuery;
    std::array<Picker, kPickerCount> m_pickers;
    QHash<QString, std::function<void()>> m_commands;
    bool m_menuOpenFlag = false;
    int m_menuWindowState = 0;
    bool m_shownOnce = false;
    bool m_startMaximized = false;
};

} // namespace zelvar
