#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>

class QComboBox;
class QToolButton;

namespace zelvar {
class Dataset;
}

namespace zelvar::ui {

// The editor of a key that points into another dataset: a drop-down of the
// source's rows by their text, and, where the form wants them, a button
// that opens a chooser and one that clears the key.
class LookupBox : public QWidget
{
    Q_OBJECT
public:
    // Opens whatever lets the user choose a row of the source; gives the
    // chosen key, or an invalid QVariant when nothing was chosen.
    using Chooser = std::function<QVariant(QWidget *parent)>;

    LookupBox(Dataset *source, const QString &resultField, QWidget *parent = nullptr);

    void setChooser(Chooser chooser);
    void setClearButton(bool shown);

    QVariant value() const;          // the key, or null
    void setValue(const QVariant &key);
    void reload();                   // the source's rows again, keeping the key
    void choose();                   // runs the chooser; its key becomes the value

    QComboBox *combo() const { return m_combo; }
    QToolButton *chooseButton() const { return m_choose; }
    QToolButton *clearButton() const { return m_clear; }
    Dataset *source() const { return m_source; }

signals:
    void valueChanged();

private:
    Dataset *m_source;
    QString m_resultField;
    Chooser m_chooser;
    QComboBox *m_combo;
    QToolButton *m_choose = nullptr;
    QToolButton *m_clear = nullptr;
};

} // namespace zelvar::ui
