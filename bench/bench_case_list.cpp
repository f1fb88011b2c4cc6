// The case file and the case card against the bare client library doing the
// same work, on a database of N cases:
//
//   list    the case file's first page: dSpisok_Reg_Post opened as the data
//           module opens it, and with the navigator's default setting of the
//           case file (SET_NAV 3), against the statement prepared, executed
//           and fetched on the bare client;
//   opends  the data module's OpenDs against its statements run bare;
//   card    the list positioned on cases chosen at random (dReg_post and
//           every dataset that follows the list re-read), the card opened by
//           a case's key across the whole database, and a case saved;
//   scroll  the case file with no record limit: time and memory of the first
//           page against reading every row on demand.
//
//   bench_case_list [--cases N] [--db PATH] [--runs R] [--limit L] [--cards C]
//                   [--only list,opends,card,scroll] [--plans]
//
// With --db, an existing database of that path is reused (it is created
// when missing), so repeated runs skip the filling.
#include "case_db_filler.h"

#include "base/decimal.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/fb/attachment.h"
#include "data/fb/client.h"
#include "data/fb/error.h"
#include "data/fb/sql_params.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"
#include "data/user_prompts.h"
#include "lists/nav_store.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

using zelvar::Dataset;
using zelvar::TDM;

// Answers every question with Yes and prints what it is told: nothing is
// expected to be said during a run, so anything printed is a fault.
class BenchPrompts : public zelvar::UserPrompts
{
public:
    // Each report goes to standard error with its kind, and the title argument is ignored.
    void error(const QString &text, const QString &) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    void information(const QString &text, const QString &) override { std::fprintf(stderr, "info: %s\n", qPrintable(text)); }
    void warning(const QString &text, const QString &) override { std::fprintf(stderr, "warning: %s\n", qPrintable(text)); }
    // Answers Yes after printing the question, so a run that asks never stops waiting for input.
    bool askWarning(const QString &text) override
    {
        std::fprintf(stderr, "asked: %s\n", qPrintable(text));
        return true;
    }
};

// A statement on the bare client library: named parameters become '?',
// values go straight into the message buffer, rows land in the output
// buffer and are not converted.
class Raw
{
public:
    // Prepares the SQL at once with dialect 3 and its metadata prefetched. It then sizes both
    // message buffers from the metadata and notes where each blob column's id and null flag sit in
    // a row. Any error in the status throws through check().
    Raw(fb::Attachment &att, fb::Transaction &tr, const QString &sql)
        : m_att(att)
    {
        // The names keep their order of appearance, so the i-th name is the i-th '?' and the i-th
        // field of the input message.
        const fb::ParsedSql parsed = fb::parseNamedParameters(sql);
        m_names = parsed.names;
        const QByteArray text = parsed.sql.toLatin1();
        m_st = att.handle()->prepare(m_status.get(), tr.handle(), 0, text.constData(), 3,
                                     Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        m_status.check();
        m_in = m_st->getInputMetadata(m_status.get());
        m_out = m_st->getOutputMetadata(m_status.get());
        m_status.check();
        m_inBuf.assign(m_in->getMessageLength(m_status.get()), 0);
        m_outBuf.assign(m_out->getMessageLength(m_status.get()), 0);
        // The low bit of a type marks the column nullable, so masking it lets nullable and
        // non-nullable blob columns both match SQL_BLOB.
        for (unsigned i = 0; i < m_out->getCount(m_status.get()); ++i)
            if ((m_out->getType(m_status.get(), i) & ~1u) == SQL_BLOB)
                m_blobs.push_back({m_out->getOffset(m_status.get(), i), m_out->getNullOffset(m_status.get(), i)});
    }
    // The cursor is closed before the metadata is released and the statement freed.
    ~Raw()
    {
        closeCursor();
        m_in->release();
        m_out->release();
        m_st->free(m_status.get());
    }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    const QStringList &names() const { return m_names; }

    // Integers, scaled numerics given as their unscaled qlonglong, dates, NULL.
    void set(const QString &name, const QVariant &v)
    {
        // Names are compared upper-cased. A name used several times in the SQL has every one of
        // its positions written.
        for (int i = 0; i < m_names.size(); ++i)
            if (m_names[i] == name.toUpper())
                write(unsigned(i), v);
    }

    // Opens the cursor; rows then come one by one from fetch().
    void open(fb::Transaction &tr)
    {
        // A cursor left from an earlier run is closed first, so open can be called again on the
        // same prepared statement.
        closeCursor();
        m_cursor = m_st->openCursor(m_status.get(), tr.handle(), m_in, m_inBuf.data(), m_out, 0);
        m_status.check();
        // The transaction is kept because readBlob opens blobs in the cursor's transaction.
        m_tr = &tr;
    }
    // Reads the next row into the buffer; with readBlobs, the contents of its
    // blobs too (as our layer does).
    bool fetch(bool readBlobs)
    {
        // Any result other than OK, including the end of the rows, returns false. check() throws
        // only when the status holds an error.
        if (m_cursor->fetchNext(m_status.get(), m_outBuf.data()) != Firebird::IStatus::RESULT_OK) {
            m_status.check();
            return false;
        }
        if (readBlobs)
            for (const auto &[offset, nullOffset] : m_blobs)
                if (*reinterpret_cast<const short *>(&m_outBuf[nullOffset]) == 0)
                    readBlob(*reinterpret_cast<ISC_QUAD *>(&m_outBuf[offset]));
        return true;
    }
    // Fetches at most maxRows rows and returns how many came, which is fewer when the result ends
    // first. With maxRows of 0 the cursor is opened and closed without a fetch.
    int run(fb::Transaction &tr, int maxRows, bool readBlobs)
    {
        open(tr);
        int n = 0;
        while (n < maxRows && fetch(readBlobs))
            ++n;
        closeCursor();
        return n;
    }
    // Runs the statement with no output message, as an update needs. The parameters are whatever
    // set() last wrote into the buffer.
    void execute(fb::Transaction &tr)
    {
        m_st->execute(m_status.get(), tr.handle(), m_in, m_inBuf.data(), nullptr, nullptr);
        m_status.check();
    }
    void closeCursor()
    {
        if (!m_cursor)
            return;
        m_cursor->close(m_status.get());
        m_cursor = nullptr;
    }
    // Asks for the short form of the plan; a null plan gives an empty string.
    QString plan()
    {
        const char *p = m_st->getPlan(m_status.get(), false);
        return p ? QString::fromLatin1(p).trimmed() : QString();
    }

private:
    // Writes one parameter straight into the input buffer at the offsets the metadata gives, with
    // no scaling. A numeric with two decimals holding 12.34 must therefore be passed as 1234.
    void write(unsigned i, const QVariant &v)
    {
        unsigned char *data = &m_inBuf[m_in->getOffset(m_status.get(), i)];
        auto *null = reinterpret_cast<short *>(&m_inBuf[m_in->getNullOffset(m_status.get(), i)]);
        // An invalid or null variant sets the null indicator to -1 and leaves the data bytes as
        // they were.
        if (!v.isValid() || v.isNull()) {
            *null = -1;
            return;
        }
        *null = 0;
        switch (m_in->getType(m_status.get(), i) & ~1u) {
        case SQL_SHORT: *reinterpret_cast<qint16 *>(data) = qint16(v.toInt()); break;
        case SQL_LONG: *reinterpret_cast<qint32 *>(data) = qint32(v.toInt()); break;
        case SQL_INT64: *reinterpret_cast<qint64 *>(data) = v.toLongLong(); break;
        // The date is stored as its count of days from the epoch date given here, which is the
        // form ISC_DATE holds.
        case SQL_TYPE_DATE: *reinterpret_cast<ISC_DATE *>(data) = ISC_DATE(QDate(1858, 11, 17).daysTo(v.toDate())); break;
        default:
            // Any other parameter type, such as a string or a timestamp, throws instead of being
            // written.
            throw fb::Error(QStringLiteral("bare statement: unsupported parameter type"));
        }
    }
    // Reads every segment of the blob into a 32 KiB buffer and discards it, so the cost of reading
    // is counted without keeping the contents.
    void readBlob(ISC_QUAD id)
    {
        Firebird::IBlob *blob = m_att.handle()->openBlob(m_status.get(), m_tr->handle(), &id, 0, nullptr);
        m_status.check();
        char buffer[32768];
        unsigned length = 0;
        for (;;) {
            const int r = blob->getSegment(m_status.get(), sizeof buffer, buffer, &length);
            // RESULT_SEGMENT means only part of a segment fit, and reading goes on. The end of the
            // blob or an error stops the loop.
            if (r != Firebird::IStatus::RESULT_OK && r != Firebird::IStatus::RESULT_SEGMENT)
                break;
        }
        blob->close(m_status.get());
    }

    // Held by reference, so the attachment must outlive the statement.
    fb::Attachment &m_att;
    fb::Status m_status;
    QStringList m_names;
    Firebird::IStatement *m_st = nullptr;
    Firebird::IMessageMetadata *m_in = nullptr;
    Firebird::IMessageMetadata *m_out = nullptr;
    Firebird::IResultSet *m_cursor = nullptr;
    fb::Transaction *m_tr = nullptr;
    // Sized once at prepare from the message lengths. A parameter stays in m_inBuf between
    // executions until it is set again.
    std::vector<unsigned char> m_inBuf, m_outBuf;
    std::vector<std::pair<unsigned, unsigned>> m_blobs;  // offset, null offset
};

// Returns the number of kilobytes on the /proc/self/status line with the given key. It returns an
// empty string when the file cannot be read or the key is absent, and callers then convert that to
// 0.
QString procStatus(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(status.readAll());
    // For example, the line "VmRSS:    204800 kB" captures 204800, which rssMiB turns into 200.0
    // MiB.
    const auto m = QRegularExpression(QString::fromLatin1(key) + QStringLiteral(":\\s+(\\d+) kB")).match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}
double rssMiB() { return procStatus("VmRSS").toDouble() / 1024.0; }
double peakMiB() { return procStatus("VmHWM").toDouble() / 1024.0; }

double ms(qint64 ns) { return ns / 1e6; }

struct Stats
{
    double median = 0, p90 = 0, max = 0;
};
// Sorts a copy and returns the median, the 90th percentile and the maximum in milliseconds, all
// zero when empty. With 30 values the median is index 15 and p90 is index 27. With one value all
// three are that value.
Stats stats(std::vector<qint64> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    return {ms(v[v.size() / 2]), ms(v[std::min(v.size() - 1, v.size() * 9 / 10)]), ms(v.back())};
}

// A ratio above 1 means ours is slower than bare at the median. The ratio prints as 0 when the
// bare median is 0.
void printRow(const char *what, const std::vector<qint64> &ours, const std::vector<qint64> &bare)
{
    const Stats o = stats(ours), b = stats(bare);
    std::printf("  %-44s ours %8.3f ms (p90 %8.3f)  bare %8.3f ms (p90 %8.3f)  ratio %5.2f\n", what, o.median, o.p90,
                b.median, b.p90, b.median > 0 ? o.median / b.median : 0.0);
}

// These defaults hold unless given on the command line. cases is later replaced by the largest ID
// found in the database.
struct Options
{
    int cases = 100000;
    int runs = 30;
    int limit = 500;
    int cards = 50;
    QString dbPath;
    QStringList only;
    bool plans = false;
    // An empty list selects every section.
    bool wants(const char *section) const { return only.isEmpty() || only.contains(QString::fromLatin1(section)); }
};

// The record limit is passed as a string, and it is the number of rows the list gets per page.
zelvar::LocalConfig configFor(const Options &o)
{
    zelvar::LocalConfig config;
    config.server.clear();
    config.dataBasePath = o.dbPath;
    config.recordLimit = QString::number(o.limit);
    return config;
}

// Every dataset that follows the list, masters before their details.
std::vector<Dataset *> followersOf(TDM &dm, Dataset *list)
{
    // The order is that of dm.datasets(). A dataset is taken when the list is anywhere up its
    // chain of masters, so details of details count too.
    std::vector<Dataset *> out;
    for (Dataset *d : dm.datasets()) {
        for (Dataset *m = d->master(); m; m = m->master())
            if (m == list) {
                out.push_back(d);
                break;
            }
    }
    return out;
}

// ---- plans ----

void printPlans(TDM &dm, const Options &o)
{
    Dataset *list = dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
    std::vector<Dataset *> shown{list};
    for (Dataset *d : followersOf(dm, list))
        shown.push_back(d);
    shown.push_back(dm.dataset(QStringLiteral("dPasp_Vidan")));
    std::printf("Plans\n");
    fb::Transaction &tr = dm.readTransaction();
    for (Dataset *d : shown) {
        // Preparing is enough to read the plan; the statement is never opened.
        Raw raw(dm.attachment(), tr, d->selectSql());
        std::printf("  %-30s %s\n", qPrintable(d->name()), qPrintable(raw.plan()));
    }
    // readSetNav gives nothing when setting 3 is absent, and its plan line is then left out.
    if (auto nav = zelvar::lists::readSetNav(*dm.dataset(QStringLiteral("dSet_nav")), 3)) {
        Raw raw(dm.attachment(), tr, nav->query);
        std::printf("  %-30s %s\n", "SET_NAV 3 (navigator default)", qPrintable(raw.plan()));
    }
    (void)o;
}

// ---- the case file's first page ----

void benchList(TDM &dm, const Options &o, const QString &label, const QString &sql)
{
    Dataset *list = dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
    // The list is closed before its SQL is replaced, and the page size is then given through
    // CNT_GRID.
    list->close();
    list->setSelectSql(sql);
    list->setParam(QStringLiteral("CNT_GRID"), o.limit);
    fb::Transaction &tr = dm.readTransaction();
    std::vector<qint64> oursFirst, oursPage, bareFirst, barePage;
    int firstRows = 0, pageRows = 0;
    // Runs with a negative r are timed but not kept, so each result vector holds exactly o.runs
    // values.
    for (int r = -2; r < o.runs; ++r) {  // two runs warm the page cache
        list->close();
        list->releaseStatements();  // each open prepares, as after a new setting
        QElapsedTimer t;
        t.start();
        list->open();
        const qint64 first = t.nsecsElapsed();
        firstRows = list->rowCount();
        // Fetches until the page holds limit rows or no rows remain. firstRows counts only what
        // open alone returned.
        while (list->rowCount() < o.limit && list->canFetchMore())
            list->fetchMore();
        const qint64 page = t.nsecsElapsed();
        pageRows = list->rowCount();

        t.restart();
        // Built inside the timed span, so the bare figure includes prepare, just as ours does
        // after releaseStatements.
        Raw raw(dm.attachment(), tr, sql);
        raw.set(QStringLiteral("CNT_GRID"), o.limit);
        raw.open(tr);
        int n = 0;
        // The bare side fetches exactly as many rows as ours had after open and then after the
        // page, without reading blobs, so both sides read the same counts.
        while (n < firstRows && raw.fetch(false))
            ++n;
        const qint64 bFirst = t.nsecsElapsed();
        while (n < pageRows && raw.fetch(false))
            ++n;
        const qint64 bPage = t.nsecsElapsed();
        // Warm-up runs still close the bare cursor, because Raw's destructor runs when the
        // iteration's scope ends.
        if (r < 0)
            continue;
        oursFirst.push_back(first);
        oursPage.push_back(page);
        bareFirst.push_back(bFirst);
        barePage.push_back(bPage);
    }
    std::printf("%s, cnt_grid %d, median of %d runs (prepare + execute + fetch)\n", qPrintable(label), o.limit, o.runs);
    printRow(qPrintable(QStringLiteral("open: first %1 rows").arg(firstRows)), oursFirst, bareFirst);
    printRow(qPrintable(QStringLiteral("open + fetchMore to %1 rows").arg(pageRows)), oursPage, barePage);
}

void sectionList(const Options &o)
{
    BenchPrompts prompts;
    TDM dm(configFor(o), prompts);
    dm.connectDatabase();
    // The statement declared by the data module is saved before benchList replaces it. The
    // navigator setting is then measured on the same dataset.
    const QString declared = dm.dataset(QStringLiteral("dSpisok_Reg_Post"))->selectSql();
    if (o.plans)
        printPlans(dm, o);
    benchList(dm, o, QStringLiteral("Case file, data module statement"), declared);
    if (auto nav = zelvar::lists::readSetNav(*dm.dataset(QStringLiteral("dSet_nav")), 3))
        benchList(dm, o, QStringLiteral("Case file, navigator default setting"), nav->query);
    else
        std::printf("SET_NAV 3 not found\n");
}

// ---- OpenDs ----

void sectionOpenDs(const Options &o)
{
    // A second attachment for the bare statements, separate from those of the data modules.
    auto att = fb::Attachment::attach(configFor(o).connectParams());
    std::vector<qint64> opens, bares;
    QMap<QString, std::vector<qint64>> perDataset;
    QMap<QString, QString> plans;
    size_t count = 0;
    // At least 3 rounds, otherwise one round per 5 runs; 30 runs give 6 rounds.
    const int rounds = std::max(3, o.runs / 5);
    for (int r = 0; r < rounds; ++r) {
        BenchPrompts prompts;
        // A new data module each round, so OpenDs is timed from a fresh connection with nothing
        // prepared yet.
        TDM dm(configFor(o), prompts);
        dm.connectDatabase();
        QElapsedTimer t;
        t.start();
        QString error;
        if (!dm.OpenDs(&error)) {
            std::fprintf(stderr, "OpenDs failed: %s\n", qPrintable(error));
            return;
        }
        opens.push_back(t.nsecsElapsed());
        std::vector<Dataset *> opened;
        // Only the datasets that OpenDs left open are rerun bare. Each one fetches as many rows as
        // the dataset holds and reads its blobs.
        for (Dataset *d : dm.datasets())
            if (d->isOpen())
                opened.push_back(d);
        count = opened.size();
        // A read-committed read-only transaction for the round's bare statements, committed at the
        // end of the round.
        fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
        t.restart();
        for (Dataset *d : opened) {
            QElapsedTimer one;
            one.start();
            Raw raw(*att, tr, d->selectSql());
            for (const QString &p : raw.names())
                raw.set(p, d->param(p));
            raw.run(tr, d->rowCount(), true);
            perDataset[d->name()].push_back(one.nsecsElapsed());
            plans[d->name()] = raw.plan();
        }
        bares.push_back(t.nsecsElapsed());
        tr.commit();
    }
    std::printf("OpenDs (%zu datasets), median of %d rounds\n", count, rounds);
    printRow("OpenDs", opens, bares);
    // The statements that take the time, bare.
    std::vector<std::pair<double, QString>> slowest;
    // Collects each dataset's median bare time over the rounds. The reverse sort puts the slowest
    // first, and at most six are printed with their plans cut to 160 characters.
    for (auto it = perDataset.begin(); it != perDataset.end(); ++it)
        slowest.emplace_back(stats(it.value()).median, it.key());
    std::sort(slowest.rbegin(), slowest.rend());
    for (size_t i = 0; i < std::min<size_t>(6, slowest.size()); ++i)
        std::printf("    %-26s bare %9.3f ms  %s\n", qPrintable(slowest[i].second), slowest[i].first,
                    qPrintable(plans[slowest[i].second].simplified().left(160)));
}

// ---- the case card ----

struct CardBench
{
    TDM &dm;
    const Options &o;
    Dataset *list = nullptr;
    Dataset *reg = nullptr;
    std::vector<Dataset *> followers;
    std::map<Dataset *, std::unique_ptr<Raw>> bare;  // prepared once, as the datasets' selects are
    // Filled by the reset signal with the followers that re-read since measure last cleared it.
    QSet<Dataset *> reread;
    int rowsRead = 0;
    QObject receiver;  // the datasets outlive this bench and stop calling it with it

    void setUp()
    {
        list = dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
        reg = dm.dataset(QStringLiteral("dReg_post"));
        followers = followersOf(dm, list);
        for (Dataset *d : followers) {
            if (!d->isOpen())
                d->open();
            // Every reset of a follower, whatever causes it, marks that follower as re-read for
            // the current case.
            QObject::connect(d, &Dataset::reset, &receiver, [this, d] { reread.insert(d); });
            // Prepared once here on the read transaction and reused for every case.
            bare[d] = std::make_unique<Raw>(dm.attachment(), dm.readTransaction(), d->selectSql());
        }
    }

    // The statements of the datasets just re-read, run bare with the same
    // parameters, as many rows fetched as each dataset holds.
    qint64 runBare(bool readBlobs)
    {
        QElapsedTimer t;
        t.start();
        for (Dataset *d : followers) {
            if (!reread.contains(d) || !d->isOpen())
                continue;
            Raw &raw = *bare[d];
            for (const QString &p : raw.names())
                raw.set(p, d->param(p));
            raw.run(dm.readTransaction(), d->rowCount(), readBlobs);
        }
        return t.nsecsElapsed();
    }

    // For each of count positionings, it clears the re-read set and times the position call. It
    // then adds up the re-read datasets and their rows, and runs the same statements bare twice,
    // once with blobs and once without. The printed averages divide by count.
    void measure(const char *label, const std::function<void()> &position, int count, quint32 seed)
    {
        std::vector<qint64> ours, bareBlobs, bareRows;
        double datasets = 0;
        rowsRead = 0;
        for (int i = 0; i < count; ++i) {
            reread.clear();
            QElapsedTimer t;
            t.start();
            position();
            ours.push_back(t.nsecsElapsed());
            for (Dataset *d : followers)
                if (reread.contains(d))
                    rowsRead += d->rowCount();
            datasets += reread.size();
            bareBlobs.push_back(runBare(true));
            bareRows.push_back(runBare(false));
        }
        (void)seed;
        std::printf("%s: %d cases, %.1f datasets and %.1f rows re-read a case\n", label, count, datasets / count,
                    double(rowsRead) / count);
        printRow("ours vs bare reading the blobs too", ours, bareBlobs);
        printRow("ours vs bare reading the rows only", ours, bareRows);
    }
};

void sectionCard(const Options &o)
{
    BenchPrompts prompts;
    TDM dm(configFor(o), prompts);
    dm.connectDatabase();
    QString error;
    if (!dm.OpenDs(&error)) {
        std::fprintf(stderr, "OpenDs failed: %s\n", qPrintable(error));
        return;
    }
    CardBench card{dm, o};
    card.setUp();
    Dataset *list = card.list;
    std::printf("Case card: %zu datasets follow the list:", card.followers.size());
    for (Dataset *d : card.followers)
        std::printf(" %s%s", qPrintable(d->name()), d->masterDelay() > 0 ? "(delayed)" : "");
    std::printf("\n");

    // A fixed seed makes every run pick the same rows and cases.
    QRandomGenerator rnd(4242);
    // Picks an index among the rows currently loaded in the list.
    auto randomRow = [&] { return int(rnd.bounded(list->rowCount())); };
    // warm-up over a few rows
    for (int i = 0; i < 5; ++i)
        list->setCurrentRow(randomRow());

    card.measure("List positioned on a random case of its page (delayed details wait for their timer)",
                 [&] { list->setCurrentRow(randomRow()); }, o.cards, 1);

    // The three details that wait for the list to rest are followed at once
    // here, so that their work is counted.
    for (Dataset *d : card.followers)
        if (d->masterDelay() > 0)
            d->setMaster(d->master(), 0);
    card.measure("List positioned on a random case of its page, every detail followed",
                 [&] { list->setCurrentRow(randomRow()); }, o.cards, 2);

    // A card opened on any case of the database by its key.
    Dataset *reg = card.reg;
    // Detached from the list, so only the ID parameter and refresh decide which case it holds.
    reg->setMaster(nullptr);
    // Ranges from 1 to the largest ID that main read from the database.
    auto randomCase = [&] { return int(1 + rnd.bounded(o.cases)); };
    card.measure("Card opened by the key of a random case of the whole database, every detail followed",
                 [&] {
                     reg->setParam(QStringLiteral("ID"), randomCase());
                     reg->refresh();
                 }, o.cards, 3);

    // Saving: two columns of the case changed, written and committed.
    std::vector<qint64> ours, bare;
    // The bare save sets the same two columns with a parameterised update, executed in its own
    // write transaction.
    Raw update(dm.attachment(), dm.readTransaction(),
               QStringLiteral("update REG_POST set DATA_PAST_PROT = :D, SUMM_SHTRAF = :S where ID = :ID"));
    fb::Transaction bareWrite(dm.attachment(), fb::TransactionOptions::concurrencyWrite());
    int failed = 0;
    for (int i = 0; i < o.cards; ++i) {
        const int id = randomCase();
        reg->setParam(QStringLiteral("ID"), id);
        reg->refresh();
        // The case is loaded outside the timed span, so only edit, the two values and post are
        // measured.
        const QDate date = reg->value(QStringLiteral("DATA_PAST_PROT")).toDate();
        // Between 50000 and 59999 cents, which our side stores as a two-decimal amount from 500.00
        // to 599.99. The bare side writes cents + 1 as the unscaled value and the date plus two
        // days, so the row changes again.
        const qint64 cents = 50000 + rnd.bounded(10000);
        QElapsedTimer t;
        t.start();
        reg->edit();
        reg->setValue(QStringLiteral("DATA_PAST_PROT"), date.addDays(1));
        reg->setValue(QStringLiteral("SUMM_SHTRAF"), QVariant::fromValue(zelvar::Decimal(cents, 2)));
        if (!reg->post())
            ++failed;
        ours.push_back(t.nsecsElapsed());

        t.restart();
        update.set(QStringLiteral("D"), date.addDays(2));
        update.set(QStringLiteral("S"), cents + 1);
        update.set(QStringLiteral("ID"), id);
        update.execute(bareWrite);
        // Committed after each update, so both sides pay one commit per case.
        bareWrite.commit();
        bare.push_back(t.nsecsElapsed());
    }
    std::printf("Saving a case (edit, two columns, post: write and commit): %d cases, %d failed\n", o.cards, failed);
    printRow("save", ours, bare);
}

// ---- scrolling to the end ----

void sectionScroll(const Options &o)
{
    BenchPrompts prompts;
    TDM dm(configFor(o), prompts);
    dm.connectDatabase();
    Dataset *list = dm.dataset(QStringLiteral("dSpisok_Reg_Post"));
    // One more than the case count, so the record limit exceeds every row and nothing is cut off.
    const int all = o.cases + 1;
    list->setParam(QStringLiteral("CNT_GRID"), all);

    // bare first, so that its memory is not counted with ours
    fb::Transaction &tr = dm.readTransaction();
    QElapsedTimer t;
    t.start();
    Raw raw(dm.attachment(), tr, list->selectSql());
    raw.set(QStringLiteral("CNT_GRID"), all);
    raw.open(tr);
    int n = 0;
    // The first 100 rows are timed apart, then the rest are fetched until the result ends.
    while (n < 100 && raw.fetch(false))
        ++n;
    const double bareFirst = ms(t.nsecsElapsed());
    while (raw.fetch(false))
        ++n;
    const double bareAll = ms(t.nsecsElapsed());
    raw.closeCursor();

    // Resident memory is read before open, after open and after scrolling. peakMiB is the
    // process's high-water mark, which includes any sections run earlier.
    const double rssBefore = rssMiB();
    t.restart();
    list->open();
    const double first = ms(t.nsecsElapsed());
    const int firstRows = list->rowCount();
    const double rssOpen = rssMiB();
    int calls = 0;
    // Repeats until the dataset has no more rows, counting the calls.
    while (list->canFetchMore()) {
        list->fetchMore();  // what the grid asks for as it is scrolled down
        ++calls;
    }
    const double allMs = ms(t.nsecsElapsed());
    const double rssAll = rssMiB();
    std::printf("Case file without a record limit (cnt_grid %d)\n", all);
    std::printf("  open: %d rows in %.3f ms (bare %.3f ms); resident memory %.1f -> %.1f MiB\n", firstRows, first,
                bareFirst, rssBefore, rssOpen);
    std::printf("  scrolled to the end: %d rows in %.1f ms over %d fetchMore calls (bare %d rows in %.1f ms); "
                "resident %.1f MiB, peak %.1f MiB\n",
                list->rowCount(), allMs, calls, n, bareAll, rssAll, peakMiB());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // figures show as they come
    Options o;
    // An option that takes a value needs one after it. Given last, it falls through to the unknown
    // option branch and the program ends with status 2.
    for (int i = 1; i < argc; ++i) {
        const QString opt = QString::fromLocal8Bit(argv[i]);
        const bool hasValue = i + 1 < argc;
        if (opt == QLatin1String("--plans"))
            o.plans = true;
        else if (opt == QLatin1String("--cases") && hasValue)
            o.cases = std::atoi(argv[++i]);
        else if (opt == QLatin1String("--db") && hasValue)
            o.dbPath = QString::fromLocal8Bit(argv[++i]);
        else if (opt == QLatin1String("--runs") && hasValue)
            o.runs = std::atoi(argv[++i]);
        else if (opt == QLatin1String("--limit") && hasValue)
            o.limit = std::atoi(argv[++i]);
        else if (opt == QLatin1String("--cards") && hasValue)
            o.cards = std::atoi(argv[++i]);
        else if (opt == QLatin1String("--only") && hasValue)
            o.only = QString::fromLocal8Bit(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // The temporary directory lives until main returns, so a database made in it serves every
    // section.
    QTemporaryDir temp;
    if (o.dbPath.isEmpty())
        o.dbPath = temp.path() + QStringLiteral("/bench.fdb");

    try {
        // A false result ends the program with status 1 before any section runs.
        if (!bench::ensureDatabase(configFor(o).connectParams(), o.cases))
            return 1;
        {
            // the number of cases of a reused database
            auto att = fb::Attachment::attach(configFor(o).connectParams());
            fb::Transaction tr(*att, fb::TransactionOptions::readCommittedReadOnly());
            fb::Statement st(*att, tr, QStringLiteral("select count(*), max(ID) from REG_POST"));
            st.execute(tr);
            st.fetch();
            // The largest ID replaces o.cases, so random keys in the card section cover the
            // database's IDs. The number printed is count(*).
            o.cases = st.value(1).toInt();
            std::printf("Database %s: %d cases\n", qPrintable(o.dbPath), st.value(0).toInt());
            tr.commit();
        }
        if (o.wants("list"))
            sectionList(o);
        if (o.wants("opends"))
            sectionOpenDs(o);
        if (o.wants("card"))
            sectionCard(o);
        if (o.wants("scroll"))
            sectionScroll(o);
    } catch (const fb::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
