#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zelvar::ui {

// How the value of a parameter is edited; a parameter without a class is
// filled by a dialog that the page runs.
enum class ParamClass { Dialog, Date, Time, Edit, List, Menu };

// The parameters of a proceedings page or a print dialog, written as
// marked-up prompt text in which each parameter is a link:
//   Дата:<br><a href="D_Opred" class="DATE">  .  .    </a>
// `href` is the parameter's name, `class` its editor (DATE, TIME, EDIT,
// LIST, MENU, plus MASK when `props` is an input mask), `props` the items
// of a LIST or MENU separated by "|", and the enclosed text its initial
// value ("?" or blanks: empty). The markup comes from the program and is
// trusted; values are the user's and are escaped when drawn.
//
// A name that the markup does not hold is a mistake in the program: it stops
// debug builds and the tests, and is logged in a release build, where the
// caller gets an empty answer and setValue does nothing.
class ParamList : public QObject
{
    Q_OBJECT
public:
    explicit ParamList(QObject *parent = nullptr);
    explicit ParamList(const QString &markup, QObject *parent = nullptr);

    // Parses the markup; every value becomes its initial text. A name linked
    // twice is one parameter drawn at both places.
    void setMarkup(const QString &markup);
    QString markup() const { return m_markup; }

    // In order of appearance.
    QStringList names() const;
    bool contains(const QString &name) const { return indexOf(name) >= 0; }

    // The current text, "" when empty.
    QString value(const QString &name) const;
    // Emits valueChanged(name) when the text changes.
    void setValue(const QString &name, const QString &value);
    QString initialValue(const QString &name) const;
    // Every value back to its initial text.
    void reset();

    ParamClass paramClass(const QString &name) const;
    // The `props` items of a LIST or MENU, as written; an empty item (the
    // markup may end the items with "|") is left out.
    QStringList items(const QString &name) const;
    // `props` of a parameter marked MASK, else "".
    QString inputMask(const QString &name) const;
    // The prompt text before the link on its line, without the closing
    // colon, e.g. "Дата определения" for "Дата определения: <a ...>".
    QString prompt(const QString &name) const;

    // The markup with the current values, escaped, "?" for an empty one;
    // each link keeps only its `href`.
    QString html() const;

    // The text drawn for a value: "?" when blank, spaces that would collapse
    // kept, line breaks as <br>.
    static QString displayHtml(const QString &value);

signals:
    void valueChanged(const QString &name);
    // A new markup was set: names and values are all new.
    void markupChanged();

private:
    struct Param
    {
        QString name;
        ParamClass cls = ParamClass::Dialog;
        bool masked = false;
        QString props;
        QString prompt;
        QString initial;
        QString value;
    };

    int indexOf(const QString &name) const;
    // The parameter, or null after reporting an unknown name.
    const Param *find(const QString &name) const;

    QString m_markup;
    QList<Param> m_params;
    // The markup as literal pieces around the links: piece 0, link 0,
    // piece 1, ..., last piece; a link is the index of its parameter.
    QStringList m_pieces;
    QList<int> m_links;
};

} // namespace zelvar::ui
