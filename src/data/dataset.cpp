/*
 * Caches the rows of one select and edits them. Rows come from an open cursor in batches and are
 * kept with their original values; a view of row indices, rebuilt by the filter and the sort, is
 * what callers see. Edits pass through append or edit, setValue, and then post or cancel. post
 * writes the row at once through the DataContext's update transaction; with cached updates, or
 * after a lost connection, it only marks the row pending for applyPending to replay. Prepared
 * statements are tied to the context's connection generation and rebuilt when it changes. A
 * dataset can follow a master's current row through MAS_ parameters, and it places lookup and
 * calculated columns after its data fields.
 */
#include "data/dataset.h"

#include "data/checked_names.h"
#include "data/data_context.h"
#include "data/fb/attachment.h"
#include "base/decimal.h"
#include "data/fb/error.h"
#include "data/fb/transaction.h"
#include "data/sql_text.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <climits>

namespace zelvar {

namespace {

// open() reads this many rows and leaves the cursor open for fetchMore; refresh reads at least
// this many.
constexpr int kFetchBatch = 100;

// An invalid QVariant and a typed null both count as NULL everywhere in the cache.
bool isNull(const QVariant &v)
{
    return !v.isValid() || v.isNull();
}

// Orders two values of one column: NULL first, then by the value's kind.
int compareValues(const QVariant &a, const QVariant &b)
{
    const bool na = isNull(a), nb = isNull(b);
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    // If either side is a Decimal, both sides compare as Decimal. A value that neither converts
    // nor parses counts as a default Decimal.
    if (a.metaType() == QMetaType::fromType<zelvar::Decimal>() || b.metaType() == QMetaType::fromType<zelvar::Decimal>()) {
        const auto da = a.canConvert<zelvar::Decimal>() ? a.value<zelvar::Decimal>() : zelvar::Decimal::parse(a.toString()).value_or(zelvar::Decimal());
        const auto db = b.canConvert<zelvar::Decimal>() ? b.value<zelvar::Decimal>() : zelvar::Decimal::parse(b.toString()).value_or(zelvar::Decimal());
        const auto c = da <=> db;
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Only a's type is examined and b is converted to it, so an Int 12 compared with the text "12"
    // compares as equal.
    switch (a.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::Bool: {
        const qlonglong x = a.toLongLong(), y = b.toLongLong();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QMetaType::Double: {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QMetaType::QDate: {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QMetaType::QDateTime: {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    default:
        break;
    }
    // Every other kind, text included, compares case-insensitively as strings, so "abc" equals
    // "ABC".
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The equality used for keys and for change detection. Values of the same type use QVariant
// equality; mixed types go through compareValues, so Int 5 and LongLong 5 count as equal.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (isNull(a) || isNull(b))
        return isNull(a) && isNull(b);
    if (a.metaType() == b.metaType() && a.metaType() != QMetaType::fromType<zelvar::Decimal>())
        return a == b;
    return compareValues(a, b) == 0;
}

// Applied to every value that setValue stores and to every column that readStored reads back, so
// edited rows and stored rows compare alike.
QVariant normalized(const QVariant &v)
{
    // Empty text is stored as NULL.
    if (v.metaType().id() == QMetaType::QString && v.toString().isEmpty())
        return QVariant();
    return v;
}

} // namespace

Dataset::Dataset(DataContext &context, const QString &name, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_name(name)
{
    setObjectName(name);
    // Single-shot, so a quick run of master moves collapses into one followMaster call once the
    // delay has passed.
    m_masterTimer.setSingleShot(true);
    connect(&m_masterTimer, &QTimer::timeout, this, [this] { followMaster(); });
}

Dataset::~Dataset() = default;

void Dataset::setSelectSql(const QString &sql)
{
    m_selectSql = sql;
    // A new select text invalidates every prepared statement; the next open prepares the new one.
    invalidateStatements();
}

void Dataset::setTable(const QString &table, const QString &generator, Writes writes)
{
    // Upper-cased because readFields compares it with each column's relation to decide which
    // fields are writable.
    m_table = table.toUpper();
    m_generator = generator;
    m_writes = writes;
}

void Dataset::setMainCondition(const QString &condition)
{
    // The main condition is part of both the list select and the single-row select, so both are
    // rebuilt; the key statement does not use it.
    m_mainCondition = condition;
    m_select.reset();
    m_rowSelect.reset();
}

void Dataset::setMaster(Dataset *master, int delayMs)
{
    // Only one master at a time: every connection from the old master to this dataset is cut
    // first.
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterDelay = delayMs;
    if (!master)
        return;
    // With a delay, each master event restarts the timer. Only a master that stays still for the
    // whole delay is followed; with a zero delay the detail follows at once.
    auto follow = [this] {
        if (m_masterDelay > 0)
            m_masterTimer.start(m_masterDelay);  // restarts: only a master at rest is followed
        else
            followMaster();
    };
    connect(master, &Dataset::currentRowChanged, this, follow);
    connect(master, &Dataset::reset, this, follow);
    // A change to the master's current row may change a linking value, so it is followed like a
    // move. Changes to other master rows are ignored.
    connect(master, &Dataset::rowChanged, this, [this, follow](int row) {
        if (m_master && row == m_master->currentRow())
            follow();
    });
}

void Dataset::addLookup(const QString &field, const QString &keyField, Dataset *source, const QString &sourceKey,
                        const QString &sourceResult)
{
    Field f;
    f.name = field.toUpper();
    f.kind = Field::Kind::Lookup;
    // The field index stays -1 until readFields gives the lookup a slot among the computed fields.
    m_lookups.push_back({-1, keyField.toUpper(), source, sourceKey.toUpper(), sourceResult.toUpper()});
    m_fields.push_back(f);  // placed after the data fields when the select is read
    indexFields();
    // A reload of the source may change the looked-up values, so a non-empty dataset tells its
    // views to redraw with rowChanged(-1).
    connect(source, &Dataset::reset, this, [this] {
        if (rowCount() > 0)
            emit rowChanged(-1);
    });
}

void Dataset::addCalculated(const QString &field, std::function<QVariant(const Dataset &, int)> compute)
{
    Field f;
    f.name = field.toUpper();
    f.kind = Field::Kind::Calculated;
    m_fields.push_back(f);
    indexFields();
    // computed() finds the function by the upper-cased name and calls it with the dataset and a
    // view position.
    m_calculated.emplace_back(field.toUpper(), std::move(compute));
}

// Gives each key column and source column a lookup names that is not there, written as
// dataset.column. Data columns are known only after a select has been prepared, so before that
// every data column is listed.
QStringList Dataset::unknownLookupNames() const
{
    QStringList unknown;
    for (const Lookup &l : m_lookups) {
        if (fieldIndex(l.keyField) < 0)
            unknown << m_name + QLatin1Char('.') + l.keyField;
        for (const QString &column : {l.sourceKey, l.sourceResult})
            if (l.source->fieldIndex(column) < 0)
                unknown << l.source->name() + QLatin1Char('.') + column;
    }
    return unknown;
}

// Gives the data column that a lookup field takes its key from. The result is -1 when the field is
// no lookup, or when its key is itself a computed field.
int Dataset::lookupKeyField(int field) const
{
    for (const Lookup &l : m_lookups)
        if (l.field == field && field >= 0) {
            const int key = fieldIndex(l.keyField);
            return key < m_dataFieldCount ? key : -1;
        }
    return -1;
}

QStringList Dataset::paramNames() const
{
    return m_paramNames;
}

void Dataset::setParam(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
}

void Dataset::releaseStatements()
{
    invalidateStatements();
}

void Dataset::invalidateStatements()
{
    // Dropping the select also clears the open-cursor flag, so canFetchMore stays false until the
    // next runSelect.
    m_select.reset();
    m_keyStatement.reset();
    m_rowSelect.reset();
    m_cursorOpen = false;
}

// Every database call of the dataset goes through here. An fb::Error is handed to the context's
// hook and becomes false; other exceptions pass through.
bool Dataset::runGuarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const fb::Error &e) {
        m_context.databaseError(m_name, e);
        return false;
    }
}

void Dataset::prepareSelect()
{
    // A statement prepared under an older connection generation belongs to a dropped attachment
    // and is rebuilt.
    if (m_select && m_selectGeneration == m_context.connectionGeneration())
        return;
    m_select.reset();
    m_cursorOpen = false;
    const QString sql = sqltext::addCondition(m_selectSql, m_mainCondition);
    m_select = std::make_unique<fb::Statement>(m_context.attachment(), m_context.readTransaction(), sql);
    m_selectGeneration = m_context.connectionGeneration();
    // Parameter names and fields are read from each newly prepared statement, so a new connection
    // reads the column list again.
    m_paramNames = m_select->distinctParamNames();
    readFields();
}

void Dataset::readFields()
{
    std::vector<Field> fields;
    for (const fb::ColumnInfo &c : m_select->columns()) {
        Field f;
        f.name = c.alias.toUpper();
        // A select may name two columns alike (a column twice, two sums):
        // the later ones get "_1", "_2", ... so that every field has a name.
        const QString base = f.name;
        // Duplicate names get the first free suffix, so the columns SUM, SUM, SUM become SUM,
        // SUM_1, SUM_2.
        for (int n = 1; std::any_of(fields.begin(), fields.end(), [&](const Field &x) { return x.name == f.name; }); ++n)
            f.name = base + QLatin1Char('_') + QString::number(n);
        f.type = c.type;
        // The column scale is negated into a count of decimal places: a scale of -2 gives 2.
        f.scale = -c.scale;
        f.length = int(c.length);  // bytes; one byte a character in WIN1251
        // A field is writable only when it comes from the dataset's table under its own column
        // name and was not renamed as a duplicate. Expressions, aliased columns and joined columns
        // stay read-only.
        f.writable = !m_table.isEmpty() && c.relation.compare(m_table, Qt::CaseInsensitive) == 0 && !c.name.isEmpty()
                     && c.name.compare(c.alias, Qt::CaseInsensitive) == 0 && f.name == base;
        fields.push_back(f);
    }
    // Data fields come first, then the lookups and calculated fields kept from before, in their
    // old order. Every computed index is therefore at or after m_dataFieldCount.
    m_dataFieldCount = int(fields.size());
    for (const Field &f : m_fields)
        if (f.kind != Field::Kind::Data)
            fields.push_back(f);
    m_fields = std::move(fields);
    indexFields();
    // Each lookup without a slot takes the first lookup field that no other lookup claims, so
    // lookups and lookup fields pair up in the order they were added.
    for (Lookup &l : m_lookups) {
        for (int i = m_dataFieldCount; i < int(m_fields.size()); ++i)
            if (m_fields[size_t(i)].kind == Field::Kind::Lookup && l.field < 0) {
                bool taken = false;
                for (const Lookup &other : m_lookups)
                    taken = taken || other.field == i;
                if (!taken) {
                    l.field = i;
                    break;
                }
            }
    }
}

// A parameter named MAS_X, or named like a master column X, takes that column's value on the
// master's current row; with no current row it becomes NULL. Other parameters keep what setParam
// gave them.
void Dataset::applyMasterParams()
{
    if (!m_master)
        return;
    for (const QString &p : std::as_const(m_paramNames)) {
        const QString column = p.startsWith(QLatin1String("MAS_")) ? p.mid(4) : p;
        if (m_master->fieldIndex(column) >= 0)
            m_params.insert(p, m_master->value(m_master->currentRow(), column));
    }
}

void Dataset::runSelect(int firstRows)
{
    prepareSelect();
    applyMasterParams();
    for (const QString &p : std::as_const(m_paramNames))
        m_select->setParam(p, m_params.value(p));
    m_select->execute(m_context.readTransaction());
    m_cursorOpen = true;
    // A sort or fetch-all needs every row in the cache, so the whole cursor is read; otherwise
    // only firstRows rows are read.
    fetchInto(m_fetchAll || !m_sort.isEmpty() ? INT_MAX : firstRows);
}

bool Dataset::open()
{
    if (isOpen())
        return true;
    emit aboutToReset();
    m_rows.clear();
    m_view.clear();
    m_current = -1;
    const bool ok = runGuarded([&] {
        runSelect(kFetchBatch);
    });
    // The hook has already reported the error. The state is not set to Browse and the cache stays
    // empty.
    if (!ok) {
        m_cursorOpen = false;
        m_rows.clear();
        emit reset();
        return false;
    }
    m_state = State::Browse;
    rebuildView();
    m_current = rowCount() > 0 ? 0 : -1;
    emit reset();
    emit stateChanged(m_state);
    emit currentRowChanged(m_current);
    return true;
}

void Dataset::close()
{
    if (!isOpen())
        return;
    // Changes cut by a lost connection are not dropped without a word.
    if (hasUnsentRows())
        m_context.pendingChangesClosing(*this);
    m_masterTimer.stop();
    emit aboutToReset();
    // Only a statement of the current connection is closed, so the next open can execute it again.
    if (m_select && m_selectGeneration == m_context.connectionGeneration())
        m_select->close();
    else
        m_select.reset();  // a statement of a dropped connection is not touched
    m_cursorOpen = false;
    m_rows.clear();
    m_view.clear();
    m_current = -1;
    m_editRow = -1;
    m_state = State::Inactive;
    emit reset();
    emit stateChanged(m_state);
    emit currentRowChanged(m_current);
}

bool Dataset::refresh()
{
    if (!isOpen())
        return open();
    // An open edit is saved first. If it cannot be saved, the re-read does not happen and false is
    // returned.
    if (m_state == State::Insert || m_state == State::Edit)
        if (!post())
            return false;
    // The current row is remembered by its ID, because the re-read may move it to another
    // position.
    const int key = keyField();
    const QVariant currentKey = key >= 0 ? value(m_current, key) : QVariant();
    const int currentPos = m_current;

    emit aboutToReset();
    std::vector<Row> before = std::move(m_rows);
    m_rows.clear();
    m_view.clear();
    const bool ok = runGuarded([&] {
        // Enough rows are read to reach the old current position. A current row at 250 reads 251
        // rows rather than 100.
        runSelect(std::max(kFetchBatch, currentPos + 1));
    });
    if (!ok) {
        // A failed re-read (a lost connection) keeps the cache as it was,
        // pending changes included.
        m_rows = std::move(before);
        m_cursorOpen = false;
    } else {
        // Pending rows belong to the cache: they survive a re-read, also
        // when the new rows no longer hold them.
        for (Row &r : before) {
            if (r.pending == Pending::None)
                continue;
            // A pending row replaces the re-read row that has its original ID. Pending inserts are
            // appended, and so is every pending row when there is no ID column.
            const QVariant id = key >= 0 ? r.original.value(key) : QVariant();
            auto it = r.pending == Pending::Insert || key < 0
                          ? m_rows.end()
                          : std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &x) { return sameValue(x.values.value(key), id); });
            if (it != m_rows.end())
                *it = std::move(r);
            else
                m_rows.push_back(std::move(r));
        }
    }
    rebuildView();
    m_current = rowCount() > 0 ? 0 : -1;
    // A remembered row that is no longer shown leaves the current row on the first row.
    if (!isNull(currentKey)) {
        const int row = findRow(m_fields[size_t(key)].name, currentKey);
        if (row >= 0)
            m_current = row;
    }
    emit reset();
    emit currentRowChanged(m_current);
    return ok;
}

// Re-reads one row by ID through the select with an extra ID condition, then updates, removes or
// adds it in the cache. Without an ID column the whole list is re-read.
bool Dataset::refreshRow(const QVariant &key)
{
    if (!isOpen() || isNull(key))
        return true;
    const int k = keyField();
    if (k < 0)
        return refresh();
    const auto cached = std::find_if(m_rows.begin(), m_rows.end(), [&](const Row &r) { return sameValue(r.values.value(k), key); });
    const int index = cached == m_rows.end() ? -1 : int(cached - m_rows.begin());
    // A row under edit, or one holding unsent changes, is left alone so that the user's values are
    // not overwritten.
    if (index >= 0 && (index == m_editRow || cached->pending != Pending::None))
        return true;

    static const QString keyParam = QStringLiteral("REFRESHED_ROW_KEY");
    std::optional<QVariantList> read;
    const bool ok = runGuarded([&] {
        if (!m_rowSelect || m_rowSelectGeneration != m_context.connectionGeneration()) {
            m_rowSelect.reset();
            const QString condition = QStringLiteral("%1 = :%2").arg(m_fields[size_t(k)].name, keyParam);
            const QString sql = sqltext::addCondition(sqltext::addCondition(m_selectSql, m_mainCondition), condition);
            m_rowSelect = std::make_unique<fb::Statement>(m_context.attachment(), m_context.readTransaction(), sql);
            m_rowSelectGeneration = m_context.connectionGeneration();
        }
        // Every parameter other than the key takes the value the dataset last set, master links
        // included, so the row is judged by the same conditions as the list.
        for (const QString &p : m_rowSelect->distinctParamNames())
            m_rowSelect->setParam(p, p == keyParam ? key : m_params.value(p));
        m_rowSelect->execute(m_context.readTransaction());
        if (m_rowSelect->fetch())
            read = m_rowSelect->row();
        m_rowSelect->close();
    });
    if (!ok)
        return false;

    if (index < 0) {
        // Where a new row stands in the list is the select's to say.
        return !read || m_state != State::Browse || refresh();
    }
    const auto shown = std::find(m_view.begin(), m_view.end(), index);
    const int pos = shown == m_view.end() ? -1 : int(shown - m_view.begin());
    if (read) {
        Row &row = m_rows[size_t(index)];
        // Both values and original take the database values, so the row shows no modification
        // afterwards.
        row.values = *read;
        row.original = *read;
        if (pos >= 0)
            emit rowChanged(pos);
        return true;
    }
    // The row is gone, or the select no longer returns it.
    m_rows.erase(m_rows.begin() + index);
    // Every index after the erased row shifts down by one, in the edit row and in the view alike.
    if (m_editRow > index)
        --m_editRow;
    for (int &v : m_view)
        if (v > index)
            --v;
    if (pos < 0)
        return true;
    m_view.erase(m_view.begin() + pos);
    emit rowRemoved(pos);
    if (m_current < pos)
        return true;
    // The same row one place up, or, for the current row removed, the
    // row after it (the one before when it was the last).
    m_current = m_current > pos ? m_current - 1 : std::min(pos, rowCount() - 1);
    emit currentRowChanged(m_current);
    return true;
}

bool Dataset::canFetchMore() const
{
    return isOpen() && m_cursorOpen;
}

// Reads up to count rows into the cache only and clears the cursor flag when the cursor runs dry;
// the caller updates the view.
void Dataset::fetchInto(int count)
{
    while (count-- > 0 && m_cursorOpen) {
        if (!m_select->fetch()) {
            m_cursorOpen = false;
            break;
        }
        Row r;
        r.values = m_select->row();
        r.original = r.values;
        m_rows.push_back(std::move(r));
    }
}

bool Dataset::fetchMore(int count)
{
    // Returns true when there is nothing left to fetch.
    if (!canFetchMore())
        return true;
    const size_t before = m_rows.size();
    const bool ok = runGuarded([&] { fetchInto(count); });
    // A fetch error clears the cursor flag so that later calls do nothing. The rows read before
    // the failure stay.
    if (!ok)
        m_cursorOpen = false;
    const int firstNew = rowCount();
    // New rows that pass the filter are appended to the view unsorted. A sort has always read
    // every row already, so with a sort nothing is left to fetch here.
    for (size_t i = before; i < m_rows.size(); ++i)
        if (rowMatches(m_rows[i]))
            m_view.push_back(int(i));
    if (rowCount() > firstNew)
        emit rowsAppended(firstNew, rowCount() - 1);
    return ok;
}

bool Dataset::fetchAll()
{
    return fetchMore(INT_MAX);
}

// Pending deletes are always hidden, and every predicate must hold. A predicate on a missing or
// computed column hides every row. Any comparison other than a null test fails on a NULL value.
bool Dataset::rowMatches(const Row &row) const
{
    if (row.pending == Pending::Delete)
        return false;
    for (const Predicate &p : m_filter) {
        const int f = fieldIndex(p.column);
        if (f < 0 || f >= m_dataFieldCount)
            return false;
        const QVariant &v = row.values[f];
        switch (p.op) {
        case Predicate::Op::IsNull:
            if (!isNull(v))
                return false;
            break;
        case Predicate::Op::NotNull:
            if (isNull(v))
                return false;
            break;
        // Text tests are case-insensitive, so Contains "ova" keeps "Ivanova" and "OVA".
        case Predicate::Op::Contains:
            if (isNull(v) || !v.toString().contains(p.value.toString(), Qt::CaseInsensitive))
                return false;
            break;
        case Predicate::Op::StartsWith:
            if (isNull(v) || !v.toString().startsWith(p.value.toString(), Qt::CaseInsensitive))
                return false;
            break;
        default: {
            if (isNull(v))
                return false;
            const int c = compareValues(v, p.value);
            // Equal to 5 keeps the rows where compareValues gives 0; Less keeps those below 5.
            const bool ok = (p.op == Predicate::Op::Equal && c == 0) || (p.op == Predicate::Op::NotEqual && c != 0)
                            || (p.op == Predicate::Op::Less && c < 0) || (p.op == Predicate::Op::LessOrEqual && c <= 0)
                            || (p.op == Predicate::Op::Greater && c > 0)
                            || (p.op == Predicate::Op::GreaterOrEqual && c >= 0);
            if (!ok)
                return false;
        }
        }
    }
    return true;
}

void Dataset::rebuildView()
{
    m_view.clear();
    // The row being edited stays in the view even when it no longer passes the filter, so the edit
    // does not disappear from the list.
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (rowMatches(m_rows[i]) || int(i) == m_editRow)
            m_view.push_back(int(i));
    if (m_sort.isEmpty())
        return;
    // Computed columns are evaluated once per row before sorting, while
    // the view positions still name the rows.
    struct Key
    {
        int field;
        bool descending;
        QHash<int, QVariant> computed;  // raw row index -> value
    };
    std::vector<Key> keys;
    for (const SortKey &k : m_sort) {
        const int f = fieldIndex(k.column);
        if (f < 0)
            continue;
        Key key{f, k.descending, {}};
        if (f >= m_dataFieldCount)
            for (int pos = 0; pos < int(m_view.size()); ++pos)
                key.computed.insert(m_view[size_t(pos)], computed(pos, f));
        keys.push_back(std::move(key));
    }
    // stable_sort keeps the cursor's order among rows that are equal on every key. A descending
    // key reverses only its own comparison, as in NAME ascending, then DATE descending.
    std::stable_sort(m_view.begin(), m_view.end(), [&](int a, int b) {
        for (const Key &k : keys) {
            const QVariant va = k.field < m_dataFieldCount ? m_rows[size_t(a)].values[k.field] : k.computed.value(a);
            const QVariant vb = k.field < m_dataFieldCount ? m_rows[size_t(b)].values[k.field] : k.computed.value(b);
            const int c = compareValues(va, vb);
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

void Dataset::indexFields()
{
    // Names are stored upper-cased. After readFields has renamed duplicates, each name maps to one
    // index.
    m_fieldIndex.clear();
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fieldIndex.insert(m_fields[i].name, int(i));
}

int Dataset::fieldIndex(const QString &name) const
{
    return m_fieldIndex.value(name.toUpper(), -1);
}

// An unknown name is reported through unknownName, and the result is still -1.
int Dataset::checkedFieldIndex(const QString &name) const
{
    const int index = fieldIndex(name);
    // Before the select is read only the lookups and calculated columns
    // are known, so only then is an absent name a mistake.
    if (index < 0 && m_dataFieldCount > 0)
        unknownName("column", m_name + QLatin1Char('.') + name);
    return index;
}

int Dataset::keyField() const
{
    // The key is always the column named ID. A select without it has no key, which turns off
    // positioning by ID, refreshRow by key and the checked writes.
    return fieldIndex(QStringLiteral("ID"));
}

QVariant Dataset::value(int row, int field) const
{
    // row is a view position, not a cache index, and out-of-range positions or fields give NULL.
    if (row < 0 || row >= rowCount() || field < 0 || field >= int(m_fields.size()))
        return QVariant();
    // Data fields are read from the cache row the view names; every other field is computed for
    // that position.
    if (field < m_dataFieldCount)
        return m_rows[size_t(m_view[size_t(row)])].values[field];
    return computed(row, field);
}

QVariant Dataset::value(int row, const QString &field) const
{
    return value(row, checkedFieldIndex(field));
}

// A lookup finds the first source row whose key column equals this row's key value and gives its
// result column. A calculated field calls its function with the view position. A lookup takes
// precedence over a calculated field of the same index.
QVariant Dataset::computed(int row, int field) const
{
    for (const Lookup &l : m_lookups) {
        if (l.field != field)
            continue;
        const QVariant key = value(row, l.keyField);
        if (isNull(key) || !l.source)
            return QVariant();
        const int found = l.source->findRow(l.sourceKey, key);
        return found < 0 ? QVariant() : l.source->value(found, l.sourceResult);
    }
    const QString &name = m_fields[size_t(field)].name;
    for (const auto &[calcName, compute] : m_calculated)
        if (calcName == name)
            return compute(*this, row);
    return QVariant();
}

void Dataset::setCurrentRow(int row)
{
    // Positions outside -1 to rowCount()-1 are ignored.
    if (row < -1 || row >= rowCount())
        return;
    if (row == m_current)
        return;
    // Leaving a row in Insert or Edit posts it first.
    if ((m_state == State::Insert || m_state == State::Edit) && !post())
        return;  // an edit that cannot be saved keeps the row
    m_current = row;
    emit currentRowChanged(m_current);
}

void Dataset::next()
{
    // At the end of the cache more rows are fetched, so stepping forward reaches rows not read
    // yet.
    if (m_current + 1 >= rowCount() && canFetchMore())
        fetchMore();
    if (m_current + 1 < rowCount())
        setCurrentRow(m_current + 1);
}

void Dataset::prior()
{
    if (m_current > 0)
        setCurrentRow(m_current - 1);
}

void Dataset::last()
{
    // The whole cursor is read so that the last row is the real last one, not the last one fetched
    // so far.
    fetchAll();
    setCurrentRow(rowCount() - 1);
}

// A linear search over view positions in view order. It finds only rows that pass the filter and
// gives their view position.
int Dataset::findRow(const QString &field, const QVariant &v) const
{
    const int f = fieldIndex(field);
    if (f < 0)
        return -1;
    for (int r = 0; r < rowCount(); ++r)
        if (sameValue(value(r, f), v))
            return r;
    return -1;
}

// Unlike findRow, this fetches further batches until it finds a match or the cursor ends. Text
// columns compare case-insensitively, and a NULL search value never matches them.
bool Dataset::locate(const QStringList &fieldNames, const QVariantList &values)
{
    std::vector<int> idx;
    for (const QString &n : fieldNames)
        idx.push_back(fieldIndex(n));
    if (std::find(idx.begin(), idx.end(), -1) != idx.end() || fieldNames.size() != values.size())
        return false;
    for (int r = 0;; ++r) {
        if (r >= rowCount()) {
            if (!canFetchMore())
                return false;
            fetchMore();
            if (r >= rowCount())
                return false;
        }
        bool all = true;
        for (size_t i = 0; i < idx.size() && all; ++i) {
            const QVariant v = value(r, idx[i]);
            all = v.metaType().id() == QMetaType::QString
                      ? !isNull(values[qsizetype(i)]) && v.toString().compare(values[qsizetype(i)].toString(), Qt::CaseInsensitive) == 0
                      : sameValue(v, values[qsizetype(i)]);
        }
        if (all) {
            setCurrentRow(r);
            // False when the match cannot become current because an open edit failed to post.
            return m_current == r;
        }
    }
}

void Dataset::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged(s);
}

// Reads the next generator value in the read transaction and gives it as an int. The statement is
// kept for as long as the connection generation stays the same.
QVariant Dataset::nextKey()
{
    if (!m_keyStatement || m_keyGeneration != m_context.connectionGeneration()) {
        m_keyStatement = std::make_unique<fb::Statement>(
            m_context.attachment(), m_context.readTransaction(),
            QStringLiteral("select gen_id(%1, 1) from RDB$DATABASE").arg(m_generator));
        m_keyGeneration = m_context.connectionGeneration();
    }
    m_keyStatement->execute(m_context.readTransaction());
    m_keyStatement->fetch();
    const QVariant key = QVariant(int(m_keyStatement->value(0).toLongLong()));
    m_keyStatement->close();
    return key;
}

bool Dataset::append()
{
    if (!isOpen() || !(m_writes & CanInsert))
        return false;
    if ((m_state == State::Insert || m_state == State::Edit) && !post())
        return false;
    // The new row gets the defaults, then the master link parameters for columns still NULL, then
    // an ID from the generator when KeyTiming is OnCreate.
    Row row;
    row.values = QVariantList(m_dataFieldCount);
    for (auto it = m_defaults.begin(); it != m_defaults.end(); ++it) {
        const int f = fieldIndex(it.key());
        if (f >= 0 && f < m_dataFieldCount)
            row.values[f] = it.value();
    }
    for (const auto &[column, param] : std::as_const(m_masterLinks)) {
        const int f = checkedFieldIndex(column);
        if (f >= 0 && f < m_dataFieldCount && isNull(row.values[f]))
            row.values[f] = m_params.value(param);
    }
    const int key = keyField();
    if (m_keyTiming == KeyTiming::OnCreate && key >= 0 && !m_generator.isEmpty()) {
        QVariant id;
        if (!runGuarded([&] { id = nextKey(); }))
            return false;
        row.values[key] = id;
    }
    m_rows.push_back(row);
    m_editRow = int(m_rows.size()) - 1;
    m_beforeEdit = Row();
    // The new row is placed last in the view, whatever the sort or filter, until the next rebuild.
    m_view.push_back(m_editRow);
    m_current = rowCount() - 1;
    setState(State::Insert);
    emit rowInserted(m_current);
    emit currentRowChanged(m_current);
    return true;
}

bool Dataset::edit()
{
    if (m_state == State::Edit || m_state == State::Insert)
        return true;
    if (m_state != State::Browse || m_current < 0)
        return false;
    Row &row = m_rows[size_t(m_view[size_t(m_current)])];
    // A cached insert reopened for editing stays in Insert state. It can be edited without
    // CanUpdate, since it has not reached the database.
    if (!(m_writes & CanUpdate) && row.pending != Pending::Insert)
        return false;
    m_editRow = m_view[size_t(m_current)];
    // This copy lets cancel and cacheBeforeWrite put the row back as it was before the edit.
    m_beforeEdit = row;
    setState(row.pending == Pending::Insert ? State::Insert : State::Edit);
    return true;
}

bool Dataset::setValue(const QString &field, const QVariant &v)
{
    return setValue(m_current, checkedFieldIndex(field), v);
}

bool Dataset::setValue(int row, int field, const QVariant &v)
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= m_dataFieldCount)
        return false;
    // Moving to another row posts any open edit first; if that fails, the value is not set.
    if (row != m_current)
        setCurrentRow(row);
    if (m_current != row)
        return false;
    if (m_state == State::Browse && !edit())
        return false;
    // m_editRow is the current row's cache index once edit has succeeded, so the value lands in
    // the row under edit.
    Row &r = m_rows[size_t(m_editRow)];
    r.values[field] = normalized(v);
    emit rowChanged(row);
    return true;
}

// Compares with the values last read or written, so a value that was changed and then changed back
// does not count as modified.
bool Dataset::isModified(int row, int field) const
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= m_dataFieldCount)
        return false;
    const Row &r = m_rows[size_t(m_view[size_t(row)])];
    return !sameValue(r.values[field], r.original.value(field));
}

// The ID the database knows the row by: the original ID, or the current one when the row was never
// read with an ID.
QVariant Dataset::oldKeyOf(const Row &row) const
{
    const int key = keyField();
    return key >= 0 && !isNull(row.original.value(key)) ? row.original.value(key) : row.values.value(key);
}

void Dataset::rollbackWrite()
{
    m_context.rollbackWrite();
}

// Reads the row's writable columns as they are stored now, in the update transaction, so the check
// sees what the update will overwrite. Gives nullopt when no row has that ID. Columns that are not
// writable keep their original values.
std::optional<QVariantList> Dataset::readStored(const Row &row)
{
    QStringList columns;
    std::vector<int> fields;
    for (int f = 0; f < m_dataFieldCount; ++f)
        if (m_fields[size_t(f)].writable) {
            columns << m_fields[size_t(f)].name;
            fields.push_back(f);
        }
    fb::Transaction &tr = m_context.writeTransaction();
    fb::Statement st(m_context.attachment(), tr,
                     QStringLiteral("select %1 from %2 where ID = :OLD_ID").arg(columns.join(QLatin1String(", ")), m_table));
    st.setParam(QStringLiteral("OLD_ID"), oldKeyOf(row));
    st.execute(tr);
    if (!st.fetch())
        return std::nullopt;
    QVariantList stored = row.original;
    stored.resize(m_dataFieldCount);
    for (size_t i = 0; i < fields.size(); ++i)
        stored[fields[i]] = normalized(st.value(int(i)));
    st.close();
    return stored;
}

Dataset::Written Dataset::writeChecked(Row &row, Pending kind)
{
    // The statements built here name the row by its key and must find it;
    // a statement given to the dataset (a procedure of the database)
    // answers for its own rows.
    const bool built = (kind == Pending::Update && (m_updateSql.isEmpty() || m_updateMode == UpdateMode::ChangedColumns))
                       || (kind == Pending::Delete && m_deleteSql.isEmpty());
    const int key = keyField();
    // Without an ID the built statements cannot be checked, so they are written without the checks
    // for stale rows.
    const bool checked = built && key >= 0;
    if (checked && kind == Pending::Update) {
        const std::optional<QVariantList> stored = readStored(row);
        if (!stored)
            return Written::Vanished;
        // The columns the update writes that another workstation changed
        // to something else; a changed-columns update leaves the others be.
        QStringList clashes;
        for (int f = 0; f < m_dataFieldCount; ++f) {
            if (!m_fields[size_t(f)].writable || f == key)
                continue;
            const QVariant was = row.original.value(f);
            const bool written = m_updateMode == UpdateMode::AllColumns || !sameValue(row.values[f], was);
            // A clash needs three things: the column is written, the database changed it since it
            // was read, and it differs from what this user writes. Read 5, stored 7, written 6
            // clashes; written 7 does not.
            if (written && !sameValue((*stored)[f], was) && !sameValue((*stored)[f], row.values[f]))
                clashes << m_fields[size_t(f)].name;
        }
        // If the user declines to overwrite, the row takes the stored values and nothing is
        // written.
        if (!clashes.isEmpty() && !m_context.overwriteChangedColumns(m_name, clashes)) {
            row.values = *stored;
            row.original = *stored;
            return Written::Reloaded;
        }
    }
    const qint64 changed = writeRow(row, kind);
    // A checked update or delete that touches no row means the row has gone. writeRow's -1 for
    // nothing to write counts as Done.
    return checked && changed == 0 ? Written::Vanished : Written::Done;
}

// Builds the statement, or takes the one given, and binds each parameter by name. OLD_ID gets the
// old key, OLD_X the original value of X, and any other name the current value of that data
// column; an unmatched name throws. Gives the affected row count, or -1 when nothing needs
// writing.
qint64 Dataset::writeRow(Row &row, Pending kind)
{
    fb::Attachment &att = m_context.attachment();
    fb::Transaction &tr = m_context.writeTransaction();
    const int key = keyField();
    const QVariant oldKey = oldKeyOf(row);

    QStringList columns;
    QString sql;
    switch (kind) {
    case Pending::Insert:
        if (!m_insertSql.isEmpty()) {
            sql = m_insertSql;
        } else {
            QStringList params;
            for (int f = 0; f < m_dataFieldCount; ++f)
                if (m_fields[size_t(f)].writable) {
                    columns << m_fields[size_t(f)].name;
                    params << QLatin1Char(':') + m_fields[size_t(f)].name;
                }
            sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(m_table, columns.join(QLatin1String(", ")), params.join(QLatin1String(", ")));
        }
        break;
    case Pending::Update:
        if (!m_updateSql.isEmpty() && m_updateMode == UpdateMode::AllColumns) {
            sql = m_updateSql;
        } else {
            QStringList sets;
            for (int f = 0; f < m_dataFieldCount; ++f) {
                const Field &fd = m_fields[size_t(f)];
                if (!fd.writable || f == key)
                    continue;
                // A changed-columns update sets only the columns that differ from their original
                // values, so other users' changes to the remaining columns are kept.
                if (m_updateMode == UpdateMode::ChangedColumns && sameValue(row.values[f], row.original.value(f)))
                    continue;
                sets << QStringLiteral("%1 = :%1").arg(fd.name);
            }
            if (sets.isEmpty())
                return -1;  // nothing changed
            sql = QStringLiteral("update %1 set %2 where ID = :OLD_ID").arg(m_table, sets.join(QLatin1String(", ")));
        }
        break;
    case Pending::Delete:
        sql = m_deleteSql.isEmpty() ? QStringLiteral("delete from %1 where ID = :OLD_ID").arg(m_table) : m_deleteSql;
        break;
    case Pending::None:
        return -1;
    }
    fb::Statement st(att, tr, sql);
    for (const QString &p : st.distinctParamNames()) {
        if (p == QLatin1String("OLD_ID")) {
            st.setParam(p, oldKey);
            continue;
        }
        const QString column = p.startsWith(QLatin1String("OLD_")) ? p.mid(4) : p;
        const int f = fieldIndex(column);
        if (f < 0 || f >= m_dataFieldCount)
            throw fb::Error(QStringLiteral("%1: параметр %2 не соответствует ни одному полю").arg(m_name, p));
        st.setParam(p, p.startsWith(QLatin1String("OLD_")) ? row.original.value(f) : row.values[f]);
    }
    st.execute(tr);
    return st.affectedRows();
}

// An unchanged edit ends without a write. With cached updates the row is only marked pending.
// Otherwise the row is written in the update transaction and finished through the context's
// commitWrite.
bool Dataset::post()
{
    if (m_state != State::Insert && m_state != State::Edit)
        return true;
    Row &row = m_rows[size_t(m_editRow)];
    const Pending kind = m_state == State::Insert ? Pending::Insert : Pending::Update;
    if (kind == Pending::Update && row.pending == Pending::None) {
        bool changed = false;
        for (int f = 0; f < m_dataFieldCount && !changed; ++f)
            changed = !sameValue(row.values[f], row.original.value(f));
        if (!changed) {
            m_editRow = -1;
            setState(State::Browse);
            return true;
        }
    }
    const int key = keyField();
    const int pos = m_current;
    if (m_cachedUpdates) {
        if (row.pending == Pending::None)
            row.pending = kind;  // a cached insert stays an insert
        m_editRow = -1;
        setState(State::Browse);
        emit rowChanged(pos);
        return true;
    }
    try {
        // The key is taken at posting time when none was taken on creation.
        if (kind == Pending::Insert && key >= 0 && isNull(row.values[key]) && !m_generator.isEmpty())
            row.values[key] = nextKey();
        // When the context refuses the write, the edit stays open.
        if (!m_context.aboutToWrite(*this))
            return false;
        const Written written = writeChecked(row, kind);
        if (written == Written::Vanished) {
            // The edit stays open with the user's values.
            rollbackWrite();
            m_context.rowVanished(m_name, false);
            return false;
        }
        if (written == Written::Reloaded) {
            rollbackWrite();
            row.pending = Pending::None;
            m_editRow = -1;
            setState(State::Browse);
            emit rowChanged(pos);
            return false;
        }
        m_context.commitWrite();
    } catch (const fb::Error &e) {
        // A lost connection turns the edit into a pending change that stays in the cache, and a
        // pending insert stays an insert. Other errors leave the edit open for the user to
        // correct.
        if (e.isLostConnection()) {
            // Kept in the cache; saved again once the connection is back.
            if (row.pending != Pending::Insert)
                row.pending = kind;
            m_editRow = -1;
            setState(State::Browse);
        }
        m_context.databaseError(m_name, e);
        return false;
    }
    // original takes the written values, so the row no longer counts as modified.
    row.original = row.values;
    row.pending = Pending::None;
    m_editRow = -1;
    setState(State::Browse);
    emit rowChanged(pos);
    return true;
}

// A row appended in this edit is removed. An edited row, or a cached insert that was reopened,
// goes back to the copy taken by edit.
void Dataset::cancel()
{
    if (m_state != State::Insert && m_state != State::Edit)
        return;
    const int editRow = m_editRow;
    m_editRow = -1;
    if (m_state == State::Insert && m_rows[size_t(editRow)].pending != Pending::Insert) {
        // The view position is taken before the rebuild, because rowRemoved reports the row where
        // it was shown.
        const auto pos = std::find(m_view.begin(), m_view.end(), editRow) - m_view.begin();
        m_rows.erase(m_rows.begin() + editRow);
        rebuildView();
        setState(State::Browse);
        emit rowRemoved(int(pos));
        m_current = std::min(m_current, rowCount() - 1);
        emit currentRowChanged(m_current);
        return;
    }
    m_rows[size_t(editRow)] = m_beforeEdit;
    setState(State::Browse);
    emit rowChanged(m_current);
}

// Keys that are not found are skipped. The loop stops at the first row that cannot be removed.
bool Dataset::removeRows(const QString &keyField, const QVariantList &keys)
{
    for (const QVariant &key : keys) {
        const int row = findRow(keyField, key);
        if (row < 0)
            continue;
        setCurrentRow(row);
        if (!remove())
            return false;
    }
    return true;
}

bool Dataset::remove()
{
    // An open edit is dropped, not saved, before the delete.
    if (m_state == State::Insert || m_state == State::Edit)
        cancel();
    if (m_current < 0 || !(m_writes & CanDelete))
        return false;
    const int index = m_view[size_t(m_current)];
    Row &row = m_rows[size_t(index)];
    if (m_cachedUpdates && row.pending != Pending::Insert) {
        // Kept, hidden, until the deletion is written.
        row.pending = Pending::Delete;
        const int pos = m_current;
        rebuildView();
        emit rowRemoved(pos);
        m_current = std::min(pos, rowCount() - 1);
        emit currentRowChanged(m_current);
        return true;
    }
    // A pending insert never reached the database, so it is only taken out of the cache.
    if (row.pending != Pending::Insert) {
        try {
            if (!m_context.aboutToWrite(*this))
                return false;
            if (writeChecked(row, Pending::Delete) == Written::Vanished)
                m_context.rowVanished(m_name, true);  // gone already: it leaves the cache too
            m_context.commitWrite();
        } catch (const fb::Error &e) {
            // With the connection lost, the delete is kept pending and the row hidden, as with
            // cached updates.
            if (e.isLostConnection()) {
                row.pending = Pending::Delete;
                const int pos = m_current;
                rebuildView();
                emit rowRemoved(pos);
                m_current = std::min(pos, rowCount() - 1);
                emit currentRowChanged(m_current);
            }
            m_context.databaseError(m_name, e);
            return false;
        }
    }
    const int pos = m_current;
    m_rows.erase(m_rows.begin() + index);
    rebuildView();
    emit rowRemoved(pos);
    m_current = std::min(pos, rowCount() - 1);
    emit currentRowChanged(m_current);
    return true;
}

// A copy of the cache as it was before the open edit. A freshly appended row is left out and an
// edited row goes back to its state before the edit, so a rolled-back unit can restore the rows
// seen before the write.
Dataset::CacheSnapshot Dataset::cacheBeforeWrite() const
{
    CacheSnapshot snapshot{m_rows, m_current};
    if (m_editRow >= 0 && m_editRow < int(snapshot.rows.size())) {
        if (m_state == State::Insert && m_rows[size_t(m_editRow)].pending != Pending::Insert)
            snapshot.rows.erase(snapshot.rows.begin() + m_editRow);
        else if (m_state == State::Edit)
            snapshot.rows[size_t(m_editRow)] = m_beforeEdit;
    }
    return snapshot;
}

// Any open edit ends. The current row is kept by position, capped at the last row.
void Dataset::restoreCache(const CacheSnapshot &snapshot)
{
    emit aboutToReset();
    m_rows = snapshot.rows;
    m_editRow = -1;
    rebuildView();
    setState(isOpen() ? State::Browse : State::Inactive);
    m_current = std::min(snapshot.current, rowCount() - 1);
    emit reset();
    emit currentRowChanged(m_current);
}

bool Dataset::hasUnsentRows() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &r) { return r.pending != Pending::None; });
}

// An open edit that has not been posted counts as a pending change too.
bool Dataset::hasPendingChanges() const
{
    return hasUnsentRows() || m_state == State::Insert || m_state == State::Edit;
}

// Replays every pending row in cache order in one transaction, after turning an open edit into a
// pending change; rows without changes write nothing. A vanished update rolls the whole replay
// back and leaves every row pending, while a vanished delete is reported and the replay goes on.
// Only after the commit are deleted rows dropped and every row marked as stored.
bool Dataset::applyPending()
{
    if (m_state == State::Insert || m_state == State::Edit) {
        Row &row = m_rows[size_t(m_editRow)];
        if (row.pending == Pending::None)
            row.pending = m_state == State::Insert ? Pending::Insert : Pending::Update;
        m_editRow = -1;
        setState(State::Browse);
    }
    const int key = keyField();
    try {
        fb::Transaction &tr = m_context.writeTransaction();
        // The replay starts the update transaction itself rather than going through aboutToWrite.
        tr.start();
        for (Row &row : m_rows) {
            if (row.pending == Pending::Insert && key >= 0 && isNull(row.values[key]) && !m_generator.isEmpty())
                row.values[key] = nextKey();
            switch (writeChecked(row, row.pending)) {
            case Written::Done:
                break;
            case Written::Reloaded:
                row.pending = Pending::None;
                break;
            case Written::Vanished:
                m_context.rowVanished(m_name, row.pending == Pending::Delete);
                if (row.pending == Pending::Delete)
                    break;
                // Nothing of the replay is written; the values stay cached.
                rollbackWrite();
                return false;
            }
        }
        tr.commitRetaining();
        tr.commit();
    } catch (const fb::Error &) {
        rollbackWrite();
        return false;
    }
    emit aboutToReset();
    std::erase_if(m_rows, [](const Row &r) { return r.pending == Pending::Delete; });
    for (Row &row : m_rows) {
        row.pending = Pending::None;
        row.original = row.values;
    }
    rebuildView();
    m_current = std::min(m_current, rowCount() - 1);
    emit reset();
    return true;
}

// Lists each pending row with its kind, current values and original values, in cache order.
std::vector<Dataset::PendingChange> Dataset::pendingChanges() const
{
    std::vector<PendingChange> changes;
    for (const Row &row : m_rows)
        if (row.pending != Pending::None)
            changes.push_back({row.pending, row.values, row.original});
    return changes;
}

// Pending inserts leave the cache. Pending updates and deletes get their original values back and
// are shown again.
void Dataset::discardPending()
{
    emit aboutToReset();
    std::erase_if(m_rows, [](const Row &r) { return r.pending == Pending::Insert; });
    for (Row &row : m_rows) {
        if (row.pending != Pending::None) {
            row.values = row.original;
            row.pending = Pending::None;
        }
    }
    rebuildView();
    m_current = std::min(m_current, rowCount() - 1);
    emit reset();
}

// A non-empty sort reads every row first, since sorting a partial cache would misplace the rows
// not read yet.
void Dataset::setSort(const QList<SortKey> &keys)
{
    m_sort = keys;
    if (!keys.isEmpty())
        fetchMore(INT_MAX);
    const int key = keyField();
    const QVariant currentKey = key >= 0 ? value(m_current, key) : QVariant();
    emit aboutToReset();
    rebuildView();
    if (!isNull(currentKey))
        m_current = findRow(m_fields[size_t(key)].name, currentKey);
    // The current row follows its ID. Without one, the old position is kept and capped at the last
    // row; when no row was current, the first row becomes current.
    m_current = m_current < 0 && rowCount() > 0 ? 0 : std::min(m_current, rowCount() - 1);
    emit reset();
    emit currentRowChanged(m_current);
}

// Rows already cached are filtered, not re-read, and the first row shown becomes current.
void Dataset::setFilter(const QList<Predicate> &predicates)
{
    m_filter = predicates;
    emit aboutToReset();
    rebuildView();
    m_current = rowCount() > 0 ? 0 : -1;
    emit reset();
    emit currentRowChanged(m_current);
}

void Dataset::followMaster()
{
    if (!isOpen())
        return;
    // A missing or closed master closes the detail.
    if (!m_master || !m_master->isOpen()) {
        close();
        return;
    }
    QHash<QString, QVariant> before = m_params;
    applyMasterParams();
    // The detail is re-read only when a linking parameter changed or the master has no current
    // row. Moving between two master rows with the same linking values re-reads nothing.
    if (before == m_params && m_master->currentRow() >= 0)
        return;  // still on the same master row
    refresh();
}

} // namespace zelvar
