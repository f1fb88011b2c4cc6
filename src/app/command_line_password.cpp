/*
 * Picks the password for a command-line run from its options, the environment or a prompt, and
 * reads a prompted line with terminal echo switched off.
 */
#include "app/command_line_password.h"

#include "data/local_config.h"

#include <QCommandLineParser>

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace zelvar {

QString commandLinePassword(const QCommandLineParser &args, const std::function<QString()> &askHidden)
{
    if (args.isSet(QStringLiteral("password")))
        return args.value(QStringLiteral("password"));
    if (qEnvironmentVariableIsSet(kPasswordVariable))
        return qEnvironmentVariable(kPasswordVariable);
    if (args.isSet(QStringLiteral("ask-password")) && askHidden)
        return askHidden();
    return QString::fromLatin1(LocalConfig::kDefaultPassword);
}

QString readHiddenLine(const QString &prompt)
{
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    termios saved{};
    // Echo is touched only when stdin is a terminal whose settings could be read; piped input is
    // read as it comes.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        // The saved settings come back before returning, and the newline stands in for the Enter
        // that was not echoed.
        tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    return QString::fromLocal8Bit(line.c_str());
}

} // namespace zelvar
