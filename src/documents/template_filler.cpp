/*
 * Fills word-processor templates. PlaceholderValues keeps each placeholder's value under its
 * upper-case form as a stored function that runs only when the value is asked for. TemplateFiller
 * writes those values, table rows, conditional paragraphs, underlines and commission drop-downs
 * into a DocumentFile. fill() works in two passes through private-use marks, so no value is
 * searched again for placeholders. Placeholder values and row texts have their carets doubled by
 * literal() on the way in.
 */
#include "documents/template_filler.h"

#include "documents/document_file.h"

#include <algorithm>

namespace zelvar::documents {

void PlaceholderValues::set(const QString &placeholder, const QString &value)
{
    // The value is captured by copy, so set() is setComputed() with a constant function.
    setComputed(placeholder, [value] { return value; });
}

void PlaceholderValues::setComputed(const QString &placeholder, Compute compute)
{
    // The upper-case key makes "@KS" and "@ks" one entry, while the entry keeps the spelling given
    // for searching.
    const QString key = placeholder.toUpper();
    // The first write wins. For example, set("@ks", "A") and then set("@KS", "B") leaves "A" under
    // the spelling "@ks".
    if (!m_values.contains(key))
        m_values.insert(key, {placeholder, std::move(compute)});
}

void PlaceholderValues::assign(const QString &placeholder, const QString &value)
{
    // QMap::insert overwrites both the value and the stored spelling with this call's.
    m_values.insert(placeholder.toUpper(), {placeholder, [value] { return value; }});
}

void PlaceholderValues::assignComputed(const QString &placeholder, Compute compute)
{
    m_values.insert(placeholder.toUpper(), {placeholder, std::move(compute)});
}

void PlaceholderValues::transform(const std::function<QString(const QString &)> &f)
{
    // Each function is wrapped, not run, so f is applied only when value() is called. An empty
    // function hands f an empty string.
    for (Entry &entry : m_values)
        entry.compute = [f, inner = std::move(entry.compute)] { return f(inner ? inner() : QString()); };
}

void PlaceholderValues::remove(const QString &placeholder)
{
    m_values.remove(placeholder.toUpper());
}

bool PlaceholderValues::contains(const QString &placeholder) const
{
    return m_values.contains(placeholder.toUpper());
}

QString PlaceholderValues::value(const QString &placeholder) const
{
    const auto it = m_values.constFind(placeholder.toUpper());
    // An unknown placeholder or an empty function gives an empty string. The function runs again
    // on every call.
    return it == m_values.cend() || !it->compute ? QString() : it->compute();
}

QStringList PlaceholderValues::ordered() const
{
    QStringList list;
    list.reserve(m_values.size());
    for (const Entry &entry : m_values)
        list.append(entry.placeholder);
    // The sort compares lengths only, so placeholders of equal length keep the map's order of
    // upper-case keys. For example, "@dp_r" (5 characters) comes before "@dp" (3).
    std::stable_sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return list;
}

namespace {

// A mark no document text holds (private use characters), one per
// placeholder, none the beginning of another.
QString mark(int index)
{
    // The closing character keeps one mark from being the start of another. mark(1) is U+F8FF "1"
    // U+F8FE and mark(36) is U+F8FF "10" U+F8FE, so a search for mark(1) never matches inside
    // mark(36).
    return QString(QChar(0xF8FF)) + QString::number(index, 36) + QChar(0xF8FE);
}

// The engine reads "^" codes in what it writes; data keeps its carets.
QString literal(QString text)
{
    // Each "^" becomes "^^".
    return text.replace(QLatin1Char('^'), QStringLiteral("^^"));
}

} // namespace

TemplateFiller::TemplateFiller(DocumentFile &document) : m_document(document) {}

int TemplateFiller::fill(const PlaceholderValues &values, const QStringList &kept)
{
    // First every placeholder becomes its mark, longest first; then the
    // marks become the values, so no value is searched for placeholders.
    QStringList order = values.ordered();
    // A kept placeholder with no value is still turned into a mark, so a shorter one such as
    // "@inn" cannot eat its beginning. The second pass then writes the kept placeholder back as it
    // was.
    for (const QString &k : kept)
        if (!values.contains(k))
            order.append(k);
    // Sorted again after the appends, so kept placeholders fall into place by length among the
    // others.
    std::stable_sort(order.begin(), order.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });

    QList<std::pair<QString, QString>> used;  // mark, placeholder
    // Each position i in order has its own mark. Only marks that were actually written are
    // remembered for the second pass.
    for (int i = 0; i < order.size(); ++i)
        if (m_document.replaceAll(order[i], mark(i), Qt::CaseInsensitive) > 0)
            used.append({mark(i), order[i]});
    int count = 0;
    for (const auto &[m, placeholder] : used) {
        // Values are worked out here, and only for placeholders the document held, so a computed
        // value the template does not need never runs.
        const QString value = values.contains(placeholder) ? literal(values.value(placeholder)) : placeholder;
        // Case-sensitive because each mark was written exactly as mark() built it.
        count += m_document.replaceAll(m, value, Qt::CaseSensitive);
    }
    return count;
}

void TemplateFiller::underline(const QStringList &bookmarks)
{
    for (const QString &name : bookmarks)
        m_document.underlineBookmark(name);
}

bool TemplateFiller::fillRows(const QString &marker, const QList<QMap<QString, QString>> &entries,
                              const QString &numberMarker)
{
    // The first cell holding marker, found without regard to case, fixes the table and the
    // prepared row.
    const TableCell found = m_document.findCell(marker, Qt::CaseInsensitive);
    if (!found.isValid())
        return false;
    const int table = found.table;
    const int prepared = found.row;
    const int columns = m_document.columnCount(table);

    // What each cell of the prepared row stands for.
    QList<QString> roles;
    // The roles are read before any write, because entry 0 is written over the prepared row
    // itself.
    for (int c = 0; c < columns; ++c)
        roles.append(m_document.cellText({table, prepared, c}).trimmed());
    auto isNumber = [&](const QString &role) {
        // A cell is the running-number cell when its text is exactly "1" or equals numberMarker
        // without regard to case.
        return role == QLatin1String("1") || (!numberMarker.isEmpty() && role.compare(numberMarker, Qt::CaseInsensitive) == 0);
    };
    auto isPlaceholder = [](const QString &role) { return role.startsWith(QLatin1Char('@')); };

    // With no entries only the "@" cells of the prepared row are blanked; number cells keep their
    // text.
    if (entries.isEmpty()) {
        for (int c = 0; c < columns; ++c)
            if (isPlaceholder(roles[c]))
                m_document.setCellText({table, prepared, c}, QString());
        return true;
    }
    for (int n = 0; n < entries.size(); ++n) {
        // Entry n goes to the row n below the prepared one. Rows are appended only while that row
        // does not exist, so rows already below the prepared one are written over, not pushed
        // down.
        const int row = prepared + n;
        while (row >= m_document.rowCount(table))
            m_document.appendRow(table);
        for (int c = 0; c < columns; ++c) {
            const QString &role = roles[c];
            if (isNumber(role))
                m_document.setCellText({table, row, c}, QString::number(n + 1));
            else if (isPlaceholder(role)) {
                QString text;
                // Keys are matched to the role without regard to case. When several keys match,
                // the last in the map's order wins, and when none matches the cell is left empty.
                for (auto it = entries[n].begin(); it != entries[n].end(); ++it)
                    if (it.key().compare(role, Qt::CaseInsensitive) == 0)
                        text = it.value();
                m_document.setCellText({table, row, c}, literal(text));
            }
        }
    }
    return true;
}

void TemplateFiller::applyConditions(const QMap<QString, bool> &conditions)
{
    QStringList markers = conditions.keys();
    // Longest first, so a marker that begins a longer one does not take part of the longer one's
    // text.
    std::stable_sort(markers.begin(), markers.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &marker : markers) {
        // A true condition removes only the marker text; a false one drops every paragraph
        // containing the marker.
        if (conditions.value(marker))
            m_document.replaceAll(marker, QString(), Qt::CaseInsensitive);
        else
            m_document.removeParagraphsWith(marker, Qt::CaseInsensitive);
    }
}

void TemplateFiller::fillCommission(const CommissionList &commission)
{
    // A template without any drop-down list returns here and nothing is set.
    const QStringList present = m_document.dropDownNames();
    if (present.isEmpty())
        return;
    struct Role
    {
        const char *name;
        bool genitive;
        const QString *value;
    };
    // Each role pairs a base name with the list it takes (genitive or nominative) and the member
    // to select.
    const Role roles[] = {
        {"cbFIO_Pred", false, &commission.chairman},
        {"cbFIO_rp_Pred", true, &commission.chairmanGenitive},
        {"cbFIO_ZamPred", false, &commission.deputy},
        {"cbFIO_rp_ZamPred", true, &commission.deputyGenitive},
        {"cbFIO_OtvSekretar", false, &commission.secretary},
        {"cbFIO_rp_OtvSekretar", true, &commission.secretaryGenitive},
    };
    // Suffixes 0 to 3. For example, "cbFIO_rp_Pred2" gets namesGenitive with chairmanGenitive
    // selected. Names the template lacks are skipped.
    for (int i = 0; i < 4; ++i) {
        for (const Role &role : roles) {
            const QString name = QString::fromLatin1(role.name) + QString::number(i);
            if (!present.contains(name))
                continue;
            m_document.setDropDownItems(name, role.genitive ? commission.namesGenitive : commission.names);
            m_document.setDropDownValue(name, *role.value);
        }
    }
}

} // namespace zelvar::documents
