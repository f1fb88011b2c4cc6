/*
 * Runs the text command line: the arguments choose one per-line function, and runLines feeds it
 * each line of the input stream, writing one output line per input line. Declension::shared() is
 * the state that all commands share; its problem handler is made a no-op at the start so that
 * exceptions-file problems are printed once from problems(), and every return path restores an
 * empty handler. Exit codes are 0 for success, 1 when a line or the exceptions file has problems,
 * and 2 for wrong arguments.
 */
#include "text/text_tool.h"

#include "text/dates.h"
#include "text/declension.h"
#include "text/sum_in_words.h"

#include <functional>
#include <optional>

namespace zelvar::text {

namespace {

// One line in, one result or a problem out.
struct LineResult
{
    QString text;
    QString problem;
};

using LineFunction = std::function<LineResult(const QString &)>;

// A failed line writes its problem to err with its 1-based number and leaves an empty line in out,
// so output lines stay aligned with input lines.
int runLines(QTextStream &in, QTextStream &out, QTextStream &err, const LineFunction &function)
{
    int failed = 0;
    int number = 0;
    QString line;
    while (in.readLineInto(&line)) {
        ++number;
        // A trailing carriage return is dropped so that CRLF input declines the same as LF input.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const LineResult result = function(line);
        if (!result.problem.isEmpty()) {
            ++failed;
            err << QStringLiteral("строка %1: %2").arg(number).arg(result.problem) << Qt::endl;
            out << Qt::endl;
        } else {
            out << result.text << Qt::endl;
        }
    }
    out.flush();
    err.flush();
    return failed == 0 ? 0 : 1;
}

// "2" or "all"; nullopt for anything else. 0 stands for "all".
std::optional<int> parseCase(const QString &text)
{
    if (text == u"all" || text == u"все")
        return 0;
    bool ok = false;
    // Only whole numbers 1..5 are kept; "6", "0" or "2x" give nullopt.
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > 5)
        return std::nullopt;
    return value;
}

std::optional<Gender> parseGender(const QString &text)
{
    // toLower lets "M" or "Ж" through; "1" and "0" match the sex codes of GetFIOPadegFS.
    const QString t = text.toLower();
    if (t == u"male" || t == u"m" || t == u"м" || t == u"1")
        return Gender::Male;
    if (t == u"female" || t == u"f" || t == u"ж" || t == u"0")
        return Gender::Female;
    return std::nullopt;
}

// A blank line gives an empty result with no problem. padeg 0 declines into cases 1..5 and joins
// the trimmed forms with "|"; any other padeg gives that single case untrimmed.
LineFunction declining(int padeg, std::function<QString(const QString &, GrammaticalCase)> decline)
{
    return [padeg, decline](const QString &line) -> LineResult {
        if (line.trimmed().isEmpty())
            return {};
        if (padeg != 0)
            return {decline(line, GrammaticalCase(padeg)), {}};
        QStringList forms;
        for (int c = 1; c <= 5; ++c)
            forms << decline(line, GrammaticalCase(c)).trimmed();
        return {forms.join(u'|'), {}};
    };
}

} // namespace

QString textToolUsage()
{
    return QStringLiteral(
        "Использование:\n"
        "  zelvar-text [--data ПАПКА] fio ПАДЕЖ              ФИО, род по отчеству, имени, фамилии\n"
        "  zelvar-text [--data ПАПКА] fio-gender ПАДЕЖ male|female\n"
        "  zelvar-text [--data ПАПКА] office ПАДЕЖ           должности, органы, законы\n"
        "  zelvar-text [--data ПАПКА] gender                 род по ФИО: м или ж\n"
        "  zelvar-text sum                                   сумма прописью\n"
        "  zelvar-text month                                 месяц даты дд.мм.гггг (или номера 1..12) в родительном падеже\n"
        "  zelvar-text --data ПАПКА check                    проверка файла исключений\n"
        "ПАДЕЖ: 1..5 (именительный .. творительный) или all (все пять через «|»).\n"
        "Строки читаются со стандартного ввода, результат - по строке на строку.\n"
        "ПАПКА - общая папка данных с файлом padeg_exceptions.txt.\n");
}

int runTextTool(const QStringList &arguments, QTextStream &in, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    Declension &declension = Declension::shared();
    // The problems of the exceptions file are printed from problems() below.
    declension.setProblemHandler([](const QString &) {});
    // Restores the empty handler, prints the help to err and returns 2.
    auto usage = [&]() {
        declension.setProblemHandler({});
        err << textToolUsage();
        err.flush();
        return 2;
    };

    // --data is read only as the first argument with its folder, and it is removed so that the
    // command's argument counts below do not include it.
    if (args.size() >= 2 && args[0] == u"--data") {
        declension.setDataFolder(args[1]);
        args = args.mid(2);
    }
    if (args.isEmpty())
        return usage();
    const QString command = args[0];

    // check needs a data folder, so without --data it prints the usage instead.
    if (command == u"check" && args.size() == 1) {
        if (declension.dataFolder().isEmpty())
            return usage();
        const QStringList problems = declension.problems();
        declension.setProblemHandler({});
        for (const QString &p : problems)
            err << p << Qt::endl;
        out << (problems.isEmpty() ? QStringLiteral("Файл исключений в порядке: ") + declension.exceptionsFilePath()
                                   : QStringLiteral("Ошибок в файле исключений: %1").arg(problems.size()))
            << Qt::endl;
        return problems.isEmpty() ? 0 : 1;
    }

    LineFunction function;
    // Each command needs an exact number of arguments; any other count falls through to the usage.
    if ((command == u"fio" || command == u"office") && args.size() == 2) {
        const std::optional<int> padeg = parseCase(args[1]);
        if (!padeg)
            return usage();
        if (command == u"fio")
            function = declining(*padeg, [&](const QString &s, GrammaticalCase c) { return declension.fullName(s, c); });
        else
            function = declining(*padeg, [&](const QString &s, GrammaticalCase c) { return declension.office(s, c); });
    } else if (command == u"fio-gender" && args.size() == 3) {
        const std::optional<int> padeg = parseCase(args[1]);
        const std::optional<Gender> gender = parseGender(args[2]);
        if (!padeg || !gender)
            return usage();
        const Gender g = *gender;
        // The gender is captured by value, while the Declension reference stays valid because the
        // function runs only within this call.
        function = declining(*padeg, [&, g](const QString &s, GrammaticalCase c) { return declension.personName(s, g, c); });
    } else if (command == u"gender" && args.size() == 1) {
        function = [&](const QString &line) -> LineResult {
            if (line.trimmed().isEmpty())
                return {};
            // Any gender but Female, Unknown included, prints "м".
            return {declension.genderOf(line) == Gender::Female ? QStringLiteral("ж") : QStringLiteral("м"), {}};
        };
    } else if (command == u"sum" && args.size() == 1) {
        function = [](const QString &line) -> LineResult {
            if (line.trimmed().isEmpty())
                return {};
            const std::optional<QString> words = sumInWords(line);
            if (!words)
                return {{}, QStringLiteral("«%1» - не сумма от 0 до 999 999 999,99").arg(line.trimmed())};
            return {*words, {}};
        };
    } else if (command == u"month" && args.size() == 1) {
        function = [](const QString &line) -> LineResult {
            if (line.trimmed().isEmpty())
                return {};
            bool isNumber = false;
            // A bare number is tried first: "3" gives monthGenitive(3), while "13" or "05.03.2020"
            // go on to be read as a date.
            const int number = line.trimmed().toInt(&isNumber);
            if (isNumber && number >= 1 && number <= 12)
                return {monthGenitive(number), {}};
            const std::optional<QString> month = monthGenitiveOfText(line);
            if (!month)
                return {{}, notADateMessage(line.trimmed())};
            return {*month, {}};
        };
    } else {
        return usage();
    }

    // The problems of the exceptions file come ahead of the results.
    for (const QString &problem : declension.problems())
        err << problem << Qt::endl;
    const int code = runLines(in, out, err, function);
    // The handler is restored only after all lines, since declining them may still report
    // problems.
    declension.setProblemHandler({});
    return code;
}

} // namespace zelvar::text
