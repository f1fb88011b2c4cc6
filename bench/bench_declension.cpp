// Declines N full names (100 000 by default) in all five cases, as the
// printing of documents does, and prints the time: once through the C++
// interface and once through the library interface with Windows-1251
// buffers. The best of R runs counts.
//
//   bench_declension [--names N] [--runs R]
#include "base/win1251.h"
#include "text/declension.h"
#include "text/padeg.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace zelvar::text;

namespace {

// Each name takes one entry from a male or a female list per part, picked independently, so the
// lists need not have equal lengths; `pick` reads each list's size from its array type.
const char *kMaleSurnames[] = {
    "Иванов", "Кузнецов", "Соловьёв", "Достоевский", "Трубецкой", "Толстой", "Черных", "Шевченко",
    "Джугашвили", "Данелия", "Окуджава", "Петросян", "Ковальчук", "Бабич", "Гоголь", "Гайдай", "Цой",
    "Соловей", "Журавель", "Римский-Корсаков", "Глинка", "Зозуля", "Ильин", "Лисицын", "Белый",
    "Хабибуллин", "Мамедов", "Ткач", "Швец", "Кикабидзе", "Бонч-Бруевич", "Мельник",
};
const char *kFemaleSurnames[] = {
    "Иванова", "Кузнецова", "Соловьёва", "Достоевская", "Трубецкая", "Толстая", "Черных", "Шевченко",
    "Джугашвили", "Данелия", "Окуджава", "Петросян", "Ковальчук", "Бабич", "Гоголь", "Ким", "Цой",
    "Соловей", "Щербина", "Петрова-Водкина", "Глинка", "Зозуля", "Ильина", "Лисицына", "Белая",
    "Хабибуллина", "Мамедова", "Склодовская-Кюри",
};
const char *kMaleNames[] = {
    "Александр", "Сергей", "Андрей", "Дмитрий", "Алексей", "Иван", "Михаил", "Николай", "Василий",
    "Игорь", "Илья", "Никита", "Павел", "Лев", "Пётр", "Юрий", "Рамиль", "Ашот", "Али", "Кузьма",
};
const char *kFemaleNames[] = {
    "Анна", "Мария", "Ольга", "Наталья", "Любовь", "Елена", "Татьяна", "Ирина", "Юлия", "Нинель",
    "Жанна", "Мари", "Кармен", "Ия", "Майя", "Светлана", "Софья", "Гульнара", "Зоя", "Дарья",
};
// One patronymic in each list holds two words, so some generated full names have four
// space-separated words instead of three.
const char *kMalePatronymics[] = {
    "Александрович", "Сергеевич", "Андреевич", "Дмитриевич", "Иванович", "Петрович", "Ильич",
    "Кузьмич", "Никитич", "Юрьевич", "Николаевич", "Ильгар оглы",
};
const char *kFemalePatronymics[] = {
    "Александровна", "Сергеевна", "Андреевна", "Дмитриевна", "Ивановна", "Петровна", "Ильинична",
    "Никитична", "Юрьевна", "Николаевна", "Рашид кызы",
};

// A linear congruential generator that works on the caller's `state`. Every call advances it, so
// the order of calls fixes which entries come out.
template<std::size_t N>
const char *pick(const char *(&list)[N], unsigned &state)
{
    // Unsigned arithmetic wraps modulo 2^32. From the seed 2024 the first step gives 131874305.
    state = state * 1103515245u + 12345u;
    // The low eight bits are dropped before the modulo. Continuing the example, 131874305 >> 8 is
    // 515134, and 515134 % 32 is 30, so the first male surname is entry 30 of the 32.
    return list[(state >> 8) % N];
}

// The fixed seed gives the same list of names on every run and for both interfaces. Even indices
// are male and odd ones female, and each name advances the state three times: surname, then name,
// then patronymic.
std::vector<QString> makeNames(int count)
{
    std::vector<QString> names;
    names.reserve(std::size_t(count));
    unsigned state = 2024;
    for (int i = 0; i < count; ++i) {
        const bool male = i % 2 == 0;
        const char *surname = male ? pick(kMaleSurnames, state) : pick(kFemaleSurnames, state);
        const char *name = male ? pick(kMaleNames, state) : pick(kFemaleNames, state);
        const char *patronymic = male ? pick(kMalePatronymics, state) : pick(kFemalePatronymics, state);
        names.push_back(QString::fromUtf8(surname) + u' ' + QString::fromUtf8(name) + u' '
                        + QString::fromUtf8(patronymic));
    }
    return names;
}

} // namespace

int main(int argc, char **argv)
{
    int count = 100000;
    int runs = 3;
    // Arguments are read in option/value pairs. An unknown option is skipped along with its value,
    // and a trailing option with no value is ignored. `atoi` turns a non-numeric value into 0.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--names") == 0)
            count = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
    }
    // Names are built and encoded before any timing, so neither timed loop includes generation or
    // UTF-8 to Windows-1251 conversion.
    const std::vector<QString> names = makeNames(count);
    std::vector<QByteArray> encoded;
    encoded.reserve(names.size());
    for (const QString &n : names)
        encoded.push_back(zelvar::win1251::encode(n));

    Declension &declension = Declension::shared();
    declension.fullName(names.front(), GrammaticalCase::Genitive); // the built-in list is read once

    // -1 means "no run yet", so the first run's time is taken as it is and later runs keep the
    // minimum.
    qint64 best = -1, bestLibrary = -1;
    // Both loops add to it, and it is printed at the end, so every declension result is used.
    qsizetype checksum = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        // The five cases are passed as the values 1 through 5 of `GrammaticalCase`, the same
        // numbers the library call gets as `c`.
        for (const QString &name : names)
            for (int c = 1; c <= 5; ++c)
                checksum += declension.fullName(name, GrammaticalCase(c)).size();
        const qint64 ns = timer.nsecsElapsed();
        best = best < 0 ? ns : std::min(best, ns);

        // One 256-byte buffer receives every library result.
        char buffer[256];
        timer.restart();
        for (const QByteArray &name : encoded)
            for (int c = 1; c <= 5; ++c) {
                // `length` is passed by pointer and starts at the input size plus ten, e.g. 30 for
                // a 20-byte name. Windows-1251 uses one byte per character.
                int length = int(name.size()) + 10;
                // Only calls returning `DeclensionOk` add to the checksum. Failed calls still
                // count in the measured time.
                if (GetFIOPadegFSAS(name.constData(), c, buffer, &length) == DeclensionOk)
                    checksum += length;
            }
        const qint64 nsLibrary = timer.nsecsElapsed();
        bestLibrary = bestLibrary < 0 ? nsLibrary : std::min(bestLibrary, nsLibrary);
    }

    // There are five declensions per name, so 100000 names give 500000. A best time of 1.5e9 ns
    // prints as 1.500 s and 3.00 us a declension.
    const double calls = double(count) * 5;
    std::printf("%d full names in all five cases (%.0f declensions), best of %d runs:\n", count, calls, runs);
    std::printf("  Declension::fullName       %.3f s  (%.2f us a declension)\n", best / 1e9, best / 1e3 / calls);
    std::printf("  GetFIOPadegFSAS (WIN1251)  %.3f s  (%.2f us a declension)\n", bestLibrary / 1e9,
                bestLibrary / 1e3 / calls);
    std::printf("(checksum %lld)\n", static_cast<long long>(checksum));
    return 0;
}
