#pragma once

#include "lists/nav_expression.h"
#include "lists/nav_pack.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelvar {
class Dataset;
}

namespace zelvar::lists {

class NavCore;

// The default setting of a list: its SET_NAV row.
struct NavDefaults
{
    QString query;       // QUERY: the dataset's first statement
    QByteArray grid;     // NASTR_GRID: the default condition grid
    QByteArray gr;       // GR: the default field descriptions (an INI file)
};

// The row of SET_NAV with this ID, from the data module's dataset over
// SET_NAV (opened if needed); nullopt when there is none.
std::optional<NavDefaults> readSetNav(Dataset &setNav, int id);

// The files of a list's saved settings under the local data folder:
// "QBE/NavSubmenuItem.ini" holds the names of each list's settings under
// the list's section; "QBE/<item>/<name>.dat" the condition grid and
// "QBE/<item>/<name>.pqr" the field descriptions of a setting.
class NavStore
{
public:
    // qbeItem as the lists give it ("1003\"); section: the list's section
    // of the names file.
    NavStore(const QString &localDataPath, const QString &qbeItem, const QString &section);

    const QString &localDataPath() const { return m_local; }
    QString folder() const;
    QString datPath(const QString &name) const;
    QString pqrPath(const QString &name) const;
    QString namesFile() const;
    // A file of GR written before it is read.
    QString tmpGrPath() const;

    // A setting name that makes files of the folder: not empty, no folders,
    // no "..", no characters a file name cannot hold.
    static bool isValidName(const QString &name);
    // Why a name cannot name a setting's files, said for the user; nullopt
    // when it can.
    static std::optional<QString> nameProblem(const QString &name);

    // The column expressions saved and imported settings are held to,
    // once the list's own columns are known (the navigator sets it; a
    // store without it reads the files as they are).
    void setExpressionCheck(const NavExpressionCheck &check) { m_check = check; }
    // The first column expression the check refuses; empty when none is.
    QString refusedExpression(const TPropQuery &prop) const { return m_check ? m_check->firstRefused(prop) : QString(); }

    QStringList loadNames() const;
    bool storeNames(const QStringList &names) const;

    // Writes name.dat and name.pqr of the core's present setting, creating
    // the folder when missing.
    bool save(const NavCore &core, const QString &name) const;

    enum class Load { Ok, GridFailed, PropFailed, Refused };
    // A saved setting: name.dat, then name.pqr. An empty Naim in the field
    // descriptions is reported with its message and reading goes on; a
    // column expression the check refuses gives Refused, with the
    // expression in *refused.
    Load load(NavCore &core, const QString &name, QString *refused = nullptr) const;
    // The default setting: GR through the working file, then NASTR_GRID.
    Load loadDefault(NavCore &core, const NavDefaults &defaults) const;

    // The settings of a packed file, refused whole when it is damaged or
    // not a settings file. Written into the folder, which must exist;
    // returns the base name of the last file, or nullopt with the reason.
    std::optional<QString> importPacked(const QString &path, QString *error) const;
    // Packs the files at these paths into path.
    bool exportPacked(const QString &path, const QStringList &files, QString *error) const;

private:
    QString m_local;
    QString m_item;
    QString m_section;
    std::optional<NavExpressionCheck> m_check;
};

} // namespace zelvar::lists
