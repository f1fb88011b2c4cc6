// Builds a database of N cases for the benchmarks: reference rows, cases
// with their documents, payments, examined documents and attached files.
// One prepared statement per table, a commit every 10,000 cases.
#pragma once

#include "base/decimal.h"
#include "data/database_creator.h"
#include "data/fb/attachment.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

namespace bench {

// Fills a database newly made by DatabaseCreator with reference rows and count cases for the
// benchmarks. references() adds articles, kinds of examined documents, five units with four people
// each and their tree nodes, and sixty meetings. cases() then reads back the ids it needs and
// inserts each case with one to three documents, plus, by chance, outgoing documents, a payment,
// an examined document and a file. Every insert runs on the Filler's one transaction, and the
// random source has a fixed seed, so the same count gives the same data. Case rows and their
// children take ids counted in code, and the generators are moved past them at the end.
inline const char *kSurnames[] = {"Иванов", "Петров", "Сидоров", "Кузнецов", "Смирнов", "Попов", "Васильев", "Соколов",
                                  "Михайлов", "Новиков", "Фёдоров", "Морозов", "Волков", "Алексеев", "Лебедев", "Семёнов",
                                  "Егоров", "Павлов", "Козлов", "Степанов", "Николаев", "Орлов", "Андреев", "Макаров"};
inline const char *kNames[] = {"Александр", "Сергей", "Андрей", "Дмитрий", "Алексей", "Иван", "Михаил", "Николай"};
inline const char *kPatronymics[] = {"Александрович", "Сергеевич", "Андреевич", "Дмитриевич", "Иванович", "Петрович"};
inline const char *kStreets[] = {"ул. Красная", "ул. Северная", "ул. Ставропольская", "ул. Уральская", "ул. Московская"};
inline const char *kIssuers[] = {"ОУФМС России по Краснодарскому краю в Западном округе г. Краснодара",
                                 "ОУФМС России по Краснодарскому краю в Центральном округе г. Краснодара",
                                 "ОУФМС России по Краснодарскому краю в Прикубанском округе г. Краснодара",
                                 "ГУ МВД России по Краснодарскому краю", "Отделом УФМС России по Краснодарскому краю в Карасунском округе"};

// references() must run before cases(), which picks among the ids it inserted and among the kinds
// and statuses already in the database.
struct Filler
{
    fb::Attachment &att;
    // Declared after att, so the reference is bound before this transaction is started on it.
    fb::Transaction tr{att, fb::TransactionOptions::concurrencyWrite()};
    // Fixed seed: every database built with the same count holds the same names, dates and counts.
    QRandomGenerator rnd{20261212};
    // Cases this close to the newest one carry document texts and files, as
    // the cases a secretary works on do; older ones only their rows.
    int withTexts = 2000;

    // Prepares and runs one statement with no parameters and no results on the shared transaction.
    void exec(const QString &sql)
    {
        fb::Statement st(att, tr, sql);
        st.execute(tr);
    }

    // Collects the first column of every result row as an int, in the order the rows come.
    std::vector<int> ids(const QString &sql)
    {
        std::vector<int> out;
        fb::Statement st(att, tr, sql);
        st.execute(tr);
        while (st.fetch())
            out.push_back(st.value(0).toInt());
        return out;
    }

    // A uniformly random element; v must not be empty.
    template <class T> T pick(const std::vector<T> &v) { return v[size_t(rnd.bounded(int(v.size())))]; }

    void references()
    {
        for (int i = 1; i <= 15; ++i) {
            fb::Statement st(att, tr, QStringLiteral("insert into SP_STAT (ID, NAIM_ST, NAIM_ST_SOCR) values (gen_id(GEN_SP_STAT_ID, 1), :N, :S)"));
            st.setParam(QStringLiteral("N"), QStringLiteral("Статья 3.%1 Закона Краснодарского края").arg(i));
            st.setParam(QStringLiteral("S"), QStringLiteral("ст. 3.%1").arg(i));
            st.execute(tr);
        }
        for (const char *name : {"Запрос сведений", "Извещение о месте и времени рассмотрения", "Ходатайство"}) {
            fb::Statement st(att, tr, QStringLiteral("insert into SP_DOC_RASS (ID, NAIM_DOC_RASS) values (gen_id(GEN_SP_DOC_RASS_ID, 1), :N)"));
            st.setParam(QStringLiteral("N"), QString::fromUtf8(name));
            st.execute(tr);
        }
        // Each unit gets a top-level tree node (parent 0, image index 13) and four people. Each
        // person gets a node with image index 14 under the unit's node, linked through the
        // returned IDs.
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
                // The bounds 24, 8 and 6 are the sizes of kSurnames, kNames and kPatronymics, and
                // the bounds of 5 below are those of kStreets and kIssuers. A list and its bounds
                // change together.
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
        // Sixty meetings a week apart at 10:00, the first 7 days after the first of January 2025.
        for (int m = 1; m <= 60; ++m) {
            fb::Statement st(att, tr, QStringLiteral("insert into ZASEDAN_KOMISS (ID, N_KOMISS, D_KOMISS) values (gen_id(GEN_ZASEDAN_KOMISS_ID, 1), :N, :D)"));
            st.setParam(QStringLiteral("N"), m);
            st.setParam(QStringLiteral("D"), QDateTime(QDate(2025, 1, 1).addDays(m * 7), QTime(10, 0)));
            st.execute(tr);
        }
        // Commits the reference rows before cases() reads them back on the same transaction.
        tr.commit();
    }

    // A document text of about 16 KB, as the generated documents are.
    static QString documentText(int caseId)
    {
        // The text grows by one sentence until it holds at least 16,000 characters and then gets
        // its closing brace; the size is counted in QString characters, not in bytes.
        QString text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1251 ПОСТАНОВЛЕНИЕ по делу об административном правонарушении № %1\\par ").arg(caseId);
        while (text.size() < 16000)
            text += QStringLiteral("Административная комиссия, рассмотрев материалы дела, установила следующее. \\par ");
        return text + QLatin1Char('}');
    }

    void cases(int count)
    {
        const std::vector<int> articles = ids(QStringLiteral("select ID from SP_STAT"));
        // Every tree node whose image index is not 13, which leaves out the unit nodes inserted
        // above and keeps the 20 person nodes.
        const std::vector<int> persons = ids(QStringLiteral("select ID from STRUCTURA where IMAGE_INDEX <> 13"));
        const std::vector<int> meetings = ids(QStringLiteral("select ID from ZASEDAN_KOMISS"));
        // Document kinds with a page number and the case statuses are not inserted by
        // references(), so they come from the database as created; each list is passed to pick()
        // and must not be empty.
        const std::vector<int> kinds = ids(QStringLiteral("select ID from SP_VID_DOC_DELO where NN_PAGE is not null"));
        const std::vector<int> statuses = ids(QStringLiteral("select ID from STATUS_DELO"));
        const std::vector<int> examined = ids(QStringLiteral("select ID from SP_DOC_RASS"));

        // Each table's insert is prepared once here and executed for every row with fresh
        // parameters.
        fb::Statement insertCase(att, tr, QStringLiteral(
            "insert into REG_POST (ID, NN, STATUS_DELO, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, NARUSHEN, "
            "ID_SP_ST, SOSTNARUSHEN, PR_POVTOR_NARUSH, ID_ZASEDAN_KOMISS, DATA_KOMISS, FAM, NAME, OTCH, SEX, ADRESSMG, "
            "PASP_VIDAN, NAIMUR, ADRESSUR, VID_NAKAZAN, SUMM_SHTRAF, NOMER_POST, DATA_POST, PR_RASS, DATA_RASS_PROT, COMENT_PREKR) "
            "values (:ID, :NN, :ST, :NP, :DS, :DP, :UP, :NAR, :ART, :SOST, 0, :Z, :DK, :F, :N, :O, 'М', :ADR, :PV, :UR, :ADRUR, "
            ":VN, :SUM, :NPOST, :DPOST, :PR, :DR, :CP)"));
        fb::Statement insertDoc(att, tr, QStringLiteral(
            "insert into DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC, ID_STATUS_DELO, \"FILE\") "
            "values (:ID, :R, :T, :D, :N, :S, :F)"));
        fb::Statement insertOut(att, tr, QStringLiteral(
            "insert into OUT_DOC (ID, ID_DOC_DELO, VID_DOC, N_DOC, DATA_DOC, SODERG_DOC) values (:ID, :DOC, 1, :N, :D, :S)"));
        fb::Statement insertPay(att, tr, QStringLiteral(
            "insert into PAYMENTS (ID, ID_REG, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY) values (:ID, :R, :D, :D, :S)"));
        fb::Statement insertRass(att, tr, QStringLiteral(
            "insert into DOC_RASS (ID, ID_REG_POST, ID_SP_RASS) values (:ID, :R, :K)"));
        fb::Statement insertFile(att, tr, QStringLiteral(
            "insert into FILE_DOC (ID, ID_REG, NAME, \"FILE\") values (:ID, :R, :N, :F)"));

        // Last id used per table, counted here instead of drawn from generators, and written to
        // the generators at the end.
        int docId = 0, outId = 0, payId = 0, rassId = 0, fileId = 0;
        const QDate start(2022, 1, 10);
        for (int i = 1; i <= count; ++i) {
            // Case dates are spread evenly over 1400 days from the start: with count 10000, case
            // 5000 lies 700 days after it. The product is taken in 64 bits, because i * 1400 would
            // overflow int past about 1.5 million cases.
            const QDate made = start.addDays(int(qint64(i) * 1400 / count));
            const bool legal = rnd.bounded(10) == 0;
            // The first 90% are heard: with count 10000, cases 1 to 8999.
            const bool heard = i < count * 9 / 10;
            // Of the heard cases, about one in twenty is ended.
            const bool ended = heard && rnd.bounded(20) == 0;
            // The last withTexts cases are recent: with count 10000, cases 8001 to 10000 carry
            // document texts and file contents.
            const bool recent = i > count - withTexts;
            const zelvar::Decimal fine(qint64(500 + rnd.bounded(60)) * 10000, 2);
            // Cleared every case, so the parameters set only for some cases (company or passport,
            // the decision fields, CP) start unset for each one.
            insertCase.clearParams();
            insertCase.setParam(QStringLiteral("ID"), i);
            insertCase.setParam(QStringLiteral("NN"), i);
            insertCase.setParam(QStringLiteral("ST"), pick(statuses));
            insertCase.setParam(QStringLiteral("NP"), QStringLiteral("%1-%2").arg(made.year()).arg(i));
            insertCase.setParam(QStringLiteral("DS"), made);
            insertCase.setParam(QStringLiteral("DP"), made.addDays(3));
            insertCase.setParam(QStringLiteral("UP"), pick(persons));
            insertCase.setParam(QStringLiteral("NAR"), legal ? 0 : 2);
            insertCase.setParam(QStringLiteral("ART"), pick(articles));
            insertCase.setParam(QStringLiteral("SOST"), QStringLiteral("Нарушение тишины и покоя граждан в ночное время"));
            insertCase.setParam(QStringLiteral("Z"), pick(meetings));
            insertCase.setParam(QStringLiteral("DK"), made.addDays(14));
            insertCase.setParam(QStringLiteral("F"), QString::fromUtf8(kSurnames[rnd.bounded(24)]));
            insertCase.setParam(QStringLiteral("N"), QString::fromUtf8(kNames[rnd.bounded(8)]));
            insertCase.setParam(QStringLiteral("O"), QString::fromUtf8(kPatronymics[rnd.bounded(6)]));
            insertCase.setParam(QStringLiteral("ADR"), QStringLiteral("г. Краснодар, %1, д. %2").arg(QString::fromUtf8(kStreets[rnd.bounded(5)])).arg(1 + rnd.bounded(200)));
            // About one case in ten is a legal entity with a company name and address; the others
            // get a passport issuer instead.
            if (legal) {
                insertCase.setParam(QStringLiteral("UR"), QStringLiteral("ООО «Торговый дом %1»").arg(i));
                insertCase.setParam(QStringLiteral("ADRUR"), QStringLiteral("г. Краснодар, ул. Красная, д. %1").arg(1 + rnd.bounded(200)));
            } else {
                insertCase.setParam(QStringLiteral("PV"), QString::fromUtf8(kIssuers[rnd.bounded(5)]));
            }
            // Only heard cases get the decision fields. PR is 3 for ended cases and 1 otherwise,
            // and only ended cases get CP.
            if (heard) {
                insertCase.setParam(QStringLiteral("VN"), 1);
                insertCase.setParam(QStringLiteral("SUM"), QVariant::fromValue(fine));
                insertCase.setParam(QStringLiteral("NPOST"), QString::number(i));
                insertCase.setParam(QStringLiteral("DPOST"), made.addDays(14));
                insertCase.setParam(QStringLiteral("PR"), ended ? 3 : 1);
                insertCase.setParam(QStringLiteral("DR"), QDateTime(made.addDays(14), QTime(10, 0)));
                if (ended)
                    insertCase.setParam(QStringLiteral("CP"), QStringLiteral("Производство прекращено за отсутствием состава правонарушения"));
            }
            insertCase.execute(tr);

            // One to three documents per case, dated a week apart from the case date.
            const int docs = 1 + rnd.bounded(3);
            for (int d = 0; d < docs; ++d) {
                // Cleared because the text parameter F is set only for recent cases.
                insertDoc.clearParams();
                insertDoc.setParam(QStringLiteral("ID"), ++docId);
                insertDoc.setParam(QStringLiteral("R"), i);
                insertDoc.setParam(QStringLiteral("T"), pick(kinds));
                insertDoc.setParam(QStringLiteral("D"), made.addDays(d * 7));
                insertDoc.setParam(QStringLiteral("N"), QString::number(i));
                insertDoc.setParam(QStringLiteral("S"), 1);
                if (recent)
                    insertDoc.setParam(QStringLiteral("F"), documentText(i));
                insertDoc.execute(tr);
                // About one document in four gets an outgoing document dated 20 days after it.
                // Every parameter is set each time, so this statement is not cleared.
                if (rnd.bounded(4) == 0) {
                    insertOut.setParam(QStringLiteral("ID"), ++outId);
                    insertOut.setParam(QStringLiteral("DOC"), docId);
                    insertOut.setParam(QStringLiteral("N"), QString::number(outId));
                    insertOut.setParam(QStringLiteral("D"), made.addDays(d * 7 + 20));
                    insertOut.setParam(QStringLiteral("S"), QStringLiteral("Жалоба на постановление по делу"));
                    insertOut.execute(tr);
                }
            }
            // About a third of heard cases get a payment of the fine, dated 30 days after the
            // case.
            if (heard && rnd.bounded(3) == 0) {
                insertPay.setParam(QStringLiteral("ID"), ++payId);
                insertPay.setParam(QStringLiteral("R"), i);
                insertPay.setParam(QStringLiteral("D"), made.addDays(30));
                insertPay.setParam(QStringLiteral("S"), QVariant::fromValue(fine));
                insertPay.execute(tr);
            }
            // Every heard case gets one examined document of a random kind.
            if (heard) {
                insertRass.setParam(QStringLiteral("ID"), ++rassId);
                insertRass.setParam(QStringLiteral("R"), i);
                insertRass.setParam(QStringLiteral("K"), pick(examined));
                insertRass.execute(tr);
            }
            // About one case in ten gets an attached file; only recent cases fill it, with the
            // first 4000 characters of the document text.
            if (rnd.bounded(10) == 0) {
                insertFile.clearParams();
                insertFile.setParam(QStringLiteral("ID"), ++fileId);
                insertFile.setParam(QStringLiteral("R"), i);
                insertFile.setParam(QStringLiteral("N"), QStringLiteral("Объяснение_%1.rtf").arg(i));
                if (recent)
                    insertFile.setParam(QStringLiteral("F"), documentText(i).left(4000));
                insertFile.execute(tr);
            }
            // Every 20,000 cases the rows so far are committed and the count is printed; stdout is
            // flushed so progress shows during a long fill.
            if (i % 20000 == 0) {
                tr.commit();
                std::printf("  %d cases\n", i);
                std::fflush(stdout);
            }
        }
        tr.commit();
        // Each generator is set to the last id used in its table. Case ids and NN both run 1 to
        // count, so both of their generators get count.
        const std::pair<const char *, int> generators[] = {{"GEN_REG_POST_ID", count}, {"GEN_NN_REG_POST", count},
            {"GEN_DOC_DELO_ID", docId}, {"GEN_OUT_DOC_ID", outId}, {"GEN_PAYMENTS_ID", payId},
            {"GEN_DOC_RASS_ID", rassId}, {"GEN_FILE_DOC_ID", fileId}};
        // The generator changes run on the shared transaction and are committed by the next line.
        for (const auto &[name, value] : generators)
            exec(QStringLiteral("set generator %1 to %2").arg(QString::fromLatin1(name)).arg(value));
        tr.commit();
    }
};

// Creates the database at params.database with count cases, unless it exists.
inline bool ensureDatabase(const fb::ConnectParams &params, int count)
{
    // An existing file counts as ready whatever it holds; count is not checked against it.
    if (QFile::exists(params.database))
        return true;
    std::printf("Building a database of %d cases in %s\n", count, qPrintable(params.database));
    QElapsedTimer fillTimer;
    fillTimer.start();
    zelvar::DatabaseCreator creator;
    // Creator errors print only the first 300 characters of the first text, then the whole second
    // one.
    creator.setErrorHandler([](const QString &s, const QString &e) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(s.left(300)), qPrintable(e));
    });
    // On a failed creation nothing is attached or filled, and the caller gets false.
    if (!creator.create(params, false).ok())
        return false;
    auto att = fb::Attachment::attach(params);
    // Aggregate initialisation binds att; the transaction and the seeded generator come from the
    // member initialisers.
    Filler filler{*att};
    filler.references();
    filler.cases(count);
    std::printf("Filled in %.1f s\n", fillTimer.elapsed() / 1000.0);
    return true;
}

} // namespace bench
