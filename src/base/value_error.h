#pragma once

#include <QString>

#include <stdexcept>

namespace zelvar {

// A value that cannot be represented: a character without a WIN1251 form,
// a decimal that overflows. The message is meant for the user.
class ValueError : public std::runtime_error
{
public:
    explicit ValueError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace zelvar
