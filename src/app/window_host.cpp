/*
 * Keeps the one registered host; setInstance replaces it and a null pointer clears it.
 */
#include "app/window_host.h"

namespace zelvar {

namespace {
WindowHost *g_host = nullptr;
}

WindowHost *WindowHost::instance()
{
    return g_host;
}

void WindowHost::setInstance(WindowHost *host)
{
    g_host = host;
}

} // namespace zelvar
