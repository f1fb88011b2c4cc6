#include "app/tf_edit_regnom.h"

#include "data/data_module.h"
#include "ui/dialogs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <functional>
#include <limits>

namespace zelvar {

TfEdit_RegNom::TfEdit_RegNom(QWidget *parent)
    : QDialog(parent)
    , m_number(new QSpinBox(this))
{
    setObjectName(QStringLiteral("TfEdit_RegNom"));
    setWindowTitle(QStringLiteral("Изменение номера п/п"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *label = new QLabel(QStringLiteral("Текущий номер п/п"), this);
    label->setBuddy(m_number);
    m_number->setObjectName(QStringLiteral("seNumber"));
    m_number->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_number->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 30);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_number, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a dialog of one fixed size
}

int TfEdit_RegNom::number() const
{
    return m_number->value();
}

void TfEdit_RegNom::setNumber(int value)
{
    m_number->setValue(value);
    m_number->selectAll();
}

namespace RunningNumberCommands {

namespace {

bool editNumber(QWidget *parent, int current, const std::function<bool(TDM &, int)> &set)
{
    TfEdit_RegNom dialog(parent);
    dialog.setNumber(current);
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
        return false;
    // A refused run is rolled back and reported by the data module.
    return set(*TDM::instance(), dialog.number());
}

} // namespace

bool editCaseNumber(QWidget *parent)
{
    return editNumber(parent, TDM::instance()->Curent_Ndoc(), &TDM::setCurentNdoc);
}

bool editNoticeNumber(QWidget *parent)
{
    return editNumber(parent, TDM::instance()->Curent_Ndoc_Izv(), &TDM::setCurentNdocIzv);
}

bool editMeetingNumber(QWidget *parent)
{
    return editNumber(parent, TDM::instance()->Curent_N_Komiss(), &TDM::setCurentNKomiss);
}

} // namespace RunningNumberCommands

} // namespace zelvar
