#pragma once

// Declension of Russian personal names, names of posts and bodies, and the
// name of the law, into the five cases that documents need. The rules are
// our own (declension_rules.cpp); an exceptions file in the shared data
// folder adds or overrides words.

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace zelvar::text {

enum class GrammaticalCase {
    Nominative = 1,
    Genitive = 2,
    Dative = 3,
    Accusative = 4,
    Instrumental = 5,
};

enum class Gender { Unknown, Male, Female };

// Result codes of the declension functions, the same as those of the
// declension library the documents were first made with.
enum DeclensionCode : int {
    DeclensionOk = 0,
    DeclensionBadCase = -1,
    DeclensionBadGender = -2,
    DeclensionBufferTooSmall = -3,
};

struct DeclensionResult
{
    int code = DeclensionOk;
    QString text;
    bool ok() const { return code == DeclensionOk; }
};

// "Недопустимое значение падежа" and the other texts the user sees for a
// non-zero code.
QString declensionMessage(int code);

// The exceptions file, in the shared data folder. One word a line:
//   слово|родительный|дательный|винительный|творительный
// optionally followed by "|м" or "|ж" when the forms are those of a man's or
// a woman's name only. A key of several words stands for a whole name or a
// whole phrase given exactly so. Blank lines and lines beginning with "#"
// are skipped; the file is UTF-8 (Windows-1251 is accepted too).
inline constexpr const char *kExceptionsFileName = "padeg_exceptions.txt";

class Declension
{
public:
    Declension();
    ~Declension();
    Declension(const Declension &) = delete;
    Declension &operator=(const Declension &) = delete;

    // The instance behind the free functions and the library functions.
    static Declension &shared();

    // The shared data folder holding the exceptions file. The file is read on
    // the first declension after this call; an empty folder means built-in
    // rules only.
    void setDataFolder(const QString &folder);
    QString dataFolder() const;
    QString exceptionsFilePath() const;
    // Reads the exceptions file again on the next declension.
    void reload();

    // Messages about the lines of the exceptions file that could not be used
    // (as of the last reading; reads the file first if needed).
    QStringList problems();
    // Called with each such message when the file is read; the default
    // writes it to the Qt warning channel.
    using ProblemHandler = std::function<void(const QString &)>;
    void setProblemHandler(ProblemHandler handler);

    // Adds one exception, a line in the format of the file; returns the
    // problem with it, or an empty text. Entries added so survive reload().
    QString addException(const QString &line);

    // "Фамилия Имя Отчество" (or fewer parts, or a surname with initials);
    // the gender is found from the patronymic, else the first name, else the
    // surname.
    QString fullName(const QString &name, GrammaticalCase c);
    // The same with the gender given (Unknown: found as above).
    QString personName(const QString &name, Gender gender, GrammaticalCase c);
    // A post, a body or a law: "главный специалист отдела ...",
    // "Административная комиссия ...", "Закон Краснодарского края «...»".
    QString office(const QString &text, GrammaticalCase c);

    // The gender fullName() would use.
    Gender genderOf(const QString &name);

    // The same with the case as a number 1..5 and the library's result codes.
    DeclensionResult fullName(const QString &name, int padeg);
    // sex: 1 a man, 0 a woman.
    DeclensionResult personName(const QString &name, int sex, int padeg);
    DeclensionResult office(const QString &text, int padeg);

private:
    struct Forms
    {
        std::array<QString, 4> oblique; // genitive, dative, accusative, instrumental
    };
    struct Entry
    {
        std::optional<Forms> any, male, female;
    };
    struct Dictionary
    {
        QHash<QString, Entry> words;   // by folded word
        QHash<QString, Entry> phrases; // by folded text, blanks simplified
    };
    class Worker;

    void ensureLoaded();
    void load();
    QString parseLine(Dictionary &dictionary, QStringView line);

    mutable std::mutex m_mutex;
    QString m_folder;
    bool m_loaded = false;
    QStringList m_problems;
    QStringList m_addedLines;
    ProblemHandler m_handler;
    std::unique_ptr<Dictionary> m_dictionary;
};

// Shortcuts over Declension::shared(), with the result codes.
DeclensionResult declineFullName(const QString &name, int padeg);
DeclensionResult declineName(const QString &name, int sex, int padeg);
DeclensionResult declineOffice(const QString &text, int padeg);

} // namespace zelvar::text
