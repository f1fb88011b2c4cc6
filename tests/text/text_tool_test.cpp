/*
 * Runs the command-line text tool in-process through runTextTool, with standard input, output and
 * errors replaced by strings. Each command reads its input line by line and writes one output line
 * per input line. A failing line gives an empty output line plus an error naming the line number,
 * and the exit code becomes 1 while later lines are still processed. Wrong arguments give code 2
 * and a usage text. The --data option points the shared Declension at a folder holding an
 * exceptions file, so the last test resets it afterwards.
 */
#include "text/declension.h"
#include "text/text_tool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelvar::text;

namespace {

struct ToolRun
{
    int code;
    QString out;
    QString err;
};

// Hands the tool strings in place of the console streams, so a test sees exactly what was written
// along with the return code.
ToolRun run(const QStringList &args, const QString &input)
{
    QString in = input, out, err;
    QTextStream inStream(&in), outStream(&out), errStream(&err);
    const int code = runTextTool(args, inStream, outStream, errStream);
    return {code, out, err};
}

TEST(TextToolTest, DeclinesLineByLine)
{
    // The second name keeps its surname in case 2 while the given name and patronymic decline.
    ToolRun r = run({QStringLiteral("fio"), QStringLiteral("2")},
                QStringLiteral("Иванов Иван Иванович\nСоловей Мария Ильинична\n"));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, QStringLiteral("Иванова Ивана Ивановича\nСоловей Марии Ильиничны\n"));
    EXPECT_TRUE(r.err.isEmpty());

    // The gender comes from the argument rather than from the name, since initials carry no hint
    // of it.
    r = run({QStringLiteral("fio-gender"), QStringLiteral("3"), QStringLiteral("male")},
            QStringLiteral("Соловей И.И.\n"));
    EXPECT_EQ(r.out, QStringLiteral("Соловью И.И.\n"));

    // "all" prints the five forms joined by |, the same layout as the full-names data file.
    r = run({QStringLiteral("office"), QStringLiteral("all")}, QStringLiteral("дежурная часть\n"));
    EXPECT_EQ(r.out, QStringLiteral("дежурная часть|дежурной части|дежурной части|дежурную часть|дежурной частью\n"));

    // The surname is shared, so only the given name decides between ж and м.
    r = run({QStringLiteral("gender")}, QStringLiteral("Ким Ольга\nКим Олег\n"));
    EXPECT_EQ(r.out, QStringLiteral("ж\nм\n"));
}

TEST(TextToolTest, BadLinesAreReportedWithTheirNumberAndDoNotStopTheRest)
{
    ToolRun r = run({QStringLiteral("sum")}, QStringLiteral("1521.30\nсто\n2000.05\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, QStringLiteral("одна тысяча пятьсот двадцать один рубль 30 копеек\n\n"
                                    "две тысячи рублей 05 копеек\n"));
    // The bad line is quoted in «» after its number; only that prefix is checked.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("строка 2: «сто»"))) << r.err.toStdString();

    // The second line ends in \r\n, yet its error quotes the date without it, and a bare month
    // number 12 is accepted.
    r = run({QStringLiteral("month")}, QStringLiteral("05.05.2012\n31.02.2012\r\n12\n"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, QStringLiteral(" мая\n\n декабря\n"));
    EXPECT_EQ(r.err, QStringLiteral("строка 2: \"31.02.2012\" - такой даты нет!\n"));
}

TEST(TextToolTest, WrongArgumentsShowTheUsage)
{
    // Each list is wrong in a different way: no command, no case, a case above 5, an unknown
    // gender, an unknown command.
    for (const QStringList &args : {QStringList{}, QStringList{QStringLiteral("fio")},
                                    QStringList{QStringLiteral("fio"), QStringLiteral("6")},
                                    QStringList{QStringLiteral("fio-gender"), QStringLiteral("2"), QStringLiteral("x")},
                                    QStringList{QStringLiteral("declension")}}) {
        const ToolRun r = run(args, QString());
        EXPECT_EQ(r.code, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("zelvar-text")));
    }
}

TEST(TextToolTest, ChecksAndUsesTheExceptionsFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(QDir(folder.path()).filePath(QString::fromLatin1(kExceptionsFileName)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Дюма|Дюма|Дюма|Дюма|Дюма\nДюма|Дюма\n").toUtf8());
    file.close();

    ToolRun r = run({QStringLiteral("--data"), folder.path(), QStringLiteral("check")}, QString());
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("строка 2:"))) << r.err.toStdString();

    // The bad entry does not block the good one: the surname stays undeclined in case 2 while the
    // rest declines, and the bad line is reported again.
    r = run({QStringLiteral("--data"), folder.path(), QStringLiteral("fio"), QStringLiteral("2")},
            QStringLiteral("Дюма Жанна Петровна\n"));
    EXPECT_EQ(r.out, QStringLiteral("Дюма Жанны Петровны\n"));
    EXPECT_TRUE(r.err.contains(QStringLiteral("строка 2:")));
    // Clears the folder the tool set on the shared object, so later tests decline without these
    // exceptions.
    Declension::shared().setDataFolder(QString());
}

} // namespace
