#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QIODevice;
class QTemporaryDir;

namespace zelvar {

class Dataset;
class TDM;

// A file name read from the database made safe to build a path from: the
// last component only, no "." or "..", no characters a file system
// refuses, no device names (CON, PRN, AUX, NUL, COM1.., LPT1..), at most
// 255 bytes with its extension kept. Never empty.
QString bareFileName(const QString &stored);
// name in folder if it is free there, else "name (2).ext", "name (3).ext"...
QString freeFileName(const QString &folder, const QString &name);

// The files attached to the case open on the card (dFile_Doc, a detail of
// dReg_post), without widgets: adding files from disk or from a device,
// writing stored files out, deleting rows. Contents are streamed between
// the database and files a segment at a time, never held whole.
class AttachedFiles
{
public:
    explicit AttachedFiles(TDM &dm);
    ~AttachedFiles();

    Dataset &rows() const { return *m_rows; }
    QVariant caseId() const;
    // Reads the case's rows again (the card may have moved a moment ago).
    void reread();

    // Adds one file as a row of the case: its icon, its bare name and its
    // content. Empty when stored; otherwise the reason (a file that cannot
    // be read is refused with the reason, nothing stored; a database
    // refusal has been told through the data module and gives its own
    // text here).
    struct Refusal
    {
        enum Kind { None, Unreadable, Database } kind = None;
        QString reason;
        explicit operator bool() const { return kind != None; }
    };
    Refusal addFile(const QString &path);
    // The same with the content from a device and the name given.
    Refusal addContent(const QString &name, const QByteArray &icon, QIODevice &content);

    // Writes the stored content of a row to path (replacing a file there
    // only once the whole content is written). Empty when written,
    // otherwise the reason.
    QString writeContent(int row, const QString &path) const;
    // Writes a row into folder under its bare name, or under a free name
    // when that is taken; gives the path written, or empty with *failure.
    QString writeToFolder(int row, const QString &folder, QString *failure = nullptr) const;
    // Writes the row into a new private temporary folder of this run (its
    // own, so that the bare name can be kept), for opening with the
    // desktop's program. Empty with *failure when it cannot.
    QString writeForOpening(int row, QString *failure = nullptr) const;

    // Deletes the rows at these positions; false when the database refused.
    bool removeRows(const QList<int> &rows);

    QString storedName(int row) const;
    QByteArray storedIcon(int row) const;
    qint64 storedSize(int row) const;

    // The small icon of a file as the column keeps it: an icon stream (ICO).
    static QByteArray iconStream(const QString &path);

    // The private folder of this run under the system's temporary folder,
    // removed when the program ends.
    static QString privateTempFolder();

private:
    TDM &m_dm;
    Dataset *m_rows;
};

} // namespace zelvar
