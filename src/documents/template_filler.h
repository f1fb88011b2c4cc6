#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

namespace zelvar::documents {

class DocumentFile;

// The values of a template's placeholders. Placeholders that differ only in
// letter case are one placeholder, and the first value given wins: the word
// processor matched them without regard to case, so a template may write
// "@KS" in one place and "@ks" in another.
class PlaceholderValues
{
public:
    using Compute = std::function<QString()>;

    // Keeps an earlier value of the same placeholder.
    void set(const QString &placeholder, const QString &value);
    // A value worked out only when a template holds the placeholder (a
    // declension that may fail stops only the documents that need it).
    void setComputed(const QString &placeholder, Compute compute);
    // Replaces an earlier value.
    void assign(const QString &placeholder, const QString &value);
    void assignComputed(const QString &placeholder, Compute compute);
    // Puts f over every value, worked out when the value is.
    void transform(const std::function<QString(const QString &)> &f);
    void remove(const QString &placeholder);
    bool contains(const QString &placeholder) const;
    // Works a computed value out (and may throw what it throws).
    QString value(const QString &placeholder) const;
    int size() const { return int(m_values.size()); }

    // The placeholders, longest first: one that begins another ("@dp" and
    // "@dp_r") comes after it, so it never eats the other's beginning.
    QStringList ordered() const;

private:
    struct Entry
    {
        QString placeholder;  // as given
        Compute compute;
    };
    QMap<QString, Entry> m_values;  // by upper-case placeholder
};

// The commission members for the drop-down lists of a template and its
// members' texts.
struct CommissionList
{
    QStringList names;            // every member, nominative
    QStringList namesGenitive;    // the same, genitive
    QString chairman, chairmanGenitive;
    QString deputy, deputyGenitive;
    QString secretary, secretaryGenitive;
};

// Fills a template held by the engine: placeholders, underlined
// alternatives, table rows and the commission's drop-down lists.
class TemplateFiller
{
public:
    explicit TemplateFiller(DocumentFile &document);

    // Replaces every placeholder everywhere, without regard to case; long
    // texts go in whole (the engine has no length limit), their line breaks
    // becoming paragraphs. The placeholders of kept are left as they are:
    // those whose source row is missing, so that a shorter one ("@inn")
    // does not eat their beginning ("@Inn_Poluchat"). A value is never
    // searched again, so "@" or "^" in the data comes out as it was typed.
    // Returns the number of replacements made.
    int fill(const PlaceholderValues &values, const QStringList &kept = {});

    // The paragraphs of a condition marker ("@if_shtraf") stay, the marker
    // taken out, where its condition holds, and go where it does not.
    // Runs before fill(): a marker is no value. Longer markers first, so
    // that none eats the beginning of another.
    void applyConditions(const QMap<QString, bool> &conditions);

    // Underlines the bookmarks that exist; missing ones are skipped.
    void underline(const QStringList &bookmarks);

    // The table whose prepared row holds marker in a cell: one row per
    // entry, written over the prepared row and rows added after it. Each
    // entry maps the placeholders of the prepared row's cells to their
    // texts; a cell of the prepared row holding "1" or numberMarker gets
    // the running number. With no entries the markers of the prepared row
    // are cleared. False when no table holds marker.
    bool fillRows(const QString &marker, const QList<QMap<QString, QString>> &entries,
                  const QString &numberMarker = QString());

    // The drop-down lists "cbFIO_Pred0" ... "cbFIO_rp_OtvSekretar3" that
    // exist get the names and the role's member; a template without them
    // is filled without error.
    void fillCommission(const CommissionList &commission);

private:
    DocumentFile &m_document;
};

} // namespace zelvar::documents
