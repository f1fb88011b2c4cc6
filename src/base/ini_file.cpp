/*
 * Parses a Windows-style settings file into an ordered list of sections, each an ordered list of
 * key/value entries, and writes that list back out whole. load decodes the bytes, then walks the
 * lines while keeping a pointer to the section being filled. The lookups and setValue match
 * section and key names ignoring case, through findSection and a linear scan of entries. The
 * constructor loads once; later changes live only in memory until save replaces the file.
 */
#include "base/ini_file.h"

#include "base/regular_file.h"
#include "base/win1251.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace zelvar {

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    // The result of load is dropped here; on failure the object is simply left with no sections.
    load();
}

bool IniFile::load()
{
    m_sections.clear();
    // A dangling symbolic link does not count as missing. It falls through to readRegularFile,
    // which refuses it, so load returns false rather than treating it as an empty file.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return true;
    std::optional<QByteArray> read = readRegularFile(m_path, kMaxSize);
    if (!read)
        return false;
    QByteArray bytes = std::move(*read);
    // A leading UTF-8 byte order mark is dropped so that it does not become part of the first
    // section name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Any invalid UTF-8 sequence sends the whole file through the Windows-1251 table instead,
    // which maps every byte and so cannot fail.
    if (utf8.hasError())
        text = zelvar::win1251::decode(bytes);

    // current points into m_sections. It stays valid because the vector grows only on a new header
    // line, and current is set again right after that push_back. Key lines before the first header
    // have no section and are dropped.
    Section *current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // A header reuses an earlier section of the same name in any letter case, so two [Main]
        // blocks merge into one.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            current = findSection(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq <= 0 also drops lines that start with '=', which would have an empty key.
        if (eq <= 0 || !current)
            continue;  // a line that is neither is ignored, as Windows does
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // A key seen before in this section, in any case, keeps its first value: a=1 followed by
        // A=2 leaves a=1.
        bool replaced = false;
        for (Entry &e : current->entries) {
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                replaced = true;
                break;  // the first occurrence wins
            }
        }
        if (!replaced)
            current->entries.push_back({key, value});
    }
    return true;
}

bool IniFile::save() const
{
    QString text;
    for (const Section &s : m_sections) {
        // Sections come out in the order they were read or added, each followed by a blank line.
        // Comments and ignored lines from the read are not kept.
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        for (const Entry &e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    // QSaveFile writes to a new file and replaces the old one only on commit, so a failure at any
    // step leaves the previous file in place.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Set on the new copy before it takes the file's place: never readable by others.
    if (m_ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    for (Section &s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    // Shares the search with the non-const overload; the object itself is not changed.
    return const_cast<IniFile *>(this)->findSection(name);
}

// Returns the first entry whose key matches ignoring case. load and setValue keep at most one such
// entry per section.
QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (const Section *s = findSection(section))
        for (const Entry &e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return e.value;
    return defaultValue;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    if (const Section *s = findSection(section))
        for (const Entry &e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// A matching key is updated in place, keeping its position and its original spelling. A new
// section or key goes at the end.
void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Section *s = findSection(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    for (Entry &e : s->entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    }
    s->entries.push_back({key, value});
}

void IniFile::removeSection(const QString &section)
{
    // Removes every section whose name matches in any letter case.
    std::erase_if(m_sections, [&](const Section &s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names << s.name;
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = findSection(section))
        for (const Entry &e : s->entries)
            names << e.key;
    return names;
}

} // namespace zelvar
