/*
 * Lays out the legal-entity offender form from OffenderForm's editor factories, each bound by
 * column name to the offender record. The factories take a column, a caption and, for text
 * editors, a number sized to the field, and label pairs a caption with its editor. Rows are placed
 * by FieldGrid: whole gives one editor the full width, pair sets two captioned editors side by
 * side, and row holds one. The form stacks the load row, the entity's name and address, a row with
 * the registration data beside the head's name, the head's identity document, and the payer id row
 * at the foot.
 */
#include "cases/tf_ur_lic.h"

#include "ui/form_binding.h"
#include "ui/lookup_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zelvar {

TfUrLic::TfUrLic(TDM &dm, QWidget *parent)
    : OffenderForm(dm, true, parent)
{
    setObjectName(QStringLiteral("TfUrLic"));

    // ---- left: the entity ----
    auto *entity = new QGroupBox(QStringLiteral("Полное наименование юридического лица"), this);
    // The entity's full name gets a whole row, and the legal address and phone share the next.
    FieldGrid entityGrid(entity);
    QWidget *name = wrapped(QStringLiteral("NAIMUR"), QStringLiteral("Полное наименование юридического лица"), 40);
    QWidget *legalAddress = address(QStringLiteral("ADRESSUR"), QStringLiteral("Юридический адрес"), 20);
    QWidget *phone = text(QStringLiteral("TEL"), QStringLiteral("Телефон"), 20);
    entityGrid.whole(name);
    entityGrid.pair(label(QStringLiteral("Юридический адрес"), legalAddress), legalAddress,
                    label(QStringLiteral("Телефон"), phone), phone);

    auto *registration = new QGroupBox(QStringLiteral("Сведения о государственной регистрации"), this);
    // The state registration codes go two to a row, while the bank details take one row each.
    FieldGrid regGrid(registration);
    QWidget *ogrn = text(QStringLiteral("OGRN"), QStringLiteral("ОГРН"), 13);
    QWidget *inn = text(QStringLiteral("INN"), QStringLiteral("ИНН"), 12);
    QWidget *kpp = text(QStringLiteral("KPP"), QStringLiteral("КПП"), 9);
    QWidget *okpo = text(QStringLiteral("OKPO"), QStringLiteral("ОКПО"), 10);
    QWidget *okato = text(QStringLiteral("OKATO_UL"), QStringLiteral("ОКАТО"), 11);
    QWidget *okonh = text(QStringLiteral("OKONH"), QStringLiteral("ОКОНХ"), 14);
    QWidget *account = text(QStringLiteral("RS"), QStringLiteral("Р/С"), 20);
    QWidget *corr = text(QStringLiteral("KS"), QStringLiteral("К/С"), 20);
    QWidget *bank = text(QStringLiteral("BANK"), QStringLiteral("Банк"), 20);
    QWidget *bik = text(QStringLiteral("BIK"), QStringLiteral("БИК"), 10);
    regGrid.pair(label(QStringLiteral("ОГРН"), ogrn), ogrn, label(QStringLiteral("ОКПО"), okpo), okpo);
    regGrid.pair(label(QStringLiteral("ИНН"), inn), inn, label(QStringLiteral("КПП"), kpp), kpp);
    regGrid.pair(label(QStringLiteral("ОКАТО"), okato), okato, label(QStringLiteral("ОКОНХ"), okonh), okonh);
    regGrid.row(label(QStringLiteral("Р/С"), account), account);
    regGrid.row(label(QStringLiteral("К/С"), corr), corr);
    regGrid.row(label(QStringLiteral("Банк"), bank), bank);
    regGrid.row(label(QStringLiteral("БИК"), bik), bik);
    // Given an alignment, these editors keep their own size, left-aligned, instead of stretching
    // across the grid cell.
    for (QWidget *w : {account, corr, bik})
        regGrid.layout()->setAlignment(w, Qt::AlignLeft);

    // ---- right: the head ----
    auto *head = new QGroupBox(QStringLiteral("Ф.И.О. руководителя юридического лица (законного представителя)"), this);
    FieldGrid headGrid(head);
    // The base form's name rows serve the head of the entity.
    addNameRows(headGrid);

    auto *document = new QGroupBox(
        QStringLiteral("Документ, удостоверяющий личность руководителя юридического лица (законного представителя)"), this);
    FieldGrid docGrid(document);
    // The document's kind is chosen from a lookup list, unlike the free-typed series and number.
    ui::LookupBox *kind = documentKind(QStringLiteral("Документ"));
    QWidget *series = text(QStringLiteral("PASP_SERIA"), QStringLiteral("Серия"), 10);
    QWidget *number = text(QStringLiteral("PASP_NOMER"), QStringLiteral("Номер док-та"), 10);
    QWidget *issued = date(QStringLiteral("PASP_DVIDACH"), QStringLiteral("Дата выдачи"));
    QWidget *issuedByBox = issuedBy(QStringLiteral("Кем выдан"), 20);
    docGrid.pair(label(QStringLiteral("Документ"), kind), kind, label(QStringLiteral("Дата выдачи"), issued), issued);
    docGrid.pair(label(QStringLiteral("Серия"), series), series, label(QStringLiteral("Номер док-та"), number), number);
    docGrid.row(label(QStringLiteral("Кем выдан"), issuedByBox), issuedByBox);
    // The issue date keeps its own width at the left of its cell, as the bank fields do above.
    docGrid.layout()->setAlignment(issued, Qt::AlignLeft);

    // The long titles of the head's groups want the width: the entity and
    // the document span the form, registration and the head share a row.
    auto *columns = new QHBoxLayout;
    // Equal stretch factors split the row's width between the two groups. Top alignment stops the
    // shorter group from stretching to the taller one's height.
    columns->addWidget(registration, 1, Qt::AlignTop);
    columns->addSpacing(8);
    columns->addWidget(head, 1, Qt::AlignTop);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(loadRow());
    layout->addWidget(entity);
    layout->addLayout(columns);
    layout->addWidget(document);
    // The stretch takes any extra height, keeping the payer id row at the bottom of the form.
    layout->addStretch();
    layout->addWidget(payerIdRow());

    followPatronymic();
}

// Focuses the entity's name editor, found through the binding by its column. If no editor is bound
// to NAIMUR, focus stays where it was.
void TfUrLic::focusFirst()
{
    if (QWidget *name = binding().editor(QStringLiteral("NAIMUR")))
        name->setFocus();
}

} // namespace zelvar
