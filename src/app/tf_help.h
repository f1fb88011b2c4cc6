#pragma once

#include <QDialog>

namespace zelvar {

// The help window: one read-only text box with the help text.
class TfHelp : public QDialog
{
    Q_OBJECT
public:
    explicit TfHelp(const QString &text, QWidget *parent = nullptr);
    QString text() const;
};

// Shows help text number `number` from the database, or warns that there is none.
void Show_Help(int number, QWidget *parent = nullptr);

} // namespace zelvar
