/*
 * Builds the offender form for a natural person from editor helpers inherited from OffenderForm,
 * each bound to a column of the case record through binding(). The fields sit in two columns: the
 * person and the identity document on the left, and home, family and work on the right. The
 * inherited load row is placed above them and the payer id row below. prepareNewCase gives marital
 * status a default whenever it has no value.
 */
#include "cases/tf_fiz_lic.h"

#include "data/dataset.h"
#include "ui/form_binding.h"
#include "ui/lookup_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zelvar {

TfFizLic::TfFizLic(TDM &dm, QWidget *parent)
    : OffenderForm(dm, false, parent)
{
    setObjectName(QStringLiteral("TfFizLic"));

    // ---- left: the person and the identity document ----
    auto *person = new QWidget(this);
    // FieldGrid puts a label and its editor on each row; pair puts two label and editor pairs side
    // by side on one row.
    FieldGrid personGrid(person);
    addNameRows(personGrid);
    QWidget *born = date(QStringLiteral("DATA_ROJDEN"), QStringLiteral("Дата рождения"));
    QWidget *bornAt = text(QStringLiteral("M_ROJDEN"), QStringLiteral("Место рождения"), 20);
    ui::LookupBox *country = citizenship(QStringLiteral("Гражданство"));
    personGrid.row(label(QStringLiteral("Дата рождения"), born), born);
    // Setting an alignment stops the date editor from stretching across its cell, so it keeps its
    // natural width.
    personGrid.layout()->setAlignment(born, Qt::AlignLeft);
    personGrid.row(label(QStringLiteral("Место рождения"), bornAt), bornAt);
    personGrid.row(label(QStringLiteral("Гражданство"), country), country);

    auto *document = new QGroupBox(QStringLiteral("Документ, удостоверяющий личность:"), this);
    FieldGrid docGrid(document);
    ui::LookupBox *kind = documentKind(QStringLiteral("Документ"));
    QWidget *series = text(QStringLiteral("PASP_SERIA"), QStringLiteral("Серия"), 10);
    QWidget *number = text(QStringLiteral("PASP_NOMER"), QStringLiteral("Номер док-та"), 10);
    QWidget *issued = date(QStringLiteral("PASP_DVIDACH"), QStringLiteral("Дата выдачи"));
    QWidget *issuedByBox = issuedBy(QStringLiteral("Кем выдан"), 20);
    docGrid.row(label(QStringLiteral("Документ"), kind), kind);
    docGrid.pair(label(QStringLiteral("Серия"), series), series, label(QStringLiteral("Номер док-та"), number), number);
    docGrid.row(label(QStringLiteral("Дата выдачи"), issued), issued);
    docGrid.row(label(QStringLiteral("Кем выдан"), issuedByBox), issuedByBox);
    docGrid.layout()->setAlignment(issued, Qt::AlignLeft);

    // ---- right: home, family and work ----
    auto *home = new QGroupBox(QStringLiteral("Адрес места жительства, дом.телефон"), this);
    FieldGrid homeGrid(home);
    QWidget *actual = address(QStringLiteral("ADRESSMG"), QStringLiteral("Фактический"), 20);
    QWidget *registered = address(QStringLiteral("ADRESSREG"), QStringLiteral("Регистрация"), 20);
    QWidget *homePhone = text(QStringLiteral("DOMTEL"), QStringLiteral("Дом. телефон"), 20);
    homeGrid.row(label(QStringLiteral("Фактический"), actual), actual);
    homeGrid.row(label(QStringLiteral("Регистрация"), registered), registered);
    homeGrid.row(label(QStringLiteral("Дом. телефон"), homePhone), homePhone);

    auto *family = new QWidget(this);
    FieldGrid familyGrid(family);
    // The stored values are 1 for "Да", 0 for "Нет" and kMaritalStatusUnknown (2) for "Не
    // установл.".
    QComboBox *married = binding().addValues(QStringLiteral("SEM"), QStringLiteral("Семейное положение"),
                                             {{QStringLiteral("Да"), 1}, {QStringLiteral("Нет"), 0},
                                              {QStringLiteral("Не установл."), kMaritalStatusUnknown}});
    QWidget *dependants = text(QStringLiteral("IGDV"), QStringLiteral("Количество иждивенцев"), 4);
    QWidget *pay = text(QStringLiteral("ZP"), QStringLiteral("З/П (пенсия)"), 12);
    familyGrid.row(label(QStringLiteral("Семейное положение"), married), married);
    familyGrid.row(label(QStringLiteral("Количество иждивенцев"), dependants), dependants);
    familyGrid.row(label(QStringLiteral("З/П (пенсия)"), pay), pay);
    // The cast gives the braced list one element type, QWidget*, because married is a QComboBox*.
    // Left alignment keeps these three short editors from stretching.
    for (QWidget *w : {static_cast<QWidget *>(married), dependants, pay})
        familyGrid.layout()->setAlignment(w, Qt::AlignLeft);

    auto *work = new QGroupBox(QStringLiteral("Сведения о работе"), this);
    FieldGrid workGrid(work);
    QWidget *place = text(QStringLiteral("MESTO_RAB"), QStringLiteral("Место работы"), 20);
    QWidget *post = text(QStringLiteral("DOLGNOST"), QStringLiteral("Должность"), 20);
    QWidget *phone = text(QStringLiteral("TEL"), QStringLiteral("Телефон"), 20);
    QWidget *workAddress = address(QStringLiteral("ADRESSMR"), QStringLiteral("Юр. адрес"), 20);
    QWidget *ogrn = text(QStringLiteral("OGRN"), QStringLiteral("ОГРНИП"), 15);
    QWidget *inn = text(QStringLiteral("INN"), QStringLiteral("ИНН"), 12);
    workGrid.row(label(QStringLiteral("Место работы"), place), place);
    workGrid.row(label(QStringLiteral("Должность"), post), post);
    workGrid.row(label(QStringLiteral("Телефон"), phone), phone);
    workGrid.row(label(QStringLiteral("Юр. адрес"), workAddress), workAddress);
    workGrid.pair(label(QStringLiteral("ОГРНИП"), ogrn), ogrn, label(QStringLiteral("ИНН"), inn), inn);

    auto *left = new QVBoxLayout;
    left->addWidget(person);
    left->addWidget(document);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(home);
    right->addWidget(family);
    right->addWidget(work);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    // The stretch factors 11 and 9 give the left column 55% of any spare width and the right
    // column 45%.
    columns->addLayout(left, 11);  // the names of identity documents are long
    columns->addSpacing(8);
    columns->addLayout(right, 9);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(loadRow());
    layout->addLayout(columns, 1);
    layout->addWidget(payerIdRow());

    followPatronymic();
}

void TfFizLic::focusFirst()
{
    // Focus goes to the surname editor only if the binding has one for "FAM"; otherwise focus is
    // left unchanged.
    if (QWidget *surname = binding().editor(QStringLiteral("FAM")))
        surname->setFocus();
}

void TfFizLic::prepareNewCase()
{
    // Into the editor and, while the record is open for writing, into the
    // record too, so that the order of this and load() does not matter.
    const QString sem = QStringLiteral("SEM");
    Dataset *record = binding().dataset();
    // The record is written only while it is in Insert or Edit state. Both the record and the
    // editor are written only when their value is null, so a status already present, such as 0, is
    // never overwritten with 2.
    const bool writing = record->state() == Dataset::State::Insert || record->state() == Dataset::State::Edit;
    if (writing && record->value(sem).isNull())
        record->setValue(sem, kMaritalStatusUnknown);
    if (binding().value(sem).isNull())
        binding().setValue(sem, kMaritalStatusUnknown);
}

} // namespace zelvar
