/*
 * Brackets writes with the data module's unit: the constructor opens it, commit ends it as
 * success, and the destructor ends it as failed if uncommitted.
 */
#include "data/unit_of_work.h"

#include "data/data_module.h"

namespace zelvar {

UnitOfWork::UnitOfWork(TDM &dm, const QString &objectName)
    : m_dm(dm)
    , m_objectName(objectName)
{
    m_dm.beginUnit();
}

UnitOfWork::~UnitOfWork()
{
    if (!m_done)
        m_dm.endUnit(false, m_objectName);
}

std::optional<QVariantList> UnitOfWork::exec(const QString &sql, const QVariantMap &params)
{
    if (m_done || failed())
        return std::nullopt;
    return m_dm.execWrite(m_objectName, sql, params);
}

bool UnitOfWork::failed() const
{
    return m_dm.unitFailed();
}

bool UnitOfWork::commit()
{
    if (m_done)
        return false;
    // Set before endUnit, so the destructor never ends a refused commit a second time.
    m_done = true;
    return m_dm.endUnit(true, m_objectName);
}

} // namespace zelvar
