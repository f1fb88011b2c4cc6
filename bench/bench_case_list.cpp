// Reads the first 500 rows of the case file's view through our Firebird
// layer and through the bare client library, on a database of N cases, and
// prints both times and their ratio.
//
//   bench_case_list [--cases N] [--db PATH] [--runs R]
//
// With --db, an existing database of that path is reused (it is created
// when missing), so repeated runs skip the filling.
#include "ui/dialog_prompts.h"
#include "data/data_module.h"
#include "data/database_creator.h"
#include "data/dataset.h"
#include "data/fb/attachment.h"
#include "data/fb/client.h"
#include "base/decimal.h"
#include "data/fb/error.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kQuery = QStringLiteral("select first 500 * from SPISOK_REG_POST order by ID desc");

const char *kSurnames[] = {"Иванов", "Петров", "Сидоров", "Кузнецов", "Смирнов", "Попов", "Васильев", "Соколов",
                           "Михайлов", "Новиков", "Фёдоров", "Морозов", "Волков", "Алексеев", "Лебедев", "Семёнов",
                           "Егоров", "Павлов", "Козлов", "Степанов", "Николаев", "Орлов", "Андреев", "Макаров"};
const char *kNames[] = {"Александр", "Сергей", "Андрей", "Дмитрий", "Алексей", "Иван", "Михаил", "Николай"};
const char *kPatronymics[] = {"Александрович", "Сергеевич", "Андреевич", "Дмитриевич", "Иванович", "Петрович"};
const char *kStreets[] = {"ул. Красная", "ул. Северная", "ул. Ставропольская", "ул. Уральская", "ул. Московская"};

struct Filler
{
    fb::Attachment &att;
    fb::Transaction tr{att, fb::TransactionOptions::concurrencyWrite()};
    QRandomGenerator rnd{20261212};

    void exec(const QString &sql)
    {
        fb::Statement st(att, tr, sql);
        st.execute(tr);
    }

    std::vector<int> ids(const QString &sql)
    {
        std::vector<int> out;
        fb::Statement st(att, tr, sql);
        st.execute(tr);
        while (st.fetch())
            out.push_back(st.value(0).toInt());
        return out;
    }

    void references()
    {
        for (int i = 1; i <= 15; ++i) {
            fb::Statement st(att, tr, QStringLiteral("insert into SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR) values (gen_id(GEN_SP_STAT_ID, 1), :N, :S)"));
            st.setParam(QStringLiteral("N"), QStringLiteral("Статья 3.%1 Закона Краснодарского края").arg(i));
            st.setParam(QStringLiteral("S"), QStringLiteral("ст. 3.%1").arg(i));
            st.execute(tr);
        }
        for (int u = 1; u <= 5; ++u) {
            fb::Statement unit(att, tr, QStringLiteral("insert into SP_PODRAZDELEN (ID, NAIM_PODRAZDELEN) values (gen_id(GEN_SP_PODRAZDELEN_ID, 1), :N) returning ID"));
            unit.setParam(QStringLiteral("N"), QStringLiteral("Отдел полиции № %1").arg(u));
            unit.execute(tr);
            unit.fetch();
            const int unitId = unit.value(0).toInt();
            fb::Statement node(att, tr, QStringLiteral("insert into STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX) values (gen_id(GEN_STRUCTURA_ID, 1), 0, :I, 0, 13) returning ID"));
            node.setParam(QStringLiteral("I"), unitId);
            node.execute(tr);
            node.fetch();
            const int nodeId = node.value(0).toInt();
            for (int p = 0; p < 4; ++p) {
                fb::Statement person(att, tr, QStringLiteral("insert into SP_UPOLNOM (ID, FAM_U, NAME_U, OTCH_U, ID_SP_PODRAZDELEN) values (gen_id(GEN_SP_UPOLNOM_ID, 1), :F, :N, :O, :U) returning ID"));
                person.setParam(QStringLiteral("F"), QString::fromUtf8(kSurnames[rnd.bounded(24)]));
                person.setParam(QStringLiteral("N"), QString::fromUtf8(kNames[rnd.bounded(8)]));
                person.setParam(QStringLiteral("O"), QString::fromUtf8(kPatronymics[rnd.bounded(6)]));
                person.setParam(QStringLiteral("U"), unitId);
                person.execute(tr);
                person.fetch();
                fb::Statement pnode(att, tr, QStringLiteral("insert into STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX) values (gen_id(GEN_STRUCTURA_ID, 1), :P, :I, 0, 14)"));
                pnode.setParam(QStringLiteral("P"), nodeId);
                pnode.setParam(QStringLiteral("I"), person.value(0).toInt());
                pnode.execute(tr);
            }
        }
        for (int m = 1; m <= 60; ++m) {
            fb::Statement st(att, tr, QStringLiteral("insert into ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) values (gen_id(GEN_ZASEDAN_KOMISS_ID, 1), :N, :D)"));
            st.setParam(QStringLiteral("N"), m);
            st.setParam(QStringLiteral("D"), QDateTime(QDate(2025, 1, 1).addDays(m * 7), QTime(10, 0)));
            st.execute(tr);
        }
        tr.commit();
    }

    void cases(int count)
    {
        const std::vector<int> articles = ids(QStringLiteral("select ID from SP_STAT"));
        const std::vector<int> persons = ids(QStringLiteral("select ID from STRUCTURA where IMAGE_INDEX <> 13"));
        const std::vector<int> meetings = ids(QStringLiteral("select ID from ZASEDAN_KOMISS"));
        const std::vector<int> kinds = ids(QStringLiteral("select ID from SP_VID_DOC_DELO where NN_PAGE is not null"));
        const std::vector<int> statuses = ids(QStringLiteral("select ID from STATUS_DELO"));

        fb::Statement insertCase(att, tr, QStringLiteral(
            "insert into REG_POST (ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, "
            "ID_SP_ST, SOSTNARUSHEN, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS, FAM, NAME, OTCH, SEX, ADRESSMG, "
            "NAIMUR, ADRESSUR, VID_NAKAZAN, SUMM_SHTRAF, NOMER_POST, DATA_POST, PR_RASS, DATA_RASS_PROT) "
            "values (:ID, :NN, :ST, :NP, :DS, :DP, :UP, :NAR, :ART, :SOST, 0, :Z, :DK, :F, :N, :O, 'М', :ADR, :UR, :ADRUR, "
            ":VN, :SUM, :NPOST, :DPOST, :PR, :DR)"));
        fb::Statement insertDoc(att, tr, QStringLiteral(
            "insert into DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO) "
            "values (gen_id(GEN_DOC_DELO_ID, 1), :R, :T, :D, :N, :S)"));
        fb::Statement insertPay(att, tr, QStringLiteral(
            "insert into PAYMENTS (ID, ID_REG, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) "
            "values (gen_id(GEN_PAYMENTS_ID, 1), :R, :D, :D, :S)"));

        const QDate start(2022, 1, 10);
        for (int i = 1; i <= count; ++i) {
            const QDate made = start.addDays(i * 1400 / count);
            const bool legal = rnd.bounded(10) == 0;
            const bool heard = i < count * 9 / 10;
            const zelvar::Decimal fine(qint64(500 + rnd.bounded(60)) * 10000, 2);
            insertCase.clearParams();
            insertCase.setParam(QStringLiteral("ID"), i);
            insertCase.setParam(QStringLiteral("NN"), i);
            insertCase.setParam(QStringLiteral("ST"), statuses[size_t(rnd.bounded(int(statuses.size())))]);
            insertCase.setParam(QStringLiteral("NP"), QStringLiteral("%1-%2").arg(made.year()).arg(i));
            insertCase.setParam(QStringLiteral("DS"), made);
            insertCase.setParam(QStringLiteral("DP"), made.addDays(3));
            insertCase.setParam(QStringLiteral("UP"), persons[size_t(rnd.bounded(int(persons.size())))]);
            insertCase.setParam(QStringLiteral("NAR"), legal ? 0 : 2);
            insertCase.setParam(QStringLiteral("ART"), articles[size_t(rnd.bounded(int(articles.size())))]);
            insertCase.setParam(QStringLiteral("SOST"), QStringLiteral("Нарушение тишины и покоя граждан в ночное время"));
            const int meeting = meetings[size_t(rnd.bounded(int(meetings.size())))];
            insertCase.setParam(QStringLiteral("Z"), meeting);
            insertCase.setParam(QStringLiteral("DK"), made.addDays(14));
            insertCase.setParam(QStringLiteral("F"), QString::fromUtf8(kSurnames[rnd.bounded(24)]));
            insertCase.setParam(QStringLiteral("N"), QString::fromUtf8(kNames[rnd.bounded(8)]));
            insertCase.setParam(QStringLiteral("O"), QString::fromUtf8(kPatronymics[rnd.bounded(6)]));
            insertCase.setParam(QStringLiteral("ADR"), QStringLiteral("г. Краснодар, %1, д. %2").arg(QString::fromUtf8(kStreets[rnd.bounded(5)])).arg(1 + rnd.bounded(200)));
            if (legal) {
                insertCase.setParam(QStringLiteral("UR"), QStringLiteral("ООО «Торговый дом %1»").arg(i));
                insertCase.setParam(QStringLiteral("ADRUR"), QStringLiteral("г. Краснодар, ул. Красная, д. %1").arg(1 + rnd.bounded(200)));
            }
            if (heard) {
                insertCase.setParam(QStringLiteral("VN"), 1);
                insertCase.setParam(QStringLiteral("SUM"), QVariant::fromValue(fine));
                insertCase.setParam(QStringLiteral("NPOST"), QString::number(i));
                insertCase.setParam(QStringLiteral("DPOST"), made.addDays(14));
                insertCase.setParam(QStringLiteral("PR"), 1);
                insertCase.setParam(QStringLiteral("DR"), QDateTime(made.addDays(14), QTime(10, 0)));
            }
            insertCase.execute(tr);

            const int docs = 1 + rnd.bounded(3);
            for (int d = 0; d < docs; ++d) {
                insertDoc.setParam(QStringLiteral("R"), i);
                insertDoc.setParam(QStringLiteral("T"), kinds[size_t(rnd.bounded(int(kinds.size())))]);
                insertDoc.setParam(QStringLiteral("D"), made.addDays(d * 7));
                insertDoc.setParam(QStringLiteral("N"), QString::number(i));
                insertDoc.setParam(QStringLiteral("S"), 1);
                insertDoc.execute(tr);
            }
            if (heard && rnd.bounded(3) == 0) {
                insertPay.setParam(QStringLiteral("R"), i);
                insertPay.setParam(QStringLiteral("D"), made.addDays(30));
                insertPay.setParam(QStringLiteral("S"), QVariant::fromValue(fine));
                insertPay.execute(tr);
            }
            if (i % 10000 == 0) {
                tr.commit();
                std::printf("  %d cases\n", i);
                std::fflush(stdout);
            }
        }
        tr.commit();
        exec(QStringLiteral("set generator GEN_REG_POST_ID to %1").arg(count));
        exec(QStringLiteral("set generator GEN_NN_REG_POST to %1").arg(count));
        tr.commit();
    }
};

// Our layer: every value becomes a QVariant, as the datasets will use it.
qint64 readThroughLayer(fb::Attachment &att, fb::Transaction &tr, int *rows)
{
    QElapsedTimer timer;
    timer.start();
    fb::Statement st(att, tr, kQuery);
    st.execute(tr);
    int n = 0;
    while (st.fetch())
        ++n;
    *rows = n;
    return timer.nsecsElapsed();
}

// The same statement on the bare client library: rows land in the message buffer.
qint64 readBare(fb::Attachment &att, fb::Transaction &tr, int *rows)
{
    using namespace Firebird;
    QElapsedTimer timer;
    timer.start();
    fb::Status status;
    const QByteArray sql = kQuery.toLatin1();
    IStatement *st = att.handle()->prepare(status.get(), tr.handle(), 0, sql.constData(), 3,
                                           IStatement::PREPARE_PREFETCH_METADATA);
    status.check();
    IMessageMetadata *meta = st->getOutputMetadata(status.get());
    std::vector<unsigned char> buffer(meta->getMessageLength(status.get()));
    IResultSet *cursor = st->openCursor(status.get(), tr.handle(), nullptr, nullptr, meta, 0);
    status.check();
    int n = 0;
    while (cursor->fetchNext(status.get(), buffer.data()) == IStatus::RESULT_OK)
        ++n;
    cursor->close(status.get());
    meta->release();
    st->free(status.get());
    *rows = n;
    return timer.nsecsElapsed();
}

// Peak resident memory of the process so far, in MiB.
double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(status.readAll());
    const auto m = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() / 1024.0 : -1;
}

// The statements that OpenDs ran, run bare: same text, same parameter
// values, as many rows fetched as each dataset holds.
qint64 openBare(fb::Attachment &att, const std::vector<zelvar::Dataset *> &opened)
{
    using namespace Firebird;
    QElapsedTimer timer;
    timer.start();
    fb::Transaction tr(att, fb::TransactionOptions::readCommittedReadOnly());
    for (zelvar::Dataset *d : opened) {
        fb::Statement st(att, tr, d->selectSql());
        for (const QString &p : st.distinctParamNames())
            st.setParam(p, d->param(p));
        st.execute(tr);
        // rows land in the message buffer only
        int n = 0;
        while (n < d->rowCount() && st.fetch())
            ++n;
    }
    tr.commit();
    return timer.nsecsElapsed();
}

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int cases = 100000;
    int runs = 30;
    QString dbPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString opt = QString::fromLocal8Bit(argv[i]);
        if (opt == QLatin1String("--cases"))
            cases = std::atoi(argv[i + 1]);
        else if (opt == QLatin1String("--db"))
            dbPath = QString::fromLocal8Bit(argv[i + 1]);
        else if (opt == QLatin1String("--runs"))
            runs = std::atoi(argv[i + 1]);
    }
    QTemporaryDir temp;
    if (dbPath.isEmpty())
        dbPath = temp.path() + QStringLiteral("/bench.fdb");

    try {
        fb::ConnectParams params;
        params.database = dbPath;
        if (!QFile::exists(dbPath)) {
            std::printf("Building a database of %d cases in %s\n", cases, qPrintable(dbPath));
            QElapsedTimer fillTimer;
            fillTimer.start();
            zelvar::DatabaseCreator creator;
            creator.setErrorHandler([](const QString &s, const QString &e) {
                std::fprintf(stderr, "%s\n%s\n", qPrintable(s.left(300)), qPrintable(e));
            });
            if (!creator.create(params, false).ok())
                return 1;
            auto att = fb::Attachment::attach(params);
            Filler filler{*att};
            filler.references();
            filler.cases(cases);
            std::printf("Filled in %.1f s\n", fillTimer.elapsed() / 1000.0);
        }

        auto att = fb::Attachment::attach(params);
        fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
        int rowsLayer = 0, rowsBare = 0;
        readThroughLayer(*att, tr, &rowsLayer);  // warm the page cache
        readBare(*att, tr, &rowsBare);
        std::vector<qint64> layer, bare;
        for (int r = 0; r < runs; ++r) {
            layer.push_back(readThroughLayer(*att, tr, &rowsLayer));
            bare.push_back(readBare(*att, tr, &rowsBare));
        }
        tr.commit();
        const double l = median(layer) / 1e6;
        const double b = median(bare) / 1e6;
        std::printf("first 500 rows of SPISOK_REG_POST (%d and %d rows), median of %d runs\n", rowsLayer, rowsBare, runs);
        std::printf("  our layer:   %8.3f ms\n  bare client: %8.3f ms\n  ratio:       %8.3f\n", l, b, l / b);

        // OpenDs of the data module against the same statements run bare.
        zelvar::LocalConfig config;
        config.server.clear();
        config.dataBasePath = dbPath;
        config.recordLimit = QStringLiteral("500");
        std::vector<qint64> opens, bares;
        std::vector<zelvar::Dataset *> opened;
        double peak = 0;
        for (int r = 0; r < std::max(3, runs / 5); ++r) {
            zelvar::TDM dm(config, zelvar::ui::dialogPrompts());
            dm.connectDatabase();
            QElapsedTimer t;
            t.start();
            QString error;
            if (!dm.OpenDs(&error)) {
                std::fprintf(stderr, "OpenDs failed: %s\n", qPrintable(error));
                return 1;
            }
            opens.push_back(t.nsecsElapsed());
            peak = std::max(peak, peakMemoryMiB());
            opened.clear();
            for (zelvar::Dataset *d : dm.datasets())
                if (d->isOpen())
                    opened.push_back(d);
            bares.push_back(openBare(*att, opened));
        }
        const double o = median(opens) / 1e6;
        const double ob = median(bares) / 1e6;
        std::printf("OpenDs (%zu datasets), median of %zu runs\n", opened.size(), opens.size());
        std::printf("  data module: %8.3f ms\n  bare client: %8.3f ms\n  ratio:       %8.3f\n", o, ob, o / ob);
        std::printf("peak memory after OpenDs: %.1f MiB\n", peak);
    } catch (const fb::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
