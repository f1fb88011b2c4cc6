/*
 * Drives a Writer document through TOpenOffice::request, which takes a JSON object with an "op"
 * field and returns a JSON object; each method reads one field of the reply, and a missing field
 * reads as 0 or false. fill combines three requests: it asks which spellings of each placeholder
 * the document holds, turns every spelling into a private-use mark, then turns the marks into the
 * values in a second batch.
 */
#include "documents/oo_writer.h"

#include "documents/template_filler.h"
#include "ui/dialogs.h"

#include <QJsonArray>
#include <QMap>

#include <algorithm>

namespace zelvar::documents {

namespace {

// A mark no document text holds (private use characters), one per
// spelling, none the beginning of another.
QString mark(int index)
{
    // The closing character keeps one mark from beginning another: index 1 gives base-36 "1" and
    // index 36 gives "10", so without it the first mark would be the start of the second.
    return QString(QChar(0xF8FF)) + QString::number(index, 36) + QChar(0xF8FE);
}

// caseSensitive is always true because fill searches for exact spellings it has already found;
// paragraphs is true only in the value pass, where line breaks in a value start paragraphs.
QJsonObject replaceItem(const QString &search, const QString &replace, bool paragraphs)
{
    return {{QStringLiteral("search"), search},
            {QStringLiteral("replace"), replace},
            {QStringLiteral("caseSensitive"), true},
            {QStringLiteral("paragraphs"), paragraphs}};
}

} // namespace

void TOOWriter::OpenDocument(const QString &fileName, TOpenOM openMode, TOpenMM macro)
{
    // An empty name opens private:factory/swriter, a new empty text document; any other name is
    // turned into a URL first.
    load(fileName.isEmpty() ? QStringLiteral("private:factory/swriter") : ConvertToURL(fileName), openMode, macro);
}

int TOOWriter::ReplaceAll(const QString &searchString, const QString &replaceString, TOpenRP param)
{
    return request({{QStringLiteral("op"), QStringLiteral("replaceAll")},
                    {QStringLiteral("search"), searchString},
                    {QStringLiteral("replace"), replaceString},
                    {QStringLiteral("words"), param.testFlag(orpWholeWords)},
                    {QStringLiteral("caseSensitive"), param.testFlag(orpCaseSensitive)}})
        .value(QStringLiteral("count"))
        .toInt();
}

bool TOOWriter::underlineBookmark(const QString &bookmarkName)
{
    return request({{QStringLiteral("op"), QStringLiteral("bookmark")}, {QStringLiteral("name"), bookmarkName}, {QStringLiteral("underline"), true}})
        .value(QStringLiteral("found"))
        .toBool();
}

void TOOWriter::InsertTextByNameWriter(const QString &, const QString &bookmarkName, QWidget *parent)
{
    if (!underlineBookmark(bookmarkName))
        ui::dialogs().message(parent, ui::Dialogs::Icon::Warning, QString(), QStringLiteral("Такой метки нет"), QMessageBox::Ok,
                              QMessageBox::Ok);
}

bool TOOWriter::InsertTextAtField(const QString &name, const QString &text)
{
    return request({{QStringLiteral("op"), QStringLiteral("field")}, {QStringLiteral("name"), name}, {QStringLiteral("text"), text}})
        .value(QStringLiteral("found"))
        .toBool();
}

QString TOOWriter::text()
{
    return request({{QStringLiteral("op"), QStringLiteral("text")}}).value(QStringLiteral("text")).toString();
}

int TOOWriter::fill(const PlaceholderValues &values, const QStringList &kept)
{
    // Kept placeholders without a value are added so their spellings get marked too; the
    // case-insensitive check skips one already listed in another letter case.
    QStringList order = values.ordered();
    for (const QString &k : kept)
        if (!values.contains(k) && !order.contains(k, Qt::CaseInsensitive))
            order.append(k);
    // Longest first, stable among equal lengths: "@narushit_rp" (12 characters) is marked before
    // "@narushit" (9), so the shorter never matches inside the longer.
    std::stable_sort(order.begin(), order.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    if (order.isEmpty())
        return 0;

    // The spellings the document holds of each placeholder.
    QJsonArray texts;
    for (const QString &p : order)
        texts.append(p);
    // The reply's spellings array runs parallel to texts, one array of found spellings per
    // placeholder, which is why the loop below stops at the shorter of the two.
    const QJsonArray spellings =
        request({{QStringLiteral("op"), QStringLiteral("spellings")}, {QStringLiteral("texts"), texts}}).value(QStringLiteral("spellings")).toArray();

    // First every spelling becomes its mark, longest placeholder first;
    // then the marks become the values, so no value is searched.
    struct Marked
    {
        QString mark;
        QString placeholder;
        QString spelling;
    };
    // The values are worked out before the document changes: one that
    // cannot be (a failed declension) leaves the document as it was.
    QList<Marked> marked;
    QMap<QString, QString> valueOf;
    QJsonArray toMarks;
    for (int i = 0; i < order.size() && i < spellings.size(); ++i)
        for (const QJsonValue &s : spellings.at(i).toArray()) {
            // A value is fetched once per placeholder, and only when the document holds a spelling
            // of it. A placeholder without a value, a kept one, gets its own spelling back in the
            // second pass: it stays whole, yet no shorter placeholder can match inside it.
            if (!valueOf.contains(order[i]) && values.contains(order[i]))
                valueOf.insert(order[i], values.value(order[i]));
            const Marked m{mark(int(marked.size())), order[i], s.toString()};
            toMarks.append(replaceItem(m.spelling, m.mark, false));
            marked.append(m);
        }
    if (marked.isEmpty())
        return 0;
    const QJsonArray counts =
        request({{QStringLiteral("op"), QStringLiteral("replaceEach")}, {QStringLiteral("items"), toMarks}}).value(QStringLiteral("counts")).toArray();

    QJsonArray toValues;
    for (int i = 0; i < marked.size() && i < counts.size(); ++i) {
        // A spelling whose mark replaced nothing, such as one found only inside a longer
        // placeholder already marked, needs no second replacement.
        if (counts.at(i).toInt() == 0)
            continue;
        const Marked &m = marked[i];
        const QString value = valueOf.contains(m.placeholder) ? valueOf.value(m.placeholder) : m.spelling;
        toValues.append(replaceItem(m.mark, value, true));
    }
    if (toValues.isEmpty())
        return 0;
    // The total counts every mark turned back, the kept placeholders restored to their spelling
    // included.
    int replaced = 0;
    for (const QJsonValue &c :
         request({{QStringLiteral("op"), QStringLiteral("replaceEach")}, {QStringLiteral("items"), toValues}}).value(QStringLiteral("counts")).toArray())
        replaced += c.toInt();
    return replaced;
}

} // namespace zelvar::documents
