#include "text/declension_rules.h"

#include <algorithm>
#include <span>

namespace zelvar::text::rules {

namespace {

// --- letters ------------------------------------------------------------

constexpr char16_t kYo = u'ё';
constexpr char16_t kYoUpper = u'Ё';

bool isCyrillic(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x0400 && u <= 0x04FF);
}

bool isVelar(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'к' || u == u'г' || u == u'х';
}

bool isHissing(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'ж' || u == u'ш' || u == u'ч' || u == u'щ';
}

bool isConsonant(QChar c)
{
    const char16_t u = c.unicode();
    return isCyrillic(c) && c.isLetter() && !isVowel(c) && u != u'ь' && u != u'ъ' && u != u'й';
}

int vowelCount(QStringView key)
{
    int n = 0;
    for (QChar c : key)
        n += isVowel(c) ? 1 : 0;
    return n;
}

// A suffix pattern of the tables below: lower-case letters stand for
// themselves; V is any vowel, C any consonant, K one of к г х (velar), H one
// of ж ш ч щ (hissing).
bool matches(QStringView key, QStringView suffix)
{
    if (suffix.size() > key.size())
        return false;
    const qsizetype offset = key.size() - suffix.size();
    for (qsizetype i = suffix.size() - 1; i >= 0; --i) {
        const QChar p = suffix[i];
        const QChar c = key[offset + i];
        switch (p.unicode()) {
        case u'V':
            if (!isVowel(c))
                return false;
            break;
        case u'C':
            if (!isConsonant(c))
                return false;
            break;
        case u'K':
            if (!isVelar(c))
                return false;
            break;
        case u'H':
            if (!isHissing(c))
                return false;
            break;
        default:
            if (p != c)
                return false;
        }
    }
    return true;
}

// --- endings --------------------------------------------------------------
//
//                                        cut  genitive  dative   accusative instrumental
// Masculine nouns and names of the second declension.
constexpr Pattern kHard                  {0, u"а",    u"у",    u"а",    u"ом",   true};  // Иван, Петросян, отдел
constexpr Pattern kHardHissing           {0, u"а",    u"у",    u"а",    u"ем",   true};  // Бабич, Иванович, товарищ
constexpr Pattern kSoftMasculine         {1, u"я",    u"ю",    u"я",    u"ем",   true};  // Игорь, Андрей, Василий, край
constexpr Pattern kFleetingOk            {2, u"ка",   u"ку",   u"ка",   u"ком",  true};  // участок, посёлок
constexpr Pattern kFleetingEts           {2, u"ца",   u"цу",   u"ца",   u"цом",  true};  // образец, продавец
constexpr Pattern kFleetingLets          {2, u"ьца",  u"ьцу",  u"ьца",  u"ьцем", true};  // владелец
constexpr Pattern kFleetingVowelEts      {2, u"йца",  u"йцу",  u"йца",  u"йцом", true};  // боец
constexpr Pattern kFleetingYok           {2, u"ька",  u"ьку",  u"ька",  u"ьком", true};  // Игорёк, Витёк, огонёк
constexpr Pattern kFleetingVowelYok      {2, u"йка",  u"йку",  u"йка",  u"йком", true};  // паёк
// The first declension: feminine, and masculine names in -а/-я.
constexpr Pattern kA                     {1, u"ы",    u"е",    u"у",    u"ой"};          // Анна, Никита, служба
constexpr Pattern kAVelar                {1, u"и",    u"е",    u"у",    u"ой"};          // Ольга, Глинка
constexpr Pattern kAHissing              {1, u"и",    u"е",    u"у",    u"ей"};          // Маша, Кваша
constexpr Pattern kATs                   {1, u"ы",    u"е",    u"у",    u"ей"};          // Улица
constexpr Pattern kYa                    {1, u"и",    u"е",    u"ю",    u"ей"};          // Галя, Наталья, Зозуля
constexpr Pattern kIya                   {1, u"и",    u"и",    u"ю",    u"ей"};          // Мария, Данелия, комиссия
// The third declension.
constexpr Pattern kSoftFeminine          {1, u"и",    u"и",    u"ь",    u"ью"};          // Любовь, часть
// Neuter nouns.
constexpr Pattern kNeuterO               {1, u"а",    u"у",    u"о",    u"ом"};          // агентство
constexpr Pattern kNeuterE               {1, u"я",    u"ю",    u"е",    u"ем"};          // управление
constexpr Pattern kNeuterEHissing        {1, u"а",    u"у",    u"е",    u"ем"};          // училище
constexpr Pattern kNeuterMya             {1, u"ени",  u"ени",  u"я",    u"енем"};        // время
// Possessive surnames.
constexpr Pattern kPossessiveMasculine   {0, u"а",    u"у",    u"а",    u"ым"};          // Иванов, Пушкин
constexpr Pattern kPossessiveFeminine    {1, u"ой",   u"ой",   u"у",    u"ой"};          // Иванова, Пушкина
// Adjectives, participles and adjectival surnames.
constexpr Pattern kAdjMasculine          {2, u"ого",  u"ому",  u"ого",  u"ым",   true};  // Белый, главный, Толстой
constexpr Pattern kAdjMasculineVelar     {2, u"ого",  u"ому",  u"ого",  u"им",   true};  // Достоевский, Трубецкой, Большой
constexpr Pattern kAdjMasculineSoft      {2, u"его",  u"ему",  u"его",  u"им",   true};  // Синий, исполняющий, старший
constexpr Pattern kAdjFeminine           {2, u"ой",   u"ой",   u"ую",   u"ой"};          // Толстая, Административная
constexpr Pattern kAdjFeminineHissing    {2, u"ей",   u"ей",   u"ую",   u"ей"};          // старшая, общая
constexpr Pattern kAdjFeminineSoft       {2, u"ей",   u"ей",   u"юю",   u"ей"};          // Синяя, последняя
constexpr Pattern kAdjNeuter             {2, u"ого",  u"ому",  u"ое",   u"ым"};          // Центральное
constexpr Pattern kAdjNeuterVelar        {2, u"ого",  u"ому",  u"ое",   u"им"};          // Краснодарское
constexpr Pattern kAdjNeuterSoft         {2, u"его",  u"ему",  u"ее",   u"им"};          // последнее, общее

// --- rule tables -----------------------------------------------------------

enum class When { Always, OneSyllable };

struct Rule
{
    QStringView suffix;     // see matches()
    int minLength;          // of the whole word
    const Pattern *pattern; // null: the word does not change
    When when = When::Always;
};

// The first rule that fits the word decides.

constexpr Rule kMaleSurnames[] = {
    {u"ых", 4, nullptr},                       // Черных, Седых
    {u"их", 4, nullptr},                       // Долгих, Белоглазих
    {u"Kий", 4, &kAdjMasculineVelar},          // Достоевский, Высоцкий, Горький
    {u"Hий", 4, &kAdjMasculineSoft},           // Рыжий
    {u"ний", 4, &kAdjMasculineSoft},           // Синий, Зарудний
    {u"ый", 4, &kAdjMasculine},                // Белый, Красный
    {u"Kой", 5, &kAdjMasculineVelar},          // Трубецкой, Донской
    {u"Hой", 5, &kAdjMasculineVelar},          // Большой
    {u"ой", 5, &kAdjMasculine},                // Толстой, Лановой (but Цой below)
    {u"ов", 4, &kPossessiveMasculine},         // Иванов
    {u"ев", 4, &kPossessiveMasculine},         // Васильев, Пугачёв
    {u"ин", 4, &kPossessiveMasculine},         // Пушкин, Ильин
    {u"ын", 4, &kPossessiveMasculine},         // Лисицын
    {u"ь", 2, &kSoftMasculine},                // Гоголь, Довгань (Коваль: the built-in list)
    {u"й", 2, &kSoftMasculine},                // Гайдай, Цой, Гурий
    {u"Vа", 2, nullptr},                       // Гарсиа, Моруа
    {u"ия", 2, &kIya},                         // Данелия, Берия
    {u"я", 2, &kYa},                           // Зозуля
    {u"Kа", 2, &kAVelar},                      // Глинка, Шульга
    {u"Hа", 2, &kAHissing},                    // Кваша
    {u"ца", 2, &kATs},                         // Птица
    {u"а", 2, &kA},                            // Окуджава, Щербина
    {u"V", 1, nullptr},                        // Шевченко, Дурново, Живаго, Джугашвили, Кикабидзе
    {u"H", 2, &kHard, When::OneSyllable},      // Ткач, Грач: the ending takes the stress
    {u"H", 2, &kHardHissing},                  // Бабич, Рабинович
    {u"ец", 3, &kHard},                        // Швец, Кравец: a surname keeps its vowel
    {u"ц", 2, &kHardHissing},                  // Кац
    {u"C", 1, &kHard},                         // Петросян, Ковальчук, Шмидт
};

constexpr Rule kFemaleSurnames[] = {
    {u"ых", 4, nullptr},                       // Черных
    {u"их", 4, nullptr},                       // Долгих
    {u"Vа", 2, nullptr},                       // Гарсиа
    {u"ова", 5, &kPossessiveFeminine},         // Иванова
    {u"ева", 5, &kPossessiveFeminine},         // Васильева, Пугачёва
    {u"ина", 5, &kPossessiveFeminine},         // Пушкина, Ильина
    {u"ына", 5, &kPossessiveFeminine},         // Лисицына
    {u"Hая", 4, &kAdjFeminineHissing},         // Рыжая
    {u"ая", 4, &kAdjFeminine},                 // Толстая, Достоевская
    {u"яя", 4, &kAdjFeminineSoft},             // Синяя
    {u"ия", 2, &kIya},                         // Данелия
    {u"я", 2, &kYa},                           // Зозуля
    {u"Kа", 2, &kAVelar},                      // Глинка
    {u"Hа", 2, &kAHissing},                    // Кваша
    {u"ца", 2, &kATs},
    {u"а", 2, &kA},                            // Окуджава, Сова
    // Every other ending stays: Петросян, Ковальчук, Гоголь, Шевченко.
};

constexpr Rule kMaleFirstNames[] = {
    {u"Vа", 2, nullptr},
    {u"ия", 2, &kIya},                         // Гия
    {u"я", 2, &kYa},                           // Ваня
    {u"Kа", 2, &kAVelar},                      // Лука
    {u"Hа", 2, &kAHissing},                    // Гоша
    {u"ца", 2, &kATs},
    {u"а", 2, &kA},                            // Никита, Фома, Кузьма
    {u"ь", 2, &kSoftMasculine},                // Игорь
    {u"й", 2, &kSoftMasculine},                // Андрей, Николай, Василий
    {u"V", 1, nullptr},                        // Али, Отто, Гоги
    // A first name keeps the stress on its stem, so even one syllable takes
    // -ем (Серж, Жорж); only surnames like Ткач take -ом.
    {u"H", 2, &kHardHissing},
    {u"ц", 2, &kHardHissing},                  // Франц
    {u"Hок", 5, &kFleetingOk},                 // Сашок: Сашка
    {u"C", 1, &kHard},                         // Иван, Ашот
};

constexpr Rule kFemaleFirstNames[] = {
    {u"Vа", 2, nullptr},
    {u"ия", 2, &kIya},                         // Мария, Ия
    {u"я", 2, &kYa},                           // Наталья, Майя, Зоя
    {u"Kа", 2, &kAVelar},                      // Ольга
    {u"Hа", 2, &kAHissing},                    // Маша
    {u"ца", 2, &kATs},
    {u"а", 2, &kA},                            // Анна, Жанна
    {u"ь", 2, &kSoftFeminine},                 // Любовь, Нинель
    // Every other ending stays: Мари, Кармен, Нелли.
};

constexpr Rule kMalePatronymics[] = {
    {u"ич", 3, &kHardHissing},                 // Иванович, Никитич
};

constexpr Rule kFemalePatronymics[] = {
    {u"на", 3, &kA},                           // Ивановна, Ильинична
};

// Adjectives in the nominative, and what they agree with.
struct AdjectiveRule
{
    QStringView suffix;
    int minLength;
    WordGender gender;
    const Pattern *pattern;
};

constexpr AdjectiveRule kAdjectives[] = {
    {u"ые", 4, WordGender::Plural, nullptr},          // судебные
    {u"Kие", 4, WordGender::Plural, nullptr},         // городские
    {u"Hие", 4, WordGender::Plural, nullptr},         // общие
    {u"нние", 5, WordGender::Plural, nullptr},        // внутренние
    {u"дние", 5, WordGender::Plural, nullptr},        // последние
    {u"Kий", 4, WordGender::Masculine, &kAdjMasculineVelar},  // Краснодарский, городской
    {u"Hий", 4, WordGender::Masculine, &kAdjMasculineSoft},   // старший, исполняющий
    {u"ний", 4, WordGender::Masculine, &kAdjMasculineSoft},   // внутренний
    {u"ый", 3, WordGender::Masculine, &kAdjMasculine},        // главный
    {u"Kой", 4, WordGender::Masculine, &kAdjMasculineVelar},  // городской
    {u"Hой", 4, WordGender::Masculine, &kAdjMasculineVelar},  // большой
    {u"ой", 4, WordGender::Masculine, &kAdjMasculine},        // мировой, краевой
    {u"Hая", 4, WordGender::Feminine, &kAdjFeminineHissing},  // старшая
    {u"ая", 4, WordGender::Feminine, &kAdjFeminine},          // Административная
    {u"яя", 4, WordGender::Feminine, &kAdjFeminineSoft},      // внутренняя
    {u"Kое", 4, WordGender::Neuter, &kAdjNeuterVelar},        // Краснодарское
    {u"Hое", 4, WordGender::Neuter, &kAdjNeuterVelar},        // большое
    {u"ое", 4, WordGender::Neuter, &kAdjNeuter},              // Центральное
    {u"ее", 4, WordGender::Neuter, &kAdjNeuterSoft},          // общее
};

// Nouns ending like adjectives.
constexpr QStringView kNounsLikeAdjectives[] = {
    u"строй", u"конвой", u"покой", u"настрой", u"отбой", u"разбой", u"герой", u"постой", u"застой",
    u"гений", u"сценарий", u"комментарий", u"санаторий", u"планетарий", u"секретариат",
};

// Adjectives that stand for a person by themselves.
constexpr QStringView kPersonAdjectives[] = {
    u"уполномоченный", u"оперуполномоченный", u"дежурный", u"дежурная", u"заведующий", u"заведующая",
    u"управляющий", u"управляющая", u"исполняющий", u"исполняющая", u"командующий", u"служащий",
    u"участковый",
};

// The head noun of a phrase. Rules for words ending in "ь" are below.
constexpr Rule kNouns[] = {
    {u"ие", 3, &kNeuterE},                     // управление
    {u"ье", 3, &kNeuterE},                     // ущелье
    {u"мя", 3, &kNeuterMya},                   // время
    {u"ия", 2, &kIya},                         // комиссия, администрация
    {u"я", 2, &kYa},                           // судья (see the built-in list)
    {u"Vа", 2, nullptr},
    {u"Kа", 2, &kAVelar},                      // палатка
    {u"Hа", 2, &kAHissing},
    {u"ца", 2, &kATs},
    {u"а", 2, &kA},                            // служба, глава, прокуратура
    {u"Hе", 2, &kNeuterEHissing},              // училище
    {u"це", 2, &kNeuterEHissing},
    {u"Vо", 2, nullptr},                       // радио
    {u"о", 2, &kNeuterO},                      // агентство, министерство
    {u"е", 2, &kNeuterE},                      // поле
    {u"й", 2, &kSoftMasculine},                // край, музей
    {u"V", 1, nullptr},
    {u"ок", 7, &kFleetingOk},                  // участок, посёлок, городок
    {u"Vец", 4, &kFleetingVowelEts},           // боец
    {u"лец", 5, &kFleetingLets},               // владелец
    {u"ец", 4, &kFleetingEts},                 // образец, продавец, истец
    {u"H", 2, &kHard, When::OneSyllable},      // врач
    {u"H", 2, &kHardHissing},                  // товарищ
    {u"ц", 2, &kHardHissing},
    {u"C", 1, &kHard},                         // отдел, специалист, закон
};

// Nouns in -о, -е and the like borrowed unchanged.
constexpr QStringView kIndeclinableNouns[] = {
    u"бюро", u"депо", u"кино", u"метро", u"пальто", u"казино", u"фото", u"видео", u"авто", u"лото",
    u"кафе", u"ателье", u"резюме", u"шоссе", u"кашне", u"пюре", u"турне", u"фойе", u"купе", u"атташе",
    u"кофе", u"жюри", u"такси", u"интервью", u"меню",
};

// Feminine nouns in -ь that stand without an adjective ("часть" in
// "дежурная часть" gets its gender from the adjective).
constexpr QStringView kFeminineSoftNounSuffixes[] = {u"сть", u"жь", u"шь", u"чь", u"щь", u"знь", u"вь"};
constexpr QStringView kFeminineSoftNouns[] = {
    u"связь", u"сеть", u"площадь", u"печать", u"тетрадь", u"дверь", u"цель", u"роль", u"модель",
    u"сталь", u"ткань", u"грань", u"мысль", u"обувь", u"постель", u"смерть", u"ведомость",
};

// Masculine nouns for persons ending in -а/-я: they agree with masculine
// adjectives ("мировой судья").
constexpr QStringView kMasculinePersonNounsInA[] = {
    u"глава", u"судья", u"староста", u"старшина", u"воевода", u"слуга",
};

// People, for the accusative of masculine heads.
constexpr QStringView kAnimateNouns[] = {
    u"инспектор", u"директор", u"прокурор", u"ревизор", u"контролер", u"редактор", u"губернатор",
    u"администратор", u"координатор", u"куратор", u"аудитор", u"оператор", u"доктор", u"профессор",
    u"архитектор", u"инженер", u"менеджер", u"офицер", u"бухгалтер", u"фельдшер", u"мэр", u"премьер",
    u"консультант", u"референт", u"агент", u"лейтенант", u"сержант", u"капитан", u"майор", u"генерал",
    u"адмирал", u"курсант", u"студент", u"президент", u"эксперт", u"юрисконсульт", u"аналитик",
    u"механик", u"техник", u"электрик", u"статистик", u"врач", u"пристав", u"депутат", u"делегат",
    u"кандидат", u"адвокат", u"нотариус", u"член", u"секретарь", u"мастер", u"гражданин", u"человек",
    u"комиссар", u"посол", u"судья", u"глава", u"кассир", u"бригадир", u"командир", u"шофер",
    u"ассистент", u"корреспондент", u"диспетчер", u"лаборант", u"стажер", u"юрист", u"советник",
    u"сотрудник", u"атташе", u"омбудсмен", u"председатель", u"заместитель", u"руководитель",
};

constexpr QStringView kAnimateSuffixes[] = {
    u"тель", u"ист", u"ник", u"чик", u"щик", u"олог", u"ант", u"граф", u"вед",
};

constexpr QStringView kInanimateExceptions[] = {
    u"справочник", u"понедельник", u"вторник", u"памятник", u"заповедник", u"сборник", u"учебник",
    u"счетчик", u"ящик", u"двигатель", u"показатель", u"указатель", u"выключатель", u"носитель",
    u"накопитель", u"вариант", u"бриллиант", u"телеграф", u"параграф", u"график",
};

constexpr QStringView kFixedCompoundParts[] = {
    u"вице", u"экс", u"обер", u"унтер", u"лейб", u"штаб", u"статс", u"генерал", u"контр", u"санкт",
    u"премьер", u"капитан",
};

// First parts of double first names that never change: only the last part
// declines (Жан-Поля, Абдул-Азиза).
constexpr QStringView kFixedNameParts[] = {
    u"жан", u"абдул", u"абдуль", u"абдель", u"абдур", u"абд", u"абу", u"ибн", u"аль", u"эль", u"уль",
};

// Titles that end a double name; the name before them stays (Ахмед-Хана).
constexpr QStringView kNameTitles[] = {
    u"хан", u"бек", u"бей", u"паша", u"шах",
};

// Foreign surnames in -ин/-ов that are not Russian possessives: they take the
// noun's instrumental (Дарвином), not the possessive one (Пушкиным). The
// ending cannot tell them apart, so they are listed.
constexpr QStringView kForeignSurnamesInOvIn[] = {
    u"дарвин", u"чаплин", u"франклин", u"джоплин", u"маклин", u"маклафлин", u"гриффин", u"кронин",
    u"остин", u"мартин", u"берлин", u"болдуин", u"гудвин", u"ирвин", u"кельвин", u"кэлвин", u"джастин",
    u"дастин",
};

constexpr QStringView kKnownAbbreviations[] = {
    u"ооо", u"оао", u"зао", u"пао", u"ао", u"ип", u"муп", u"гуп", u"фгуп", u"мку", u"мбу", u"мау",
    u"гку", u"гбу", u"нко", u"тсж", u"снт", u"мвд", u"гибдд", u"дпс", u"умвд", u"гу", u"овд", u"оп",
    u"фссп", u"уфссп", u"рф", u"мо", u"ос", u"уфмс", u"фмс", u"ожд",
};

// Gender of first names that the ending does not tell.
constexpr QStringView kMaleNamesInA[] = {
    u"никита", u"илья", u"фома", u"кузьма", u"лука", u"савва", u"данила", u"гаврила", u"шота",
    u"муса", u"иса", u"гия", u"зия", u"мустафа", u"хамза", u"яхья", u"абдулла", u"николя",
};
constexpr QStringView kAmbiguousNames[] = {
    u"саша", u"женя", u"валя", u"шура", u"слава", u"сева", u"тоша",
};
constexpr QStringView kFemaleNamesNotInA[] = {
    u"любовь", u"нинель", u"рахиль", u"эсфирь", u"юдифь", u"адель", u"ассоль", u"айгуль", u"гузель",
    u"асель", u"мари", u"натали", u"нелли", u"элли", u"софи", u"жаклин", u"кармен", u"анаит", u"ирэн",
    u"ирен", u"элизабет", u"маргарет", u"эстер", u"рут", u"гульнур", u"айнур", u"мэри", u"долорес",
    u"руфь", u"марго", u"мишель", u"габриэль", u"изабель", u"жизель",
};

struct GenderSuffix
{
    QStringView suffix;
    Gender gender;
};

constexpr GenderSuffix kSurnameGender[] = {
    {u"ова", Gender::Female}, {u"ева", Gender::Female}, {u"ина", Gender::Female}, {u"ына", Gender::Female},
    {u"ая", Gender::Female},  {u"яя", Gender::Female},
    {u"ов", Gender::Male},    {u"ев", Gender::Male},    {u"ин", Gender::Male},    {u"ын", Gender::Male},
    {u"ий", Gender::Male},    {u"ый", Gender::Male},    {u"ской", Gender::Male},  {u"цкой", Gender::Male},
};

constexpr GenderSuffix kTurkicMarkers[] = {
    {u"оглы", Gender::Male},   {u"оглу", Gender::Male}, {u"улы", Gender::Male}, {u"уулу", Gender::Male},
    {u"кызы", Gender::Female}, {u"гызы", Gender::Female}, {u"кизи", Gender::Female}, {u"кыз", Gender::Female},
};

// --- helpers -------------------------------------------------------------

template<std::size_t N>
bool contains(const QStringView (&list)[N], QStringView key)
{
    return std::find(std::begin(list), std::end(list), key) != std::end(list);
}

template<std::size_t N>
bool endsWithAny(const QStringView (&list)[N], QStringView key)
{
    for (QStringView s : list)
        if (key.endsWith(s))
            return true;
    return false;
}

const Rule *findRule(std::span<const Rule> rules, QStringView key)
{
    for (const Rule &rule : rules) {
        if (key.size() < rule.minLength || !matches(key, rule.suffix))
            continue;
        if (rule.when == When::OneSyllable && vowelCount(key) != 1)
            continue;
        return &rule;
    }
    return nullptr;
}

Paradigm byRules(std::span<const Rule> rules, QStringView key)
{
    if (!hasCyrillic(key))
        return Paradigm::none();
    const Rule *rule = findRule(rules, key);
    return rule ? Paradigm::of(rule->pattern) : Paradigm::none();
}

// The built-in list, in the format of the exceptions file.
constexpr char16_t kBuiltin[] = uR"(# Fleeting vowels and moving stress in names.
павел|павла|павлу|павла|павлом|м
лев|льва|льву|льва|львом|м
пётр|петра|петру|петра|петром|м
илья|ильи|илье|илью|ильёй|м
ильич|ильича|ильичу|ильича|ильичом|м
кузьмич|кузьмича|кузьмичу|кузьмича|кузьмичом|м
лукич|лукича|лукичу|лукича|лукичом|м
фомич|фомича|фомичу|фомича|фомичом|м
соловей|соловья|соловью|соловья|соловьём|м
воробей|воробья|воробью|воробья|воробьём|м
муравей|муравья|муравью|муравья|муравьём|м
журавель|журавля|журавлю|журавля|журавлём|м
# Diminutives in -ёк written without "ё".
игорек|игорька|игорьку|игорька|игорьком|м
витек|витька|витьку|витька|витьком|м
санек|санька|саньку|санька|саньком|м
# Foreign names: the stress on the stem makes -ем even in one syllable, as
# surnames too; a stressed final vowel keeps the word unchanged.
серж|сержа|сержу|сержа|сержем|м
жорж|жоржа|жоржу|жоржа|жоржем|м
николя|николя|николя|николя|николя
дюма|дюма|дюма|дюма|дюма
золя|золя|золя|золя|золя
дега|дега|дега|дега|дега
петипа|петипа|петипа|петипа|петипа
# Surnames that are nouns stressed on the ending: -ом, -ём in the instrumental.
малыш|малыша|малышу|малыша|малышом|м
камыш|камыша|камышу|камыша|камышом|м
латыш|латыша|латышу|латыша|латышом|м
крепыш|крепыша|крепышу|крепыша|крепышом|м
голыш|голыша|голышу|голыша|голышом|м
калач|калача|калачу|калача|калачом|м
трубач|трубача|трубачу|трубача|трубачом|м
скрипач|скрипача|скрипачу|скрипача|скрипачом|м
богач|богача|богачу|богача|богачом|м
силач|силача|силачу|силача|силачом|м
рогач|рогача|рогачу|рогача|рогачом|м
горбач|горбача|горбачу|горбача|горбачом|м
усач|усача|усачу|усача|усачом|м
бородач|бородача|бородачу|бородача|бородачом|м
лихач|лихача|лихачу|лихача|лихачом|м
карандаш|карандаша|карандашу|карандаша|карандашом|м
коваль|коваля|ковалю|коваля|ковалём|м
король|короля|королю|короля|королём|м
кисель|киселя|киселю|киселя|киселём|м
пономарь|пономаря|пономарю|пономаря|пономарём|м
звонарь|звонаря|звонарю|звонаря|звонарём|м
кобзарь|кобзаря|кобзарю|кобзаря|кобзарём|м
косарь|косаря|косарю|косаря|косарём|м
глухарь|глухаря|глухарю|глухаря|глухарём|м
снегирь|снегиря|снегирю|снегиря|снегирём|м
богатырь|богатыря|богатырю|богатыря|богатырём|м
# Female surnames in -ина that are nouns, not possessives.
щербина|щербины|щербине|щербину|щербиной|ж
калина|калины|калине|калину|калиной|ж
малина|малины|малине|малину|малиной|ж
# The same in -ова.
голова|головы|голове|голову|головой|ж
# Parts of compound surnames and place names that never change.
бонч|бонч|бонч|бонч|бонч
санкт|санкт|санкт|санкт|санкт
# Nouns and adjectives of posts and bodies.
секретарь|секретаря|секретарю|секретаря|секретарём
судья|судьи|судье|судью|судьёй
кузнец|кузнеца|кузнецу|кузнеца|кузнецом
большая|большой|большой|большую|большой
третий|третьего|третьему|третий|третьим
третья|третьей|третьей|третью|третьей
третье|третьего|третьему|третье|третьим
)";

} // namespace

// --- letters and forms ---------------------------------------------------------

bool isVowel(QChar c)
{
    switch (c.unicode()) {
    case u'а': case u'е': case u'ё': case u'и': case u'о':
    case u'у': case u'ы': case u'э': case u'ю': case u'я':
        return true;
    default:
        return false;
    }
}

bool hasCyrillic(QStringView word)
{
    for (QChar c : word)
        if (isCyrillic(c))
            return true;
    return false;
}

QString fold(QStringView word)
{
    QString out(word.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < word.size(); ++i) {
        char16_t u = word[i].unicode();
        if (u >= u'А' && u <= u'Я')
            u = char16_t(u + 0x20);
        else if (u == kYo || u == kYoUpper)
            u = u'е';
        else if (u >= 'A' && u <= 'Z')
            u = char16_t(u + 0x20);
        else if (u >= 0x80 && !(u >= u'а' && u <= u'я'))
            u = QChar::toLower(char32_t(u)) <= 0xFFFF ? char16_t(QChar::toLower(char32_t(u))) : u;
        d[i] = QChar(u);
    }
    return out;
}

void appendInflected(QString &out, QStringView word, const Paradigm &paradigm, GrammaticalCase c)
{
    const Pattern &p = paradigm.pattern;
    QStringView ending;
    switch (c) {
    case GrammaticalCase::Genitive: ending = p.genitive; break;
    case GrammaticalCase::Dative: ending = p.dative; break;
    case GrammaticalCase::Accusative: ending = p.accusative; break;
    case GrammaticalCase::Instrumental: ending = p.instrumental; break;
    case GrammaticalCase::Nominative: break;
    }
    const bool unchanged = !paradigm.declines || c == GrammaticalCase::Nominative || word.isEmpty()
        || (c == GrammaticalCase::Accusative && p.animacyAccusative && paradigm.inanimate)
        || p.cut > word.size();
    if (unchanged) {
        out += word;
        return;
    }
    const qsizetype keep = word.size() - p.cut;
    out += word.left(keep);
    const QChar last = word.back();
    for (qsizetype i = 0; i < ending.size(); ++i) {
        const QChar model = keep + i < word.size() ? word[keep + i] : last;
        const QChar letter = ending[i];
        out += model.isUpper() ? letter.toUpper() : letter;
    }
}

QString inflect(QStringView word, const Paradigm &paradigm, GrammaticalCase c)
{
    QString out;
    out.reserve(word.size() + 4);
    appendInflected(out, word, paradigm, c);
    return out;
}

// --- personal names ---------------------------------------------------------

Paradigm surname(QStringView key, Gender gender)
{
    if (gender == Gender::Female)
        return byRules(kFemaleSurnames, key);
    if (contains(kForeignSurnamesInOvIn, key))
        return Paradigm::of(&kHard);
    return byRules(kMaleSurnames, key);
}

Paradigm firstName(QStringView key, Gender gender, QStringView written)
{
    if (gender == Gender::Female)
        return byRules(kFemaleFirstNames, key);
    // Diminutives in -ёк lose the vowel: Игорёк, Игорька. The key reads "ё"
    // as "е", and "Марек" keeps its vowel, so only the written "ё" tells.
    if (key.size() >= 4 && written.size() == key.size() && (written.endsWith(u"ёк") || written.endsWith(u"ЁК")))
        return Paradigm::of(isVowel(key[key.size() - 3]) ? &kFleetingVowelYok : &kFleetingYok);
    return byRules(kMaleFirstNames, key);
}

Paradigm patronymic(QStringView key, Gender gender)
{
    const bool female = gender == Gender::Female;
    Paradigm p = byRules(female ? std::span<const Rule>(kFemalePatronymics) : std::span<const Rule>(kMalePatronymics), key);
    if (p.declines)
        return p;
    // A patronymic not formed the Russian way declines as a first name.
    return firstName(key, gender, {});
}

Gender turkicPatronymicMarker(QStringView key)
{
    for (const GenderSuffix &m : kTurkicMarkers)
        if (key == m.suffix || (key.endsWith(m.suffix) && key.size() > m.suffix.size()
                                && key[key.size() - m.suffix.size() - 1] == u'-'))
            return m.gender;
    return Gender::Unknown;
}

Gender genderOfPatronymic(QStringView key)
{
    const Gender turkic = turkicPatronymicMarker(key);
    if (turkic != Gender::Unknown)
        return turkic;
    if (key.size() >= 3 && key.endsWith(u"ич"))
        return Gender::Male;
    if (key.size() >= 4 && key.endsWith(u"на"))
        return Gender::Female;
    return Gender::Unknown;
}

NameGender genderOfFirstName(QStringView key)
{
    if (key.isEmpty() || !hasCyrillic(key))
        return {};
    // A double name ("Анна-Мария") is as its last part.
    const qsizetype dash = key.lastIndexOf(u'-');
    if (dash >= 0 && dash + 1 < key.size())
        key = key.mid(dash + 1);
    if (contains(kAmbiguousNames, key))
        return {};
    if (contains(kMaleNamesInA, key) || key.endsWith(u"улла"))
        return {Gender::Male, true};
    if (contains(kFemaleNamesNotInA, key))
        return {Gender::Female, true};
    const QChar last = key.back();
    if (last == u'а' || last == u'я')
        return {Gender::Female, false};
    if (isConsonant(last) || last == u'й' || last == u'ь')
        return {Gender::Male, false};
    return {};
}

Gender genderOfSurname(QStringView key)
{
    if (key.size() < 4)
        return Gender::Unknown;
    for (const GenderSuffix &s : kSurnameGender)
        if (key.endsWith(s.suffix))
            return s.gender;
    return Gender::Unknown;
}

// --- phrases -------------------------------------------------------------------

Adjective adjective(QStringView key)
{
    if (!hasCyrillic(key) || contains(kNounsLikeAdjectives, key))
        return {};
    for (const AdjectiveRule &rule : kAdjectives)
        if (key.size() >= rule.minLength && matches(key, rule.suffix))
            return {rule.gender, rule.pattern};
    return {};
}

bool canBeHeadOf(QStringView key, WordGender gender)
{
    if (key.isEmpty())
        return false;
    const QChar last = key.back();
    const bool indeclinable = contains(kIndeclinableNouns, key);
    switch (gender) {
    case WordGender::Masculine:
        return isConsonant(last) || last == u'ь' || last == u'й' || contains(kMasculinePersonNounsInA, key)
            || (indeclinable && key == u"атташе");
    case WordGender::Feminine:
        return last == u'а' || last == u'я' || last == u'ь';
    case WordGender::Neuter:
        return last == u'о' || last == u'е' || key.endsWith(u"мя") || indeclinable;
    case WordGender::None:
    case WordGender::Plural:
        return true;
    }
    return true;
}

Paradigm headNoun(QStringView key, WordGender context)
{
    if (!hasCyrillic(key) || contains(kIndeclinableNouns, key))
        return Paradigm::none();
    const bool inanimate = !isAnimate(key);
    if (key.size() >= 2 && key.back() == u'ь') {
        bool feminine;
        if (context == WordGender::Feminine)
            feminine = true;
        else if (context == WordGender::Masculine)
            feminine = false;
        else
            feminine = contains(kFeminineSoftNouns, key) || endsWithAny(kFeminineSoftNounSuffixes, key);
        return Paradigm::of(feminine ? &kSoftFeminine : &kSoftMasculine, inanimate);
    }
    const Rule *rule = findRule(kNouns, key);
    return Paradigm::of(rule ? rule->pattern : nullptr, inanimate);
}

bool isPersonAdjective(QStringView key)
{
    return contains(kPersonAdjectives, key);
}

bool isAnimate(QStringView key)
{
    if (contains(kAnimateNouns, key))
        return true;
    if (contains(kInanimateExceptions, key))
        return false;
    return endsWithAny(kAnimateSuffixes, key);
}

bool isFixedCompoundPart(QStringView key)
{
    return contains(kFixedCompoundParts, key);
}

bool isFixedNamePart(QStringView key)
{
    return contains(kFixedNameParts, key);
}

bool isNameTitle(QStringView key)
{
    return contains(kNameTitles, key);
}

bool isKnownAbbreviation(QStringView key)
{
    return contains(kKnownAbbreviations, key);
}

QStringView builtinExceptions()
{
    return QStringView(kBuiltin);
}

} // namespace zelvar::text::rules
