/*
 * The main window hosts the program's forms as MDI children and keeps m_entries and the navigation
 * combo box in step, entry i matching combo item i. Menu and toolbar actions move between,
 * maximise and close those children. Commands arrive as strings: "show:" names a window in the
 * WindowCatalog, and any other command runs a handler set by setCommandHandler. Size, maximised
 * state, navigation bar and work-menu state are read from [ToolBars] and [MainMenu] in the
 * FormStorage ini and written back by saveState. Closing saves that state, closes the children
 * last first, then closes the datasets and disconnects.
 */
#include "app/tf_main.h"

#include "app/form_storage.h"
#include "app/form_style.h"
#include "app/tf_menu.h"
#include "app/window_catalog.h"
#include "data/application_title.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "data/database_error.h"
#include "base/ini_file.h"
#include "ui/dialogs.h"
#include "ui/wait_form.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace zelvar {

namespace {

// The frame of a child window the list holds (null once it is gone).
QMdiSubWindow *subOf(const QPointer<QWidget> &entry)
{
    // A QPointer turns null once its window is deleted, and the cast of null is null, so callers
    // need only test the result.
    return qobject_cast<QMdiSubWindow *>(entry.data());
}

} // namespace

// Set by the constructor and cleared by the destructor only while it still points at this window.
TfMain *TfMain::s_instance = nullptr;

namespace {

// Panel 0 shows the schema version built into the program, not the database's Ver_DB.
const QString kVersionText = QStringLiteral("Версия ") + QString::fromLatin1(DatabaseCreator::kSchemaVersion);
// What a window manager adds around a window: borders and the title bar.
constexpr QSize kFrameRoom(16, 40);

// A number counts as true when nonzero, so "-1" and "1" are true and "0" false; any other text is
// true only when it reads "true" in any case, so "yes" is false.
bool truthValue(const QString &text)
{
    bool isNumber = false;
    const int n = text.trimmed().toInt(&isNumber);
    if (isNumber)
        return n != 0;
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Empty when there is no data module.
QString param(const QString &name)
{
    return TDM::instance() ? TDM::instance()->param(name) : QString();
}

} // namespace

TfMain::TfMain(QWidget *parent)
    : QMainWindow(parent)
{
    s_instance = this;
    WindowHost::setInstance(this);
    setObjectName(QStringLiteral("TfMain"));
    // Closing only hides the window; its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Журнал протоколов об административных нарушениях"));

    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_mdi);
    // The area reports null when no child is active; that is ignored.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *w) {
        if (w)
            childActivated(w->widget());
    });

    // buildMenus creates m_navAction, whose toggled handler uses m_navigation from
    // buildNavigationBar. Both must exist before the NavVisible setting below ticks the action.
    buildMenus();
    buildNavigationBar();

    // Panel 0 holds the version and panel 1 Name_Prog_OutDoc; panel 1 is cleared when the work
    // menu is destroyed.
    for (int i = 0; i < 2; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_status[i]->setMinimumWidth(i == 0 ? 120 : 300);
        statusBar()->addWidget(m_status[i], i);
    }

    // Geometry and the navigation bar's visibility, kept in [ToolBars].
    resize(1100, 760);
    if (!FormStorage::iniPath().isEmpty()) {
        const IniFile ini(FormStorage::iniPath());
        const int h = ini.value(QStringLiteral("ToolBars"), QStringLiteral("Height")).toInt();
        const int w = ini.value(QStringLiteral("ToolBars"), QStringLiteral("Width")).toInt();
        // Stored sizes outside 400–9999 by 300–9999 are ignored. Example: Width 300 leaves the
        // default 1100 by 760.
        if (w >= 400 && h >= 300 && w < 10000 && h < 10000)
            resize(w, h);
        const QString nav = ini.value(QStringLiteral("ToolBars"), QStringLiteral("NavVisible"));
        // An absent NavVisible keeps the bar shown.
        if (!nav.isEmpty())
            m_navAction->setChecked(truthValue(nav));  // the menu's tick follows the bar
        m_startMaximized = truthValue(ini.value(QStringLiteral("ToolBars"), QStringLiteral("Maximized"), QStringLiteral("0")));
    }
    // Runs after the stored size is applied, so that size is cut down to fit the screen.
    placeOnScreen();

    const QString title = param(QStringLiteral("Name_Prog_Title"));
    setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    m_status[0]->setText(kVersionText);
    m_status[1]->setText(param(QStringLiteral("Name_Prog_OutDoc")));
    SetParam_Query();
}

TfMain::~TfMain()
{
    // The child windows go while this window is still whole: their
    // destroyed() signals update the window list.
    delete m_mdi;
    m_mdi = nullptr;
    if (s_instance == this)
        s_instance = nullptr;
    if (WindowHost::instance() == this)
        WindowHost::setInstance(nullptr);
}

void TfMain::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("Файл"));
    file->addAction(QStringLiteral("Главное меню"), this, &TfMain::openWorkMenu);
    file->addSeparator();
    file->addAction(QStringLiteral("Выход"), this, &QWidget::close);

    QMenu *view = menuBar()->addMenu(QStringLiteral("Вид"));
    QMenu *bars = view->addMenu(QStringLiteral("Панели инструментов"));
    bars->addAction(QStringLiteral("Рабочее меню"), this, &TfMain::openWorkMenu);
    m_navAction = bars->addAction(QStringLiteral("Навигационная панель"));
    m_navAction->setCheckable(true);
    m_navAction->setChecked(true);
    connect(m_navAction, &QAction::toggled, this, [this](bool on) { m_navigation->setVisible(on); });
    view->addAction(QStringLiteral("Количество отображаемых записей в картотеке"), this, &TfMain::recordLimitDialog);
    QAction *reopen = view->addAction(QStringLiteral("Выполнить повторное открытие БД"), this, &TfMain::reopenDatabase);
    reopen->setToolTip(QStringLiteral("Для переоткрытия БД в случае потери связи"));
    reopen->setStatusTip(reopen->toolTip());

    QMenu *window = menuBar()->addMenu(QStringLiteral("Окно"));
    // The menu is rebuilt from the entry list each time it opens. Each action captures its index
    // and checks it again when triggered, because the list may have shrunk by then.
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        window->clear();
        for (int i = 0; i < m_entries.size(); ++i) {
            QAction *a = window->addAction(m_windowList->itemText(i));
            connect(a, &QAction::triggered, this, [this, i] {
                if (i < m_entries.size() && m_entries[i])
                    m_mdi->setActiveSubWindow(subOf(m_entries[i]));
            });
        }
        if (!m_entries.isEmpty())
            window->addSeparator();
        window->addAction(QStringLiteral("Во весь экран"), this, &TfMain::maximizeCurrent);
        window->addAction(QStringLiteral("Каскадом"), m_mdi, &QMdiArea::cascadeSubWindows);
        window->addAction(QStringLiteral("Заголовки"), m_mdi, &QMdiArea::tileSubWindows);
        window->addAction(QStringLiteral("Закрыть текущее окно"), this, &TfMain::closeCurrentWindow);
    });
    window->addAction(QStringLiteral("Во весь экран"));  // filled when shown

    QMenu *help = menuBar()->addMenu(QStringLiteral("Помощь"));
    help->addAction(QStringLiteral("Содержание"));
    help->addAction(QStringLiteral("О программе"), this, &TfMain::aboutBox);
}

void TfMain::buildNavigationBar()
{
    m_navigation = addToolBar(QStringLiteral("Навигационная панель"));
    m_navigation->setObjectName(QStringLiteral("NavigationBar"));
    m_navigation->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_navigation->setMovable(false);
    // slot is any member of TfMain taking no arguments; each button is connected to it through
    // clicked.
    auto addButton = [this](const QString &text, QStyle::StandardPixmap icon, auto slot) {
        auto *b = new QToolButton(m_navigation);
        b->setText(text);
        b->setIcon(style()->standardIcon(icon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, slot);
        m_navigation->addWidget(b);
        return b;
    };
    addButton(QStringLiteral("Глав.\nменю"), QStyle::SP_DirHomeIcon, &TfMain::openWorkMenu);
    m_prevButton = addButton(QStringLiteral("Пред.\nокно"), QStyle::SP_ArrowBack, &TfMain::previousWindow);
    m_nextButton = addButton(QStringLiteral("След.\nокно"), QStyle::SP_ArrowForward, &TfMain::nextWindow);
    addButton(QStringLiteral("Закрыть\nокно"), QStyle::SP_DialogCloseButton, &TfMain::closeCurrentWindow);
    m_navigation->addSeparator();
    m_windowList = new QComboBox(m_navigation);
    m_windowList->setObjectName(QStringLiteral("WindowList"));
    m_windowList->setMinimumWidth(360);
    m_windowList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_navigation->addWidget(m_windowList);
    // activated is emitted only for the user's choice, not for setCurrentIndex, so setting the
    // index from code does not switch windows.
    connect(m_windowList, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_entries.size() && m_entries[index]) {
            m_entries[index]->show();
            m_mdi->setActiveSubWindow(subOf(m_entries[index]));
        }
    });
}

// ---- windows ----

TfFormStyle *TfMain::child(const QString &className) const
{
    // Matches the child form's objectName and returns the first match in list order, or null.
    for (const auto &entry : m_entries)
        if (QMdiSubWindow *sub = subOf(entry); sub && sub->widget() && sub->widget()->objectName() == className)
            return qobject_cast<TfFormStyle *>(sub->widget());
    return nullptr;
}

QList<TfFormStyle *> TfMain::children() const
{
    QList<TfFormStyle *> list;
    for (const auto &entry : m_entries)
        if (QMdiSubWindow *sub = subOf(entry))
            if (auto *f = qobject_cast<TfFormStyle *>(sub->widget()))
                list << f;
    return list;
}

TfMenu *TfMain::workMenu() const
{
    return m_menu;
}

// The form's size is read before addSubWindow. The frame margins are then taken from the shown
// window. Example: form 600x400; once shown, the frame is 300x200 around a 290x175 form, so
// margins are 10x25 and the frame becomes 610x425.
QMdiSubWindow *TfMain::addChild(TfFormStyle *form)
{
    const QSize wanted = form->size();
    QMdiSubWindow *sub = m_mdi->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(form->windowIcon());
    // The frame takes the form's own size (its margins are known once it
    // is shown); remembered geometry then wins. Beside a maximised window
    // the area shows the new one maximised too, and it stays so.
    sub->show();
    if (!sub->isMaximized())
        sub->resize(wanted + (sub->size() - form->size()));
    form->attachedToMainWindow();
    // Where the area put it, the window may reach past its edges: it is
    // moved (and, larger than the area, made smaller) to be seen whole.
    if (!sub->isMaximized()) {
        // Example: viewport 800x600 (right 799, bottom 599), window 400x300 at (500,400). Its
        // right 899 becomes 799 and its bottom 699 becomes 599, so it lands at (400,300).
        const QRect area = m_mdi->viewport()->rect();
        QRect g = sub->geometry();
        g.setSize(g.size().boundedTo(area.size()));
        g.moveRight(std::min(g.right(), area.right()));
        g.moveBottom(std::min(g.bottom(), area.bottom()));
        g.moveLeft(std::max(g.left(), area.left()));
        g.moveTop(std::max(g.top(), area.top()));
        if (g != sub->geometry())
            sub->setGeometry(g);
    }
    // The entry and its combo item are appended together, which keeps their indexes equal.
    m_entries.append(sub);
    m_windowList->addItem(form->windowTitle());
    m_windowList->setCurrentIndex(m_windowList->count() - 1);
    // A frame deleted in any way leaves the list through removeEntry.
    connect(sub, &QObject::destroyed, this, [this, sub] { removeEntry(sub); });
    updateNavigationButtons();
    return sub;
}

void TfMain::showWindow(const QString &className)
{
    // A class without a catalog entry or factory opens nothing. An opener, when set, takes over
    // completely.
    const WindowCatalog::Entry *entry = WindowCatalog::instance().find(className);
    if (!entry || !entry->factory)
        return;  // this window is not part of the program yet
    if (entry->opener) {
        entry->opener();
        return;
    }
    if (entry->kind == WindowCatalog::Kind::Child) {
        // An open child of the same class is shown and activated instead of making a second one;
        // TfParams warns instead.
        if (TfFormStyle *existing = child(className)) {
            if (className == QLatin1String("TfParams")) {
                ui::dialogs().warning(this, QStringLiteral("Справочник параметров программы уже открыт!"));
                return;
            }
            existing->parentWidget()->show();
            existing->show();
            m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(existing->parentWidget()));
            return;
        }
        // Made with no parent; addChild puts it into a frame of the MDI area.
        TfFormStyle *form = entry->factory(TfFormStyle::Mode::MdiChild, nullptr);
        if (!form)
            return;
        if (form->windowTitle().isEmpty())
            form->setWindowTitle(entry->caption);
        QMdiSubWindow *sub = addChild(form);
        sub->show();
        m_mdi->setActiveSubWindow(sub);
        return;
    }
    // Any other kind runs modally, parented to this window, and is deleted when the unique_ptr
    // goes at return.
    std::unique_ptr<TfFormStyle> form(entry->factory(TfFormStyle::Mode::Ordinary, this));
    if (!form)
        return;
    if (form->windowTitle().isEmpty())
        form->setWindowTitle(entry->caption);
    ui::dialogs().exec(form.get());
}

void TfMain::openWorkMenu()
{
    // The menu is made once. The remembered window state is applied only then: 1 minimised, 2
    // maximised, anything else normal.
    if (!m_menu) {
        const QString articles = param(QStringLiteral("Naim_Sp_St_reg"));
        m_menu = new TfMenu(articles, [this](const QString &command) { runCommand(command); });
        QMdiSubWindow *sub = addChild(m_menu);
        connect(m_menu, &QObject::destroyed, this, [this] { m_status[1]->clear(); });
        switch (m_menuWindowState) {
        case 1: sub->showMinimized(); break;
        case 2: sub->showMaximized(); break;
        default: break;
        }
    }
    ui::BusyCursor busy;
    // Each open collapses the menu to its top level and shows and activates its frame, even when
    // the frame was hidden.
    m_menu->collapseToTop();
    QWidget *sub = m_menu->parentWidget();
    if (!sub->isVisible())
        sub->show();
    m_menu->show();
    m_mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(sub));
}

// ---- the window list ----

int TfMain::indexOfWindow(QWidget *subWindow) const
{
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries[i] == subWindow)
            return i;
    // -1 when the window is not in the list.
    return -1;
}

void TfMain::removeEntry(QWidget *subWindow)
{
    for (int i = 0; i < m_entries.size(); ++i) {
        // Also sweeps out entries whose window is already gone. The combo item at the same index
        // goes with each, and --i re-checks the entry that moved into slot i. Example: entries A,
        // null, B with B removed leaves only A.
        if (m_entries[i] == subWindow || !m_entries[i]) {
            m_entries.removeAt(i);
            m_windowList->removeItem(i);
            --i;
        }
    }
    if (m_entries.isEmpty())
        m_windowList->setCurrentIndex(-1);
    updateNavigationButtons();
}

void TfMain::childActivated(QWidget *child)
{
    // Finds the first combo item with exactly the child's title.
    const int i = m_windowList->findText(child->windowTitle(), Qt::MatchExactly);
    if (i >= 0)
        m_windowList->setCurrentIndex(i);
}

void TfMain::updateNavigationButtons()
{
    const int i = m_windowList->currentIndex();
    // Previous needs a current index above 0, and next needs an entry after the current one.
    m_prevButton->setEnabled(i > 0);
    m_nextButton->setEnabled(i >= 0 && i + 1 < m_entries.size());
}

void TfMain::previousWindow()
{
    const int i = m_windowList->currentIndex();
    if (i > 0) {
        m_windowList->setCurrentIndex(i - 1);
        if (m_entries[i - 1]) {
            m_entries[i - 1]->show();
            m_mdi->setActiveSubWindow(subOf(m_entries[i - 1]));
        }
        // Activating the window runs childActivated, which sets the index by title; this second
        // call puts it back to i - 1. nextWindow does the same with i + 1.
        m_windowList->setCurrentIndex(i - 1);
    }
    updateNavigationButtons();
}

void TfMain::nextWindow()
{
    const int i = m_windowList->currentIndex();
    if (i >= 0 && i + 1 < m_entries.size()) {
        m_windowList->setCurrentIndex(i + 1);
        if (m_entries[i + 1]) {
            m_entries[i + 1]->show();
            m_mdi->setActiveSubWindow(subOf(m_entries[i + 1]));
        }
        m_windowList->setCurrentIndex(i + 1);
    }
    updateNavigationButtons();
}

bool TfMain::closeCurrentWindow()
{
    // The current window is found by the combo's current text, taking the first item with that
    // text.
    const int i = m_windowList->findText(m_windowList->currentText(), Qt::MatchExactly);
    if (i >= 0 && !m_entries.isEmpty()) {
        QPointer<QMdiSubWindow> sub = subOf(m_entries[i]);
        if (sub) {
            if (!sub->close()) {
                // the window kept itself open (an edit it could not save)
                ui::dialogs().error(this, QStringLiteral("Ошибка закрытия окна!"));
                return false;
            }
            // Removing it at once lets the code below pick the new last entry.
            removeEntry(sub);  // it is deleted later; the list forgets it now
        }
        QApplication::processEvents();
    }
    // The last entry, not the neighbour of the closed one, becomes the active window.
    if (!m_entries.isEmpty()) {
        QMdiSubWindow *last = subOf(m_entries.back());
        if (!last) {
            ui::dialogs().error(this, QStringLiteral("Ошибка отображения окна! Перезапустите программу."));
            return false;
        }
        last->show();
        m_mdi->setActiveSubWindow(last);
        m_windowList->setCurrentIndex(m_entries.size() - 1);
    } else {
        m_windowList->setCurrentIndex(-1);
        m_windowList->setEditText(QString());
    }
    updateNavigationButtons();
    return true;
}

// Closes from the last window back and stops as soon as a pass leaves the count unchanged, so a
// window that refuses to close stops the loop.
void TfMain::closeAllWindows()
{
    while (!m_entries.isEmpty()) {
        const int before = m_entries.size();
        m_windowList->setCurrentIndex(m_entries.size() - 1);
        closeCurrentWindow();
        if (m_entries.size() >= before)
            break;  // a window would not close
    }
}

void TfMain::maximizeCurrent()
{
    const int i = m_windowList->findText(m_windowList->currentText(), Qt::MatchExactly);
    // The window chosen in the combo is maximised, whether or not it is the active one.
    if (i >= 0 && m_entries[i])
        m_entries[i]->showMaximized();
}

// ---- commands ----

void TfMain::setCommandHandler(const QString &command, std::function<void()> handler)
{
    // A second handler for the same command replaces the first.
    m_commands.insert(command, std::move(handler));
}

void TfMain::runCommand(const QString &command)
{
    // Example: "show:TfParams" calls showWindow("TfParams"). An unknown command, or one whose
    // handler is empty, does nothing.
    if (command.startsWith(QLatin1String("show:"))) {
        showWindow(command.mid(5));
        return;
    }
    if (const auto it = m_commands.find(command); it != m_commands.end() && *it)
        (*it)();
}

void TfMain::reopenDatabase()
{
    ui::BusyCursor busy;
    // All windows, the work menu included, close before the datasets do; a window that refuses
    // does not stop the reopen.
    closeAllWindows();
    TDM *dm = TDM::instance();
    if (dm) {
        dm->Close_ds();
        // A new connection is made only when the old one is lost. The datasets are opened again
        // only when connected.
        if (!dm->isConnected()) {
            try {
                dm->connectDatabase();
            } catch (const DatabaseError &e) {
                // The busy cursor is released before each dialog so the dialog shows the normal
                // cursor.
                busy.release();
                ui::dialogs().message(this, ui::Dialogs::Icon::Critical, QStringLiteral("Error DataBase"), e.message(),
                                      QMessageBox::Ok, QMessageBox::Ok);
            }
        }
        if (dm->isConnected() && !dm->OpenDs()) {
            busy.release();
            ui::dialogs().error(this, QStringLiteral("Ошибка открытия таблицы БД! Обратитесь к администратору"));
        }
    }
    busy.release();
    // The work menu comes back only if setup.ini said at first show that it was to be open.
    if (m_menuOpenFlag)
        openWorkMenu();
}

// Goes through the command handler set by Startup; without one, nothing happens.
void TfMain::recordLimitDialog()
{
    runCommand(QStringLiteral("cmd:record_limit"));
}

void TfMain::aboutBox()
{
    runCommand(QStringLiteral("cmd:about"));
}

void TfMain::HideMainForm()
{
    // Minimised before it is hidden, so ShowMainForm's showNormal brings it back at its normal
    // size.
    showMinimized();
    hide();
}

void TfMain::ShowMainForm()
{
    showNormal();
    raise();
    activateWindow();
}

void TfMain::SetParam_Query()
{
    m_paramQuery.clear();
    // Cnt_Grid is the data module's record limit, or 500 when there is none.
    m_paramQuery.insert(QStringLiteral("Cnt_Grid"), TDM::instance() ? TDM::instance()->RecordLimit() : 500);
}

QString TfMain::statusText(int panel) const
{
    // panel is 0 or 1, the only two status labels.
    return m_status[panel]->text();
}

void TfMain::setStatusText(int panel, const QString &text)
{
    m_status[panel]->setText(text);
}

void TfMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The [MainMenu] settings are read on the first show only; later shows change nothing.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    if (FormStorage::iniPath().isEmpty())
        return;
    const IniFile ini(FormStorage::iniPath());
    m_menuOpenFlag = truthValue(ini.value(QStringLiteral("MainMenu"), QStringLiteral("Visible"), QStringLiteral("false")));
    m_menuWindowState = ini.value(QStringLiteral("MainMenu"), QStringLiteral("WindowState"), QStringLiteral("0")).toInt();
    if (m_menuOpenFlag && !m_menu)
        openWorkMenu();
}

void TfMain::placeOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    if (!screen)
        return;
    // A normal window fits its screen with room for the frame and title.
    const QRect avail = screen->availableGeometry();
    // Example: an available area of 1920x1040 at (0,0) and a 1100x760 window. Room is 1904x1000,
    // so the size stays. The centre (959,519) puts the window at (409,119), 20 pixels above centre
    // for the title bar.
    const QSize room(avail.width() - kFrameRoom.width(), avail.height() - kFrameRoom.height());
    resize(size().boundedTo(room));
    move(avail.center() - QPoint(width() / 2, height() / 2) - QPoint(0, kFrameRoom.height() / 2));
    // Keeps the top-left corner on the screen when the window is as large as the room.
    move(std::max(pos().x(), avail.left()), std::max(pos().y(), avail.top()));
}

void TfMain::showAsLeft()
{
    // Shows the window maximised or normal, as saveState last recorded it.
    if (m_startMaximized)
        showMaximized();
    else
        show();
}

void TfMain::saveState()
{
    if (FormStorage::iniPath().isEmpty())
        return;
    IniFile ini(FormStorage::iniPath());
    // Written as "-1" or "0", which truthValue reads back as true or false.
    ini.setValue(QStringLiteral("MainMenu"), QStringLiteral("Visible"), m_menu ? QStringLiteral("-1") : QStringLiteral("0"));
    int state = 0;
    // The active window's state is recorded, or the last entry's when none is active. It uses the
    // codes that openWorkMenu applies: 1 minimised, 2 maximised, 0 normal.
    if (QMdiSubWindow *active = m_mdi->activeSubWindow() ? m_mdi->activeSubWindow() : (m_entries.isEmpty() ? nullptr : subOf(m_entries.back())))
        state = active->isMinimized() ? 1 : (active->isMaximized() ? 2 : 0);
    ini.setValue(QStringLiteral("MainMenu"), QStringLiteral("WindowState"), QString::number(state));
    // A maximised window keeps the size it returns to, and says it was maximised.
    const QSize normal = isMaximized() || isMinimized() ? normalGeometry().size() : size();
    if (normal.isValid()) {
        ini.setValue(QStringLiteral("ToolBars"), QStringLiteral("Height"), QString::number(normal.height()));
        ini.setValue(QStringLiteral("ToolBars"), QStringLiteral("Width"), QString::number(normal.width()));
    }
    ini.setValue(QStringLiteral("ToolBars"), QStringLiteral("Maximized"), isMaximized() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.setValue(QStringLiteral("ToolBars"), QStringLiteral("NavVisible"), m_navAction->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    ini.save();
}

void TfMain::closeWithoutAsking()
{
    saveState();
    if (TDM *dm = TDM::instance()) {
        // Pending edits are dropped rather than offered for saving.
        dm->Close_ds(TDM::PendingAtClose::Drop);
        dm->disconnectDatabase();
    }
    // The windows go with the program; closing them one by one could ask.
    hide();
    // The message loop ends directly; closeEvent and its per-window closing are not run.
    QApplication::exit(0);
}

void TfMain::closeEvent(QCloseEvent *event)
{
    // The state is written as it stands before the children close.
    saveState();
    // Children close last first. A refusal ignores the event, so the whole window stays open, the
    // state already written.
    while (!m_entries.isEmpty()) {
        const int before = m_entries.size();
        QPointer<QMdiSubWindow> last = subOf(m_entries.back());
        if (last) {
            m_mdi->setActiveSubWindow(last);
            if (!last->close()) {
                event->ignore();  // a child kept its unsaved edit open
                return;
            }
        }
        // Runs even when the window is already gone, so a null entry is swept out and the loop
        // goes on.
        removeEntry(last);
        QApplication::processEvents();
        if (m_entries.size() >= before)
            break;
    }
    if (TDM *dm = TDM::instance()) {
        // The data module is closed and disconnected only after every child has closed.
        dm->Close_ds();
        dm->disconnectDatabase();
    }
    event->accept();
}

} // namespace zelvar
