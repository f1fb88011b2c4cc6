#pragma once

#include <QString>

namespace zelvar {

// How the data module speaks to the user: the error box, a notice and the
// warning questions of the lost-connection protocol. The data module does
// not know about windows; whoever creates it hands it an implementation
// (the program's one shows the dialog seam's boxes).
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    virtual void error(const QString &text, const QString &caption = QString()) = 0;
    virtual void information(const QString &text, const QString &caption = QString()) = 0;
    virtual void warning(const QString &text, const QString &caption = QString()) = 0;
    // A warning with Yes and No, Yes the default; true for Yes.
    virtual bool askWarning(const QString &text) = 0;
};

} // namespace zelvar
