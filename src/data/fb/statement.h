#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace Firebird {
class IStatement;
class IResultSet;
class IMessageMetadata;
} // namespace Firebird

namespace fb {

class Attachment;
class Transaction;
class Status;

enum class ColumnType {
    SmallInt, Integer, BigInt, Decimal, Float, Double, Boolean,
    Date, Time, Timestamp, Char, VarChar, TextBlob, BinaryBlob, Null, Other,
};

struct ColumnInfo
{
    QString name;      // the field of the relation, or empty for an expression
    QString alias;     // the name the select list gives the column
    QString relation;
    ColumnType type = ColumnType::Other;
    unsigned sqlType = 0;
    int subType = 0;
    int scale = 0;
    unsigned length = 0;   // in bytes
    unsigned charSet = 0;
    bool nullable = true;
};

// A prepared statement, executed as many times as wanted in any transaction
// of its attachment. Values are QVariants:
//   NULL: an invalid QVariant; SMALLINT, INTEGER: int; BIGINT: qlonglong;
//   NUMERIC/DECIMAL: zelvar::Decimal; DATE: QDate; TIME: QTime;
//   TIMESTAMP: QDateTime; CHAR, VARCHAR and text BLOB: QString;
//   binary BLOB and OCTETS text: QByteArray.
class Statement
{
public:
    enum class Type { Select, Insert, Update, Delete, ExecProcedure, Ddl, Other };
    enum class Parameters { Named, None };

    // Named: ":NAME", "?NAME" and "?" are parameters. None: the text goes to
    // the server as it stands (procedure bodies keep their ":variables").
    Statement(Attachment &attachment, Transaction &transaction, const QString &sql,
              Parameters parameters = Parameters::Named);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    const QString &sql() const { return m_sql; }
    Type type() const { return m_type; }

    int paramCount() const { return int(m_paramNames.size()); }
    QString paramName(int index) const { return m_paramNames.value(index); }
    QStringList distinctParamNames() const;
    bool hasParam(const QString &name) const;
    // Sets every occurrence of the name, matched case-insensitively.
    void setParam(const QString &name, const QVariant &value);
    void setParam(int index, const QVariant &value);
    void clearParams();

    const std::vector<ColumnInfo> &columns() const { return m_columns; }
    int columnIndex(const QString &name) const;  // by alias, any case; -1 if absent

    // Runs the statement. A select opens a cursor read with fetch(); a
    // statement that returns one row (EXECUTE PROCEDURE, RETURNING) gives
    // that row to the first fetch().
    void execute(Transaction &transaction);
    bool fetch();
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    const QVariantList &row() const { return m_row; }
    void close();
    // Blob columns give their fb::BlobId instead of their content, for
    // callers that stream the content themselves (fb::readBlob).
    void setBlobsAsIds(bool asIds) { m_blobsAsIds = asIds; }
    // Rows touched by the last insert, update or delete.
    qint64 affectedRows() const;

private:
    void buildInputMessage(Transaction &transaction);
    void readRow();

    Attachment &m_attachment;
    QString m_sql;
    Type m_type = Type::Other;
    Firebird::IStatement *m_statement = nullptr;
    Firebird::IResultSet *m_cursor = nullptr;
    Firebird::IMessageMetadata *m_inDescribed = nullptr;
    Firebird::IMessageMetadata *m_inMeta = nullptr;
    Firebird::IMessageMetadata *m_outMeta = nullptr;
    Transaction *m_executedIn = nullptr;
    QStringList m_paramNames;
    QVariantList m_params;
    std::vector<ColumnInfo> m_columns;
    std::vector<unsigned> m_outOffsets;      // value and null offsets of each column,
    std::vector<unsigned> m_outNullOffsets;  // looked up once at prepare
    std::vector<unsigned char> m_inBuffer;
    std::vector<unsigned char> m_outBuffer;
    QVariantList m_row;
    bool m_singletonPending = false;
    bool m_blobsAsIds = false;
    std::unique_ptr<Status> m_fetchStatus;  // reused: a status per row would allocate
};

} // namespace fb
