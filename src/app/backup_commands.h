#pragma once

#include "data/backup_restore.h"

#include <QString>

class QWidget;

namespace zelvar {

class TDM;

// The work-menu commands "Архивирование БД" and "Восстановление БД из
// архива": file dialog, server login, the output window while the service
// runs, and the outcome. The restore goes to a new file; the working
// database is switched only when the secretary agrees after the check.
class BackupCommands
{
public:
    static constexpr const char *kBackupFilter = "FireBird Database Backup file (*.fbk);;All Files (*)";

    static void backup(QWidget *parent, TDM &dm);
    static void restore(QWidget *parent, TDM &dm);

    // The file chosen last in this run (both commands share it).
    static QString lastFile();
    static void resetForTests();
};

} // namespace zelvar
