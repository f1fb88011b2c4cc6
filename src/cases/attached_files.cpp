/*
 * Moves files attached to a case between disk and the dFile_Doc dataset. The free functions turn a
 * name stored in the database into a single safe path component, and find an unused name in a
 * folder; AttachedFiles uses them when writing rows out. Adding goes from addFile, which checks
 * the path and derives the name and icon, to addContent, which streams the device into an insert
 * through the data module. Writing out streams a row's content into a QSaveFile. All row access
 * goes through m_rows, which the constructor opens for the current case.
 */
#include "cases/attached_files.h"

#include "data/data_module.h"
#include "data/dataset.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QMimeType>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

namespace zelvar {

namespace {

const QString kObject = QStringLiteral("dFile_Doc");
const QString kId = QStringLiteral("ID");
const QString kName = QStringLiteral("NAME");
const QString kIcon = QStringLiteral("ICONFILE");
const QString kSize = QStringLiteral("FILE_SIZE");
// fitLength counts this in UTF-8 bytes, not characters.
constexpr int kMaxNameBytes = 255;  // what a Linux file system takes

bool isDeviceName(const QString &name)
{
    // The part before the first dot names the device: "con.txt" is CON too.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    // "com1.txt" gives the stem COM1 and matches; "console.txt" gives CONSOLE and does not. The
    // whole upper-cased stem must match, so letter case makes no difference.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|CLOCK\\$|CONIN\\$|CONOUT\\$|COM[0-9]|LPT[0-9])$"));
    return device.match(stem).hasMatch();
}

// Shortens the name's stem until the whole name fits in the byte limit,
// keeping a plausible extension.
QString fitLength(const QString &name)
{
    // A 300-byte name ending in ".pdf" keeps ".pdf" and loses units from the end of its stem until
    // stem and suffix together come to 255 bytes or less.
    if (name.toUtf8().size() <= kMaxNameBytes)
        return name;
    const QFileInfo info(name);
    QString suffix = info.suffix();
    QString stem = name;
    // A suffix over 16 bytes is treated as part of the stem, so a long name with no sensible
    // extension is cut from its end as a whole.
    if (!suffix.isEmpty() && suffix.toUtf8().size() <= 16) {
        suffix.prepend(QLatin1Char('.'));
        stem.chop(suffix.size());
    } else {
        suffix.clear();
    }
    while (!stem.isEmpty() && (stem + suffix).toUtf8().size() > kMaxNameBytes) {
        stem.chop(1);
        // Removing the low half of a surrogate pair leaves its high half last; that is removed
        // too, so no half character remains.
        if (!stem.isEmpty() && stem.back().isHighSurrogate())
            stem.chop(1);
    }
    return stem + suffix;
}

} // namespace

QString bareFileName(const QString &stored)
{
    QString name = stored;
    // Backslashes become slashes first, so both "C:\docs\a.txt" and "docs/a.txt" come down to
    // "a.txt". A name ending in a separator leaves an empty component.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    // Characters no file system of the users' folders takes, and controls.
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : std::as_const(name)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringLiteral("<>:\"|?*").contains(c))
            clean += QLatin1Char('_');
        else
            clean += c;
    }
    clean = clean.trimmed();
    // Trailing dots and blanks are removed, as Windows drops them. This also reduces "." and ".."
    // to nothing.
    while (clean.endsWith(QLatin1Char('.')) || clean.endsWith(QLatin1Char(' ')))
        clean.chop(1);
    // An empty result gets a fixed fallback name, which keeps the promise of a non-empty name.
    if (clean.isEmpty() || clean == QLatin1String("..") || clean == QLatin1String("."))
        clean = QStringLiteral("файл");
    // "CON.txt" becomes "_CON.txt". The prefix is added before fitLength, so it counts toward the
    // byte limit.
    if (isDeviceName(clean))
        clean.prepend(QLatin1Char('_'));
    return fitLength(clean);
}

QString freeFileName(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // The name itself is used when it is free. Otherwise numbers in brackets are tried from 2
    // upward until one is free, with no upper bound.
    if (!QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    const QFileInfo info(name);
    // Only the part after the last dot is the suffix: "a.tar.gz" gives "a.tar (2).gz", and "notes"
    // gives "notes (2)".
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = suffix.isEmpty() ? name : name.chopped(suffix.size());
    for (int n = 2;; ++n) {
        // fitLength runs on each candidate, so a name already at the byte limit loses stem
        // characters to make room for the number.
        const QString candidate = fitLength(QStringLiteral("%1 (%2)%3").arg(stem).arg(n).arg(suffix));
        if (!QFileInfo::exists(dir.filePath(candidate)))
            return dir.filePath(candidate);
    }
}

AttachedFiles::AttachedFiles(TDM &dm)
    : m_dm(dm)
    , m_rows(dm.dataset(kObject))
{
    // Opens the rows at once, so rows() and the row accessors can be used straight after
    // construction.
    reread();
}

AttachedFiles::~AttachedFiles() = default;

QVariant AttachedFiles::caseId() const
{
    // The case is the current row of dReg_post; addContent links new rows to it through ID_REG.
    return m_dm.dataset(QStringLiteral("dReg_post"))->value(kId);
}

void AttachedFiles::reread()
{
    // The rows of the case on the card now, also when the card moved a
    // moment ago and the detail's delayed follow has not come yet.
    m_rows->isOpen() ? m_rows->refresh() : m_rows->open();
}

AttachedFiles::Refusal AttachedFiles::addFile(const QString &path)
{
    const QFileInfo info(path);
    // Folders are refused before opening. The refusal uses the Unreadable kind, so callers treat
    // it like any other unreadable file.
    if (info.isDir())
        return {Refusal::Unreadable, QStringLiteral("«%1»: это папка, а не файл").arg(QDir::toNativeSeparators(path))};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Refusal::Unreadable,
                QStringLiteral("Не удалось прочитать файл «%1»: %2").arg(QDir::toNativeSeparators(path), file.errorString())};
    // The name is made bare here, so a name taken from the file system gets the same cleaning as
    // one read back out of the database.
    Refusal refusal = addContent(bareFileName(info.fileName()), iconStream(path), file);
    // Read failures from the stream get the path put in front. A Database refusal keeps its own
    // text.
    if (refusal.kind == Refusal::Unreadable)
        refusal.reason = QStringLiteral("Не удалось прочитать файл «%1»: %2").arg(QDir::toNativeSeparators(path), refusal.reason);
    return refusal;
}

AttachedFiles::Refusal AttachedFiles::addContent(const QString &name, const QByteArray &icon, QIODevice &content)
{
    QString readFailure;
    // The content is streamed as the CONTENT parameter and the key comes from the GEN_FILE_DOC_ID
    // generator. An empty icon is stored as NULL.
    const auto row = m_dm.execWriteStreamed(
        kObject,
        QStringLiteral("insert into FILE_DOC (ID, ID_REG, ICONFILE, NAME, \"FILE\") "
                       "values (next value for GEN_FILE_DOC_ID, :ID_REG, :ICONFILE, :NAME, :CONTENT) returning ID"),
        {{QStringLiteral("ID_REG"), caseId()},
         {QStringLiteral("ICONFILE"), icon.isEmpty() ? QVariant() : QVariant(icon)},
         {QStringLiteral("NAME"), name}},
        QStringLiteral("CONTENT"), content, &readFailure);
    if (row)
        return {};
    // A read error reported through readFailure marks the device as the cause; without one, the
    // database refused the insert.
    if (!readFailure.isEmpty())
        return {Refusal::Unreadable, readFailure};
    return {Refusal::Database, QStringLiteral("база данных отказала в записи")};
}

QString AttachedFiles::writeContent(int row, const QString &path) const
{
    // QSaveFile leaves any file already at path untouched until commit. cancelWriting below
    // discards the partial copy.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удалось записать файл «%1»: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    QString failure;
    const auto written = m_dm.readBlobTo(kObject, QStringLiteral("select \"FILE\" from FILE_DOC where ID = :ID"),
                                         {{kId, m_rows->value(row, kId)}}, file, &failure);
    if (!written) {
        file.cancelWriting();
        // A failure that readBlobTo gives no text for is taken to mean the row has no stored
        // content.
        if (failure.isEmpty())
            failure = QStringLiteral("файла нет в базе данных");
        return QStringLiteral("Не удалось записать файл «%1»: %2").arg(QDir::toNativeSeparators(path), failure);
    }
    if (!file.commit())
        return QStringLiteral("Не удалось записать файл «%1»: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return QString();
}

QString AttachedFiles::writeToFolder(int row, const QString &folder, QString *failure) const
{
    // A name already taken in the folder is never overwritten: freeFileName picks "name (2).ext"
    // and so on instead.
    const QString path = freeFileName(folder, bareFileName(storedName(row)));
    const QString error = writeContent(row, path);
    if (!error.isEmpty()) {
        if (failure)
            *failure = error;
        return QString();
    }
    return path;
}

QString AttachedFiles::writeForOpening(int row, QString *failure) const
{
    const QString base = privateTempFolder();
    // Each call gets its own subfolder under the run's folder, so two rows with the same bare name
    // never collide.
    QTemporaryDir folder(base + QStringLiteral("/open-XXXXXX"));
    // A missing run folder and a failed subfolder are reported the same way, with the subfolder's
    // error text.
    if (base.isEmpty() || !folder.isValid()) {
        if (failure)
            *failure = QStringLiteral("Не удалось создать временную папку: %1").arg(folder.errorString());
        return QString();
    }
    folder.setAutoRemove(false);  // the program opening it may read it later; the run's folder goes at exit
    const QString path = QDir(folder.path()).filePath(bareFileName(storedName(row)));
    const QString error = writeContent(row, path);
    if (!error.isEmpty()) {
        if (failure)
            *failure = error;
        return QString();
    }
    return path;
}

bool AttachedFiles::removeRows(const QList<int> &rows)
{
    QVariantList keys;
    // Positions are turned into ID keys before anything is deleted, so the deletion goes by key,
    // not by place.
    for (int row : rows)
        keys << m_rows->value(row, kId);
    return m_rows->removeRows(kId, keys);
}

QString AttachedFiles::storedName(int row) const
{
    // A NULL name gives an empty string, which bareFileName turns into its fallback name when the
    // row is written out.
    return m_rows->value(row, kName).toString();
}

QByteArray AttachedFiles::storedIcon(int row) const
{
    return m_rows->value(row, kIcon).toByteArray();
}

qint64 AttachedFiles::storedSize(int row) const
{
    // A NULL size reads as 0.
    return m_rows->value(row, kSize).toLongLong();
}

QByteArray AttachedFiles::iconStream(const QString &path)
{
    // The desktop's icon of the file's type: its own, else its family's
    // (many themes draw only "image-x-generic" for every picture), else
    // what the provider gives for any file.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    // Each fallback is tried only when the one before it gave a null icon.
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    QFileIconProvider provider;
    if (icon.isNull())
        icon = provider.icon(QFileInfo(path));
    if (icon.isNull())
        icon = provider.icon(QAbstractFileIconProvider::File);
    // One 16 by 16 pixmap is taken. An icon that yields none gives an empty array, which
    // addContent stores as NULL.
    const QPixmap pixmap = icon.pixmap(16, 16);
    if (pixmap.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // QImageWriter::write fails when no ICO writer is available; the attachment is then stored
    // without an icon.
    QImageWriter writer(&buffer, "ico");
    if (!writer.write(pixmap.toImage()))
        return QByteArray();
    return bytes;
}

QString AttachedFiles::privateTempFolder()
{
    // Unique per run and private to the user (QTemporaryDir makes it 0700).
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zelvar-XXXXXX"));
    // The static folder is made on the first call and removed when it is destroyed at program
    // exit. An empty path means it could not be made, and every later call sees the same result.
    return folder.isValid() ? folder.path() : QString();
}

} // namespace zelvar
