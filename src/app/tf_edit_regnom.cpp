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
#include <optional>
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

// A counter, with what it numbers in the messages ("дела": the number of a case).
struct Counter
{
    int current;
    std::function<std::optional<int>(TDM &)> highest;
    std::function<bool(TDM &, int)> set;
    QString ofWhat;
};

bool editNumber(QWidget *parent, const Counter &counter)
{
    TfEdit_RegNom dialog(parent);
    dialog.setNumber(counter.current);
    TDM &dm = *TDM::instance();
    for (;;) {
        if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
            return false;
        // Set back below a number already issued, the counter would issue
        // that number a second time (a case number: the registration that
        // takes it fails on the case holding it).
        const std::optional<int> highest = counter.highest(dm);
        if (!highest)
            return false;  // the data module has told why
        if (dialog.number() >= *highest)
            break;
        ui::dialogs().warning(parent, QStringLiteral("Номер %1 меньше уже выданного номера %2 %3.\r\n"
                                                     "Текущий номер не может быть меньше %3.")
                                          .arg(dialog.number())
                                          .arg(counter.ofWhat)
                                          .arg(*highest));
        dialog.setNumber(*highest);
    }
    // A refused run is rolled back and reported by the data module.
    return counter.set(dm, dialog.number());
}

} // namespace

bool editCaseNumber(QWidget *parent)
{
    return editNumber(parent, {TDM::instance()->Curent_Ndoc(), &TDM::highestNdoc, &TDM::setCurentNdoc, QStringLiteral("дела")});
}

bool editNoticeNumber(QWidget *parent)
{
    return editNumber(parent, {TDM::instance()->Curent_Ndoc_Izv(), &TDM::highestNdocIzv, &TDM::setCurentNdocIzv,
                               QStringLiteral("извещения")});
}

bool editMeetingNumber(QWidget *parent)
{
    return editNumber(parent, {TDM::instance()->Curent_N_Komiss(), &TDM::highestNKomiss, &TDM::setCurentNKomiss,
                               QStringLiteral("заседания")});
}

} // namespace RunningNumberCommands

} // namespace zelvar
