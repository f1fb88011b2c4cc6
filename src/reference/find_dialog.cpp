/*
 * A find prompt for a directory window: the text edit enables "Найти далее" only while it holds
 * text, and each press hands that text to the search callback the window set. A true answer closes
 * the dialog with OK; a false one leaves it open, and "Отмена" rejects it.
 */
#include "reference/find_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvar::reference {

FindDialog::FindDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("Найти"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("FindText"));
    // About 36 average characters wide in the dialog's font.
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    auto *label = new QLabel(QStringLiteral("Что:"), this);
    label->setBuddy(m_edit);

    auto *buttons = new QDialogButtonBox(Qt::Vertical, this);
    m_find = buttons->addButton(QStringLiteral("Найти далее"), QDialogButtonBox::ActionRole);
    m_find->setObjectName(QStringLiteral("FindNext"));
    m_find->setDefault(true);
    // Starts disabled because the edit starts empty; setText() fires textChanged and so enables
    // it.
    m_find->setEnabled(false);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("FindCancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_find, &QPushButton::clicked, this, &FindDialog::findNext);
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_find->setEnabled(!t.isEmpty()); });

    auto *row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_edit, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(row);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(buttons);
}

void FindDialog::setText(const QString &text)
{
    m_edit->setText(text);
    // Selected so the user can type over the previous text at once.
    m_edit->selectAll();
}

QString FindDialog::text() const
{
    return m_edit->text();
}

void FindDialog::findNext()
{
    // With empty text or no search set a press does nothing and the dialog stays open.
    if (m_edit->text().isEmpty() || !m_search)
        return;
    // A false answer leaves the dialog open for another try.
    if (m_search(m_edit->text()))
        accept();
}

} // namespace zelvar::reference
