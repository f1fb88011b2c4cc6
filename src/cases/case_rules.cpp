/*
 * Holds the rules of the case card, all applied to the current row of dReg_post through the data
 * module. These cover registering a case with its protocol document, clearing the fine with the
 * punishment, building the UIN and the payer identifier, filling in sex from the patronymic, and
 * building list presets for the repeated-offence check and for earlier cases. Methods that change
 * the card first check that the row is being inserted or edited. They report problems to the user
 * through prompts() and give back an optional or a bool rather than throwing. Registration is the
 * one multi-step change: it writes both the case and its first document in one UnitOfWork, and
 * puts the user's typed values back if that unit fails.
 */
#include "cases/case_rules.h"

#include "data/data_module.h"
#include "data/dataset.h"
#include "data/unit_of_work.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zelvar {

namespace {

const QString kErrorCaption = QStringLiteral("Ошибка!");
// Shown when registration is asked for on a card that is not being edited or that already has a
// number in NN. kRegistrationError is shown when no next number can be had.
const QString kViewModeError = QStringLiteral("Внимание! Карточка дела открыта в режиме просмотра!\r\n"
                                              "Процедура регистрации нового дела \r\nоб АП была завершена некорректно!");
const QString kRegistrationError = QStringLiteral("Внимание! Процедура регистрации нового дела \r\nоб АП была завершена некорректно!");

// A value as text, without the blanks a CHAR column or a careless typist adds.
QString text(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }

std::optional<Decimal> toDecimal(const QVariant &v)
{
    // A Decimal held in the variant is taken as is. Anything else goes through Decimal::parse, so
    // an unparsable value gives nullopt.
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    return Decimal::parse(v.toString());
}

} // namespace

CaseRules::CaseRules(TDM &dm) : m_dm(dm) {}

Dataset &CaseRules::record() const { return *m_dm.dataset(QStringLiteral("dReg_post")); }

bool CaseRules::editing() const
{
    // Only Insert and Edit count. The changing methods below check this before they write.
    const Dataset::State s = record().state();
    return s == Dataset::State::Insert || s == Dataset::State::Edit;
}

// Every registration refusal goes to the user as an error with the same caption.
void CaseRules::refuseRegistration(const QString &reason) { m_dm.prompts().error(reason, kErrorCaption); }

// ---- registration ----

QList<CaseRules::MissingField> CaseRules::missingForRegistration(const Dataset &record)
{
    // These five fields are always required; the rest depend on who the offender is.
    QList<MissingField> required{
        {QStringLiteral("N_PROTOKOL"), QStringLiteral("Номер протокола")},
        {QStringLiteral("DATA_SOST_PROT"), QStringLiteral("Дата составления протокола")},
        {QStringLiteral("DATA_PAST_PROT"), QStringLiteral("Дата поступления протокола")},
        {QStringLiteral("UPOLNOM"), QStringLiteral("Уполномоченное лицо")},
        {QStringLiteral("ID_SP_ST"), QStringLiteral("Статья")},
    };
    const QVariant subject = record.value(QStringLiteral("NARUSHEN"));
    // NARUSHEN 0 marks a legal entity, which needs its full name. NULL or any other value asks for
    // surname and first name instead.
    if (!subject.isNull() && subject.toInt() == 0)
        required.append({QStringLiteral("NAIMUR"), QStringLiteral("Полное наименование юридического лица")});
    else
        required.append({{QStringLiteral("FAM"), QStringLiteral("Фамилия")}, {QStringLiteral("NAME"), QStringLiteral("Имя")}});
    QList<MissingField> missing;
    for (const MissingField &f : std::as_const(required))
        if (text(record.value(f.column)).isEmpty())
            missing.append(f);
    return missing;
}

std::optional<int> CaseRules::registerCase()
{
    Dataset &reg = record();
    Dataset &docs = *m_dm.dataset(QStringLiteral("dDoc_Delo"));
    // A case with a number is already registered, so registering it again is refused, as is
    // registering a card that is only being viewed.
    if (!editing() || !reg.value(QStringLiteral("NN")).isNull()) {
        refuseRegistration(kViewModeError);
        return std::nullopt;
    }
    // Every missing field is named in one message, joined with commas and line breaks.
    if (const QList<MissingField> missing = missingForRegistration(reg); !missing.isEmpty()) {
        QStringList names;
        for (const MissingField &f : missing)
            names << QStringLiteral("«%1»").arg(f.label);
        refuseRegistration(QStringLiteral("Для регистрации дела не заполнены сведения:\r\n%1.\r\nДело не зарегистрировано.")
                               .arg(names.join(QStringLiteral(",\r\n"))));
        return std::nullopt;
    }
    // The documents dataset must be open to append the protocol document. A failure to open it
    // ends here without a message of its own.
    if (!docs.isOpen() && !docs.open())
        return std::nullopt;

    // The protocol number goes into the document's number; a database made
    // before that column was widened would cut it, so it is refused instead.
    const QString protocol = reg.value(QStringLiteral("N_PROTOKOL")).toString();
    // A length of 0 means no known width and skips the check. With a width of 20, a 25-character
    // protocol number is refused.
    const int nDocWidth = docs.fields().at(docs.fieldIndex(QStringLiteral("N_DOC"))).length;
    if (nDocWidth > 0 && protocol.size() > nDocWidth) {
        refuseRegistration(QStringLiteral("Номер протокола \"%1\" длиннее %2 знаков, отведенных в базе данных номеру "
                                          "документа дела.\r\nОбновите базу данных сценарием обновления до версии 2.3.0.\r\n"
                                          "Дело не зарегистрировано.")
                               .arg(protocol)
                               .arg(nDocWidth));
        return std::nullopt;
    }
    // Counts the rows of the protocol kind. A failed read ends without a message of its own; no
    // row or a count of 0 is refused below.
    const auto kind = m_dm.readRow(QStringLiteral("dSp_Vid_Doc_Delo"),
                                   QStringLiteral("select count(*) from SP_VID_DOC_DELO where ID = :ID"), {{"ID", kProtocolKind}});
    if (!kind)
        return std::nullopt;
    // A registered case always has its protocol document.
    if (kind->isEmpty() || kind->front().toInt() == 0) {
        refuseRegistration(QStringLiteral("В справочнике видов документов дела нет вида %1 (протокол об административном "
                                          "правонарушении).\r\nДело не зарегистрировано.")
                               .arg(kProtocolKind));
        return std::nullopt;
    }
    // nextNdoc gives the next case number; without one, the case stays unregistered.
    const std::optional<int> number = m_dm.nextNdoc();
    if (!number) {
        refuseRegistration(kRegistrationError);
        return std::nullopt;
    }

    // What the user typed, to be put back if the unit fails: a failed unit
    // returns the cached rows to what the database holds.
    const bool inserting = reg.state() == Dataset::State::Insert;
    // Taken before NN and STATUS_DELO are set below, so restoring these values brings the card
    // back without those two.
    const TypedValues typed = typedValues(reg);

    bool committed = false;
    {
        // Both posts and the commit happen inside this scope, so restoreTyped runs only after the
        // unit has ended.
        UnitOfWork unit(m_dm, QStringLiteral("spRegister_Delo"));
        // NN and the status are set before post, so the case row is written as registered in the
        // same unit as its document.
        reg.setValue(QStringLiteral("NN"), *number);
        reg.setValue(QStringLiteral("STATUS_DELO"), kStatusRegistered);
        // The case is posted before the document is appended, and the document's ID_REG is read
        // from the case after that post.
        if (reg.post() && docs.append()) {
            docs.setValue(QStringLiteral("ID_REG"), reg.value(QStringLiteral("ID")));
            docs.setValue(QStringLiteral("TIP_DOC"), kProtocolKind);
            docs.setValue(QStringLiteral("DATA_DOC"), reg.value(QStringLiteral("DATA_SOST_PROT")));
            // An empty protocol number is stored as NULL rather than as an empty string.
            docs.setValue(QStringLiteral("N_DOC"), protocol.isEmpty() ? QVariant() : QVariant(protocol));
            if (docs.post())
                committed = unit.commit();
        }
        // Edits still open in either dataset are cancelled, the document first, before the unit
        // ends.
        if (!committed) {
            if (docs.state() != Dataset::State::Browse)
                docs.cancel();
            if (reg.state() != Dataset::State::Browse)
                reg.cancel();
        }
    }
    if (committed)
        return number;

    // Back to the card as it was: the new case unwritten, or the edit with
    // the user's values, neither with the number.
    restoreTyped(reg, typed, inserting);
    return std::nullopt;
}

bool CaseRules::isRegistered(const Dataset &record)
{
    const QVariant status = record.value(QStringLiteral("STATUS_DELO"));
    // Registered means either a number is set, or a status is present, not blank and not
    // kStatusEntered. A NULL or blank status leaves NN alone to decide.
    return !record.value(QStringLiteral("NN")).isNull()
           || (!status.isNull() && !status.toString().trimmed().isEmpty() && status.toInt() != kStatusEntered);
}

bool CaseRules::isWritten(const Dataset &record)
{
    // A row being inserted does not count as written, even if it already holds an ID.
    return !record.value(QStringLiteral("ID")).isNull() && record.state() != Dataset::State::Insert;
}

CaseRules::TypedValues CaseRules::typedValues(const Dataset &record)
{
    TypedValues typed;
    // Only writable data fields are kept, in field order.
    for (const Field &f : record.fields())
        if (f.kind == Field::Kind::Data && f.writable)
            typed.emplace_back(f.name, record.value(f.name));
    return typed;
}

void CaseRules::restoreTyped(Dataset &record, const TypedValues &typed, bool inserting)
{
    // An insert starts a new row again; an edit reopens the current one. If that fails, nothing is
    // restored.
    if (!(inserting ? record.append() : record.edit()))
        return;
    for (const auto &[name, value] : typed) {
        if (inserting && name == QLatin1String("ID"))
            continue;  // the key is taken again by the next write
        // Only values that differ from what the row holds now are set, so fields that are already
        // equal are left untouched.
        if (record.value(name) != value)
            record.setValue(name, value);
    }
}

// ---- punishment ----

bool CaseRules::fineApplies(const QVariant &punishment)
{
    // A NULL or invalid punishment never means a fine.
    return !punishment.isNull() && punishment.isValid() && punishment.toInt() == kPunishmentFine;
}

bool CaseRules::applyPunishment()
{
    Dataset &reg = record();
    const bool fine = fineApplies(reg.value(QStringLiteral("VID_NAKAZAN")));
    // Any punishment other than a fine drops a fine sum already entered, but only while editing.
    // The result is returned even when nothing could be changed.
    if (!fine && editing() && !reg.value(QStringLiteral("SUMM_SHTRAF")).isNull())
        reg.setValue(QStringLiteral("SUMM_SHTRAF"), QVariant());
    return fine;
}

void CaseRules::clearPunishment()
{
    if (!editing())
        return;
    // Clearing the punishment also clears the fine sum, through applyPunishment.
    record().setValue(QStringLiteral("VID_NAKAZAN"), QVariant());
    applyPunishment();
}

// ---- UIN ----

std::optional<QString> CaseRules::uin(int caseId)
{
    // The UIN is the value of the URN parameter, run through the database's hextoint and padded to
    // 8 digits, then the case ID padded to 16, then a check digit that check_digit computes over
    // those 24 characters. Case 42 gives 0000000000000042 as its middle part.
    const auto row = m_dm.readRow(
        QStringLiteral("qGen_UIN"),
        QStringLiteral("select lpad(dec_st, 8, '0')||lpad(cast(:p_id as VARCHAR(16)), 16, '0')||(select kod from "
                       "check_digit(lpad(dec_st, 8, '0')||lpad(cast(:p_id as VARCHAR(16)), 16, '0'))) AS \"UIN\" from "
                       "hextoint((select value_param from params where name='URN'))"),
        {{"p_id", QString::number(caseId)}});
    // A failed read, no row and a NULL value all give nullopt.
    if (!row || row->isEmpty() || row->front().isNull())
        return std::nullopt;
    return row->front().toString();
}

bool CaseRules::generateUin()
{
    Dataset &reg = record();
    const QVariant id = reg.value(QStringLiteral("ID"));
    if (!editing())
        return false;
    // The identifier is built from the case's key, which a new case gets
    // with its first write.
    if (id.isNull()) {
        m_dm.prompts().warning(QStringLiteral("УИН формируется по коду записи дела.\r\n"
                                              "Сохраните или зарегистрируйте дело и повторите действие."));
        return false;
    }
    const std::optional<QString> value = uin(id.toInt());
    if (!value)
        return false;
    // Returns whatever setValue returns, so a refused write gives false.
    return reg.setValue(QStringLiteral("UIN"), *value);
}

// ---- offender ----

QString CaseRules::naturalPayerId(const QString &docCode, const QString &series, const QString &number,
                                  const QString &countryCode)
{
    // Series and number are padded in front with zeros to 20 characters together: series "4510"
    // and number "123456" get 10 zeros. Longer ones are kept whole, not cut.
    const qsizetype zeros = std::max<qsizetype>(0, 20 - series.size() - number.size());
    return docCode + QString(zeros, QLatin1Char('0')) + series + number + countryCode;
}

// A legal entity's identifier is the digit 2 followed by INN and KPP as given, with no padding.
QString CaseRules::legalPayerId(const QString &inn, const QString &kpp) { return QStringLiteral("2") + inn + kpp; }

// value reads a column by name, so the same rules apply to the card's row or to any other source
// of offender data the caller passes in.
std::optional<QString> CaseRules::payerId(bool legal, const std::function<QVariant(const QString &)> &value)
{
    QString id;
    if (legal) {
        id = legalPayerId(text(value(QStringLiteral("INN"))), text(value(QStringLiteral("KPP"))));
    } else {
        // For a person, the document and citizenship codes are looked up by their IDs. A failed
        // read or a missing row leaves the code empty and ends with the warning below.
        const auto doc = m_dm.readRow(QStringLiteral("dSp_Doc"), QStringLiteral("select KOD_DOC from SP_DOC where ID = :ID"),
                                      {{"ID", value(QStringLiteral("DOC"))}});
        const auto country = m_dm.readRow(QStringLiteral("dSP_Nationality"),
                                          QStringLiteral("select KOD from SP_NATIONALITY where ID = :ID"),
                                          {{"ID", value(QStringLiteral("NATIONALITY"))}});
        const QString docCode = doc && !doc->isEmpty() ? text(doc->front()) : QString();
        const QString countryCode = country && !country->isEmpty() ? text(country->front()) : QString();
        if (docCode.isEmpty() || countryCode.isEmpty()) {
            m_dm.prompts().warning(QStringLiteral("Для идентификатора плательщика нужны код документа, удостоверяющего "
                                                  "личность, и код гражданства.\r\nВыберите документ и гражданство "
                                                  "из справочников."));
            return std::nullopt;
        }
        id = naturalPayerId(docCode, text(value(QStringLiteral("PASP_SERIA"))), text(value(QStringLiteral("PASP_NOMER"))),
                            countryCode);
    }
    const Dataset &reg = record();
    // A width of 0 skips the check. An identifier longer than the column is refused rather than
    // cut.
    const int width = reg.fields().at(reg.fieldIndex(QStringLiteral("IP_GISGMP"))).length;
    if (width > 0 && id.size() > width) {
        m_dm.prompts().warning(QStringLiteral("Идентификатор плательщика \"%1\" длиннее %2 знаков.\r\n"
                                              "Проверьте введенные сведения.")
                                   .arg(id)
                                   .arg(width));
        return std::nullopt;
    }
    return id;
}

bool CaseRules::generatePayerId()
{
    Dataset &reg = record();
    if (!editing())
        return false;
    const QVariant subject = reg.value(QStringLiteral("NARUSHEN"));
    // NARUSHEN 0 selects the legal-entity form, as in missingForRegistration.
    const std::optional<QString> id =
        payerId(!subject.isNull() && subject.toInt() == 0, [&reg](const QString &column) { return reg.value(column); });
    return id && reg.setValue(QStringLiteral("IP_GISGMP"), *id);
}

QString CaseRules::sexFromPatronymic(const QString &patronymic, const QString &current)
{
    // The patronymic is trimmed and lowercased, so trailing blanks or capitals do not hide the
    // ending. A patronymic shorter than two letters, or with any other ending, keeps current.
    const QString ending = patronymic.trimmed().right(2).toLower();
    if (ending == QStringLiteral("на"))
        return QStringLiteral("Ж");
    if (ending == QStringLiteral("ич"))
        return QStringLiteral("М");
    return current;
}

void CaseRules::applySexFromPatronymic()
{
    if (!editing())
        return;
    Dataset &reg = record();
    const QString current = reg.value(QStringLiteral("SEX")).toString();
    const QString sex = sexFromPatronymic(reg.value(QStringLiteral("OTCH")).toString(), current);
    // The field is written only when the derived value differs from the one held now.
    if (sex != current)
        reg.setValue(QStringLiteral("SEX"), sex);
}

QStringList CaseRules::offenderColumns(bool legal)
{
    // The legal-entity list also carries person columns, such as name and identity document, next
    // to the company's own.
    if (legal)
        return {QStringLiteral("NAIMUR"), QStringLiteral("INN"),        QStringLiteral("KPP"),          QStringLiteral("TEL"),
                QStringLiteral("ADRESSUR"), QStringLiteral("RS"),       QStringLiteral("KS"),           QStringLiteral("BANK"),
                QStringLiteral("BIK"),    QStringLiteral("OKONH"),      QStringLiteral("OGRN"),         QStringLiteral("OKPO"),
                QStringLiteral("OKATO_UL"), QStringLiteral("FAM"),      QStringLiteral("NAME"),         QStringLiteral("OTCH"),
                QStringLiteral("SEX"),    QStringLiteral("DOC"),        QStringLiteral("PASP_SERIA"),   QStringLiteral("PASP_NOMER"),
                QStringLiteral("PASP_DVIDACH"), QStringLiteral("PASP_VIDAN")};
    return {QStringLiteral("FAM"),       QStringLiteral("NAME"),       QStringLiteral("OTCH"),       QStringLiteral("SEX"),
            QStringLiteral("DATA_ROJDEN"), QStringLiteral("M_ROJDEN"), QStringLiteral("ADRESSMG"),   QStringLiteral("ADRESSREG"),
            QStringLiteral("DOMTEL"),    QStringLiteral("DOC"),        QStringLiteral("PASP_SERIA"), QStringLiteral("PASP_NOMER"),
            QStringLiteral("PASP_DVIDACH"), QStringLiteral("PASP_VIDAN"), QStringLiteral("MESTO_RAB"), QStringLiteral("ADRESSMR"),
            QStringLiteral("DOLGNOST"),  QStringLiteral("TEL"),        QStringLiteral("SEM"),        QStringLiteral("ZP"),
            QStringLiteral("IGDV")};
}

std::optional<QVariantMap> CaseRules::offenderOf(const QVariant &caseId)
{
    // The case is passed as P_ID, and the result is whatever readRecord gives, nullopt included.
    return m_dm.readRecord(QStringLiteral("dReg_post"), QStringLiteral("execute procedure GET_SVED_NARUSHIT (?P_ID)"),
                           {{QStringLiteral("P_ID"), caseId}});
}

// ---- repeated offence ----

QStringList CaseRules::repeatCheckColumns()
{
    return {QStringLiteral("ID"),           QStringLiteral("DATA_PAST_PROT"), QStringLiteral("DATA_RASS_PROT"),
            QStringLiteral("NAIMNARUSHITEL"), QStringLiteral("ADRESS"),       QStringLiteral("NAIM_ST_SOCR"),
            QStringLiteral("VID_NAKAZAN"),  QStringLiteral("SUMM_SHTRAF"),    QStringLiteral("VID_DOC"),
            QStringLiteral("NOMER_POST"),   QStringLiteral("DATA_POST")};
}

std::optional<QDateTime> CaseRules::parseHearingDate(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    // A date-time is taken as is and a date becomes its midnight. Anything else is read as text.
    if (value.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime dt = value.toDateTime();
        return dt.isValid() ? std::optional(dt) : std::nullopt;
    }
    if (value.metaType() == QMetaType::fromType<QDate>()) {
        const QDate d = value.toDate();
        return d.isValid() ? std::optional(QDateTime(d, QTime(0, 0))) : std::nullopt;
    }
    const QString s = value.toString().trimmed();
    // The three day.month.year forms are tried in turn. A text with no time gives midnight, and
    // one that matches none gives nullopt.
    for (const char *format : {"dd.MM.yyyy hh:mm:ss", "dd.MM.yyyy hh:mm", "dd.MM.yyyy"}) {
        const QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(format));
        if (dt.isValid())
            return dt;
    }
    return std::nullopt;
}

std::optional<QList<PresetCondition>> CaseRules::repeatCheckConditions(const QVariant &hearingDate)
{
    const std::optional<QDateTime> hearing = parseHearingDate(hearingDate);
    if (!hearing) {
        // A hearing date that cannot be read stops the check with an error, rather than searching
        // without a date range.
        m_dm.prompts().error(QStringLiteral("Некорректный ввод даты рассмотрения!"), kErrorCaption);
        return std::nullopt;
    }
    const Dataset &reg = record();
    const QVariant subject = reg.value(QStringLiteral("NARUSHEN"));
    QString name, address;
    // A legal entity is matched by its full name and legal address. A person is matched by
    // surname, first name and patronymic joined with single blanks, skipping empty parts, and by
    // the address in ADRESSMG.
    if (!subject.isNull() && subject.toInt() == 0) {
        name = text(reg.value(QStringLiteral("NAIMUR")));
        address = text(reg.value(QStringLiteral("ADRESSUR")));
    } else {
        QStringList parts;
        for (const char *column : {"FAM", "NAME", "OTCH"}) {
            const QString part = text(reg.value(QString::fromLatin1(column)));
            if (!part.isEmpty())
                parts << part;
        }
        name = parts.join(QLatin1Char(' '));
        address = text(reg.value(QStringLiteral("ADRESSMG")));
    }
    // A year and ten days back: an offence repeated within a year of the
    // decision, with the days its entry into force takes.
    return QList<PresetCondition>{
        {QStringLiteral("ID_SP_ST"), QStringLiteral("совпадает"), {reg.value(QStringLiteral("ID_SP_ST"))}},
        {QStringLiteral("VID_NAKAZAN"), QStringLiteral("из перечня"), {kPunishmentFine, kPunishmentWarning}},
        {QStringLiteral("NARUSHEN"), QStringLiteral("из перечня"), {subject}},
        {QStringLiteral("PR_RASS"), QStringLiteral("равно"), {1}},
        {QStringLiteral("DATA_POST"), QStringLiteral("в диапазоне"), {hearing->addDays(-375), *hearing}},
        {QStringLiteral("NAIMNARUSHITEL"), QStringLiteral("содержит"), {name}},
        {QStringLiteral("ADRESS"), QStringLiteral("содержит"), {address}},
    };
}

// ---- payments ----

std::optional<Decimal> CaseRules::paidSum(int caseId)
{
    const auto row = m_dm.readRow(QStringLiteral("dSpisok_Reg_Post"),
                                  QStringLiteral("select SUMM_PAYMENTS from SPISOK_REG_POST where ID = :ID"), {{"ID", caseId}});
    // A failed read gives nullopt. A case without payments, or with no row, counts as zero at two
    // places.
    if (!row)
        return std::nullopt;
    if (row->isEmpty() || row->front().isNull())
        return Decimal(0, 2);
    // Any other value goes through toDecimal and may still be nullopt when it cannot be parsed.
    return toDecimal(row->front());
}

ListPreset CaseRules::earlierCasePreset(int narushen)
{
    ListPreset preset;
    preset.columns = {QStringLiteral("ID"), QStringLiteral("DATA_RASS_PROT"), QStringLiteral("NAIMNARUSHITEL"),
                      QStringLiteral("ADRESS"), QStringLiteral("NAIM_ST_SOCR"), QStringLiteral("VID_NAKAZAN"),
                      QStringLiteral("SUMM_SHTRAF")};
    // NARUSHEN 0 finds earlier legal-entity cases; any other value finds cases with NARUSHEN 1 or
    // 2.
    preset.conditions = {narushen == 0 ? PresetCondition{QStringLiteral("NARUSHEN"), QStringLiteral("равно"), {0}}
                                       : PresetCondition{QStringLiteral("NARUSHEN"), QStringLiteral("из перечня"), {1, 2}}};
    // Rows are sorted by ID from the largest down.
    preset.descendingBy = QStringLiteral("ID");
    return preset;
}

} // namespace zelvar
