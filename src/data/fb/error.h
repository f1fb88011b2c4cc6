#pragma once

#include <QString>

#include "base/value_error.h"

#include <stdexcept>
#include <vector>

namespace Firebird {
class IStatus;
}

namespace fb {

// What kind of failure the server reported. The data module treats every
// kind but LostConnection alike; the others exist for tests and messages.
enum class ErrorKind {
    Other,
    RaisedException,
    ForeignKey,
    UniqueKey,
    CheckConstraint,
    LockConflict,
    LostConnection,
};

// A failure of the database or of this layer. Carries what the error hook
// needs for its three-line message: the SQL code, the main status code
// and the full status text.
class Error : public zelvar::ValueError
{
public:
    // A failure of this layer itself (bad parameter name, bad value).
    explicit Error(const QString &message);
    Error(const QString &message, int sqlCode, long gdsCode, std::vector<long> gdsCodes);

    // Reads a failed status vector.
    static Error fromStatus(Firebird::IStatus *status);

    int sqlCode() const { return m_sqlCode; }
    long gdsCode() const { return m_gdsCode; }
    const std::vector<long> &gdsCodes() const { return m_gdsCodes; }
    bool hasGdsCode(long code) const;

    ErrorKind kind() const;
    bool isLostConnection() const { return kind() == ErrorKind::LostConnection; }

private:
    int m_sqlCode = 0;
    long m_gdsCode = 0;
    std::vector<long> m_gdsCodes;
};

} // namespace fb
