#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;

namespace zelvar::reference {

// The find dialog: a text and "Найти далее". Each press runs the search
// given by the window; when it answers true the dialog closes with OK,
// otherwise it stays open for another try. "Отмена" closes it.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    using Search = std::function<bool(const QString &text)>;

    explicit FindDialog(QWidget *parent = nullptr);

    void setSearch(Search search) { m_search = std::move(search); }
    void setText(const QString &text);
    QString text() const;
    QLineEdit *edit() const { return m_edit; }
    QPushButton *findButton() const { return m_find; }

    // What a press of "Найти далее" does.
    void findNext();

private:
    QLineEdit *m_edit;
    QPushButton *m_find;
    Search m_search;
};

} // namespace zelvar::reference
