#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace zelvar {

class TDM;

// Several writes of one command, over several datasets and procedures,
// committed together or not at all. While a unit is open, the datasets'
// posts and deletes and TDM::execWrite go to the write transaction without
// committing; the first failure is reported once through the data module's
// hook, rolls the transaction back, and every later write of the unit is
// refused. A unit that is not committed (failed, or left by an early
// return) rolls back and puts the touched datasets' cached rows back as
// they were before it began.
//
//     UnitOfWork unit(dm, QStringLiteral("spRegister"));
//     dReg_post.append(); ...; dReg_post.post();
//     unit.exec(QStringLiteral("execute procedure ADD_DOC(:ID)"), {{"ID", id}});
//     if (!unit.commit()) return;   // nothing of it reached the database
//
// One unit at a time.
class UnitOfWork
{
public:
    UnitOfWork(TDM &dm, const QString &objectName);
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork &) = delete;
    UnitOfWork &operator=(const UnitOfWork &) = delete;

    // Runs a statement in the unit; gives the first row it returns (empty
    // when none), or nullopt when it or an earlier write of the unit failed.
    std::optional<QVariantList> exec(const QString &sql, const QVariantMap &params = {});
    bool failed() const;
    // Commits every write of the unit; false (and everything undone) when
    // any write or the commit itself failed.
    bool commit();

private:
    TDM &m_dm;
    QString m_objectName;
    bool m_done = false;
};

} // namespace zelvar
