// Opens the case card window on random cases of an existing database the
// way the case file does (the list moved to the case, every dataset of the
// card following it, the window built with its offender form and its
// documents) and saves it, and prints the medians.
//
//   bench_case_card_window --db PATH [--cards N]
//
// Make the database with bench_case_list --cases N --db PATH.
#include "cases/tf_reg_prot.h"
#include "bench_support.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/local_config.h"
#include "data/user_prompts.h"
#include "ui/form_binding.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <vector>

using zelvar::Dataset;
using zelvar::TDM;
using zelvar::TfReg_Prot;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString db;
    int cards = 50;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--db"))
            db = args[++i];
        else if (args[i] == QLatin1String("--cards"))
            cards = args[++i].toInt();
    }
    if (db.isEmpty()) {
        std::fprintf(stderr, "usage: bench_case_card_window --db PATH [--cards N]\n");
        return 2;
    }
    bench::Prompts prompts;
    const std::unique_ptr<TDM> module = bench::openDataModule(db, prompts);
    if (!module)
        return 1;
    TDM &dm = *module;
    Dataset *list = dm.dataset(QStringLiteral("dSpisok_Reg_Post"));

    QRandomGenerator rnd(1313);
    std::vector<qint64> open, save;
    int failed = 0;
    for (int i = 0; i < cards + 3; ++i) {
        const int row = int(rnd.bounded(list->rowCount()));
        QElapsedTimer t;
        t.start();
        list->setCurrentRow(row);
        auto card = std::make_unique<TfReg_Prot>(dm, TfReg_Prot::Opening::ExistingCase);
        card->showTab(1);  // the offender form is made on the first showing
        card->showTab(2);
        const qint64 opened = t.nsecsElapsed();

        const QDate received = card->record().value(QStringLiteral("DATA_PAST_PROT")).toDate();
        card->record().setValue(QStringLiteral("DATA_PAST_PROT"), received.isValid() ? received.addDays(1) : QDate(2026, 1, 1));
        card->protocolBinding().load();
        t.restart();
        if (!card->saveAndClose())
            ++failed;
        const qint64 saved = t.nsecsElapsed();
        card.reset();
        if (i >= 3) {  // the first openings warm the caches
            open.push_back(opened);
            save.push_back(saved);
        }
    }
    std::printf("Case card window on %d random cases of the first page (%d saves failed)\n", cards, failed);
    bench::print("open: list on the case, datasets followed, window built", open);
    bench::print("save: check, store, post, list re-read and moved to the case", save);
    return failed ? 1 : 0;
}
