/*
 * Turns SIGTERM and SIGHUP into the received Qt signal. The handler writes the signal number as
 * one byte into a socket pair, and a socket notifier on the other end reads it in the event loop
 * and emits it.
 */
#include "app/termination_signals.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace zelvar {

namespace {

// The handler only writes the signal's number; the rest runs in the event loop.
int g_pipe[2] = {-1, -1};

void onSignal(int signal)
{
    // errno is saved and restored so the interrupted code sees its own value after the write.
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &number, 1);
    errno = saved;
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    // The socket pair is made once and shared by every instance. If it cannot be made, no handlers
    // are installed and the destructor restores nothing.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts instead of letting them fail with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &m_previousTerm);
    sigaction(SIGHUP, &action, &m_previousHup);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    sigaction(SIGTERM, &m_previousTerm, nullptr);
    sigaction(SIGHUP, &m_previousHup, nullptr);
}

void TerminationSignals::readSignal()
{
    char number = 0;
    if (::read(g_pipe[1], &number, 1) == 1)
        emit received(int(number));
}

} // namespace zelvar
