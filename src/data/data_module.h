#pragma once

#include "data/data_context.h"
#include "data/dataset.h"
#include "data/local_config.h"
#include "data/user_prompts.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;

namespace fb {
class Attachment;
class Transaction;
class Statement;
struct ColumnInfo;
} // namespace fb

namespace zelvar {

class DatasetModel;

// The data module: the one connection, its two transactions, every shared
// dataset and its data source, the parameter lookup, the running numbers
// and the hook through which every database error reaches the user. One
// instance for the whole run, reached through TDM::instance().
class TDM : public QObject, public DataContext
{
    Q_OBJECT
public:
    TDM(const LocalConfig &config, UserPrompts &prompts, QObject *parent = nullptr);
    ~TDM() override;

    static TDM *instance() { return s_instance; }

    // ---- configuration ----
    const LocalConfig &config() const { return m_config; }
    QString DataPath() const { return m_config.dataPath; }
    QString LocalDataPath() const { return m_config.localDataPath; }
    QString RunPath() const { return m_config.runPath; }
    QString DBName() const { return m_config.dataBasePath; }
    QString databaseName() const { return m_config.databaseName(); }
    int RecordLimit() const { return m_recordLimit; }
    // The shared lists read the new limit on their next query.
    void setRecordLimit(int limit);

    // Another database file for the next connectDatabase() (the switch
    // to a restored database).
    void setDataBasePath(const QString &path) { m_config.dataBasePath = path; }

    // ---- connection ----
    void connectDatabase();          // throws fb::Error when refused
    bool isConnected() const;
    void disconnectDatabase();

    // DataContext
    fb::Attachment &attachment() override;
    fb::Transaction &readTransaction() override;
    fb::Transaction &writeTransaction() override;
    quint64 connectionGeneration() const override { return m_generation; }
    void databaseError(const QString &objectName, const fb::Error &error) override;
    bool aboutToWrite(Dataset &dataset) override;
    void commitWrite() override;
    void rollbackWrite() override;
    void rowVanished(const QString &objectName, bool deleting) override;
    bool overwriteChangedColumns(const QString &objectName, const QStringList &columns) override;
    void pendingChangesClosing(Dataset &dataset) override;

    // ---- shared data ----
    // Opens the shared datasets in their fixed order. Stops at the first
    // failure and returns false with the reason in *error.
    bool OpenDs(QString *error = nullptr);
    // Changes cut by a lost connection are offered for saving first,
    // unless the program is being ended from outside (nobody to ask).
    enum class PendingAtClose { Offer, Drop };
    void Close_ds(PendingAtClose pending = PendingAtClose::Offer);
    // The save protocol for a dataset with unapplied changes.
    void CommitCacheUpdate(Dataset &dataset);

    Dataset *dataset(const QString &name) const;
    DatasetModel *model(const QString &name) const;  // "dsReg_post" or "dReg_post"
    const std::vector<Dataset *> &datasets() const { return m_order; }

    // ---- parameters and running numbers ----
    QString param(const QString &name);             // empty when missing
    // The last numbers issued: 0 when there is none (cases, notices); the
    // meeting number shows an error and gives -1 when the database gives none.
    int Curent_Ndoc();
    int Curent_Ndoc_Izv();
    int Curent_N_Komiss();
    std::optional<int> nextNdoc();                   // nullopt: no number issued
    std::optional<int> nextNdocIzv();
    std::optional<int> nextNKomiss();
    bool setCurentNdoc(int value);
    bool setCurentNdocIzv(int value);
    bool setCurentNKomiss(int value);
    // The highest numbers the database holds as issued (0 when none): the
    // case numbers of REG_POST, the notice numbers of REG_POST, the meeting
    // numbers of ZASEDAN_KOMISS; nullopt when the database refused (told).
    std::optional<int> highestNdoc();
    std::optional<int> highestNdocIzv();
    std::optional<int> highestNKomiss();
    // Runs a statement in the read transaction (committed with retaining)
    // and gives its first row; the hook reports failures.
    std::optional<QVariantList> readRow(const QString &objectName, const QString &sql, const QVariantMap &params = {});
    // The same, the first row by column name (upper case); empty when the
    // statement gives no row.
    std::optional<QVariantMap> readRecord(const QString &objectName, const QString &sql, const QVariantMap &params = {});
    // Every row by column name (upper case).
    std::optional<QList<QVariantMap>> readRecords(const QString &objectName, const QString &sql,
                                                  const QVariantMap &params = {});
    // Runs a statement (typically a procedure) in the update transaction
    // and commits it, or leaves the commit to the open unit of work. Gives
    // the first row the statement returns (empty when none); nullopt when
    // the database refused (the hook has reported it).
    // With refusal given, a refusal is rolled back and its text stored
    // there instead of being reported, for commands that report many at once.
    std::optional<QVariantList> execWrite(const QString &objectName, const QString &sql, const QVariantMap &params = {},
                                          QString *refusal = nullptr);

    // ---- large blobs, streamed a segment at a time ----
    // Runs an insert or update in the update transaction whose parameter
    // blobParam takes the whole content of source, and commits it (or
    // leaves the commit to the open unit of work). Gives the first row the
    // statement returns; nullopt when refused. A database refusal goes
    // through the hook; a source that fails to read rolls the write back
    // and gives the device's reason in *readFailure, reporting nothing.
    std::optional<QVariantList> execWriteStreamed(const QString &objectName, const QString &sql, const QVariantMap &params,
                                                  const QString &blobParam, QIODevice &source,
                                                  QString *readFailure = nullptr);
    // Streams the first column (a blob) of the select's first row into
    // sink. nullopt: no such row, or the database refused (told), or the
    // sink failed to write (its reason in *writeFailure, not told).
    // Otherwise the number of bytes written (0 for a NULL blob).
    std::optional<qint64> readBlobTo(const QString &objectName, const QString &sql, const QVariantMap &params,
                                     QIODevice &sink, QString *writeFailure = nullptr);

    // ---- unit of work (see UnitOfWork) ----
    void beginUnit();
    bool unitFailed() const { return m_unit && m_unit->failed; }
    // Commits (commit true and nothing failed) or rolls back and puts the
    // touched datasets' rows back. True when the unit's writes were committed.
    bool endUnit(bool commit, const QString &objectName);

    // The commission's secretary who signs printed lists and exports: the
    // post marked "@Sekretar_AdmK" and the first current member holding it.
    struct Signatory
    {
        QString post, surname, name, patronymic;
        QString fullName() const;  // "Кравченко Мария Ивановна"
        QString initials() const;  // "М.И.Кравченко"
    };
    std::optional<Signatory> secretary();

    // ---- help ----
    std::optional<QString> helpText(int number);

    // The composed text of the error box.
    static QString composeErrorText(const QString &objectName, const fb::Error &error);

    // Tests replace the way the program ends after "No" to the retry question.
    void setTerminateHandler(std::function<void()> handler) { m_terminate = std::move(handler); }
    bool isReconnecting() const { return m_reconnecting; }
    UserPrompts &prompts() const { return m_prompts; }

signals:
    void DBZelvarLostConnect();
    void DBZelvarAfterRestoreConnect();

private:
    void declareDatasets();
    // Undoes the update transaction's open work, if any; a failure to do
    // so (a dead connection) leaves nothing to undo.
    void rollbackUpdate();
    void onLostConnection();
    void tryReconnect();
    std::optional<int> readNumber(const QString &objectName, const QString &sql);
    // Runs a query in the read transaction and hands its first row, if
    // any, to onRow; false (told) when the database refused.
    bool readFirst(const QString &objectName, const QString &sql, const QVariantMap &params,
                   const std::function<void(const QVariantList &, const std::vector<fb::ColumnInfo> &)> &onRow);
    // The same for at most limit rows (every row when negative).
    bool readRows(const QString &objectName, const QString &sql, const QVariantMap &params, int limit,
                  const std::function<void(const QVariantList &, const std::vector<fb::ColumnInfo> &)> &onRow);
    bool setNumber(const QString &objectName, const QString &sql, const QString &param, int value);

    static TDM *s_instance;
    LocalConfig m_config;
    UserPrompts &m_prompts;
    int m_recordLimit = 500;
    std::unique_ptr<fb::Attachment> m_attachment;
    std::unique_ptr<fb::Transaction> m_read;
    std::unique_ptr<fb::Transaction> m_update;
    quint64 m_generation = 0;

    std::vector<Dataset *> m_order;  // declaration order
    QHash<QString, Dataset *> m_byName;
    QList<Dataset *> m_recordLimited;  // datasets that read FIRST(:Cnt_Grid) rows
    QHash<QString, DatasetModel *> m_models;

    struct OpenUnit
    {
        bool failed = false;
        std::vector<std::pair<Dataset *, Dataset::CacheSnapshot>> touched;
    };
    std::optional<OpenUnit> m_unit;

    QTimer m_retryTimer;
    bool m_reconnecting = false;
    bool m_dropPending = false;  // closing without asking
    std::function<void()> m_terminate;
};

} // namespace zelvar
