/*
 * Keeps a navigator's field descriptions as a vector of TRecQuery and moves them between a
 * dataset, the user's edits and an INI file. The file has one section per attribute, with keys
 * numbered by record index, plus the count under CountRec. Saving rewrites every section. Loading
 * replaces the vector only once the count has passed its check, and it clamps widths and pickers
 * that are out of range. Lookups by title or by Naim scan the whole vector and keep the last
 * match.
 */
#include "lists/prop_query.h"

#include "data/dataset.h"
#include "base/ini_file.h"
#include "lists/nav_types.h"

#include <QFileInfo>

#include <algorithm>

namespace zelvar::lists {

namespace {

// Section names of the file: each attribute of record i is stored as a key suffixed with i in one
// of these sections.
const QString kCountRec = QStringLiteral("CountRec");
const QString kNaimRec = QStringLiteral("NaimRec");
const QString kTipRec = QStringLiteral("TipRec");
const QString kTitleRec = QStringLiteral("TitleRec");
const QString kColumnRec = QStringLiteral("vgrColumnRec");
const QString kWidthRec = QStringLiteral("vgrColumnWidthRec");
const QString kNavRec = QStringLiteral("vgrColumnOwnerNav");

// An INI value is one line.
QString oneLine(const QString &text)
{
    QString t = text;
    // CRLF is replaced first so that a Windows line break becomes one space, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

int readInt(const IniFile &ini, const QString &section, const QString &key, int def)
{
    bool ok = false;
    // A missing or non-numeric value gives def; spaces around the number are ignored.
    const int v = ini.value(section, key).trimmed().toInt(&ok);
    return ok ? v : def;
}

bool readBool(const IniFile &ini, const QString &section, const QString &key)
{
    const QString v = ini.value(section, key).trimmed();
    bool ok = false;
    // Any integer except zero counts as true, so "-1" and "2" are both true; otherwise only the
    // word true, in any case, is true, and an empty value is false.
    const int n = v.toInt(&ok);
    if (ok)
        return n != 0;
    return v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString emptyNaimMessage(int index)
{
    return QStringLiteral("Ошибка загрузки поля Naim") + QString::number(index);
}

void TPropQuery::CreateRecQuery(const Dataset &dataset)
{
    RecQuery.clear();
    for (const Field &f : dataset.fields()) {
        // Only data fields get records, so a record's index need not match its field's index in
        // the dataset.
        if (f.kind != Field::Kind::Data)
            continue;
        TRecQuery r;
        r.Naim = f.name;
        r.tip = tipOfColumn(f.type);
        RecQuery.push_back(r);
    }
}

void TPropQuery::SetLengthRecQuery(int length)
{
    // A negative length counts as zero; growing appends default records, with width and picker at
    // -1.
    RecQuery.resize(size_t(std::max(0, length)));
}

bool TPropQuery::AddRecQuery(const QString &naim, int tip, const QString &title, int width, int nav)
{
    // Keeps the count within what a file can hold: with 255 records already present, the add is
    // refused.
    if (count() >= kMaxRecords)
        return false;
    TRecQuery r;
    r.Naim = naim;
    r.tip = tip;
    r.title = title;
    r.grColumn = true;
    r.grColumnWidth = width;
    r.grColumnNav = nav;
    r.vOld_RecQuery_tip = 0;
    RecQuery.push_back(r);
    return true;
}

void TPropQuery::MovedRecQuery(int from, int to)
{
    // Out-of-range or equal indexes leave the order as it is. Example: moving 0 to 2 over A,B,C
    // erases A to give B,C, then inserts at 2 to give B,C,A.
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    TRecQuery r = RecQuery[size_t(from)];
    RecQuery.erase(RecQuery.begin() + from);
    RecQuery.insert(RecQuery.begin() + to, r);
}

QString TPropQuery::getRecQuery_Tip(int tip)
{
    return tipName(tip);
}

int TPropQuery::SetRecQuery_Tip(const QString &name)
{
    return tipFromName(name);
}

bool TPropQuery::SaveToFileRecQuery(const QString &path) const
{
    IniFile ini(path);  // written whole: nothing of an older file stays
    // Every existing section is cleared first, so a file that once held 10 records and is saved
    // with 4 does not keep Naim4 to Naim9.
    for (const QString &s : ini.sections())
        ini.removeSection(s);
    // A vector longer than 255 saves only its first 255 records, and cnt matches what is written.
    const int n = std::min(count(), kMaxRecords);
    ini.setValue(kCountRec, QStringLiteral("cnt"), QString::number(n));
    for (int i = 0; i < n; ++i)
        ini.setValue(kNaimRec, QStringLiteral("Naim%1").arg(i), oneLine(RecQuery[size_t(i)].Naim));
    for (int i = 0; i < n; ++i)
        ini.setValue(kTipRec, QStringLiteral("Tip%1").arg(i), tipName(RecQuery[size_t(i)].tip));
    for (int i = 0; i < n; ++i)
        ini.setValue(kTitleRec, QStringLiteral("Title%1").arg(i), oneLine(RecQuery[size_t(i)].title));
    for (int i = 0; i < n; ++i)
        ini.setValue(kColumnRec, QStringLiteral("grColumn%1").arg(i), RecQuery[size_t(i)].grColumn ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < n; ++i)
        ini.setValue(kWidthRec, QStringLiteral("grColumnWidth%1").arg(i), QString::number(RecQuery[size_t(i)].grColumnWidth));
    for (int i = 0; i < n; ++i)
        ini.setValue(kNavRec, QStringLiteral("grColumnNav%1").arg(i), QString::number(RecQuery[size_t(i)].grColumnNav));
    return ini.save();
}

bool TPropQuery::LoadFromFileRecQuery(const QString &path, const std::function<void(int)> &emptyNaim)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    const IniFile ini(path);
    bool ok = false;
    // The count must parse and lie in 0..255; otherwise false is returned and the current records
    // stay as they were.
    const int n = ini.value(kCountRec, QStringLiteral("cnt")).trimmed().toInt(&ok);
    if (!ok || n < 0 || n > kMaxRecords)
        return false;
    std::vector<TRecQuery> records(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TRecQuery &r = records[size_t(i)];
        r.Naim = ini.value(kNaimRec, QStringLiteral("Naim%1").arg(i));
        // The record is kept with its empty Naim; the callback is only told about it.
        if (r.Naim.isEmpty() && emptyNaim)
            emptyNaim(i);
        r.tip = tipFromName(ini.value(kTipRec, QStringLiteral("Tip%1").arg(i)));
        r.title = ini.value(kTitleRec, QStringLiteral("Title%1").arg(i));
        r.grColumn = readBool(ini, kColumnRec, QStringLiteral("grColumn%1").arg(i));
        // A missing or non-numeric width becomes -1 (the default); 900 is clamped to 500, and -7
        // becomes -1.
        r.grColumnWidth = std::clamp(readInt(ini, kWidthRec, QStringLiteral("grColumnWidth%1").arg(i), -1), -1, TRecQuery::kMaxColumnWidth);
        // The same rule for the picker: 300 becomes 255, and a missing value becomes -1 (free
        // typing).
        r.grColumnNav = std::clamp(readInt(ini, kNavRec, QStringLiteral("grColumnNav%1").arg(i), -1), -1, TRecQuery::kMaxPicker);
    }
    RecQuery = std::move(records);
    return true;
}

QString TPropQuery::FindRecQuery_name(const QString &title) const
{
    // There is no early return, so a later match overwrites an earlier one.
    QString found;
    for (const TRecQuery &r : RecQuery)
        if (r.title == title)
            found = r.Naim;
    return found;
}

int TPropQuery::FindRecQuery_ID(const QString &naim) const
{
    int found = -1;
    for (int i = 0; i < count(); ++i)
        if (RecQuery[size_t(i)].Naim == naim)
            found = i;
    return found;
}

} // namespace zelvar::lists
