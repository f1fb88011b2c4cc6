#pragma once

#include <QString>

#include <functional>

class QCommandLineParser;

namespace zelvar {

// The environment variable that gives a command-line run its password.
inline constexpr const char *kPasswordVariable = "ZELVAR_PASSWORD";

// The password of a command-line run, in this order: --password (seen by
// every local user in the process list; kept for old scripts), the
// environment variable, a prompt when --ask-password is given (askHidden
// reads a line without echo), else the default password.
QString commandLinePassword(const QCommandLineParser &args, const std::function<QString()> &askHidden);

// Reads a line from the terminal without echoing it, after printing prompt
// on stderr.
QString readHiddenLine(const QString &prompt);

} // namespace zelvar
