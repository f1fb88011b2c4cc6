#pragma once

#include "data/user_prompts.h"

namespace zelvar::ui {

// The data module's prompts shown through the dialog seam, so that tests
// script them like every other box.
class DialogPrompts : public UserPrompts
{
public:
    void error(const QString &text, const QString &caption = QString()) override;
    void information(const QString &text, const QString &caption = QString()) override;
    void warning(const QString &text, const QString &caption = QString()) override;
    bool askWarning(const QString &text) override;
};

// The one instance the program and the tests hand to the data module.
DialogPrompts &dialogPrompts();

} // namespace zelvar::ui
