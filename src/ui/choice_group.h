#pragma once

#include <QGroupBox>
#include <QList>
#include <QVariant>

class QButtonGroup;
class QRadioButton;

namespace zelvar::ui {

// A titled group of radio buttons, each standing for a stored value (which
// need not be its position: "Физическое лицо" may be 2). No button checked
// means no value.
class ChoiceGroup : public QGroupBox
{
    Q_OBJECT
public:
    struct Choice
    {
        QString text;
        QVariant value;
    };

    ChoiceGroup(const QString &title, const QList<Choice> &choices, int columns = 1, QWidget *parent = nullptr);

    QVariant value() const;              // null when nothing is checked
    void setValue(const QVariant &value); // a value of no button unchecks all
    QRadioButton *button(int index) const;
    int count() const { return int(m_choices.size()); }

signals:
    void valueChanged();

private:
    QList<Choice> m_choices;
    QButtonGroup *m_group;
};

} // namespace zelvar::ui
