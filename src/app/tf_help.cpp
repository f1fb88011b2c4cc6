/*
 * A modal help window: a read-only text box with an always-visible scroll bar holds one help text,
 * which Show_Help fetches from the data module by number.
 */
#include "app/tf_help.h"

#include "data/data_module.h"
#include "ui/dialogs.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zelvar {

TfHelp::TfHelp(const QString &text, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfHelp"));
    setWindowTitle(QStringLiteral("Справка"));
    auto *box = new QPlainTextEdit(text, this);
    box->setObjectName(QStringLiteral("Memo"));
    box->setReadOnly(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    resize(560, 420);
}

QString TfHelp::text() const
{
    // Finds the text box made in the constructor, the dialog's only QPlainTextEdit.
    return findChild<QPlainTextEdit *>()->toPlainText();
}

void Show_Help(int number, QWidget *parent)
{
    TDM *dm = TDM::instance();
    // No data module and a number without text both lead to the warning.
    const std::optional<QString> text = dm ? dm->helpText(number) : std::nullopt;
    if (!text) {
        ui::dialogs().warning(parent, QStringLiteral("Справка к данному режиму не найдена!"));
        return;
    }
    TfHelp help(*text, parent);
    ui::dialogs().exec(&help);
}

} // namespace zelvar
