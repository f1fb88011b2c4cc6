#pragma once

#include "base/decimal.h"
#include "data/list_preset.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zelvar {

class Dataset;
class TDM;

// What the case card's commands do to the case record (dReg_post) and its
// documents (dDoc_Delo), without widgets: the card binds editors to the
// datasets and calls these; every refusal is told to the user through the
// data module's prompts and leaves the record as it was.
class CaseRules
{
public:
    static constexpr int kProtocolKind = 27;  // SP_VID_DOC_DELO: the registered protocol
    static constexpr int kStatusEntered = 0;
    static constexpr int kStatusRegistered = 1;
    static constexpr int kPunishmentFine = 1;
    static constexpr int kPunishmentWarning = 0;

    explicit CaseRules(TDM &dm);

    // A case that has been given its number (or a status past "entered").
    static bool isRegistered(const Dataset &record);
    // A case row that the database holds (not a new one being entered).
    static bool isWritten(const Dataset &record);

    // What the user typed into the record, and putting it back into a new
    // row (inserting) or the edited one after a failed unit of work, which
    // returned the cached row to what the database holds.
    using TypedValues = std::vector<std::pair<QString, QVariant>>;
    static TypedValues typedValues(const Dataset &record);
    static void restoreTyped(Dataset &record, const TypedValues &typed, bool inserting);

    // ---- registration ----
    // What a registered case must hold: the protocol's number and dates,
    // the official who drew it up, the article, and the offender's surname
    // and name or the legal entity's name. Gives the columns left empty,
    // each with the field's name as the card shows it, in the card's order.
    struct MissingField
    {
        QString column;
        QString label;
    };
    static QList<MissingField> missingForRegistration(const Dataset &record);
    // Gives the case in dReg_post (being inserted or edited, not yet
    // numbered) the next case number and status 1 and adds its protocol
    // document (kind 27, dated and numbered as the protocol), all in one
    // unit of work. Gives the number; nullopt when refused or failed, with
    // the record back in its state and with every value the user typed.
    // A case that lacks what missingForRegistration names is refused,
    // naming the fields, before a number is issued.
    std::optional<int> registerCase();

    // ---- punishment ----
    // Whether a fine, its UIN and "impossible to recover" apply to this
    // kind of punishment (only a fine has them).
    static bool fineApplies(const QVariant &punishment);
    // After the kind of punishment changed: anything but a fine clears the
    // fine sum of the record being inserted or edited. Gives fineApplies().
    bool applyPunishment();
    // Ctrl+D: no kind of punishment (and so no fine).
    void clearPunishment();

    // ---- UIN ----
    // The accrual identifier of the case with this ID (qGen_UIN); nullopt
    // when the database gives none (no URN).
    std::optional<QString> uin(int caseId);
    // "Генерировать УИН": puts the identifier of the record's case into UIN.
    bool generateUin();

    // ---- offender ----
    // Natural person: the identity document's code, zeros making series and
    // number 20 characters, series, number, the citizenship's code.
    static QString naturalPayerId(const QString &docCode, const QString &series, const QString &number,
                                  const QString &countryCode);
    static QString legalPayerId(const QString &inn, const QString &kpp);
    // The payer identifier of a legal entity or of a natural person from
    // the values of the columns DOC, NATIONALITY, PASP_SERIA, PASP_NOMER,
    // INN and KPP as value gives them (a form's editors, or the record);
    // nullopt (told) when a code is missing or it exceeds its column.
    std::optional<QString> payerId(bool legal, const std::function<QVariant(const QString &column)> &value);
    // "Генерировать идентификатор плательщика" on the record: false (told)
    // when a code is missing or the identifier exceeds its column.
    bool generatePayerId();
    // The sex a patronymic gives ("Ж" for "...на", "М" for "...ич"), or
    // current for any other ending.
    static QString sexFromPatronymic(const QString &patronymic, const QString &current);
    // Applies it to the record being inserted or edited.
    void applySexFromPatronymic();
    // The offender columns that "Загрузить сведения" copies from an earlier
    // case into the form of a legal entity or of a natural person.
    static QStringList offenderColumns(bool legal);
    // The offender of case caseId as GET_SVED_NARUSHIT gives it, by column
    // (empty for an unknown case); nullopt when the database refused (told).
    std::optional<QVariantMap> offenderOf(const QVariant &caseId);

    // The general list as the chooser of an earlier case whose offender a
    // form loads: the cases of the same kind of subject (0 a legal entity,
    // 1 or 2 a natural person or an official), newest first, with the
    // columns that tell the offender.
    static ListPreset earlierCasePreset(int narushen);

    // ---- repeated offence ----
    // The columns the general list shows for the check.
    static QStringList repeatCheckColumns();
    // The navigator's conditions for the record's case and the hearing date
    // as typed (a QDateTime, a QDate or dd.MM.yyyy [hh:mm[:ss]] text);
    // nullopt (told) when that is not a valid date.
    std::optional<QList<PresetCondition>> repeatCheckConditions(const QVariant &hearingDate);
    static std::optional<QDateTime> parseHearingDate(const QVariant &value);

    // ---- payments ----
    // The sum paid for the case, as the case list computes it from its
    // payments; zero when none; nullopt when the database refused.
    std::optional<Decimal> paidSum(int caseId);

private:
    Dataset &record() const;
    bool editing() const;
    void refuseRegistration(const QString &reason);

    TDM &m_dm;
};

} // namespace zelvar
