// A printed register of N cases written as PDF, against the bare database
// reading the same rows:
//
//   bare      the register's statement (PRINT_REESTR over the period, by NN)
//             prepared, executed and every row fetched on the Firebird layer;
//   register  the register window's work without the window: the selection
//             opened, every row read, the sheet laid out and written as PDF.
//
//   bench_register [--cases N] [--db PATH] [--runs R] [--out FILE.pdf]
//
// Memory is the resident size before and after, and its peak.
#include "case_db_filler.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "documents/register_print.h"
#include "documents/report_renderer.h"
#include "bench_support.h"

#include <QBuffer>
#include <QDate>
#include <QPdfWriter>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds or reuses a database of N cases, then times the register of protocols in three ways, R
// runs each. The bare way selects and fetches every row on the Firebird layer; the register way
// makes its own selection and writes the PDF; the third lays the rows out on an in-memory PDF
// writer without painting. Resident memory is read as VmRSS before the data module is built and
// after the layout part, with VmHWM as the peak. statusKb returns the number after a key, for
// example 123456 from "VmRSS:   123456 kB", and 0 when the file cannot be opened or the key is
// absent.
long statusKb(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLong();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int cases = 10000, runs = 3;
    QString dbPath, out;
    QTemporaryDir tmp;
    const QStringList args = app.arguments();
    // Options are read in pairs, so an unknown name skips its value as well; a name in last place
    // with no value is ignored.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--cases"))
            cases = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--db"))
            dbPath = args[i + 1];
        else if (args[i] == QLatin1String("--runs"))
            runs = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--out"))
            out = args[i + 1];
    }
    // Without --db or --out, the files go into a temporary directory that is removed when it goes
    // out of scope. A fresh database is then built on every such run.
    if (dbPath.isEmpty())
        dbPath = tmp.filePath(QStringLiteral("register.fdb"));
    if (out.isEmpty())
        out = tmp.filePath(QStringLiteral("register.pdf"));

    zelvar::LocalConfig config;
    // With the server cleared, the config holds only the database path; the filler, the bare
    // attachment and the data module all use it.
    config.server.clear();
    config.dataBasePath = dbPath;
    // An existing file is used as it is, whatever number of cases it holds.
    if (!bench::ensureDatabase(config.connectParams(), cases))
        return 1;

    // A period wide enough to take every date the filler gives, so both sides read all cases not
    // marked in P_PRN.
    const QDate from(2000, 1, 1), to(2100, 12, 31);
    bench::Prompts prompts;
    std::vector<qint64> bare, full;
    int rows = 0;
    {
        auto att = fb::Attachment::attach(config.connectParams());
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            // A new read-only transaction and a new statement each run, so preparation is inside
            // every bare time.
            fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
            fb::Statement st(*att, tr, QStringLiteral("select * from PRINT_REESTR where DATA_PAST_PROT between :A and :B "
                                                      "and P_PRN is null order by NN"));
            st.setParam(QStringLiteral("A"), from);
            st.setParam(QStringLiteral("B"), to);
            st.execute(tr);
            // rows keeps the count from the last run for the header line.
            rows = 0;
            while (st.fetch())
                ++rows;
            tr.commit();
            bare.push_back(t.nsecsElapsed());
        }
    }

    // Taken after the bare runs, so the growth printed below is that of the data module, the
    // register and the layout.
    const long rssBefore = statusKb("VmRSS:");
    zelvar::TDM dm(config, prompts);
    dm.connectDatabase();
    zelvar::documents::RegisterPrint reg(dm, *zelvar::documents::registerDescription(QStringLiteral("protocols")));
    zelvar::documents::RegisterSelection selection;
    selection.way = zelvar::documents::RegisterSelection::Way::Period;
    // The selection takes its period as dd.MM.yyyy text.
    selection.from = from.toString(QStringLiteral("dd.MM.yyyy"));
    selection.to = to.toString(QStringLiteral("dd.MM.yyyy"));
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        // A failed selection or PDF write ends the program with 1 before anything is printed.
        if (!reg.select(selection) || !reg.writePdf(out, nullptr))
            return 1;
        full.push_back(t.nsecsElapsed());
    }
    // Where the time goes: the rows laid out without painting.
    std::vector<qint64> layout;
    {
        // Layout and dataset are those left by the last timed register run.
        const zelvar::documents::ReportLayout sheet = reg.layout();
        zelvar::documents::DatasetReportData data(reg.dataset());
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&sink);
        pdf.setResolution(300);
        zelvar::documents::ReportRenderer renderer(sheet, data);
        zelvar::documents::ReportRenderer::preparePage(sheet, &pdf);
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            // Only the page count is timed: it lays the rows out on the writer without painting
            // them.
            renderer.pageCount(&pdf);
            layout.push_back(t.nsecsElapsed());
        }
    }
    // Read after the layout part; the peak covers the whole process, the fill and the bare runs
    // included.
    const long rssAfter = statusKb("VmRSS:");
    const long peak = statusKb("VmHWM:");

    std::printf("Register of protocols, %d rows, %d runs\n", rows, runs);
    bench::print("bare: select and fetch every row", bare);
    bench::print("register: select, read, lay out and write PDF", full);
    bench::print("of it: the rows laid out, nothing painted", layout);
    // The bare median is floored at 0.001 ms, so an empty or zero bare series does not divide by
    // zero.
    std::printf("  ratio register / bare: %.1f\n", bench::median(full) / std::max(0.001, bench::median(bare)));
    // Memory values from /proc are in kB and are divided by 1024 for MiB. The PDF size is that of
    // the file from the last register run.
    std::printf("  PDF: %lld KiB; memory: %ld MiB before, %ld MiB after (+%ld MiB), peak %ld MiB\n",
                QFileInfo(out).size() / 1024, rssBefore / 1024, rssAfter / 1024, (rssAfter - rssBefore) / 1024, peak / 1024);
    return 0;
}
