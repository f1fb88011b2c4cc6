/*
 * Turns what a case holds into Russian wording for the documents: nouns and verbs agreed with the
 * offender's sex and category, sums and fines, the attendance sentence, declined names from
 * directories, and non-breaking typesetting of values. The helpers in the anonymous namespace (sex
 * agreement, the name patterns, the surname-ending test, initials) feed the public functions. Each
 * regular expression is built once, as a function-local static. Declension goes through
 * text::padeg, and where it throws TextError the functions give back the text undeclined instead
 * of passing the error on.
 */
#include "documents/document_wording.h"

#include "text/padeg.h"
#include "text/sum_in_words.h"

#include <QRegularExpression>

namespace zelvar::documents::wording {

namespace {

// Binds numbers, signs and abbreviations to what follows them, so that a line never breaks between
// them.
const QChar kNbsp(0x00A0);
const QString kCode = QStringLiteral("Кодекса Российской Федерации об административных правонарушениях");


// The words that agree with the sex: male, female, not known.
QString agreed(Sex sex, const char *male, const char *female, const char *unknown)
{
    // Any sex other than Male or Female, Unknown included, gets the double form.
    return QString::fromUtf8(sex == Sex::Male ? male : sex == Sex::Female ? female : unknown);
}

// Captures the surname, which may be hyphenated, and the two initial letters; the second dot may
// be missing, so "Киселев П.А" matches too.
const QRegularExpression &initialsAfter()
{
    // "Киселев П.А.", "Киселев П. А."
    static const QRegularExpression re(QStringLiteral("^([А-ЯЁ][а-яё]+(?:-[А-ЯЁ][а-яё]+)?)\\s+([А-ЯЁ])\\.\\s*([А-ЯЁ])\\.?$"));
    return re;
}

// Only three words whose last one has a patronymic ending count, so a body's name of three
// capitalised words is not taken for a person.
const QRegularExpression &fullPersonName()
{
    // "Гончаренко Степан Ильич": the patronymic tells a name from a body.
    static const QRegularExpression re(
        QStringLiteral("^[А-ЯЁ][а-яё-]+\\s+[А-ЯЁ][а-яё]+\\s+[А-ЯЁ][а-яё]+(ич|вна|ична|инична|оглы|кызы)$"));
    return re;
}

// A surname's sex, where only initials follow it.
bool femaleSurname(const QString &surname)
{
    // Callers pass the negation as "male", so a surname without one of these endings is declined
    // as a man's.
    static const QRegularExpression re(QStringLiteral("(ова|ева|ёва|ина|ына|ая|кая|цкая)$"));
    return re.match(surname).hasMatch();
}

// "анна", "викторовна" gives "А.В."; a blank name leaves only the patronymic's initial, and both
// blank give an empty string.
QString initialsOf(const QString &name, const QString &patronymic)
{
    QString initials;
    if (!name.trimmed().isEmpty())
        initials += name.trimmed().left(1).toUpper() + QLatin1Char('.');
    if (!patronymic.trimmed().isEmpty())
        initials += patronymic.trimmed().left(1).toUpper() + QLatin1Char('.');
    return initials;
}

} // namespace

Sex sexOf(const QString &code)
{
    // Trimmed, so "М " counts, but the comparison is case-sensitive: a lowercase "м" is Unknown.
    const QString c = code.trimmed();
    return c == QStringLiteral("М") ? Sex::Male : c == QStringLiteral("Ж") ? Sex::Female : Sex::Unknown;
}

QString subjectWord(int category, Sex sex, int padeg)
{
    // An official's word does not depend on sex; any padeg other than 1, 3 or 5, 2 included, falls
    // to the genitive.
    if (category == 1) {
        switch (padeg) {
        case 1: return QStringLiteral("Должностное лицо");
        case 3: return QStringLiteral("должностному лицу");
        case 5: return QStringLiteral("должностным лицом");
        default: return QStringLiteral("должностного лица");
        }
    }
    // A legal entity (0), and any category not known here, has no subject word.
    if (category != 2)
        return {};
    switch (padeg) {
    case 1: return agreed(sex, "Гражданин", "Гражданка", "Гражданин (гражданка)");
    case 3: return agreed(sex, "гражданину", "гражданке", "гражданину (гражданке)");
    case 5: return agreed(sex, "гражданином", "гражданкой", "гражданином (гражданкой)");
    default: return agreed(sex, "гражданина", "гражданки", "гражданина (гражданки)");
    }
}

QString residing(Sex sex) { return agreed(sex, "проживающего", "проживающей", "проживающего (проживающей)"); }

QString money(const Decimal &amount)
{
    QString digits = amount.toString(2);
    // The sign is taken off before grouping, or "-500.00" would be split after the minus into "-
    // 500,00".
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QStringLiteral("00") : digits.mid(point + 1);
    // Inserting from the right keeps the earlier positions valid: "1234567" gets a space at 4,
    // then at 1, giving "1 234 567"; "1500" gets one at 1, giving "1 500,00".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, kNbsp);
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char(',') + fraction;
}

QString punishmentGenitive(std::optional<int> punishment, const std::optional<Decimal> &fine)
{
    // No punishment, a termination or a transfer gives empty text.
    if (!punishment)
        return {};
    if (*punishment == Warning)
        return QStringLiteral("предупреждения");
    if (*punishment != Fine)
        return {};
    // A fine whose amount is not recorded gets no amount phrase.
    if (!fine)
        return QStringLiteral("административного штрафа");
    QString text = QStringLiteral("административного штрафа в размере ") + money(*fine) + kNbsp + QStringLiteral("руб.");
    // The amount in words is added only when sumInWords yields one; otherwise only the digits
    // stand.
    if (const auto words = text::sumInWords(*fine))
        text += QStringLiteral(" (") + *words + QLatin1Char(')');
    return text;
}

QString attendance(int category, Sex sex, std::optional<bool> came, const std::optional<Notice> &notice)
{
    if (!came)
        return QStringLiteral("________________");
    // A legal entity (category 0) takes the neuter forms ("явилось"), and its sex is ignored.
    const bool entity = category == 0;
    const Sex s = entity ? Sex::Unknown : sex;
    auto word = [entity, s](const char *male, const char *female, const char *unknown, const char *neuter) {
        return entity ? QString::fromUtf8(neuter) : agreed(s, male, female, unknown);
    };
    if (*came)
        return word("явился", "явилась", "явился (явилась)", "явилось");
    QString text = word("не явился", "не явилась", "не явился (не явилась)", "не явилось");
    // The clause on notice is added only when the notice has a number or a valid date; with
    // neither, the text is just "не явился" without the legal basis for hearing the case in
    // absence.
    if (notice && (!notice->number.isEmpty() || notice->date.isValid())) {
        QString which = QStringLiteral("извещение");
        if (!notice->number.isEmpty())
            which += QStringLiteral(" №") + kNbsp + notice->number;
        if (notice->date.isValid())
            which += QStringLiteral(" от ") + notice->date.toString(QStringLiteral("dd.MM.yyyy"));
        text += QStringLiteral(", о времени и месте рассмотрения дела ")
                + word("извещен", "извещена", "извещен (извещена)", "извещено") + QStringLiteral(" надлежащим образом (")
                + which + QStringLiteral("); дело рассмотрено в ") + word("его", "ее", "его (ее)", "его")
                + QStringLiteral(" отсутствие на основании части") + kNbsp + QStringLiteral("2 статьи") + kNbsp
                + QStringLiteral("25.1 ") + kCode;
    }
    return text;
}

bool isInsignificance(const QString &groundArticle)
{
    // "ст. 2.9" matches; "12.9", "2.91" and "2.9.1" do not, because of the digit before and the
    // digit or dot after.
    static const QRegularExpression re(QStringLiteral("(^|[^0-9])2\\.9(?![0-9.])"));
    return re.match(groundArticle).hasMatch();
}

QString declinedName(const QString &name, int padeg)
{
    const QString text = name.trimmed();
    if (text.isEmpty())
        return text;
    try {
        // A surname with initials is declined together with its initials, with the sex guessed
        // from the surname. Only the declined surname, up to the first space, is kept, and the
        // compact initials are put back: "Киселев П. А." comes back with "П.А.".
        const QRegularExpressionMatch initials = initialsAfter().match(text);
        if (initials.hasMatch()) {
            const QString surname = initials.captured(1);
            const QString compact = initials.captured(2) + QLatin1Char('.') + initials.captured(3) + QLatin1Char('.');
            const QString declined = text::padeg::fioFS(surname + QLatin1Char(' ') + compact, !femaleSurname(surname), padeg);
            const qsizetype blank = declined.indexOf(QLatin1Char(' '));
            return (blank < 0 ? declined : declined.left(blank)) + QLatin1Char(' ') + compact;
        }
        if (fullPersonName().match(text).hasMatch())
            return text::padeg::fioFSAS(text, padeg);
        // Anything that is not a person's name is declined as the name of a body or post. A text
        // that starts with a role word is lowered by inRunningText, to stand inside a sentence.
        const QString declined = text::padeg::office(text, padeg);
        // A role ("Лицо, в отношении которого…") is no proper name.
        static const QRegularExpression role(QStringLiteral("^(Лиц|Должностн|Прочие|Защитник|Потерпевш|Законн)"));
        return role.match(text).hasMatch() ? inRunningText(declined) : declined;
    } catch (const text::TextError &) {
        // On a declension failure the trimmed text is returned as it is.
        return text;
    }
}

QString officialGenitive(const QString &post, const QString &organ, const QString &surname, const QString &name,
                         const QString &patronymic)
{
    // Post, organ, and then surname with initials, joined by spaces; each blank part is left out.
    QStringList parts;
    if (!post.trimmed().isEmpty())
        parts << inRunningText(declinedName(post, 2));
    if (!organ.trimmed().isEmpty())
        parts << declinedName(organ, 2);
    const QString initials = initialsOf(name, patronymic);
    if (!surname.trimmed().isEmpty()) {
        QString declined = surname.trimmed();
        try {
            // With all three parts the full name is declined and only its first word is kept;
            // otherwise the surname is declined alone, with the sex guessed from its ending.
            if (!name.trimmed().isEmpty() && !patronymic.trimmed().isEmpty()) {
                const QString full = text::padeg::fioFSAS(
                    surname.trimmed() + QLatin1Char(' ') + name.trimmed() + QLatin1Char(' ') + patronymic.trimmed(), 2);
                declined = full.section(QLatin1Char(' '), 0, 0);
            } else {
                declined = text::padeg::fioFS(surname.trimmed(), !femaleSurname(surname.trimmed()), 2);
            }
        } catch (const text::TextError &) {
        }
        // Initials are not declined; if declension threw, the surname stays in the nominative.
        parts << (initials.isEmpty() ? declined : declined + QLatin1Char(' ') + initials);
    }
    return parts.join(QLatin1Char(' '));
}

QString inRunningText(const QString &text)
{
    // A second capital letter marks an abbreviation: "ГИБДД" stays, "Инспектор" becomes
    // "инспектор". A one-letter text is lowered.
    if (text.isEmpty() || (text.size() > 1 && text.at(1).isUpper()))
        return text;
    return text.left(1).toLower() + text.mid(1);
}

QString signatureName(const QString &name)
{
    // "Гречко А.В." or "Гречко Анна Викторовна"
    static const QRegularExpression re(
        QStringLiteral("^(\\S+)\\s+([А-ЯЁ])(?:\\.|[а-яё]+)\\s*(?:([А-ЯЁ])(?:\\.|[а-яё]+))?$"));
    const QString text = name.trimmed();
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return text;
    QString initials = m.captured(2) + QLatin1Char('.');
    if (!m.captured(3).isEmpty())
        initials += m.captured(3) + QLatin1Char('.');
    // "Гречко Анна Викторовна" gives "А.В.", a non-breaking space, then "Гречко".
    return initials + kNbsp + m.captured(1);
}

QString typeset(const QString &value)
{
    if (value.isEmpty())
        return value;
    const QString nb(kNbsp);
    QString t = value;
    // "12.04.1979г.р." and "2026 г."
    static const QRegularExpression born(QStringLiteral("(\\d{4})\\s*г\\.\\s*р\\."));
    t.replace(born, QStringLiteral("\\1") + nb + QStringLiteral("г.") + nb + QStringLiteral("р."));
    // The year pattern skips "г. р." so that a birth year is not bound a second time; "born" must
    // therefore run first.
    static const QRegularExpression year(QStringLiteral("(\\d{4})\\s*г\\.(?!\\s*р\\.)"));
    t.replace(year, QStringLiteral("\\1") + nb + QStringLiteral("г."));
    static const QRegularExpression number(QStringLiteral("№\\s*(?=\\S)"));
    t.replace(number, QStringLiteral("№") + nb);
    // Short words that stay with what follows them.
    static const QRegularExpression shortWord(QStringLiteral(
        "(^|[\\s(,;«\"])(д|дом|кв|ул|пер|пр|пр-т|пл|просп|г|корп|стр|тел|ч|п|пп|ст|им|обл|пос|х|мкр|оф|ком|ст-ца|р-н|с)\\.\\s+(?=\\S)"));
    t.replace(shortWord, QStringLiteral("\\1\\2.") + nb);
    // A telephone number "8 (861) 255-12-34" on one line.
    static const QRegularExpression phone(QStringLiteral("(\\d)\\s+(\\(\\d{3,5}\\))\\s+(\\d)"));
    t.replace(phone, QStringLiteral("\\1") + nb + QStringLiteral("\\2") + nb + QStringLiteral("\\3"));
    // Initials with their surname, on either side.
    static const QRegularExpression initialsFirst(QStringLiteral("(^|[^А-ЯЁа-яё])([А-ЯЁ]\\.)\\s?([А-ЯЁ]\\.)\\s+(?=[А-ЯЁ][а-яё])"));
    t.replace(initialsFirst, QStringLiteral("\\1\\2\\3") + nb);
    static const QRegularExpression surnameFirst(QStringLiteral("([А-ЯЁ][а-яё]+)\\s+([А-ЯЁ]\\.)\\s?([А-ЯЁ]\\.)"));
    // "Гречко А. В." becomes "Гречко" joined to "А.В." by a non-breaking space.
    t.replace(surnameFirst, QStringLiteral("\\1") + nb + QStringLiteral("\\2\\3"));
    return t;
}

} // namespace zelvar::documents::wording
