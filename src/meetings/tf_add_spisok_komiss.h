#pragma once

#include <QDialog>

class QSpinBox;
class QTimeEdit;
class QToolButton;

namespace zelvar {

class Dataset;
class MeetingRules;
class TDM;
namespace ui {
class DateEdit;
class FormBinding;
} // namespace ui

// The meeting dialog over the current row of dSpisok_Komiss, which the
// list has put into insert or edit: the date and the starting time of the
// meeting (one timestamp), and its number, typed or taken from
// NEXT_N_KOMISS with the plus button. OK saves the meeting through the
// rules (its composition formed when it has none) and closes only when
// the meeting was saved; Cancel leaves the row to the list to cancel.
class TfAdd_Spisok_Komiss : public QDialog
{
    Q_OBJECT
public:
    TfAdd_Spisok_Komiss(TDM &dm, MeetingRules &rules, QWidget *parent = nullptr);
    ~TfAdd_Spisok_Komiss() override;

    ui::DateEdit *dateEdit() const { return m_date; }
    QTimeEdit *timeEdit() const { return m_time; }
    QSpinBox *numberEdit() const { return m_number; }
    QToolButton *nextNumberButton() const { return m_next; }
    QToolButton *currentNumberButton() const { return m_current; }

    // The plus button: the next number into the number box.
    void takeNextNumber();
    // The glyph button: the number last issued, in a box.
    void showCurrentNumber();
    // OK: checks, writes the editors into the row and saves the meeting.
    bool save();

    void accept() override;

private:
    TDM &m_dm;
    MeetingRules &m_rules;
    Dataset *m_meetings;
    ui::FormBinding *m_binding;
    ui::DateEdit *m_date;
    QTimeEdit *m_time;
    QSpinBox *m_number;
    QToolButton *m_next;
    QToolButton *m_current;
};

} // namespace zelvar
