/*
 * Starts the program either as the windowed registry or as a one-shot terminal command, chosen by
 * scanning argv before any Qt application object exists. The windowed path registers the windows
 * of each part with Startup and TfList, then hands control to runProgram. The terminal path builds
 * a QCoreApplication, or a QGuiApplication on the offscreen platform when a register must be
 * painted, declares every option on one QCommandLineParser and dispatches to the first command
 * set: backup or restore, database creation, document printing, template conversion, register
 * printing. Commands give 0 on success, 1 when the work failed and 2 when the command line itself
 * was incomplete.
 */
#include "data/backup_restore.h"
#include "data/database_creator.h"
#include "data/database_error.h"
#include "data/local_config.h"

#include "app/command_line_password.h"
#include "app/startup.h"
#include "cases/tf_adress.h"
#include "cases/tf_file_doc.h"
#include "cases/tf_reg_prot.h"
#include "data/data_module.h"
#include "data/user_prompts.h"
#include "documents/card_print_command.h"
#include "documents/case_document.h"
#include "documents/case_file_print.h"
#include "documents/word_session.h"
#include "documents/office_convert.h"
#include "documents/register_print.h"
#include "documents/tf_print_reestr.h"
#include "documents/tf_report_designer.h"
#include "documents/tf_sposok_doc_delo.h"
#include "base/value_error.h"
#include "lists/tf_list.h"
#include "lists/list_windows.h"
#include "meetings/meeting_windows.h"
#include "reference/reference_windows.h"

#include <QApplication>
#include <QStyle>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Creates the database named by --create-database as --user, filling it with demo data when --demo
// is set. Each failing script statement is printed with its error on stderr and creation goes on;
// the result counts them, and any count makes the exit 1. A DatabaseError thrown by the creator
// ends the command with its message, also as 1.
int createDatabase(const QCommandLineParser &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    fb::ConnectParams params;
    params.database = args.value(QStringLiteral("create-database"));
    // --user has the default SYSDBA, so value() returns it here even when the option is absent.
    params.user = args.value(QStringLiteral("user"));
    // The prompt is passed as a callable, so the terminal is read only if commandLinePassword
    // calls it.
    params.password = zelvar::commandLinePassword(args, [] { return zelvar::readHiddenLine(QStringLiteral("Пароль: ")); });

    zelvar::DatabaseCreator creator;
    // Both handlers capture the streams by reference; they run inside create(), while the streams
    // are still alive.
    creator.setErrorHandler([&](const QString &statement, const QString &error) {
        err << "------- STATEMENT --------\n" << statement << "\n-------   ERROR   --------\n" << error << "\n";
        err.flush();
    });
    creator.setMessageHandler([&](const QString &message) {
        out << message << "\n";
        out.flush();
    });
    try {
        const auto result = creator.create(params, args.isSet(QStringLiteral("demo")));
        if (!result.ok()) {
            err << "Не удалось создать базу данных: операторов с ошибками " << result.failed << "\n";
            return 1;
        }
        out << "База данных создана: " << params.database << "\n";
        return 0;
    } catch (const zelvar::DatabaseError &e) {
        err << "Не удалось создать базу данных: " << e.message() << "\n";
        return 1;
    }
}

// The database of setup.ini, or the one named on the command line, and the
// login for its service manager: this machine's for an embedded database,
// the server's over TCP otherwise.
struct Target
{
    QString database;
    zelvar::ServiceLogin login;
};

Target target(const QCommandLineParser &args)
{
    const zelvar::LocalConfig config = zelvar::LocalConfig::load();
    Target t;
    t.database = args.isSet(QStringLiteral("database")) ? args.value(QStringLiteral("database")) : config.dataBasePath;
    t.login.server = args.isSet(QStringLiteral("server")) ? args.value(QStringLiteral("server")) : config.server;
    // An empty server means the local protocol; any server name, from either source, means TCP.
    t.login.protocol = QLatin1String(t.login.server.isEmpty() ? zelvar::ServiceLogin::kLocal : zelvar::ServiceLogin::kTcp);
    t.login.user = args.isSet(QStringLiteral("user")) ? args.value(QStringLiteral("user")) : config.user;
    // A password given on the line, in the environment or at the prompt;
    // otherwise the one setup.ini keeps.
    const bool given = args.isSet(QStringLiteral("password")) || args.isSet(QStringLiteral("ask-password"))
                       || qEnvironmentVariableIsSet(zelvar::kPasswordVariable);
    t.login.password = given ? zelvar::commandLinePassword(args, [] { return zelvar::readHiddenLine(QStringLiteral("Пароль: ")); })
                             : config.password;
    return t;
}

// Runs --backup when it is set and --restore otherwise, since main calls it only for one of them;
// --backup wins when both are given. Every line the tool reports through onLine goes to stdout at
// once, flushed each time. A restore needs --to for the new file and also receives the target
// database; a missing --to is a usage error (2), and a failed run prints the outcome's error and
// gives 1.
int backupOrRestore(const QCommandLineParser &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const Target t = target(args);
    const auto onLine = [&](const QString &line) {
        out << line << "\n";
        out.flush();
    };
    zelvar::BackupRestore::Outcome result;
    if (args.isSet(QStringLiteral("backup"))) {
        const QString file = args.value(QStringLiteral("backup"));
        result = zelvar::BackupRestore::backup(t.login, t.database, file, onLine);
        if (result.ok)
            out << "Архив базы данных " << t.database << " записан в файл " << file << "\n";
    } else {
        const QString file = args.value(QStringLiteral("restore"));
        const QString newDatabase = args.value(QStringLiteral("to"));
        if (newDatabase.isEmpty()) {
            err << "Для восстановления укажите новый файл базы данных: --to NEW.fdb\n";
            return 2;
        }
        result = zelvar::BackupRestore::restore(t.login, file, newDatabase, t.database, onLine);
        if (result.ok)
            out << "База данных восстановлена из архива " << file << " в файл " << newDatabase << " (версия БД - "
                << result.version << ")\n";
    }
    if (!result.ok) {
        err << result.error << "\n";
        return 1;
    }
    return 0;
}

// The data module's messages on the terminal: nobody is there to answer.
class ConsolePrompts : public zelvar::UserPrompts
{
public:
    // Errors and warnings go to stderr without their caption; information messages are dropped.
    void error(const QString &text, const QString &) override { say(text); }
    void information(const QString &, const QString &) override {}
    void warning(const QString &text, const QString &) override { say(text); }
    // Every question is answered no, so a command never waits for a confirmation.
    bool askWarning(const QString &) override { return false; }

private:
    static void say(const QString &text)
    {
        QTextStream err(stderr);
        err << text << "\n";
    }
};

// Empty when the option is missing or its value is not a whole number: an absent --case and --case
// 12a both give nullopt, --case 12 gives 12.
std::optional<int> numberOption(const QCommandLineParser &args, const QString &name)
{
    bool ok = false;
    const int value = args.value(name).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The settings of setup.ini with the database the command line names.
zelvar::LocalConfig commandLineConfig(const QCommandLineParser &args)
{
    zelvar::LocalConfig config = zelvar::LocalConfig::load();
    if (args.isSet(QStringLiteral("database")))
        config.dataBasePath = args.value(QStringLiteral("database"));
    if (args.isSet(QStringLiteral("server")))
        config.server = args.value(QStringLiteral("server"));
    // Only --database without --server empties the server, so a file named on the line is opened
    // embedded even when setup.ini names a server; target(), used by backup and restore, keeps
    // setup.ini's server instead.
    if (args.isSet(QStringLiteral("database")) && !args.isSet(QStringLiteral("server")))
        config.server.clear();
    return config;
}

// Connects the data module of a command; false, told on the terminal,
// when the database refused.
bool connectForCommand(zelvar::TDM &dm)
{
    // An embedded database that is not there is told plainly, before the
    // engine says it in its own words.
    if (dm.config().server.trimmed().isEmpty() && !QFileInfo(dm.config().dataBasePath).isFile()) {
        // The check is made only when the server is blank after trimming; a directory also fails
        // isFile().
        QTextStream(stderr) << "Файл базы данных не найден: " << dm.config().dataBasePath << "\n";
        return false;
    }
    try {
        dm.connectDatabase();
        return true;
    } catch (const zelvar::ValueError &e) {
        QTextStream(stderr) << "Не удалось подключиться к базе данных " << dm.config().databaseName() << ": "
                            << e.message() << "\n";
        return false;
    }
}

// Fills one case document from its template and writes it, for batch
// printing by an office: the same filling as the program's own.
int printDocument(const QCommandLineParser &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Both numbers are needed; a missing and a non-numeric value fail the check alike.
    const auto kind = numberOption(args, QStringLiteral("print-document"));
    const auto caseId = numberOption(args, QStringLiteral("case"));
    if (!kind || !caseId) {
        err << "Укажите вид документа и дело числами: --print-document KIND --case ID\n";
        return 2;
    }
    const zelvar::LocalConfig config = commandLineConfig(args);
    // Without --out the document goes to the working directory under the case and the kind: case
    // 17 and kind 3 give Документ_17_3.odt.
    const QString path = args.isSet(QStringLiteral("out"))
                             ? args.value(QStringLiteral("out"))
                             : QStringLiteral("Документ_%1_%2.odt").arg(*caseId).arg(*kind);

    ConsolePrompts prompts;
    // The data module reports through ConsolePrompts, so its messages reach stderr and its
    // questions are declined.
    zelvar::TDM dm(config, prompts);
    if (!connectForCommand(dm))
        return 1;
    zelvar::documents::CaseDocument document(dm);
    if (!document.write(*caseId, *kind, path)) {
        err << document.error() << "\n";
        return 1;
    }
    // fromStoredCopy() tells whether the file is the copy kept with the case rather than a fresh
    // filling, and picks the message.
    out << (document.fromStoredCopy() ? "Сохраненная в деле копия документа записана в файл " : "Документ записан в файл ")
        << QFileInfo(path).absoluteFilePath() << "\n";
    return 0;
}

// Writes a register of one day or a period as PDF, as the register
// window would print it; the cases are not marked as printed, since
// nothing was printed yet.
int printRegister(const QCommandLineParser &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Null for a register name that registerDescription does not know, which, like a missing
    // --from or --out, is a usage error.
    const zelvar::documents::RegisterDescription *description =
        zelvar::documents::registerDescription(args.value(QStringLiteral("print-register")));
    if (!description || !args.isSet(QStringLiteral("from")) || !args.isSet(QStringLiteral("out"))) {
        err << "Укажите реестр, даты и файл: --print-register protocols|notices --from ДД.ММ.ГГГГ "
               "[--to ДД.ММ.ГГГГ] [--repeat] --out ФАЙЛ.pdf\n";
        return 2;
    }
    zelvar::documents::RegisterSelection selection;
    selection.way = zelvar::documents::RegisterSelection::Way::Period;
    selection.from = args.value(QStringLiteral("from"));
    // Without --to the period is the single day of --from.
    selection.to = args.isSet(QStringLiteral("to")) ? args.value(QStringLiteral("to")) : selection.from;
    // --repeat also takes cases already printed in this register.
    selection.repeat = args.isSet(QStringLiteral("repeat"));
    const zelvar::LocalConfig config = commandLineConfig(args);
    ConsolePrompts prompts;
    zelvar::TDM dm(config, prompts);
    if (!connectForCommand(dm))
        return 1;
    zelvar::documents::RegisterPrint reg(dm, *description);
    if (!reg.select(selection))
        return 1;
    const QString path = args.value(QStringLiteral("out"));
    QString error;
    if (!reg.writePdf(path, &error)) {
        err << error << "\n";
        return 1;
    }
    // The count printed is the number of rows the selection holds.
    out << description->title << ": " << reg.dataset().rowCount() << " — записан в файл "
        << QFileInfo(path).absoluteFilePath() << "\n";
    return 0;
}

// Converts the templates an office kept for the old word processor (.dot,
// .doc, .rtf) into the templates folder; the placeholders are text and
// come through as they were.
int convertTemplates(const QCommandLineParser &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList files = args.positionalArguments();
    // The format defaults to odt and is compared in lower case, so DOCX is accepted; any other
    // value, or no files, is a usage error.
    const QString format = args.value(QStringLiteral("format")).toLower();
    if (files.isEmpty() || (format != QLatin1String("odt") && format != QLatin1String("docx"))) {
        err << "Укажите файлы шаблонов и формат odt или docx: --convert-templates [--format docx] ФАЙЛ...\n";
        return 2;
    }
    const QString dataPath = zelvar::LocalConfig::load().dataPath;
    // Templates go to --to or to the Шаблоны folder of setup.ini's data path; with neither there
    // is nowhere to write.
    if (!args.isSet(QStringLiteral("to")) && dataPath.isEmpty()) {
        err << "Папка данных программы не задана: укажите папку шаблонов параметром --to\n";
        return 2;
    }
    const QString folder = args.isSet(QStringLiteral("to")) ? args.value(QStringLiteral("to"))
                                                           : QDir(dataPath).filePath(QStringLiteral("Шаблоны"));
    // Converted apart first: a template already in the folder is never
    // replaced (it may be the one the template list names, edited since).
    QTemporaryDir work;
    QString error;
    // Conversion writes into the temporary folder, which is removed with work at the end of the
    // function; conversion errors arrive in error.
    const QStringList converted = zelvar::documents::OfficeConvert::convert(files, format, work.path(), &error);
    QStringList refused;
    QDir().mkpath(folder);
    // Each converted file is copied under its own name; an existing name or a failed copy is
    // recorded in refused and the loop goes on with the rest.
    for (const QString &file : converted) {
        const QString target = QDir(folder).filePath(QFileInfo(file).fileName());
        if (QFileInfo::exists(target))
            refused << QFileInfo(target).fileName() + QStringLiteral(" (уже есть в папке шаблонов)");
        else if (!QFile::copy(file, target))
            refused << QFileInfo(target).fileName() + QStringLiteral(" (нет прав на запись в папку)");
        else
            out << "Шаблон записан: " << target << "\n";
    }
    // Refusals are appended to any conversion error on a new line, so one message reports both.
    if (!refused.isEmpty())
        error += (error.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("Не записаны: ") + refused.join(QStringLiteral(", "));
    // Any error gives 1, even when some templates were written.
    if (!error.isEmpty()) {
        err << error << "\n";
        return 1;
    }
    return 0;
}

} // namespace

namespace {

// Qt's own options of a windowed program, which QApplication takes out of
// the arguments itself; the value-taking ones are followed by their value.
bool isQtWindowOption(const QByteArray &argument, bool *takesValue)
{
    // Names are listed without their leading dashes.
    static const QByteArrayList withValue{"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon",
                                          "icon", "session", "display", "name", "style", "stylesheet"};
    static const QByteArrayList flags{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
    // Strips two dashes or one: --platform and -platform both give platform.
    QByteArray name = argument.mid(argument.startsWith("--") ? 2 : 1);
    // These forms carry their value in the same argument, so nothing after them is skipped.
    if (name.startsWith("qmljsdebugger=") || name.startsWith("style=") || name.startsWith("stylesheet=")) {
        *takesValue = false;
        return true;
    }
    *takesValue = withValue.contains(name);
    // Example: -style fusion is a window option taking the next argument, -reverse is a flag, and
    // --backup is neither and gives false.
    return *takesValue || flags.contains(name);
}

// The command-line path runs without a display: every option that is not
// Qt's own window option goes there, so that an unknown one is refused on
// the terminal instead of opening (or failing to open) the main window.
bool wantsCommandLine(int argc, char *argv[])
{
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        // Everything after -- is positional, and positional arguments alone never ask for the
        // command-line path.
        if (a == "--")
            return false;
        bool takesValue = false;
        // A lone - or a word without a dash is not an option and is passed over.
        if (a.startsWith('-') && a.size() > 1) {
            if (!isQtWindowOption(a, &takesValue))
                return true;
            if (takesValue)
                ++i;
        }
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    // With no options, or only Qt's window options, the windowed program starts.
    if (!wantsCommandLine(argc, argv)) {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Zelvar"));
        QApplication::setOrganizationName(QStringLiteral("Zelvar"));
        QApplication::setApplicationVersion(QStringLiteral(ZELVAR_VERSION));
        QApplication::setDesktopFileName(QStringLiteral("org.zelvar.Zelvar"));
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zelvar.Zelvar"),
                                                     QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
        // Each registrar receives the main window (TfMain) when Startup calls it.
        zelvar::Startup::addRegistrar([](zelvar::TfMain *main) { zelvar::registerReferenceWindows(main); });
        zelvar::Startup::addRegistrar([](zelvar::TfMain *main) { zelvar::registerAddressRegistry(main); });
        zelvar::Startup::addRegistrar([](zelvar::TfMain *main) { zelvar::registerListWindows(main); });
        zelvar::Startup::addRegistrar([](zelvar::TfMain *main) { zelvar::registerMeetingWindows(main); });
        zelvar::registerCaseWindows();
        // The case file's "Новый" and "Редактировать" open the case card.
        zelvar::TfList::setCaseCardOpeners(
            {[](QWidget *caseFile) { zelvar::TfReg_Prot::New_Doc(*zelvar::TDM::instance(), caseFile); },
             [](QWidget *caseFile, const QVariant &) { zelvar::TfReg_Prot::Edit_Doc(*zelvar::TDM::instance(), caseFile); }});
        // Each print builds a CaseFilePrint over the shared data module and Word session for that
        // one call.
        zelvar::TfList::setOutputDocumentPrinter([](QWidget *caseFile, int kind) {
            zelvar::documents::CaseFilePrint(*zelvar::TDM::instance(), zelvar::documents::WordSession::instance(), caseFile)
                .print(kind);
        });
        // Its row detail shows the documents of the current case.
        zelvar::documents::registerCaseDocumentsWindow();
        // "Печать" on the proceedings pages of the case card.
        zelvar::documents::registerCardPrinting();
        // The printed registers of the work menu.
        zelvar::documents::TfPrint_reestr::registerWindows();
        // "Редактор шаблонов документов для печати" of the work menu.
        zelvar::Startup::addRegistrar([](zelvar::TfMain *main) { zelvar::documents::registerReportDesigner(main); });
        // runProgram's result is the exit code of the windowed program.
        return zelvar::runProgram(app);
    }
    // A register is painted (fonts, a PDF writer) but never shown: the
    // offscreen platform needs no display.
    bool paints = false;
    // Any argument beginning with --print-register, its --print-register=name form included, means
    // painting.
    for (int i = 1; i < argc; ++i)
        paints = paints || QByteArray(argv[i]).startsWith("--print-register");
    // A platform already set in the environment is kept.
    if (paints && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Either application is held through its QCoreApplication base, so the rest of main treats
    // both alike; it lives until main returns.
    std::unique_ptr<QCoreApplication> application =
        paints ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("Zelvar"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvar"));
    // Set before process(), so --version prints ZELVAR_VERSION.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVAR_VERSION));

    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Zelvar: реестр дел об административных правонарушениях"));
    args.addHelpOption();
    args.addVersionOption();
    args.addOption({QStringLiteral("create-database"),
                    QStringLiteral("Создать базу данных PATH (путь или сервер:путь) из скриптов и выйти."),
                    QStringLiteral("PATH")});
    args.addOption({QStringLiteral("demo"), QStringLiteral("Заполнить создаваемую базу демонстрационными данными.")});
    args.addOption({QStringLiteral("user"), QStringLiteral("Пользователь сервера."), QStringLiteral("USER"),
                    QStringLiteral("SYSDBA")});
    args.addOption({QStringLiteral("password"),
                    QStringLiteral("Пароль пользователя сервера (виден всем пользователям в списке процессов; "
                                   "лучше переменная окружения ZELVAR_PASSWORD или --ask-password)."),
                    QStringLiteral("PASSWORD")});
    args.addOption({QStringLiteral("ask-password"), QStringLiteral("Запросить пароль пользователя сервера с терминала.")});
    args.addOption({QStringLiteral("backup"),
                    QStringLiteral("Записать архив базы данных (из setup.ini или --database) в файл FILE и выйти."),
                    QStringLiteral("FILE")});
    args.addOption({QStringLiteral("restore"),
                    QStringLiteral("Восстановить базу данных из архива FILE в новый файл --to и выйти."),
                    QStringLiteral("FILE")});
    // --to serves three commands: the new database of a restore, the folder of converted templates
    // and the last day of a register period.
    args.addOption({QStringLiteral("to"),
                    QStringLiteral("Новый файл восстанавливаемой базы данных (для --convert-templates: папка; "
                                   "для --print-register: последний день периода)."),
                    QStringLiteral("NEW")});
    args.addOption({QStringLiteral("database"),
                    QStringLiteral("База данных вместо DataBasePath из setup.ini."), QStringLiteral("PATH")});
    args.addOption({QStringLiteral("server"),
                    QStringLiteral("Сервер вместо Server из setup.ini (пустой: встроенный сервер)."),
                    QStringLiteral("SERVER")});
    args.addOption({QStringLiteral("print-document"),
                    QStringLiteral("Заполнить документ вида KIND (SP_VID_DOC_DELO.ID) дела --case по шаблону и выйти."),
                    QStringLiteral("KIND")});
    args.addOption({QStringLiteral("case"), QStringLiteral("Дело (REG_POST.ID) для --print-document."), QStringLiteral("ID")});
    args.addOption({QStringLiteral("out"),
                    QStringLiteral("Файл документа: .odt, .docx или .pdf (PDF через LibreOffice)."), QStringLiteral("FILE")});
    args.addOption({QStringLiteral("print-register"),
                    QStringLiteral("Записать реестр protocols (протоколов) или notices (извещений) за период --from "
                                   "... --to в PDF-файл --out и выйти; дела не отмечаются как напечатанные."),
                    QStringLiteral("REGISTER")});
    args.addOption({QStringLiteral("from"), QStringLiteral("Первый день периода для --print-register (ДД.ММ.ГГГГ)."),
                    QStringLiteral("DATE")});
    args.addOption({QStringLiteral("repeat"),
                    QStringLiteral("Для --print-register: и уже напечатанные в реестре дела (повторная печать).")});
    args.addOption({QStringLiteral("convert-templates"),
                    QStringLiteral("Преобразовать шаблоны (.dot, .doc, .rtf), указанные после параметров, в папку шаблонов "
                                   "(или --to) через LibreOffice и выйти.")});
    // With odt as the default, value("format") is never empty.
    args.addOption({QStringLiteral("format"), QStringLiteral("Формат преобразованных шаблонов: odt или docx."),
                    QStringLiteral("FORMAT"), QStringLiteral("odt")});
    args.addPositionalArgument(QStringLiteral("ФАЙЛ"), QStringLiteral("Шаблоны для --convert-templates."), QStringLiteral("[ФАЙЛ...]"));
    // parse() runs before process() so that a bad line gets this message and exit 2 instead of
    // process() ending the program itself.
    if (!args.parse(app.arguments())) {
        QTextStream err(stderr);
        const QStringList unknown = args.unknownOptionNames();
        // A one-letter unknown name was typed with one dash: x is shown as -x, backp as --backp.
        if (!unknown.isEmpty())
            err << "zelvar: неизвестный параметр " << (unknown.first().size() == 1 ? "-" : "--") << unknown.first()
                << " (список параметров: zelvar --help)\n";
        else
            err << "zelvar: " << args.errorText() << "\n";
        return 2;
    }
    args.process(app); // --help, --help-all and --version print and exit; the line is known to parse

    // The first command set wins, in this order; the others on the line are ignored.
    if (args.isSet(QStringLiteral("backup")) || args.isSet(QStringLiteral("restore")))
        return backupOrRestore(args);

    if (args.isSet(QStringLiteral("create-database")))
        return createDatabase(args);

    if (args.isSet(QStringLiteral("print-document")))
        return printDocument(args);

    if (args.isSet(QStringLiteral("convert-templates")))
        return convertTemplates(args);

    if (args.isSet(QStringLiteral("print-register")))
        return printRegister(args);

    // A line of settings alone, such as --user or --database with no command, ends here doing
    // nothing.
    return 0;
}
