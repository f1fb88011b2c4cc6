#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvar::documents {

// How the card form puts one of the page's values into the document.
enum class ArgumentUse {
    Text,           // the placeholder := the value as typed or chosen
    DateGroup,      // "@dp", "@mes", "@year" of the date
    HearingDate,    // "@dp_r", "@mes_r", "@year_r" of the date
    HearingTime,    // "@time" of the time
    ShortDate,      // the placeholder := the date "dd.MM.yyyy"
    DateTime,       // the placeholder := the date and time "dd.MM.yyyy HH:mm"
    PayerAddress,   // "@adrmg": the chosen address with the home telephone
};

struct RecipeArgument
{
    QString argument;     // the procedure's argument (D_Opred, Nom_Opred_Istreb, ...)
    ArgumentUse use = ArgumentUse::Text;
    QString placeholder;  // for Text, ShortDate and DateTime
};

// A value that stands in for an empty one.
struct RecipeBlank
{
    QString placeholder;
    int listSpaces = 0;   // spaces in the list form (0: left empty)
    int cardSpaces = 0;   // spaces in the card form
};

// The three rules of "@stat_narush" (the short name of the case's article).
enum class ArticleRule {
    NameOrEmpty = 1,   // a found empty name keeps the placeholder, none found gives empty
    NameOrKeep = 2,    // anything but a non-empty name keeps the placeholder
    FoundOrKeep = 3,   // a found name even when empty; none found keeps the placeholder
};

enum class RecipeTable { None, Examined, Inventory };

// One printing procedure: what it replaces, where the values come from,
// which commission roles and tables it fills. The order of the
// placeholders is the procedure's; the renderer puts a placeholder that
// begins a longer one after it, so no recipe needs to care.
struct PrintRecipe
{
    QString procedure;             // the procedure's name, for messages and tests
    QList<int> kinds;              // SP_VID_DOC_DELO.ID
    bool listForm = false;         // printed from the case file too
    QStringList order;             // the placeholders, both forms
    QStringList entityOrder;       // for a legal entity, when it differs from order
    QStringList cardOnly;          // added in the card form
    QStringList listOnly;          // added in the list form
    QString listDate;              // the case column of the date group in the list form
    QString entityListDate;        // the same for a legal entity, when it differs
    QString cardDate;              // of the card form, when it is a case column
    QList<RecipeArgument> arguments;  // the card form's values
    ArticleRule articleRule = ArticleRule::FoundOrKeep;
    QList<RecipeBlank> blanks;
    bool commission = true;        // fills the commission's lists
    QString chairman, secretary, deputy;  // the card arguments naming the roles
    bool birthMarked = false;      // "@dtr_mr" with "г.р."
    bool birthMarkedInCard = false;
    bool membersClearedInList = false;  // a legal entity's decision from the case file
    RecipeTable table = RecipeTable::None;
    // The office suite tells each underlined alternative the template lacks
    // (the decision's); other kinds skip them, as the word processor does.
    bool missingBookmarksTold = false;

    QStringList placeholders(int category, bool card) const;
};

// The recipe of a kind, or null when the kind is not printed.
const PrintRecipe *printRecipe(int kind);
const QList<PrintRecipe> &printRecipes();

} // namespace zelvar::documents
