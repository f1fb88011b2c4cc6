/*
 * Builds the placeholder vocabulary for one case document. load reads the case row with its
 * directory joins, the chosen document of the kind, the parameters, the examined and case
 * documents, the notice, the motions and the commission members into members. loadAsIssued may
 * then overwrite the case's decision columns with the copy a later review kept, so the text shows
 * the decision as it stood when the document was issued. values() turns this state into a
 * PlaceholderValues set through the add*Values helpers, passing declensions to setComputed as
 * closures. conditions, underlinedBookmarks, commission, examinedDocuments and caseDocuments serve
 * the template's conditional blocks, bookmarks and tables, and each of them reads what load
 * stored.
 */
#include "documents/case_vocabulary.h"

#include "base/decimal.h"
#include "data/data_module.h"
#include "documents/document_wording.h"
#include "text/dates.h"
#include "text/name_parts.h"
#include "text/padeg.h"
#include "text/sum_in_words.h"

#include <QDateTime>
#include <QLocale>

namespace zelvar::documents {

namespace {

// The text a page choice shows when nothing is chosen; commission and signerPost treat it like an
// empty choice.
const QString kChooseFromList = QStringLiteral("Выбор из списка");

// An invalid variant and a database null both count as missing.
bool isNull(const QVariant &v) { return v.isNull() || !v.isValid(); }

// Accepts both date and date-time columns: a date-time gives its date part, and a null gives an
// invalid QDate.
QDate dateOf(const QVariant &v)
{
    if (isNull(v))
        return {};
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

// Only a date-time carries a time; a plain date or a null gives an invalid QTime, which is passed
// to formatTime as it is.
QTime timeOf(const QVariant &v)
{
    if (isNull(v) || v.metaType().id() != QMetaType::QDateTime)
        return {};
    return v.toDateTime().time();
}

QString dateText(const QVariant &v) { return formatDate(dateOf(v)); }

// A date-time value is written with its time, a plain date without.
QString dateTimeText(const QVariant &v)
{
    if (isNull(v))
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return formatDateTime(v.toDateTime());
    return formatDate(v.toDate());
}

using text::initial;

// "Фамилия Имя Отчество" with empty parts left out.
QString fullName(const QString &fam, const QString &name, const QString &otch)
{
    return text::joinNonEmpty({fam, name, otch}, QStringLiteral(" "));
}

// With no name and no patronymic only the trimmed surname remains, without a trailing blank;
// otherwise the surname, one blank and the initials text::initial gives.
QString surnameWithInitials(const QString &fam, const QString &name, const QString &otch)
{
    const QString initials = initial(name) + initial(otch);
    return initials.isEmpty() ? fam.trimmed() : fam.trimmed() + QLatin1Char(' ') + initials;
}

// The text before the first blank of a declined full name: the surname.
QString surnameOf(const QString &declined)
{
    // A name without a blank is returned whole.
    const qsizetype blank = declined.indexOf(QLatin1Char(' '));
    return blank < 0 ? declined : declined.left(blank);
}

// A Decimal variant is taken as it is; any other type goes through its text and Decimal::parse,
// which can give nullopt.
std::optional<Decimal> moneyOf(const QVariant &v)
{
    if (isNull(v))
        return std::nullopt;
    if (v.canConvert<Decimal>() && v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    return Decimal::parse(v.toString());
}

// An amount as the Russian fixed-point format writes it: "1521,30".
QString plainAmount(const Decimal &amount) { return wording::money(amount); }

// The receipt's amount: two decimals, empty for none or zero.
QString receiptAmount(const std::optional<Decimal> &amount)
{
    // Zero is compared at two decimals, so 0 and 0.00 both give an empty amount.
    if (!amount || amount->toString(2) == QLatin1String("0.00"))
        return {};
    return plainAmount(*amount);
}

// The letters' amount, as the Russian currency format writes it.
QString currencyAmount(const std::optional<Decimal> &amount)
{
    if (!amount)
        return {};
    // Unlike the receipt's amount, zero is written here as well, followed by " руб.".
    return wording::money(*amount) + QStringLiteral(" руб.");
}

// Kinds of documents whose templates carry the alternatives of a decision.
bool isDecision(int kind)
{
    // The same set picks the underlined stems in underlinedBookmarks, the "г.р." marking in
    // addPersonValues and the decision-date fallback in documentDate.
    switch (kind) {
    case 5: case 8: case 9: case 14: case 15: case 16: return true;
    default: return false;
    }
}

} // namespace

// An invalid date gives three empty strings; otherwise day 5 gives "5", not "05", the month comes
// in the genitive from text::monthGenitive, and the year is written in full.
DateParts dateParts(const QDate &date)
{
    if (!date.isValid())
        return {};
    return {QString::number(date.day()), text::monthGenitive(date), QString::number(date.year())};
}

CaseVocabulary::CaseVocabulary(TDM &dm) : m_dm(dm) {}

// A column absent from m_case gives an invalid QVariant, which text and category treat as null.
QVariant CaseVocabulary::at(const char *column) const { return m_case.value(QString::fromLatin1(column)); }

QString CaseVocabulary::text(const char *column) const
{
    const QVariant v = at(column);
    return isNull(v) ? QString() : v.toString().trimmed();
}

// -1 for a null NARUSHEN, so none of the category tests for 0, 1 or 2 match.
int CaseVocabulary::category() const
{
    const QVariant v = at("NARUSHEN");
    return isNull(v) ? -1 : v.toInt();
}

bool CaseVocabulary::hasDocument() const { return !m_document.isEmpty(); }

bool CaseVocabulary::load(const QVariant &caseId, int kind, QString *error, const QVariant &documentId)
{
    // Every failing step writes *error and returns false, so error must point to a string.
    m_kind = kind;
    const QString refused = QStringLiteral("Ошибка чтения данных дела из базы данных.");
    // Takes every REG_POST column plus prefixed columns from the left-joined directories; a
    // missing directory row leaves its *_ID column null, and the add*Values helpers test that
    // column before writing the group.
    const auto row = m_dm.readRecord(
        QStringLiteral("qVocabulary_Case"),
        QStringLiteral(
            "select R.*, ST.ID as ST_ID, ST.NAIM_ST_SOCR as ST_SOCR, KO.ID as KO_ID, KO.NAIM_ST as KO_NAIM, "
            "KO.NAIM_ST_SOCR as KO_SOCR, DK.ID as DK_ID, DK.NAIM_DOC, KB.KBK as KB_KBK, P.ID as P_ID, P.NAIM_POLUCHAT, "
            "P.INN as P_INN, P.KPP as P_KPP, P.NSCHET as P_NSCHET, P.OKATO as P_OKATO, B.ID as B_ID, B.BIK as B_BIK, "
            "B.NAIM as B_NAIM, B.KS as B_KS, S.ID as S_ID, S.NAIM_SSP, S.ADRESS_SSP, S.DOLGN_RUKOVOD, S.FAM_RUKOVOD, "
            "S.NAME_RUKOVOD, S.OTCH_RUKOVOD, U.ID as U_ID, U.FAM_U, U.NAME_U, U.OTCH_U, U.FAM_U_RP, PD.ID as PD_ID, "
            "PD.NAIM_PODRAZDELEN, PD.NAIM_PODRAZDELEN_RP "
            "from REG_POST R "
            "left join SP_STAT ST on ST.ID = R.ID_SP_ST "
            "left join SP_STAT_KOAP KO on KO.ID = R.ID_SP_ST_KOAP "
            "left join SP_DOC DK on DK.ID = R.DOC "
            "left join SP_KBK KB on KB.ID = R.ID_SP_KBK "
            "left join SP_POLUCHAT P on P.ID = R.ID_SP_POLUCHAT "
            "left join SP_BANK B on B.ID = P.ID_SP_BANK "
            "left join SP_SSP S on S.ID = R.ID_SP_SSP "
            "left join STRUCTURA SU on SU.ID = R.UPOLNOM "
            "left join SP_UPOLNOM U on U.ID = SU.ID_ITEM "
            "left join STRUCTURA SP on SP.ID = SU.ID_PARENT "
            "left join SP_PODRAZDELEN PD on PD.ID in (select first 1 ID_ITEM from STRUCTURA where STRUCTURA.ID = SP.ID) "
            "where R.ID = :ID"),
        {{QStringLiteral("ID"), caseId}});
    if (!row) {
        *error = refused;
        return false;
    }
    if (row->isEmpty()) {
        *error = QStringLiteral("Дело не найдено!");
        return false;
    }
    m_case = *row;

    // A valid, non-null documentId selects that one document (DOC_ID = it, ANY_DOC = 0); otherwise
    // ANY_DOC = 1 takes the earliest uncancelled document of the kind. The outer joins keep the
    // document row whichever detail table holds its data.
    const auto document = m_dm.readRecord(
        QStringLiteral("qVocabulary_Document"),
        QStringLiteral(
            "select first 1 D.ID as DOC_ID, D.DATA_DOC, D.N_DOC, V.NAME as KIND_NAME, (case when D.\"FILE\" is null then 0 else 1 end) as STORED, "
            "IS_.SUBJECT_ISTREB, IS_.SODERG_ISTREB, IS_.DOP_DOC_ISTREB, "
            "OT.COMMENT_OTLOGEN, OT.DATA_RASS_PROT_NEW, "
            "PV.SODERG_PODVED, PVO.NAIM_ORG as PODVED_ORG, "
            "PR.USER_PRIVOD, PR.DATA_OPRED_OLD, PR.DATA_OPRED_NEW, PRO.NAIM_ORG as PRIVOD_ORG, "
            "OD.ID as OD_ID, OD.N_DOC as OD_N_DOC, OD.DATA_DOC as OD_DATA_DOC, OD.SODERG_DOC as OD_SODERG, "
            "UO.ID as UO_ID, UO.FAM_U as UO_FAM, UO.NAME_U as UO_NAME, UO.OTCH_U as UO_OTCH, "
            "UOO.NAIM_ORG as UO_ORGAN, UOD.NAIM as UO_POST, "
            "OV.SODERG_OTVOD, OV.PR_OTVOD, OV.ZAYAVITEL, OV.DATA_ZAYVLEN_OTVOD, OVA.FIO_RP as OTVOD_FIO_RP, "
            "OVA.DOLGNOST as OTVOD_DOLGNOST, "
            "IP_.SODERG_ISPRAVLEN, IP_.OPRED_ISPRAVLEN "
            "from DOC_DELO D join SP_VID_DOC_DELO V on V.ID = D.TIP_DOC "
            "left join OPRED_ISTREBOVAN IS_ on IS_.ID_DOC_DELO = D.ID "
            "left join OPRED_OTLOGEN OT on OT.ID_DOC_DELO = D.ID "
            "left join OPRED_PODVED PV on PV.ID_DOC_DELO = D.ID left join SP_ORG PVO on PVO.ID = PV.ID_SP_ORG "
            "left join OPRED_PRIVOD PR on PR.ID_DOC_DELO = D.ID left join SP_ORG PRO on PRO.ID = PR.ID_SP_ORG "
            "left join OUT_DOC OD on OD.ID_DOC_DELO = D.ID "
            "left join SP_UPOLNOM_ORG UO on UO.ID = OD.ID_SP_UPOLNOM_ORG "
            "left join SP_ORG UOO on UOO.ID = UO.ID_SP_ORG left join SP_DOLGN_ORG UOD on UOD.ID = UO.ID_SP_DOLGN_ORG "
            "left join OTVOD OV on OV.ID_DOC_DELO = D.ID left join SPISOK_ADMK OVA on OVA.ID = OV.ID_SP_ADMK "
            "left join OPRED_ISPRAVLEN IP_ on IP_.ID_DOC_DELO = D.ID "
            "where D.ID_REG = :ID_REG and D.TIP_DOC = :KIND and D.PR_OTMENA is null "
            "and (D.ID = :DOC_ID or :ANY_DOC = 1) order by D.ID"),
        {{QStringLiteral("ID_REG"), caseId}, {QStringLiteral("KIND"), kind},
         {QStringLiteral("DOC_ID"), documentId.isValid() && !documentId.isNull() ? documentId.toLongLong() : 0},
         {QStringLiteral("ANY_DOC"), documentId.isValid() && !documentId.isNull() ? 0 : 1}});
    // The parameters, examined documents and case documents are all read before any is checked;
    // one failed query fails the whole load.
    const auto params = m_dm.readRecords(QStringLiteral("dParams"), QStringLiteral("select NAME, VALUE_PARAM from PARAMS"));
    const auto examined = m_dm.readRecords(
        QStringLiteral("dDoc_Rass"),
        QStringLiteral("select S.NAIM_DOC_RASS from DOC_RASS D join SP_DOC_RASS S on S.ID = D.ID_SP_RASS "
                       "where D.ID_REG_POST = :ID order by D.ID"),
        {{QStringLiteral("ID"), caseId}});
    const auto documents = m_dm.readRecords(
        QStringLiteral("dDoc_Delo"),
        QStringLiteral("select V.NAME, D.DATA_DOC, D.N_DOC from DOC_DELO D join SP_VID_DOC_DELO V on V.ID = D.TIP_DOC "
                       "where D.ID_REG = :ID and D.PR_OTMENA is null order by D.ID"),
        {{QStringLiteral("ID"), caseId}});
    if (!document || !params || !examined || !documents) {
        *error = refused;
        return false;
    }
    // Set before loadAsIssued, which reads its DOC_ID, N_DOC and STORED. An empty m_document, when
    // the case has no document of the kind, is allowed.
    m_document = *document;
    if (!loadAsIssued(caseId, error) || !loadHearingFacts(caseId)) {
        // loadAsIssued writes its own message only for a document it cannot rebuild; a query
        // failure there or in loadHearingFacts leaves *error empty, and the general message is
        // used instead.
        if (error->isEmpty())
            *error = refused;
        return false;
    }
    // Names are trimmed and upper-cased, so addCommissionValues can look parameters up without
    // regard to case.
    m_params.clear();
    for (const QVariantMap &p : *params)
        m_params.insert(p.value(QStringLiteral("NAME")).toString().trimmed().toUpper(), p.value(QStringLiteral("VALUE_PARAM")));
    m_examined = *examined;
    m_caseDocuments = *documents;

    // The meeting's composition when the case has a meeting with members,
    // else the whole commission.
    m_members.clear();
    // True only when the meeting's own list was used and is non-empty; the directory fallback has
    // no PARTICIPATION column.
    m_membersHaveParticipation = false;
    if (!isNull(at("ID_ZASEDAN_KOMISS"))) {
        const auto composition = m_dm.readRecords(
            QStringLiteral("dSPISOK_ADMK_STRUCTURE_KOMISS"),
            QStringLiteral("select ID, PARTICIPATION, FIO, FIO_RP, DOLGNOST, NAIM_SVAZ from SPISOK_ADMK_STRUCTURE_KOMISS "
                           "where ID_ZASEDAN_KOMISS = :ID order by ID"),
            {{QStringLiteral("ID"), at("ID_ZASEDAN_KOMISS")}});
        if (!composition) {
            *error = refused;
            return false;
        }
        m_members = *composition;
        m_membersHaveParticipation = !m_members.isEmpty();
    }
    // Also reached when the meeting exists but lists nobody; the whole directory, ordered by FIO,
    // is used then.
    if (m_members.isEmpty()) {
        const auto directory = m_dm.readRecords(QStringLiteral("dSpisok_Admk"),
                                                QStringLiteral("select ID, FIO, FIO_RP, DOLGNOST, NAIM_SVAZ from SPISOK_ADMK order by FIO"));
        if (!directory) {
            *error = refused;
            return false;
        }
        m_members = *directory;
    }
    return true;
}

namespace {

// The case's decision columns as a review kept them, with what they refer to.
const char *const kDecisionColumns[] = {"ID_SP_ST",  "COMENT_NARUSH", "ID_SP_ST_KOAP", "COMENT_PREKR", "SUMM_SHTRAF",
                                        "DATA_RASS_PROT", "VID_DOC", "NOMER_POST", "DATA_POST", "VID_NAKAZAN",
                                        "NOMER_IZV", "ST_ID", "ST_SOCR", "KO_ID", "KO_NAIM", "KO_SOCR"};

// Kinds whose text tells the decision: they cannot be printed as issued
// from a case whose decision a later review changed without a copy kept.
bool tellsDecision(int kind)
{
    switch (kind) {
    case 5: case 7: case 8: case 9: case 12: case 13: case 21: case 28: return true;
    default: return false;
    }
}

} // namespace

bool CaseVocabulary::loadAsIssued(const QVariant &caseId, QString *error)
{
    // Cleared first, so a vocabulary loaded again does not keep the previous document's cancelled
    // decision.
    m_cancelled.clear();
    const QVariant documentId = m_document.value(QStringLiteral("DOC_ID"));
    // With no document of the kind there is nothing issued to rebuild, and the case's current
    // decision is used.
    if (isNull(documentId))
        return true;
    // A review document keeps the decision it cancelled or amended.
    const auto own = m_dm.readRecord(QStringLiteral("qVocabulary_Cancelled"),
                                     QStringLiteral("select first 1 O.NOMER_POST, O.DATA_POST, O.VID_NAKAZAN, O.SUMM_SHTRAF "
                                                    "from OTMENA_POST O where O.ID_DOC_DELO = :DOC order by O.ID"),
                                     {{QStringLiteral("DOC"), documentId}});
    // A failed query returns false with *error untouched; an empty row leaves m_cancelled empty.
    if (!own)
        return false;
    m_cancelled = *own;

    // The first review (or end of execution) after this document: its copy
    // is the decision as it stood when this document was issued.
    const auto later = m_dm.readRecord(
        QStringLiteral("qVocabulary_Later_Review"),
        QStringLiteral("select first 1 D.ID as REVIEW_ID, O.ID as O_ID, O.ID_SP_ST, O.COMENT_NARUSH, O.ID_SP_ST_KOAP, "
                       "O.COMENT_PREKR, O.SUMM_SHTRAF, O.DATA_RASS_PROT, O.VID_DOC, O.NOMER_POST, O.DATA_POST, O.VID_NAKAZAN, "
                       "O.NOMER_IZV, O.PR_OPLAT, O.DATA_PLAT, O.DATA_VVOD_PLAT, ST.ID as ST_ID, ST.NAIM_ST_SOCR as ST_SOCR, "
                       "KO.ID as KO_ID, KO.NAIM_ST as KO_NAIM, KO.NAIM_ST_SOCR as KO_SOCR "
                       "from DOC_DELO D left join OTMENA_POST O on O.ID_DOC_DELO = D.ID "
                       "left join SP_STAT ST on ST.ID = O.ID_SP_ST left join SP_STAT_KOAP KO on KO.ID = O.ID_SP_ST_KOAP "
                       "where D.ID_REG = :ID and D.ID > :DOC and D.TIP_DOC in (14, 15, 16, 17, 21) order by D.ID, O.ID"),
        {{QStringLiteral("ID"), caseId}, {QStringLiteral("DOC"), documentId}});
    // The review query takes later documents of kinds 14, 15, 16, 17 or 21, ordered by D.ID and
    // then O.ID, so it gives the earliest review and its first kept copy.
    if (!later)
        return false;
    // No later review: the case row already holds the decision as issued.
    if (later->isEmpty())
        return true;

    // Builds, for example, «Документ «Постановление» № 5 от <date> сформирован до пересмотра …»,
    // leaving out the number or date when empty, adds the pointer to the saved copy when STORED is
    // 1, and always returns false.
    const auto notAsIssued = [this, error] {
        const QString number = m_document.value(QStringLiteral("N_DOC")).toString().trimmed();
        const QString date = dateText(m_document.value(QStringLiteral("DATA_DOC")));
        QString which = QStringLiteral("Документ «") + m_document.value(QStringLiteral("KIND_NAME")).toString().trimmed()
                        + QStringLiteral("»");
        if (!number.isEmpty())
            which += QStringLiteral(" № ") + number;
        if (!date.isEmpty())
            which += QStringLiteral(" от ") + date;
        *error = which
                 + QStringLiteral(" сформирован до пересмотра постановления, а сведения о постановлении, каким оно было "
                                  "до пересмотра, в деле не сохранились: напечатать документ таким, каким он был выдан, "
                                  "нельзя.");
        if (m_document.value(QStringLiteral("STORED")).toInt() == 1)
            *error += QStringLiteral(" Откройте сохраненную копию документа в списке документов дела.");
        return false;
    };
    // A review without an OTMENA_POST copy: kinds whose text tells the decision cannot be rebuilt,
    // and other kinds print with the current case values.
    if (isNull(later->value(QStringLiteral("O_ID"))))
        return tellsDecision(m_kind) ? notAsIssued() : true;
    // Every decision column is overwritten, nulls included, so a value the review added does not
    // show through.
    for (const char *column : kDecisionColumns)
        m_case.insert(QString::fromLatin1(column), later->value(QString::fromLatin1(column)));
    // Payment columns come from the copy only where it has a value; a null there keeps the case's
    // current payment.
    for (const char *column : {"PR_OPLAT", "DATA_PLAT", "DATA_VVOD_PLAT"})
        if (!isNull(later->value(QString::fromLatin1(column))))
            m_case.insert(QString::fromLatin1(column), later->value(QString::fromLatin1(column)));
    // A copy that does not hold the decision this document is (kept after
    // the review instead of before it) cannot stand for it.
    const std::optional<int> kept = punishment();
    // The restored punishment must fit the kind: kind 8 needs a warning or a fine, and kinds 5 and
    // 9 need termination; for example, a kind-8 document whose restored VID_NAKAZAN is termination
    // is refused.
    const bool imposes = kept && (*kept == wording::Warning || *kept == wording::Fine);
    if ((m_kind == 8 && !imposes) || ((m_kind == 5 || m_kind == 9) && kept != wording::Terminated))
        return notAsIssued();
    return true;
}

bool CaseVocabulary::loadHearingFacts(const QVariant &caseId)
{
    // The latest uncancelled kind-0 document, by descending id; an empty row means no notice, and
    // addPersonValues then passes none to attendance.
    const auto notice = m_dm.readRecord(QStringLiteral("qVocabulary_Notice"),
                                        QStringLiteral("select first 1 D.DATA_DOC, D.N_DOC from DOC_DELO D "
                                                       "where D.ID_REG = :ID and D.TIP_DOC = 0 and D.PR_OTMENA is null "
                                                       "order by D.ID desc"),
                                        {{QStringLiteral("ID"), caseId}});
    // Kinds 2 and 24, in id order, feed motionsText; the OTVOD joins fill only the rows that have
    // an OTVOD record.
    const auto motions = m_dm.readRecords(
        QStringLiteral("qVocabulary_Motions"),
        QStringLiteral("select D.TIP_DOC, D.DATA_DOC, D.N_DOC, OV.PR_OTVOD, OV.ZAYAVITEL, OVA.FIO_RP as OTVOD_FIO_RP "
                       "from DOC_DELO D left join OTVOD OV on OV.ID_DOC_DELO = D.ID "
                       "left join SPISOK_ADMK OVA on OVA.ID = OV.ID_SP_ADMK "
                       "where D.ID_REG = :ID and D.TIP_DOC in (2, 24) and D.PR_OTMENA is null order by D.ID"),
        {{QStringLiteral("ID"), caseId}});
    if (!notice || !motions)
        return false;
    m_notice = *notice;
    m_motions = *motions;
    return true;
}

// The decisions of a review are numbered and dated as their own documents.
bool CaseVocabulary::numberedAsOwnDocument() const { return (m_kind == 14 || m_kind == 15 || m_kind == 16) && hasDocument(); }

std::optional<int> CaseVocabulary::punishment() const
{
    // nullopt for a null VID_NAKAZAN, so comparisons such as p == wording::Fine are then false.
    const QVariant v = at("VID_NAKAZAN");
    return isNull(v) ? std::nullopt : std::optional<int>(v.toInt());
}

QStringList CaseVocabulary::conditionMarkers()
{
    // The same six keys that conditions() returns, in the same order.
    return {QStringLiteral("@if_shtraf"), QStringLiteral("@if_predupr"), QStringLiteral("@if_prekr"),
            QStringLiteral("@if_malozn"), QStringLiteral("@if_ne_malozn"), QStringLiteral("@if_neyavka")};
}

QMap<QString, bool> CaseVocabulary::conditions() const
{
    const std::optional<int> p = punishment();
    // An empty optional compares unequal to any value, so a case without a punishment gets every
    // condition false except perhaps @if_neyavka.
    const bool terminated = p == wording::Terminated;
    // Insignificance is judged from the short name of the termination ground and counts only for a
    // terminated case; @if_ne_malozn is its complement within termination.
    const bool insignificant = terminated && wording::isInsignificance(text("KO_SOCR"));
    const QVariant came = at("PR_YAVKA_NARUSHIT");
    // @if_neyavka needs an explicit 0; a null attendance leaves it false.
    return {{QStringLiteral("@if_shtraf"), p == wording::Fine},
            {QStringLiteral("@if_predupr"), p == wording::Warning},
            {QStringLiteral("@if_prekr"), terminated},
            {QStringLiteral("@if_malozn"), insignificant},
            {QStringLiteral("@if_ne_malozn"), terminated && !insignificant},
            {QStringLiteral("@if_neyavka"), !isNull(came) && came.toInt() == 0}};
}

QDate CaseVocabulary::documentDate() const
{
    // The document's own date wins; without DATA_DOC the date falls back by kind to the protocol,
    // hearing or decision date, and at last to today.
    const QDate own = dateOf(m_document.value(QStringLiteral("DATA_DOC")));
    if (own.isValid())
        return own;
    QDate usual;
    if (m_kind == 0 || m_kind == 13)
        usual = dateOf(at("DATA_PAST_PROT"));
    else if (m_kind == 7)
        usual = dateOf(at("DATA_RASS_PROT"));
    else if (isDecision(m_kind) || m_kind == 12)
        usual = dateOf(at("DATA_POST"));
    return usual.isValid() ? usual : QDate::currentDate();
}

PlaceholderValues CaseVocabulary::values() const
{
    // Every call builds a fresh set from the loaded state; declensions are handed to setComputed
    // as closures over copied strings rather than computed here.
    PlaceholderValues v;
    // documentDate always returns a valid date, so @dp, @mes and @year are never empty.
    const DateParts doc = dateParts(documentDate());
    v.set(QStringLiteral("@dp"), doc.day);
    v.set(QStringLiteral("@mes"), doc.month);
    v.set(QStringLiteral("@year"), doc.year);

    // The hearing: the new date of a postponement, else the case's.
    QVariant hearing = m_document.value(QStringLiteral("DATA_RASS_PROT_NEW"));
    // A postponement's DATA_RASS_PROT_NEW replaces the case's hearing date for every hearing
    // placeholder, @time included.
    if (isNull(hearing))
        hearing = at("DATA_RASS_PROT");
    const DateParts h = dateParts(dateOf(hearing));
    v.set(QStringLiteral("@dp_r"), h.day);
    v.set(QStringLiteral("@mes_r"), h.month);
    v.set(QStringLiteral("@year_r"), h.year);
    v.set(QStringLiteral("@time"), formatTime(timeOf(hearing)));
    v.set(QStringLiteral("@data_rass_prot"), dateTimeText(hearing));
    v.set(QStringLiteral("@data_Prot"), dateText(at("DATA_SOST_PROT")));
    // A review decision numbered as its own document takes its own date; other kinds take the
    // case's DATA_POST.
    v.set(QStringLiteral("@data_post"), numberedAsOwnDocument() ? dateText(m_document.value(QStringLiteral("DATA_DOC"))) : dateText(at("DATA_POST")));
    v.set(QStringLiteral("@data_rojden"), dateText(at("DATA_ROJDEN")));

    // The payee's bank comes before the offender's own accounts: "@KS" and
    // "@ks" are one placeholder, and the payment documents mean the bank's.
    addPaymentValues(v);
    addPersonValues(v);
    addEntityValues(v);
    addCaseValues(v);
    addOfficialValues(v);
    addCommissionValues(v);
    addDocumentValues(v);
    return v;
}

void CaseVocabulary::addPersonValues(PlaceholderValues &v) const
{
    const QString fam = text("FAM"), name = text("NAME"), otch = text("OTCH");
    const QString fio = fullName(fam, name, otch);
    // Words that follow the sex are written only when it is known.
    const bool male = text("SEX") == QStringLiteral("М");
    const bool female = text("SEX") == QStringLiteral("Ж");
    // Category 0 is treated as a legal entity throughout this method.
    const bool legal = category() == 0;

    // The receipt and the covering letters name a legal entity itself.
    const bool entityNamed = legal && (m_kind == 12 || m_kind == 28);
    // For kinds 12 and 28 a legal entity is named by NAIMUR; every other case uses the person's
    // full name, which can be empty.
    v.set(QStringLiteral("@narushit"), entityNamed ? text("NAIMUR") : fio);
    v.set(QStringLiteral("@narushit_io"), surnameWithInitials(fam, name, otch));
    // Each declined form captures the full name and its grammatical case (1 to 5) by value; an
    // empty name gives empty text without calling the declension.
    auto declined = [&v, fio](const char *placeholder, int padeg) {
        v.setComputed(QString::fromLatin1(placeholder),
                      [fio, padeg] { return fio.isEmpty() ? QString() : text::padeg::fioFSAS(fio, padeg); });
    };
    declined("@narushit_ip", 1);
    declined("@narushit_rp", 2);
    declined("@narushit_dp", 3);
    declined("@narushit_vp", 4);
    declined("@narushit_tp", 5);
    // A legal entity's genitive is its name, not declined.
    if (legal)
        v.set(QStringLiteral("@Narushitel_rp"), text("NAIMUR"));
    else
        declined("@Narushitel_rp", 2);

    const QString familyIo = surnameWithInitials(fam, name, otch);
    // Declined with the male flag, so a person whose SEX is neither М nor Ж is declined as not
    // male.
    for (const auto &[placeholder, padeg] : {std::pair{"@family_io_ip", 1}, {"@family_io_rp", 2}, {"@family_io_dp", 3}})
        v.setComputed(QString::fromLatin1(placeholder), [familyIo, male, padeg = padeg] {
            return familyIo.isEmpty() ? QString() : text::padeg::fioFS(familyIo, male, padeg);
        });

    // The kinds listed here get "г.р." after the birth date in @dtr_mr.
    const bool marked = isDecision(m_kind) || m_kind == 1 || m_kind == 4 || m_kind == 6 || m_kind == 11 || m_kind == 17
                        || m_kind == 21 || m_kind == 25;
    v.set(QStringLiteral("@dtr_mr"), birthDatePlace(marked));
    // An empty birth place is written as "не установлено".
    v.set(QStringLiteral("@m_rojden"), text("M_ROJDEN").isEmpty() ? QStringLiteral("не установлено") : text("M_ROJDEN"));

    const wording::Sex sex = wording::sexOf(text("SEX"));
    // The subject word in cases 1, 2, 3 and 5 depends on category and sex.
    for (const auto &[placeholder, padeg] : {std::pair{"@lico_ip", 1}, {"@lico_rp", 2}, {"@lico_dp", 3}, {"@lico_tp", 5}})
        v.set(QString::fromLatin1(placeholder), wording::subjectWord(category(), sex, padeg));
    v.set(QStringLiteral("@projiv"), wording::residing(sex));

    // The home line is "<address>, тел. <phone>"; without a phone only the address remains.
    const QString home = text("ADRESSMG") + (text("DOMTEL").isEmpty() ? QString() : QStringLiteral(", тел. ") + text("DOMTEL"));
    const bool entityAddress = legal && (m_kind == 12 || m_kind == 28);
    // @adrmg follows the same entity rule as @narushit, while @AdressMg gives a legal entity's
    // address for every kind.
    v.set(QStringLiteral("@adrmg"), entityAddress ? text("ADRESSUR") : home);
    v.set(QStringLiteral("@AdressMg"), legal ? text("ADRESSUR") : home);
    v.set(QStringLiteral("@adrreg"), text("ADRESSREG"));
    // Without a workplace the whole value is "сведения отсутствуют", even when a post or phone is
    // set.
    v.set(QStringLiteral("@dlg_mr_ua_tel"), text("MESTO_RAB").isEmpty()
                                                ? QStringLiteral("сведения отсутствуют")
                                                : text::joinNonEmpty({text("MESTO_RAB"), text("DOLGNOST"), text("TEL")}, QStringLiteral(", ")));
    QString identity;
    // The identity line is built only when the document type joined; its parts are joined by ", "
    // with empty ones dropped, as in "<doc name>, серия <s>, № <n>, выдан <date> г. <issuer>".
    if (!isNull(at("DK_ID"))) {
        const QString issued = text::joinNonEmpty(
            {dateText(at("PASP_DVIDACH")).isEmpty() ? QString() : dateText(at("PASP_DVIDACH")) + QStringLiteral(" г."),
             text("PASP_VIDAN")},
            QStringLiteral(" "));
        identity = text::joinNonEmpty({text("NAIM_DOC"),
                                       text("PASP_SERIA").isEmpty() ? QString() : QStringLiteral("серия ") + text("PASP_SERIA"),
                                       text("PASP_NOMER").isEmpty() ? QString() : QStringLiteral("№ ") + text("PASP_NOMER"),
                                       issued.isEmpty() ? QString() : QStringLiteral("выдан ") + issued},
                                      QStringLiteral(", "));
    }
    v.set(QStringLiteral("@doc"), identity.isEmpty() ? QStringLiteral("сведения отсутствуют") : identity);

    const QString sem = text("SEM");
    // Only the first character of SEM is read: empty or 2 means unknown, 0 unmarried, and 1
    // married, worded by sex; any other first character leaves @sem unset.
    if (sem.isEmpty() || sem.startsWith(QLatin1Char('2')))
        v.set(QStringLiteral("@sem"), QStringLiteral("не установлено"));
    else if (sem.startsWith(QLatin1Char('0')))
        v.set(QStringLiteral("@sem"), QStringLiteral("не состоит в браке"));
    else if (sem.startsWith(QLatin1Char('1')))
        v.set(QStringLiteral("@sem"), male ? QStringLiteral("женат") : female ? QStringLiteral("замужем") : QStringLiteral("состоит в браке"));
    const auto zp = moneyOf(at("ZP"));
    // A ZP that parses is written as wording::money's text plus " руб."; a null or unparsable
    // value gives "сведения отсутствуют".
    v.set(QStringLiteral("@zp"), zp ? wording::money(*zp) + QStringLiteral(" руб.") : QStringLiteral("сведения отсутствуют"));
    v.set(QStringLiteral("@igdv"), text("IGDV").isEmpty() ? QStringLiteral("сведения отсутствуют") : text("IGDV"));

    // Attendance, and for an absent person how the hearing was notified.
    const QVariant yavka = at("PR_YAVKA_NARUSHIT");
    std::optional<bool> came;
    // Values other than 0 and 1 are treated like null, meaning attendance unknown.
    if (!isNull(yavka) && (yavka.toInt() == 0 || yavka.toInt() == 1))
        came = yavka.toInt() == 1;
    std::optional<wording::Notice> notice;
    if (!m_notice.isEmpty()) {
        // The case's NOMER_IZV wins over the notice document's own number.
        const QString number = text("NOMER_IZV").isEmpty() ? m_notice.value(QStringLiteral("N_DOC")).toString().trimmed()
                                                            : text("NOMER_IZV");
        notice = wording::Notice{number, dateOf(m_notice.value(QStringLiteral("DATA_DOC")))};
    }
    v.set(QStringLiteral("@Pr_yavka"), wording::attendance(category(), sex, came, notice));
    // Guilt: found guilty when punished, and when freed from liability as
    // insignificant; not guilty only when ended on another ground.
    const std::optional<int> p = punishment();
    if (p && (*p == wording::Warning || *p == wording::Fine || *p == wording::Terminated)) {
        const QString guilt = male ? QStringLiteral("виновным") : female ? QStringLiteral("виновной") : QStringLiteral("виновным (виновной)");
        // Termination with an insignificance ground gives "виновным"; termination on another
        // ground gives "не виновным".
        const bool innocent = *p == wording::Terminated && !wording::isInsignificance(text("KO_SOCR"));
        v.set(QStringLiteral("@pr_vina_vp"), innocent ? QStringLiteral("не ") + guilt : guilt);
    } else {
        // Any other punishment, or none, leaves a blank line.
        v.set(QStringLiteral("@pr_vina_vp"), QStringLiteral("________________"));
    }
}

QString CaseVocabulary::birthDatePlace(bool marked) const
{
    const QString birth = dateText(at("DATA_ROJDEN"));
    // When marked, "г.р." follows the date with no space; then ", " and the birth place, with
    // empty parts dropped.
    return text::joinNonEmpty({marked && !birth.isEmpty() ? birth + QStringLiteral("г.р.") : birth, text("M_ROJDEN")},
                              QStringLiteral(", "));
}

void CaseVocabulary::addEntityValues(PlaceholderValues &v) const
{
    // Entity fields are written trimmed, and empty when null, whatever the category.
    v.set(QStringLiteral("@naimur"), text("NAIMUR"));
    v.set(QStringLiteral("@inn"), text("INN"));
    v.set(QStringLiteral("@kpp"), text("KPP"));
    v.set(QStringLiteral("@ua_tel"), text::joinNonEmpty({text("ADRESSUR"), text("TEL")}, QStringLiteral(", ")));
    v.set(QStringLiteral("@rs"), text("RS"));
    v.set(QStringLiteral("@ks"), text("KS"));
    v.set(QStringLiteral("@bank"), text("BANK"));
    v.set(QStringLiteral("@okonx"), text("OKONH"));
    v.set(QStringLiteral("@bic"), text("BIK"));
    v.set(QStringLiteral("@ogrn"), text("OGRN"));
    v.set(QStringLiteral("@okpo"), text("OKPO"));
    v.set(QStringLiteral("@ul_okato"), text("OKATO_UL"));
}

void CaseVocabulary::addCaseValues(PlaceholderValues &v) const
{
    v.set(QStringLiteral("@N_Delo"), text("NN"));
    // @N_Delo and @NN are two names for the same case number.
    v.set(QStringLiteral("@NN"), text("NN"));
    v.set(QStringLiteral("@prot"), text("N_PROTOKOL"));
    // A review decision numbered as its own document gives its N_DOC to both decision-number
    // placeholders.
    const QString decision = numberedAsOwnDocument() ? m_document.value(QStringLiteral("N_DOC")).toString().trimmed() : text("NOMER_POST");
    v.set(QStringLiteral("@post"), decision);
    v.set(QStringLiteral("@Nomer_Post"), decision);
    v.set(QStringLiteral("@nn_izv"), text("NOMER_IZV"));

    const QString article = text("ST_SOCR");
    v.set(QStringLiteral("@stat_narush"), article);
    // ground is true when a termination article joined; without it the ground and second-article
    // placeholders get 14 spaces instead of empty text.
    const bool ground = !isNull(at("KO_ID"));
    const QString blank14(14, QLatin1Char(' '));
    v.set(QStringLiteral("@st_prec"), ground ? text("KO_SOCR") : blank14);
    // @2stat_narush needs both a ground and a violation article.
    v.set(QStringLiteral("@2stat_narush"), ground && !isNull(at("ST_ID")) ? article : blank14);
    const QString fio = fullName(text("FAM"), text("NAME"), text("OTCH"));
    v.set(QStringLiteral("@2narushit"), ground ? fio : QString());
    v.setComputed(QStringLiteral("@2narushit_rp"),
                  [fio, ground] { return ground && !fio.isEmpty() ? text::padeg::fioFSAS(fio, 2) : QString(); });

    // SOSTNARUSHEN, COMENT_PREKR and OBOSNOV_VOZVR are written untrimmed, as stored.
    v.set(QStringLiteral("@sostnarushen"), at("SOSTNARUSHEN").toString());
    v.set(QStringLiteral("@obst_narush"), text("COMENT_NARUSH").isEmpty() ? QStringLiteral("не установлены")
                                                                         : at("COMENT_NARUSH").toString());
    v.set(QStringLiteral("@obst_smjag"), at("COMENT_PREKR").toString());
    v.set(QStringLiteral("@Obosnov_Vozvr"), at("OBOSNOV_VOZVR").toString());

    const std::optional<Decimal> amount = moneyOf(at("SUMM_SHTRAF"));
    const std::optional<int> punished = punishment();
    // The protocol of the hearing tells what was decided; a decision the
    // punishment after "в виде".
    QString decided;
    // Every kind but 7 gets the bare genitive punishment; kind 7 words the outcome as a
    // resolution, and a punishment outside the four handled outcomes leaves it empty.
    if (m_kind != 7)
        decided = wording::punishmentGenitive(punished, amount);
    else if (punished == wording::Warning || punished == wording::Fine)
        decided = QStringLiteral("назначить наказание в виде ") + wording::punishmentGenitive(punished, amount);
    else if (punished == wording::Terminated)
        decided = QStringLiteral("прекратить производство по делу об административном правонарушении");
    else if (punished == wording::Transferred)
        decided = QStringLiteral("передать дело на рассмотрение по подведомственности");
    // A decision imposing a punishment not chosen yet (a new hearing) leaves
    // a line to write it on.
    if (decided.isEmpty() && (m_kind == 8 || m_kind == 14 || m_kind == 16))
        decided = QStringLiteral("________________");
    v.set(QStringLiteral("@vid_nakazan"), decided);
    // The identifier of the fine's charge, for a fine only.
    v.set(QStringLiteral("@UIN"), punished == wording::Fine ? text("UIN") : QString());

    // The receipt, kind 12, shows a bare amount that is empty at zero; other kinds add " руб." and
    // show zero too.
    const bool receipt = m_kind == 12;
    v.set(QStringLiteral("@Summ_Shtraf"), receipt ? receiptAmount(amount) : currencyAmount(amount));
    // The decision this review document cancelled or amended.
    v.set(QStringLiteral("@otm_post"), m_cancelled.value(QStringLiteral("NOMER_POST")).toString().trimmed());
    v.set(QStringLiteral("@otm_data_post"), dateText(m_cancelled.value(QStringLiteral("DATA_POST"))));
    v.set(QStringLiteral("@otvody_hodat"), motionsText());
    // sumInWords can give nullopt, which is written as empty text.
    v.set(QStringLiteral("@Summ_prop"), amount ? text::sumInWords(*amount).value_or(QString()) : QString());
    v.set(QStringLiteral("@Vid_Doc"), text("VID_DOC"));
    const QVariant motion = at("PR_HODAT");
    // Set only when PR_HODAT is not null; otherwise @reshen_opred stays as the template has it,
    // and it is listed in placeholdersLeftWhenMissing.
    if (!isNull(motion))
        v.set(QStringLiteral("@reshen_opred"), motion.toInt() == 1 ? QStringLiteral("Удовлетворить ходатайство")
                                                                   : QStringLiteral("Отказать в удовлетворении ходатайства"));
    // Termination of the execution: the ground and its explanation.
    v.set(QStringLiteral("@osnovan_prekr"), text("KO_NAIM"));
    v.set(QStringLiteral("@soderg_prekr"), at("COMENT_PREKR").toString());

    // The title page: from the protocol to the decision (or the payment).
    v.set(QStringLiteral("@D_Begin_Delo"), dateText(at("DATA_SOST_PROT")));
    QString end;
    // @D_End_Delo is the decision date for a warning or termination, the payment date for a paid
    // fine, and empty otherwise.
    if (punished == wording::Warning || punished == wording::Terminated)
        end = dateText(at("DATA_POST"));
    else if (punished == wording::Fine && at("PR_OPLAT").toInt() == 1)
        end = dateText(at("DATA_PLAT"));
    v.set(QStringLiteral("@D_End_Delo"), end);
}

void CaseVocabulary::addOfficialValues(PlaceholderValues &v) const
{
    // True when the structure chain reached a subdivision row.
    const bool unit = !isNull(at("PD_ID"));
    const QString unitName = text("NAIM_PODRAZDELEN");
    const QString storedRp = text("NAIM_PODRAZDELEN_RP");
    // The stored genitive wins; otherwise the name is declined as an office in case 2, and an
    // empty name gives empty text.
    const auto unitRp = [storedRp, unitName] {
        return !storedRp.isEmpty() ? storedRp : unitName.isEmpty() ? QString() : text::padeg::office(unitName, 2);
    };
    if (unit) {
        // @podrazdelen also takes the genitive form. Without a subdivision only @podrazdelen is
        // cleared, so the _rp and _dp placeholders stay in the text.
        v.setComputed(QStringLiteral("@podrazdelen"), unitRp);
        v.setComputed(QStringLiteral("@podrazdelen_rp"), unitRp);
        v.setComputed(QStringLiteral("@podrazdelen_dp"),
                      [unitName] { return unitName.isEmpty() ? QString() : text::padeg::office(unitName, 4); });
    } else {
        v.set(QStringLiteral("@podrazdelen"), QString());
    }
    // Without an official only @upolnom_rp is cleared.
    if (isNull(at("U_ID"))) {
        v.set(QStringLiteral("@upolnom_rp"), QString());
        return;
    }
    const QString stored = text("FAM_U_RP");
    const QString full = fullName(text("FAM_U"), text("NAME_U"), text("OTCH_U"));
    const QString initials = initial(text("NAME_U")) + initial(text("OTCH_U"));
    // With no stored FAM_U_RP the full name is declined and only its surname kept; the initials
    // follow after one blank, when there are any.
    v.setComputed(QStringLiteral("@upolnom_rp"), [stored, full, initials] {
        // The stored surname is the genitive, and so is the one declined
        // here: the templates write "за подписью должностного лица ...".
        QString official = !stored.isEmpty() ? stored : full.isEmpty() ? QString() : surnameOf(text::padeg::fioFSAS(full, 2));
        if (!official.isEmpty() && !initials.isEmpty())
            official += QLatin1Char(' ') + initials;
        return official;
    });
}

void CaseVocabulary::addCommissionValues(PlaceholderValues &v) const
{
    // Parameters are looked up by their upper-cased name, matching the way load stored them.
    auto param = [this](const char *name) { return m_params.value(QString::fromLatin1(name).toUpper()).toString().trimmed(); };
    const QString outDoc = param("Name_Prog_OutDoc");
    const auto office = [&v](const char *placeholder, const QString &name, int padeg) {
        v.setComputed(QString::fromLatin1(placeholder),
                      [name, padeg] { return name.isEmpty() ? QString() : text::padeg::office(name, padeg); });
    };
    // When set, Name_Prog_OutDoc replaces Naim_AdmK in both the genitive and the plain names.
    office("@Naim_AdmK_rp", outDoc.isEmpty() ? param("Naim_AdmK") : outDoc, 2);
    // One name of the commission in a document: the letterhead names the
    // body the text speaks of.
    const QString name = outDoc.isEmpty() ? param("Naim_AdmK") : outDoc;
    v.set(QStringLiteral("@Naim_AdmK2"), name);
    v.set(QStringLiteral("@Naim_AdmK"), name);
    v.set(QStringLiteral("@Adress_AdmK"), param("Adress_AdmK"));
    v.set(QStringLiteral("@Telephon"), param("Telephon"));
    v.set(QStringLiteral("@Gorod"), param("Gorod"));
    const QString law = param("Naim_Zakon_KoAP");
    office("@Naim_Zakon_KoAP", law, 2);

    // Members: every member of the directory; of a meeting, those present,
    // or everyone with the absent marked when the parameter says so.
    const bool showAbsent = param("PR_SHOW_USER_KOMISS") == QLatin1String("1");
    // Only the exact parameter text "1" lists absent members.
    QStringList members, membersRp;
    for (const QVariantMap &row : m_members) {
        // Only rows linked to @User_AdmK, compared without regard to case, count as plain members;
        // chairman, deputy and secretary rows are skipped here.
        if (row.value(QStringLiteral("NAIM_SVAZ")).toString().trimmed().compare(QLatin1String("@User_AdmK"), Qt::CaseInsensitive) != 0)
            continue;
        QString suffix;
        // Participation is known only for a meeting's list; directory rows are always listed
        // without a mark.
        if (m_membersHaveParticipation) {
            const bool present = row.value(QStringLiteral("PARTICIPATION")).toInt() == 1;
            if (!present && !showAbsent)
                continue;
            if (!present)
                suffix = QStringLiteral("(отсутств.)");
        }
        // The absence mark is appended directly, as in "<name>(отсутств.)", to both lists.
        members << row.value(QStringLiteral("FIO")).toString().trimmed() + suffix;
        membersRp << row.value(QStringLiteral("FIO_RP")).toString().trimmed() + suffix;
    }
    v.set(QStringLiteral("@User_AdmK"), members.join(QStringLiteral(", ")));
    v.set(QStringLiteral("@User_rp_AdmK"), membersRp.join(QStringLiteral(", ")));
}

void CaseVocabulary::addPaymentValues(PlaceholderValues &v) const
{
    // A row that is not there leaves its placeholders for the secretary to see.
    if (!isNull(at("KB_KBK")))
        v.set(QStringLiteral("@KBK"), text("KB_KBK"));
    // Each group is written only when its joined row exists; otherwise its placeholders stay in
    // the text, and every one of them is listed in placeholdersLeftWhenMissing.
    if (!isNull(at("P_ID"))) {
        v.set(QStringLiteral("@Naim_Poluchat"), text("NAIM_POLUCHAT"));
        v.set(QStringLiteral("@Inn_Poluchat"), text("P_INN"));
        v.set(QStringLiteral("@Kpp_Poluchat"), text("P_KPP"));
        v.set(QStringLiteral("@Schet"), text("P_NSCHET"));
        v.set(QStringLiteral("@OKATO"), text("P_OKATO"));
    }
    if (!isNull(at("B_ID"))) {
        v.set(QStringLiteral("@Bik_Bank"), text("B_BIK"));
        v.set(QStringLiteral("@Naim_Bank"), text("B_NAIM"));
        v.set(QStringLiteral("@KS"), text("B_KS"));
    }
    if (!isNull(at("S_ID"))) {
        const QString fam = text("FAM_RUKOVOD"), name = text("NAME_RUKOVOD"), otch = text("OTCH_RUKOVOD");
        const QString full = fullName(fam, name, otch);
        const QString initials = initial(name) + initial(otch);
        const QString ssp = text("NAIM_SSP"), post = text("DOLGN_RUKOVOD");
        // The bailiffs' office and its head come from the case's ID_SP_SSP, which CaseFilePrint
        // posts before the covering letter is rendered.
        v.setComputed(QStringLiteral("@Naim_SSP_dp"), [ssp] { return ssp.isEmpty() ? QString() : text::padeg::office(ssp, 3); });
        v.set(QStringLiteral("@Naim_SSP"), text("NAIM_SSP"));
        // The head's dative keeps only the declined surname, followed by the initials; an empty
        // full name gives empty text.
        v.setComputed(QStringLiteral("@FIO_Rukovod_dp"), [full, initials] {
            return full.isEmpty() ? QString() : surnameOf(text::padeg::fioFSAS(full, 3)) + QLatin1Char(' ') + initials;
        });
        v.set(QStringLiteral("@FIO_Rukovod"), surnameWithInitials(fam, name, otch));
        v.set(QStringLiteral("@IO_Rukovod"), text::joinNonEmpty({name, otch}, QStringLiteral(" ")));
        v.setComputed(QStringLiteral("@Dolgn_Rukovod_dp"),
                      [post] { return post.isEmpty() ? QString() : text::padeg::office(post, 3); });
        v.set(QStringLiteral("@Adress_SSP"), text("ADRESS_SSP"));
    }
}

void CaseVocabulary::addDocumentValues(PlaceholderValues &v) const
{
    // Fields of the chosen document; when the case had none, every value below is empty.
    auto doc = [this](const char *column) {
        const QVariant value = m_document.value(QString::fromLatin1(column));
        return isNull(value) ? QString() : value.toString();
    };
    // The document's own number under each name the templates give it.
    const QString number = doc("N_DOC").trimmed();
    // One number under five placeholder names.
    for (const char *placeholder : {"@Nom_Opred", "@Nom_Opred_Istreb", "@post_prekr_ispoln", "@N_Sopr_Post", "@N_FSSP"})
        v.set(QString::fromLatin1(placeholder), number);

    v.set(QStringLiteral("@Subject_Istreb"), doc("SUBJECT_ISTREB"));
    v.set(QStringLiteral("@Soderg_Istreb"), doc("SODERG_ISTREB"));
    v.set(QStringLiteral("@Dop_Doc_Istreb"), doc("DOP_DOC_ISTREB"));
    v.set(QStringLiteral("@comment_otlogen"), doc("COMMENT_OTLOGEN"));
    v.set(QStringLiteral("@Soderg_Podved"), doc("SODERG_PODVED"));
    v.set(QStringLiteral("@Naim_Podved"), doc("PODVED_ORG"));
    v.set(QStringLiteral("@User_Privod"), doc("USER_PRIVOD"));
    v.set(QStringLiteral("@Naim_Ispolnitel"), doc("PRIVOD_ORG"));
    // For "old" and "new", DATA_OPRED_NEW for example fills @d_new, @m_new, @y_new and @t_new; a
    // plain date gives an empty time.
    for (const auto &[prefix, column] : {std::pair{"old", "DATA_OPRED_OLD"}, {"new", "DATA_OPRED_NEW"}}) {
        const QVariant when = m_document.value(QString::fromLatin1(column));
        const DateParts parts = dateParts(dateOf(when));
        const QString p = QString::fromLatin1(prefix);
        v.set(QStringLiteral("@d_") + p, parts.day);
        v.set(QStringLiteral("@m_") + p, parts.month);
        v.set(QStringLiteral("@y_") + p, parts.year);
        v.set(QStringLiteral("@t_") + p, formatTime(timeOf(when)));
    }
    // Revision values are written only when an OUT_DOC row joined, and the official's name only
    // when its SP_UPOLNOM_ORG row did too.
    if (!isNull(m_document.value(QStringLiteral("OD_ID")))) {
        v.set(QStringLiteral("@Nom_ReshenRevision"), doc("OD_N_DOC").trimmed());
        v.set(QStringLiteral("@Data_ReshenRevision"), dateText(m_document.value(QStringLiteral("OD_DATA_DOC"))));
        v.set(QStringLiteral("@Soderg_ReshenRevision"), doc("OD_SODERG"));
        if (!isNull(m_document.value(QStringLiteral("UO_ID")))) {
            const QString post = doc("UO_POST"), organ = doc("UO_ORGAN"), fam = doc("UO_FAM"), name = doc("UO_NAME"),
                          otch = doc("UO_OTCH");
            v.setComputed(QStringLiteral("@Naim_UpolnomRevision"),
                          [=] { return wording::officialGenitive(post, organ, fam, name, otch); });
        }
    }
    const QVariant decision = m_document.value(QStringLiteral("PR_OTVOD"));
    // Set only for a recorded decision; otherwise the placeholder stays, since it is in
    // placeholdersLeftWhenMissing.
    if (!isNull(decision))
        v.set(QStringLiteral("@Reshen_Otvod"), decision.toInt() == 1 ? QStringLiteral("Удовлетворить заявление")
                                                                     : QStringLiteral("Отказать в удовлетворении заявления"));
    v.set(QStringLiteral("@Zayavitel_Otvod"), doc("ZAYAVITEL"));
    // The member's post and name, both in the genitive.
    const QString post = doc("OTVOD_DOLGNOST").trimmed(), nameRp = doc("OTVOD_FIO_RP");
    v.setComputed(QStringLiteral("@User_Otvod"), [post, nameRp] {
        // "члена административной комиссии Мельникова Д.О."
        const QString postRp = post.isEmpty() ? QString() : wording::inRunningText(text::padeg::office(post, 2));
        return text::joinNonEmpty({postRp, nameRp}, QStringLiteral(" "));
    });
    v.set(QStringLiteral("@Soderg_Otvod"), doc("SODERG_OTVOD"));
    v.set(QStringLiteral("@Data_Zayavlen_Otvod"), dateTimeText(m_document.value(QStringLiteral("DATA_ZAYVLEN_OTVOD"))));
    v.set(QStringLiteral("@Soderg_Ispravlen"), doc("SODERG_ISPRAVLEN"));
    v.set(QStringLiteral("@Opred_Ispravlen"), doc("OPRED_ISPRAVLEN"));
}

QString CaseVocabulary::motionsText() const
{
    // One item per motion row, in id order. For example, a granted postponement with N_DOC 3 and
    // an empty DATA_DOC reads "ходатайство об отложении рассмотрения дела (определение № 3:
    // удовлетворено)"; no rows at all gives "не заявлялись".
    QStringList items;
    for (const QVariantMap &row : m_motions) {
        const auto value = [&row](const char *column) { return row.value(QString::fromLatin1(column)); };
        QString item;
        QVariant granted;
        if (value("TIP_DOC").toInt() == 2) {
            item = QStringLiteral("ходатайство об отложении рассмотрения дела");
            // A postponement's outcome is the case's PR_HODAT, the same for every such row.
            granted = at("PR_HODAT");
        } else {
            // The applicant's name is declined into the genitive; an empty result leaves it out.
            const QString applicant = wording::declinedName(value("ZAYAVITEL").toString(), 2);
            item = QStringLiteral("заявление") + (applicant.isEmpty() ? QString() : QLatin1Char(' ') + applicant)
                   + QStringLiteral(" об отводе");
            const QString member = value("OTVOD_FIO_RP").toString().trimmed();
            if (!member.isEmpty())
                item += QStringLiteral(" члена комиссии ") + member;
            granted = value("PR_OTVOD");
        }
        QStringList about;
        QString determination = QStringLiteral("определение");
        if (!value("N_DOC").toString().trimmed().isEmpty())
            determination += QStringLiteral(" № ") + value("N_DOC").toString().trimmed();
        if (!dateText(value("DATA_DOC")).isEmpty())
            determination += QStringLiteral(" от ") + dateText(value("DATA_DOC"));
        about << determination;
        // A null outcome leaves only the determination inside the parentheses.
        if (!isNull(granted))
            about << (granted.toInt() == 1 ? QStringLiteral("удовлетворено") : QStringLiteral("отказано в удовлетворении"));
        items << item + QStringLiteral(" (") + about.join(QStringLiteral(": ")) + QLatin1Char(')');
    }
    return items.isEmpty() ? QStringLiteral("не заявлялись") : items.join(QStringLiteral("; "));
}

CommissionList CaseVocabulary::commission(const QString &chairman, const QString &secretary, const QString &deputy) const
{
    // names and namesGenitive take every member row, not only the @User_AdmK ones.
    CommissionList c;
    for (const QVariantMap &row : m_members) {
        c.names << row.value(QStringLiteral("FIO")).toString().trimmed();
        c.namesGenitive << row.value(QStringLiteral("FIO_RP")).toString().trimmed();
    }
    // Takes the first member whose NAIM_SVAZ matches the marker, without regard to case; empty
    // when there is none.
    auto marked = [this](const char *marker, const char *column) {
        for (const QVariantMap &row : m_members)
            if (row.value(QStringLiteral("NAIM_SVAZ")).toString().trimmed().compare(QLatin1String(marker), Qt::CaseInsensitive) == 0)
                return row.value(QString::fromLatin1(column)).toString().trimmed();
        return QString();
    };
    // A blank choice or "Выбор из списка" counts as nothing chosen, and the marked member is used
    // instead.
    auto chosen = [](const QString &text) { return !text.trimmed().isEmpty() && text != kChooseFromList; };
    // A person chosen on a page is named as the page lists members (the
    // nominative); the genitive is that member's, or declined when the
    // name is not a member's.
    auto genitiveOf = [this](const QString &name) {
        const QVariantMap *member = memberNamed(name);
        return member ? member->value(QStringLiteral("FIO_RP")).toString().trimmed() : wording::declinedName(name, 2);
    };
    c.chairman = chosen(chairman) ? chairman.trimmed() : marked("@Pred_AdmK", "FIO");
    c.chairmanGenitive = chosen(chairman) ? genitiveOf(chairman) : marked("@Pred_AdmK", "FIO_RP");
    c.deputy = chosen(deputy) ? deputy.trimmed() : marked("@ZamPred_AdmK", "FIO");
    c.deputyGenitive = chosen(deputy) ? genitiveOf(deputy) : marked("@ZamPred_AdmK", "FIO_RP");
    c.secretary = chosen(secretary) ? secretary.trimmed() : marked("@Sekretar_AdmK", "FIO");
    c.secretaryGenitive = chosen(secretary) ? genitiveOf(secretary) : marked("@Sekretar_AdmK", "FIO_RP");
    // The nominative lists stand in the signatures: initials first.
    for (QString &name : c.names)
        name = wording::signatureName(name);
    // Formatting comes after the lists are filled, so the duplicate checks below compare formatted
    // names.
    for (QString *name : {&c.chairman, &c.deputy, &c.secretary})
        *name = wording::signatureName(*name);
    // Names in the text keep their initials on the line.
    for (QString &name : c.namesGenitive)
        name = wording::typeset(name);
    for (QString *name : {&c.chairmanGenitive, &c.deputyGenitive, &c.secretaryGenitive})
        *name = wording::typeset(*name);
    // A genitive chosen that the list lacks is added, so the list can show it.
    for (const QString *name : {&c.chairmanGenitive, &c.deputyGenitive, &c.secretaryGenitive})
        if (!name->isEmpty() && !c.namesGenitive.contains(*name))
            c.namesGenitive << *name;
    // The nominative list gets the same treatment: a chosen person it lacks is appended once.
    for (const QString *name : {&c.chairman, &c.deputy, &c.secretary})
        if (!name->isEmpty() && !c.names.contains(*name))
            c.names << *name;
    return c;
}

std::optional<CaseVocabulary::Post> CaseVocabulary::signerPost(const QString &chosen) const
{
    // Nothing chosen, a name not among the members, an empty post or the chairman all give
    // nullopt.
    if (chosen.trimmed().isEmpty() || chosen == kChooseFromList)
        return std::nullopt;
    const QVariantMap *member = memberNamed(chosen);
    if (!member)
        return std::nullopt;
    const QString title = member->value(QStringLiteral("DOLGNOST")).toString().trimmed();
    if (title.isEmpty()
        || member->value(QStringLiteral("NAIM_SVAZ")).toString().trimmed().compare(QLatin1String("@Pred_AdmK"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // The title as stored and its office form in case 2.
    return Post{title, text::padeg::office(title, 2)};
}

const QVariantMap *CaseVocabulary::memberNamed(const QString &name) const
{
    // Matched on the exact trimmed FIO, and the first of equal names wins; the pointer refers into
    // m_members and stays valid until the next load.
    for (const QVariantMap &row : m_members)
        if (row.value(QStringLiteral("FIO")).toString().trimmed() == name.trimmed())
            return &row;
    return nullptr;
}

QList<QMap<QString, QString>> CaseVocabulary::examinedDocuments() const
{
    QList<QMap<QString, QString>> rows;
    // One table row per examined document, keyed by the row placeholder.
    for (const QVariantMap &row : m_examined)
        rows.append({{QStringLiteral("@Rass_Docum"), row.value(QStringLiteral("NAIM_DOC_RASS")).toString().trimmed()}});
    return rows;
}

QList<QMap<QString, QString>> CaseVocabulary::caseDocuments() const
{
    QList<QMap<QString, QString>> rows;
    // One row per uncancelled case document, in id order, with its name, date and number.
    for (const QVariantMap &row : m_caseDocuments)
        rows.append({{QStringLiteral("@Naim_Doc_Delo"), row.value(QStringLiteral("NAME")).toString().trimmed()},
                     {QStringLiteral("@D_Doc_Delo"), dateText(row.value(QStringLiteral("DATA_DOC")))},
                     {QStringLiteral("@N_Doc_Delo"), row.value(QStringLiteral("N_DOC")).toString().trimmed()}});
    return rows;
}

QStringList CaseVocabulary::placeholdersLeftWhenMissing()
{
    // The placeholders that the helpers leave unset when their source row or value is missing.
    return {QStringLiteral("@KBK"), QStringLiteral("@Naim_Poluchat"), QStringLiteral("@Inn_Poluchat"),
            QStringLiteral("@Kpp_Poluchat"), QStringLiteral("@Schet"), QStringLiteral("@OKATO"), QStringLiteral("@Bik_Bank"),
            QStringLiteral("@Naim_Bank"), QStringLiteral("@KS"), QStringLiteral("@Naim_SSP_dp"), QStringLiteral("@Naim_SSP"),
            QStringLiteral("@FIO_Rukovod_dp"), QStringLiteral("@FIO_Rukovod"), QStringLiteral("@IO_Rukovod"),
            QStringLiteral("@Dolgn_Rukovod_dp"), QStringLiteral("@Adress_SSP"), QStringLiteral("@Nom_ReshenRevision"),
            QStringLiteral("@Data_ReshenRevision"), QStringLiteral("@Soderg_ReshenRevision"),
            QStringLiteral("@Naim_UpolnomRevision"), QStringLiteral("@podrazdelen_rp"), QStringLiteral("@podrazdelen_dp"),
            QStringLiteral("@reshen_opred"), QStringLiteral("@Reshen_Otvod")};
}

QStringList CaseVocabulary::underlinedBookmarks() const
{
    QStringList names;
    // An alternative that follows the sex is underlined only when it is known.
    const QString sex = text("SEX");
    const bool male = sex == QStringLiteral("М");
    const bool female = sex == QStringLiteral("Ж");
    // Decision kinds underline five bookmarks of one stem: a male citizen (category 2, SEX М)
    // gives gr1 to gr5, while other categories or an unknown sex underline none.
    if (isDecision(m_kind)) {
        const QString stem = category() == 1                ? QStringLiteral("dolgnostn")
                             : category() == 2 && male      ? QStringLiteral("gr")
                             : category() == 2 && female    ? QStringLiteral("gr_ka")
                                                            : QString();
        if (!stem.isEmpty())
            for (int i = 1; i <= 5; ++i)
                names << stem + QString::number(i);
    } else if (m_kind == 13) {
        // Kind 13 underlines an address pair, the legal entity's or a person's by sex, for example
        // Adress_Fl_G and Adress_Fl_G2.
        const QString stem = category() == 0 ? QStringLiteral("Adress_Ul")
                             : male           ? QStringLiteral("Adress_Fl_M")
                             : female         ? QStringLiteral("Adress_Fl_G")
                                              : QString();
        if (!stem.isEmpty())
            names << stem << stem + QLatin1Char('2');
    }
    return names;
}

} // namespace zelvar::documents
