/*
 * Runs the program from launch to its message loop. runProgram picks the dialog backend, loads the
 * local settings, takes the per-user lock named by the [Programm] Sema value and hands over to
 * Startup. Startup::start writes setup.ini and an embedded database on a first start, then creates
 * and connects the data module. It refuses a database whose Ver_DB differs from the built-in
 * schema version, then builds the main window, wires its commands, runs every added registrar and
 * installs the termination-signal handling. Startup owns the data module, the main window and the
 * signal object.
 */
#include "app/startup.h"

#include "app/backup_commands.h"
#include "app/form_storage.h"
#include "app/single_instance.h"
#include "app/termination_signals.h"
#include "app/tf_about.h"
#include "app/tf_cnt_grid.h"
#include "app/tf_edit_regnom.h"
#include "app/tf_main.h"
#include "app/tf_params.h"
#include "app/tf_test_dll.h"
#include "app/window_catalog.h"
#include "data/application_title.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "data/database_error.h"
#include "base/ini_file.h"
#include "text/declension.h"
#include "ui/dialog_prompts.h"
#include "ui/dialogs.h"
#include "ui/russian_translations.h"
#include "ui/stderr_dialogs.h"
#include "ui/wait_form.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace zelvar {

namespace {

// The version a database must report in its Ver_DB parameter; any other text, an empty one
// included, stops start-up.
const QString kVersion = QString::fromLatin1(DatabaseCreator::kSchemaVersion);

std::vector<Startup::Registrar> &registrars()
{
    // A function-local static exists from its first use, so addRegistrar works whichever file
    // calls it first, even during static initialisation.
    static std::vector<Startup::Registrar> list;
    return list;
}

} // namespace

Startup::Startup(LocalConfig config)
    : m_config(std::move(config))
{
}

Startup::~Startup()
{
    // Reverse order of creation: the signal object goes before the main window it is connected to.
    // The main window, whose command handlers hold a raw pointer to the data module, goes before
    // that module.
    m_signals.reset();
    m_main.reset();
    m_dm.reset();
}

void Startup::addRegistrar(Registrar registrar)
{
    registrars().push_back(std::move(registrar));
}

bool Startup::prepareFirstStart(LocalConfig &config, QString *error)
{
    // An existing setup.ini means this is not a first start, and config is left as loaded.
    if (QFile::exists(config.setupIniPath()))
        return true;
    if (!QDir().mkpath(config.localDataPath)) {
        *error = QStringLiteral("Не удалось создать папку %1").arg(config.localDataPath);
        return false;
    }
    const QString database = config.localDataPath + QStringLiteral("/zelvar.fdb");
    // An existing database file is reused as it is; only setup.ini is written for it.
    if (!QFile::exists(database)) {
        auto notice = ui::Show_Wait_Form(QStringLiteral("Создание базы данных..."));
        fb::ConnectParams params;
        params.database = database;
        params.user = config.user;
        params.password = config.password;
        DatabaseCreator creator;
        QString failures;
        // Each failed statement adds up to 200 of its characters and its error; the report shown
        // is cut to 2000 characters.
        creator.setErrorHandler([&](const QString &statement, const QString &e) {
            failures += statement.left(200) + QLatin1Char('\n') + e + QLatin1Char('\n');
        });
        try {
            if (!creator.create(params, false).ok()) {
                *error = QStringLiteral("Не удалось создать базу данных %1:\n%2").arg(database, failures.left(2000));
                return false;
            }
        } catch (const DatabaseError &e) {
            *error = QStringLiteral("Не удалось создать базу данных %1:\n%2").arg(database, e.message());
            return false;
        }
    }
    IniFile ini(config.setupIniPath());
    ini.setOwnerOnly(true);  // the database password is kept here
    // Server is left empty for the embedded database, and RecordLimit starts at 500.
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("Server"), QString());
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("DataBasePath"), database);
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("RecordLimit"), QStringLiteral("500"));
    if (!ini.save()) {
        *error = QStringLiteral("Не удалось записать %1").arg(config.setupIniPath());
        return false;
    }
    // The in-memory config is brought in line with the file just written, so the data module
    // created next opens the new database.
    config.server.clear();
    config.dataBasePath = database;
    return true;
}

bool Startup::start()
{
    setApplicationTitle(QStringLiteral("Административная комиссия"));

    QString error;
    if (!prepareFirstStart(m_config, &error)) {
        ui::dialogs().error(nullptr, error);
        m_exitCode = 1;
        return false;
    }
    FormStorage::setIniPath(m_config.setupIniPath());
    text::Declension::shared().setDataFolder(m_config.dataPath);

    m_dm = std::make_unique<TDM>(m_config, ui::dialogPrompts());
    QApplication::processEvents();
    try {
        m_dm->connectDatabase();
    } catch (const DatabaseError &e) {
        ui::dialogs().message(nullptr, ui::Dialogs::Icon::Critical, QStringLiteral("Error DataBase"), e.message(),
                              QMessageBox::Ok, QMessageBox::Ok);
    }
    // Not connected, with or without an exception, ends with exit code 1.
    if (!m_dm->isConnected()) {
        m_dm.reset();
        m_exitCode = 1;
        return false;
    }
    // The parameters dataset is opened before the version parameter is read from the data module.
    m_dm->dataset(QStringLiteral("dParams"))->open();

    const QString found = m_dm->param(QStringLiteral("Ver_DB"));
    // On a mismatch the connection is closed and the data module dropped before the script dialog
    // opens with the local settings. The program then ends with code 0 instead of running.
    if (found != kVersion) {
        ui::dialogs().error(nullptr, QStringLiteral("Текущая версия БД - ") + found + QStringLiteral(". \n\r")
                                         + QStringLiteral("Внимание! Требуется обновление БД до версии ") + kVersion);
        m_dm->Close_ds();
        m_dm->disconnectDatabase();
        m_dm.reset();
        TfTestDll scripts(nullptr, m_config);
        ui::dialogs().exec(&scripts);
        m_exitCode = 0;
        return false;
    }

    // The wait notice stays up while the datasets open and the main window is built, and is
    // dropped just before the window is shown.
    auto notice = ui::Show_Wait_Form(QStringLiteral("Запуск программы..."));
    // A failure to open the datasets is reported but does not stop start-up.
    if (!m_dm->OpenDs(&error))
        ui::dialogs().error(nullptr, QStringLiteral("Ошибка открытия таблицы БД! Обратитесь к администратору"));

    m_main = std::make_unique<TfMain>();
    // Commands are wired before the registrars run, so a registrar that sets the same command name
    // replaces the handler set here.
    wireCommands();
    for (const Registrar &registrar : registrars())
        registrar(m_main.get());
    notice.reset();
    m_main->showAsLeft();
    // Installed after the engine is loaded, which sets handlers of its own.
    m_signals = std::make_unique<TerminationSignals>();
    // SIGTERM or SIGHUP ends the program through closeWithoutAsking, which saves the state and
    // drops pending edits rather than asking.
    QObject::connect(m_signals.get(), &TerminationSignals::received, m_main.get(), &TfMain::closeWithoutAsking);
    return true;
}

void Startup::wireCommands()
{
    WindowCatalog &catalog = WindowCatalog::instance();
    catalog.registerFactory(QStringLiteral("TfParams"), [](TfFormStyle::Mode mode, QWidget *parent) {
        return new TfParams(mode, parent);
    });
    // The handlers capture raw pointers to the main window and the data module. Both are owned by
    // this Startup, which lives until after the message loop in runProgram returns.
    TfMain *main = m_main.get();
    main->setCommandHandler(QStringLiteral("cmd:number_case"), [main] { RunningNumberCommands::editCaseNumber(main); });
    main->setCommandHandler(QStringLiteral("cmd:number_notice"), [main] { RunningNumberCommands::editNoticeNumber(main); });
    main->setCommandHandler(QStringLiteral("cmd:number_meeting"), [main] { RunningNumberCommands::editMeetingNumber(main); });
    main->setCommandHandler(QStringLiteral("cmd:record_limit"), [main] {
        // Param_Query is rebuilt only when the dialog closed with OK.
        if (TfCnt_Grid::run(main))
            main->SetParam_Query();
    });
    main->setCommandHandler(QStringLiteral("cmd:about"), [main] { TForm22::run(main); });
    TDM *dm = m_dm.get();
    main->setCommandHandler(QStringLiteral("cmd:backup"), [main, dm] { BackupCommands::backup(main, *dm); });
    main->setCommandHandler(QStringLiteral("cmd:restore"), [main, dm] { BackupCommands::restore(main, *dm); });
    main->setCommandHandler(QStringLiteral("cmd:scripts"), [main] {
        // The script dialog reads the local settings afresh through LocalConfig::load rather than
        // using the ones held here.
        TfTestDll scripts(main, LocalConfig::load());
        ui::dialogs().exec(&scripts);
    });

}

int runProgram(QApplication &app)
{
    static ui::StderrDialogs headless;
    // Only the exact value 1 selects the StderrDialogs backend; the static object outlives every
    // dialog shown through it.
    if (qEnvironmentVariable("ZELVAR_HEADLESS_DIALOGS") == QLatin1String("1"))
        ui::setDialogs(&headless);

    ui::installRussianTranslations();
    LocalConfig config = LocalConfig::load();
    const IniFile ini(config.setupIniPath());
    // The lock is named after the Sema value in [Programm], with a default when it is absent.
    // guard is declared before startup, so the lock is held until the message loop has ended and
    // startup has been destroyed.
    SingleInstanceGuard guard(ini.value(QStringLiteral("Programm"), QStringLiteral("Sema"), QStringLiteral("Ostrel")));
    if (guard.alreadyRunning()) {
        ui::dialogs().warning(nullptr, QStringLiteral("Программа уже запущена! Возможно она свернута и находится на панели задач."));
        return 0;
    }
    Startup startup(config);
    // A refused start returns its exit code without entering the message loop.
    if (!startup.start())
        return startup.exitCode();
    return app.exec();
}

} // namespace zelvar
