/*
 * Edits the record limit in a modal box. The spin box starts at the data module's RecordLimit; on
 * OK, applyLimit gives a changed value to the data module and writes it to [BaseSetting]
 * RecordLimit in setup.ini.
 */
#include "app/tf_cnt_grid.h"

#include "data/data_module.h"
#include "base/ini_file.h"
#include "ui/dialogs.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace zelvar {

TfCnt_Grid::TfCnt_Grid(QWidget *parent)
    : QDialog(parent)
    , m_limit(new QSpinBox(this))
{
    setObjectName(QStringLiteral("TfCnt_Grid"));
    setWindowTitle(QStringLiteral("Число отображаемых записей"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_limit->setObjectName(QStringLiteral("seCnt"));
    // Steps of 100; any value from 0 up can be typed.
    m_limit->setSingleStep(100);
    // The data module refuses a negative limit at the next start.
    m_limit->setRange(0, std::numeric_limits<int>::max());
    // A data module must exist before the box is made.
    m_limit->setValue(TDM::instance()->RecordLimit());
    // Wide enough for ten digits plus room for the arrows.
    m_limit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 30);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *label = new QLabel(QStringLiteral("Число отображаемых записей:"), this);
    label->setBuddy(m_limit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_limit);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfCnt_Grid::applyLimit() const
{
    TDM *dm = TDM::instance();
    const int value = m_limit->value();
    // An unchanged value writes nothing, neither to the data module nor to the file.
    if (value == dm->RecordLimit())
        return;
    dm->setRecordLimit(value);
    IniFile ini(dm->config().setupIniPath());
    ini.setOwnerOnly(true);  // it holds the database password
    ini.setValue(QStringLiteral("BaseSetting"), QStringLiteral("RecordLimit"), QString::number(value));
    ini.save();
}

bool TfCnt_Grid::run(QWidget *parent)
{
    TfCnt_Grid dialog(parent);
    // Closing the box any way other than OK returns false and applies nothing.
    if (ui::dialogs().exec(&dialog) != QDialog::Accepted)
        return false;
    dialog.applyLimit();
    return true;
}

} // namespace zelvar
