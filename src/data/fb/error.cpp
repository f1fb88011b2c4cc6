/*
 * Turns a failed client status into fb::Error and classifies it. fromStatus walks the status
 * vector for every gds code, takes the first as the main code, asks the client for the SQL code
 * and formats the full text. kind() then maps the SQL code and gds codes to an ErrorKind. Lost
 * connection is tested first, so it wins over every other kind. A plain Error(message) from this
 * layer has no codes and always gives Other.
 */
#include "data/fb/error.h"

#include "data/fb/client.h"
#include "base/win1251.h"

#include <QStringDecoder>

#include <firebird/Interface.h>

#include <algorithm>

namespace fb {

namespace {

constexpr long kShutdown = 335544528;        // database shut down
constexpr long kNetworkError = 335544721;    // unable to complete network request
constexpr long kLostDbConnection = 335544741;
constexpr long kAttShutdown = 335544856;
constexpr long kForeignKey = 335544466;
constexpr long kUniqueKey = 335544349;
constexpr long kUniqueConstraint = 335544665;
constexpr long kLockConflict = 335544345;
constexpr long kUpdateConflict = 335544336;

bool isLostConnectionCode(long code)
{
    // Besides the named codes, every code in the range 335544723 to 335544727 also counts as a
    // lost connection.
    return code == kShutdown || code == kNetworkError
           || (code >= 335544723 && code <= 335544727) || code == kLostDbConnection
           || code == kAttShutdown;
}

QString statusText(Firebird::IStatus *status)
{
    char buffer[4096];
    // formatStatus gets one byte less than the buffer. The length it returns is clamped as well,
    // so the view never reaches past the buffer.
    const unsigned len = Client::instance().util()->formatStatus(buffer, sizeof buffer - 1, status);
    // The engine's own texts are ASCII; file names come as UTF-8 and the
    // texts of exceptions in the connection's WIN1251.
    const QByteArrayView bytes(buffer, qsizetype(std::min<unsigned>(len, sizeof buffer - 1)));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // A single invalid UTF-8 sequence sends the whole text through WIN1251 instead. The result is
    // trimmed of surrounding whitespace.
    return (utf8.hasError() ? zelvar::win1251::decode(bytes.data(), bytes.size()) : text).trimmed();
}

} // namespace

Error::Error(const QString &message)
    : zelvar::ValueError(message)
{
}

Error::Error(const QString &message, int sqlCode, long gdsCode, std::vector<long> gdsCodes)
    : zelvar::ValueError(message)
    , m_sqlCode(sqlCode)
    , m_gdsCode(gdsCode)
    , m_gdsCodes(std::move(gdsCodes))
{
}

Error Error::fromStatus(Firebird::IStatus *status)
{
    const intptr_t *vector = status->getErrors();
    std::vector<long> codes;
    // The vector is a sequence of (tag, value...) clusters ending in isc_arg_end.
    for (const intptr_t *p = vector; *p != isc_arg_end;) {
        const intptr_t tag = *p++;
        switch (tag) {
        case isc_arg_gds:
            codes.push_back(long(*p++));
            break;
        case isc_arg_cstring:
            p += 2;
            break;
        default:
            ++p;
            break;
        }
    }
    // A vector with no gds code gives a main code of 0.
    const long main = codes.empty() ? 0 : codes.front();
    const int sqlCode = int(isc_sqlcode(reinterpret_cast<const ISC_STATUS *>(vector)));
    return Error(statusText(status), sqlCode, main, std::move(codes));
}

bool Error::hasGdsCode(long code) const
{
    return std::find(m_gdsCodes.begin(), m_gdsCodes.end(), code) != m_gdsCodes.end();
}

ErrorKind Error::kind() const
{
    // A lost-connection code anywhere in the list decides the kind, even when a lock-conflict code
    // is also present.
    if (std::any_of(m_gdsCodes.begin(), m_gdsCodes.end(), isLostConnectionCode)
        || (m_sqlCode == -902 && hasGdsCode(kNetworkError)))
        return ErrorKind::LostConnection;
    if (m_sqlCode == -836)
        return ErrorKind::RaisedException;
    // The foreign-key and unique-key kinds need both the SQL code and a matching gds code. A -803
    // with neither unique code falls through to the later tests.
    if (m_sqlCode == -530 && hasGdsCode(kForeignKey))
        return ErrorKind::ForeignKey;
    if (m_sqlCode == -803 && (hasGdsCode(kUniqueKey) || hasGdsCode(kUniqueConstraint)))
        return ErrorKind::UniqueKey;
    if (m_sqlCode == -297)
        return ErrorKind::CheckConstraint;
    // Lock conflicts are matched by gds code alone, whatever the SQL code.
    if (hasGdsCode(kLockConflict) || hasGdsCode(kUpdateConflict))
        return ErrorKind::LockConflict;
    return ErrorKind::Other;
}

} // namespace fb
