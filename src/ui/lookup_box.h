#pragma once

#include <QIcon>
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
    // How a row of the source is shown in the drop-down, where its result
    // column alone is not enough: its text and, if given, its picture (the
    // list is filled again).
    void setItemLook(std::function<QString(const Dataset &source, int row)> text,
                     std::function<QIcon(const Dataset &source, int row)> icon = {});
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
    std::function<QString(const Dataset &, int)> m_itemText;
    std::function<QIcon(const Dataset &, int)> m_itemIcon;
    QComboBox *m_combo;
    QToolButton *m_choose = nullptr;
    QToolButton *m_clear = nullptr;
};

} // namespace zelvar::ui
