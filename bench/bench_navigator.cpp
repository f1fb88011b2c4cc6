// The navigator over 100,000 cases: the case file's default statement with
// a "содержит" condition on the offender's name, run through the navigator
// (build, run, lay out the grid, fetch every row) against the same
// statement and parameters run bare on our Firebird layer; then the export
// of 100,000 rows to a spreadsheet file, with its time and peak memory.
//
//   bench_navigator [--cases N] [--db PATH] [--runs R] [--export-rows N]
//
// With --db, an existing database of that path is reused (created and
// filled when missing); bench_case_list's databases serve as well.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "data/dataset.h"
#include "data/fb/attachment.h"
#include "data/fb/error.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "lists/nav_types.h"
#include "lists/tf_parent_spisok.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Nothing is shown or opened while measuring.
class QuietDialogs : public zelvar::ui::InteractiveDialogs
{
public:
    // Any prompt raised during the run is written to stderr and answered with its default button,
    // so nothing waits for a user.
    QMessageBox::StandardButton message(QWidget *, Icon, const QString &, const QString &text, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton def) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return def;
    }
    // Reports success without opening anything.
    bool openUrl(const QUrl &) override { return true; }
};

// Fills REG_POST on the server: names from lists, every 10th a legal entity.
void fill(fb::Attachment &att, int cases)
{
    // All rows are inserted by a single server-side block in one write transaction and committed
    // once at the end.
    fb::Transaction tr(att, fb::TransactionOptions::concurrencyWrite());
    // The surname cycles every 12 rows, the name every 72 and the patronymic every 288. For i =
    // 85: mod(85, 12) = 1 gives Петров, 85 / 12 = 7 and mod(7, 6) = 1 give Сергей, and 85 / 72 = 1
    // gives Сергеевич. `NARUSHEN` is 0 on every tenth row and 2 elsewhere.
    const QString block = QStringLiteral(
        "execute block as\n"
        "declare i integer = 0;\n"
        "declare f varchar(30); declare n varchar(20); declare o varchar(20);\n"
        "begin\n"
        "  while (i < %1) do begin\n"
        "    f = decode(mod(i, 12), 0, 'Иванов', 1, 'Петров', 2, 'Сидоров', 3, 'Кузнецов', 4, 'Смирнов', 5, 'Попов',\n"
        "               6, 'Васильев', 7, 'Соколов', 8, 'Михайлов', 9, 'Новиков', 10, 'Фёдоров', 'Морозов');\n"
        "    n = decode(mod(i / 12, 6), 0, 'Александр', 1, 'Сергей', 2, 'Андрей', 3, 'Дмитрий', 4, 'Алексей', 'Иван');\n"
        "    o = decode(mod(i / 72, 4), 0, 'Александрович', 1, 'Сергеевич', 2, 'Андреевич', 'Петрович');\n"
        "    insert into REG_POST (ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, NARUSHEN, FAM, NAME, OTCH,\n"
        "                          NAIMUR, ADRESSMG, ADRESSUR, VID_NAKAZAN, SUMM_SHTRAF, PR_RASS)\n"
        "    values (gen_id(GEN_REG_POST_ID, 1), :i + 1, 1, '2025-' || (:i + 1), dateadd(mod(:i, 1400) day to date '2022-01-10'),\n"
        "            dateadd(mod(:i, 1400) + 3 day to date '2022-01-10'), iif(mod(:i, 10) = 0, 0, 2), :f, :n, :o,\n"
        "            'ООО «Торговый дом ' || :i || '»', 'г. Краснодар, ул. Красная, д. ' || mod(:i, 200),\n"
        "            'г. Краснодар, ул. Северная, д. ' || mod(:i, 150), 1, 500 + mod(:i, 60) * 10, 1);\n"
        "    i = i + 1;\n"
        "  end\n"
        "end").arg(cases);
    // The `:`-prefixed names are the block's own local variables, so the statement takes no input
    // parameters; the row count is substituted into the text.
    fb::Statement st(att, tr, block, fb::Statement::Parameters::None);
    st.execute(tr);
    tr.commit();
}

// Sorts a copy. For an even count it takes the upper middle element, e.g. index 2 of 4.
qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Linux-only. Converts the process's `VmHWM` from kB to MiB and returns -1 when the file cannot be
// read or the line is not found.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : -1;
}

// Same as `peakMiB`, but for the current resident size (`VmRSS`).
double currentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto m = QRegularExpression(QStringLiteral("VmRSS:\\s+(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : -1;
}

// The peak from here on (Linux resets VmHWM on "5" to clear_refs).
void resetPeak()
{
    // If the file cannot be opened, no reset happens, and the later peak also covers everything
    // before the export.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The statement run bare: prepared, parameters set, every row fetched.
qint64 runBare(fb::Attachment &att, fb::Transaction &tr, const QString &sql, const QVariantMap &params, int *rows)
{
    // The timed span covers prepare, parameter setting, execute and fetching every row, to match
    // the navigator's `Execute` plus `fetchAll`.
    QElapsedTimer t;
    t.start();
    fb::Statement st(att, tr, sql);
    // Only parameters the statement declares are set; any other keys in the map are ignored.
    for (auto it = params.begin(); it != params.end(); ++it)
        if (st.hasParam(it.key()))
            st.setParam(it.key(), it.value());
    st.execute(tr);
    int n = 0;
    while (st.fetch())
        ++n;
    *rows = n;
    return t.nsecsElapsed();
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already chosen, so the window can be created and
    // shown without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int cases = 100000;
    int runs = 15;
    int exportRows = 100000;
    QString dbPath;
    // Option/value pairs as in the other benchmarks; `atoi` yields 0 for non-numeric values.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString opt = QString::fromLocal8Bit(argv[i]);
        if (opt == QLatin1String("--cases"))
            cases = std::atoi(argv[i + 1]);
        else if (opt == QLatin1String("--db"))
            dbPath = QString::fromLocal8Bit(argv[i + 1]);
        else if (opt == QLatin1String("--runs"))
            runs = std::atoi(argv[i + 1]);
        else if (opt == QLatin1String("--export-rows"))
            exportRows = std::atoi(argv[i + 1]);
    }
    // The temporary directory holds the local data and the export, plus the database when no
    // `--db` is given; all of it is removed on exit.
    QTemporaryDir temp;
    if (dbPath.isEmpty())
        dbPath = temp.path() + QStringLiteral("/bench.fdb");
    QuietDialogs quiet;
    // Installed before any data-module or window code runs, so their prompts go to `QuietDialogs`.
    // It is cleared again before `quiet` is destroyed.
    zelvar::ui::setDialogs(&quiet);

    try {
        fb::ConnectParams params;
        params.database = dbPath;
        // A database is created and filled only when the file is missing; an existing one is used
        // as it stands.
        if (!QFile::exists(dbPath)) {
            std::printf("Building a database of %d cases in %s\n", cases, qPrintable(dbPath));
            QElapsedTimer t;
            t.start();
            zelvar::DatabaseCreator creator;
            if (!creator.create(params, false).ok())
                return 1;
            auto att = fb::Attachment::attach(params);
            fill(*att, cases);
            std::printf("Filled in %.1f s\n", t.elapsed() / 1000.0);
        }

        zelvar::LocalConfig config;
        config.server.clear();
        config.dataBasePath = dbPath;
        config.localDataPath = temp.path();
        // 500 matches the `Cnt_Grid` value passed to the navigator below.
        config.recordLimit = QStringLiteral("500");
        zelvar::TDM dm(config, zelvar::ui::dialogPrompts());
        dm.connectDatabase();
        zelvar::Dataset *setNav = dm.dataset(QStringLiteral("dSet_nav"));
        // The navigator's settings dataset must open and be positioned on ID 3, otherwise the
        // program exits with 1.
        if (!setNav->open() || !setNav->locate({QStringLiteral("ID")}, {3}))
            return 1;
        zelvar::Dataset *ds = dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
        zelvar::TfParent_Spisok window(QStringLiteral("TfSpisok"), zelvar::TfFormStyle::Mode::Ordinary, nullptr, ds,
                                       dm.model(QStringLiteral("dsSpisok_Reg_Post")), QStringLiteral("Spisok"));
        window.resize(1200, 700);
        QVariantMap paramQuery{{QStringLiteral("Cnt_Grid"), 500}};
        zelvar::lists::TNavigator *nav = window.Create_Nav(nullptr, &window, ds, setNav, QStringLiteral("SPISOK_REG_POST"), window.grid(),
                                                           QStringLiteral("NavSubmenuItem_Reg_Post"), dm.model(QStringLiteral("dsSpisok_Reg_Post")),
                                                           paramQuery, QStringLiteral("1003\\"), {});
        if (!nav)
            return 1;
        window.show();
        // The condition grid row is one past the index `FindRecQuery_ID` returns.
        const int nameRow = nav->FindRecQuery_ID(QStringLiteral("NAIMNARUSHITEL")) + 1;
        // A separate attachment for the bare runs, so they do not share the data module's
        // connection.
        auto att = fb::Attachment::attach(params);

        // Frequent: the first 500 matches come early. Rare: nothing matches,
        // the whole view is read.
        for (const QString &value : {QStringLiteral("ванов"), QStringLiteral("Чебышёв")}) {
            nav->setCell(zelvar::lists::ConditionGrid::Where, nameRow, zelvar::lists::cond::Contains);
            nav->setCell(zelvar::lists::ConditionGrid::Values, nameRow, value);
            // The built SQL and parameters are what the bare runs execute, so both paths run the
            // same statement.
            const zelvar::lists::NavStatement st = nav->core().build();
            QVariantMap bound = st.params;
            // The bare run gets the same row limit of 500 as the navigator's `Cnt_Grid`.
            bound.insert(QStringLiteral("CNT_GRID"), 500);
            std::vector<qint64> through, bare;
            int rowsNav = 0, rowsBare = 0;
            // Runs from 0 to `runs` inclusive: with 15, there are 16 executions of each path and
            // 15 timings, because run 0 is dropped.
            for (int r = 0; r <= runs; ++r) {
                QElapsedTimer t;
                t.start();
                if (!nav->Execute())
                    return 1;
                // Fetching every row makes the navigator timing cover the same work as the bare
                // fetch loop.
                ds->fetchAll();
                const qint64 navTime = t.nsecsElapsed();
                rowsNav = ds->rowCount();
                // A fresh read-committed, read-only transaction per run, committed right after its
                // fetch.
                fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
                const qint64 bareTime = runBare(*att, tr, st.sql, bound, &rowsBare);
                tr.commit();
                if (r == 0)
                    continue;  // warms the page cache
                through.push_back(navTime);
                bare.push_back(bareTime);
            }
            // Nanoseconds to milliseconds. A ratio above 1 means the navigator path took longer
            // than the bare statement.
            const double n = median(through) / 1e6, b = median(bare) / 1e6;
            std::printf("\"содержит\" %s on NAIMNARUSHITEL over %d cases: %d rows (bare %d), median of %d runs\n",
                        qPrintable(value), cases, rowsNav, rowsBare, runs);
            std::printf("  navigator:   %9.2f ms\n  bare:        %9.2f ms\n  ratio:       %9.3f\n",
                        n, b, n / b);
        }

        // The export of the whole register.
        nav->setCell(zelvar::lists::ConditionGrid::Where, nameRow, QString());
        // Both the data module's record limit and the new navigator's `Cnt_Grid` are raised to
        // `exportRows`, so the list can hold that many rows.
        dm.setRecordLimit(exportRows);
        zelvar::lists::TNavigator *big = window.Create_Nav(nullptr, &window, ds, setNav, QStringLiteral("SPISOK_REG_POST"), window.grid(),
                                                           QStringLiteral("NavSubmenuItem_Reg_Post"), dm.model(QStringLiteral("dsSpisok_Reg_Post")),
                                                           {{QStringLiteral("Cnt_Grid"), exportRows}}, QStringLiteral("1003\\"), {});
        if (!big || !big->Execute())
            return 1;
        // All rows are loaded before `before` is read, so the reported increase covers only the
        // export's own memory.
        ds->fetchAll();
        const double before = currentMiB();
        resetPeak();
        // Each progress report processes pending events and returns true.
        window.setExportProgress([](int, int) {
            QApplication::processEvents();
            return true;
        });
        QElapsedTimer t;
        t.start();
        // The returned path is used to read the file's size for the report.
        const QString file = window.ExportToExcel(big, temp.path() + QStringLiteral("/export.xlsx"));
        const double seconds = t.elapsed() / 1000.0;
        const double peak = peakMiB();
        std::printf("export of %d rows x %d columns to .xlsx: %.2f s, file %.1f MiB\n", ds->rowCount(),
                    int(window.grid()->columns().size()), seconds, QFileInfo(file).size() / 1048576.0);
        std::printf("  memory: %.1f MiB before (the list's rows held), peak during the export %.1f MiB (+%.1f MiB)\n", before,
                    peak, peak - before);
    } catch (const fb::Error &e) {
        // Any `fb::Error` from building, filling or querying ends the run with exit code 1.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Cleared while `quiet` still exists, so nothing holds a pointer to a destroyed object.
    zelvar::ui::setDialogs(nullptr);
    return 0;
}
