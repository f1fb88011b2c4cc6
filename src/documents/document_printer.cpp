/*
 * Turns a print request (a document kind, a case and, from a card, typed arguments) into a filled
 * document built from a template. prepare() runs the checks in a fixed order: recipe for the kind,
 * case data, template row, template file and, for commission documents, the members. Each check
 * that fails records its Failure and message in m_failure and m_error and returns nothing. It then
 * opens the template and fills in conditional paragraphs, table rows and the commission's signers.
 * RecipeValues works out the placeholder values. render() runs prepare(), then replaces the
 * placeholders and underlines the bookmarks.
 */
#include "documents/document_printer.h"

#include "data/data_module.h"
#include "documents/case_vocabulary.h"
#include "documents/document_file.h"
#include "documents/document_wording.h"
#include "documents/print_recipes.h"
#include "documents/template_catalog.h"
#include "documents/template_filler.h"
#include "reference/template_files.h"
#include "text/dates.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace zelvar::documents {

namespace {

// The page's prompt item. When it is the value, no address was chosen, and the vocabulary's own
// address stays.
const QString kChooseFromList = QStringLiteral("Выбор из списка");

bool isNull(const QVariant &v) { return !v.isValid() || v.isNull(); }

// A date typed on a page: "dd.MM.yyyy", perhaps with a time after it.
QDate typedDate(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QDate || value.metaType().id() == QMetaType::QDateTime)
        return value.toDate();
    const QString text = value.toString().trimmed();
    return parseDate(text.left(10)).value_or(QDate());
}

// Text longer than 10 characters is parsed from position 10 on, after the date part. Shorter text,
// such as "hh:mm" on its own, is parsed whole. What cannot be parsed gives an invalid QTime.
QTime typedTime(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QTime || value.metaType().id() == QMetaType::QDateTime)
        return value.toTime();
    const QString text = value.toString().trimmed();
    // a date and time typed together ends with the time
    return parseTime(text.size() > 10 ? text.mid(10) : text).value_or(QTime());
}

// A missing or null column gives an invalid date instead of a converted null.
QDate caseDate(const QVariantMap &row, const QString &column)
{
    const QVariant v = row.value(column);
    return isNull(v) ? QDate() : v.toDate();
}

// Fills the day, month and year placeholders of one group. The same helper serves both
// "@dp/@mes/@year" and the hearing's "_r" set.
void setDateGroup(PlaceholderValues &v, const QDate &date, const char *day, const char *month, const char *year)
{
    const DateParts parts = dateParts(date);
    v.assign(QString::fromLatin1(day), parts.day);
    v.assign(QString::fromLatin1(month), parts.month);
    v.assign(QString::fromLatin1(year), parts.year);
}

// The values of one render: the vocabulary's, with what the recipe and the
// card's arguments put over them, cut down to what the recipe replaces.
class RecipeValues
{
public:
    // The placeholders of keep are left for the caller.
    RecipeValues(const PrintRecipe &recipe, const CaseVocabulary &vocabulary, int kind, const std::optional<PrintArguments> &card,
                 const QStringList &keep)
        : m_recipe(recipe), m_vocabulary(vocabulary), m_kind(kind), m_card(card),
          m_caseRow(vocabulary.caseRow()), m_values(vocabulary.values()), m_keep(keep)
    {
    }

    // Throws text::TextError when a declension the recipe needs fails.
    PlaceholderValues build(QStringList *kept)
    {
        // The order matters. Values from arguments override those from dates and the case, and
        // declension runs after them, so a name set by an argument is declined too. Blanks come
        // after every assignment, so they fill only what is still empty. The pruning comes last.
        const bool card = m_card.has_value();
        const QStringList wanted = m_recipe.placeholders(m_vocabulary.category(), card);
        addDates();
        addBirth();
        addArticle();
        // "@KS" and "@ks" are one placeholder: the payee's bank's account
        // where the recipe prints the payee, else the legal entity's own.
        if (!containsCi(wanted, QStringLiteral("@Naim_Bank")) && containsCi(wanted, QStringLiteral("@ks")))
            m_values.assign(QStringLiteral("@ks"), m_vocabulary.entityKs());
        if (card)
            addArguments();
        declineDirectoryNames();
        if (!card && m_recipe.membersClearedInList && m_vocabulary.category() == 0) {
            m_values.assign(QStringLiteral("@User_AdmK"), QString());
            m_values.assign(QStringLiteral("@User_rp_AdmK"), QString());
        }
        addBlanks();

        // What the recipe does not replace stays whole in the document: a
        // shorter placeholder must not eat its beginning.
        QSet<QString> wantedUpper;
        // The comparison ignores case, so a value for "@KS" survives when the recipe lists "@ks".
        for (const QString &p : wanted)
            wantedUpper.insert(p.toUpper());
        for (const QString &p : m_values.ordered())
            if (!wantedUpper.contains(p.toUpper())) {
                m_values.remove(p);
                kept->append(p);
            }
        // A placeholder in m_keep is removed even if it was assigned above, so the caller keeps it
        // whole in the document.
        for (const QString &p : m_keep)
            m_values.remove(p);
        *kept += m_keep;
        // typeset is applied to each value left after pruning, including those assigned in this
        // method.
        m_values.transform(&wording::typeset);
        return m_values;
    }

private:
    static bool containsCi(const QStringList &list, const QString &text) { return list.contains(text, Qt::CaseInsensitive); }

    // Names that come from directories, as the sentence around them needs:
    // "истребовать у" whom, "подвергнуть приводу" whom, "поручить" to whom,
    // the application of whom.
    void declineDirectoryNames()
    {
        // padeg is captured by an init-capture because a structured binding cannot be captured by
        // a lambda before C++20. Only placeholders that already have a value are declined. The
        // declension is given as a computation, whose failure surfaces as the text::TextError that
        // build() declares.
        for (const auto &[placeholder, padeg] : {std::pair{"@Subject_Istreb", 2}, {"@User_Privod", 2}, {"@Naim_Ispolnitel", 3},
                                                 {"@Zayavitel_Otvod", 2}}) {
            const QString p = QString::fromLatin1(placeholder);
            if (!m_values.contains(p))
                continue;
            const QString name = m_values.value(p);
            m_values.assignComputed(p, [name, padeg = padeg] { return wording::declinedName(name, padeg); });
        }
    }

    void addDates()
    {
        const bool card = m_card.has_value();
        // A document numbered as its own takes its own date and ignores every recipe column.
        // Otherwise a card uses cardDate, a list for category 0 uses entityListDate when set, and
        // any other list uses listDate. An empty column assigns no date.
        if (m_vocabulary.numberedAsOwnDocument()) {
            setDateGroup(m_values, m_vocabulary.documentDate(), "@dp", "@mes", "@year");
            return;
        }
        QString column = card ? m_recipe.cardDate
                              : (m_vocabulary.category() == 0 && !m_recipe.entityListDate.isEmpty() ? m_recipe.entityListDate
                                                                                                     : m_recipe.listDate);
        if (!column.isEmpty())
            setDateGroup(m_values, caseDate(m_caseRow, column), "@dp", "@mes", "@year");
    }

    void addBirth()
    {
        const bool marked = m_recipe.birthMarked || (m_card.has_value() && m_recipe.birthMarkedInCard);
        m_values.assign(QStringLiteral("@dtr_mr"), m_vocabulary.birthDatePlace(marked));
    }

    void addArticle()
    {
        // found tells whether the case links an article at all, whatever its short name. The three
        // rules differ only in when the placeholder is kept. NameOrEmpty keeps it only when an
        // article is found with an empty name, and a case with no article clears it. NameOrKeep
        // keeps it whenever the name is empty. FoundOrKeep writes the name, even an empty one,
        // when an article is found, and keeps the placeholder otherwise.
        const bool found = !isNull(m_caseRow.value(QStringLiteral("ST_ID")));
        const QString name = m_caseRow.value(QStringLiteral("ST_SOCR")).toString().trimmed();
        const QString placeholder = QStringLiteral("@stat_narush");
        switch (m_recipe.articleRule) {
        case ArticleRule::NameOrEmpty:
            if (found && name.isEmpty())
                m_keep << placeholder;
            else
                m_values.assign(placeholder, name);
            break;
        case ArticleRule::NameOrKeep:
            if (name.isEmpty())
                m_keep << placeholder;
            else
                m_values.assign(placeholder, name);
            break;
        case ArticleRule::FoundOrKeep:
            if (found)
                m_values.assign(placeholder, name);
            else
                m_keep << placeholder;
            break;
        }
    }

    void addArguments()
    {
        const PrintArguments &args = *m_card;
        // Only arguments present in the card are used. DateGroup, HearingDate and HearingTime
        // write fixed placeholders and ignore a.placeholder.
        for (const RecipeArgument &a : m_recipe.arguments) {
            if (!args.contains(a.argument))
                continue;
            const QVariant value = args.value(a.argument);
            switch (a.use) {
            case ArgumentUse::Text:
                m_values.assign(a.placeholder, value.toString());
                break;
            case ArgumentUse::DateGroup:
                setDateGroup(m_values, typedDate(value), "@dp", "@mes", "@year");
                break;
            case ArgumentUse::HearingDate:
                setDateGroup(m_values, typedDate(value), "@dp_r", "@mes_r", "@year_r");
                break;
            case ArgumentUse::HearingTime:
                m_values.assign(QStringLiteral("@time"), formatTime(typedTime(value)));
                break;
            case ArgumentUse::ShortDate:
                m_values.assign(a.placeholder, formatDate(typedDate(value)));
                break;
            case ArgumentUse::DateTime: {
                const QDate date = typedDate(value);
                const QTime time = typedTime(value);
                // When no valid time was typed, only the date is printed, and the date-time format
                // is not used.
                m_values.assign(a.placeholder, time.isValid() ? formatDateTime(QDateTime(date, time)) : formatDate(date));
                break;
            }
            case ArgumentUse::PayerAddress:
                addPayerAddress(value.toString().trimmed());
                break;
            }
        }
    }

    // The address chosen on the page, with the home telephone; a legal
    // entity's receipt and covering letter keep its legal address.
    void addPayerAddress(const QString &chosen)
    {
        // Nothing typed, or the prompt left in place, leaves the vocabulary's address untouched.
        if (chosen.isEmpty() || chosen == kChooseFromList)
            return;
        if (m_vocabulary.category() == 0 && (m_kind == 12 || m_kind == 28))
            return;
        const QString phone = m_caseRow.value(QStringLiteral("DOMTEL")).toString().trimmed();
        m_values.assign(QStringLiteral("@adrmg"), phone.isEmpty() ? chosen : chosen + QStringLiteral(", тел. ") + phone);
    }

    void addBlanks()
    {
        const bool card = m_card.has_value();
        for (const RecipeBlank &b : m_recipe.blanks) {
            // A placeholder that is present but empty becomes that many spaces. For example, a
            // cardSpaces of 20 prints a 20-space blank when printing from a card. A count of 0
            // leaves it empty.
            const int spaces = card ? b.cardSpaces : b.listSpaces;
            if (spaces > 0 && m_values.contains(b.placeholder) && m_values.value(b.placeholder).isEmpty())
                m_values.assign(b.placeholder, QString(spaces, QLatin1Char(' ')));
        }
    }

    // References to the caller's objects: the recipe, the vocabulary, the card and its case row
    // must outlive this object. m_values and m_keep are copies that build() changes.
    const PrintRecipe &m_recipe;
    const CaseVocabulary &m_vocabulary;
    int m_kind;
    const std::optional<PrintArguments> &m_card;
    const QVariantMap &m_caseRow;
    PlaceholderValues m_values;
    QStringList m_keep;
};

QString argument(const std::optional<PrintArguments> &card, const QString &name)
{
    // Gives an empty string when there is no card or no argument name, which the commission
    // lookups receive as "not given".
    return card && !name.isEmpty() ? card->value(name).toString() : QString();
}

} // namespace

// Keeps a reference, so the data module must outlive the printer.
DocumentPrinter::DocumentPrinter(TDM &dm) : m_dm(dm) {}
DocumentPrinter::~DocumentPrinter() = default;

bool DocumentPrinter::canPrint(int kind) { return printRecipe(kind) != nullptr; }

bool DocumentPrinter::hasListForm(int kind)
{
    const PrintRecipe *recipe = printRecipe(kind);
    return recipe && recipe->listForm;
}

// Looks up the kind's name to explain that it has no print form. A missing or empty row gives the
// "not found" text instead.
QString DocumentPrinter::notPrintedMessage(TDM &dm, int kind)
{
    const auto row = dm.readRecord(QStringLiteral("dSP_Vid_Doc_Delo"), QStringLiteral("select NAME from SP_VID_DOC_DELO where ID = :ID"),
                                   {{QStringLiteral("ID"), kind}});
    if (!row || row->isEmpty())
        return QStringLiteral("Документ не найден!");
    return QStringLiteral("Для документа \"") + row->value(QStringLiteral("NAME")).toString().trimmed()
           + QStringLiteral("\" печатная форма не предусмотрена.");
}

// Records why printing failed and returns null, so a failure can be reported in one return
// statement. failed() does the same for prepare()'s optional.
std::unique_ptr<DocumentFile> DocumentPrinter::fail(Failure failure, const QString &message)
{
    m_failure = failure;
    m_error = message;
    return nullptr;
}

std::optional<PreparedDocument> DocumentPrinter::failed(Failure failure, const QString &message)
{
    fail(failure, message);
    return std::nullopt;
}

// If prepare() fails, its failure is already recorded. Placeholders are filled before the
// bookmarks are underlined. Document and declension errors both become Failure::Render, and on
// success the caller receives the document.
std::unique_ptr<DocumentFile> DocumentPrinter::render(const PrintRequest &request)
{
    std::optional<PreparedDocument> prepared = prepare(request);
    if (!prepared)
        return nullptr;
    try {
        TemplateFiller filler(*prepared->document);
        filler.fill(prepared->values, prepared->kept);
        filler.underline(prepared->underlined);
        return std::move(prepared->document);
    } catch (const DocumentError &e) {
        return fail(Failure::Render, e.message());
    } catch (const text::TextError &e) {
        return fail(Failure::Render, e.message());
    }
}

std::optional<PreparedDocument> DocumentPrinter::prepare(const PrintRequest &request)
{
    // Clears the last request's outcome, so a success leaves Failure::None and no message.
    m_failure = Failure::None;
    m_error.clear();
    m_templateFile.clear();
    const PrintRecipe *recipe = printRecipe(request.kind);
    if (!recipe)
        return failed(Failure::NoRecipe, notPrintedMessage(m_dm, request.kind));

    CaseVocabulary vocabulary(m_dm);
    QString error;
    if (!vocabulary.load(request.caseId, request.kind, &error, request.documentId))
        return failed(Failure::NoCase, error);

    TemplateCatalog catalog(m_dm);
    const auto row = catalog.find(request.kind, vocabulary.category());
    if (!row)
        return failed(Failure::NoTemplateRow, TemplateCatalog::rowNotFoundMessage());
    // Set before the file check, so the path can still be read after Failure::NoTemplateFile.
    m_templateFile = reference::templatePath(row->fileName);
    if (m_templateFile.isEmpty() || !QFileInfo(m_templateFile).isFile())
        return failed(Failure::NoTemplateFile, TemplateCatalog::fileNotFoundMessage(row->fileName));

    if (recipe->commission && !vocabulary.hasMembers())
        return failed(Failure::NoMembers,
                      QStringLiteral("Не заполнен справочник членов административной комиссии!\r\nПуть к справочнику: "
                                     "Настройки программы - Справочники - Административная комиссия"));

    try {
        PreparedDocument prepared;
        // A template that cannot be read throws DocumentError, which the catch below turns into
        // Failure::Render.
        prepared.document = DocumentFile::open(m_templateFile);
        TemplateFiller filler(*prepared.document);
        // Paragraphs that do not apply go first, with whatever they hold.
        filler.applyConditions(vocabulary.conditions());
        // Tables and lists before the placeholders: their markers are
        // placeholders too.
        if (recipe->table == RecipeTable::Examined)
            filler.fillRows(QStringLiteral("@Rass_Docum"), vocabulary.examinedDocuments());
        // An inventory fills its rows from the case documents, with "@pnd" as the row's second
        // marker. With no documents, the "@Rass_Docum" marker is also given an empty list.
        if (recipe->table == RecipeTable::Inventory) {
            const auto documents = vocabulary.caseDocuments();
            filler.fillRows(QStringLiteral("@Naim_Doc_Delo"), documents, QStringLiteral("@pnd"));
            if (documents.isEmpty())
                filler.fillRows(QStringLiteral("@Rass_Docum"), {});
        }
        if (recipe->commission) {
            filler.fillCommission(vocabulary.commission(argument(request.card, recipe->chairman),
                                                        argument(request.card, recipe->secretary),
                                                        argument(request.card, recipe->deputy)));
            // A member other than the chairman signs under the post held,
            // and the text names the commission acting through that post.
            if (const auto post = vocabulary.signerPost(argument(request.card, recipe->chairman))) {
                const QString commission = QStringLiteral(" административной комиссии");
                QString title = post->title;
                if (title.endsWith(commission))
                    title = title.left(title.size() - commission.size()) + QLatin1Char('\v') + commission.mid(1);
                prepared.document->replaceAll(QStringLiteral("Председатель\vадминистративной комиссии\t"), title + QLatin1Char('\t'),
                                              Qt::CaseSensitive);
                prepared.document->replaceAll(QStringLiteral("в лице председателя комиссии "),
                                              QStringLiteral("в лице ") + wording::inRunningText(post->genitive) + QLatin1Char(' '),
                                              Qt::CaseSensitive);
            }
        }
        // Starts with the placeholders the vocabulary leaves when missing. build() appends the
        // ones it prunes, together with the request's own kept list.
        prepared.kept = CaseVocabulary::placeholdersLeftWhenMissing();
        RecipeValues values(*recipe, vocabulary, request.kind, request.card, request.kept);
        prepared.values = values.build(&prepared.kept);
        prepared.underlined = vocabulary.underlinedBookmarks();
        // A template that words the offender itself (the shipped ones)
        // holds none of the alternatives and has nothing to underline; one
        // that holds some is told of those it lacks.
        const QStringList present = prepared.document->bookmarks();
        // When at least one underlined bookmark is in the template, the whole list is kept,
        // missing names included. When none is present, the list is cleared and nothing is
        // underlined.
        if (std::none_of(prepared.underlined.cbegin(), prepared.underlined.cend(),
                         [&present](const QString &b) { return present.contains(b); }))
            prepared.underlined.clear();
        return prepared;
    } catch (const DocumentError &e) {
        return failed(Failure::Render, e.message());
    } catch (const text::TextError &e) {
        return failed(Failure::Render, e.message());
    }
}

} // namespace zelvar::documents
