#include "app/tf_test_dll.h"

#include "data/database_creator.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zelvar {

TfTestDll::TfTestDll(const QString &foundVersion, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfTestDll"));
    setWindowTitle(QStringLiteral("Выполнение SQL скриптов над базой данных документов"));
    auto *label = new QLabel(
        QStringLiteral("База данных имеет версию «%1», программе нужна версия %2.\n\n"
                       "Базу данных нужно обновить скриптами обновления (папка db программы) "
                       "до запуска программы. Обратитесь к администратору.")
            .arg(foundVersion, QLatin1String(DatabaseCreator::kSchemaVersion)),
        this);
    label->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(buttons);
    setFixedSize(520, 200);
}

} // namespace zelvar
