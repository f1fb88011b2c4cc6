#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zelvar {

// A Windows-style initialisation file: [Section] lines and key=value lines.
// Section and key names match in any letter case; values are kept as
// written (no escapes), so paths with backslashes survive. Reads UTF-8, or
// Windows-1251 when the file is not valid UTF-8; writes UTF-8.
class IniFile
{
public:
    // The largest file read: far beyond any settings file, and a bound on
    // what a device or a planted file can make the program hold.
    static constexpr qint64 kMaxSize = 4 * 1024 * 1024;

    IniFile() = default;
    explicit IniFile(const QString &path);

    // Reads the file; a missing file is an empty one. Returns false when
    // the file exists but cannot be read, is not a regular file or is
    // larger than kMaxSize.
    bool load();
    // Writes the whole file at once (never half a file). Returns false on failure.
    bool save() const;
    // A file that holds a password: written readable by its owner only.
    void setOwnerOnly(bool ownerOnly) { m_ownerOnly = ownerOnly; }

    const QString &path() const { return m_path; }
    QString value(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    bool contains(const QString &section, const QString &key) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    void removeSection(const QString &section);
    QStringList sections() const;
    QStringList keys(const QString &section) const;

private:
    struct Entry
    {
        QString key;
        QString value;
    };
    struct Section
    {
        QString name;
        std::vector<Entry> entries;
    };
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;

    QString m_path;
    std::vector<Section> m_sections;
    bool m_ownerOnly = false;
};

} // namespace zelvar
