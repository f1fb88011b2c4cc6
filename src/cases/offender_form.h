#pragma once

#include <QWidget>

namespace zelvar {
namespace ui {
class FormBinding;
}

// The form of the case card's offender tab: its editors bound to the case
// record, stored by the card before it posts.
class OffenderForm : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual ui::FormBinding &binding() = 0;
    virtual void focusFirst() = 0;
    virtual void prepareNewCase() {}
};

} // namespace zelvar
