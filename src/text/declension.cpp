/*
 * Declines Russian personal names and office titles into the oblique cases, using the rules plus
 * an exceptions dictionary. Declension is a shared, mutex-guarded holder of that dictionary.
 * ensureLoaded builds it lazily from the built-in exceptions, then the exceptions file in the data
 * folder, then lines added at run time, and setDataFolder or reload marks it stale for rebuilding.
 * Each public call makes a short-lived Worker over the current dictionary, which finds word spans,
 * picks a paradigm for each from an entry or the rules, and splices the forms back so spacing,
 * punctuation and the tail stay as written. The int-based functions check their arguments and
 * return a DeclensionResult code.
 */
#include "text/declension.h"

#include "base/win1251.h"
#include "text/declension_rules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtDebug>

#include <vector>

namespace zelvar::text {

using rules::Paradigm;
using rules::WordGender;

namespace {

// padeg 1 is the nominative. 2..5 are cast to GrammaticalCase and map onto the four stored oblique
// forms as int(c) - 2, so 3 (dative) reads oblique[1].
bool validCase(int padeg)
{
    return padeg >= 1 && padeg <= 5;
}

bool isWordLetter(QChar c)
{
    // Straight and typographic apostrophes count as letters, so a name with an apostrophe stays
    // one word.
    return c.isLetter() || c == u'\'' || c == u'’';
}

// The letters and inner hyphens at the start of `chunk` ("Иванов," gives
// "Иванов", "пристав-исполнитель" all of it).
qsizetype coreLength(QStringView chunk)
{
    // A hyphen counts only after the first character, and trailing hyphens are dropped again. So
    // "Иванов-" gives 6 and a lone "-" gives 0.
    qsizetype n = 0;
    while (n < chunk.size() && (isWordLetter(chunk[n]) || (chunk[n] == u'-' && n > 0)))
        ++n;
    while (n > 0 && chunk[n - 1] == u'-')
        --n;
    return n;
}

// Non-letters are skipped, and a word with no letters is not all upper: "123" gives false, "ООО"
// true.
bool isAllUpper(QStringView word)
{
    int letters = 0;
    for (QChar c : word) {
        if (!c.isLetter())
            continue;
        if (c.isLower())
            return false;
        ++letters;
    }
    return letters > 0;
}

int letterCount(QStringView word)
{
    int n = 0;
    for (QChar c : word)
        n += c.isLetter() ? 1 : 0;
    return n;
}

// Non-blank runs of text, by position.
struct Chunk
{
    qsizetype begin;
    qsizetype end;
};

// Splits on QChar::isSpace and drops leading and trailing blanks. "  a  b " gives the spans [2,3)
// and [5,6).
std::vector<Chunk> chunks(QStringView text)
{
    std::vector<Chunk> out;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && text[i].isSpace())
            ++i;
        if (i >= n)
            break;
        const qsizetype begin = i;
        while (i < n && !text[i].isSpace())
            ++i;
        out.push_back({begin, i});
    }
    return out;
}

// A word of the text to be replaced by its form.
struct Replacement
{
    qsizetype begin;
    qsizetype end;
    QString form;
};

// Sorts the replacements in place by start and copies the text between them unchanged. It relies
// on spans not overlapping, since each copy starts where the previous replacement ended.
QString applyReplacements(QStringView text, std::vector<Replacement> &replacements)
{
    std::sort(replacements.begin(), replacements.end(),
              [](const Replacement &a, const Replacement &b) { return a.begin < b.begin; });
    QString out;
    out.reserve(text.size() + 16);
    qsizetype at = 0;
    for (const Replacement &r : replacements) {
        out += text.mid(at, r.begin - at);
        out += r.form;
        at = r.end;
    }
    out += text.mid(at);
    return out;
}

// Phrase lookups collapse runs of whitespace before folding, as parseLine does with its key, so
// extra spaces in the input still find the entry.
QString simplifiedKey(QStringView text)
{
    return rules::fold(text.toString().simplified());
}

enum class NameRole { Surname, FirstName, Patronymic };

// One word of a city's name after "город".
struct CityWord
{
    bool declines = false;
    bool adjective = false; // a whole adjective: the noun follows
    QString form;
};

// Declines each hyphen-separated part of a city name. Known adjectives take their own pattern,
// names in -ь take one of two soft patterns, and the rest decline as a head noun, except those in
// -ово, -ево, -ино and -ыно, which stay. adjective is set only when the whole word is one
// adjective; it tells the caller to go on to the next word.
CityWord cityWord(QStringView word, GrammaticalCase c)
{
    CityWord out;
    const QString key = rules::fold(word);
    if (rules::adjective(key).gender == WordGender::Plural)
        return out; // "Набережные Челны" is left as written
    qsizetype at = 0;
    bool rest = false; // after "-на-" in "Ростов-на-Дону" nothing changes
    // at runs up to word.size() inclusive, so the part after the last hyphen, or the whole word
    // when there is none, goes through the same loop.
    while (at <= word.size()) {
        qsizetype dash = word.indexOf(u'-', at);
        if (dash < 0)
            dash = word.size();
        const QStringView part = word.mid(at, dash - at);
        const QStringView partKey = QStringView(key).mid(at, dash - at);
        // Once a part is empty or starts lower-case, it and every later part are copied unchanged.
        rest = rest || part.isEmpty() || part.front().isLower();
        const rules::Adjective adjective = rest ? rules::Adjective{} : rules::adjective(partKey);
        Paradigm p;
        if (rest) {
            // stays
        } else if (adjective.gender != WordGender::None) {
            p = Paradigm::of(adjective.pattern, true);
            out.adjective = at == 0 && dash == word.size();
        } else if (partKey.size() > 1 && partKey.back() == u'ь') {
            // Ярославль, Севастополь; but Тверь, Пермь, Казань.
            static constexpr rules::Pattern kMasculine{1, u"я", u"ю", u"я", u"ем", true};
            static constexpr rules::Pattern kFeminine{1, u"и", u"и", u"ь", u"ью"};
            // Parts in -ль take the masculine soft pattern; every other part in -ь takes the
            // feminine one.
            p = Paradigm::of(partKey.endsWith(u"ль") ? &kMasculine : &kFeminine, true);
        } else if (!(partKey.endsWith(u"ово") || partKey.endsWith(u"ево") || partKey.endsWith(u"ино")
                     || partKey.endsWith(u"ыно"))) {
            // Иваново, Пушкино keep their form after "город" in official texts.
            p = rules::headNoun(partKey, WordGender::None);
            p.inanimate = true;
        }
        // The word counts as declining when any of its parts does; the caller stops its run of
        // city words at one that does not.
        out.declines = out.declines || p.declines;
        rules::appendInflected(out.form, part, p, c);
        if (dash < word.size())
            out.form += u'-';
        at = dash + 1;
    }
    return out;
}

} // namespace

// --- the algorithms over one dictionary -----------------------------------------

class Declension::Worker
{
public:
    // Holds only a reference to the dictionary. Each public call makes a Worker and drops it
    // before returning.
    explicit Worker(const Dictionary &dictionary) : m_dictionary(dictionary) {}

    QString personName(QStringView text, Gender gender, GrammaticalCase c) const;
    Gender genderOf(QStringView text) const;
    QString office(QStringView text, GrammaticalCase c) const;

private:
    struct ParsedName
    {
        std::vector<Chunk> words; // surname, first name, patronymic, others
        bool turkic = false;      // the last two words are "<father's name> оглы"
        Gender turkicGender = Gender::Unknown;
    };

    const Forms *find(const QHash<QString, Entry> &table, const QString &key, Gender gender) const;
    std::optional<QString> wholeText(QStringView text, Gender gender, GrammaticalCase c) const;
    Paradigm entryParadigm(const Forms &forms, qsizetype length) const;

    ParsedName parseName(QStringView text) const;
    Gender guessGender(QStringView text, const ParsedName &name) const;
    void appendName(QString &out, QStringView word, NameRole role, Gender gender, GrammaticalCase c) const;
    Paradigm nameParadigm(QStringView word, const QString &key, NameRole role, Gender gender) const;

    const Dictionary &m_dictionary;
};

// Looks up the folded key and prefers the forms for the asked gender, falling back to the
// gender-free ones. With Gender::Unknown only the gender-free forms are used, so an entry tagged
// only "м" is not found for an unknown gender.
const Declension::Forms *Declension::Worker::find(const QHash<QString, Entry> &table, const QString &key,
                                                  Gender gender) const
{
    const auto it = table.constFind(key);
    if (it == table.constEnd())
        return nullptr;
    if (gender == Gender::Male && it->male)
        return &*it->male;
    if (gender == Gender::Female && it->female)
        return &*it->female;
    if (it->any)
        return &*it->any;
    return nullptr;
}

// A whole-phrase entry takes precedence over word-by-word declension. The nominative returns the
// input itself. An all-caps input gets the stored form upper-cased, since parseLine keeps phrase
// forms as written.
std::optional<QString> Declension::Worker::wholeText(QStringView text, Gender gender, GrammaticalCase c) const
{
    if (m_dictionary.phrases.isEmpty())
        return std::nullopt;
    const Forms *forms = find(m_dictionary.phrases, simplifiedKey(text), gender);
    if (!forms)
        return std::nullopt;
    if (c == GrammaticalCase::Nominative)
        return text.toString();
    const QString &form = forms->oblique[int(c) - 2];
    return isAllUpper(text) ? form.toUpper() : form;
}

// The cut spans the word's whole length as written, and the four stored forms serve as the
// endings, so an entry does not depend on the rules' endings.
Paradigm Declension::Worker::entryParadigm(const Forms &forms, qsizetype length) const
{
    Paradigm p;
    p.declines = true;
    p.pattern.cut = int(length);
    p.pattern.genitive = forms.oblique[0];
    p.pattern.dative = forms.oblique[1];
    p.pattern.accusative = forms.oblique[2];
    p.pattern.instrumental = forms.oblique[3];
    return p;
}

// Collects the name's words as spans into text and skips initials. A piece after its last dot must
// still have two letters, and a lone capital without a dot counts as an initial. "И. Иванов" keeps
// only "Иванов", and "И.И.Иванов" keeps "Иванов" as well.
Declension::Worker::ParsedName Declension::Worker::parseName(QStringView text) const
{
    ParsedName name;
    for (const Chunk &chunk : chunks(text)) {
        QStringView piece = text.mid(chunk.begin, chunk.end - chunk.begin);
        qsizetype offset = 0;
        const qsizetype dot = piece.lastIndexOf(u'.');
        if (dot >= 0) {
            // Initials stay; "И.И.Иванов" still has a surname after them.
            offset = dot + 1;
            piece = piece.mid(offset);
        }
        const qsizetype length = coreLength(piece);
        // With a dot, two letters are needed: in "И.А" only "А" remains after the dot, so the
        // chunk is skipped.
        if (length == 0 || letterCount(piece.left(length)) < (dot >= 0 ? 2 : 1))
            continue;
        if (length == 1 && dot < 0 && chunk.end - chunk.begin == 1 && piece[0].isUpper())
            continue; // an initial written without its dot
        name.words.push_back({chunk.begin + offset, chunk.begin + offset + length});
    }
    // Only with three or more words can the last be a Turkic patronymic marker. Its gender is kept
    // even when a hyphenated marker is dropped from the words.
    if (name.words.size() >= 3) {
        const Chunk &last = name.words.back();
        const QString key = rules::fold(text.mid(last.begin, last.end - last.begin));
        const Gender marker = rules::turkicPatronymicMarker(key);
        if (marker != Gender::Unknown) {
            name.turkicGender = marker;
            if (key.contains(u'-'))
                name.words.pop_back(); // "Ильгар-оглы" stays as written
            else
                name.turkic = true;    // "Ильгар оглы": two words stay
        }
    }
    return name;
}

Gender Declension::Worker::guessGender(QStringView text, const ParsedName &name) const
{
    // The evidence is taken in this order: the Turkic marker, the patronymic, a known first name,
    // the surname, a guess from the first name, and at last Male.
    if (name.turkicGender != Gender::Unknown)
        return name.turkicGender;
    auto keyOf = [&](std::size_t i) {
        const Chunk &w = name.words[i];
        return rules::fold(text.mid(w.begin, w.end - w.begin));
    };
    if (name.words.size() >= 3 && !name.turkic) {
        const Gender g = rules::genderOfPatronymic(keyOf(2));
        if (g != Gender::Unknown)
            return g;
    }
    // A first name of a known gender; then the surname's ending, which is
    // surer than the first name's ("Абдуллаев Абдулла"); then the first
    // name's ending.
    const QString firstName = name.words.size() >= 2 ? keyOf(1) : QString();
    const rules::NameGender byName = rules::genderOfFirstName(firstName);
    if (byName.known)
        return byName.gender;
    if (!name.words.empty()) {
        const QString key = keyOf(0);
        const qsizetype dash = key.indexOf(u'-');
        // For a double surname only the part before the first hyphen decides. A leading hyphen
        // (dash 0) keeps the whole key.
        const Gender g = rules::genderOfSurname(dash > 0 ? QStringView(key).left(dash) : QStringView(key));
        if (g != Gender::Unknown)
            return g;
    }
    if (byName.gender != Gender::Unknown)
        return byName.gender;
    // With no evidence at all, an empty name included, the guess is Male.
    return Gender::Male;
}

// A dictionary entry for the word in the given gender overrides the role's rule. The first-name
// rule also gets the word as written, besides its folded key.
Paradigm Declension::Worker::nameParadigm(QStringView word, const QString &key, NameRole role, Gender gender) const
{
    if (const Forms *forms = find(m_dictionary.words, key, gender))
        return entryParadigm(*forms, word.size());
    switch (role) {
    case NameRole::Surname:
        return rules::surname(key, gender);
    case NameRole::FirstName:
        return rules::firstName(key, gender, word);
    case NameRole::Patronymic:
        return rules::patronymic(key, gender);
    }
    // Reached only for a role value outside the three.
    return Paradigm::none();
}

void Declension::Worker::appendName(QString &out, QStringView word, NameRole role, Gender gender,
                                    GrammaticalCase c) const
{
    const QString key = rules::fold(word);
    // A hyphenated word with its own dictionary entry is declined whole instead of part by part.
    if (key.contains(u'-') && !find(m_dictionary.words, key, gender)) {
        // Every part of a double name declines on its own (Римского-Корсакова,
        // Анны-Марии), but for fixed first parts (Жан-Поля) and the name
        // before a title (Ахмед-Хана).
        const bool endsInTitle = rules::isNameTitle(QStringView(key).mid(key.lastIndexOf(u'-') + 1));
        qsizetype at = 0;
        while (at <= word.size()) {
            qsizetype dash = word.indexOf(u'-', at);
            if (dash < 0)
                dash = word.size();
            const QStringView part = word.mid(at, dash - at);
            const QString partKey = key.mid(at, dash - at);
            // The last part is never fixed. With a title at the end, every earlier part stays, so
            // "Ахмед-Хан" changes only "Хан".
            const bool fixed = dash < word.size() && (endsInTitle || rules::isFixedNamePart(partKey));
            rules::appendInflected(out, part, fixed ? Paradigm::none() : nameParadigm(part, partKey, role, gender), c);
            if (dash < word.size())
                out += u'-';
            at = dash + 1;
        }
        return;
    }
    rules::appendInflected(out, word, nameParadigm(word, key, role, gender), c);
}

// The nominative returns the text unchanged without parsing. An explicit gender skips the guess,
// and a whole-phrase entry is tried before word-by-word work. At most three words are declined:
// surname, first name and patronymic, by position. Everything between and after them, initials and
// extra words included, is copied as written.
QString Declension::Worker::personName(QStringView text, Gender gender, GrammaticalCase c) const
{
    if (c == GrammaticalCase::Nominative)
        return text.toString();
    const ParsedName name = parseName(text);
    if (gender == Gender::Unknown)
        gender = guessGender(text, name);
    if (std::optional<QString> whole = wholeText(text, gender, c))
        return *whole;

    // For "Алиев Рашид Ильгар оглы" the parse gives 4 words. Subtracting 2 leaves the surname and
    // first name to decline.
    std::size_t declined = name.words.size();
    if (name.turkic)
        declined -= 2; // "Ильгар оглы" stays
    declined = std::min<std::size_t>(declined, 3);

    QString out;
    out.reserve(text.size() + 8);
    qsizetype at = 0;
    for (std::size_t i = 0; i < declined; ++i) {
        const Chunk &w = name.words[i];
        out += text.mid(at, w.begin - at);
        // NameRole(int(i)) relies on the enum order Surname, FirstName, Patronymic matching word
        // positions 0..2.
        appendName(out, text.mid(w.begin, w.end - w.begin), NameRole(int(i)), gender, c);
        at = w.end;
    }
    out += text.mid(at);
    return out;
}

Gender Declension::Worker::genderOf(QStringView text) const
{
    return guessGender(text, parseName(text));
}

// A phrase: adverbs and adjectives in the nominative, the head noun, and a
// tail (dependent words in the genitive, names in quotes, titles) that stays.
QString Declension::Worker::office(QStringView text, GrammaticalCase c) const
{
    if (c == GrammaticalCase::Nominative)
        return text.toString();
    if (std::optional<QString> whole = wholeText(text, Gender::Unknown, c))
        return *whole;

    // When the whole input is in capitals, an all-caps word is an abbreviation only if it is a
    // known one or has no vowel. Otherwise every all-caps word would count as an abbreviation.
    const bool allCaps = isAllUpper(text);

    struct Word
    {
        qsizetype begin = 0;
        qsizetype end = 0;
        QString key;               // folded
        QStringView last;          // folded last part of a compound
        rules::Adjective adjective;
        bool abbreviation = false;
        const Forms *entry = nullptr;
    };

    // Returns false where the declinable front of the phrase ends: a chunk with no letters, a word
    // cut by a dot, or one without Cyrillic. An abbreviation returns true but gets no dictionary
    // or adjective lookup; it stays as written and can head the phrase.
    auto makeWord = [&](const Chunk &chunk, Word &word) -> bool {
        const QStringView piece = text.mid(chunk.begin, chunk.end - chunk.begin);
        const qsizetype length = coreLength(piece);
        if (length == 0)
            return false; // a quote, a number, a bracket: the tail begins
        if (length < piece.size() && piece[length] == u'.')
            return false; // "г.", "им.": the tail begins
        word.begin = chunk.begin;
        word.end = chunk.begin + length;
        const QStringView core = piece.left(length);
        if (!rules::hasCyrillic(core))
            return false;
        word.key = rules::fold(core);
        const qsizetype dash = word.key.lastIndexOf(u'-');
        word.last = dash >= 0 ? QStringView(word.key).mid(dash + 1) : QStringView(word.key);
        if (letterCount(core) >= 2 && isAllUpper(core)) {
            bool hasVowel = false;
            for (QChar ch : word.key)
                hasVowel = hasVowel || rules::isVowel(ch);
            word.abbreviation = !allCaps || rules::isKnownAbbreviation(word.key) || !hasVowel;
        }
        if (word.abbreviation)
            return true;
        word.entry = find(m_dictionary.words, word.key, Gender::Unknown);
        word.adjective = rules::adjective(word.last);
        return true;
    };

    // Leading adjectives are gathered up to the first word that is neither an adjective nor a
    // skipped adverb. That word, or an abbreviation, becomes the head candidate. When makeWord
    // ends the front first, there is no candidate.
    const std::vector<Chunk> all = chunks(text);
    std::vector<Word> adjectives;
    std::optional<Word> candidate;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Word word;
        if (!makeWord(all[i], word))
            break;
        if (word.abbreviation) {
            candidate = word;
            break;
        }
        if (word.adjective.gender == WordGender::Plural)
            return text.toString(); // plural phrases are left as written
        if (word.adjective.gender != WordGender::None) {
            adjectives.push_back(word);
            continue;
        }
        // "временно исполняющий": an adverb before an adjective stays.
        if (word.key.endsWith(u'о') && i + 1 < all.size()) {
            Word next;
            if (makeWord(all[i + 1], next) && !next.abbreviation && next.adjective.gender != WordGender::None
                && next.adjective.gender != WordGender::Plural)
                continue;
        }
        candidate = word;
        break;
    }

    // The head must agree with the gender of the adjective nearest to it.
    const WordGender gender = adjectives.empty() ? WordGender::None : adjectives.back().adjective.gender;
    std::optional<Word> head;
    bool substantive = false; // the head is an adjective standing as a noun
    // When the last adjective is one rules::isPersonAdjective accepts and an abbreviation follows,
    // that adjective heads the phrase as a noun and the abbreviation stays.
    const bool personBeforeAbbreviation = candidate && candidate->abbreviation && !adjectives.empty()
        && rules::isPersonAdjective(adjectives.back().key);
    // The candidate heads the phrase when no adjectives precede it, when it is an abbreviation or
    // a dictionary word, or when rules::canBeHeadOf accepts its last part for that gender.
    // Otherwise the last adjective stands as the noun. With neither, the text is returned as is.
    if (candidate && !personBeforeAbbreviation
        && (adjectives.empty() || candidate->abbreviation || candidate->entry
            || rules::canBeHeadOf(candidate->last, gender))) {
        head = candidate;
    } else if (!adjectives.empty()) {
        head = adjectives.back();
        adjectives.pop_back();
        substantive = true;
    } else {
        return text.toString();
    }

    // Animacy of the head decides the accusative of masculine words.
    bool animate = substantive;
    if (!substantive && !head->abbreviation) {
        const QStringView key = head->key;
        animate = rules::isAnimate(key);
        for (QStringView part : key.split(u'-'))
            animate = animate || rules::isAnimate(part);
    }

    std::vector<Replacement> replacements;

    // Outside the dictionary, an adjective declines by its own pattern with the head's animacy,
    // and only the part after the last hyphen changes. With no hyphen, dash is -1 and word.left(0)
    // adds nothing.
    auto declineAdjective = [&](const Word &w) {
        const QStringView word = text.mid(w.begin, w.end - w.begin);
        QString form;
        form.reserve(word.size() + 3);
        if (w.entry) {
            rules::appendInflected(form, word, entryParadigm(*w.entry, word.size()), c);
        } else {
            // "Северо-Западный": only the last part declines.
            const qsizetype dash = word.lastIndexOf(u'-');
            const QStringView last = dash >= 0 ? word.mid(dash + 1) : word;
            form += word.left(dash + 1);
            rules::appendInflected(form, last, Paradigm::of(w.adjective.pattern, !animate), c);
        }
        replacements.push_back({w.begin, w.end, form});
    };

    for (const Word &w : adjectives)
        declineAdjective(w);

    // An abbreviation head stays as written; only the adjectives before it decline.
    if (substantive) {
        declineAdjective(*head);
    } else if (!head->abbreviation) {
        const QStringView word = text.mid(head->begin, head->end - head->begin);
        QString form;
        form.reserve(word.size() + 3);
        if (head->entry) {
            rules::appendInflected(form, word, entryParadigm(*head->entry, word.size()), c);
        } else {
            // "пристав-исполнитель": every part declines, but for the fixed ones ("вице-").
            qsizetype at = 0;
            while (at <= word.size()) {
                qsizetype dash = word.indexOf(u'-', at);
                if (dash < 0)
                    dash = word.size();
                const QStringView part = word.mid(at, dash - at);
                const QStringView partKey = QStringView(head->key).mid(at, dash - at);
                const bool lastPart = dash == word.size();
                Paradigm p;
                // Each part tries its own dictionary entry first, then the fixed-part list (for
                // parts other than the last), then the head-noun rule with the adjectives' gender.
                if (const Forms *entry = find(m_dictionary.words, partKey.toString(), Gender::Unknown))
                    p = entryParadigm(*entry, part.size());
                else if (!lastPart && rules::isFixedCompoundPart(partKey))
                    p = Paradigm::none();
                else {
                    p = rules::headNoun(partKey, gender);
                    p.inanimate = !animate;
                }
                rules::appendInflected(form, part, p, c);
                if (!lastPart)
                    form += u'-';
                at = dash + 1;
            }
        }
        replacements.push_back({head->begin, head->end, form});
    }

    // "город Краснодар": the name of the city agrees with "город" (города
    // Краснодара, городом Москвой); in a genitive tail ("образования город
    // Краснодар") it is not reached.
    if (!substantive && !head->abbreviation && head->key == u"город") {
        std::size_t i = 0;
        // The city name starts at the first chunk after the head.
        while (i < all.size() && all[i].begin < head->end)
            ++i;
        for (; i < all.size(); ++i) {
            const QStringView piece = text.mid(all[i].begin, all[i].end - all[i].begin);
            const qsizetype length = coreLength(piece);
            // The run of city words ends at a chunk with no letters, one not capitalised, or one
            // without Cyrillic.
            if (length == 0 || !piece.front().isUpper() || !rules::hasCyrillic(piece.left(length)))
                break;
            const CityWord word = cityWord(piece.left(length), c);
            if (!word.declines)
                break;
            // Only the letters are replaced, so punctuation attached to the word stays.
            replacements.push_back({all[i].begin, all[i].begin + length, word.form});
            if (!word.adjective || length < piece.size())
                break; // "Нижний Новгород": an adjective goes on to its noun
        }
    }

    // Appositions in the tail that agree with the head: a post in brackets
    // ("главы администрации (губернатора) Краснодарского края") and a second
    // title after a dash ("начальника отдела – старшего судебного пристава").
    int quotes = 0;
    for (const Chunk &chunk : all) {
        if (chunk.begin < head->end)
            continue;
        const QStringView piece = text.mid(chunk.begin, chunk.end - chunk.begin);
        for (QChar ch : piece) {
            if (ch == u'«' || ch == u'„')
                ++quotes;
            else if (ch == u'»' || ch == u'“')
                quotes = std::max(0, quotes - 1);
            else if (ch == u'"')
                quotes = quotes > 0 ? 0 : 1;
        }
        if (quotes > 0)
            continue;
        // A standalone dash of any of three widths hands the rest of the text to office
        // recursively, in the same case, and ends the scan. Its replacement reaches to the end of
        // the text.
        if (piece == u"-" || piece == u"–" || piece == u"—") {
            qsizetype rest = chunk.end;
            while (rest < text.size() && text[rest].isSpace())
                ++rest;
            if (rest < text.size())
                replacements.push_back({rest, text.size(), office(text.mid(rest), c)});
            break;
        }
        // A bracketed word is declined only when the head is animate and the word is lower-case,
        // made of letters and hyphens only, animate, and not an adjective. The brackets themselves
        // stay.
        if (animate && piece.size() > 2 && piece.front() == u'(' && piece.back() == u')') {
            const QStringView inner = piece.mid(1, piece.size() - 2);
            const QString key = rules::fold(inner);
            if (coreLength(inner) == inner.size() && inner.front().isLower() && rules::isAnimate(key)
                && rules::adjective(key).gender == WordGender::None) {
                Paradigm p = rules::headNoun(key, WordGender::None);
                replacements.push_back({chunk.begin + 1, chunk.end - 1, rules::inflect(inner, p, c)});
            }
        }
    }
    // Words without a replacement, the spacing and the tail are copied from the input.
    return applyReplacements(text, replacements);
}

// --- the dictionary and its file --------------------------------------------------

Declension::Declension() = default;
Declension::~Declension() = default;

// One process-wide instance, created on first use. The int-based free functions at the end all go
// through it.
Declension &Declension::shared()
{
    static Declension instance;
    return instance;
}

// Only marks the dictionary stale, and the file is read on the next call that needs it. Setting
// the same folder again after a load does nothing.
void Declension::setDataFolder(const QString &folder)
{
    std::lock_guard lock(m_mutex);
    if (folder == m_folder && m_loaded)
        return;
    m_folder = folder;
    m_loaded = false;
}

QString Declension::dataFolder() const
{
    std::lock_guard lock(m_mutex);
    return m_folder;
}

// Empty when no folder is set. The path is built whether or not the file exists.
QString Declension::exceptionsFilePath() const
{
    std::lock_guard lock(m_mutex);
    if (m_folder.isEmpty())
        return QString();
    return QDir(m_folder).filePath(QString::fromLatin1(kExceptionsFileName));
}

// Marks the dictionary stale. Lines from addException survive the rebuild, since load replays
// m_addedLines.
void Declension::reload()
{
    std::lock_guard lock(m_mutex);
    m_loaded = false;
}

// Loads first, so the list reflects the current folder and file.
QStringList Declension::problems()
{
    ensureLoaded();
    std::lock_guard lock(m_mutex);
    return m_problems;
}

void Declension::setProblemHandler(ProblemHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

// Parses the line into the live dictionary and returns the problem text, empty on success. Only
// lines without a problem are remembered, so that a later load applies them again.
QString Declension::addException(const QString &line)
{
    ensureLoaded();
    std::lock_guard lock(m_mutex);
    const QString problem = parseLine(*m_dictionary, line);
    if (problem.isEmpty())
        m_addedLines << line;
    return problem;
}

// Loads under the lock but reports outside it, so a handler that calls back into Declension does
// not run while m_mutex is held. Problems are reported once per load; with no handler they go to
// qWarning.
void Declension::ensureLoaded()
{
    QStringList fresh;
    ProblemHandler handler;
    {
        std::lock_guard lock(m_mutex);
        if (m_loaded)
            return;
        load();
        m_loaded = true;
        fresh = m_problems;
        handler = m_handler;
    }
    for (const QString &problem : std::as_const(fresh)) {
        if (handler)
            handler(problem);
        else
            qWarning().noquote() << problem;
    }
}

// Builds a new dictionary in three layers: built-in exceptions, the folder's file, then run-time
// additions. A later line for the same key and gender replaces an earlier one. It runs with
// m_mutex held and swaps the dictionary in only at the end.
void Declension::load()
{
    auto dictionary = std::make_unique<Dictionary>();
    m_problems.clear();

    for (QStringView line : rules::builtinExceptions().split(u'\n')) {
        const QString problem = parseLine(*dictionary, line);
        // Built-in lines are expected to parse. Outside debug builds a problem there is dropped
        // silently.
        Q_ASSERT_X(problem.isEmpty(), "Declension", qPrintable(problem));
    }

    if (!m_folder.isEmpty()) {
        const QString path = QDir(m_folder).filePath(QString::fromLatin1(kExceptionsFileName));
        QFile file(path);
        // A missing file is not a problem, but one that exists and cannot be opened is reported.
        if (file.exists()) {
            if (!file.open(QIODevice::ReadOnly)) {
                m_problems << QStringLiteral("Не удалось прочитать файл исключений склонения «%1»: %2")
                                  .arg(QDir::toNativeSeparators(path), file.errorString());
            } else {
                const QByteArray bytes = file.readAll();
                // The bytes are decoded as UTF-8 and, when that reports an error, as Windows-1251.
                QStringDecoder utf8(QStringDecoder::Utf8);
                QString content = utf8(bytes);
                if (utf8.hasError())
                    content = zelvar::win1251::decode(bytes);
                const QList<QStringView> lines = QStringView(content).split(u'\n');
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    QStringView line = lines[i];
                    // A byte-order mark left at the start of the first line is dropped before
                    // parsing.
                    if (i == 0 && line.startsWith(QChar(0xFEFF)))
                        line = line.mid(1);
                    const QString problem = parseLine(*dictionary, line);
                    if (!problem.isEmpty())
                        m_problems << QStringLiteral("Файл исключений склонения «%1», строка %2: %3")
                                          .arg(QDir::toNativeSeparators(path))
                                          .arg(i + 1)
                                          .arg(problem);
                }
            }
        }
    }

    // Additions were checked when they were added, so their results are not reported again.
    for (const QString &line : std::as_const(m_addedLines))
        parseLine(*dictionary, line);

    m_dictionary = std::move(dictionary);
}

// Accepts "word|genitive|dative|accusative|instrumental" with an optional gender tag as a sixth
// field, and skips blank and #-lines. A word containing a space goes to the phrase table with its
// forms kept as written. A single word goes to the word table with lower-cased forms. The result
// is a problem text for the user, empty on success.
QString Declension::parseLine(Dictionary &dictionary, QStringView line)
{
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(u'#'))
        return QString();
    const QList<QStringView> fields = line.split(u'|');
    // A trailing "|" gives 6 fields with an empty tag, which counts as no tag.
    if (fields.size() != 5 && fields.size() != 6)
        return QStringLiteral("нужно «слово|родительный|дательный|винительный|творительный», "
                              "при необходимости с «|м» или «|ж» в конце; частей через «|» в строке: %1")
            .arg(fields.size());
    static const char16_t *const kPartNames[5] = {u"слово", u"родительный", u"дательный", u"винительный",
                                                  u"творительный"};
    for (int i = 0; i < 5; ++i)
        if (fields[i].trimmed().isEmpty())
            return QStringLiteral("пустая часть %1 (%2)").arg(i + 1).arg(QString::fromUtf16(kPartNames[i]));

    Gender gender = Gender::Unknown;
    if (fields.size() == 6) {
        const QString tag = fields[5].trimmed().toString().toLower();
        if (tag == u"м" || tag == u"м.")
            gender = Gender::Male;
        else if (tag == u"ж" || tag == u"ж.")
            gender = Gender::Female;
        else if (!tag.isEmpty())
            return QStringLiteral("последняя часть должна быть «м» (только мужские имена) или «ж» "
                                  "(только женские), а не «%1»")
                .arg(fields[5].trimmed());
    }

    // The word is simplified before folding, matching simplifiedKey on lookup.
    const QString word = fields[0].trimmed().toString().simplified();
    const bool phrase = word.contains(u' ');
    Forms forms;
    for (int i = 0; i < 4; ++i) {
        const QString form = fields[i + 1].trimmed().toString().simplified();
        forms.oblique[i] = phrase ? form : form.toLower();
    }
    Entry &entry = (phrase ? dictionary.phrases : dictionary.words)[rules::fold(word)];
    switch (gender) {
    case Gender::Male: entry.male = forms; break;
    case Gender::Female: entry.female = forms; break;
    case Gender::Unknown: entry.any = forms; break;
    }
    return QString();
}

// --- the public functions -------------------------------------------------------

QString Declension::fullName(const QString &name, GrammaticalCase c)
{
    // The gender is always guessed here.
    return personName(name, Gender::Unknown, c);
}

QString Declension::personName(const QString &name, Gender gender, GrammaticalCase c)
{
    ensureLoaded();
    return Worker(*m_dictionary).personName(name, gender, c);
}

QString Declension::office(const QString &text, GrammaticalCase c)
{
    ensureLoaded();
    return Worker(*m_dictionary).office(text, c);
}

Gender Declension::genderOf(const QString &name)
{
    ensureLoaded();
    return Worker(*m_dictionary).genderOf(name);
}

// padeg outside 1..5 gives DeclensionBadCase and an empty text.
DeclensionResult Declension::fullName(const QString &name, int padeg)
{
    if (!validCase(padeg))
        return {DeclensionBadCase, QString()};
    return {DeclensionOk, fullName(name, GrammaticalCase(padeg))};
}

// sex 1 means male and 0 female; any other value gives DeclensionBadGender. Here the gender is
// never guessed.
DeclensionResult Declension::personName(const QString &name, int sex, int padeg)
{
    if (!validCase(padeg))
        return {DeclensionBadCase, QString()};
    if (sex != 0 && sex != 1)
        return {DeclensionBadGender, QString()};
    return {DeclensionOk, personName(name, sex == 1 ? Gender::Male : Gender::Female, GrammaticalCase(padeg))};
}

DeclensionResult Declension::office(const QString &text, int padeg)
{
    if (!validCase(padeg))
        return {DeclensionBadCase, QString()};
    return {DeclensionOk, office(text, GrammaticalCase(padeg))};
}

// Success gives an empty text. An unknown code is named with its number, so 7 reads "Неизвестный
// код ошибки: 7".
QString declensionMessage(int code)
{
    switch (code) {
    case DeclensionOk:
        return QString();
    case DeclensionBadCase:
        return QStringLiteral("Недопустимое значение падежа");
    case DeclensionBadGender:
        return QStringLiteral("Недопустимое значение рода");
    case DeclensionBufferTooSmall:
        return QStringLiteral("Размер буфера недостаточен для размещения результата преобразования ФИО");
    default:
        return QStringLiteral("Неизвестный код ошибки: ") + QString::number(code);
    }
}

// The free functions use the shared instance, and so its data folder and added exceptions.
DeclensionResult declineFullName(const QString &name, int padeg)
{
    return Declension::shared().fullName(name, padeg);
}

DeclensionResult declineName(const QString &name, int sex, int padeg)
{
    return Declension::shared().personName(name, sex, padeg);
}

DeclensionResult declineOffice(const QString &text, int padeg)
{
    return Declension::shared().office(text, padeg);
}

} // namespace zelvar::text
