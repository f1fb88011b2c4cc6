/*
 * Dialog that edits the current row of dSpisok_Komiss, which the meetings list has already put
 * into append or edit. The number goes through FormBinding, which loads it into the spin box at
 * construction and stores it back on OK. The date and time editors are not bound: they are split
 * from and joined back into the single D_KOMISS timestamp by hand. save runs the checks, writes
 * the editors into the row and hands the post to MeetingRules::saveMeeting. accept closes only
 * when that succeeds, and cancelling the row is left to the list.
 */
#include "meetings/tf_add_spisok_komiss.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "meetings/meeting_rules.h"
#include "ui/date_edit.h"
#include "ui/dialogs.h"
#include "ui/form_binding.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>

namespace zelvar {

namespace {
const QString kNumber = QStringLiteral("N_KOMISS");
const QString kWhen = QStringLiteral("D_KOMISS");
} // namespace

TfAdd_Spisok_Komiss::TfAdd_Spisok_Komiss(TDM &dm, MeetingRules &rules, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
    , m_rules(rules)
    , m_meetings(dm.dataset(QStringLiteral("dSpisok_Komiss")))
{
    setObjectName(QStringLiteral("TfAdd_Spisok_Komiss"));
    setWindowTitle(QStringLiteral("Ввод/редактирование заседания комиссии"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_binding = new ui::FormBinding(m_meetings, this);

    m_date = new ui::DateEdit(this);
    m_date->setObjectName(QStringLiteral("D_KOMISS_DATE"));
    m_date->setFieldName(QStringLiteral("Дата заседания комиссии"));
    m_time = new QTimeEdit(this);
    m_time->setObjectName(QStringLiteral("D_KOMISS_TIME"));
    m_time->setDisplayFormat(QStringLiteral("HH:mm"));
    m_time->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // The time and number boxes take the width of the date's line edit, so the three editors line
    // up in the wrapped form.
    m_time->setFixedWidth(m_date->lineEdit()->sizeHint().width());

    m_number = new QSpinBox(this);
    m_number->setRange(0, INT_MAX);
    // Zero, the range's minimum, is drawn blank through the special value text rather than as "0".
    m_number->setSpecialValueText(QStringLiteral(" "));  // no number yet
    m_number->setFixedWidth(m_date->lineEdit()->sizeHint().width());
    m_binding->bind(kNumber, QStringLiteral("Порядковый номер заседания Административной комиссии"), m_number);

    m_next = new QToolButton(this);
    m_next->setObjectName(QStringLiteral("btnNextNumber"));
    m_next->setText(QStringLiteral("+"));
    m_next->setToolTip(QStringLiteral("Автоматическая генерация номера заседания комиссии"));
    connect(m_next, &QToolButton::clicked, this, &TfAdd_Spisok_Komiss::takeNextNumber);
    m_current = new QToolButton(this);
    m_current->setObjectName(QStringLiteral("btnCurrentNumber"));
    m_current->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    m_current->setToolTip(QStringLiteral("Текущий порядковый номер заседания комиссии"));
    connect(m_current, &QToolButton::clicked, this, &TfAdd_Spisok_Komiss::showCurrentNumber);

    auto *form = new QFormLayout;
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    form->addRow(QStringLiteral("Дата заседания комиссии"), m_date);
    form->addRow(QStringLiteral("Точное время начала заседания комиссии"), m_time);
    auto *numberRow = new QHBoxLayout;
    numberRow->addWidget(m_number);
    numberRow->addWidget(m_next);
    numberRow->addWidget(m_current);
    numberRow->addStretch(1);
    form->addRow(QStringLiteral("Порядковый номер заседания Административной комиссии"), numberRow);
    m_date->setMaximumWidth(m_date->sizeHint().width());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfAdd_Spisok_Komiss::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfAdd_Spisok_Komiss::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);

    // The row as the list left it.
    m_binding->load();
    // D_KOMISS holds date and time together. A null or invalid value leaves the date empty and the
    // time at midnight.
    const QDateTime when = m_meetings->value(kWhen).toDateTime();
    m_date->setDate(when.isValid() ? when.date() : QDate());
    m_time->setTime(when.isValid() ? when.time() : QTime(0, 0));
    // The size is fixed at no less than 420 pixels wide, with the height taken from the layout.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

TfAdd_Spisok_Komiss::~TfAdd_Spisok_Komiss() = default;

void TfAdd_Spisok_Komiss::takeNextNumber()
{
    // nullopt means NEXT_N_KOMISS gave no number. The error box is shown and the number box keeps
    // its value.
    const std::optional<int> next = m_rules.nextNumber();
    if (!next) {
        ui::dialogs().message(this, ui::Dialogs::Icon::Critical, QStringLiteral("Ошибка!"),
                              QStringLiteral("Внимание! Процедура автоматической генерации \r\nпорядкового номера заседания "
                                             "административной комиссии \r\nбыла завершена некорректно!"),
                              QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // A number from the server replaces whatever was typed in the box.
    m_binding->setValue(kNumber, *next);
}

void TfAdd_Spisok_Komiss::showCurrentNumber()
{
    // The number is read at each click, so the box shows the value as it is at that moment, not as
    // it was when the dialog opened.
    const int current = m_dm.Curent_N_Komiss();
    ui::dialogs().message(this, ui::Dialogs::Icon::Information, QStringLiteral("Информационное окно"),
                          QStringLiteral("Текущий порядковый номер заседания кимиссии - ") + QString::number(current),
                          QMessageBox::Ok, QMessageBox::Ok);
}

bool TfAdd_Spisok_Komiss::save()
{
    // Format checks of the date and of the bound number come first, so a malformed entry is
    // reported before the empty-date rule.
    if (!m_date->check() || !m_binding->validate())
        return false;
    // A meeting is heard on a day: without one the cases put on it would
    // get no hearing date.
    if (m_date->isEmpty()) {
        ui::dialogs().warning(this, QStringLiteral("Не указана дата заседания комиссии!"));
        m_date->setFocus();
        return false;
    }
    // The bound number is written into the row first and the timestamp second; a failing write
    // stops before anything is posted.
    if (!m_binding->store())
        return false;
    const QTime time = m_time->time();
    // Seconds and milliseconds are dropped, so the timestamp is in whole minutes: a time of
    // 10:30:45 is stored as 10:30:00.
    if (!m_meetings->setValue(kWhen, QDateTime(m_date->date(), QTime(time.hour(), time.minute()))))
        return false;
    return m_rules.saveMeeting();  // refused: the data module has said why, the values stay for mending
}

void TfAdd_Spisok_Komiss::accept()
{
    // On false the dialog stays open with the values as they were entered.
    if (save())
        QDialog::accept();
}

} // namespace zelvar
