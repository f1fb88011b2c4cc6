/*
 * Keeps a list's navigator settings under the local data folder. NavStore builds its paths from
 * the item and section given at construction, keeps the setting names in an INI file, and saves or
 * loads a setting as a .dat grid plus a .pqr field-description file through NavCore. The default
 * setting comes from SET_NAV through readSetNav and loadDefault, which writes GR to a working file
 * first because LoadFromFileRecQuery reads from a path. Import unpacks a .nav file, checks each
 * .pqr against the expression check when one is set, checks every target path, and only then
 * writes the files.
 */
#include "lists/nav_store.h"

#include "data/dataset.h"
#include "base/ini_file.h"
#include "base/regular_file.h"
#include "lists/nav_core.h"
#include "text/plural.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace zelvar::lists {

namespace {

// QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves the
// earlier file in place; a write error makes commit return false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    // A link planted in the settings folder is not written through.
    if (!isPlainWriteTarget(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

const QString kCount = QStringLiteral("Count");

// Given to LoadFromFileRecQuery as its callback for an empty Naim, with the index that call
// passes.
void reportEmptyNaim(int index)
{
    ui::dialogs().message(nullptr, ui::Dialogs::Icon::Critical, QString(), emptyNaimMessage(index), QMessageBox::Ok,
                          QMessageBox::Ok);
}

} // namespace

// An ID without a row, or a dataset that will not open, gives nullopt. fetchAll runs before
// findRow so that the search sees every row.
std::optional<NavDefaults> readSetNav(Dataset &setNav, int id)
{
    if (!setNav.isOpen() && !setNav.open())
        return std::nullopt;
    setNav.fetchAll();
    const int row = setNav.findRow(QStringLiteral("ID"), id);
    if (row < 0)
        return std::nullopt;
    NavDefaults d;
    const QVariant query = setNav.value(row, QStringLiteral("QUERY"));
    // QUERY may arrive as bytes, which are taken as UTF-8, or as text.
    d.query = query.metaType().id() == QMetaType::QByteArray ? QString::fromUtf8(query.toByteArray()) : query.toString();
    d.grid = setNav.value(row, QStringLiteral("NASTR_GRID")).toByteArray();
    d.gr = setNav.value(row, QStringLiteral("GR")).toByteArray();
    return d;
}

NavStore::NavStore(const QString &localDataPath, const QString &qbeItem, const QString &section)
    : m_local(localDataPath)
    , m_section(section)
{
    // Backslashes become slashes and trailing slashes are dropped: "1003\" gives "1003", so
    // folder() ends in "/QBE/1003".
    m_item = qbeItem;
    m_item.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (m_item.endsWith(QLatin1Char('/')))
        m_item.chop(1);
}

QString NavStore::folder() const
{
    return m_local + QStringLiteral("/QBE/") + m_item;
}

QString NavStore::datPath(const QString &name) const
{
    return folder() + QLatin1Char('/') + name + QStringLiteral(".dat");
}

QString NavStore::pqrPath(const QString &name) const
{
    return folder() + QLatin1Char('/') + name + QStringLiteral(".pqr");
}

QString NavStore::namesFile() const
{
    return m_local + QStringLiteral("/QBE/NavSubmenuItem.ini");
}

QString NavStore::tmpGrPath() const
{
    return m_local + QStringLiteral("/tmpGr_Nastr.ini");
}

bool NavStore::isValidName(const QString &name)
{
    // The name is tested with ".dat" appended, so the length limit leaves 4 characters for the
    // extension. The trimmed comparison refuses " a", which the file-name rule alone would accept.
    return isPlainSettingsFileName(name + QStringLiteral(".dat")) && name.trimmed() == name;
}

// Tries the specific rules in turn and returns the first one that fails. When none of them match,
// length is the only rule left, which the last message names (255 - 4 = 251 characters).
std::optional<QString> NavStore::nameProblem(const QString &name)
{
    if (isValidName(name))
        return std::nullopt;
    if (name.trimmed().isEmpty())
        return QStringLiteral("Введите имя настройки.");
    for (const QChar c : name)
        if (c.unicode() < 0x20 || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            return QStringLiteral("Имя настройки не может содержать символы / \\ : и переводы строк.");
    if (name.contains(QLatin1String("..")))
        return QStringLiteral("Имя настройки не может содержать две точки подряд.");
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("Имя настройки не может начинаться с точки.");
    if (name.trimmed() != name)
        return QStringLiteral("Имя настройки не может начинаться или кончаться пробелом.");
    return QStringLiteral("Имя настройки слишком длинное: допускается не более %1.")
        .arg(text::countOf(NavPackLimits::kMaxNameBytes - 4, text::nouns::characters));
}

QStringList NavStore::loadNames() const
{
    const IniFile ini(namesFile());
    QStringList names;
    // The count is clamped to 0..1000, so a damaged INI cannot drive a huge loop. Empty and
    // repeated items are skipped, and the first occurrence is kept.
    const int count = std::clamp(ini.value(m_section, kCount).toInt(), 0, 1000);
    for (int i = 0; i < count; ++i) {
        const QString name = ini.value(m_section, QStringLiteral("Item%1").arg(i));
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

bool NavStore::storeNames(const QStringList &names) const
{
    if (!QDir().mkpath(m_local + QStringLiteral("/QBE")))
        return false;
    IniFile ini(namesFile());
    // The section is removed first, so items beyond the new count do not linger.
    ini.removeSection(m_section);
    ini.setValue(m_section, kCount, QString::number(names.size()));
    for (int i = 0; i < names.size(); ++i)
        ini.setValue(m_section, QStringLiteral("Item%1").arg(i), names[i]);
    return ini.save();
}

bool NavStore::save(const NavCore &core, const QString &name) const
{
    if (!isValidName(name) || !QDir().mkpath(folder()))
        return false;
    // The .dat is written before the .pqr; if the .pqr fails, the .dat stays on disk.
    return writeFile(datPath(name), core.grid().toDat()) && core.prop().SaveToFileRecQuery(pqrPath(name));
}

NavStore::Load NavStore::load(NavCore &core, const QString &name, QString *refused) const
{
    // An invalid name skips reading altogether and reports GridFailed, as an unreadable file does.
    const std::optional<QByteArray> dat = isValidName(name) ? readRegularFile(datPath(name), NavPackLimits::kMaxFileSize) : std::nullopt;
    if (!dat || !core.grid().loadDat(*dat))
        return Load::GridFailed;
    if (!core.prop().LoadFromFileRecQuery(pqrPath(name), reportEmptyNaim))
        return Load::PropFailed;
    // The check runs after the field descriptions are already loaded into core, so on Refused they
    // remain there.
    const QString bad = refusedExpression(core.prop());
    if (!bad.isEmpty()) {
        if (refused)
            *refused = bad;
        return Load::Refused;
    }
    return Load::Ok;
}

NavStore::Load NavStore::loadDefault(NavCore &core, const NavDefaults &defaults) const
{
    // Here the field descriptions load first and the grid second, and no expression check runs.
    QSaveFile tmp(tmpGrPath());
    if (!tmp.open(QIODevice::WriteOnly))
        return Load::PropFailed;
    tmp.write(defaults.gr);
    if (!tmp.commit() || !core.prop().LoadFromFileRecQuery(tmpGrPath(), reportEmptyNaim))
        return Load::PropFailed;
    if (!core.grid().loadText(defaults.grid))
        return Load::GridFailed;
    return Load::Ok;
}

std::optional<QString> NavStore::importPacked(const QString &path, QString *error) const
{
    // error is written without a null test, so callers must pass one; it is left empty for
    // failures that have no message of their own.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("Это не обычный файл.");
        return std::nullopt;
    }
    // A path that does not exist has size 0, so it passes here and fails in readRegularFile.
    if (info.size() > NavPackLimits::kMaxPackedSize) {
        *error = QStringLiteral("Файл слишком велик для файла настроек.");
        return std::nullopt;
    }
    const std::optional<QByteArray> packed = readRegularFile(path, NavPackLimits::kMaxPackedSize);
    if (!packed) {
        *error = QString();
        return std::nullopt;
    }
    std::vector<PackedFile> files;
    if (!unpackNav(*packed, files, error))
        return std::nullopt;
    // The field descriptions are read as a load would read them, and the
    // whole file is refused when one of them is not the navigator's own.
    for (const PackedFile &f : files) {
        // Each .pqr is copied into a scratch folder and loaded there with no empty-Naim callback,
        // because LoadFromFileRecQuery reads from a path. Other entries are not checked.
        if (!m_check || !f.name.endsWith(QLatin1String(".pqr"), Qt::CaseInsensitive))
            continue;
        QTemporaryDir scratch;
        const QString copy = scratch.path() + QStringLiteral("/check.pqr");
        TPropQuery prop;
        if (!scratch.isValid() || !writeFile(copy, f.content) || !prop.LoadFromFileRecQuery(copy, {})) {
            *error = QStringLiteral("Файл %1 не является файлом настройки навигатора.").arg(f.name);
            return std::nullopt;
        }
        const QString bad = refusedExpression(prop);
        if (!bad.isEmpty()) {
            *error = refusedSettingMessage(QFileInfo(f.name).completeBaseName(), bad);
            return std::nullopt;
        }
    }
    if (!QFileInfo(folder()).isDir()) {
        *error = QString();
        return std::nullopt;
    }
    // Every target is checked before any file is written, so a link at one name stops the import
    // with nothing written.
    for (const PackedFile &f : files) {
        if (!isPlainWriteTarget(folder() + QLatin1Char('/') + f.name)) {
            *error = QStringLiteral("%1 в папке настроек - не обычный файл (ссылка?): импорт не выполнен.").arg(f.name);
            return std::nullopt;
        }
    }
    QString last;
    // Files are written in pack order; a failure midway leaves the earlier files written. The
    // result is the base name of the last entry: "Mine" for "Mine.pqr".
    for (const PackedFile &f : files) {
        if (!writeFile(folder() + QLatin1Char('/') + f.name, f.content)) {
            *error = QString();
            return std::nullopt;
        }
        last = QFileInfo(f.name).completeBaseName();
    }
    return last;
}

bool NavStore::exportPacked(const QString &path, const QStringList &files, QString *error) const
{
    std::vector<PackedFile> entries;
    for (const QString &p : files) {
        // Each file is read with the per-file limit and stored under its bare file name. An
        // unreadable file ends the export with false and error untouched.
        const std::optional<QByteArray> content = readRegularFile(p, NavPackLimits::kMaxFileSize);
        if (!content)
            return false;
        entries.push_back({QFileInfo(p).fileName(), *content});
    }
    const QByteArray packed = packNav(entries, error);
    // packNav returns empty only on failure, since even an empty list packs to a 4-byte count.
    if (packed.isEmpty())
        return false;
    return writeFile(path, packed);
}

} // namespace zelvar::lists
