#pragma once

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;
class QToolButton;

namespace zelvar::ui {

// The one date editor of the program: a date typed as dd.MM.yyyy with the
// dots already in place, empty allowed, a calendar button that opens at the
// value (or today) with Russian month names whatever the locale, and a clear
// button. A date that does not exist is refused when the user leaves the
// box, with a message that names the field; the text stays for mending.
class DateEdit : public QWidget
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    // The field's name as the user knows it, used in the refusal.
    void setFieldName(const QString &name) { m_fieldName = name; }
    QString fieldName() const { return m_fieldName; }

    // Null when empty or not a date.
    QDate date() const;
    // A null date empties the box.
    void setDate(const QDate &date);
    void clear() { setDate(QDate()); }

    bool isEmpty() const;
    // Empty or a real date.
    bool hasAcceptableInput() const;
    // Refuses what is not a date: tells the user, naming the field, and puts
    // the cursor back into the box. True when the input is acceptable.
    bool check();

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *calendarButton() const { return m_calendarButton; }
    QToolButton *clearButton() const { return m_clearButton; }
    // The calendar while it is open, else null.
    QCalendarWidget *calendar() const { return m_popup && m_popup->isVisible() ? m_calendar : nullptr; }
    void openCalendar();

    // The text of a date as this editor shows it.
    static QString format(const QDate &date);
    // The date of "dd.MM.yyyy"; null for anything else, also for 31.02.2026.
    static QDate parse(const QString &text);
    // The refusal of a text that is no date, naming the field.
    static QString refusal(const QString &fieldName, const QString &text);

signals:
    void dateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishEditing();

    QLineEdit *m_edit;
    QToolButton *m_calendarButton;
    QToolButton *m_clearButton;
    QPointer<QWidget> m_popup;
    QCalendarWidget *m_calendar = nullptr;
    QString m_fieldName;
    QString m_refused;   // the text last refused, so one leaving shows one message
};

} // namespace zelvar::ui
