// The templates shipped in templates/ as the engine that fills them reads
// them: the structures the printing code looks for are where it looks.

#include "documents/document_file.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zelvar::documents {
namespace {

QString templatePath(const QString &name)
{
    // ZELVAR_TEMPLATES_DIR is a compile-time definition naming the shipped template folder.
    return QDir(QStringLiteral(ZELVAR_TEMPLATES_DIR)).filePath(name);
}

std::string str(const QString &text)
{
    // Converts a QString into the std::string that gtest trace and failure messages take.
    return text.toStdString();
}

TEST(ShippedTemplates, EveryTemplateHoldsOnlyPlaceholdersAndEmptyCommissionLists)
{
    // Only the .odt files directly in the folder, sorted by name.
    const QStringList files = QDir(QStringLiteral(ZELVAR_TEMPLATES_DIR))
                                  .entryList({QStringLiteral("*.odt")}, QDir::Files, QDir::Name);
    // 24 kinds of documents, each for a natural person, an official and a legal entity.
    ASSERT_EQ(files.size(), 72);
    // Matches an '@' that is not followed by a letter, digit or underscore, such as "@ " or an '@'
    // at the end, so every '@' in a template must start a placeholder name.
    const QRegularExpression strayAt(QStringLiteral("@(?![A-Za-z0-9_])"));
    // For example cbFIO_rp_ZamPred2 and cbFIO_Pred0 match, while cbFIO_Pred4 and cbFIO_Member1 do
    // not.
    const QRegularExpression listName(QStringLiteral("^cbFIO_(rp_)?(Pred|ZamPred|OtvSekretar)[0-3]$"));
    for (const QString &file : files) {
        SCOPED_TRACE(str(file));
        const auto doc = DocumentFile::open(templatePath(file));
        EXPECT_EQ(doc->format(), DocumentFormat::Odt);
        const QString text = doc->text();
        EXPECT_TRUE(text.contains(u'@'));
        EXPECT_FALSE(strayAt.match(text).hasMatch());
        for (const QString &name : doc->dropDownNames()) {
            EXPECT_TRUE(listName.match(name).hasMatch()) << str(name);
            // Lists ship with neither items nor a chosen value; the filled-decision test below
            // fills one.
            EXPECT_TRUE(doc->dropDownItems(name).isEmpty()) << str(name);
            EXPECT_TRUE(doc->dropDownValue(name).isEmpty()) << str(name);
        }
    }
}

// The shipped templates print only the word that fits the offender (the
// bookmarks of alternatives to underline are an office's own templates'
// way), and keep a fine's paragraphs apart from a warning's.
TEST(ShippedTemplates, OnlyTheFittingWordAndTheOutcomesParagraphs)
{
    const struct
    {
        const char *file;
        QStringList words;
        QStringList conditions;
    } cases[] = {
        {"post_nakaz_fl.odt", {"@lico_rp", "@lico_dp"}, {"@if_shtraf", "@if_predupr"}},
        {"post_nakaz_dl.odt", {"@lico_rp", "@lico_dp"}, {"@if_shtraf", "@if_predupr"}},
        {"post_nakaz_ul.odt", {}, {"@if_shtraf", "@if_predupr"}},
        {"post_prekr_fl.odt", {"@lico_rp"}, {"@if_malozn", "@if_ne_malozn"}},
        {"prot_rass_fl.odt", {}, {"@if_shtraf", "@if_predupr", "@if_malozn", "@if_ne_malozn"}},
        {"sopr_fssp_fl.odt", {"@lico_rp", "@projiv"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const auto doc = DocumentFile::open(templatePath(QString::fromUtf8(c.file)));
        // No template may carry bookmarks.
        EXPECT_EQ(doc->bookmarks(), QStringList());
        const QString text = doc->text();
        // Placeholders are looked for without regard to case.
        for (const QString &p : c.words + c.conditions)
            EXPECT_TRUE(text.contains(p, Qt::CaseInsensitive)) << str(p);
    }
    // Nothing of the fine's payment outside a fine's paragraphs.
    const auto decision = DocumentFile::open(templatePath(QStringLiteral("post_nakaz_fl.odt")));
    // Any line naming @KBK, @UIN or the non-payment wording must itself begin with @if_shtraf.
    for (const QString &line : decision->text().split(u'\n'))
        if (line.contains(QStringLiteral("@KBK")) || line.contains(QStringLiteral("@UIN")) || line.contains(QStringLiteral("Неуплата")))
            EXPECT_TRUE(line.startsWith(QStringLiteral("@if_shtraf"))) << str(line);
}

TEST(ShippedTemplates, TheProtocolsTableOfExaminedDocumentsTakesOneRowPerDocument)
{
    QTemporaryDir dir;
    const auto doc = DocumentFile::open(templatePath(QStringLiteral("prot_rass_fl.odt")));
    const TableCell cell = doc->findCell(QStringLiteral("@Rass_Docum"), Qt::CaseInsensitive);
    ASSERT_TRUE(cell.isValid());
    // The placeholder sits in the first row, second column; the first column already holds the
    // number 1.
    EXPECT_EQ(cell.row, 0);
    EXPECT_EQ(cell.column, 1);
    EXPECT_GT(doc->columnCount(cell.table), 1);
    EXPECT_EQ(doc->cellText({cell.table, 0, 0}).trimmed(), QStringLiteral("1"));

    doc->setCellText(cell, QStringLiteral("Протокол об административном правонарушении"));
    // appendRow returns the new row's index, here 1, so the reopened table has 2 rows.
    const int row = doc->appendRow(cell.table);
    doc->setCellText({cell.table, row, 0}, QStringLiteral("2"));
    doc->setCellText({cell.table, row, 1}, QStringLiteral("Фотоматериалы"));
    const QString saved = dir.filePath(QStringLiteral("protocol.odt"));
    // Saved under the temporary folder, so the shipped template stays untouched.
    doc->saveAs(saved);

    const auto reopened = DocumentFile::open(saved);
    EXPECT_EQ(reopened->rowCount(cell.table), 2);
    EXPECT_EQ(reopened->cellText({cell.table, 1, 1}), QStringLiteral("Фотоматериалы"));
}

TEST(ShippedTemplates, TheInventoryHasItsPreparedRowUnderTheHeading)
{
    const auto doc = DocumentFile::open(templatePath(QStringLiteral("opis_delo_ul.odt")));
    const TableCell number = doc->findCell(QStringLiteral("@pnd"), Qt::CaseInsensitive);
    ASSERT_TRUE(number.isValid());
    // Row 1 is the prepared row directly under the heading in row 0; the other column placeholders
    // must share its table and row.
    EXPECT_EQ(number.row, 1);
    const char *const columns[] = {"@Naim_Doc_Delo", "@D_Doc_Delo", "@N_Doc_Delo"};
    for (const char *placeholder : columns) {
        const TableCell cell = doc->findCell(QString::fromUtf8(placeholder), Qt::CaseInsensitive);
        EXPECT_EQ(cell.table, number.table) << placeholder;
        EXPECT_EQ(cell.row, number.row) << placeholder;
    }
}

TEST(ShippedTemplates, AFilledDecisionReadsAsTheDocument)
{
    QTemporaryDir dir;
    const auto doc = DocumentFile::open(templatePath(QStringLiteral("post_nakaz_fl.odt")));
    // At least one occurrence must have been replaced.
    EXPECT_GE(doc->replaceAll(QStringLiteral("@narushit_rp"), QStringLiteral("Смирнова Алексея Викторовича"),
                              Qt::CaseInsensitive),
              1);
    // A date is written as "@dp@mes @year"; the month value brings its own space.
    doc->replaceAll(QStringLiteral("@dp"), QStringLiteral("5"), Qt::CaseInsensitive);
    doc->replaceAll(QStringLiteral("@mes"), QStringLiteral(" марта"), Qt::CaseInsensitive);
    doc->replaceAll(QStringLiteral("@year"), QStringLiteral("2024"), Qt::CaseInsensitive);
    const QStringList members{QStringLiteral("Кравченко О.Н."), QStringLiteral("Орлова М.С.")};
    ASSERT_TRUE(doc->setDropDownItems(QStringLiteral("cbFIO_Pred0"), members));
    ASSERT_TRUE(doc->setDropDownValue(QStringLiteral("cbFIO_Pred0"), members[0]));
    const QString saved = dir.filePath(QStringLiteral("decision.odt"));
    doc->saveAs(saved);

    const auto reopened = DocumentFile::open(saved);
    const QString text = reopened->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Смирнова Алексея Викторовича"))) << str(text);
    // The no-break space before the year's abbreviation comes from the template.
    EXPECT_TRUE(text.contains(QStringLiteral("5 марта 2024\u00a0г."))) << str(text);
    EXPECT_FALSE(text.contains(QStringLiteral("@narushit_rp")));
    // The drop-down's chosen value survives saving and reopening.
    EXPECT_EQ(reopened->dropDownValue(QStringLiteral("cbFIO_Pred0")), members[0]);
}

} // namespace
} // namespace zelvar::documents
