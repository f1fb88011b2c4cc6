#pragma once

#include "cases/offender_form.h"

namespace zelvar {

// The offender form of a natural person or an official: person, identity
// document, home address, family and work, over the case record.
class TfFizLic : public OffenderForm
{
    Q_OBJECT
public:
    static constexpr int kMaritalStatusUnknown = 2;  // SEM "Не установл."

    explicit TfFizLic(TDM &dm, QWidget *parent = nullptr);

    void focusFirst() override;
    // Marital status "Не установл." when it has no value.
    void prepareNewCase() override;
};

} // namespace zelvar
