/*
 * Runs one background thread per watched attachment that times each blocking call marked by a
 * Call. Call objects and the thread share m_call and m_stop under m_mutex, and signal each change
 * through m_changed. When the same call number is still current after kSilentAfterMs, the thread
 * probes the server with a fresh attachment made from the stored parameters. If that probe fails
 * while the call is still current, the watched attachment's operation is cancelled with
 * fb_cancel_abort. A Call built with a null watch does nothing, so code can wrap calls the same
 * way with or without a watch.
 */
#include "data/fb/silence_watch.h"

#include "data/fb/client.h"
#include "data/fb/parameter_block.h"

#include <firebird/Interface.h>

#include <chrono>

namespace fb {

SilenceWatch::SilenceWatch(Firebird::IAttachment *handle, ConnectParams params)
    : m_handle(handle)
    , m_params(std::move(params))
    , m_thread([this] { run(); })
{
}

SilenceWatch::~SilenceWatch()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    // The join also waits for a probe in progress, which can take up to kProbeSeconds.
    m_thread.join();
}

bool SilenceWatch::isRemote(const QString &database)
{
    // "host:path" or "host/port:path"; a path of this machine starts with
    // "/" (and "C:" would be a drive).
    return database.indexOf(QLatin1Char(':')) > 1 && !database.startsWith(QLatin1Char('/'));
}

SilenceWatch::Call::Call(SilenceWatch *watch)
    : m_watch(watch)
{
    if (!m_watch)
        return;
    {
        std::lock_guard lock(m_watch->m_mutex);
        // Call numbers start at 1 and are never reused. A call that ends and another that starts
        // during one wait still differ, so the timer restarts.
        m_watch->m_call = ++m_watch->m_calls;
    }
    m_watch->m_changed.notify_all();
}

SilenceWatch::Call::~Call()
{
    if (!m_watch)
        return;
    {
        std::lock_guard lock(m_watch->m_mutex);
        m_watch->m_call = 0;
    }
    m_watch->m_changed.notify_all();
}

void SilenceWatch::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        // Sleeps while no call is marked. While a call stays in progress, this predicate passes at
        // once and the next 3-second wait follows.
        m_changed.wait(lock, [this] { return m_stop || m_call != 0; });
        const quint64 call = m_call;
        // Still the same call after the wait: ask the server another way.
        if (m_changed.wait_for(lock, std::chrono::milliseconds(kSilentAfterMs), [&] { return m_stop || m_call != call; }))
            continue;
        // The lock is dropped during the probe, so calls can begin and end and the destructor can
        // set m_stop meanwhile.
        lock.unlock();
        const bool answers = serverAnswers();
        lock.lock();
        // The cancel happens only if the probe failed and the very same call is still in progress.
        if (!answers && m_call == call && !m_stop) {
            Status status;
            m_handle->cancelOperation(status.get(), fb_cancel_abort);
        }
        // A busy server: looked at again after the next wait.
    }
}

bool SilenceWatch::serverAnswers() const
{
    ParameterBlock dpb(Firebird::IXpbBuilder::DPB);
    // The probe uses the stored user and password and a connect timeout, so a silent server fails
    // it within kProbeSeconds.
    dpb.integer(isc_dpb_utf8_filename, 1);
    dpb.string(isc_dpb_user_name, m_params.user);
    dpb.string(isc_dpb_password, m_params.password);
    dpb.integer(isc_dpb_connect_timeout, kProbeSeconds);
    Status status;
    Firebird::IAttachment *probe = Client::instance().provider()->attachDatabase(
        status.get(), m_params.database.toUtf8().constData(), dpb.length(), dpb.data());
    if (status.failed() || !probe)
        return false;
    probe->detach(status.get());
    if (status.failed())
        probe->release();
    // A probe that attached counts as an answer even if its detach then fails; the handle is
    // released in that case.
    return true;
}

} // namespace fb
