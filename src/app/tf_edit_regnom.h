#pragma once

#include <QDialog>

class QSpinBox;
class QWidget;

namespace zelvar {

// The box in which the user sees and corrects the last running number
// issued: "Текущий номер п/п", a number box, OK and Cancel.
class TfEdit_RegNom : public QDialog
{
    Q_OBJECT
public:
    explicit TfEdit_RegNom(QWidget *parent = nullptr);

    QSpinBox *numberBox() const { return m_number; }
    int number() const;
    void setNumber(int value);

private:
    QSpinBox *m_number;
};

// The three commands that correct a running number: each shows the
// counter's current number in the number box and, on OK, makes the number
// in the box the counter's current one. A number below the highest one
// already issued is refused, naming that number, and the box shown again.
// They return whether it was set.
namespace RunningNumberCommands {
bool editCaseNumber(QWidget *parent);
bool editNoticeNumber(QWidget *parent);
bool editMeetingNumber(QWidget *parent);
} // namespace RunningNumberCommands

} // namespace zelvar
