// The proceedings tab of the case card on an existing database: switching
// between its pages (the first showing builds a page, later ones prepare or
// read the stored document), and creating a document (a postponement: its
// checks, the case, the document and its detail row in one unit of work)
// against the same three writes on prepared statements in one transaction.
//
//   bench_proceedings --db PATH [--cases N]
//
// Make the database with bench_case_list --cases N --db PATH.
#include "cases/document_creation.h"
#include "cases/proceedings_page.h"
#include "cases/proceedings_tab.h"
#include "cases/tf_reg_prot.h"
#include "bench_support.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/local_config.h"
#include "data/user_prompts.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

using zelvar::Dataset;
using zelvar::TDM;
using zelvar::TfReg_Prot;

// Measures two things on a database made beforehand. The first is how long the proceedings tab of
// a case card takes to show each of its pages. The second is how long one postponement takes to
// create through the application's own document creation, compared with the same reads and writes
// done directly on prepared statements. Both parts choose cases by setting a random current row on
// the list dataset. Each series is printed as a median and 90th percentile. The exit code is 2
// without --db, 1 when the module cannot be opened or any creation failed, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Set before QApplication is built, so the card's widgets can be created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString db;
    int cases = 50;
    const QStringList args = app.arguments();
    // Options are read as name-value pairs, and a last name with no value is ignored. An unknown
    // name moves on by one token only, so its value is then read as a name. A --cases that is not
    // a number becomes 0 through toInt.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--db"))
            db = args[++i];
        else if (args[i] == QLatin1String("--cases"))
            cases = args[++i].toInt();
    }
    if (db.isEmpty()) {
        std::fprintf(stderr, "usage: bench_proceedings --db PATH [--cases N]\n");
        return 2;
    }
    bench::Prompts prompts;
    const std::unique_ptr<TDM> module = bench::openDataModule(db, prompts);
    if (!module)
        return 1;
    TDM &dm = *module;
    // Setting this list's current row is how every case below is chosen, and rowCount covers only
    // the rows it has loaded.
    Dataset *list = dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
    // Fixed seed, so on the same database every run visits the same cases.
    QRandomGenerator rnd(2626);

    // ---- switching pages ----
    std::vector<qint64> first, later;
    // Five cards are built, each on its own random row, so first showings are counted once per
    // card and page.
    for (int c = 0; c < 5; ++c) {
        list->setCurrentRow(int(rnd.bounded(list->rowCount())));
        TfReg_Prot card(dm, TfReg_Prot::Opening::View);
        card.showTab(2);
        zelvar::ProceedingsTab &tab = *card.proceedings();
        // Four rounds over every list entry: round 0 gives the first showing of each page on this
        // card, and rounds 1 to 3 return to pages already shown.
        for (int round = 0; round < 4; ++round)
            for (const zelvar::proceedings::ListEntry &e : zelvar::proceedings::listEntries()) {
                // Entries with a negative page have nothing to show and are not timed.
                if (e.page < 0)
                    continue;
                QElapsedTimer t;
                t.start();
                tab.showPage(e.page);
                (round == 0 ? first : later).push_back(t.nsecsElapsed());
            }
    }
    std::printf("Proceedings pages, 5 random cases of the first page, 27 pages, 4 rounds\n");
    bench::print("first showing of a page (built, prepared or read)", first);
    bench::print("switching to a page shown before", later);

    // ---- creating a document ----
    const zelvar::proceedings::ProceedingsPage &page = *zelvar::proceedings::page(22);
    // One set of form values is reused for every creation: dates as dd.MM.yyyy text, the time as
    // hh:mm and the flag as a number.
    const QVariantMap values{{"D_Opred_Otlogen", QStringLiteral("11.12.2026")}, {"Nom_Opred_Otlogen", QStringLiteral("7")},
                             {"D_Rass", QStringLiteral("24.12.2026")},          {"T_Rass", QStringLiteral("14:00")},
                             {"Pr_Otlogen", 1},                                  {"Comment_Otlogen", QStringLiteral("Болезнь")}};
    // Put into edit state before each creation, then cancelled afterwards if creation left it
    // outside browse state.
    Dataset *record = dm.dataset(QStringLiteral("dReg_post"));
    std::vector<qint64> ours;
    int failed = 0;
    // Three extra leading passes run the whole creation, and their failures count, but their times
    // are dropped by the i >= 3 test below. So ours holds at most cases times.
    for (int i = 0; i < cases + 3; ++i) {
        list->setCurrentRow(int(rnd.bounded(list->rowCount())));
        // A row that cannot be edited counts as failed and is skipped before the timer starts.
        if (!record->edit()) {
            ++failed;
            continue;
        }
        QElapsedTimer t;
        t.start();
        zelvar::proceedings::DocumentCreation creation(dm);
        // Building the creation object is inside the timed span. Success is a value in the
        // returned optional, and the third argument is passed empty.
        const bool made = creation.create(page, values, {}).has_value();
        const qint64 ns = t.nsecsElapsed();
        // Whether or not creation posted the record, it goes back to browse state, so the next
        // edit() starts from there.
        if (record->state() != Dataset::State::Browse)
            record->cancel();
        if (!made)
            ++failed;
        else if (i >= 3)
            ours.push_back(ns);
    }

    // The same writes on prepared statements, one transaction a document.
    std::vector<qint64> bare;
    {
        // Statements are prepared once in their own transaction and committed at once, then
        // executed later in a fresh transaction per document. So the times below hold no
        // preparation.
        fb::Attachment &att = dm.attachment();
        fb::Transaction prepare(att, fb::TransactionOptions::concurrencyWrite());
        // Its single row is fetched and dropped: only the time of the read is kept.
        fb::Statement kind(att, prepare, QStringLiteral("select first 1 ID, NAME, ID_STATUS_DELO from SP_VID_DOC_DELO where NN_PAGE = 22"));
        fb::Statement update(att, prepare,
                                     QStringLiteral("update REG_POST set DATA_RASS_PROT = :D, STATUS_DELO = 23 where ID = :ID"));
        fb::Statement doc(att, prepare,
                                  QStringLiteral("insert into DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) "
                                                 "values (gen_id(GEN_DOC_DELO_ID, 1), :ID, 22, :DD, :N, 23) returning ID"));
        fb::Statement detail(att, prepare,
                                     QStringLiteral("insert into OPRED_OTLOGEN (ID, ID_DOC_DELO, PR_OTLOGEN, COMMENT_OTLOGEN, "
                                                    "DATA_RASS_PROT_OLD, DATA_RASS_PROT_NEW) values (gen_id(GEN_OPRED_OTLOGEN_ID, 1), "
                                                    ":DOC, 1, :C, :OLD, :NEW)"));
        prepare.commit();
        for (int i = 0; i < cases; ++i) {
            // The case id is read from a random loaded row before the timer starts.
            const QVariant id = list->value(int(rnd.bounded(list->rowCount())), QStringLiteral("ID"));
            QElapsedTimer t;
            t.start();
            // One transaction per document covers the read and the three writes, committed after
            // the detail row.
            fb::Transaction tr(att, fb::TransactionOptions::concurrencyWrite());
            kind.execute(tr);
            kind.fetch();
            kind.close();
            // One fixed date and time serve as the case's new date and as both the old and new
            // values of the detail row.
            const QDateTime when(QDate(2026, 12, 24), QTime(14, 0));
            update.setParam(QStringLiteral("D"), when);
            update.setParam(QStringLiteral("ID"), id);
            update.execute(tr);
            doc.setParam(QStringLiteral("ID"), id);
            doc.setParam(QStringLiteral("DD"), QDate(2026, 12, 11));
            doc.setParam(QStringLiteral("N"), QStringLiteral("7"));
            doc.execute(tr);
            // The row from the insert's returning clause gives the new document's ID, which the
            // detail row points at.
            doc.fetch();
            detail.setParam(QStringLiteral("DOC"), doc.value(0));
            detail.setParam(QStringLiteral("C"), QStringLiteral("Болезнь"));
            detail.setParam(QStringLiteral("OLD"), when);
            detail.setParam(QStringLiteral("NEW"), when);
            detail.execute(tr);
            tr.commit();
            bare.push_back(t.nsecsElapsed());
        }
    }
    std::printf("Creating a postponement on %d random cases (%d failed)\n", cases, failed);
    bench::print("ours: checks, case posted, document, detail row, re-reads", ours);
    bench::print("bare: the same writes prepared, one transaction", bare);
    // Ratio of the two medians, or 0 when the bare median is 0, which median() also returns for an
    // empty series.
    std::printf("  ratio ours / bare: %.1f\n", bench::median(bare) > 0 ? bench::median(ours) / bench::median(bare) : 0.0);
    // Any failed creation, the three leading passes included, gives exit code 1.
    return failed ? 1 : 0;
}
