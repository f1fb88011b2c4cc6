/*
 * Builds the modal about box: two selectable labels filled from the data module's Ver_Prog and
 * Ver_DB parameters, laid out in a grid above one OK button, at a fixed size.
 */
#include "app/tf_about.h"

#include "data/data_module.h"
#include "ui/dialogs.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvar {

TForm22::TForm22(QWidget *parent)
    : QDialog(parent)
    , m_client(new QLabel(this))
    , m_database(new QLabel(this))
{
    setObjectName(QStringLiteral("TForm22"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // Without a data module both labels stay empty.
    TDM *dm = TDM::instance();
    m_client->setObjectName(QStringLiteral("lbVerProg"));
    m_database->setObjectName(QStringLiteral("lbVerDB"));
    m_client->setText(dm ? dm->param(QStringLiteral("Ver_Prog")) : QString());
    m_database->setText(dm ? dm->param(QStringLiteral("Ver_DB")) : QString());
    m_client->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_database->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Версия клиента:"), this), 0, 0);
    grid->addWidget(m_client, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Версия БД:"), this), 1, 0);
    grid->addWidget(m_database, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(12);

    auto *buttons = new QDialogButtonBox(this);
    // OK is the only button and the default, so Enter accepts.
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    buttons->setCenterButtons(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The size follows the layout and the user cannot change it; 260 pixels is the least width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(260);
}

void TForm22::run(QWidget *parent)
{
    // The box lives on the stack and is shown through the program's dialog backend, so run returns
    // only after it closes.
    TForm22 box(parent);
    ui::dialogs().exec(&box);
}

} // namespace zelvar
