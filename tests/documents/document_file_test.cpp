/*
 * Runs one suite of DocumentFile tests over zipped ODT, flat ODT and DOCX copies of the same
 * template. The fixture helpers write each copy into a temporary directory; the test opens it,
 * edits it through find, replace, selection, bookmark, table and drop-down calls, then saves and
 * either reopens it or reads the saved XML directly. Results are checked through the engine's own
 * text() view, whose newline-separated lines are the document's paragraphs. loadMainXml and
 * formatOf read the saved main part to see how runs are formatted. The plain tests after the suite
 * cover refusal of broken files, case folding, UTF-8 decoding, large documents, file rights and
 * failed saves.
 */
#include "documents/document_file.h"
#include "documents/document_fixture.h"
#include "documents/template_filler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

// gtest looks up PrintTo for a value's type, so failure messages show QString values as quoted
// UTF-8 text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace zelvar::documents {
namespace {

using test::DocKind;

// The same document in both formats: placeholders cut into runs by the
// word processor, a bookmark around a word and one at a point, a table
// with one prepared row, a drop-down list.
const std::string kOdtBody =
    R"(<text:p>Дело № @N_Delo от <text:span text:style-name="T1">@Da</text:span>ta_<text:span text:style-name="T2">Post</text:span></text:p>)"
    R"(<text:p>Гражданин <text:span text:style-name="T2">@</text:span>FIO, телефон @Telephon.</text:p>)"
    R"(<text:p>Признать <text:bookmark-start text:name="gr1"/>гражданина<text:bookmark-end text:name="gr1"/> виновным<text:bookmark text:name="mark"/>.</text:p>)"
    R"(<table:table table:name="Docs"><table:table-column table:number-columns-repeated="2"/>)"
    R"(<table:table-row><table:table-cell><text:p>№</text:p></table:table-cell><table:table-cell><text:p>Документ</text:p></table:table-cell></table:table-row>)"
    R"(<table:table-row><table:table-cell><text:p>1</text:p></table:table-cell><table:table-cell><text:p><text:span text:style-name="T2">@Rass_Docum</text:span></text:p></table:table-cell></table:table-row>)"
    R"(</table:table>)"
    R"(<text:p>Председатель: <text:drop-down text:name="cbFIO_Pred0"><text:label text:value="Петров"/><text:label text:value="Сидоров"/>Выбор из списка</text:drop-down></text:p>)"
    R"(<text:p>Основание: @Obosnov конец</text:p>)"
    R"(<text:p>Копия дела @N_Delo.</text:p>)";

const std::string kDocxBody =
    R"(<w:p><w:r><w:t xml:space="preserve">Дело № @N_Delo от </w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>@Da</w:t></w:r><w:r><w:t>ta_</w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>Post</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Гражданин </w:t></w:r><w:r><w:rPr><w:i/></w:rPr><w:t>@</w:t></w:r><w:r><w:t>FIO, телефон @Telephon.</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Признать </w:t></w:r><w:bookmarkStart w:id="0" w:name="gr1"/><w:r><w:t>гражданина</w:t></w:r><w:bookmarkEnd w:id="0"/><w:r><w:t xml:space="preserve"> виновным</w:t></w:r><w:bookmarkStart w:id="1" w:name="mark"/><w:bookmarkEnd w:id="1"/><w:r><w:t>.</w:t></w:r></w:p>)"
    R"(<w:tbl><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid>)"
    R"(<w:tr><w:tc><w:p><w:r><w:t>№</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>Документ</w:t></w:r></w:p></w:tc></w:tr>)"
    R"(<w:tr><w:tc><w:p><w:r><w:t>1</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:rPr><w:i/></w:rPr><w:t>@Rass_Docum</w:t></w:r></w:p></w:tc></w:tr>)"
    R"(</w:tbl>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Председатель: </w:t></w:r><w:sdt><w:sdtPr><w:tag w:val="cbFIO_Pred0"/><w:dropDownList><w:listItem w:displayText="Петров" w:value="Петров"/><w:listItem w:displayText="Сидоров" w:value="Сидоров"/></w:dropDownList></w:sdtPr><w:sdtContent><w:r><w:t>Выбор из списка</w:t></w:r></w:sdtContent></w:sdt></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Основание: @Obosnov конец</w:t></w:r></w:p>)"
    R"(<w:p><w:r><w:t xml:space="preserve">Копия дела @N_Delo.</w:t></w:r></w:p>)";

// The part holding the text of a saved file, parsed.
void loadMainXml(DocKind kind, const QString &path, pugi::xml_document &doc)
{
    std::string xml;
    // A flat ODT is the XML itself; the zipped formats keep the text in content.xml or
    // word/document.xml, read whole using the size zip_stat reports.
    if (kind == DocKind::FlatOdt) {
        QFile file(path);
        // ASSERT_* returns from this function on failure, which is why the document comes back
        // through an out-parameter instead of a return value.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        xml = file.readAll().toStdString();
    } else {
        int error = 0;
        zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
        ASSERT_NE(zip, nullptr);
        const char *name = kind == DocKind::Odt ? "content.xml" : "word/document.xml";
        zip_stat_t stat;
        ASSERT_EQ(zip_stat(zip, name, 0, &stat), 0);
        xml.resize(stat.size);
        zip_file_t *file = zip_fopen(zip, name, 0);
        zip_fread(file, xml.data(), xml.size());
        zip_fclose(file);
        // zip_discard closes the archive opened read-only without writing anything back.
        zip_discard(zip);
    }
    // parse_ws_pcdata keeps text nodes that hold only whitespace, so a saved run of one space is
    // still seen by formatOf.
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata));
}

// The innermost element holding the text, and whether it is bold, italic,
// underlined there.
struct Format
{
    // found is false when no text node contains the text, and the three flags then stay false as
    // well.
    bool found = false, bold = false, italic = false, underline = false;
};

// Reads formatting in each format's own way: for DOCX only the properties of the run holding the
// matching w:t, for ODT every text:span enclosing the text up to its paragraph, so nested spans
// add their styles together.
Format formatOf(DocKind kind, const pugi::xml_document &doc, const char *text)
{
    Format format;
    // Builds an XPath contains() test with the text between single quotes, so the text must hold
    // no single quote; select_node gives the first match in document order.
    const pugi::xpath_node hit = kind == DocKind::Docx
                                     ? doc.select_node(("//w:t[contains(., '" + std::string(text) + "')]").c_str())
                                     : doc.select_node(("//text()[contains(., '" + std::string(text) + "')]").c_str());
    if (!hit)
        return format;
    format.found = true;
    if (kind == DocKind::Docx) {
        // A run without w:rPr gives a null node whose children are null too, so all three flags
        // come out false.
        const pugi::xml_node properties = hit.node().parent().child("w:rPr");
        format.bold = properties.child("w:b");
        format.italic = properties.child("w:i");
        format.underline = properties.child("w:u");
        return format;
    }
    // The walk stops at the first ancestor that is not a span, normally the text:p. T1 and T2 are
    // the fixture's bold and italic styles, and a span styled ZelvarUnderline counts as
    // underlined.
    for (pugi::xml_node span = hit.node().parent(); std::string_view(span.name()) == "text:span"; span = span.parent()) {
        const std::string_view style = span.attribute("text:style-name").value();
        format.bold |= style == "T1";
        format.italic |= style == "T2";
        format.underline |= style == "ZelvarUnderline";
    }
    return format;
}

// Gives each test a freshly written template in its own temporary directory, opened as m_doc. The
// file name is Cyrillic, so every test also opens and saves through a non-ASCII path.
class DocumentFileTest : public ::testing::TestWithParam<DocKind>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("шаблон") + test::suffixOf(GetParam()));
        test::writeDocument(GetParam(), m_path, GetParam() == DocKind::Docx ? kDocxBody : kOdtBody);
        m_doc = DocumentFile::open(m_path);
    }

    // One entry per paragraph, table cell paragraphs included; a line break inside a paragraph
    // shows up as a vertical tab, not a split.
    QStringList lines() const { return m_doc->text().split(u'\n'); }

    // Saves under a new name and reads it back.
    std::unique_ptr<DocumentFile> reopened(const QString &name = QStringLiteral("готовый"))
    {
        // Saving under a second name leaves m_path's file as SetUp wrote it, which some tests
        // reopen to compare.
        const QString saved = m_dir.filePath(name + test::suffixOf(GetParam()));
        m_doc->saveAs(saved);
        return DocumentFile::open(saved);
    }

    // Removed with its contents when the fixture is destroyed, taking every saved copy with it.
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<DocumentFile> m_doc;
};

TEST_P(DocumentFileTest, PlaceholdersCutIntoRunsAreReplacedAndKeptOnSave)
{
    // @Data_Post is cut across three differently formatted runs and @N_Delo appears in the first
    // and last paragraphs, so the counts are 1, 1 and 2; @Telephon is left alone to show that only
    // the asked placeholder changes.
    EXPECT_EQ(m_doc->replaceAll(QStringLiteral("@Data_Post"), QStringLiteral("13.12.2026"), Qt::CaseInsensitive), 1);
    EXPECT_EQ(m_doc->replaceAll(QStringLiteral("@FIO"), QStringLiteral("Иванов Иван Иванович"), Qt::CaseInsensitive), 1);
    EXPECT_EQ(m_doc->replaceAll(QStringLiteral("@N_Delo"), QStringLiteral("12/2026"), Qt::CaseInsensitive), 2);
    const QStringList expected{QStringLiteral("Дело № 12/2026 от 13.12.2026"),
                               QStringLiteral("Гражданин Иванов Иван Иванович, телефон @Telephon.")};
    EXPECT_EQ(lines().mid(0, 2), expected);

    const auto saved = reopened();
    // The reopened copy must give exactly the edited text, so the merged runs survive the round
    // trip.
    EXPECT_EQ(saved->text(), m_doc->text());
    EXPECT_EQ(saved->text().split(u'\n').mid(0, 2), expected);
    // The source file is untouched by saving elsewhere.
    EXPECT_TRUE(DocumentFile::open(m_path)->text().contains(QStringLiteral("@Data_Post")));
}

TEST_P(DocumentFileTest, TextsOfOneParagraphAreReplacedOneAfterAnother)
{
    // Each replacement lengthens or shortens the paragraph; what follows
    // it is still found and replaced where it now is.
    const auto replace = [this](const char *what, const char *with) {
        return m_doc->replaceAll(QString::fromUtf8(what), QString::fromUtf8(with), Qt::CaseInsensitive);
    };
    EXPECT_EQ(replace("@FIO", "Петров-Водкин Кузьма"), 1);
    EXPECT_EQ(replace("@Telephon", "1"), 1);
    EXPECT_EQ(replace("Петров-Водкин ", ""), 1);
    EXPECT_EQ(replace("кузьма", "К. С."), 1);
    EXPECT_EQ(replace("телефон 1", "тел. 22-33"), 1);
    EXPECT_EQ(lines()[1], QStringLiteral("Гражданин К. С., тел. 22-33."));
    // A case-sensitive find across the edited run boundaries checks that selection offsets still
    // match the characters after all the length changes.
    ASSERT_TRUE(m_doc->find(QStringLiteral("С., тел"), Qt::CaseSensitive));
    EXPECT_EQ(m_doc->selectionText(), QStringLiteral("С., тел"));
    EXPECT_EQ(reopened()->text(), m_doc->text());
}

TEST_P(DocumentFileTest, ReplacementTakesTheFormattingOfThePlaceholdersFirstCharacter)
{
    // The first character decides the format. The "@" of @Data_Post sits in the bold T1 span or
    // w:b run, so the date is bold. The "@" of @FIO is italic, so the whole name is italic even
    // though "FIO" was plain. @N_Delo lies in a plain run and stays plain.
    m_doc->replaceAll(QStringLiteral("@Data_Post"), QStringLiteral("13.12.2026"), Qt::CaseInsensitive);
    m_doc->replaceAll(QStringLiteral("@FIO"), QStringLiteral("Иванов"), Qt::CaseInsensitive);
    m_doc->replaceAll(QStringLiteral("@N_Delo"), QStringLiteral("12/2026"), Qt::CaseInsensitive);
    const QString saved = m_dir.filePath(QStringLiteral("готовый") + test::suffixOf(GetParam()));
    m_doc->saveAs(saved);
    pugi::xml_document xml;
    loadMainXml(GetParam(), saved, xml);

    const Format date = formatOf(GetParam(), xml, "13.12.2026");
    EXPECT_TRUE(date.found && date.bold && !date.italic);
    const Format name = formatOf(GetParam(), xml, "Иванов");
    EXPECT_TRUE(name.found && name.italic && !name.bold);
    const Format number = formatOf(GetParam(), xml, "12/2026");
    EXPECT_TRUE(number.found && !number.bold && !number.italic);
    // Nothing of the placeholders' pieces is left behind.
    EXPECT_FALSE(formatOf(GetParam(), xml, "Post").found);
    EXPECT_FALSE(formatOf(GetParam(), xml, "ta_").found);
}

TEST_P(DocumentFileTest, LetterCaseMattersOnlyWhenAsked)
{
    struct Case
    {
        const char *what;
        Qt::CaseSensitivity cs;
        int replaced;
    };
    // Only the exact spelling matches when case-sensitive; any spelling matches when not.
    const Case cases[] = {
        {"@telephon", Qt::CaseSensitive, 0},
        {"@DATA_POST", Qt::CaseSensitive, 0},
        {"@Telephon", Qt::CaseSensitive, 1},
        {"@telephon", Qt::CaseInsensitive, 1},
        {"@DATA_POST", Qt::CaseInsensitive, 1},
    };
    for (const Case &c : cases) {
        // A fresh document per case, so an earlier replacement cannot hide the placeholder from
        // the next one.
        const auto doc = DocumentFile::open(m_path);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(doc->find(QString::fromUtf8(c.what), c.cs), c.replaced == 1);
        EXPECT_EQ(doc->replaceAll(QString::fromUtf8(c.what), QStringLiteral("X"), c.cs), c.replaced);
        // Searching the result while ignoring case shows the placeholder gone exactly when one
        // replacement was counted.
        EXPECT_EQ(doc->text().contains(QString::fromUtf8(c.what), Qt::CaseInsensitive), c.replaced == 0);
    }
}

TEST_P(DocumentFileTest, ReplaceFirstLeavesTheReplacementSelected)
{
    // Replacing with an empty string still leaves an empty selection at that spot, which
    // setSelectionText then fills. Only the first of the two @N_Delo is touched, as the last line
    // shows.
    ASSERT_TRUE(m_doc->replaceFirst(QStringLiteral("@n_delo"), QString(), Qt::CaseInsensitive));
    EXPECT_EQ(m_doc->selectionText(), QString());
    m_doc->setSelectionText(QStringLiteral("12/2026"));
    EXPECT_EQ(m_doc->selectionText(), QStringLiteral("12/2026"));
    EXPECT_EQ(lines().first(), QStringLiteral("Дело № 12/2026 от @Data_Post"));
    EXPECT_EQ(lines().last(), QStringLiteral("Копия дела @N_Delo."));

    // The second call finds the remaining occurrence in the last paragraph and selects the new
    // text.
    ASSERT_TRUE(m_doc->replaceFirst(QStringLiteral("@N_Delo"), QStringLiteral("13"), Qt::CaseSensitive));
    EXPECT_EQ(m_doc->selectionText(), QStringLiteral("13"));
    EXPECT_EQ(lines().last(), QStringLiteral("Копия дела 13."));

    const QString before = m_doc->text();
    // With no occurrence left, the call returns false and the text stays as it was.
    EXPECT_FALSE(m_doc->replaceFirst(QStringLiteral("@N_Delo"), QStringLiteral("14"), Qt::CaseInsensitive));
    EXPECT_EQ(m_doc->text(), before);
}

TEST_P(DocumentFileTest, SeveralParagraphsAreWrittenIntoTheSelection)
{
    ASSERT_TRUE(m_doc->replaceFirst(QStringLiteral("@Obosnov"), QString(), Qt::CaseInsensitive));
    // ^p and CRLF each start a new paragraph, and ^l becomes a line break that text() shows as a
    // vertical tab. The tab and the double space are kept, and the rest of the original paragraph,
    // " конец", follows the last piece.
    m_doc->setSelectionText(QStringLiteral("Первый абзац^pВторой  абзац,\tс табуляцией\r\nТретий^lс переносом"));
    const QStringList expected{QStringLiteral("Основание: Первый абзац"), QStringLiteral("Второй  абзац,\tс табуляцией"),
                               QStringLiteral("Третий\vс переносом конец")};
    EXPECT_EQ(lines().mid(8, 3), expected);
    // The selection now spans all three paragraphs and reads back with newlines between them.
    EXPECT_EQ(m_doc->selectionText(),
              QStringLiteral("Первый абзац\nВторой  абзац,\tс табуляцией\nТретий\vс переносом"));

    // Writing again over a selection of several paragraphs joins them back.
    m_doc->setSelectionText(QStringLiteral("кратко"));
    EXPECT_EQ(lines()[8], QStringLiteral("Основание: кратко конец"));
    // Typing goes over the selection and leaves the cursor after the text.
    m_doc->insertText(QStringLiteral("^pи ещё"));
    // Traced: the first call replaced "кратко" and split the paragraph into "Основание: " and "и
    // ещё конец", with the cursor after "и ещё", so this text lands there.
    m_doc->insertText(QStringLiteral(" и всё"));
    EXPECT_EQ(m_doc->selectionText(), QString());
    EXPECT_EQ(lines().mid(8, 2), (QStringList{QStringLiteral("Основание: "), QStringLiteral("и ещё и всё конец")}));

    const auto saved = reopened();
    EXPECT_EQ(saved->text(), m_doc->text());
}

TEST_P(DocumentFileTest, LongTextsGoInPiecesThatCarryThePlaceholderOn)
{
    // Each piece ends with the placeholder itself; the new text is not
    // searched again, so the next piece continues where this one ended.
    EXPECT_EQ(m_doc->replaceAll(QStringLiteral("@Obosnov"), QStringLiteral("часть один;^p  @Obosnov"), Qt::CaseInsensitive), 1);
    // This call finds the copy of @Obosnov left by the first one; the two leading spaces before it
    // stay at the start of the new paragraph.
    EXPECT_EQ(m_doc->replaceAll(QStringLiteral("@Obosnov"), QStringLiteral("часть два"), Qt::CaseInsensitive), 1);
    EXPECT_EQ(lines().mid(8, 2), (QStringList{QStringLiteral("Основание: часть один;"), QStringLiteral("  часть два конец")}));
    const auto saved = reopened();
    EXPECT_EQ(saved->text(), m_doc->text());
}

TEST_P(DocumentFileTest, BookmarksAreWrittenAndUnderlined)
{
    // Listed in document order, the range bookmark gr1 and the point bookmark mark alike.
    EXPECT_EQ(m_doc->bookmarks(), (QStringList{QStringLiteral("gr1"), QStringLiteral("mark")}));
    ASSERT_TRUE(m_doc->gotoBookmark(QStringLiteral("gr1")));
    EXPECT_EQ(m_doc->selectionText(), QStringLiteral("гражданина"));
    // The last argument asks for underlining: gr1's word is replaced and underlined, while text
    // written at the point bookmark mark is inserted there without it.
    EXPECT_TRUE(m_doc->writeAtBookmark(QStringLiteral("gr1"), QStringLiteral("гражданку"), true));
    EXPECT_TRUE(m_doc->writeAtBookmark(QStringLiteral("mark"), QStringLiteral(" полностью"), false));
    // An unknown name changes nothing, and both calls return false for it.
    EXPECT_FALSE(m_doc->writeAtBookmark(QStringLiteral("gr9"), QStringLiteral("нет"), true));
    EXPECT_FALSE(m_doc->underlineBookmark(QStringLiteral("gr9")));
    EXPECT_EQ(lines()[2], QStringLiteral("Признать гражданку виновным полностью."));

    const QString saved = m_dir.filePath(QStringLiteral("готовый") + test::suffixOf(GetParam()));
    m_doc->saveAs(saved);
    pugi::xml_document xml;
    loadMainXml(GetParam(), saved, xml);
    EXPECT_TRUE(formatOf(GetParam(), xml, "гражданку").underline);
    // The words on either side of gr1, and the text at mark, must not pick up the underline.
    EXPECT_FALSE(formatOf(GetParam(), xml, "Признать").underline);
    EXPECT_FALSE(formatOf(GetParam(), xml, "виновным").underline);
    EXPECT_FALSE(formatOf(GetParam(), xml, "полностью").underline);
    EXPECT_EQ(DocumentFile::open(saved)->text(), m_doc->text());
}

TEST_P(DocumentFileTest, TableRowsAreAddedAndFilled)
{
    // Cells are addressed by zero-based table, row and column; the placeholder is in the second
    // cell of the second row. The exact-case search fails because the text reads @Rass_Docum.
    const TableCell cell = m_doc->findCell(QStringLiteral("@rass_docum"), Qt::CaseInsensitive);
    ASSERT_TRUE(cell.isValid());
    EXPECT_EQ(cell.table, 0);
    EXPECT_EQ(cell.row, 1);
    EXPECT_EQ(cell.column, 1);
    EXPECT_FALSE(m_doc->findCell(QStringLiteral("@rass_docum"), Qt::CaseSensitive).isValid());
    // Two columns come from the repeated table-column or the two gridCol entries; two rows come
    // from the header and the prepared row.
    EXPECT_EQ(m_doc->columnCount(0), 2);
    EXPECT_EQ(m_doc->rowCount(0), 2);

    m_doc->setCellText(cell, QStringLiteral("Протокол"));
    for (int n = 2; n <= 3; ++n) {
        // appendRow returns the new row's index, 2 then 3, and the new row's cells start empty
        // even though the prepared row now holds Протокол.
        const int row = m_doc->appendRow(0);
        EXPECT_EQ(row, n);
        EXPECT_EQ(m_doc->cellText({0, row, 1}), QString());
        m_doc->setCellText({0, row, 0}, QString::number(n));
        m_doc->setCellText({0, row, 1}, QStringLiteral("Объяснение %1").arg(n));
    }
    EXPECT_EQ(m_doc->rowCount(0), 4);

    const auto saved = reopened();
    EXPECT_EQ(saved->rowCount(0), 4);
    EXPECT_EQ(saved->cellText({0, 1, 1}), QStringLiteral("Протокол"));
    EXPECT_EQ(saved->cellText({0, 3, 0}), QStringLiteral("3"));
    EXPECT_EQ(saved->cellText({0, 3, 1}), QStringLiteral("Объяснение 3"));
    // The header row must come through untouched by the added rows.
    EXPECT_EQ(saved->cellText({0, 0, 1}), QStringLiteral("Документ"));
    // An added row keeps the prepared row's formatting.
    pugi::xml_document xml;
    // The reopened copy was opened from the saved file, so its path() names that file.
    loadMainXml(GetParam(), saved->path(), xml);
    EXPECT_TRUE(formatOf(GetParam(), xml, "Объяснение 3").italic);
}

TEST_P(DocumentFileTest, DropDownListsGetTheirItemsAndValue)
{
    const QString name = QStringLiteral("cbFIO_Pred0");
    EXPECT_EQ(m_doc->dropDownNames(), QStringList{name});
    EXPECT_EQ(m_doc->dropDownItems(name), (QStringList{QStringLiteral("Петров"), QStringLiteral("Сидоров")}));
    // The shown value is the control's current content, which need not be one of the items.
    EXPECT_EQ(m_doc->dropDownValue(name), QStringLiteral("Выбор из списка"));

    const QStringList members{QStringLiteral("Иванов А.А."), QStringLiteral("Петрова Б.Б.")};
    // The new items replace the old list entirely; the reopened copy must hold exactly the two new
    // names.
    EXPECT_TRUE(m_doc->setDropDownItems(name, members));
    EXPECT_TRUE(m_doc->setDropDownValue(name, members[1]));
    // A name with no control gives false and an empty item list rather than an error.
    EXPECT_FALSE(m_doc->setDropDownValue(QStringLiteral("cbFIO_Pred1"), members[1]));
    EXPECT_TRUE(m_doc->dropDownItems(QStringLiteral("cbFIO_Pred1")).isEmpty());

    const auto saved = reopened();
    EXPECT_EQ(saved->dropDownItems(name), members);
    EXPECT_EQ(saved->dropDownValue(name), members[1]);
}

TEST_P(DocumentFileTest, ATemplateSavedAsADocumentBecomesOne)
{
    if (GetParam() == DocKind::FlatOdt) {
        GTEST_SKIP() << "a flat file names its type in the root element only";
    }
    const bool docx = GetParam() == DocKind::Docx;
    const QString templ = m_dir.filePath(docx ? QStringLiteral("t.dotx") : QStringLiteral("t.ott"));
    // The last argument writes the template variant: the ODT template MIME type, or a DOCX content
    // type naming a template main part.
    test::writeDocument(GetParam(), templ, docx ? kDocxBody : kOdtBody, true);
    const QString target = m_dir.filePath(docx ? QStringLiteral("d.docx") : QStringLiteral("d.odt"));
    DocumentFile::open(templ)->saveAs(target);

    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(target).constData(), ZIP_RDONLY, &error);
    ASSERT_NE(zip, nullptr);
    const char *part = docx ? "[Content_Types].xml" : "mimetype";
    zip_stat_t stat;
    ASSERT_EQ(zip_stat(zip, part, 0, &stat), 0);
    // Read whole: [Content_Types].xml for DOCX, the mimetype entry for ODT.
    std::string data(stat.size, '\0');
    zip_file_t *file = zip_fopen(zip, part, 0);
    zip_fread(file, data.data(), data.size());
    zip_fclose(file);
    if (!docx) {
        // For ODT the saved mimetype must be the archive's first entry and stored uncompressed,
        // while the text part is compressed in either format.
        EXPECT_EQ(zip_get_name(zip, 0, 0), std::string("mimetype"));
        EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);  // as ODF requires
    }
    zip_stat_t text;
    ASSERT_EQ(zip_stat(zip, docx ? "word/document.xml" : "content.xml", 0, &text), 0);
    EXPECT_EQ(text.comp_method, ZIP_CM_DEFLATE);
    zip_discard(zip);
    if (docx) {
        EXPECT_NE(data.find("wordprocessingml.document.main+xml"), std::string::npos);
        // After saving as a document, no mention of template may remain anywhere in the content
        // types.
        EXPECT_EQ(data.find("template"), std::string::npos);
    } else {
        EXPECT_EQ(data, "application/vnd.oasis.opendocument.text");
    }
}

TEST_P(DocumentFileTest, LibreOfficeOpensTheFilledDocument)
{
    // Both tools are looked up on PATH, and the test skips rather than fails when either is
    // absent.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty()) {
        GTEST_SKIP() << "soffice is not installed";
    }
    if (pdftotext.isEmpty()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    m_doc->replaceAll(QStringLiteral("@FIO"), QStringLiteral("Иванов"), Qt::CaseInsensitive);
    m_doc->replaceAll(QStringLiteral("@Obosnov"), QStringLiteral("раз^pдва"), Qt::CaseInsensitive);
    m_doc->writeAtBookmark(QStringLiteral("gr1"), QStringLiteral("гражданку"), true);
    m_doc->setCellText({0, 1, 1}, QStringLiteral("Протокол"));
    // appendRow's returned index is used at once to fill the new row's second cell.
    m_doc->setCellText({0, m_doc->appendRow(0), 1}, QStringLiteral("Объяснение"));
    const QString saved = m_dir.filePath(QStringLiteral("lo") + test::suffixOf(GetParam()));
    m_doc->saveAs(saved);

    QProcess convert;
    convert.setWorkingDirectory(m_dir.path());
    // soffice gets its own profile directory inside the temporary directory and runs without a
    // window. It writes lo.pdf, named after the saved file, into that directory.
    convert.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + m_dir.filePath(QStringLiteral("profile")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                            QStringLiteral("--outdir"), m_dir.path(), saved});
    // Waits up to three minutes for the conversion and one minute for pdftotext, which writes the
    // PDF's text to standard output because of the "-" argument.
    ASSERT_TRUE(convert.waitForFinished(180000));
    QProcess text;
    text.start(pdftotext, {m_dir.filePath(QStringLiteral("lo.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString shown = QString::fromUtf8(text.readAllStandardOutput());
    // "два конец" checks that the second paragraph of the split replacement kept the rest of its
    // original paragraph.
    for (const char *expected : {"Гражданин Иванов", "гражданку", "Протокол", "Объяснение", "раз", "два конец"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(expected))) << expected;
}

// Paragraphs that belong to one outcome only: kept without their marker,
// or removed whole, in the body and in a table cell, in every format.
TEST_P(DocumentFileTest, ConditionalParagraphsStayOrGoWhole)
{
    const bool docx = GetParam() == DocKind::Docx;
    // Builds one plain paragraph or a one-cell table in the chosen format, so the same layout is
    // written for every format.
    auto p = [docx](const std::string &text) {
        return docx ? "<w:p><w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r></w:p>" : "<text:p>" + text + "</text:p>";
    };
    auto table = [docx](const std::string &cells) {
        return docx ? "<w:tbl><w:tr><w:tc>" + cells + "</w:tc></w:tr></w:tbl>"
                    : "<table:table table:name=\"T\"><table:table-column/><table:table-row><table:table-cell>" + cells
                          + "</table:table-cell></table:table-row></table:table>";
    };
    const QString path = m_dir.filePath(QStringLiteral("условия") + test::suffixOf(GetParam()));
    // Markers are written in lower and upper case, at the start of a paragraph and at its end, and
    // inside a table cell.
    test::writeDocument(GetParam(), path,
                        p("Постановление") + p("@if_shtrafШтраф уплатить, КБК @KBK.") + p("@IF_PREDUPRОбъявить предупреждение.")
                            + table(p("@if_shtrafКвитанция")) + p("Конец @if_shtraf"));
    auto doc = DocumentFile::open(path);
    TemplateFiller filler(*doc);
    // With shtraf false and predupr true, both shtraf body paragraphs go, even "Конец @if_shtraf"
    // whose marker is at the end. The cell's paragraph is emptied rather than removed, which gives
    // the empty last line. The upper-case @IF_PREDUPR paragraph still matches and stays without
    // its marker.
    filler.applyConditions({{QStringLiteral("@if_shtraf"), false}, {QStringLiteral("@if_predupr"), true}});
    EXPECT_EQ(doc->text(), QStringLiteral("Постановление\nОбъявить предупреждение.\n"));
    const QString saved = m_dir.filePath(QStringLiteral("готово") + test::suffixOf(GetParam()));
    doc->saveAs(saved);
    EXPECT_EQ(DocumentFile::open(saved)->text(), doc->text());
    // The emptied cell reads back as empty text after saving.
    EXPECT_EQ(DocumentFile::open(saved)->cellText({0, 0, 0}), QString());

    auto fine = DocumentFile::open(path);
    TemplateFiller(*fine).applyConditions({{QStringLiteral("@if_shtraf"), true}, {QStringLiteral("@if_predupr"), false}});
    // The other outcome keeps the shtraf paragraphs without their markers, including the space
    // before the trailing one. It leaves the unrelated @KBK placeholder as it is and drops the
    // predupr paragraph.
    EXPECT_EQ(fine->text(), QStringLiteral("Постановление\nШтраф уплатить, КБК @KBK.\nКвитанция\nКонец "));
}

// The name generator gives each instance a readable suffix instead of a number.
INSTANTIATE_TEST_SUITE_P(Formats, DocumentFileTest, ::testing::Values(DocKind::Odt, DocKind::FlatOdt, DocKind::Docx),
                         [](const auto &info) {
                             return info.param == DocKind::Odt ? "Odt" : info.param == DocKind::FlatOdt ? "FlatOdt" : "Docx";
                         });

TEST(DocumentFileOpen, UnreadableFilesAreRefusedNamingTheFileAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.docx"));
    test::writeDocument(DocKind::Docx, good, kDocxBody);
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QByteArray whole = goodFile.readAll();

    struct Case
    {
        const char *name;
        std::function<void(const QString &)> write;
    };
    // Makes a writer that puts the given bytes into a file at the path it is handed.
    const auto bytes = [](QByteArray data) {
        return [data](const QString &path) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(data);
        };
    };
    // Each case fails in a different way: nothing on disk, no bytes, plain text, a zip cut in
    // half, a zip without a document part, unclosed XML, a main part with the wrong root element,
    // and an unclosed flat file.
    const Case cases[] = {
        {"missing.odt", [](const QString &) {}},
        {"empty.docx", bytes({})},
        {"text.odt", bytes("это не документ")},
        {"cut.docx", bytes(whole.left(whole.size() / 2))},
        {"other.zip", [](const QString &path) { test::writeZip(path, {{"readme.txt", "x"}}); }},
        {"broken.odt",
         [](const QString &path) { test::writeZip(path, {{"content.xml", "<office:document-content><office:body>"}}); }},
        {"wrongroot.docx",
         [](const QString &path) {
             test::writeZip(path, {{"[Content_Types].xml", "<Types/>"}, {"word/document.xml", "<html/>"}});
         }},
        {"flat.fodt", bytes("<?xml version=\"1.0\"?><office:document><office:body>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        c.write(path);
        // The listing is taken after the bad file is written, so anything open leaves behind, such
        // as a temporary or lock file, shows as a difference.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        // open must throw DocumentError; returning normally is a failure. The error must name the
        // file in both its path and its message and give a non-empty reason.
        try {
            DocumentFile::open(path);
            ADD_FAILURE() << "opened";
        } catch (const DocumentError &error) {
            EXPECT_EQ(error.path(), path);
            EXPECT_TRUE(error.message().contains(path));
            EXPECT_FALSE(error.reason().isEmpty());
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
    }
}

TEST(DocumentFileOpen, LettersWhoseLowerCaseIsLongerDoNotShiftTheReplacement)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.docx"));
    test::writeDocument(DocKind::Docx, path,
                        R"(<w:p><w:r><w:t xml:space="preserve">İİ Straße @FIO, @fio.</w:t></w:r></w:p>)");
    const auto doc = DocumentFile::open(path);
    // Under Unicode's full case mapping İ lowers to two code points and ß uppers to two letters,
    // so lengths differ between folded and original text. The exact expected text shows that both
    // @FIO and @fio are replaced where they stand.
    EXPECT_EQ(doc->replaceAll(QStringLiteral("@Fio"), QStringLiteral("Иванов"), Qt::CaseInsensitive), 2);
    EXPECT_EQ(doc->text(), QStringLiteral("İİ Straße Иванов, Иванов."));
}

TEST(DocumentFileOpen, TextIsDecodedAsUtf8WhateverItsBytes)
{
    // Well-formed sequences of every length, and what is not well formed
    // (a byte order mark, overlong, cut, stray and surrogate sequences, a
    // code point past the last): each as QString::fromUtf8 reads it, and
    // the text after it still found at the right place.
    const char *cases[] = {"простой текст", "\xE2\x82\xAC 5", "\xF0\x9F\x98\x80!", "\xEF\xBB\xBF\xD0\xB0",
                           "a\xC0\x80" "b", "\xE2\x82", "\x80\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3"};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bytes.fodt"));
    // One path is rewritten for each case, and the hex trace names the failing byte sequence.
    for (const char *bytes : cases) {
        SCOPED_TRACE(QByteArray(bytes).toHex().toStdString());
        // The bytes are followed by a bold span holding @X, so the check covers both the decoded
        // text and that offsets after those bytes still locate the placeholder; the lower-case @x
        // matches because case is ignored.
        test::writeDocument(DocKind::FlatOdt, path,
                            std::string("<text:p>") + bytes + "<text:span text:style-name=\"T1\">@X</text:span>!</text:p>");
        const auto doc = DocumentFile::open(path);
        EXPECT_EQ(doc->text(), QString::fromUtf8(bytes) + QStringLiteral("@X!"));
        EXPECT_EQ(doc->replaceAll(QStringLiteral("@x"), QStringLiteral("значение"), Qt::CaseInsensitive), 1);
        EXPECT_EQ(doc->text(), QString::fromUtf8(bytes) + QStringLiteral("значение!"));
    }
}

TEST(DocumentFileOpen, ALargeDocumentIsFilledThroughout)
{
    // More text than the engine keeps flattened: the paragraphs it drops
    // are searched and filled all the same.
    std::string body;
    const std::string filler(120, 'x');
    for (int i = 0; i < 3000; ++i) {
        // Every 500th step from 7 (i = 7, 507, ... 2507) adds an extra paragraph before its
        // filler. The placeholder is split between the runs "@Po" and "le" plus the number.
        if (i % 500 == 7)
            body += "<w:p><w:r><w:t xml:space=\"preserve\">Поле " + std::to_string(i) + ": @Po</w:t></w:r><w:r><w:t>le"
                    + std::to_string(i) + "</w:t></w:r><w:r><w:t>.</w:t></w:r></w:p>";
        body += "<w:p><w:r><w:t>" + filler + "</w:t></w:r></w:p>";
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.docx"));
    test::writeDocument(DocKind::Docx, path, body);
    const auto doc = DocumentFile::open(path);
    // Searched from the last field back to the first; the selection shows the document's own
    // spelling @Pole, not the lower-case search string.
    for (int i = 2507; i >= 7; i -= 500) {
        SCOPED_TRACE(i);
        const QString name = QStringLiteral("@pole%1").arg(i);
        EXPECT_TRUE(doc->find(name, Qt::CaseInsensitive));
        EXPECT_EQ(doc->selectionText(), QStringLiteral("@Pole%1").arg(i));
        EXPECT_EQ(doc->replaceAll(name, QStringLiteral("значение %1").arg(i), Qt::CaseInsensitive), 1);
    }
    const QString saved = dir.filePath(QStringLiteral("filled.docx"));
    doc->saveAs(saved);
    const QStringList lines = DocumentFile::open(saved)->text().split(u'\n');
    // 3000 filler paragraphs plus six field paragraphs.
    ASSERT_EQ(lines.size(), 3006);
    // Field i sits after i fillers and the earlier fields: 7, then 507 + 1 = 508, then 1009, a
    // step of 501 lines.
    for (int i = 7, line = 7; i < 3000; i += 500, line += 501)
        EXPECT_EQ(lines[line], QStringLiteral("Поле %1: значение %1.").arg(i));
    EXPECT_EQ(lines.count(QString::fromStdString(filler)), 3000);
}

TEST(DocumentFileOpen, ASavedFileKeepsTheRightsOfTheFileItReplaces)
{
    QTemporaryDir dir;
    for (const DocKind kind : {DocKind::Docx, DocKind::FlatOdt}) {
        const QString path = dir.filePath(QStringLiteral("doc") + test::suffixOf(kind));
        const QString target = dir.filePath(QStringLiteral("saved") + test::suffixOf(kind));
        test::writeDocument(kind, path, kind == DocKind::Docx ? kDocxBody : kOdtBody);
        const auto doc = DocumentFile::open(path);
        doc->saveAs(target);
        // The mask 0x7077 keeps the owner, group and other bits and drops Qt's ReadUser, WriteUser
        // and ExeUser bits, which depend on who runs the test. A newly written file is expected as
        // rw-r--r--.
        EXPECT_EQ(QFile::permissions(target) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        // After narrowing the saved file to owner read-write, saving over it again must keep those
        // rights, not reset them.
        ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        doc->replaceAll(QStringLiteral("@FIO"), QStringLiteral("Иванов"), Qt::CaseInsensitive);
        doc->saveAs(target);
        EXPECT_EQ(QFile::permissions(target) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_TRUE(DocumentFile::open(target)->text().contains(QStringLiteral("Гражданин Иванов")));
    }
    // The temporary files are gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

TEST(DocumentFileOpen, AFailedSaveReportsAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.odt"));
    test::writeDocument(DocKind::Odt, path, kOdtBody);
    const auto doc = DocumentFile::open(path);
    doc->replaceAll(QStringLiteral("@FIO"), QStringLiteral("Иванов"), Qt::CaseInsensitive);
    // Saving into a folder that does not exist throws DocumentError and leaves the original file
    // as it was.
    EXPECT_THROW(doc->saveAs(dir.filePath(QStringLiteral("нет/такой/папки.odt"))), DocumentError);
    EXPECT_TRUE(DocumentFile::open(path)->text().contains(QStringLiteral("@FIO")));
    // save() afterwards still writes to the path the document was opened from, so the failed
    // saveAs did not change its target.
    doc->save();
    EXPECT_FALSE(DocumentFile::open(path)->text().contains(QStringLiteral("@FIO")));
}

} // namespace
} // namespace zelvar::documents
