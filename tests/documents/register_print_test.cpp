// The printed registers: the sheet as PDF, the selection of the window,
// and the marks that only a real print sets, all or none.
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "documents/register_print.h"
#include "documents/report_layout.h"
#include "documents/report_preview.h"
#include "documents/report_renderer.h"
#include "documents/tf_print_reestr.h"
#include "support/data_module_fixture.h"
#include "support/test_database.h"
#include "ui/date_edit.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvar::test {
namespace {

using documents::RegisterPrint;
using documents::RegisterSelection;
using documents::ReportPreview;
using documents::TfPrint_reestr;

// The day on which the test cases are received. The register windows open with their date set to
// it.
const QDate kDay(2026, 11, 16);

// Returns only the standard output of the tool, waiting up to a minute. If the tool is missing or
// fails to start, the result is empty.
QString output(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo. It returns -1 when the line is absent, so a missing tool
// fails every expected page count instead of matching one.
int pdfPages(const QString &pdf)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(output(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of each page.
QStringList pdfPageTexts(const QString &pdf)
{
    // pdftotext ends each page with a form feed. SkipEmptyParts drops the empty piece after the
    // last one, so the list has one entry per page. -layout keeps the cells of a row on one text
    // line.
    return output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
        .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

// A word of the PDF with its box in points.
struct Word
{
    QString text;
    // Coordinates are in PDF points, as pdftotext -bbox reports them. yMin is the top edge and y
    // grows down the page, which the row-order check relies on.
    double xMin, yMin, xMax, yMax;
};

// Parses the word elements of the -bbox HTML. Captures 1 to 4 are the box and capture 5 is the
// text. The regex is static, so it is compiled once for all calls.
QList<Word> pdfWords(const QString &pdf)
{
    QList<Word> words;
    const QString html = output(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << Word{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()};
    }
    return words;
}

// 72 points per inch divided by 25.4 mm per inch, about 2.835 points per millimetre.
constexpr double kPointsPerMm = 72 / 25.4;

// Works through `other`, a second connection. It empties REG_POST so that row and mark counts are
// exact, and sets the organisation name that the tests expect on every page. Setting
// ZELVAR_KEEP_PDF keeps the written PDFs after the test.
class RegisterPrintTest : public DataModuleFixture
{
protected:
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
        run(*other, QStringLiteral("delete from REG_POST"));
        if (qEnvironmentVariableIsSet("ZELVAR_KEEP_PDF"))
            folder.setAutoRemove(false);
        run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = 'Name_Prog_OutDoc'"),
            {{QStringLiteral("V"), QStringLiteral("Административная комиссия Западного округа")}});
    }

    // A case with short values, so that its row takes one line.
    int makeCase(int n, const QDate &received, const QDate &drawnUp, const QString &surname = QStringLiteral("Петров"))
    {
        // NN is 1000 + n and the protocol number is "П-n". DATA_PAST_PROT takes the received date
        // and DATA_SOST_PROT the drawn-up date. The value insert returns is what the tests later
        // compare with the ID column.
        return insert(QStringLiteral("REG_POST"),
                      {{QStringLiteral("NN"), 1000 + n},
                       {QStringLiteral("N_PROTOKOL"), QStringLiteral("П-%1").arg(n)},
                       {QStringLiteral("DATA_SOST_PROT"), drawnUp},
                       {QStringLiteral("DATA_PAST_PROT"), received},
                       {QStringLiteral("NARUSHEN"), 1},
                       {QStringLiteral("FAM"), surname},
                       {QStringLiteral("NAME"), QStringLiteral("Иван")},
                       {QStringLiteral("OTCH"), QStringLiteral("Ильич")},
                       {QStringLiteral("ADRESSREG"), QStringLiteral("ул. Мира, %1").arg(n)},
                       {QStringLiteral("SUMM_SHTRAF"), QStringLiteral("1500.00")}});
    }

    // Makes cases 1 to count, all received and drawn up on the same day, and returns their ids in
    // that order.
    QList<int> makeCases(int count, const QDate &day)
    {
        QList<int> ids;
        for (int n = 1; n <= count; ++n)
            ids << makeCase(n, day, day);
        return ids;
    }

    // Counts cases whose mark column is set. The column name is pasted into the SQL, so only fixed
    // names from the tests are passed.
    int marked(const char *column)
    {
        return stored(QStringLiteral("select count(*) from REG_POST where %1 is not null").arg(QLatin1String(column))).toInt();
    }

    // The day is passed as dd.MM.yyyy text, in the same form the date field gives. repeat also
    // lists cases that were already printed, as the window test shows.
    static RegisterSelection onDay(const QDate &day, bool repeat = false)
    {
        RegisterSelection s;
        s.day = day.toString(QStringLiteral("dd.MM.yyyy"));
        s.repeat = repeat;
        return s;
    }

    QString pdf(const QString &name) const { return folder.filePath(name); }

    // Removed together with its PDFs when the fixture ends, unless kept on request.
    QTemporaryDir folder;
};

// ---- the sheet ----

TEST_F(RegisterPrintTest, ARegisterOfSixtyCasesTakesThreePagesWithItsColumnsOnEach)
{
    // Sixty one-line rows make sure the sheet runs onto a third page.
    makeCases(60, kDay);
    struct Case
    {
        const char *name;
        // Split words such as "протоко-" appear because the titles wrap inside their cells, and
        // pdftotext returns each piece as a separate word.
        QStringList headings;   // words of the column titles that every page repeats
    };
    const Case cases[] = {
        {"protocols", {"№ п/п", "протоко-", "Кем составлен протокол", "статьи", "Нарушитель", "рассмот-", "штрафа"}},
        {"notices", {"№ п/п", "составления", "Нарушитель", "(юридический адрес)", "рассмот-", "извещения"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each register is looked up by its command name, and both are checked against the same
        // sixty cases.
        RegisterPrint reg(*dm, *documents::registerDescription(QLatin1String(c.name)));
        ASSERT_TRUE(reg.select(onDay(kDay)));
        EXPECT_EQ(reg.dataset().rowCount(), 60);
        const QString file = pdf(QLatin1String(c.name) + QStringLiteral(".pdf"));
        QString error;
        ASSERT_TRUE(reg.writePdf(file, &error)) << error.toStdString();

        // Rows of 5 mm under the title and the headers: 28 on the first
        // page, 30 on the next, 2 on the last.
        EXPECT_EQ(pdfPages(file), 3);
        const QStringList pages = pdfPageTexts(file);
        ASSERT_EQ(pages.size(), 3);
        // The register title appears on the first page only, while the headings, the page counter
        // and the organisation name repeat on every page.
        EXPECT_TRUE(pages[0].contains(reg.description().title));
        EXPECT_FALSE(pages[1].contains(reg.description().title)) << "the title is on the first page only";
        for (int i = 0; i < 3; ++i) {
            for (const QString &heading : c.headings)
                EXPECT_TRUE(pages[i].contains(heading)) << "page " << i + 1 << ": " << heading.toStdString();
            EXPECT_TRUE(pages[i].contains(QStringLiteral("Страница %1 из 3").arg(i + 1)));
            EXPECT_TRUE(pages[i].contains(QStringLiteral("Административная комиссия Западного округа")));
        }
        const QString all = pages.join(QLatin1Char('\n'));
        for (int n = 1; n <= 60; ++n)
            EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("П-%1(?!\\d)").arg(n))), 1) << n;
        // Cases are numbered 1 to 60 in NN order, so the last page holds the final two rows, and
        // their offender's full name must be there.
        EXPECT_TRUE(pages[2].contains(QStringLiteral("Петров Иван Ильич")));
        if (reg.description().commandName == QLatin1String("protocols")) {
            // Each of the sixty rows shows the fine of 1500 as "1500,00", with no thousands
            // separator.
            EXPECT_EQ(all.count(QStringLiteral("1500,00")), 60) << "money with two places and a comma";
        }
    }
    // writePdf only produces a file, so neither register's print mark is set.
    EXPECT_EQ(marked("P_PRN"), 0) << "writing a file marks nothing";
    EXPECT_EQ(marked("P_PRN_IZV"), 0);
}

TEST_F(RegisterPrintTest, ALongOffenderNameWrapsInsideItsRowAndPushesTheNextRowDown)
{
    makeCase(1, kDay, kDay, QStringLiteral("Преображенская-Константинопол"));
    // The second case has only the fields its row needs, so it takes one line directly below the
    // long name.
    insert(QStringLiteral("REG_POST"), {{QStringLiteral("NN"), 1002},
                                        {QStringLiteral("N_PROTOKOL"), QStringLiteral("П-2")},
                                        {QStringLiteral("DATA_PAST_PROT"), kDay},
                                        {QStringLiteral("NARUSHEN"), 1},
                                        {QStringLiteral("FAM"), QStringLiteral("Новиков")}});
    // A hyphenated first name and a long patronymic make the name too wide for one line of the 40
    // mm column.
    run(*other, QStringLiteral("update REG_POST set NAME = 'Анна-Мария-Елизавета', OTCH = 'Александровна' where NN = 1001"));
    RegisterPrint reg(*dm, *documents::registerDescription(QStringLiteral("protocols")));
    ASSERT_TRUE(reg.select(onDay(kDay)));
    QString error;
    ASSERT_TRUE(reg.writePdf(pdf(QStringLiteral("long.pdf")), &error)) << error.toStdString();

    // The offender's column: after the margin, 1 mm and the six columns before it.
    const double left = (10 + 1 + 12 + 20 + 19 + 20 + 51 + 19) * kPointsPerMm;
    const double right = left + 40 * kPointsPerMm;
    const QList<Word> words = pdfWords(pdf(QStringLiteral("long.pdf")));
    QList<double> lines;
    double nameBottom = 0;
    for (const Word &w : words)
        if (w.text.contains(QStringLiteral("Преображенская")) || w.text.contains(QStringLiteral("Константинопол"))
            || w.text.contains(QStringLiteral("Анна")) || w.text.contains(QStringLiteral("Елизавета"))
            || w.text == QStringLiteral("Александровна")) {
            EXPECT_GE(w.xMin, left) << w.text.toStdString();
            EXPECT_LE(w.xMax, right) << w.text.toStdString();
            // Each distinct top coordinate among the name's words counts as one line of the cell.
            if (!lines.contains(w.yMin))
                lines << w.yMin;
            nameBottom = std::max(nameBottom, w.yMax);
        }
    EXPECT_GE(lines.size(), 3) << "the name takes several lines of its cell";
    double nextRowTop = -1;
    for (const Word &w : words)
        if (w.text == QStringLiteral("П-2"))
            nextRowTop = w.yMin;
    // The next row's number must start below the lowest word of the name, so the wrapped name
    // makes its row taller instead of overlapping the next row.
    EXPECT_GT(nextRowTop, nameBottom) << "the next case starts below the whole name";
}

TEST_F(RegisterPrintTest, SelectionByDayOrPeriodAndBadDates)
{
    // Received on the 16th, drawn up on the 10th: each register has it on its own day.
    const int id = makeCase(1, kDay, kDay.addDays(-6));
    RegisterPrint protocols(*dm, *documents::registerDescription(QStringLiteral("protocols")));
    RegisterPrint notices(*dm, *documents::registerDescription(QStringLiteral("notices")));
    struct Row
    {
        RegisterPrint *reg;
        RegisterSelection selection;
        int rows;
    };
    RegisterSelection period;
    period.way = RegisterSelection::Way::Period;
    period.from = QStringLiteral("01.11.2026");
    period.to = QStringLiteral("30.11.2026");
    RegisterSelection backwards = period;
    std::swap(backwards.from, backwards.to);
    // The protocols register selects by the received date and the notices register by the drawn-up
    // date, so each finds the case only on its own day. A period covering both days finds it in
    // both registers. A period whose bounds are swapped finds nothing, without raising an error.
    const Row rows[] = {
        {&protocols, onDay(kDay), 1},
        {&protocols, onDay(kDay.addDays(-6)), 0},
        {&notices, onDay(kDay.addDays(-6)), 1},
        {&notices, onDay(kDay), 0},
        {&protocols, period, 1},
        {&notices, period, 1},
        {&protocols, backwards, 0},
    };
    for (const Row &r : rows) {
        // The trace shows the day for single-day rows and the start for periods, one of which is
        // empty for each row.
        SCOPED_TRACE(r.selection.day.toStdString() + " " + r.selection.from.toStdString());
        ASSERT_TRUE(r.reg->select(r.selection));
        ASSERT_EQ(r.reg->dataset().rowCount(), r.rows);
        if (r.rows == 1) {
            EXPECT_EQ(r.reg->dataset().value(0, QStringLiteral("ID")).toInt(), id);
        }
    }

    // A date that is not one: told by its field, the list stays closed.
    for (const QString &bad : {QStringLiteral("31.02.2026"), QStringLiteral("  .  .    "), QStringLiteral("вчера")}) {
        // Cleared before each attempt so that exactly one message is counted per bad date.
        dialogs.clear();
        RegisterSelection s = period;
        s.to = bad;
        EXPECT_FALSE(protocols.select(s));
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_TRUE(dialogs.texts().first().contains(QStringLiteral("В диапазоне дат, по")));
        EXPECT_FALSE(protocols.dataset().isOpen());
        EXPECT_TRUE(protocols.dataset().mainCondition().startsWith(QStringLiteral("DATA_PAST_PROT  between")));
    }
}

// ---- the window and its marks ----

class RegisterWindowTest : public RegisterPrintTest
{
protected:
    // Builds the register window for the given form class name in ordinary mode, with its date set
    // to kDay, so that runQuery selects that day.
    std::unique_ptr<TfPrint_reestr> window(const char *className)
    {
        auto w = std::make_unique<TfPrint_reestr>(*dm, *documents::registerDescription(QLatin1String(className)),
                                                  TfFormStyle::Mode::Ordinary);
        w->dayEdit()->setDate(kDay);
        return w;
    }

    // The preview does what act says, then closes.
    void inPreview(std::function<void(ReportPreview &)> act)
    {
        // onExec intercepts the modal exec of the preview. The handler checks that it is a preview
        // with at least one page, runs act, and returns Accepted in place of the user.
        onExec([act](QDialog *d) {
            auto *preview = qobject_cast<ReportPreview *>(d);
            EXPECT_NE(preview, nullptr);
            if (preview) {
                EXPECT_GT(preview->pageCount(), 0);
                act(*preview);
            }
            return int(QDialog::Accepted);
        });
    }
};

TEST_F(RegisterWindowTest, OnlyARealPrintMarksAndThePrintedCasesLeaveTheList)
{
    makeCases(5, kDay);
    auto w = window("TfPrint_reestr");
    EXPECT_EQ(w->dayEdit()->date(), kDay);
    w->runQuery();
    ASSERT_EQ(w->registerPrint().dataset().rowCount(), 5);

    // The preview alone, a saved PDF and a print cancelled in the print dialog mark nothing.
    inPreview([](ReportPreview &) {});
    w->print();
    // The scripted save dialog answers with this path, so exportPdf writes there.
    dialogs.answerFile(pdf(QStringLiteral("saved.pdf")));
    inPreview([](ReportPreview &p) { EXPECT_TRUE(p.exportPdf()); });
    w->print();
    EXPECT_GT(pdfPages(pdf(QStringLiteral("saved.pdf"))), 0);
    // This print() is cancelled in the print dialog and returns false, so nothing is marked.
    inPreview([](ReportPreview &p) { EXPECT_FALSE(p.print()); });
    w->print();
    EXPECT_EQ(marked("P_PRN"), 0);
    EXPECT_EQ(w->registerPrint().dataset().rowCount(), 5);

    // "Повторная печать" prints and marks nothing.
    dialogs.printFile = pdf(QStringLiteral("printed.pdf"));
    w->repeatBox()->setChecked(true);
    inPreview([](ReportPreview &p) { EXPECT_TRUE(p.print()); });
    w->print();
    EXPECT_EQ(marked("P_PRN"), 0);
    // Five one-line cases fit on a single page.
    EXPECT_EQ(pdfPages(pdf(QStringLiteral("printed.pdf"))), 1);

    // A real print marks every listed case; printed twice from one preview
    // the second print finds nothing left to mark.
    w->repeatBox()->setChecked(false);
    // The first print marks all five cases, which drop out of the list. The second print in the
    // same preview has nothing left to mark, so the count stays at five.
    inPreview([](ReportPreview &p) {
        EXPECT_TRUE(p.print());
        EXPECT_TRUE(p.print());
    });
    w->print();
    EXPECT_EQ(marked("P_PRN"), 5);
    EXPECT_EQ(marked("P_PRN_IZV"), 0) << "the other register keeps its own marks";
    EXPECT_EQ(w->registerPrint().dataset().rowCount(), 0) << "printed cases drop out of the list";
    w->runQuery();
    EXPECT_EQ(w->registerPrint().dataset().rowCount(), 0);
    w->repeatBox()->setChecked(true);
    w->runQuery();
    // With repeat checked, cases that are already printed are selected again.
    EXPECT_EQ(w->registerPrint().dataset().rowCount(), 5) << "a repeated print lists the printed cases too";
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RegisterWindowTest, AFailingMarkKeepsNoMarkOfThePrint)
{
    const QList<int> ids = makeCases(4, kDay);
    auto w = window("TfPrint_reestr_izv");
    w->runQuery();
    ASSERT_EQ(w->registerPrint().dataset().rowCount(), 4);
    // Another workstation holds the third case: its mark cannot be written.
    fb::Transaction holder(*other, fb::TransactionOptions::concurrencyWrite());
    fb::Statement hold(*other, holder, QStringLiteral("update REG_POST set FAM = FAM where ID = :ID"));
    hold.setParam(QStringLiteral("ID"), ids[2]);
    hold.execute(holder);

    dialogs.printFile = pdf(QStringLiteral("printed.pdf"));
    inPreview([](ReportPreview &p) { EXPECT_TRUE(p.print()); });
    w->print();
    // Released only after print() returns, so the lock is in place for the whole marking step.
    holder.rollback();
    EXPECT_TRUE(dialogs.texts().contains(RegisterPrint::kMarkError)) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    // No mark is kept, so the marks are written as one unit: the failing third case takes the
    // first two marks back with it.
    EXPECT_EQ(marked("P_PRN_IZV"), 0) << "the marks before the failing one were rolled back";
    // The cases stay in the list, since none of them counts as printed.
    EXPECT_EQ(w->registerPrint().dataset().rowCount(), 4);

    // Once the case is free the same print marks them all.
    dialogs.clear();
    // With the lock gone, printing again marks all four cases and shows no message.
    w->print();
    EXPECT_EQ(marked("P_PRN_IZV"), 4);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The two cases are out of step: П-1 has NN 1001 but is received a day later, while П-2 has NN
// 1002. If П-1 comes first, the order is by NN and not by date.
TEST_F(RegisterWindowTest, BeforeAnyQueryThePrintTakesTheWholeViewInOrder)
{
    makeCase(2, kDay, kDay);
    makeCase(1, kDay.addDays(1), kDay.addDays(1));
    auto w = window("TfPrint_reestr");
    Dataset &ds = w->registerPrint().dataset();
    // Closing the dataset and clearing its condition puts the window back in the state it is in
    // before any query was run.
    ds.close();
    ds.setMainCondition(QString());
    dialogs.printFile = pdf(QStringLiteral("all.pdf"));
    inPreview([](ReportPreview &p) { EXPECT_TRUE(p.print()); });
    w->print();
    const QString text = pdfPageTexts(pdf(QStringLiteral("all.pdf"))).join(QString());
    EXPECT_LT(text.indexOf(QStringLiteral("П-1")), text.indexOf(QStringLiteral("П-2"))) << "in NN order";
    // Both cases are marked, including the one received on a later day than the window's date.
    EXPECT_EQ(marked("P_PRN"), 2);
}

// ---- layout files ----

TEST(ReportLayoutFile, ALayoutComesBackAsSavedAndADamagedOneIsRefused)
{
    QTemporaryDir dir;
    // The built-in layout of the protocols register, used both to test the round trip and as the
    // base for each damaged copy.
    const documents::ReportLayout sheet =
        documents::registerLayout(*documents::registerDescription(QStringLiteral("protocols")));
    const QString path = dir.filePath(QStringLiteral("sheet.zrp"));
    QString error;
    ASSERT_TRUE(sheet.save(path, &error)) << error.toStdString();
    const auto back = documents::ReportLayout::load(path, &error);
    ASSERT_TRUE(back) << error.toStdString();
    // The layout reloaded from the file must serialise to exactly the same JSON.
    EXPECT_EQ(back->toJson(), sheet.toJson());

    const QByteArray good = sheet.toJson();
    struct Damage
    {
        QByteArray text;
        const char *reason;
    };
    // Each damaged copy changes one spelling in the JSON. If that spelling were absent, replace
    // would change nothing, the copy would parse, and the check below would fail.
    QByteArray unknownBand = good;
    unknownBand.replace("\"pageFooter\"", "\"sideBar\"");
    QByteArray twice = good;
    // Renaming the page header to "title" makes the title band appear twice.
    twice.replace("\"pageHeader\"", "\"title\"");
    QByteArray wrongType = good;
    wrongType.replace("\"height\": 9", "\"height\": \"девять\"");
    QByteArray badColour = good;
    badColour.replace("#008080", "teal-ish");
    QByteArray noRoom = good;
    // A band height of 240 mm does not leave room for the page, so the bands no longer fit.
    noRoom.replace("\"height\": 24", "\"height\": 240");
    // Each reason is a piece of the message that must appear in the text fromJson reports. Half a
    // file and an empty text fail at parsing, and a JSON array is refused as not being a report
    // layout.
    const Damage damages[] = {
        {good.left(good.size() / 2), "ошибка разбора"},
        {"", "ошибка разбора"},
        {"[1, 2, 3]", "не шаблон отчёта"},
        {unknownBand, "неизвестная полоса «sideBar»"},
        {twice, "указана дважды"},
        {wrongType, "«height» должно быть числом"},
        {badColour, "не цвет"},
        {noRoom, "не помещаются"},
    };
    for (const Damage &d : damages) {
        QString reason;
        EXPECT_FALSE(documents::ReportLayout::fromJson(d.text, &reason)) << d.reason;
        EXPECT_TRUE(reason.contains(QString::fromUtf8(d.reason))) << reason.toStdString() << " / " << d.reason;
    }
    // A file that does not exist is refused, and an error message is given.
    EXPECT_FALSE(documents::ReportLayout::load(dir.filePath(QStringLiteral("missing.zrp")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace zelvar::test
