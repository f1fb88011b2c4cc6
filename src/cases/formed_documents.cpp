/*
 * Reads back, for a case, what its already formed documents show on the proceedings pages.
 * formedPages runs one select over the case's uncancelled documents whose kind has a page, and
 * keeps one PR_EDITED flag per page. storedValues builds one select from a fixed base (document,
 * case record, meeting, bailiff office) plus the detail joins that detailsOf gives for the page.
 * It takes the first matching row and maps its columns to the page's names through kDocumentNames
 * and a per-page switch. A database failure gives nullopt, while a missing document or a page
 * without stored values gives an empty map.
 */
#include "cases/formed_documents.h"

#include "cases/proceedings_texts.h"
#include "data/data_module.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <vector>

namespace zelvar {

namespace {

const QString kErrorCaption = QStringLiteral("Ошибка!");
const QString kMemberNotFound = QStringLiteral("Не найдено должностное лицо, в отношении\n\r которого рассматривается отвод (самоотвод)!");

// A database NULL and a key missing from a row map (value() then gives an invalid QVariant) are
// treated alike, so every check below works for both.
bool isNull(const QVariant &v) { return v.isNull() || !v.isValid(); }

// A stored short text (a number, a name) as the page shows it.
QString shortText(const QVariant &v) { return isNull(v) ? QString() : v.toString().trimmed(); }
// A memo as it was typed.
QString memo(const QVariant &v) { return isNull(v) ? QString() : v.toString(); }

// A date column may arrive as a QDateTime or a QDate; only the date part of a timestamp is kept,
// and null gives an invalid QDate.
QDate dateOf(const QVariant &v)
{
    if (isNull(v))
        return {};
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}
QString dateText(const QVariant &v)
{
    const QDate d = dateOf(v);
    // An invalid date becomes an empty string rather than a formatted zero date, so a page shows
    // an empty field.
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}
QString timeText(const QVariant &v)
{
    // Only a QDateTime carries a time, so a value stored as a plain date gives an empty time
    // rather than "00:00".
    if (isNull(v) || v.metaType().id() != QMetaType::QDateTime)
        return QString();
    return v.toDateTime().time().toString(QStringLiteral("HH:mm"));
}

// The names under which a page shows its document's date and number.
struct DocumentNames
{
    // Compared with the page argument of storedValues; date and number are the names under which
    // DATA_DOC and N_DOC are put.
    int page;
    const char *date;
    const char *number;
};
// Pages missing here (for example 5 or 12) get DOC_ID but no date or number. Several pages share
// names (4 and 11, 15 and 16, 2 and 22).
const DocumentNames kDocumentNames[] = {
    {0, "D_Opred", "Nom_Opred"},
    {1, "D_Opred_Istreb", "Nom_Opred_Istreb"},
    {2, "D_Opred_Otlogen", "Nom_Opred_Otlogen"},
    {3, "D_Opred_Vozvr", "Nom_Opred_Vozvr"},
    {4, "D_Opred_Podved", "Nom_Opred_Podved"},
    {6, "D_Opred_Privod", "Nom_Opred_Privod"},
    {11, "D_Opred_Podved", "Nom_Opred_Podved"},
    {13, "D_Doc_FSSP", "Nom_Doc_FSSP"},
    {14, "D_Doc_Post_Izm", "Nom_Reshen_Izm"},
    {15, "D_Doc_Post_Otmena", "Nom_Reshen_Otmena"},
    {16, "D_Doc_Post_Otmena", "Nom_Reshen_Otmena"},
    // the document of page 17 is the transfer determination; the decision's
    // date and number are those of its OUT_DOC row
    {17, "D_Opred_Podved", "Nom_Opred_Podved"},
    {21, "D_Doc_Opred_Prekr_Ispoln", "Nom_Opred_Prekr_Ispoln"},
    {22, "D_Opred_Otlogen", "Nom_Opred_Otlogen"},
    {23, "D_Opred_Otvod", "Nom_Opred_Otvod"},
    {24, "D_Opred_Ispravlen", "Nom_Opred_Ispravlen"},
    {25, "D_Sopr_Post", "N_Sopr_Post"},
    {26, "D_IP", "Nom_IP"},
};

// The detail rows a page shows, each with its own aliases so that one
// select carries all a page needs.
struct Detail
{
    // columns starts with a comma and joins with a space, so each can be appended directly after
    // the base column list and the base joins.
    const char *columns;
    const char *joins;
};
// Several details use the alias X, so no two of them can be joined in one select. detailsOf only
// combines kOutDoc (OD, U, UP, UO) with kPodved (PV, PVO), whose aliases differ.
const Detail kIstrebovan{", X.ID as X_ID, X.SODERG_ISTREB, X.SUBJECT_ISTREB, X.DOP_DOC_ISTREB",
                         " left join OPRED_ISTREBOVAN X on X.ID_DOC_DELO = D.ID"};
const Detail kOtlogen{", X.ID as X_ID, X.PR_OTLOGEN, X.COMMENT_OTLOGEN, X.DATA_RASS_PROT_NEW",
                      " left join OPRED_OTLOGEN X on X.ID_DOC_DELO = D.ID"};
// The organ's name and address are aliased with a PV_ prefix so that on page 17 they cannot
// collide with other columns in the same row map.
const Detail kPodved{", PV.ID as PV_ID, PV.SODERG_PODVED, PVO.ID as PVO_ID, PVO.NAIM_ORG as PV_NAIM_ORG, "
                     "PVO.ADRESS_ORG as PV_ADRESS_ORG",
                     " left join OPRED_PODVED PV on PV.ID_DOC_DELO = D.ID left join SP_ORG PVO on PVO.ID = PV.ID_SP_ORG"};
const Detail kPrivod{", X.ID as X_ID, X.USER_PRIVOD, XO.ID as XO_ID, XO.NAIM_ORG, XO.ADRESS_ORG",
                     " left join OPRED_PRIVOD X on X.ID_DOC_DELO = D.ID left join SP_ORG XO on XO.ID = X.ID_SP_ORG"};
// Joins from the outgoing document to the authorised person, then to that person's post and organ;
// all are left joins, so a missing link gives nulls rather than dropping the row.
const Detail kOutDoc{", OD.ID as OD_ID, OD.N_DOC as OD_N_DOC, OD.DATA_DOC as OD_DATA_DOC, U.ID as U_ID, U.FAM_U, U.NAME_U, "
                     "U.OTCH_U, UP.NAIM as U_POST, UO.NAIM_ORG as U_ORGAN",
                     " left join OUT_DOC OD on OD.ID_DOC_DELO = D.ID left join SP_UPOLNOM_ORG U on U.ID = OD.ID_SP_UPOLNOM_ORG "
                     "left join SP_DOLGN_ORG UP on UP.ID = U.ID_SP_DOLGN_ORG left join SP_ORG UO on UO.ID = U.ID_SP_ORG"};
const Detail kOtvod{", X.ID as X_ID, X.SODERG_OTVOD, X.PR_OTVOD, X.ZAYAVITEL, X.DATA_ZAYVLEN_OTVOD, A.ID as A_ID, A.DOLGNOST, A.FIO_RP",
                    " left join OTVOD X on X.ID_DOC_DELO = D.ID left join SPISOK_ADMK A on A.ID = X.ID_SP_ADMK"};
const Detail kIspravlen{", X.ID as X_ID, X.SODERG_ISPRAVLEN, X.OPRED_ISPRAVLEN",
                        " left join OPRED_ISPRAVLEN X on X.ID_DOC_DELO = D.ID"};
const Detail kIp{", X.ID as X_ID, X.DATA_OKONCH_IP, X.ID_OSNOVAN_OKONCH_IP", " left join IP X on X.ID_DOC_DELO = D.ID"};

// Pages not listed select only the base columns; page 17 needs both the outgoing document and the
// transfer.
std::vector<const Detail *> detailsOf(int page)
{
    switch (page) {
    case 1: return {&kIstrebovan};
    case 2:
    case 22: return {&kOtlogen};
    case 4:
    case 11: return {&kPodved};
    case 6: return {&kPrivod};
    case 14:
    case 15:
    case 16: return {&kOutDoc};
    case 17: return {&kOutDoc, &kPodved};
    case 23: return {&kOtvod};
    case 24: return {&kIspravlen};
    case 26: return {&kIp};
    default: return {};
    }
}

// True for 0–26 except 10 and 18–20. For example, page 19 gives false and page 21 gives true; a
// false result makes storedValues return an empty map without a query.
bool hasStoredValues(int page) { return page >= 0 && page <= 26 && page != 10 && (page < 18 || page > 20); }

} // namespace

FormedDocuments::FormedDocuments(TDM &dm) : m_dm(dm) {}

std::optional<QMap<int, bool>> FormedDocuments::formedPages(const QVariant &caseId)
{
    QMap<int, bool> pages;
    // Without a case there is nothing to read, so an empty map is given rather than nullopt.
    if (isNull(caseId))
        return pages;
    // Ordering by D.ID makes the first row seen for a page the earliest document, the same one
    // storedValues picks with "first 1 ... order by D.ID".
    const auto rows = m_dm.readRecords(QStringLiteral("qFormed_Pages"),
                               QStringLiteral("select V.NN_PAGE, D.PR_EDITED from DOC_DELO D "
                                              "join SP_VID_DOC_DELO V on V.ID = D.TIP_DOC "
                                              "where D.ID_REG = :ID_REG and D.PR_OTMENA is null and V.NN_PAGE is not null "
                                              "order by D.ID"),
                               {{QStringLiteral("ID_REG"), caseId}});
    if (!rows)
        return std::nullopt;
    for (const QVariantMap &row : *rows) {
        const int page = row.value(QStringLiteral("NN_PAGE")).toInt();
        // Later documents of the same page never overwrite the first. PR_EDITED that is null, or
        // anything other than 1, counts as not corrected. For example, rows (2, null) then (2, 1)
        // give {2: false}.
        if (!pages.contains(page))
            pages.insert(page, !isNull(row.value(QStringLiteral("PR_EDITED"))) && row.value(QStringLiteral("PR_EDITED")).toInt() == 1);
    }
    return pages;
}

std::optional<QVariantMap> FormedDocuments::storedValues(int page, const QVariant &caseId, const QVariant &documentId)
{
    QVariantMap values;
    // These cases give an empty map, not nullopt, so the caller sees them as a page with nothing
    // stored.
    if (!hasStoredValues(page) || isNull(caseId))
        return values;

    // The document, the case's meeting, hearing date and bailiff office,
    // and the page's detail rows, in one select.
    QString columns = QStringLiteral("D.ID as DOC_ID, D.DATA_DOC, D.N_DOC, R.DATA_RASS_PROT, R.PR_HODAT, "
                                     "Z.ID as Z_ID, Z.N_KOMISS, Z.D_KOMISS, S.ID as SSP_ID, S.NAIM_SSP");
    // REG_POST is an inner join, so a document without its case record yields no row. The meeting
    // and bailiff office are left joins, and their absence shows as a null Z_ID or SSP_ID.
    QString joins = QStringLiteral(" from DOC_DELO D join SP_VID_DOC_DELO V on V.ID = D.TIP_DOC "
                                   "join REG_POST R on R.ID = D.ID_REG "
                                   "left join ZASEDAN_KOMISS Z on Z.ID = R.ID_ZASEDAN_KOMISS "
                                   "left join SP_SSP S on S.ID = R.ID_SP_SSP");
    // Page 17 appends both kOutDoc and kPodved; the other pages append at most one detail.
    for (const Detail *detail : detailsOf(page)) {
        columns += QString::fromUtf8(detail->columns);
        joins += QString::fromUtf8(detail->joins);
    }
    QString where = QStringLiteral(" where D.ID_REG = :ID_REG and D.PR_OTMENA is null and V.NN_PAGE = :NN_PAGE");
    QVariantMap params{{QStringLiteral("ID_REG"), caseId}, {QStringLiteral("NN_PAGE"), page}};
    // Page 24 can have several correction determinations; documentId selects one of them, and
    // without it the earliest is used.
    if (page == 24 && !isNull(documentId)) {
        where += QStringLiteral(" and D.ID = :ID_DOC");
        params.insert(QStringLiteral("ID_DOC"), documentId);
    }
    // With the left-joined detail tables a document can match several rows. "first 1" keeps one,
    // ordered only by D.ID, so the order among one document's detail rows is left to the database.
    const auto found = m_dm.readRecord(QStringLiteral("qStored_Doc_Delo"),
                                       QStringLiteral("select first 1 ") + columns + joins + where + QStringLiteral(" order by D.ID"),
                                       params);
    if (!found)
        return std::nullopt;
    // An empty record means no uncancelled document of this page's kind exists for the case.
    if (found->isEmpty())
        return values;
    const QVariantMap &row = *found;
    auto at = [&row](const char *column) { return row.value(QString::fromLatin1(column)); };
    // The detail IDs (X_ID, PV_ID, OD_ID, U_ID…) are tested with this to tell whether a
    // left-joined row exists at all.
    auto has = [&row](const char *key) { return !isNull(row.value(QString::fromLatin1(key))); };
    auto put = [&values](const char *name, const QVariant &value) { values.insert(QString::fromLatin1(name), value); };

    put("DOC_ID", at("DOC_ID"));
    // Each page appears at most once in the table, so at most one date and number pair is put.
    for (const DocumentNames &names : kDocumentNames) {
        if (names.page == page) {
            put(names.date, dateText(at("DATA_DOC")));
            put(names.number, shortText(at("N_DOC")));
        }
    }
    auto putMeeting = [&] {
        if (has("Z_ID"))
            put("Zasedan_Komiss", proceedings::meetingText(at("N_KOMISS"), at("D_KOMISS")));
    };
    // Splits one timestamp into D_Rass and T_Rass. Page 0 uses the case's hearing date, page 2
    // uses it only when the request was granted, and page 22 uses the new date from its detail
    // row.
    auto putHearing = [&](const QVariant &when) {
        put("D_Rass", dateText(when));
        put("T_Rass", timeText(when));
    };
    auto putBailiffs = [&] {
        if (has("SSP_ID"))
            put("FSSP", shortText(at("NAIM_SSP")));
    };
    auto putTransfer = [&] {
        // Without a transfer row nothing is put. The organ text needs its SP_ORG row, but the
        // basis memo is put whenever the transfer row exists.
        if (!has("PV_ID"))
            return;
        if (has("PVO_ID"))
            put("Naim_Podved", proceedings::organText(shortText(at("PV_NAIM_ORG")), shortText(at("PV_ADRESS_ORG"))));
        put("Osnov_Podved", memo(at("SODERG_PODVED")));
    };
    auto putOfficial = [&] {
        // Surname, name, patronymic, post and organ are combined into one text by officialText.
        if (has("U_ID"))
            put("Upolnom_Org", proceedings::officialText(shortText(at("FAM_U")), shortText(at("NAME_U")), shortText(at("OTCH_U")),
                                                         shortText(at("U_POST")), shortText(at("U_ORGAN"))));
    };

    switch (page) {
    case 0:
        putMeeting();
        putHearing(at("DATA_RASS_PROT"));
        break;
    case 1:
        if (has("X_ID")) {
            put("Subject_Istreb", shortText(at("SUBJECT_ISTREB")));
            put("Osnov_Istreb", memo(at("SODERG_ISTREB")));
            put("Spisok_Istreb", memo(at("DOP_DOC_ISTREB")));
        }
        break;
    case 2:
        putMeeting();
        // PR_HODAT 1 puts "granted" and the hearing date, 0 puts "refused" without a date, and
        // null or any other value leaves pr_Otlogen out.
        if (has("PR_HODAT")) {
            if (at("PR_HODAT").toInt() == 1) {
                put("pr_Otlogen", QStringLiteral("Удовлетворить"));
                putHearing(at("DATA_RASS_PROT"));
            } else if (at("PR_HODAT").toInt() == 0) {
                put("pr_Otlogen", QStringLiteral("Отказать"));
            }
        }
        if (has("X_ID"))
            put("Osnov_Hodat", memo(at("COMMENT_OTLOGEN")));
        break;
    case 4:
    case 11:
        putTransfer();
        break;
    case 6:
        if (has("X_ID")) {
            put("User_Privod", shortText(at("USER_PRIVOD")));
            if (has("XO_ID"))
                put("Ispolnitel_Privod", proceedings::organText(shortText(at("NAIM_ORG")), shortText(at("ADRESS_ORG"))));
        }
        break;
    case 13:
        putBailiffs();
        break;
    case 14:
    case 15:
    case 16:
        putOfficial();
        break;
    case 17:
        // The decision's date and number come from OUT_DOC under the names pages 15/16 use. The
        // document's own date and number were already put under the transfer names through
        // kDocumentNames.
        if (has("OD_ID")) {
            put("D_Doc_Post_Otmena", dateText(at("OD_DATA_DOC")));
            put("Nom_Reshen_Otmena", shortText(at("OD_N_DOC")));
        }
        putOfficial();
        putTransfer();
        break;
    case 22:
        putMeeting();
        if (has("X_ID")) {
            putHearing(at("DATA_RASS_PROT_NEW"));
            // Pr_Otlogen stays an int (or a null QVariant) rather than text, unlike most values
            // here.
            put("Pr_Otlogen", has("PR_OTLOGEN") ? QVariant(at("PR_OTLOGEN").toInt()) : QVariant());
            put("Comment_Otlogen", memo(at("COMMENT_OTLOGEN")));
        }
        break;
    case 23:
        if (has("X_ID")) {
            put("Zayavitel_Otvod", shortText(at("ZAYAVITEL")));
            put("D_Zayavlen_Otvod", dateText(at("DATA_ZAYVLEN_OTVOD")));
            put("Osnov_Otvod", memo(at("SODERG_OTVOD")));
            if (has("PR_OTVOD")) {
                if (at("PR_OTVOD").toInt() == 1)
                    put("pr_Otvod", QStringLiteral("Удовлетворить заявление"));
                else if (at("PR_OTVOD").toInt() == 0)
                    put("pr_Otvod", QStringLiteral("Отказать в удовлетворении заявления"));
            }
        }
        // A_ID is also null when the case has no OTVOD row, since the member is joined through it;
        // the error is then shown too, but the other values are still returned.
        if (!has("A_ID")) {
            m_dm.prompts().error(kMemberNotFound, kErrorCaption);
        } else {
            // The member's post and name in the required case. A failed declension is turned into
            // a message from its code, and FIO_Dolgn is left out.
            const text::DeclensionResult member = proceedings::memberWithDeclinedName(shortText(at("DOLGNOST")), shortText(at("FIO_RP")));
            if (member.ok())
                put("FIO_Dolgn", member.text);
            else
                m_dm.prompts().error(text::declensionMessage(member.code), kErrorCaption);
        }
        break;
    case 24:
        if (has("X_ID")) {
            put("Opiski", memo(at("SODERG_ISPRAVLEN")));
            put("Opred_Komiss", memo(at("OPRED_ISPRAVLEN")));
            // A second query lists the documents that this determination corrects. Its failure
            // returns nullopt, dropping the values gathered so far.
            const auto corrected = m_dm.readRecords(
                QStringLiteral("qEdited_Doc"),
                QStringLiteral("select EDITED_DOC.ID_DOC_DELO, SP_VID_DOC_DELO.NAME from EDITED_DOC "
                               "inner join DOC_DELO on DOC_DELO.ID = EDITED_DOC.ID_DOC_DELO "
                               "left join SP_VID_DOC_DELO on SP_VID_DOC_DELO.ID = DOC_DELO.TIP_DOC "
                               "where EDITED_DOC.ID_OPRED_ISPRAVLEN = :P_ID order by EDITED_DOC.ID"),
                {{QStringLiteral("P_ID"), at("X_ID")}});
            if (!corrected)
                return std::nullopt;
            // One line per corrected document, such as "Name (ID=12)". A kind without NAME gives "
            // (ID=12)", because shortText of null is empty.
            QStringList lines;
            for (const QVariantMap &doc : *corrected)
                lines << shortText(doc.value(QStringLiteral("NAME"))) + QStringLiteral(" (ID=")
                             + shortText(doc.value(QStringLiteral("ID_DOC_DELO"))) + QLatin1Char(')');
            put("Doc_Delo", lines.join(QLatin1Char('\n')));
        }
        break;
    case 26:
        putBailiffs();
        if (has("X_ID")) {
            // IP_ID is the raw ID of the IP row, and the end date is given as a QDate rather than
            // text. A null or unreadable date becomes a null QVariant.
            put("IP_ID", at("X_ID"));
            const QDate end = dateOf(at("DATA_OKONCH_IP"));
            put("DATA_OKONCH_IP", end.isValid() ? QVariant(end) : QVariant());
            put("ID_OSNOVAN_OKONCH_IP", has("ID_OSNOVAN_OKONCH_IP") ? QVariant(at("ID_OSNOVAN_OKONCH_IP").toInt()) : QVariant());
        }
        break;
    default:
        break;
    }
    return values;
}

} // namespace zelvar
