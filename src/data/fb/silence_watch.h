#pragma once

#include "data/fb/attachment.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace fb {

// Watches the calls made on one attachment to a server. A server that no
// longer answers (a stopped machine, a pulled cable) leaves a call waiting
// far longer than the user can be kept waiting, with no error at all. When
// a call has waited kSilentAfterMs and a fresh connection to the same
// server cannot be made within kProbeSeconds either, the call is cut: it
// fails as a lost connection does, and the program's recovery takes over.
// A server that is only busy answers the probe, and its call goes on.
class SilenceWatch
{
public:
    static constexpr int kSilentAfterMs = 3000;
    static constexpr int kProbeSeconds = 3;

    SilenceWatch(Firebird::IAttachment *handle, ConnectParams params);
    ~SilenceWatch();
    SilenceWatch(const SilenceWatch &) = delete;
    SilenceWatch &operator=(const SilenceWatch &) = delete;

    // Whether a database name goes through a server ("host:path" or
    // "host/port:path") rather than the embedded engine.
    static bool isRemote(const QString &database);

    // Marks one blocking call for as long as it lives.
    class Call
    {
    public:
        explicit Call(SilenceWatch *watch);
        ~Call();
        Call(const Call &) = delete;
        Call &operator=(const Call &) = delete;

    private:
        SilenceWatch *m_watch;
    };

private:
    void run();
    bool serverAnswers() const;

    Firebird::IAttachment *m_handle;
    ConnectParams m_params;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    quint64 m_call = 0;     // the number of the call in progress; 0: none
    quint64 m_calls = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace fb
