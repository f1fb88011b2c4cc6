#include "data/fb/client.h"

#include "data/fb/error.h"

namespace fb {

Client &Client::instance()
{
    static Client client;
    return client;
}

Client::Client()
{
    m_master = Firebird::fb_get_master_interface();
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
