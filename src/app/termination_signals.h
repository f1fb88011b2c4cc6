#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace zelvar {

// SIGTERM and SIGHUP (a logout, a shutdown, "kill") delivered to the
// program as a Qt signal on the user-interface thread. The handlers replace
// whatever a loaded library set (the database engine catches SIGTERM and
// would keep the program running); the previous ones come back when the
// object goes.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_previousTerm{};
    struct sigaction m_previousHup{};
};

} // namespace zelvar
