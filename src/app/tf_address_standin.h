#pragma once

#include "app/form_style.h"

namespace zelvar {

// The address registry's window as far as the main window needs it: the
// hidden instance made at start-up and the one the work menu opens. It
// shows the registry's tree read-only; editing comes with the directories.
class TfAddressStandIn : public TfFormStyle
{
    Q_OBJECT
public:
    explicit TfAddressStandIn(Mode mode, QWidget *parent = nullptr);
};

} // namespace zelvar
