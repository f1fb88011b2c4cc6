/*
 * Prepares one SQL text on an attachment, binds QVariant parameters into an input message and
 * reads result rows back as QVariants. The constructor prepares the WIN1251-encoded text,
 * rewriting named parameters to '?' when asked, and caches the output layout. execute() closes any
 * previous result, rebuilds the input message from the current value types, and either opens a
 * cursor or runs the statement with its single output row. fetch() hands out that single row once,
 * or advances the cursor, and readRow() decodes the shared output buffer. Blob columns are read in
 * the transaction of the last execute. Every blocking server call is wrapped in a
 * SilenceWatch::Call.
 */
#include "data/fb/statement.h"

#include "data/fb/silence_watch.h"

#include "data/fb/attachment.h"
#include "data/fb/blob.h"
#include "data/fb/client.h"
#include "base/decimal.h"
#include "data/fb/error.h"
#include "data/fb/sql_params.h"
#include "data/fb/transaction.h"
#include "base/win1251.h"

#include <QDate>
#include <QDateTime>
#include <QStringDecoder>
#include <QTime>

#include <cstring>

namespace fb {

using zelvar::Decimal;
namespace win1251 = zelvar::win1251;

namespace {

// Text that cannot reach the database is a failure of this layer, reported
// like every other one.
QByteArray encodeWin1251(const QString &text)
{
    // Only a zelvar::ValueError from the encoder is turned into fb::Error, keeping its message;
    // any other exception passes through unchanged.
    try {
        return win1251::encode(text);
    } catch (const zelvar::ValueError &e) {
        throw Error(e.message());
    }
}

// These are compared with the character set ids that metadata reports. Any set other than UTF8,
// NONE included, is decoded and encoded as WIN1251, and OCTETS columns are returned as QByteArray.
constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kCharsetWin1251 = 52;
// toIscDate subtracts this value, so 17.11.1858 becomes 0 and 18.11.1858 becomes 1.
constexpr qint64 kDateBase = 2400001;  // Julian day of 17.11.1858, day 0 of ISC_DATE

// readAs and writeAs copy through memcpy, so values at any offset in a message buffer need no
// alignment.
template<typename T>
T readAs(const unsigned char *p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template<typename T>
void writeAs(unsigned char *p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// Whether a date, time or timestamp value has a form in the database
// (years 1 to 9999); anything else would overflow the conversion.
bool isStorableDate(const QDate &d)
{
    return d.isValid() && d.year() >= 1 && d.year() <= 9999;
}

// Only date and time values can be unstorable; every other type passes.
bool isStorable(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return isStorableDate(v.toDate());
    case QMetaType::QTime:
        return v.toTime().isValid();
    case QMetaType::QDateTime:
        return v.toDateTime().isValid() && isStorableDate(v.toDateTime().date());
    default:
        return true;
    }
}

QDate fromIscDate(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + kDateBase); }
ISC_DATE toIscDate(const QDate &d) { return ISC_DATE(d.toJulianDay() - kDateBase); }
// ISC_TIME counts tenths of a millisecond, so 12:00 is 432,000,000. Reading divides by 10 and
// drops the sub-millisecond part.
QTime fromIscTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }
ISC_TIME toIscTime(const QTime &t) { return ISC_TIME(t.msecsSinceStartOfDay()) * 10; }

QString decodeText(const char *data, qsizetype size, unsigned charSet)
{
    if (charSet == kCharsetUtf8)
        return QString::fromUtf8(data, size);
    return win1251::decode(data, size);
}

QByteArray encodeText(const QString &text, unsigned charSet)
{
    if (charSet == kCharsetUtf8)
        return text.toUtf8();
    return encodeWin1251(text);
}

// Integer types with a negative scale are fixed-point and become Decimal. A blob with sub type 1
// is text; any other sub type is binary.
ColumnType columnTypeOf(unsigned sqlType, int scale, int subType, unsigned charSet)
{
    switch (sqlType) {
    case SQL_SHORT: return scale < 0 ? ColumnType::Decimal : ColumnType::SmallInt;
    case SQL_LONG: return scale < 0 ? ColumnType::Decimal : ColumnType::Integer;
    case SQL_INT64: return scale < 0 ? ColumnType::Decimal : ColumnType::BigInt;
    case SQL_FLOAT: return ColumnType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return ColumnType::Double;
    case SQL_BOOLEAN: return ColumnType::Boolean;
    case SQL_TYPE_DATE: return ColumnType::Date;
    case SQL_TYPE_TIME: return ColumnType::Time;
    case SQL_TIMESTAMP: return ColumnType::Timestamp;
    case SQL_TEXT: return ColumnType::Char;
    case SQL_VARYING: return ColumnType::VarChar;
    case SQL_BLOB: return subType == 1 ? ColumnType::TextBlob : ColumnType::BinaryBlob;
    case SQL_NULL: return ColumnType::Null;
    default: Q_UNUSED(charSet); return ColumnType::Other;
    }
}

// SELECT ... FOR UPDATE also maps to Select, so execute() opens a cursor for it as well.
Statement::Type statementTypeOf(unsigned t)
{
    switch (t) {
    case isc_info_sql_stmt_select:
    case isc_info_sql_stmt_select_for_upd: return Statement::Type::Select;
    case isc_info_sql_stmt_insert: return Statement::Type::Insert;
    case isc_info_sql_stmt_update: return Statement::Type::Update;
    case isc_info_sql_stmt_delete: return Statement::Type::Delete;
    case isc_info_sql_stmt_exec_procedure: return Statement::Type::ExecProcedure;
    case isc_info_sql_stmt_ddl: return Statement::Type::Ddl;
    default: return Statement::Type::Other;
    }
}

// Owns a metadata builder for the input message.
struct MetadataBuilder
{
    // The builder starts as a copy of the described input, so it keeps the same count and set()
    // only overrides the slots it is given. The metadata that metadata() returns is released
    // separately by its owner, through releaseMeta.
    explicit MetadataBuilder(Firebird::IMessageMetadata *from)
    {
        Status status;
        builder = from->getBuilder(status.get());
        status.check();
    }
    ~MetadataBuilder() { builder->release(); }
    // Each setter is checked on its own, so the first refusal throws with its own status.
    void set(unsigned i, unsigned type, unsigned length, int scale = 0, int subType = 0, unsigned charSet = 0)
    {
        Status status;
        builder->setType(status.get(), i, type);
        status.check();
        builder->setLength(status.get(), i, length);
        status.check();
        builder->setScale(status.get(), i, scale);
        status.check();
        builder->setSubType(status.get(), i, subType);
        status.check();
        builder->setCharSet(status.get(), i, charSet);
        status.check();
    }
    Firebird::IMessageMetadata *metadata()
    {
        Status status;
        Firebird::IMessageMetadata *m = builder->getMetadata(status.get());
        status.check();
        return m;
    }
    Firebird::IMetadataBuilder *builder;
};

// Gives the text form used for blob parameters: a Decimal through its own toString, and dates and
// date-times in ISO order with milliseconds. A QDate of 12 March 2024 becomes "2024-03-12"; other
// values use QVariant::toString.
QString parameterText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toString();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return v.toString();
}

// Nulls the pointer after release, so a second call on the same member does nothing.
void releaseMeta(Firebird::IMessageMetadata *&m)
{
    if (m) {
        m->release();
        m = nullptr;
    }
}

} // namespace

Statement::Statement(Attachment &attachment, Transaction &transaction, const QString &sql, Parameters parameters)
    : m_attachment(attachment)
    , m_sql(sql)
{
    QString text = sql;
    if (parameters == Parameters::Named) {
        ParsedSql parsed = parseNamedParameters(sql);
        text = parsed.sql;
        m_paramNames = parsed.names;
    }
    // The whole text is encoded before any server call, so characters that cannot be encoded throw
    // before the prepare.
    const QByteArray bytes = encodeWin1251(text);
    // The Call lives to the end of the constructor, so the watch also covers the metadata calls
    // below.
    SilenceWatch::Call call(attachment.watch());
    Status status;
    m_statement = attachment.handle()->prepare(status.get(), transaction.handle(), unsigned(bytes.size()),
                                               bytes.constData(), 3,
                                               Firebird::IStatement::PREPARE_PREFETCH_METADATA);
    status.check();

    // A constructor that throws never runs the destructor. This block releases the metadata and
    // the prepared statement itself before rethrowing.
    try {
        m_type = statementTypeOf(m_statement->getType(status.get()));
        status.check();
        m_inDescribed = m_statement->getInputMetadata(status.get());
        status.check();
        const unsigned inCount = m_inDescribed->getCount(status.get());
        status.check();
        // Without named parameters, each described input gets an empty name and is set by its
        // index.
        if (parameters == Parameters::None) {
            for (unsigned i = 0; i < inCount; ++i)
                m_paramNames << QString();
        } else if (inCount != unsigned(m_paramNames.size())) {
            throw Error(QStringLiteral("Число параметров оператора (%1) не совпадает с разобранным (%2)")
                            .arg(inCount)
                            .arg(m_paramNames.size()));
        }
        // Every parameter starts as a null QVariant and is sent as NULL unless it is set.
        m_params = QVariantList(m_paramNames.size());

        m_outMeta = m_statement->getOutputMetadata(status.get());
        status.check();
        const unsigned outCount = m_outMeta->getCount(status.get());
        status.check();
        m_columns.reserve(outCount);
        // Names, types and buffer offsets are cached once here, so readRow() never asks the
        // metadata again for each row.
        for (unsigned i = 0; i < outCount; ++i) {
            ColumnInfo c;
            c.name = win1251::decode(QByteArray(m_outMeta->getField(status.get(), i)));
            c.alias = win1251::decode(QByteArray(m_outMeta->getAlias(status.get(), i)));
            c.relation = win1251::decode(QByteArray(m_outMeta->getRelation(status.get(), i)));
            c.sqlType = m_outMeta->getType(status.get(), i);
            c.subType = m_outMeta->getSubType(status.get(), i);
            c.scale = m_outMeta->getScale(status.get(), i);
            c.length = m_outMeta->getLength(status.get(), i);
            c.charSet = m_outMeta->getCharSet(status.get(), i);
            c.nullable = m_outMeta->isNullable(status.get(), i);
            status.check();
            c.type = columnTypeOf(c.sqlType, c.scale, c.subType, c.charSet);
            m_columns.push_back(c);
            m_outOffsets.push_back(m_outMeta->getOffset(status.get(), i));
            m_outNullOffsets.push_back(m_outMeta->getNullOffset(status.get(), i));
            status.check();
        }
        // One output buffer serves every fetch, and also the single row of a non-select execute.
        m_outBuffer.resize(m_outMeta->getMessageLength(status.get()));
        status.check();
    } catch (...) {
        releaseMeta(m_inDescribed);
        releaseMeta(m_outMeta);
        m_statement->release();
        m_statement = nullptr;
        throw;
    }
}

Statement::~Statement()
{
    // Closes any open cursor before releasing the metadata and freeing the statement. A failed
    // free falls back to a plain release of the handle.
    close();
    releaseMeta(m_inMeta);
    releaseMeta(m_inDescribed);
    releaseMeta(m_outMeta);
    if (m_statement) {
        Status status;
        m_statement->free(status.get());
        if (status.failed())
            m_statement->release();
    }
}

// Returns names in order of first appearance, without empty ones: [ID, "", ID, X] gives [ID, X].
QStringList Statement::distinctParamNames() const
{
    QStringList names;
    for (const QString &n : m_paramNames)
        if (!n.isEmpty() && !names.contains(n))
            names << n;
    return names;
}

bool Statement::hasParam(const QString &name) const
{
    // Stored names are upper case, so the lookup is case-insensitive.
    return m_paramNames.contains(name.toUpper());
}

// Every occurrence of the name receives the value, so ":ID ... :ID" fills both slots. An unknown
// name throws fb::Error.
void Statement::setParam(const QString &name, const QVariant &value)
{
    const QString key = name.toUpper();
    bool found = false;
    for (int i = 0; i < m_paramNames.size(); ++i) {
        if (m_paramNames[i] == key) {
            m_params[i] = value;
            found = true;
        }
    }
    if (!found)
        throw Error(QStringLiteral("Параметр %1 не найден в операторе").arg(name));
}

// The index is the 0-based position of the '?' in the prepared text.
void Statement::setParam(int index, const QVariant &value)
{
    if (index < 0 || index >= m_params.size())
        throw Error(QStringLiteral("Номер параметра %1 вне диапазона").arg(index));
    m_params[index] = value;
}

void Statement::clearParams()
{
    for (QVariant &v : m_params)
        v = QVariant();
}

int Statement::columnIndex(const QString &name) const
{
    // Matches the alias without regard to case and returns the first match; the result is -1 when
    // nothing matches.
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].alias.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Rebuilt on every execute, because the message layout follows the current value types rather than
// the described types. With no parameters the buffer is cleared and m_inMeta stays null, so
// execute() passes null for both.
void Statement::buildInputMessage(Transaction &transaction)
{
    releaseMeta(m_inMeta);
    const unsigned count = unsigned(m_params.size());
    if (count == 0) {
        m_inBuffer.clear();
        return;
    }
    Status status;

    // The message layout follows the values: text goes to the server as text
    // and the server converts it, so a date typed as "12.03.2024" or a number
    // as "15" reaches a DATE or INTEGER parameter the server's way.
    struct Slot
    {
        // How each value is written into the buffer in the second pass. Only Text, Bytes, Blob and
        // WrittenBlob carry their bytes in the slot; the rest are read again from m_params.
        enum Kind { Null, Text, Bytes, Int, Dec, Dbl, Bool, Date, Time, Stamp, Blob, WrittenBlob } kind = Null;
        QByteArray bytes;
    };
    std::vector<Slot> values(count);
    MetadataBuilder builder(m_inDescribed);
    for (unsigned i = 0; i < count; ++i) {
        const QVariant &v = m_params[i];
        const unsigned described = m_inDescribed->getType(status.get(), i);
        const unsigned describedCharSet = m_inDescribed->getCharSet(status.get(), i);
        const int describedSubType = m_inDescribed->getSubType(status.get(), i);
        status.check();
        const bool isText = described == SQL_TEXT || described == SQL_VARYING;
        // Text bound to a text parameter uses that parameter's character set; text for any other
        // type goes as WIN1251. For example, the string "15" for an INTEGER parameter goes as a
        // 2-byte WIN1251 VARCHAR, and the server converts it.
        const unsigned textCharSet = isText ? describedCharSet : kCharsetWin1251;
        Slot &s = values[i];

        // A null keeps the described type and only gets the null flag in the second pass.
        if (!v.isValid() || v.isNull()) {
            s.kind = Slot::Null;
            continue;  // keeps the described type
        }
        // All checks happen in this first pass, which only lays out the message. No blob is
        // written until the second pass.
        if (!isStorable(v)) {
            const QString name = m_paramNames.value(int(i));
            throw Error(QStringLiteral("Недопустимая дата или время в параметре %1: такое значение не может быть записано в базу данных")
                            .arg(name.isEmpty() ? QString::number(i + 1) : name));
        }
        // A BlobId reuses a blob that was written beforehand. A QByteArray is stored as it is.
        // Anything else becomes text in the described character set for a text blob (sub type 1),
        // or in kCharsetNone otherwise, which encodeText treats as WIN1251.
        if (described == SQL_BLOB) {
            s.kind = Slot::Blob;
            if (v.metaType() == QMetaType::fromType<BlobId>()) {
                s.kind = Slot::WrittenBlob;
                const ISC_QUAD id = v.value<BlobId>().id;
                s.bytes = QByteArray(reinterpret_cast<const char *>(&id), sizeof id);
            } else if (v.metaType().id() == QMetaType::QByteArray)
                s.bytes = v.toByteArray();
            else
                s.bytes = encodeText(parameterText(v), describedSubType == 1 ? describedCharSet : kCharsetNone);
            builder.set(i, SQL_BLOB, sizeof(ISC_QUAD), 0, describedSubType, describedCharSet);
            continue;
        }
        switch (v.metaType().id()) {
        case QMetaType::Bool:
            // A bool becomes a 1-byte BOOLEAN only where the server expects one; anywhere else it
            // goes as BIGINT 1 or 0.
            if (described == SQL_BOOLEAN) {
                s.kind = Slot::Bool;
                builder.set(i, SQL_BOOLEAN, 1);
            } else {
                s.kind = Slot::Int;
                s.bytes = QByteArray::number(v.toBool() ? 1 : 0);
                builder.set(i, SQL_INT64, 8);
            }
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Every integer type goes as an 8-byte BIGINT, and the server converts it to the
            // described type.
            s.kind = Slot::Int;
            builder.set(i, SQL_INT64, 8);
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            s.kind = Slot::Dbl;
            builder.set(i, SQL_DOUBLE, 8);
            break;
        case QMetaType::QDate:
            s.kind = Slot::Date;
            builder.set(i, SQL_TYPE_DATE, sizeof(ISC_DATE));
            break;
        case QMetaType::QTime:
            s.kind = Slot::Time;
            builder.set(i, SQL_TYPE_TIME, sizeof(ISC_TIME));
            break;
        case QMetaType::QDateTime:
            s.kind = Slot::Stamp;
            builder.set(i, SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP));
            break;
        case QMetaType::QByteArray:
            s.kind = Slot::Bytes;
            s.bytes = v.toByteArray();
            // The declared length is the byte count, but at least 1, so an empty array becomes a
            // length-1 VARYING whose length prefix is 0. The character set is OCTETS unless the
            // parameter is described as text.
            builder.set(i, SQL_VARYING, unsigned(std::max<qsizetype>(1, s.bytes.size())), 0, 0,
                        isText ? describedCharSet : kCharsetOctets);
            break;
        default:
            if (v.metaType() == QMetaType::fromType<Decimal>()) {
                const Decimal d = v.value<Decimal>();
                s.kind = Slot::Dec;
                // The Decimal's units are sent as a BIGINT whose message scale is the negated
                // Decimal scale, so scale() 2 gives message scale -2.
                builder.set(i, SQL_INT64, 8, -d.scale());
            } else {
                s.kind = Slot::Text;
                s.bytes = encodeText(v.toString(), textCharSet);
                builder.set(i, SQL_VARYING, unsigned(std::max<qsizetype>(1, s.bytes.size())), 0, 0,
                            textCharSet);
            }
            break;
        }
    }
    // The built metadata gives the final offsets, and the buffer is zero-filled before any value
    // is placed.
    m_inMeta = builder.metadata();
    const unsigned length = m_inMeta->getMessageLength(status.get());
    status.check();
    m_inBuffer.assign(length, 0);

    for (unsigned i = 0; i < count; ++i) {
        const unsigned offset = m_inMeta->getOffset(status.get(), i);
        const unsigned nullOffset = m_inMeta->getNullOffset(status.get(), i);
        status.check();
        unsigned char *p = m_inBuffer.data() + offset;
        const Slot &s = values[i];
        const QVariant &v = m_params[i];
        // The null indicator is -1 for NULL and 0 for a value.
        writeAs<short>(m_inBuffer.data() + nullOffset, s.kind == Slot::Null ? -1 : 0);
        switch (s.kind) {
        case Slot::Null:
            break;
        case Slot::Text:
        case Slot::Bytes:
            // A 2-byte length prefix comes first, then the bytes. Anything over 0xFFFF bytes
            // throws before the copy.
            writeAs<unsigned short>(p, static_cast<unsigned short>(s.bytes.size()));
            if (s.bytes.size() > 0xFFFF)
                throw Error(QStringLiteral("Значение параметра слишком длинное (%1 байт)").arg(s.bytes.size()));
            std::memcpy(p + 2, s.bytes.constData(), size_t(s.bytes.size()));
            break;
        case Slot::Int:
            // A bool that was not sent as BOOLEAN is written here as 1 or 0.
            writeAs<qint64>(p, v.metaType().id() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toLongLong());
            break;
        case Slot::Dec:
            writeAs<qint64>(p, v.value<Decimal>().units());
            break;
        case Slot::Dbl:
            writeAs<double>(p, v.toDouble());
            break;
        case Slot::Bool:
            *p = v.toBool() ? 1 : 0;
            break;
        case Slot::Date:
            writeAs<ISC_DATE>(p, toIscDate(v.toDate()));
            break;
        case Slot::Time:
            writeAs<ISC_TIME>(p, toIscTime(v.toTime()));
            break;
        case Slot::Stamp: {
            const QDateTime dt = v.toDateTime();
            ISC_TIMESTAMP ts{toIscDate(dt.date()), toIscTime(dt.time())};
            writeAs<ISC_TIMESTAMP>(p, ts);
            break;
        }
        case Slot::Blob:
            // The blob is created in the execute's transaction, and its new id fills the slot.
            writeAs<ISC_QUAD>(p, writeBlob(m_attachment, transaction, s.bytes));
            break;
        case Slot::WrittenBlob:
            std::memcpy(p, s.bytes.constData(), sizeof(ISC_QUAD));
            break;
        }
    }
}

void Statement::execute(Transaction &transaction)
{
    // Closing first discards any open cursor and any unread single row from the previous execute.
    close();
    buildInputMessage(transaction);
    // The watch covers only the execute or cursor open; blob writes done while building the input
    // message come before it.
    SilenceWatch::Call call(m_attachment.watch());
    Status status;
    Firebird::ITransaction *tra = transaction.handle();
    // Kept so that readRow() can read blob columns in the same transaction. That transaction must
    // stay alive while rows are fetched.
    m_executedIn = &transaction;
    unsigned char *in = m_inBuffer.empty() ? nullptr : m_inBuffer.data();
    if (m_type == Type::Select) {
        m_cursor = m_statement->openCursor(status.get(), tra, m_inMeta, in, m_outMeta, 0);
        // On failure m_cursor stays null, so a later fetch() returns false.
        if (status.failed())
            m_cursor = nullptr;
        status.check();
        return;
    }
    // A non-select with output columns gets its one row written straight into m_outBuffer, and
    // fetch() then hands that row out once.
    const bool hasOutput = !m_columns.empty();
    m_statement->execute(status.get(), tra, m_inMeta, in, hasOutput ? m_outMeta : nullptr,
                         hasOutput ? m_outBuffer.data() : nullptr);
    status.check();
    m_singletonPending = hasOutput;
}

bool Statement::fetch()
{
    // The single row of a non-select is returned exactly once. After it, with no cursor, fetch()
    // returns false.
    if (m_singletonPending) {
        m_singletonPending = false;
        readRow();
        return true;
    }
    if (!m_cursor)
        return false;
    if (!m_fetchStatus)
        m_fetchStatus = std::make_unique<Status>();
    // One status object is reused across fetches and cleared before each one.
    m_fetchStatus->clear();
    SilenceWatch::Call call(m_attachment.watch());
    const int result = m_cursor->fetchNext(m_fetchStatus->get(), m_outBuffer.data());
    m_fetchStatus->check();
    // End of data, or any result other than OK, closes the cursor and returns false.
    if (result != Firebird::IStatus::RESULT_OK) {
        close();
        return false;
    }
    readRow();
    return true;
}

void Statement::readRow()
{
    // Each row starts as invalid QVariants, so a NULL column (nonzero indicator) stays invalid.
    m_row = QVariantList(qsizetype(m_columns.size()));
    const unsigned char *buf = m_outBuffer.data();
    for (unsigned i = 0; i < m_columns.size(); ++i) {
        const ColumnInfo &c = m_columns[i];
        const unsigned offset = m_outOffsets[i];
        const unsigned nullOffset = m_outNullOffsets[i];
        if (readAs<short>(buf + nullOffset) != 0)
            continue;
        const unsigned char *p = buf + offset;
        QVariant &v = m_row[i];
        switch (c.sqlType) {
        case SQL_SHORT:
            // A scaled integer becomes a Decimal: a stored 1234 with scale -2 gives Decimal(1234,
            // 2).
            v = c.scale < 0 ? QVariant::fromValue(Decimal(readAs<short>(p), -c.scale)) : QVariant(int(readAs<short>(p)));
            break;
        case SQL_LONG:
            v = c.scale < 0 ? QVariant::fromValue(Decimal(readAs<int>(p), -c.scale)) : QVariant(readAs<int>(p));
            break;
        case SQL_INT64:
            v = c.scale < 0 ? QVariant::fromValue(Decimal(readAs<qint64>(p), -c.scale))
                            : QVariant(qlonglong(readAs<qint64>(p)));
            break;
        case SQL_FLOAT:
            v = double(readAs<float>(p));
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            v = readAs<double>(p);
            break;
        case SQL_BOOLEAN:
            v = *p != 0;
            break;
        case SQL_TYPE_DATE:
            v = fromIscDate(readAs<ISC_DATE>(p));
            break;
        case SQL_TYPE_TIME:
            v = fromIscTime(readAs<ISC_TIME>(p));
            break;
        case SQL_TIMESTAMP: {
            const auto ts = readAs<ISC_TIMESTAMP>(p);
            v = QDateTime(fromIscDate(ts.timestamp_date), fromIscTime(ts.timestamp_time));
            break;
        }
        case SQL_TEXT:
            // CHAR is read at its full declared byte length, padding included.
            if (c.charSet == kCharsetOctets)
                v = QByteArray(reinterpret_cast<const char *>(p), c.length);
            else
                v = decodeText(reinterpret_cast<const char *>(p), c.length, c.charSet);
            break;
        case SQL_VARYING: {
            // VARYING data starts with a 2-byte length and then the bytes.
            const auto len = readAs<unsigned short>(p);
            if (c.charSet == kCharsetOctets)
                v = QByteArray(reinterpret_cast<const char *>(p + 2), len);
            else
                v = decodeText(reinterpret_cast<const char *>(p + 2), len, c.charSet);
            break;
        }
        case SQL_BLOB: {
            // With m_blobsAsIds set, only the id is returned, for the caller to stream later.
            if (m_blobsAsIds) {
                v = QVariant::fromValue(BlobId{readAs<ISC_QUAD>(p)});
                break;
            }
            // Any other blob is read whole in the last execute's transaction. A text blob (sub
            // type 1) is decoded in the column's character set; any other comes back as bytes.
            const QByteArray data = readBlob(m_attachment, *m_executedIn, readAs<ISC_QUAD>(p));
            if (c.subType == 1)
                v = decodeText(data.constData(), data.size(), c.charSet);
            else
                v = data;
            break;
        }
        default:
            // A column type with no case here throws, ending readRow() for that row.
            throw Error(QStringLiteral("Тип столбца %1 (%2) не поддерживается").arg(c.alias).arg(c.sqlType));
        }
    }
}

QVariant Statement::value(int column) const
{
    // An out-of-range column, or any column before the first fetch, gives an invalid QVariant.
    return m_row.value(column);
}

QVariant Statement::value(const QString &column) const
{
    const int i = columnIndex(column);
    // Unlike lookup by index, an unknown column name throws fb::Error.
    if (i < 0)
        throw Error(QStringLiteral("Столбец %1 не найден").arg(column));
    return m_row.value(i);
}

void Statement::close()
{
    // Also drops any unread single row, so a following fetch() returns false.
    m_singletonPending = false;
    if (!m_cursor)
        return;
    Status status;
    m_cursor->close(status.get());
    // A failed close falls back to a plain release of the cursor handle.
    if (status.failed())
        m_cursor->release();
    m_cursor = nullptr;
}

qint64 Statement::affectedRows() const
{
    Status status;
    const ISC_UINT64 n = m_statement->getAffectedRecords(status.get());
    // -1 when the server cannot report the count.
    return status.failed() ? -1 : qint64(n);
}

} // namespace fb
