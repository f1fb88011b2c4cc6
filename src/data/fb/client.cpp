#include "data/fb/client.h"

#include "data/fb/error.h"

#include <dlfcn.h>

#include <string>

namespace fb {

namespace {

// The embedded engine is a plugin the client loads and unloads on its own.
// Unloaded at exit, its thread-local storage leaves the process with a
// dangling TLS range that crashes the leak checker's walk of the threads;
// pinned here, it stays until the process ends, as the program needs it
// anyway. A client without the engine (server only) has nothing to pin.
void keepEngineLoaded(Firebird::IMaster *master)
{
    const char *plugins = master->getConfigManager()->getDirectory(Firebird::IConfigManager::DIR_PLUGINS);
    if (!plugins)
        return;
    const std::string engine = std::string(plugins) + "/libEngine12.so";
    dlopen(engine.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
}

} // namespace

Client &Client::instance()
{
    static Client client;
    return client;
}

Client::Client()
{
    m_master = Firebird::fb_get_master_interface();
    keepEngineLoaded(m_master);
    m_util = m_master->getUtilInterface();
    m_provider = m_master->getDispatcher();
}

Client::~Client()
{
    // Let the engine flush and close what the process still holds, so that
    // an embedded database is released cleanly at exit.
    if (m_provider) {
        Status status;
        m_provider->shutdown(status.get(), 0, fb_shutrsn_app_stopped);
        m_provider->release();
    }
}

Status::Status()
    : m_status(Client::instance().master()->getStatus())
    , m_wrapper(m_status)
{
}

Status::~Status()
{
    m_status->dispose();
}

bool Status::failed() const
{
    return (m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS) != 0;
}

void Status::check()
{
    if (failed()) {
        Error error = Error::fromStatus(&m_wrapper);
        m_wrapper.init();
        throw error;
    }
}

} // namespace fb
