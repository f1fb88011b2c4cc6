#include "data/database_creator.h"
#include "data/database_error.h"
#include "data/local_config.h"

#include "app/command_line_password.h"
#include "app/startup.h"
#include "cases/tf_adress.h"
#include "reference/reference_windows.h"

#include <QApplication>
#include <QStyle>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QIcon>
#include <QTextStream>

#include <cstdio>

namespace {

int createDatabase(const QCommandLineParser &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    fb::ConnectParams params;
    params.database = args.value(QStringLiteral("create-database"));
    params.user = args.value(QStringLiteral("user"));
    params.password = zelvar::commandLinePassword(args, [] { return zelvar::readHiddenLine(QStringLiteral("Пароль: ")); });

    zelvar::DatabaseCreator creator;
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

} // namespace

namespace {

// Qt's own options of a windowed program, which QApplication takes out of
// the arguments itself; the value-taking ones are followed by their value.
bool isQtWindowOption(const QByteArray &argument, bool *takesValue)
{
    static const QByteArrayList withValue{"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon",
                                          "icon", "session", "display", "name", "style", "stylesheet"};
    static const QByteArrayList flags{"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
    QByteArray name = argument.mid(argument.startsWith("--") ? 2 : 1);
    if (name.startsWith("qmljsdebugger=") || name.startsWith("style=") || name.startsWith("stylesheet=")) {
        *takesValue = false;
        return true;
    }
    *takesValue = withValue.contains(name);
    return *takesValue || flags.contains(name);
}

// The command-line path runs without a display: every option that is not
// Qt's own window option goes there, so that an unknown one is refused on
// the terminal instead of opening (or failing to open) the main window.
bool wantsCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--")
            return false;
        bool takesValue = false;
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
    if (!wantsCommandLine(argc, argv)) {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Zelvar"));
        QApplication::setOrganizationName(QStringLiteral("Zelvar"));
        QApplication::setApplicationVersion(QStringLiteral(ZELVAR_VERSION));
        QApplication::setDesktopFileName(QStringLiteral("org.zelvar.Zelvar"));
        QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zelvar.Zelvar"),
                                                     QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView)));
        zelvar::Startup::addRegistrar([](zelvar::TfMain *main) { zelvar::registerReferenceWindows(main); });
        zelvar::Startup::addRegistrar([](zelvar::TfMain *main) { zelvar::registerAddressRegistry(main); });
        return zelvar::runProgram(app);
    }
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Zelvar"));
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvar"));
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
    if (!args.parse(app.arguments())) {
        QTextStream err(stderr);
        const QStringList unknown = args.unknownOptionNames();
        if (!unknown.isEmpty())
            err << "zelvar: неизвестный параметр " << (unknown.first().size() == 1 ? "-" : "--") << unknown.first()
                << " (список параметров: zelvar --help)\n";
        else
            err << "zelvar: " << args.errorText() << "\n";
        return 2;
    }
    args.process(app); // --help, --help-all and --version print and exit; the line is known to parse

    if (args.isSet(QStringLiteral("create-database")))
        return createDatabase(args);

    return 0;
}
