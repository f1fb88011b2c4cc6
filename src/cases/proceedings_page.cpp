/*
 * Implements the step context and the small factories that the page table is written in. Each
 * Source or Condition captures its arguments by value and returns a closure that reads a
 * StepContext only when a step later evaluates it. The sources read the page's values, the chosen
 * rows, the case record, or context fields such as dates, caseBefore, the document id, the notice
 * number and the postponements; those fields must be filled before the closures that read them
 * run. ProceedingsPage::markup() renders the parameters for the ParamList, and param() finds one
 * by name.
 */
#include "cases/proceedings_page.h"

#include "data/data_module.h"
#include "data/dataset.h"

namespace zelvar::proceedings {

// Stores references only, so dm, record, values and chosen must outlive the context.
StepContext::StepContext(TDM &dm, Dataset &record, const QVariantMap &values, const ChosenRows &chosen)
    : dm(dm), record(record), values(values), chosen(chosen)
{
}

QString StepContext::text(const QString &name) const
{
    return values.value(name).toString();
}

bool StepContext::isChosen(const QString &name) const
{
    // Trimmed first, so blanks alone and the untouched-choice prompts both count as not chosen.
    const QString t = text(name).trimmed();
    return !t.isEmpty() && t != kChooseFromList && t != kChooseFromDirectory;
}

// ---- sources ----

Source text(const QString &name)
{
    return [name](const StepContext &c) -> QVariant {
        const QString t = c.text(name);
        // The text is returned untrimmed, but it is null when it is only blanks.
        return t.trimmed().isEmpty() ? QVariant() : QVariant(t);
    };
}

Source value(const QString &name)
{
    return [name](const StepContext &c) { return c.values.value(name); };
}

Source mapped(const QString &name, const QVariantMap &values)
{
    // The trimmed text is the key into the captured map. A text missing from it yields an invalid
    // QVariant.
    return [name, values](const StepContext &c) { return values.value(c.text(name).trimmed()); };
}

Source date(const QString &name)
{
    return [name](const StepContext &c) -> QVariant {
        // Reads what a check stored under this parameter name and returns only its date part. If
        // nothing was stored, the result is null.
        const auto it = c.dates.constFind(name);
        return it == c.dates.constEnd() ? QVariant() : QVariant(it->date());
    };
}

Source dateTime(const QString &date, const QString &time)
{
    // The key joins the two names with '+', as in D_Rass+T_Rass. The check that stores the value
    // must build the same key.
    const QString key = date + QLatin1Char('+') + time;
    return [key](const StepContext &c) -> QVariant {
        const auto it = c.dates.constFind(key);
        return it == c.dates.constEnd() ? QVariant() : QVariant(*it);
    };
}

Source constant(const QVariant &value)
{
    return [value](const StepContext &) { return value; };
}

Source nothing()
{
    return [](const StepContext &) { return QVariant(); };
}

Source chosenRow(QVariant ChosenRows::*row, const QString &name)
{
    // Takes a pointer to a member of ChosenRows, such as &ChosenRows::organ. The row is given only
    // while the named value is chosen, so a choice left at its prompt writes null.
    return [row, name](const StepContext &c) { return c.isChosen(name) ? c.chosen.*row : QVariant(); };
}

Source caseNow(const QString &column)
{
    return [column](const StepContext &c) { return c.record.value(column); };
}

Source caseBefore(const QString &column)
{
    return [column](const StepContext &c) { return c.caseBefore.value(column); };
}

Source caseDate(const QString &column)
{
    return [column](const StepContext &c) -> QVariant {
        const QVariant v = c.record.value(column);
        if (v.isNull())
            return {};
        // A QDateTime column gives its date part; any other type goes through toDate().
        return v.metaType() == QMetaType::fromType<QDateTime>() ? QVariant(v.toDateTime().date()) : QVariant(v.toDate());
    };
}

Source documentId()
{
    return [](const StepContext &c) { return c.documentId; };
}

Source noticeNumber()
{
    return [](const StepContext &c) { return c.noticeNumber; };
}

Source postponementOld()
{
    return [](const StepContext &c) { return c.postponementOld; };
}

Source postponementNew()
{
    return [](const StepContext &c) { return c.postponementNew; };
}

Source lookup(const QString &sql, const QString &name)
{
    return [sql, name](const StepContext &c) -> QVariant {
        // Nothing is queried unless the named value is chosen.
        if (!c.isChosen(name))
            return {};
        // The untrimmed text is bound as :V. No row, an empty row or a failed read all give null.
        const auto row = c.dm.readRow(QStringLiteral("qLookup"), sql, {{QStringLiteral("V"), c.text(name)}});
        return row && !row->isEmpty() ? row->front() : QVariant();
    };
}

Condition valueIs(const QString &name, const QString &text)
{
    // Compares the trimmed text exactly, case included.
    return [name, text](const StepContext &c) { return c.text(name).trimmed() == text; };
}

Condition chosen(const QString &name)
{
    return [name](const StepContext &c) { return c.isChosen(name); };
}

// ---- the page ----

QString ProceedingsPage::markup() const
{
    QString html;
    for (const PageParam &p : params) {
        // Each parameter becomes its escaped prompt, a blank, and a link. The link's href is the
        // name, its text is the escaped initial value, and it ends with <br>. cls and props are
        // added as attributes only when set.
        html += p.prompt.toHtmlEscaped() + QLatin1Char(' ');
        html += QStringLiteral("<a href=\"%1\"").arg(p.name);
        if (!p.cls.isEmpty())
            html += QStringLiteral(" class=\"%1\"").arg(p.cls);
        if (!p.props.isEmpty())
            html += QStringLiteral(" props=\"%1\"").arg(p.props.toHtmlEscaped());
        html += QLatin1Char('>') + p.initial.toHtmlEscaped() + QStringLiteral("</a><br>");
    }
    return html;
}

const PageParam *ProceedingsPage::param(const QString &name) const
{
    // Returns the first match by name. The pointer points into params and stays valid only while
    // the page and its list are unchanged.
    for (const PageParam &p : params)
        if (p.name == name)
            return &p;
    return nullptr;
}

} // namespace zelvar::proceedings
