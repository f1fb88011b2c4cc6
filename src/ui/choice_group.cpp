/*
 * Builds a titled set of radio buttons from a list of choices and maps the checked button back to
 * the stored value of its choice. Each button's id in the QButtonGroup is its index in m_choices,
 * and value(), setValue() and button() all find a choice through that id. valueChanged is raised
 * when a button becomes checked and when setValue clears them all.
 */
#include "ui/choice_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace zelvar::ui {

ChoiceGroup::ChoiceGroup(const QString &title, const QList<Choice> &choices, int columns, QWidget *parent)
    : QGroupBox(title, parent), m_choices(choices), m_group(new QButtonGroup(this))
{
    auto *layout = new QGridLayout(this);
    // Ceiling division of the choice count by the column count, with a count below 1 taken as 1;
    // for example 7 choices over 3 columns give 3.
    const int perColumn = (int(choices.size()) + std::max(columns, 1) - 1) / std::max(columns, 1);
    for (int i = 0; i < choices.size(); ++i) {
        auto *radio = new QRadioButton(choices[i].text, this);
        // The id is the choice's index in m_choices, which value() uses to find the stored value.
        m_group->addButton(radio, i);
        // Filled across, as the user reads a row of choices.
        if (columns > 1)
            layout->addWidget(radio, i / columns, i % columns);
        else
            layout->addWidget(radio, i % std::max(perColumn, 1), 0);
    }
    // idToggled fires for the button going off as well as for the one coming on; only the latter
    // emits, so one change in an exclusive group gives one valueChanged.
    connect(m_group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            emit valueChanged();
    });
}

QVariant ChoiceGroup::value() const
{
    const int id = m_group->checkedId();
    // checkedId is -1 when no button is checked, and a null QVariant is returned then.
    return id < 0 ? QVariant() : m_choices[id].value;
}

void ChoiceGroup::setValue(const QVariant &value)
{
    for (int i = 0; i < m_choices.size(); ++i) {
        // Values are compared as strings, so an int 2 matches a stored "2"; a null value matches
        // nothing and falls through to clearing every button.
        if (!value.isNull() && value.toString() == m_choices[i].value.toString()) {
            m_group->button(i)->setChecked(true);
            return;
        }
    }
    // An exclusive group will not uncheck its last button by itself.
    m_group->setExclusive(false);
    for (QAbstractButton *b : m_group->buttons())
        b->setChecked(false);
    m_group->setExclusive(true);
    // Unchecking sends idToggled only with checked false, which the lambda ignores, so the signal
    // is emitted here instead.
    emit valueChanged();
}

QRadioButton *ChoiceGroup::button(int index) const
{
    return static_cast<QRadioButton *>(m_group->button(index));
}

} // namespace zelvar::ui
