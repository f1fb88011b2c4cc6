/*
 * Checks the Russian declension of person names, posts and bodies, its C-style Windows-1251
 * interface, the padeg wrappers and the exceptions file. Most tests list rows of Forms, each one
 * word or phrase in five cases, and hand them to expectForms together with a lambda that calls one
 * Declension method. expectForms declines the first column into each case and compares all five.
 * Name and office tests go through Declension::shared(). The exceptions-file tests each build
 * their own Declension pointed at a temporary folder.
 */
#include "text/declension.h"
#include "text/padeg.h"

#include "base/win1251.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace zelvar::text;

namespace {

// A word or phrase in the five cases, as the documents need them.
struct Forms
{
    // Pointers to UTF-16 literals; a Forms copies no text, so rows are written as brace lists of
    // u"" literals.
    const char16_t *nominative;
    const char16_t *genitive;
    const char16_t *dative;
    const char16_t *accusative;
    const char16_t *instrumental;

    // Case numbers are 1-based: 1 gives the nominative and 5 the instrumental, matching kCaseNames
    // and the GrammaticalCase values expectForms builds; callers pass only 1 to 5.
    QString operator[](int c) const
    {
        const char16_t *all[5] = {nominative, genitive, dative, accusative, instrumental};
        return QString::fromUtf16(all[c - 1]);
    }
};

// Turns a QString into std::string so gtest prints the compared text itself in failure messages.
std::string show(const QString &s)
{
    return s.toStdString();
}

// Index 0 is empty so that a case number from 1 to 5 indexes its name directly.
constexpr const char *kCaseNames[6] = {"", "nominative", "genitive", "dative", "accusative", "instrumental"};

// Checks all five cases of every row with `decline`.
template<typename Decline>
void expectForms(const std::vector<Forms> &rows, Decline decline)
{
    // Every row is declined from its nominative row[1] into each case, the nominative included, so
    // a call that alters its input fails on the first column.
    for (const Forms &row : rows) {
        for (int c = 1; c <= 5; ++c) {
            // On failure the message names the input phrase and the case, e.g. "Иванов,
            // instrumental".
            EXPECT_EQ(show(decline(row[1], GrammaticalCase(c))), show(row[c]))
                << show(row[1]) << ", " << kCaseNames[c];
        }
    }
}

void expectPerson(const std::vector<Forms> &rows, Gender gender)
{
    // The gender is fixed by the caller, so these rows exercise personName with no gender
    // guessing; fullName below works the gender out instead.
    expectForms(rows, [&](const QString &s, GrammaticalCase c) {
        return Declension::shared().personName(s, gender, c);
    });
}

// --- surnames -----------------------------------------------------------------

TEST(DeclensionTest, MaleSurnames)
{
    // For a man every declinable surname has the same genitive and accusative, e.g. Иванов gives
    // Иванова in both; indeclinable rows repeat the nominative five times.
    expectPerson({
        // possessive -ов/-ев/-ёв/-ин/-ын
        {u"Иванов", u"Иванова", u"Иванову", u"Иванова", u"Ивановым"},
        {u"Пугачёв", u"Пугачёва", u"Пугачёву", u"Пугачёва", u"Пугачёвым"},
        {u"Ильин", u"Ильина", u"Ильину", u"Ильина", u"Ильиным"},
        {u"Лисицын", u"Лисицына", u"Лисицыну", u"Лисицына", u"Лисицыным"},
        // adjectival
        {u"Достоевский", u"Достоевского", u"Достоевскому", u"Достоевского", u"Достоевским"},
        {u"Высоцкий", u"Высоцкого", u"Высоцкому", u"Высоцкого", u"Высоцким"},
        {u"Трубецкой", u"Трубецкого", u"Трубецкому", u"Трубецкого", u"Трубецким"},
        {u"Толстой", u"Толстого", u"Толстому", u"Толстого", u"Толстым"},
        {u"Белый", u"Белого", u"Белому", u"Белого", u"Белым"},
        {u"Горький", u"Горького", u"Горькому", u"Горького", u"Горьким"},
        {u"Синий", u"Синего", u"Синему", u"Синего", u"Синим"},
        // indeclinable: -ых/-их, -ко/-енко, -аго/-яго/-ово, Georgian, other vowels
        {u"Черных", u"Черных", u"Черных", u"Черных", u"Черных"},
        {u"Долгих", u"Долгих", u"Долгих", u"Долгих", u"Долгих"},
        {u"Шевченко", u"Шевченко", u"Шевченко", u"Шевченко", u"Шевченко"},
        {u"Бойко", u"Бойко", u"Бойко", u"Бойко", u"Бойко"},
        {u"Живаго", u"Живаго", u"Живаго", u"Живаго", u"Живаго"},
        {u"Дубяго", u"Дубяго", u"Дубяго", u"Дубяго", u"Дубяго"},
        {u"Дурново", u"Дурново", u"Дурново", u"Дурново", u"Дурново"},
        {u"Джугашвили", u"Джугашвили", u"Джугашвили", u"Джугашвили", u"Джугашвили"},
        {u"Кикабидзе", u"Кикабидзе", u"Кикабидзе", u"Кикабидзе", u"Кикабидзе"},
        {u"Гарсиа", u"Гарсиа", u"Гарсиа", u"Гарсиа", u"Гарсиа"},
        // -а/-я, -ия
        {u"Данелия", u"Данелии", u"Данелии", u"Данелию", u"Данелией"},
        {u"Окуджава", u"Окуджавы", u"Окуджаве", u"Окуджаву", u"Окуджавой"},
        {u"Глинка", u"Глинки", u"Глинке", u"Глинку", u"Глинкой"},
        {u"Кваша", u"Кваши", u"Кваше", u"Квашу", u"Квашей"},
        {u"Зозуля", u"Зозули", u"Зозуле", u"Зозулю", u"Зозулей"},
        // consonants, soft sign, -й
        {u"Петросян", u"Петросяна", u"Петросяну", u"Петросяна", u"Петросяном"},
        {u"Ковальчук", u"Ковальчука", u"Ковальчуку", u"Ковальчука", u"Ковальчуком"},
        {u"Бабич", u"Бабича", u"Бабичу", u"Бабича", u"Бабичем"},
        {u"Ткач", u"Ткача", u"Ткачу", u"Ткача", u"Ткачом"},
        {u"Швец", u"Швеца", u"Швецу", u"Швеца", u"Швецом"},
        {u"Кац", u"Каца", u"Кацу", u"Каца", u"Кацем"},
        {u"Гоголь", u"Гоголя", u"Гоголю", u"Гоголя", u"Гоголем"},
        {u"Гайдай", u"Гайдая", u"Гайдаю", u"Гайдая", u"Гайдаем"},
        {u"Цой", u"Цоя", u"Цою", u"Цоя", u"Цоем"},
        // fleeting vowels
        {u"Соловей", u"Соловья", u"Соловью", u"Соловья", u"Соловьём"},
        {u"Журавель", u"Журавля", u"Журавлю", u"Журавля", u"Журавлём"},
        // double-barrelled
        {u"Римский-Корсаков", u"Римского-Корсакова", u"Римскому-Корсакову", u"Римского-Корсакова",
         u"Римским-Корсаковым"},
        {u"Мамин-Сибиряк", u"Мамина-Сибиряка", u"Мамину-Сибиряку", u"Мамина-Сибиряка", u"Маминым-Сибиряком"},
        {u"Бонч-Бруевич", u"Бонч-Бруевича", u"Бонч-Бруевичу", u"Бонч-Бруевича", u"Бонч-Бруевичем"},
        // foreign -ин is not a possessive: the noun's instrumental; Russian ones keep -ым
        {u"Дарвин", u"Дарвина", u"Дарвину", u"Дарвина", u"Дарвином"},
        {u"Чаплин", u"Чаплина", u"Чаплину", u"Чаплина", u"Чаплином"},
        {u"Франклин", u"Франклина", u"Франклину", u"Франклина", u"Франклином"},
        {u"Пушкин", u"Пушкина", u"Пушкину", u"Пушкина", u"Пушкиным"},
        // a stressed final vowel of a foreign surname: no change
        {u"Дюма", u"Дюма", u"Дюма", u"Дюма", u"Дюма"},
        {u"Золя", u"Золя", u"Золя", u"Золя", u"Золя"},
        // nouns stressed on the ending
        {u"Малыш", u"Малыша", u"Малышу", u"Малыша", u"Малышом"},
        {u"Коваль", u"Коваля", u"Ковалю", u"Коваля", u"Ковалём"},
        {u"Пономарь", u"Пономаря", u"Пономарю", u"Пономаря", u"Пономарём"},
        {u"Калач", u"Калача", u"Калачу", u"Калача", u"Калачом"},
        // a foreign name as a surname keeps the stress on its stem
        {u"Серж", u"Сержа", u"Сержу", u"Сержа", u"Сержем"},
    }, Gender::Male);
}

TEST(DeclensionTest, FemaleSurnames)
{
    // For a woman the genitive, dative and instrumental of -ова and adjective surnames coincide
    // (Ивановой) and only the accusative differs (Иванову); consonant and soft-sign surnames that
    // decline for a man stay fixed here.
    expectPerson({
        {u"Иванова", u"Ивановой", u"Ивановой", u"Иванову", u"Ивановой"},
        {u"Пугачёва", u"Пугачёвой", u"Пугачёвой", u"Пугачёву", u"Пугачёвой"},
        {u"Ильина", u"Ильиной", u"Ильиной", u"Ильину", u"Ильиной"},
        {u"Достоевская", u"Достоевской", u"Достоевской", u"Достоевскую", u"Достоевской"},
        {u"Толстая", u"Толстой", u"Толстой", u"Толстую", u"Толстой"},
        {u"Синяя", u"Синей", u"Синей", u"Синюю", u"Синей"},
        {u"Черных", u"Черных", u"Черных", u"Черных", u"Черных"},
        {u"Шевченко", u"Шевченко", u"Шевченко", u"Шевченко", u"Шевченко"},
        {u"Данелия", u"Данелии", u"Данелии", u"Данелию", u"Данелией"},
        {u"Глинка", u"Глинки", u"Глинке", u"Глинку", u"Глинкой"},
        {u"Зозуля", u"Зозули", u"Зозуле", u"Зозулю", u"Зозулей"},
        {u"Щербина", u"Щербины", u"Щербине", u"Щербину", u"Щербиной"},
        // a woman's consonant surname does not change
        {u"Петросян", u"Петросян", u"Петросян", u"Петросян", u"Петросян"},
        {u"Ковальчук", u"Ковальчук", u"Ковальчук", u"Ковальчук", u"Ковальчук"},
        {u"Бабич", u"Бабич", u"Бабич", u"Бабич", u"Бабич"},
        {u"Гоголь", u"Гоголь", u"Гоголь", u"Гоголь", u"Гоголь"},
        {u"Соловей", u"Соловей", u"Соловей", u"Соловей", u"Соловей"},
        {u"Цой", u"Цой", u"Цой", u"Цой", u"Цой"},
        {u"Петрова-Водкина", u"Петровой-Водкиной", u"Петровой-Водкиной", u"Петрову-Водкину",
         u"Петровой-Водкиной"},
        // a noun, not a possessive
        {u"Голова", u"Головы", u"Голове", u"Голову", u"Головой"},
        {u"Дюма", u"Дюма", u"Дюма", u"Дюма", u"Дюма"},
        {u"Дарвин", u"Дарвин", u"Дарвин", u"Дарвин", u"Дарвин"},
        {u"Коваль", u"Коваль", u"Коваль", u"Коваль", u"Коваль"},
        {u"Склодовская-Кюри", u"Склодовской-Кюри", u"Склодовской-Кюри", u"Склодовскую-Кюри",
         u"Склодовской-Кюри"},
    }, Gender::Female);
}

// --- first names and patronymics ---------------------------------------------------

// A name after a surname that does not change, so only the name is tested.
TEST(DeclensionTest, MaleFirstNamesAndPatronymics)
{
    // Ли stays unchanged in every case, so only the words after it vary; rows starting Ли Ли put a
    // patronymic third.
    expectPerson({
        {u"Ли Иван", u"Ли Ивана", u"Ли Ивану", u"Ли Ивана", u"Ли Иваном"},
        {u"Ли Андрей", u"Ли Андрея", u"Ли Андрею", u"Ли Андрея", u"Ли Андреем"},
        {u"Ли Василий", u"Ли Василия", u"Ли Василию", u"Ли Василия", u"Ли Василием"},
        {u"Ли Игорь", u"Ли Игоря", u"Ли Игорю", u"Ли Игоря", u"Ли Игорем"},
        {u"Ли Никита", u"Ли Никиты", u"Ли Никите", u"Ли Никиту", u"Ли Никитой"},
        {u"Ли Илья", u"Ли Ильи", u"Ли Илье", u"Ли Илью", u"Ли Ильёй"},
        {u"Ли Лука", u"Ли Луки", u"Ли Луке", u"Ли Луку", u"Ли Лукой"},
        {u"Ли Павел", u"Ли Павла", u"Ли Павлу", u"Ли Павла", u"Ли Павлом"},
        {u"Ли Лев", u"Ли Льва", u"Ли Льву", u"Ли Льва", u"Ли Львом"},
        {u"Ли Пётр", u"Ли Петра", u"Ли Петру", u"Ли Петра", u"Ли Петром"},
        {u"Ли Гия", u"Ли Гии", u"Ли Гии", u"Ли Гию", u"Ли Гией"},
        {u"Ли Али", u"Ли Али", u"Ли Али", u"Ли Али", u"Ли Али"},
        {u"Ли Отто", u"Ли Отто", u"Ли Отто", u"Ли Отто", u"Ли Отто"},
        // a one-syllable name in a hissing sound still takes -ем
        {u"Ли Серж", u"Ли Сержа", u"Ли Сержу", u"Ли Сержа", u"Ли Сержем"},
        {u"Ли Жорж", u"Ли Жоржа", u"Ли Жоржу", u"Ли Жоржа", u"Ли Жоржем"},
        {u"Ли Николя", u"Ли Николя", u"Ли Николя", u"Ли Николя", u"Ли Николя"},
        // double names: a fixed first part, a name before a title
        {u"Ли Жан-Поль", u"Ли Жан-Поля", u"Ли Жан-Полю", u"Ли Жан-Поля", u"Ли Жан-Полем"},
        {u"Ли Жан-Жак", u"Ли Жан-Жака", u"Ли Жан-Жаку", u"Ли Жан-Жака", u"Ли Жан-Жаком"},
        {u"Ли Абдул-Азиз", u"Ли Абдул-Азиза", u"Ли Абдул-Азизу", u"Ли Абдул-Азиза", u"Ли Абдул-Азизом"},
        {u"Ли Ахмед-Хан", u"Ли Ахмед-Хана", u"Ли Ахмед-Хану", u"Ли Ахмед-Хана", u"Ли Ахмед-Ханом"},
        // fleeting vowels of diminutives
        {u"Ли Игорёк", u"Ли Игорька", u"Ли Игорьку", u"Ли Игорька", u"Ли Игорьком"},
        {u"Ли Игорек", u"Ли Игорька", u"Ли Игорьку", u"Ли Игорька", u"Ли Игорьком"},
        {u"Ли Витёк", u"Ли Витька", u"Ли Витьку", u"Ли Витька", u"Ли Витьком"},
        {u"Ли Сашок", u"Ли Сашка", u"Ли Сашку", u"Ли Сашка", u"Ли Сашком"},
        {u"Ли Марек", u"Ли Марека", u"Ли Мареку", u"Ли Марека", u"Ли Мареком"},
        {u"Ли Ли Иванович", u"Ли Ли Ивановича", u"Ли Ли Ивановичу", u"Ли Ли Ивановича", u"Ли Ли Ивановичем"},
        {u"Ли Ли Ильич", u"Ли Ли Ильича", u"Ли Ли Ильичу", u"Ли Ли Ильича", u"Ли Ли Ильичом"},
        {u"Ли Ли Никитич", u"Ли Ли Никитича", u"Ли Ли Никитичу", u"Ли Ли Никитича", u"Ли Ли Никитичем"},
        {u"Ли Ли Ильгар оглы", u"Ли Ли Ильгар оглы", u"Ли Ли Ильгар оглы", u"Ли Ли Ильгар оглы",
         u"Ли Ли Ильгар оглы"},
    }, Gender::Male);
}

TEST(DeclensionTest, FemaleFirstNamesAndPatronymics)
{
    // Soft-sign names such as Любовь and Нинель keep the nominative in the accusative and take -ью
    // in the instrumental; Мари and Кармен do not decline.
    expectPerson({
        {u"Ли Анна", u"Ли Анны", u"Ли Анне", u"Ли Анну", u"Ли Анной"},
        {u"Ли Ольга", u"Ли Ольги", u"Ли Ольге", u"Ли Ольгу", u"Ли Ольгой"},
        {u"Ли Наташа", u"Ли Наташи", u"Ли Наташе", u"Ли Наташу", u"Ли Наташей"},
        {u"Ли Мария", u"Ли Марии", u"Ли Марии", u"Ли Марию", u"Ли Марией"},
        {u"Ли Ия", u"Ли Ии", u"Ли Ии", u"Ли Ию", u"Ли Ией"},
        {u"Ли Наталья", u"Ли Натальи", u"Ли Наталье", u"Ли Наталью", u"Ли Натальей"},
        {u"Ли Майя", u"Ли Майи", u"Ли Майе", u"Ли Майю", u"Ли Майей"},
        {u"Ли Любовь", u"Ли Любови", u"Ли Любови", u"Ли Любовь", u"Ли Любовью"},
        {u"Ли Нинель", u"Ли Нинели", u"Ли Нинели", u"Ли Нинель", u"Ли Нинелью"},
        {u"Ли Жанна", u"Ли Жанны", u"Ли Жанне", u"Ли Жанну", u"Ли Жанной"},
        {u"Ли Мари", u"Ли Мари", u"Ли Мари", u"Ли Мари", u"Ли Мари"},
        {u"Ли Кармен", u"Ли Кармен", u"Ли Кармен", u"Ли Кармен", u"Ли Кармен"},
        {u"Ли Анна-Мария", u"Ли Анны-Марии", u"Ли Анне-Марии", u"Ли Анну-Марию", u"Ли Анной-Марией"},
        {u"Ли Ли Ивановна", u"Ли Ли Ивановны", u"Ли Ли Ивановне", u"Ли Ли Ивановну", u"Ли Ли Ивановной"},
        {u"Ли Ли Ильинична", u"Ли Ли Ильиничны", u"Ли Ли Ильиничне", u"Ли Ли Ильиничну", u"Ли Ли Ильиничной"},
        {u"Ли Ли Рашид кызы", u"Ли Ли Рашид кызы", u"Ли Ли Рашид кызы", u"Ли Ли Рашид кызы",
         u"Ли Ли Рашид кызы"},
    }, Gender::Female);
}

// --- full names: the gender found from the name ------------------------------------

TEST(DeclensionTest, FullNamesFindTheGender)
{
    // fullName chooses the gender itself: with the same surname Соловей, Ильич makes the whole a
    // man's (Соловья) and Ильинична a woman's (Соловей unchanged), and Ким declines beside Олег
    // but not beside Ольга.
    expectForms({
        // patronymic
        {u"Соловей Илья Ильич", u"Соловья Ильи Ильича", u"Соловью Илье Ильичу", u"Соловья Илью Ильича",
         u"Соловьём Ильёй Ильичом"},
        {u"Соловей Мария Ильинична", u"Соловей Марии Ильиничны", u"Соловей Марии Ильиничне",
         u"Соловей Марию Ильиничну", u"Соловей Марией Ильиничной"},
        {u"Мамедов Рашид Ильгар оглы", u"Мамедова Рашида Ильгар оглы", u"Мамедову Рашиду Ильгар оглы",
         u"Мамедова Рашида Ильгар оглы", u"Мамедовым Рашидом Ильгар оглы"},
        {u"Гасанова Лейла Рашид кызы", u"Гасановой Лейлы Рашид кызы", u"Гасановой Лейле Рашид кызы",
         u"Гасанову Лейлу Рашид кызы", u"Гасановой Лейлой Рашид кызы"},
        {u"Мамедов Рашид Ильгар-оглы", u"Мамедова Рашида Ильгар-оглы", u"Мамедову Рашиду Ильгар-оглы",
         u"Мамедова Рашида Ильгар-оглы", u"Мамедовым Рашидом Ильгар-оглы"},
        // first name, when there is no patronymic
        {u"Ким Ольга", u"Ким Ольги", u"Ким Ольге", u"Ким Ольгу", u"Ким Ольгой"},
        {u"Ким Олег", u"Кима Олега", u"Киму Олегу", u"Кима Олега", u"Кимом Олегом"},
        {u"Кох Любовь", u"Кох Любови", u"Кох Любови", u"Кох Любовь", u"Кох Любовью"},
        // surname alone
        {u"Иванова", u"Ивановой", u"Ивановой", u"Иванову", u"Ивановой"},
        {u"Высоцкая", u"Высоцкой", u"Высоцкой", u"Высоцкую", u"Высоцкой"},
        {u"Петров", u"Петрова", u"Петрову", u"Петрова", u"Петровым"},
        // surname and initials
        {u"Иванова И.И.", u"Ивановой И.И.", u"Ивановой И.И.", u"Иванову И.И.", u"Ивановой И.И."},
    }, [](const QString &s, GrammaticalCase c) { return Declension::shared().fullName(s, c); });

    // Checks genderOf on its own, including names whose parts point different ways.
    struct GenderRow
    {
        const char16_t *name;
        Gender gender;
    };
    // Rows where the parts pull apart: Черных beside Петровна, Шевченко beside names of either
    // gender, and Абдуллаев Абдулла, whose name ends in -а.
    const GenderRow genders[] = {
        {u"Иванов Иван Иванович", Gender::Male},
        {u"Черных Саша Петровна", Gender::Female},
        {u"Шевченко Никита", Gender::Male},
        {u"Шевченко Жанна", Gender::Female},
        {u"Шевченко Мари", Gender::Female},
        {u"Алиев Гейдар Алирза оглы", Gender::Male},
        {u"Алиева Севиль Гейдар кызы", Gender::Female},
        {u"Толстая", Gender::Female},
        {u"Абдуллаев Абдулла", Gender::Male}, // the surname is surer than the name's ending
        {u"Ким Асель", Gender::Female},       // a woman's name not in -а
        {u"Ковальчук Асель Ринатовна", Gender::Female},
        {u"Шевченко Саша", Gender::Male}, // nothing tells: a man, as the library does
        {u"Саркози Николя", Gender::Male},   // a man's name in -я
        {u"Сартр Жан-Поль", Gender::Male},
    };
    // The enums are compared as ints, and the failure message names the full string.
    for (const GenderRow &row : genders)
        EXPECT_EQ(int(Declension::shared().genderOf(QString::fromUtf16(row.name))), int(row.gender))
            << show(QString::fromUtf16(row.name));
}

TEST(DeclensionTest, SurnameWithInitialsAndGivenGender)
{
    // With the gender given, initials may stand before or after the surname and may have a space
    // between them; they never change.
    expectPerson({
        {u"Иванов И.И.", u"Иванова И.И.", u"Иванову И.И.", u"Иванова И.И.", u"Ивановым И.И."},
        {u"Иванов И. И.", u"Иванова И. И.", u"Иванову И. И.", u"Иванова И. И.", u"Ивановым И. И."},
        {u"И.И. Соловей", u"И.И. Соловья", u"И.И. Соловью", u"И.И. Соловья", u"И.И. Соловьём"},
        {u"Петросян А.Г.", u"Петросяна А.Г.", u"Петросяну А.Г.", u"Петросяна А.Г.", u"Петросяном А.Г."},
    }, Gender::Male);
    // The same Петросян А.Г. that declines for a man stays fixed for a woman.
    expectPerson({
        {u"Петросян А.Г.", u"Петросян А.Г.", u"Петросян А.Г.", u"Петросян А.Г.", u"Петросян А.Г."},
        {u"Высоцкая Н.В.", u"Высоцкой Н.В.", u"Высоцкой Н.В.", u"Высоцкую Н.В.", u"Высоцкой Н.В."},
    }, Gender::Female);
}

// --- letter case and spacing ------------------------------------------------------------

TEST(DeclensionTest, KeepsTheCaseOfEveryLetterAndTheSpacing)
{
    // The added ending follows the case of the word, e.g. ИВАНОВ gives ИВАНОВЫМ and иванова gives
    // ивановой; leading, trailing and doubled spaces come back as given.
    expectForms({
        {u"ИВАНОВ ИВАН ИВАНОВИЧ", u"ИВАНОВА ИВАНА ИВАНОВИЧА", u"ИВАНОВУ ИВАНУ ИВАНОВИЧУ",
         u"ИВАНОВА ИВАНА ИВАНОВИЧА", u"ИВАНОВЫМ ИВАНОМ ИВАНОВИЧЕМ"},
        {u"СОЛОВЕЙ ПАВЕЛ ЛЬВОВИЧ", u"СОЛОВЬЯ ПАВЛА ЛЬВОВИЧА", u"СОЛОВЬЮ ПАВЛУ ЛЬВОВИЧУ",
         u"СОЛОВЬЯ ПАВЛА ЛЬВОВИЧА", u"СОЛОВЬЁМ ПАВЛОМ ЛЬВОВИЧЕМ"},
        {u"иванова мария", u"ивановой марии", u"ивановой марии", u"иванову марию", u"ивановой марией"},
        {u" Иванов  Иван ", u" Иванова  Ивана ", u" Иванову  Ивану ", u" Иванова  Ивана ", u" Ивановым  Иваном "},
    }, [](const QString &s, GrammaticalCase c) { return Declension::shared().fullName(s, c); });
}

// --- posts, bodies and laws -------------------------------------------------------------

TEST(DeclensionTest, PostsBodiesAndLaws)
{
    // In most rows only the words up to the head change, e.g. in главный специалист отдела
    // административной практики only главный and специалист do; город rows also decline the city.
    // мировой судья shows a head in -я with masculine agreement: the adjective takes the animate
    // accusative мирового while судья takes судью.
    expectForms({
        // leading adjectives and the head agree; the genitive tail and the title stay
        {u"Административная комиссия муниципального образования город Краснодар",
         u"Административной комиссии муниципального образования город Краснодар",
         u"Административной комиссии муниципального образования город Краснодар",
         u"Административную комиссию муниципального образования город Краснодар",
         u"Административной комиссией муниципального образования город Краснодар"},
        {u"главный специалист отдела административной практики",
         u"главного специалиста отдела административной практики",
         u"главному специалисту отдела административной практики",
         u"главного специалиста отдела административной практики",
         u"главным специалистом отдела административной практики"},
        {u"Закон Краснодарского края «Об административных правонарушениях»",
         u"Закона Краснодарского края «Об административных правонарушениях»",
         u"Закону Краснодарского края «Об административных правонарушениях»",
         u"Закон Краснодарского края «Об административных правонарушениях»",
         u"Законом Краснодарского края «Об административных правонарушениях»"},
        // a thing keeps the nominative in the accusative, a person takes the genitive
        {u"Западный районный суд", u"Западного районного суда", u"Западному районному суду",
         u"Западный районный суд", u"Западным районным судом"},
        {u"Ответственный секретарь административной комиссии", u"Ответственного секретаря административной комиссии",
         u"Ответственному секретарю административной комиссии", u"Ответственного секретаря административной комиссии",
         u"Ответственным секретарём административной комиссии"},
        // neuter, feminine soft sign, masculine head in -я, indeclinable head
        {u"Управление Федеральной службы судебных приставов по Краснодарскому краю",
         u"Управления Федеральной службы судебных приставов по Краснодарскому краю",
         u"Управлению Федеральной службы судебных приставов по Краснодарскому краю",
         u"Управление Федеральной службы судебных приставов по Краснодарскому краю",
         u"Управлением Федеральной службы судебных приставов по Краснодарскому краю"},
        {u"дежурная часть", u"дежурной части", u"дежурной части", u"дежурную часть", u"дежурной частью"},
        {u"мировой судья судебного участка № 5", u"мирового судьи судебного участка № 5",
         u"мировому судье судебного участка № 5", u"мирового судью судебного участка № 5",
         u"мировым судьёй судебного участка № 5"},
        {u"Центральное бюро", u"Центрального бюро", u"Центральному бюро", u"Центральное бюро", u"Центральным бюро"},
        {u"Глава муниципального образования", u"Главы муниципального образования", u"Главе муниципального образования",
         u"Главу муниципального образования", u"Главой муниципального образования"},
        // the city after "город" agrees with it
        {u"город Краснодар", u"города Краснодара", u"городу Краснодару", u"город Краснодар", u"городом Краснодаром"},
        {u"город Москва", u"города Москвы", u"городу Москве", u"город Москву", u"городом Москвой"},
        {u"город Тверь", u"города Твери", u"городу Твери", u"город Тверь", u"городом Тверью"},
        {u"город Нижний Новгород", u"города Нижнего Новгорода", u"городу Нижнему Новгороду", u"город Нижний Новгород",
         u"городом Нижним Новгородом"},
        {u"город Ростов-на-Дону", u"города Ростова-на-Дону", u"городу Ростову-на-Дону", u"город Ростов-на-Дону",
         u"городом Ростовом-на-Дону"},
        {u"город Сочи", u"города Сочи", u"городу Сочи", u"город Сочи", u"городом Сочи"},
        // appositions that agree: a post in brackets, a second title after a dash
        {u"глава администрации (губернатор) Краснодарского края", u"главы администрации (губернатора) Краснодарского края",
         u"главе администрации (губернатору) Краснодарского края", u"главу администрации (губернатора) Краснодарского края",
         u"главой администрации (губернатором) Краснодарского края"},
        {u"начальник отдела – старший судебный пристав Западного ОСП г. Краснодара",
         u"начальника отдела – старшего судебного пристава Западного ОСП г. Краснодара",
         u"начальнику отдела – старшему судебному приставу Западного ОСП г. Краснодара",
         u"начальника отдела – старшего судебного пристава Западного ОСП г. Краснодара",
         u"начальником отдела – старшим судебным приставом Западного ОСП г. Краснодара"},
        // an adjective standing as the noun; an adverb before it stays
        {u"участковый уполномоченный полиции отдела полиции (Западный округ) Управления МВД России по г. Краснодару",
         u"участкового уполномоченного полиции отдела полиции (Западный округ) Управления МВД России по г. Краснодару",
         u"участковому уполномоченному полиции отдела полиции (Западный округ) Управления МВД России по г. Краснодару",
         u"участкового уполномоченного полиции отдела полиции (Западный округ) Управления МВД России по г. Краснодару",
         u"участковым уполномоченным полиции отдела полиции (Западный округ) Управления МВД России по г. Краснодару"},
        {u"временно исполняющий обязанности начальника", u"временно исполняющего обязанности начальника",
         u"временно исполняющему обязанности начальника", u"временно исполняющего обязанности начальника",
         u"временно исполняющим обязанности начальника"},
        {u"заведующая отделом", u"заведующей отделом", u"заведующей отделом", u"заведующую отделом",
         u"заведующей отделом"},
        {u"оперуполномоченный ОУР", u"оперуполномоченного ОУР", u"оперуполномоченному ОУР",
         u"оперуполномоченного ОУР", u"оперуполномоченным ОУР"},
        {u"Западный ОСП", u"Западного ОСП", u"Западному ОСП", u"Западный ОСП", u"Западным ОСП"},
        // every part of a hyphenated word declines, but for the fixed stems
        {u"судебный пристав-исполнитель", u"судебного пристава-исполнителя", u"судебному приставу-исполнителю",
         u"судебного пристава-исполнителя", u"судебным приставом-исполнителем"},
        {u"ведущий специалист-эксперт", u"ведущего специалиста-эксперта", u"ведущему специалисту-эксперту",
         u"ведущего специалиста-эксперта", u"ведущим специалистом-экспертом"},
        {u"Северо-Западное межрайонное управление", u"Северо-Западного межрайонного управления",
         u"Северо-Западному межрайонному управлению", u"Северо-Западное межрайонное управление",
         u"Северо-Западным межрайонным управлением"},
        {u"вице-губернатор", u"вице-губернатора", u"вице-губернатору", u"вице-губернатора", u"вице-губернатором"},
        // fleeting vowel of a common noun
        {u"земельный участок", u"земельного участка", u"земельному участку", u"земельный участок",
         u"земельным участком"},
        // abbreviations, quoted names and plural phrases stay; capitals are kept
        {u"ОВД по Западному округу", u"ОВД по Западному округу", u"ОВД по Западному округу",
         u"ОВД по Западному округу", u"ОВД по Западному округу"},
        {u"ООО «Ромашка»", u"ООО «Ромашка»", u"ООО «Ромашка»", u"ООО «Ромашка»", u"ООО «Ромашка»"},
        {u"АДМИНИСТРАТИВНАЯ КОМИССИЯ", u"АДМИНИСТРАТИВНОЙ КОМИССИИ", u"АДМИНИСТРАТИВНОЙ КОМИССИИ",
         u"АДМИНИСТРАТИВНУЮ КОМИССИЮ", u"АДМИНИСТРАТИВНОЙ КОМИССИЕЙ"},
        {u"старший инспектор ДПС ОБ ДПС ГИБДД", u"старшего инспектора ДПС ОБ ДПС ГИБДД",
         u"старшему инспектору ДПС ОБ ДПС ГИБДД", u"старшего инспектора ДПС ОБ ДПС ГИБДД",
         u"старшим инспектором ДПС ОБ ДПС ГИБДД"},
    }, [](const QString &s, GrammaticalCase c) { return Declension::shared().office(s, c); });
}

// --- result codes and the library's interface --------------------------------------------------

TEST(DeclensionTest, ResultCodes)
{
    // Case numbers outside 1 to 5 (0, 6, -1, 9) give DeclensionBadCase and gender 2 gives
    // DeclensionBadGender; with gender 1 and case 9 the case is what gets reported.
    EXPECT_EQ(declineFullName(QStringLiteral("Иванов Иван Иванович"), 0).code, DeclensionBadCase);
    EXPECT_EQ(declineFullName(QStringLiteral("Иванов Иван Иванович"), 6).code, DeclensionBadCase);
    EXPECT_EQ(declineOffice(QStringLiteral("отдел"), -1).code, DeclensionBadCase);
    EXPECT_EQ(declineName(QStringLiteral("Иванов И.И."), 2, 2).code, DeclensionBadGender);
    EXPECT_EQ(declineName(QStringLiteral("Иванов И.И."), 1, 9).code, DeclensionBadCase);
    // Gender 0 with case 3, the dative, declines this woman's surname with initials; the result
    // carries a code, the text and ok().
    const DeclensionResult ok = declineName(QStringLiteral("Иванова И.И."), 0, 3);
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(show(ok.text), "Ивановой И.И.");

    // The messages are the user-facing Russian texts; an unknown code is not refused but named
    // with its number, as -7 is.
    EXPECT_EQ(show(declensionMessage(DeclensionBadCase)), "Недопустимое значение падежа");
    EXPECT_EQ(show(declensionMessage(DeclensionBadGender)), "Недопустимое значение рода");
    EXPECT_EQ(show(declensionMessage(DeclensionBufferTooSmall)),
              "Размер буфера недостаточен для размещения результата преобразования ФИО");
    EXPECT_EQ(show(declensionMessage(-7)), "Неизвестный код ошибки: -7");
}

TEST(DeclensionTest, LibraryInterfaceWithWindows1251Buffers)
{
    // The C-style entry points read and write Windows-1251 bytes, so the input is encoded first
    // and the output decoded with the returned length.
    const QByteArray in = zelvar::win1251::encode(QStringLiteral("Соловей Илья Ильич"));
    char buffer[64];
    // length goes both ways: the buffer's capacity goes in, and the length of the written text
    // comes out.
    int length = sizeof buffer;
    ASSERT_EQ(GetFIOPadegFSAS(in.constData(), 5, buffer, &length), DeclensionOk);
    EXPECT_EQ(show(zelvar::win1251::decode(buffer, length)), "Соловьём Ильёй Ильичом");
    // The text is followed by a terminating zero that length does not count.
    EXPECT_EQ(buffer[length], '\0');

    const QByteArray office = zelvar::win1251::encode(QStringLiteral("главный специалист"));
    // length is reset before each call, since the previous call left the last text's length there.
    length = sizeof buffer;
    // Case 2, the genitive: both words of the post change.
    ASSERT_EQ(GetOfficePadeg(office.constData(), 2, buffer, &length), DeclensionOk);
    EXPECT_EQ(show(zelvar::win1251::decode(buffer, length)), "главного специалиста");

    const QByteArray initials = zelvar::win1251::encode(QStringLiteral("Иванова И.И."));
    length = sizeof buffer;
    // GetFIOPadegFS takes the gender before the case.
    ASSERT_EQ(GetFIOPadegFS(initials.constData(), 0, 3, buffer, &length), DeclensionOk);
    EXPECT_EQ(show(zelvar::win1251::decode(buffer, length)), "Ивановой И.И.");
    // length is not reset here and still holds 13, the bytes of Ивановой И.И.; the call is
    // expected to fail on gender 3.
    EXPECT_EQ(GetFIOPadegFS(initials.constData(), 3, 3, buffer, &length), DeclensionBadGender);

    // "Иванов" (6 bytes) becomes "Ивановым" (8): a buffer of 7 is too small.
    const QByteArray surname = zelvar::win1251::encode(QStringLiteral("Иванов"));
    length = 7;
    EXPECT_EQ(GetFIOPadegFSAS(surname.constData(), 5, buffer, &length), DeclensionBufferTooSmall);
    // On DeclensionBufferTooSmall, length reports the size the text needs, 8, not the capacity of
    // 7 passed in.
    EXPECT_EQ(length, 8);
}

TEST(DeclensionTest, WrapperRaisesTheUsersMessage)
{
    // The padeg wrappers take the case as an int and return the text itself; fioFS gets false for
    // its bool argument with this woman's name.
    EXPECT_EQ(show(padeg::fioFSAS(QStringLiteral("Журавель Пётр Кузьмич"), 3)), "Журавлю Петру Кузьмичу");
    EXPECT_EQ(show(padeg::fioFS(QStringLiteral("Высоцкая Н.В."), false, 2)), "Высоцкой Н.В.");
    EXPECT_EQ(show(padeg::office(QStringLiteral("Административная комиссия"), 5)), "Административной комиссией");
    try {
        // Case 7 is out of range, so the wrapper throws a DeclensionError carrying both the code
        // and the same text declensionMessage gives; FAIL runs only when nothing is thrown.
        padeg::fioFSAS(QStringLiteral("Иванов Иван Иванович"), 7);
        FAIL() << "no error";
    } catch (const DeclensionError &e) {
        EXPECT_EQ(e.code(), DeclensionBadCase);
        EXPECT_EQ(show(e.message()), "Недопустимое значение падежа");
    }
}

// --- the exceptions file ------------------------------------------------------------------

void writeFile(const QString &path, const QByteArray &bytes)
{
    // ASSERT_TRUE in a helper returns only from writeFile; the test that calls it carries on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file is flushed and closed when QFile goes out of scope, before the test reads it.
    file.write(bytes);
}

TEST(DeclensionTest, ExceptionsFileAddsAndOverridesWordsAndReportsBadLines)
{
    // QTemporaryDir removes the folder and the exceptions file when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    writeFile(QDir(folder.path()).filePath(QString::fromLatin1(kExceptionsFileName)),
              QStringLiteral("# исключения склонения\n"
                             "\n"
                             "Кравец|Кравца|Кравцу|Кравца|Кравцом|м\n"
                             "Голова|Головы|Голове|Голову|Головой|ж\n"
                             "Дюма|Дюма|Дюма|Дюма|Дюма\n"
                             "Швец|Шевца\n"
                             "Бюро технической инвентаризации|Бюро технической инвентаризации|"
                             "Бюро технической инвентаризации|Бюро технической инвентаризации|"
                             "Бюро технической инвентаризации\n"
                             "Лев|Лева|Леву|Лева|Левом|х\n"
                             "секретарь|секретаря|секретарю|секретаря|секретарем\n")
                  .toUtf8());

    // A Declension of its own, so the folder and problems set here belong to this test only.
    Declension declension;
    QStringList reported;
    // The handler is set before any declension, so it sees the problems reported when the file is
    // read on first use.
    declension.setProblemHandler([&](const QString &p) { reported << p; });
    declension.setDataFolder(folder.path());

    // The file's Кравец entry, marked м, gives Кравцом for a man.
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Кравец Олег Петрович"), GrammaticalCase::Instrumental)),
              "Кравцом Олегом Петровичем");
    // a man's entry is not a woman's
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Кравец Ольга Петровна"), GrammaticalCase::Genitive)),
              "Кравец Ольги Петровны");
    // Голова, marked ж, applies to a woman's full name: Голове in the dative.
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Голова Анна Павловна"), GrammaticalCase::Dative)),
              "Голове Анне Павловне");
    // With the Дюма entry in place, an all-capitals name still keeps each letter's case, ЖАННЫ
    // included.
    EXPECT_EQ(show(declension.fullName(QStringLiteral("ДЮМА ЖАННА ПЕТРОВНА"), GrammaticalCase::Genitive)),
              "ДЮМА ЖАННЫ ПЕТРОВНЫ");
    // A multi-word entry covers a whole office phrase, which then stays unchanged in the dative.
    EXPECT_EQ(show(declension.office(QStringLiteral("Бюро технической инвентаризации"), GrammaticalCase::Dative)),
              "Бюро технической инвентаризации");
    // the file's entry wins over the built-in one
    EXPECT_EQ(show(declension.office(QStringLiteral("Ответственный секретарь"), GrammaticalCase::Instrumental)),
              "Ответственным секретарем");
    // bad lines are skipped: Швец and Лев keep their usual forms
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Швец Лев Ильич"), GrammaticalCase::Genitive)),
              "Швеца Льва Ильича");

    // Exactly the two bad lines are reported, in file order, and problems() holds the same list;
    // each message gives the line number, the expected layout, the offending value in «» and the
    // file name.
    ASSERT_EQ(reported.size(), 2);
    EXPECT_EQ(reported, declension.problems());
    EXPECT_TRUE(reported[0].contains(QStringLiteral("строка 6:"))) << show(reported[0]);
    EXPECT_TRUE(reported[0].contains(QStringLiteral("слово|родительный|дательный|винительный|творительный")));
    EXPECT_TRUE(reported[1].contains(QStringLiteral("строка 8:"))) << show(reported[1]);
    EXPECT_TRUE(reported[1].contains(QStringLiteral("«х»"))) << show(reported[1]);
    EXPECT_TRUE(reported[1].contains(QString::fromLatin1(kExceptionsFileName)));
}

TEST(DeclensionTest, ExceptionsFileInWindows1251AndReadOnFirstUse)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The path is known before the file exists; nothing is written until after the first
    // declension.
    const QString path = QDir(folder.path()).filePath(QString::fromLatin1(kExceptionsFileName));

    Declension declension;
    declension.setDataFolder(folder.path());
    // No file yet, so the built-in rule keeps the vowel: Кравеца.
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Кравец Олег"), GrammaticalCase::Genitive)), "Кравеца Олега");

    // Written in Windows-1251, while the previous test wrote UTF-8; both are read.
    writeFile(path, zelvar::win1251::encode(QStringLiteral("Кравец|Кравца|Кравцу|Кравца|Кравцом\n")));
    // read once: a change shows after reload()
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Кравец Олег"), GrammaticalCase::Genitive)), "Кравеца Олега");
    declension.reload();
    // After reload() the file's Кравца replaces the built-in form.
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Кравец Олег"), GrammaticalCase::Genitive)), "Кравца Олега");
    // problems() is empty, so the Windows-1251 file raised no bad lines.
    EXPECT_TRUE(declension.problems().isEmpty());

    // addException returns an empty string for a valid line and a non-empty message when a form is
    // missing, here the empty genitive.
    EXPECT_TRUE(declension.addException(QStringLiteral("Голова|Головы|Голове|Голову|Головой|ж")).isEmpty());
    EXPECT_FALSE(declension.addException(QStringLiteral("Голова||Голове|Голову|Головой")).isEmpty());
    // After reload() the woman's Голова still takes the noun's genitive Головы.
    declension.reload();
    EXPECT_EQ(show(declension.fullName(QStringLiteral("Голова Анна Павловна"), GrammaticalCase::Genitive)),
              "Головы Анны Павловны");
}

} // namespace
