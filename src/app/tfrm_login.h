#pragma once

#include "data/backup_restore.h"
#include "data/local_config.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace zelvar {

// The server login of backup and restore. The password field starts with
// the workstation's configured password; nothing typed here is written
// anywhere.
class TfrmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogin(const LocalConfig &config, QWidget *parent = nullptr);

    ServiceLogin login() const;

    QLineEdit *edServer = nullptr;
    QComboBox *cbProtocol = nullptr;
    QLineEdit *edUser = nullptr;
    QLineEdit *edPassword = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace zelvar
