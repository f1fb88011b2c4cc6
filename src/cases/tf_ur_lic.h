#pragma once

#include "cases/offender_form.h"

namespace zelvar {

// The offender form of a legal entity: its name and registration data, and
// its head (legal representative) with the head's identity document.
class TfUrLic : public OffenderForm
{
    Q_OBJECT
public:
    explicit TfUrLic(TDM &dm, QWidget *parent = nullptr);

    void focusFirst() override;
};

} // namespace zelvar
