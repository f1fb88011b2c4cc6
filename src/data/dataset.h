#pragma once

#include "data/fb/statement.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelvar {

class DataContext;

// The types of columns, for the code above the data layer.
using ColumnType = fb::ColumnType;

// One column of a dataset: from the select, or computed on the client.
struct Field
{
    enum class Kind { Data, Lookup, Calculated };

    QString name;
    Kind kind = Kind::Data;
    fb::ColumnType type = fb::ColumnType::Other;
    int scale = 0;
    int length = 0;        // characters for text
    bool writable = false; // a column of the dataset's table
};

// A condition of the local filter over fetched rows.
struct Predicate
{
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains, StartsWith, IsNull, NotNull };
    QString column;
    Op op = Op::Equal;
    QVariant value;
};

struct SortKey
{
    QString column;
    bool descending = false;
};

// The one dataset class of the program: a select with named parameters over
// the read transaction, and inserts, updates and deletes that are sent and
// committed at once through the write transaction. Rows are cached on the
// client; a row whose write was cut by a lost connection stays cached as a
// pending change until it is saved again (applyPending).
class Dataset : public QObject
{
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Insert, Edit };
    enum class KeyTiming { BeforePost, OnCreate };
    enum class UpdateMode { AllColumns, ChangedColumns };
    enum Write { NoWrites = 0, CanInsert = 1, CanUpdate = 2, CanDelete = 4 };
    Q_DECLARE_FLAGS(Writes, Write)

    // A cached row: its values, the values last read or written, and the
    // write still owed to the database, if any.
    enum class Pending { None, Insert, Update, Delete };
    struct Row
    {
        QVariantList values;
        QVariantList original;
        Pending pending = Pending::None;
    };

    Dataset(DataContext &context, const QString &name, QObject *parent = nullptr);
    ~Dataset() override;

    // ---- set-up ----
    void setSelectSql(const QString &sql);
    const QString &selectSql() const { return m_selectSql; }
    // The table that writes go to, its generator and what may be written.
    void setTable(const QString &table, const QString &generator, Writes writes);
    void setKeyTiming(KeyTiming timing) { m_keyTiming = timing; }
    void setUpdateMode(UpdateMode mode) { m_updateMode = mode; }
    // Explicit write statements; without them they are built from the table.
    void setInsertSql(const QString &sql) { m_insertSql = sql; }
    void setUpdateSql(const QString &sql) { m_updateSql = sql; }
    void setDeleteSql(const QString &sql) { m_deleteSql = sql; }
    void setFetchAll(bool all) { m_fetchAll = all; }
    // A working copy: posts and deletes stay in the cache as pending
    // changes, hidden deletions included, until the owner writes them
    // (pendingChanges) and forgets them (discardPending), or applyPending.
    void setCachedUpdates(bool cached) { m_cachedUpdates = cached; }
    bool cachedUpdates() const { return m_cachedUpdates; }
    void setDefaultValue(const QString &field, const QVariant &value) { m_defaults.insert(field.toUpper(), value); }
    // A condition the window adds, placed as the statement's WHERE.
    void setMainCondition(const QString &condition);
    const QString &mainCondition() const { return m_mainCondition; }
    // Detail of master: parameters follow master's current row, after delayMs.
    void setMaster(Dataset *master, int delayMs = 0);
    Dataset *master() const { return m_master; }
    // A new detail row takes the value of the select's parameter param into
    // column (its link to the master's current row).
    void addMasterLink(const QString &column, const QString &param) { m_masterLinks.append({column.toUpper(), param.toUpper()}); }
    int masterDelay() const { return m_masterDelay; }
    void addLookup(const QString &field, const QString &keyField, Dataset *source, const QString &sourceKey,
                   const QString &sourceResult);
    void addCalculated(const QString &field, std::function<QVariant(const Dataset &, int row)> compute);

    const QString &name() const { return m_name; }
    const QString &table() const { return m_table; }
    // The columns that the lookups name and that neither this dataset nor
    // the lookup's source has, as "dataset.COLUMN"; both must be open.
    QStringList unknownLookupNames() const;
    // The data field a lookup field takes its key from; -1 for any other field.
    int lookupKeyField(int field) const;
    // How a column's values are shown ("#,##0.00"); see display::formatted.
    void setDisplayFormat(const QString &field, const QString &format) { m_displayFormats.insert(field.toUpper(), format); }
    QString displayFormat(const QString &field) const { return m_displayFormats.value(field.toUpper()); }
    Writes writes() const { return m_writes; }

    // ---- parameters ----
    QStringList paramNames() const;
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const { return m_params.value(name.toUpper()); }

    // ---- opening ----
    // Each returns false when the database refused (the hook has reported it).
    bool open();
    void close();
    bool refresh();  // re-reads, keeping the current row by key where it can
    // Re-reads the one row whose ID is key by the select with "ID = :key"
    // added, in place: the current row stays where it is and rowChanged
    // tells the row's position. A row the select no longer returns leaves
    // the cache; a row the cache does not hold yet is placed by the
    // database, the rows being re-read as refresh does. A row being edited
    // or owing a write is left as it stands. False when the database
    // refused (the hook has reported it).
    bool refreshRow(const QVariant &key);
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    bool canFetchMore() const;
    bool fetchMore(int count = 100);
    bool fetchAll();

    // ---- rows (positions in the visible order) ----
    int rowCount() const { return int(m_view.size()); }
    const std::vector<Field> &fields() const { return m_fields; }
    // -1 when the dataset has no such column (for callers that probe); the
    // value accessors below treat an unknown name as a programming error.
    int fieldIndex(const QString &name) const;
    QVariant value(int row, int field) const;
    QVariant value(int row, const QString &field) const;
    QVariant value(const QString &field) const { return value(m_current, field); }
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    void first() { setCurrentRow(rowCount() > 0 ? 0 : -1); }
    void next();
    void prior();
    void last();
    // Moves to the first row with these values (text compared without case).
    bool locate(const QStringList &fields, const QVariantList &values);
    int findRow(const QString &field, const QVariant &value) const;

    // ---- editing ----
    bool append();                       // a new row at the end, in Insert state
    bool edit();                         // the current row into Edit state
    bool setValue(const QString &field, const QVariant &value);
    bool setValue(int row, int field, const QVariant &value);
    bool post();                         // sends and commits; false keeps the edit
    void cancel();
    bool remove();                       // deletes the current row and commits
    // Deletes the rows whose keyField holds these keys, in their order
    // (keys of no row are passed over); stops at the first refusal, which
    // the data module has told. True when none was refused.
    bool removeRows(const QString &keyField, const QVariantList &keys);
    bool isModified(int row, int field) const;

    // Drops the prepared statements of a connection that is going away;
    // the rows stay. The next use prepares them on the new connection.
    void releaseStatements();

    // ---- pending changes cut by a lost connection ----
    bool hasPendingChanges() const;      // cut rows, or an edit not posted
    bool hasUnsentRows() const;          // rows whose write was cut
    bool applyPending();                 // false when the database refused
    void discardPending();
    // The cached rows that owe a write, in cache order.
    struct PendingChange
    {
        Pending kind = Pending::None;
        QVariantList values;
        QVariantList original;
    };
    std::vector<PendingChange> pendingChanges() const;

    // ---- the cached rows as they were, for a unit of work that fails ----
    struct CacheSnapshot
    {
        std::vector<Row> rows;
        int current = -1;
    };
    // The rows as they stand before the write now being sent: the row being
    // inserted left out, the row being edited as it was before the edit.
    CacheSnapshot cacheBeforeWrite() const;
    void restoreCache(const CacheSnapshot &snapshot);

    // ---- local order and filter over the fetched rows ----
    void setSort(const QList<SortKey> &keys);
    void setFilter(const QList<Predicate> &predicates);
    void clearFilter() { setFilter({}); }

signals:
    void aboutToReset();
    void reset();                        // opened, closed, re-read, re-sorted, filtered
    void rowsAppended(int first, int last);
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentRowChanged(int row);
    void stateChanged(Dataset::State state);

private:

    bool runGuarded(const std::function<void()> &work);
    void prepareSelect();
    // Executes the select with the current parameters and fetches the first rows.
    void runSelect(int firstRows);
    void readFields();
    void indexFields();
    int checkedFieldIndex(const QString &name) const;
    void fetchInto(int count);
    void rebuildView();
    bool rowMatches(const Row &row) const;
    void setState(State s);
    void followMaster();
    void applyMasterParams();
    QVariant nextKey();
    // What became of a row's change sent to the database.
    enum class Written { Done, Vanished, Reloaded };
    // Sends one row's change. An update or delete of the dataset's own
    // statements must find its row; an update first compares the stored
    // row with the one read, and asks when both sides changed a column.
    Written writeChecked(Row &row, Pending kind);
    // The number of rows the statement changed, or -1 when it is not known
    // (a procedure, or nothing to send).
    qint64 writeRow(Row &row, Pending kind);
    // The row as stored now, in the write transaction: the row read, with
    // the table's columns replaced; nullopt when the row is gone.
    std::optional<QVariantList> readStored(const Row &row);
    QVariant oldKeyOf(const Row &row) const;
    void rollbackWrite();
    QVariant computed(int rowIndex, int field) const;
    void invalidateStatements();
    int keyField() const;

    DataContext &m_context;
    QString m_name;
    QString m_selectSql;
    QString m_mainCondition;
    QString m_table;
    QString m_generator;
    Writes m_writes = NoWrites;
    KeyTiming m_keyTiming = KeyTiming::BeforePost;
    UpdateMode m_updateMode = UpdateMode::AllColumns;
    QString m_insertSql, m_updateSql, m_deleteSql;
    bool m_fetchAll = false;
    bool m_cachedUpdates = false;
    QHash<QString, QVariant> m_defaults;
    QHash<QString, QString> m_displayFormats;
    QHash<QString, QVariant> m_params;
    QStringList m_paramNames;

    Dataset *m_master = nullptr;
    int m_masterDelay = 0;
    QList<QPair<QString, QString>> m_masterLinks;  // column, parameter
    QTimer m_masterTimer;

    struct Lookup
    {
        int field;
        QString keyField;
        Dataset *source;
        QString sourceKey;
        QString sourceResult;
    };
    std::vector<Lookup> m_lookups;
    std::vector<std::pair<QString, std::function<QVariant(const Dataset &, int)>>> m_calculated;

    std::vector<Field> m_fields;
    QHash<QString, int> m_fieldIndex;  // upper-case name -> index into m_fields
    int m_dataFieldCount = 0;
    std::vector<Row> m_rows;
    std::vector<int> m_view;   // visible position -> index into m_rows
    QList<SortKey> m_sort;
    QList<Predicate> m_filter;
    int m_current = -1;
    State m_state = State::Inactive;
    int m_editRow = -1;        // index into m_rows of the row being edited
    Row m_beforeEdit;

    std::unique_ptr<fb::Statement> m_select;
    quint64 m_selectGeneration = 0;
    bool m_cursorOpen = false;
    std::unique_ptr<fb::Statement> m_keyStatement;
    std::unique_ptr<fb::Statement> m_rowSelect;  // the select of one row, for refreshRow
    quint64 m_rowSelectGeneration = 0;
    quint64 m_keyGeneration = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dataset::Writes)

} // namespace zelvar
