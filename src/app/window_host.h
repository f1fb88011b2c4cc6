#pragma once

class QWidget;

namespace zelvar {

// What a working window needs from the main window, without knowing it:
// the window list follows activations, and children are closed through
// the main window's close-window command.
class WindowHost
{
public:
    virtual ~WindowHost() = default;
    static WindowHost *instance();
    static void setInstance(WindowHost *host);

    virtual void childActivated(QWidget *child) = 0;
};

} // namespace zelvar
