// Start-up, the main window and its window list, driven in-process with
// scripted dialogs; the single-instance guard with two real processes.
#include "app/command_line_password.h"
#include "app/form_style.h"
#include "app/startup.h"
#include "app/tf_test_dll.h"
#include "app/tf_edit_regnom.h"
#include "app/tf_help.h"
#include "app/tf_main.h"
#include "app/tf_menu.h"
#include "app/window_catalog.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "data/dataset.h"
#include "data/fb/attachment.h"
#include "base/ini_file.h"
#include "support/scripted_dialogs.h"
#include "support/test_database.h"

#include <QCommandLineParser>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>

using namespace zelvar;
using namespace zelvar::test;

namespace {

// A local data folder of its own, with a setup.ini pointing at db.
LocalConfig localFolder(const QString &name, const QString &db = TestDatabase::instance().path(),
                        const QString &recordLimit = QStringLiteral("500"))
{
    LocalConfig c;
    c.localDataPath = tempFolder() + QLatin1Char('/') + name;
    QDir(c.localDataPath).removeRecursively();
    QDir().mkpath(c.localDataPath);
    c.dataPath = tempFolder();
    c.runPath = tempFolder();
    c.server.clear();
    c.dataBasePath = db;
    c.user = QStringLiteral("SYSDBA");
    c.password = QStringLiteral("x");
    c.recordLimit = recordLimit;
    if (!db.isEmpty()) {
        IniFile ini(c.setupIniPath());
        ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("Server"), QString());
        ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath"), db);
        ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("RecordLimit"), recordLimit);
        ini.save();
    }
    return c;
}

// A plain child window for the window-list tests.
class TestChild : public TfFormStyle
{
public:
    TestChild(const QString &name, Mode mode)
        : TfFormStyle(name, mode)
    {
        setWindowTitle(QStringLiteral("Окно ") + name);
        resize(300, 200);
    }
};

// Starts from a local folder with no setup.ini, a server of localhost and a database path made of
// a backslash and a dot. start() must succeed with no dialog at all. Afterwards the settings must
// name no server and a zelvar.fdb inside the local data folder, and that file must exist.
TEST(Startup, FirstStartCreatesAnEmbeddedDatabaseAndOpens)
{
    ScriptedDialogs dialogs;
    // Passing an empty database path makes localFolder skip writing setup.ini, which the next
    // assertion relies on.
    LocalConfig c = localFolder(QStringLiteral("first"), QString());
    ASSERT_FALSE(QFile::exists(c.setupIniPath()));
    c.server = QStringLiteral("localhost");
    c.dataBasePath = QStringLiteral("\\.");
    {
        Startup startup(c);
        // If start() refuses, the texts of every scripted dialog are printed to show which message
        // stopped it.
        ASSERT_TRUE(startup.start()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(startup.dataModule()->isConnected());
        ASSERT_NE(startup.mainWindow(), nullptr);
        EXPECT_TRUE(startup.mainWindow()->isVisible());
        // Status section 0 of the main window carries the program version; it is the same 2.3.0
        // that the version gate below demands of the database.
        EXPECT_EQ(startup.mainWindow()->statusText(0), QStringLiteral("Версия 2.3.0"));
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('\n')).toStdString();
        // a working, empty register
        EXPECT_TRUE(startup.dataModule()->dataset(QStringLiteral("dSpisok_Reg_Post"))->isOpen());
        EXPECT_EQ(startup.dataModule()->dataset(QStringLiteral("dSpisok_Reg_Post"))->rowCount(), 0);
        // The window is closed inside the block so Startup is destroyed before setup.ini is read
        // below. The values read are then the ones written on the way out.
        startup.mainWindow()->close();
    }
    const IniFile ini(c.setupIniPath());
    EXPECT_EQ(ini.value(QStringLiteral("BaseSetting"), QStringLiteral("Server")), QString());
    EXPECT_EQ(ini.value(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath")), c.localDataPath + QStringLiteral("/zelvar.fdb"));
    EXPECT_TRUE(QFile::exists(c.localDataPath + QStringLiteral("/zelvar.fdb")));
    // it holds the database password: its owner's alone, also after the
    // program wrote its window places into it
    struct stat info{};
    // stat must succeed. Masking with 0777 keeps only the permission bits, so 0600 means read and
    // write for the owner and nothing for group or others.
    ASSERT_EQ(::stat(QFile::encodeName(c.setupIniPath()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// For each case the test sets or unsets the password variable, parses the arguments and checks
// which source commandLinePassword takes. With no option it takes the variable. It takes the
// prompt for --ask-password, and --password wins over the variable. The default password is used
// when nothing is given.
TEST(Startup, CommandLinePasswordComesFromTheEnvironmentOrAPrompt)
{
    struct Case
    {
        QStringList arguments;
        const char *environment;  // nullptr: unset
        QString expected;
    };
    const Case cases[] = {
        {{"--create-database", "x"}, "из окружения", QStringLiteral("из окружения")},
        {{"--create-database", "x", "--ask-password"}, nullptr, QStringLiteral("введённый")},
        {{"--create-database", "x", "--password", "явный"}, "из окружения", QStringLiteral("явный")},
        {{"--create-database", "x"}, nullptr, QString::fromLatin1(LocalConfig::kDefaultPassword)},
    };
    // Both the old value and whether the variable existed are kept, because an empty saved value
    // cannot tell unset from set-to-empty. The pair is restored after the loop.
    const QByteArray saved = qgetenv(kPasswordVariable);
    const bool wasSet = qEnvironmentVariableIsSet(kPasswordVariable);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        if (c.environment)
            qputenv(kPasswordVariable, QByteArray(c.environment));
        else
            qunsetenv(kPasswordVariable);
        // Each case gets a fresh parser with the same three options, so no option state leaks from
        // one case to the next.
        QCommandLineParser args;
        args.addOption({QStringLiteral("create-database"), QString(), QStringLiteral("PATH")});
        args.addOption({QStringLiteral("password"), QString(), QStringLiteral("PASSWORD")});
        args.addOption({QStringLiteral("ask-password"), QString()});
        // A program name is put in front because QCommandLineParser::parse treats the first
        // element as the application name.
        ASSERT_TRUE(args.parse(QStringList{QStringLiteral("zelvar")} + c.arguments));
        // The lambda is the prompt. Its fixed result is expected only in the --ask-password case,
        // which shows the prompt is called there and nowhere else.
        EXPECT_EQ(commandLinePassword(args, [] { return QStringLiteral("введённый"); }), c.expected);
    }
    if (wasSet)
        qputenv(kPasswordVariable, saved);
    else
        qunsetenv(kPasswordVariable);
}

// Each round makes a new database and writes an old version string into PARAMS. The strings are
// 2.2.9, the same with a trailing space, and 2.2.10. Every one must make start() refuse with exit
// code 0 and leave no main window or data module. It must also warn with the stored text verbatim
// and open the SQL script window.
TEST(Startup, VersionGateSendsToTheScriptWindow)
{
    for (const QString &version : {QStringLiteral("2.2.9"), QStringLiteral("2.2.9 "), QStringLiteral("2.2.10")}) {
        const QString db = tempFolder() + QStringLiteral("/gate.fdb");
        // Removing the file first gives DatabaseCreator an unused path in every round.
        QFile::remove(db);
        fb::ConnectParams p;
        p.database = db;
        ASSERT_TRUE(DatabaseCreator().create(p, false).ok());
        {
            // The attachment lives only in this block, so it is released before Startup connects
            // to the same file.
            auto att = fb::Attachment::attach(p);
            run(*att, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = 'Ver_DB'"), {{"V", version}});
        }
        ScriptedDialogs dialogs;
        QString windowShown;
        // The script window works without the data module: the upgrade
        // script connects on its own and brings the version up.
        dialogs.onExec([&](QDialog *d) {
            // The title of every dialog run through exec is recorded, so after the loop it holds
            // the last one.
            windowShown = d->windowTitle();
            // Only inside the script window does the test type a one-line update and put the
            // cursor at its start. It then builds the connection and runs the script. That script
            // sets Ver_DB to 2.2.9, which the final query reads back, and its success message is
            // the second dialog recorded.
            if (auto *w = qobject_cast<TfTestDll *>(d)) {
                w->mScript->setPlainText(QStringLiteral("update PARAMS set VALUE_PARAM = '2.2.9' where NAME = 'Ver_DB';\n"));
                w->mScript->moveCursor(QTextCursor::Start);
                w->generateConnect();
                w->execute();
            }
            // Every dialog is rejected, so the script window closes without being accepted and
            // start() still returns false.
            return int(QDialog::Rejected);
        });
        Startup startup(localFolder(QStringLiteral("gate"), db));
        EXPECT_FALSE(startup.start());
        EXPECT_EQ(startup.exitCode(), 0);
        EXPECT_EQ(startup.mainWindow(), nullptr);
        EXPECT_EQ(startup.dataModule(), nullptr);
        ASSERT_EQ(dialogs.shown().size(), 2);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Текущая версия БД - ") + version
                                               + QStringLiteral(". \n\rВнимание! Требуется обновление БД до версии 2.3.0"));
        EXPECT_EQ(windowShown, QStringLiteral("Выполнение SQL скриптов над базой данных документов"));
        EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Крипт успешно выполнен!"));
        // The version is read back through a new attachment, since the failed start left no data
        // module to ask.
        auto att = fb::Attachment::attach(p);
        EXPECT_EQ(scalar(*att, QStringLiteral("select VALUE_PARAM from PARAMS where NAME = 'Ver_DB'")).toString(),
                  QStringLiteral("2.2.9"));
    }
}

// A database file that does not exist makes start() fail with a nonzero exit code. It must show
// exactly one critical dialog captioned "Error DataBase".
TEST(Startup, RefusedConnectionShowsErrorDataBase)
{
    ScriptedDialogs dialogs;
    Startup startup(localFolder(QStringLiteral("refused"), tempFolder() + QStringLiteral("/missing.fdb")));
    EXPECT_FALSE(startup.start());
    EXPECT_NE(startup.exitCode(), 0);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Error DataBase"));
    EXPECT_EQ(dialogs.shown()[0].icon, ui::Dialogs::Icon::Critical);
}

// Dropping the JOURNAL_POST view leaves the database otherwise complete but makes one shared
// dataset fail to open. start() must still succeed, the error text must appear exactly once, and
// the datasets are checked to be opened in order up to the failing one.
TEST(Startup, FailingSharedDatasetIsReportedOnceAndTheMainWindowOpens)
{
    const QString db = tempFolder() + QStringLiteral("/broken.fdb");
    QFile::remove(db);
    fb::ConnectParams p;
    p.database = db;
    ASSERT_TRUE(DatabaseCreator().create(p, false).ok());
    {
        auto att = fb::Attachment::attach(p);
        run(*att, QStringLiteral("drop view JOURNAL_POST"));
    }
    ScriptedDialogs dialogs;
    Startup startup(localFolder(QStringLiteral("broken"), db));
    ASSERT_TRUE(startup.start());
    ASSERT_NE(startup.mainWindow(), nullptr);
    const QStringList texts = dialogs.texts();
    // Counting the exact text makes a repeated report fail the check. The joined texts are printed
    // when it does.
    EXPECT_EQ(texts.count(QStringLiteral("Ошибка открытия таблицы БД! Обратитесь к администратору")), 1)
        << texts.join(QLatin1Char('|')).toStdString();
    // the datasets before the failing one are open, it and those after it are not
    EXPECT_TRUE(startup.dataModule()->dataset(QStringLiteral("dSpisok_Payments"))->isOpen());
    EXPECT_FALSE(startup.dataModule()->dataset(QStringLiteral("dJournal_Post"))->isOpen());
    EXPECT_FALSE(startup.dataModule()->dataset(QStringLiteral("dSp_AdmK"))->isOpen());
    startup.mainWindow()->close();
}

// The fixture registers catalog factories for TfTestA and TfTestB, then starts the program over
// the shared test database in its own "main" folder. Each test works on the resulting main window
// through main.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registration is repeated in every SetUp on the WindowCatalog singleton. The lambda
        // captures name by value, a pointer to a string literal that lasts for the whole program.
        for (const char *name : {"TfTestA", "TfTestB"})
            WindowCatalog::instance().registerFactory(QString::fromLatin1(name), [name](TfFormStyle::Mode mode, QWidget *) {
                return new TestChild(QString::fromLatin1(name), mode);
            });
        startup = std::make_unique<Startup>(localFolder(QStringLiteral("main")));
        ASSERT_TRUE(startup->start());
        main = startup->mainWindow();
    }
    void TearDown() override
    {
        // Several tests close main themselves; only a window still visible is closed here, and
        // then the program is destroyed.
        if (main->isVisible())
            main->close();
        startup.reset();
    }
    // Registered as modal by default: make them children for these tests.
    void openChild(const char *name)
    {
        main->addChild(new TestChild(QString::fromLatin1(name), TfFormStyle::Mode::MdiChild))->show();
    }

    // Declared before startup, so the scripted dialogs are constructed before SetUp creates the
    // program and are destroyed after it.
    ScriptedDialogs dialogs;
    std::unique_ptr<Startup> startup;
    TfMain *main = nullptr;
};

TEST_F(MainWindowTest, WindowListFollowsTheChildWindows)
{
    QComboBox *list = main->windowList();
    openChild("TfTestA");
    openChild("TfTestB");
    // Each opened child adds one entry, and the newest one becomes current.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentText(), QStringLiteral("Окно TfTestB"));

    // Previous and next step through the list order and stop at the ends rather than wrapping
    // around.
    main->previousWindow();
    EXPECT_EQ(list->currentText(), QStringLiteral("Окно TfTestA"));
    main->previousWindow();  // already the first: stays
    EXPECT_EQ(list->currentText(), QStringLiteral("Окно TfTestA"));
    main->nextWindow();
    EXPECT_EQ(list->currentText(), QStringLiteral("Окно TfTestB"));

    // the same child window twice is listed once
    main->showWindow(QStringLiteral("TfParams"));
    main->showWindow(QStringLiteral("TfParams"));
    const int params = list->findText(QStringLiteral("Параметры программы"));
    if (WindowCatalog::instance().find(QStringLiteral("TfParams"))->factory) {
        EXPECT_GE(params, 0);
        EXPECT_EQ(list->count(), 3);
        EXPECT_TRUE(dialogs.texts().contains(QStringLiteral("Справочник параметров программы уже открыт!")));
        // The parameters window is current after being shown, so this closes it and leaves the two
        // test children.
        ASSERT_TRUE(main->closeCurrentWindow());
    }

    // Closing the current TfTestB leaves TfTestA as the only and current entry. Closing that one
    // too empties the list and its current text.
    ASSERT_TRUE(main->closeCurrentWindow());
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentText(), QStringLiteral("Окно TfTestA"));
    ASSERT_TRUE(main->closeCurrentWindow());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->currentText(), QString());
    // With no child left, both moves must do nothing and keep the list empty.
    main->previousWindow();  // nowhere to go
    main->nextWindow();
    EXPECT_EQ(list->count(), 0);
}

TEST_F(MainWindowTest, WorkMenuTreeAndItsStateAtExit)
{
    // Opening the work menu adds it to the window list under the title "Главное меню" and makes it
    // current.
    main->openWorkMenu();
    TfMenu *menu = main->workMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(main->windowList()->currentText(), QStringLiteral("Главное меню"));
    // the articles node carries the parameter's text
    const QString articles = startup->dataModule()->param(QStringLiteral("Naim_Sp_St_reg"));
    EXPECT_FALSE(articles.isEmpty());
    EXPECT_NE(menu->findNode(articles), nullptr);
    EXPECT_EQ(menu->findNode(QStringLiteral("@P1")), nullptr);
    // a group node does nothing
    menu->tree()->setCurrentItem(menu->findNode(QStringLiteral("Анализ")));
    menu->runSelected();
    EXPECT_EQ(main->windowList()->count(), 1);

    const QString ini = startup->config().setupIniPath();
    // Closing with the work menu open writes MainMenu/Visible as -1 into setup.ini.
    main->close();
    EXPECT_EQ(IniFile(ini).value(QStringLiteral("MainMenu"), QStringLiteral("Visible")), QStringLiteral("-1"));

    // the next start opens it again
    startup.reset();
    LocalConfig c = LocalConfig();
    c = localFolder(QStringLiteral("main-again"));
    // QFile::copy does not overwrite an existing file, so the freshly written setup.ini is removed
    // first. The second start then reads the one saved at exit.
    QFile::remove(c.setupIniPath());
    QFile::copy(ini, c.setupIniPath());
    startup = std::make_unique<Startup>(c);
    ASSERT_TRUE(startup->start());
    main = startup->mainWindow();
    EXPECT_NE(main->workMenu(), nullptr);
    // closeAllWindows closes the work menu as well, so this exit records Visible as 0.
    main->closeAllWindows();
    main->close();
    EXPECT_EQ(IniFile(c.setupIniPath()).value(QStringLiteral("MainMenu"), QStringLiteral("Visible")), QStringLiteral("0"));
}

TEST_F(MainWindowTest, AChildOpenedBesideAMaximisedOneFillsTheArea)
{
    openChild("TfTestA");
    // maximizeCurrent acts on TfTestA, the current child. TfTestB, opened after it, must come up
    // maximised as well.
    main->maximizeCurrent();
    openChild("TfTestB");
    // Events are processed so the sub-window is laid out before any size is read.
    QCoreApplication::processEvents();
    TfFormStyle *b = main->child(QStringLiteral("TfTestB"));
    ASSERT_NE(b, nullptr);
    // The child's parent widget is the QMdiSubWindow that wraps it in the area.
    auto *sub = qobject_cast<QMdiSubWindow *>(b->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    const QSize area = sub->mdiArea()->viewport()->size();
    EXPECT_EQ(sub->size(), area);
    // The child must fill the sub-window to within 20 px of width and 60 px of height, the space
    // its frame and title bar may take.
    EXPECT_GT(b->width(), area.width() - 20);
    EXPECT_GT(b->height(), area.height() - 60);
}

TEST_F(MainWindowTest, AReopenedWindowAppearsWhereItWasLeft)
{
    // Each round builds a new Ordinary window named TfTestPlace. Round 0 moves it to (140, 170)
    // and closes it. Rounds 1 and 2 must appear at that point, so the position is saved on close
    // and restored when a window of that name opens.
    for (int round = 0; round < 3; ++round) {
        TestChild w(QStringLiteral("TfTestPlace"), TfFormStyle::Mode::Ordinary);
        w.show();
        // The window is waited for until exposed before it is moved, so the move applies to a
        // shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        if (round == 0) {
            w.move(140, 170);
            // Events are processed so the move takes effect before close stores the position.
            QCoreApplication::processEvents();
        } else {
            EXPECT_EQ(w.pos(), QPoint(140, 170)) << round;
        }
        w.close();
    }
}

TEST_F(MainWindowTest, MaximisedStateAndTheNavigationBarSurviveARestart)
{
    const QString ini = startup->config().setupIniPath();
    // The window is maximised and the navigation bar is hidden before close. Close then writes
    // ToolBars/Maximized as 1 and NavVisible as 0.
    main->showMaximized();
    QCoreApplication::processEvents();
    main->navigationBarAction()->setChecked(false);
    main->close();
    EXPECT_EQ(IniFile(ini).value(QStringLiteral("ToolBars"), QStringLiteral("Maximized")), QStringLiteral("1"));
    EXPECT_EQ(IniFile(ini).value(QStringLiteral("ToolBars"), QStringLiteral("NavVisible")), QStringLiteral("0"));

    startup.reset();
    LocalConfig c = localFolder(QStringLiteral("main-restart"));
    // QFile::copy will not overwrite, hence the remove. The restart then reads exactly the
    // settings saved above.
    QFile::remove(c.setupIniPath());
    QFile::copy(ini, c.setupIniPath());
    startup = std::make_unique<Startup>(c);
    ASSERT_TRUE(startup->start());
    main = startup->mainWindow();
    EXPECT_TRUE(main->isMaximized());
    EXPECT_FALSE(main->navigationBarAction()->isChecked());
    // The toolbar is found by its object name NavigationBar. Its hidden state must follow the
    // unchecked action.
    EXPECT_TRUE(main->findChild<QToolBar *>(QStringLiteral("NavigationBar"))->isHidden());

    // Back to a normal window: it fits the screen it is on.
    main->showNormal();
    QCoreApplication::processEvents();
    main->navigationBarAction()->setChecked(true);
    EXPECT_FALSE(main->findChild<QToolBar *>(QStringLiteral("NavigationBar"))->isHidden());
    main->close();
    // After showNormal, closing writes Maximized back as 0.
    EXPECT_EQ(IniFile(c.setupIniPath()).value(QStringLiteral("ToolBars"), QStringLiteral("Maximized")), QStringLiteral("0"));
}

TEST_F(MainWindowTest, TheWorkMenuShowsItsCaptionsWholeWithTooltips)
{
    // For every node of the fully expanded tree, the tooltip must equal the text. The left edge
    // plus icon width plus text advance must also fit the viewport width, so no caption is cut
    // off. Requiring more than 20 checked nodes keeps an empty tree from passing.
    main->openWorkMenu();
    TfMenu *menu = main->workMenu();
    ASSERT_NE(menu, nullptr);
    QTreeWidget *tree = menu->tree();
    // Expanding everything gives every child node a visual rect, and processing events lets the
    // layout settle first.
    tree->expandAll();
    QCoreApplication::processEvents();
    const QFontMetrics fm(tree->font());
    int checked = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        EXPECT_EQ(item->toolTip(0), item->text(0));
        const QRect r = tree->visualItemRect(item);
        EXPECT_LE(r.left() + tree->iconSize().width() + fm.horizontalAdvance(item->text(0)), tree->viewport()->width())
            << item->text(0).toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

TEST_F(MainWindowTest, RecordLimitZeroEmptiesListsOpenedAfterwards)
{
    auto att = TestDatabase::instance().attach();
    // gen_id takes the next value from the generator, so the inserted ID does not clash with
    // existing rows.
    run(*att, QStringLiteral("insert into REG_POST (ID, STATUS_DELO) values (gen_id(GEN_REG_POST_ID, 1), 0)"));
    TDM *dm = startup->dataModule();
    // Reopening the database makes the register list read again and see the row committed through
    // the other attachment.
    main->reopenDatabase();
    EXPECT_GT(dm->dataset(QStringLiteral("dSpisok_Reg_Post"))->rowCount(), 0);
    IniFile ini(startup->config().setupIniPath());
    dm->setRecordLimit(0);
    // SetParam_Query recomputes the query parameters from the record limit, and Cnt_Grid follows
    // it: 0 here.
    main->SetParam_Query();
    EXPECT_EQ(main->Param_Query().value(QStringLiteral("Cnt_Grid")).toInt(), 0);
    Dataset *list = dm->dataset(QStringLiteral("dSpisok_Reg_Post"));
    // The list is closed before the parameter is set and then reopened, so the open runs with
    // CNT_GRID of 0 and returns no rows although the table has one.
    list->close();
    list->setParam(QStringLiteral("CNT_GRID"), main->Param_Query().value(QStringLiteral("Cnt_Grid")));
    ASSERT_TRUE(list->open());
    EXPECT_EQ(list->rowCount(), 0);
}

TEST_F(MainWindowTest, WorkMenuLeavesOpenTheirWindowsAndCommands)
{
    main->openWorkMenu();
    TfMenu *menu = main->workMenu();
    // Running the parameters leaf opens its window, which must then be listed.
    menu->tree()->setCurrentItem(menu->findNode(QStringLiteral("Параметры программы")));
    menu->runSelected();
    EXPECT_GE(main->windowList()->findText(QStringLiteral("Параметры программы")), 0);

    // A TfEdit_RegNom dialog gets 100 in its number box and is accepted. Every other dialog is
    // rejected.
    dialogs.onExec([](QDialog *d) {
        if (auto *box = qobject_cast<TfEdit_RegNom *>(d)) {
            box->numberBox()->setValue(100);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });
    menu->tree()->setCurrentItem(menu->findNode(QStringLiteral("Порядковый номер дела")));
    menu->runSelected();
    // Accepting stores 100 as the data module's current number, and no dialog may be recorded as
    // shown.
    EXPECT_EQ(startup->dataModule()->Curent_Ndoc(), 100);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(MainWindowTest, HelpShowsTheTextOrWarns)
{
    QString shownText;
    // Every dialog is accepted, and the text of a TfHelp dialog is captured on the way.
    dialogs.onExec([&](QDialog *d) {
        if (auto *help = qobject_cast<TfHelp *>(d))
            shownText = help->text();
        return int(QDialog::Accepted);
    });
    Show_Help(2);
    // Help 2 must show the data module's own text for that number. The check after it makes an
    // absent text fail even though value_or turns it into an empty string. Number 77 has no help,
    // so only the warning appears.
    EXPECT_EQ(shownText, startup->dataModule()->helpText(2).value_or(QString()));
    EXPECT_FALSE(shownText.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    Show_Help(77);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Справка к данному режиму не найдена!")});
}

// The environment of the program run as its own process under root: its
// own database, data, settings and runtime folders, headless dialogs.
QProcessEnvironment programEnvironment(const QString &root)
{
    // The root is wiped on every call, so each program run starts from nothing. setup.ini goes
    // under data/Zelvar/Zelvar, below the folder that XDG_DATA_HOME is set to.
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/data/Zelvar/Zelvar"));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    // The runtime folder is made owner-only, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR. The lock files are looked for here.
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        // a database of its own: another process cannot share an embedded file
        fb::ConnectParams p;
        p.database = root + QStringLiteral("/instance.fdb");
        EXPECT_TRUE(DatabaseCreator().create(p, false).ok());
        IniFile ini(root + QStringLiteral("/data/Zelvar/Zelvar/setup.ini"));
        ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("Server"), QString());
        ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath"), p.database);
        ini.save();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ZELVAR_HEADLESS_DIALOGS"), QStringLiteral("1"));
    // ASAN_OPTIONS is removed so the test run's sanitizer settings are not passed on to the
    // program.
    env.remove(QStringLiteral("ASAN_OPTIONS"));
    return env;
}

// Waits until the program under root holds its lock and has had time to open the database.
bool waitUntilRunning(QProcess &process, const QString &root)
{
    // Returns false only if the process never started or is no longer running at the end. The wait
    // polls the runtime folder every 50 ms for a zelvar-*.lock file. A 20 s timeout on that poll
    // does not by itself make the result false.
    if (!process.waitForStarted())
        return false;
    QElapsedTimer t;
    t.start();
    while (QDir(root + QStringLiteral("/runtime")).entryList({QStringLiteral("zelvar-*.lock")}).isEmpty() && t.elapsed() < 20000)
        QTest::qWait(50);
    // The extra 1.5 s after the lock appears is the time allowed for opening the database.
    QTest::qWait(1500);
    return process.state() == QProcess::Running;
}

TEST(SingleInstance, SecondCopyIsRefusedAndTheFirstKeepsRunning)
{
    // ZELVAR_BINARY is a compile-time macro holding the path of the program to run.
    const QString program = QStringLiteral(ZELVAR_BINARY);
    const QString root = tempFolder() + QStringLiteral("/instance");
    const QProcessEnvironment env = programEnvironment(root);

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(waitUntilRunning(first, root)) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {});
    // The second copy must end on its own within 20 s, with exit code 0 and the "already running"
    // message on its standard error. The first must keep running.
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardError())
                    .contains(QStringLiteral("Программа уже запущена! Возможно она свернута и находится на панели задач.")));
    EXPECT_EQ(first.state(), QProcess::Running);

    // another user (another runtime folder) is not blocked by the first
    QProcessEnvironment otherUser = env;
    QDir().mkpath(root + QStringLiteral("/runtime2"));
    QFile::setPermissions(root + QStringLiteral("/runtime2"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    otherUser.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime2"));
    otherUser.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data2"));
    QProcess third;
    third.setProcessEnvironment(otherUser);
    third.start(program, {});
    ASSERT_TRUE(third.waitForStarted());
    QTest::qWait(1500);
    EXPECT_FALSE(QString::fromUtf8(third.readAllStandardError()).contains(QStringLiteral("Программа уже запущена")));
    third.kill();
    third.waitForFinished();

    // On Unix, terminate sends SIGTERM. If the program has not ended after 5 s it is killed.
    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished();
    }
}

TEST(Termination, TermAndHangUpCloseTheProgram)
{
    // For SIGTERM and then SIGHUP, the program runs in the same root, which programEnvironment
    // wipes each round. After the signal it must end within 10 s with a normal exit status and
    // code 0, and its lock file must be gone.
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const QString root = tempFolder() + QStringLiteral("/signal");
        QProcess program;
        program.setProcessEnvironment(programEnvironment(root));
        program.start(QStringLiteral(ZELVAR_BINARY), {});
        ASSERT_TRUE(waitUntilRunning(program, root)) << program.readAllStandardError().toStdString();
        // ::kill sends the chosen signal, whereas QProcess::kill would send SIGKILL.
        ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0);
        const bool ended = program.waitForFinished(10000);
        // A program still running after 10 s is killed so it does not outlive the round; ended
        // stays false, so the check below fails.
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        EXPECT_TRUE(ended);
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        // it closed as the close command does: its lock is gone
        EXPECT_TRUE(QDir(root + QStringLiteral("/runtime")).entryList({QStringLiteral("zelvar-*.lock")}).isEmpty());
    }
}

} // namespace
