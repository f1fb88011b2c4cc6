#pragma once

#include <QDialog>

namespace zelvar {

// The SQL-script window of the version gate. Until the script runner is
// built into it, it tells the user that the database must be upgraded and
// how; it depends on nothing of the data module.
class TfTestDll : public QDialog
{
    Q_OBJECT
public:
    explicit TfTestDll(const QString &foundVersion, QWidget *parent = nullptr);
};

} // namespace zelvar
