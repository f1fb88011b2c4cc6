#include "app/tfrm_login.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvar {

TfrmLogin::TfrmLogin(const LocalConfig &config, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmLogin"));
    setWindowTitle(QStringLiteral("Server login information"));

    edServer = new QLineEdit(config.server, this);
    // Only the two service managers a Linux client can reach: this
    // machine's and a server's over TCP.
    cbProtocol = new QComboBox(this);
    cbProtocol->addItems({QLatin1String(ServiceLogin::kLocal), QLatin1String(ServiceLogin::kTcp)});
    // A workstation whose database lives on a server backs it up there.
    cbProtocol->setCurrentIndex(config.server.isEmpty() ? 0 : 1);
    edUser = new QLineEdit(QStringLiteral("sysdba"), this);
    edPassword = new QLineEdit(config.password, this);
    edPassword->setEchoMode(QLineEdit::Password);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Server"), edServer);
    form->addRow(QStringLiteral("Protocol"), cbProtocol);
    form->addRow(QStringLiteral("User Name"), edUser);
    form->addRow(QStringLiteral("Password"), edPassword);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    edServer->setMinimumWidth(220);
    // Wide enough for the caption (with the program's name the window
    // manager adds), which would otherwise be cut.
    QFont bold = font();
    bold.setBold(true);
    const QString shown = windowTitle() + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    setFixedSize(qMax(sizeHint().width(), QFontMetrics(bold).horizontalAdvance(shown) + 120), sizeHint().height());
    edPassword->setFocus();
}

void TfrmLogin::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    edPassword->setFocus();
}

ServiceLogin TfrmLogin::login() const
{
    ServiceLogin l;
    l.server = edServer->text().trimmed();
    l.protocol = cbProtocol->currentText();
    l.user = edUser->text();
    l.password = edPassword->text();
    return l;
}

} // namespace zelvar
