// Filling a case document from its template: the order of the
// replacements, tables, the commission's lists, the vocabulary's values for
// a case, and the messages of a missing kind, template row or file.
#include "documents/case_document.h"
#include "documents/document_printer.h"
#include "documents/print_recipes.h"
#include "documents/case_vocabulary.h"
#include "documents/document_file.h"
#include "documents/document_fixture.h"
#include "documents/template_catalog.h"
#include "documents/template_filler.h"
#include "support/data_module_fixture.h"
#include "support/test_database.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelvar;
using namespace zelvar::documents;
using test::DocKind;

namespace {

// Wraps text in one ODF paragraph element; the expected strings below show that
// DocumentFile::text() joins paragraphs with '\n'.
std::string para(const std::string &text) { return "<text:p>" + text + "</text:p>"; }

// Writes the body into a new ODT file inside the temporary directory and reopens it. The name
// parameter lets one test keep several documents side by side, since each call with the default
// name writes over the same file.
std::unique_ptr<DocumentFile> odt(const QTemporaryDir &dir, const std::string &body, const char *name = "t.odt")
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    test::writeDocument(DocKind::Odt, path, body);
    return DocumentFile::open(path);
}

// Builds an ODF table named T whose column count is taken from the first row, so rows must not be
// empty. Each inner vector becomes a row and each string becomes a cell holding one paragraph.
std::string table(const std::vector<std::vector<std::string>> &rows)
{
    std::string xml = "<table:table table:name=\"T\"><table:table-column table:number-columns-repeated=\"" +
                      std::to_string(rows.front().size()) + "\"/>";
    for (const auto &row : rows) {
        xml += "<table:table-row>";
        for (const auto &cell : row)
            xml += "<table:table-cell><text:p>" + cell + "</text:p></table:table-cell>";
        xml += "</table:table-row>";
    }
    return xml + "</table:table>";
}

// Placeholders that share a prefix must be replaced longest first. If "@dp" went first, "@dp_r"
// would come out as "5_r" instead of "7". Keys are compared without regard to case.
TEST(TemplateFillerTest, PlaceholdersThatBeginOthersAreReplacedLastAndCaseVariantsAreOne)
{
    QTemporaryDir dir;
    // "@dp" begins "@dp_r", "@narushit" begins "@narushit_rp"; "@KS" and
    // "@ks" are one placeholder whose first value wins.
    auto doc = odt(dir, para("@dp@mes @year / @dp_r@mes_r @year_r") + para("@narushit, @NARUSHIT_rp") +
                            para("@KS @ks") + para("@dp<text:span text:style-name=\"T1\">_r</text:span>"));
    // Every value is set in its own call, and the later "@ks" call does not replace the earlier
    // "@KS" value. That is why the lookup at the end returns the first value, 301.
    PlaceholderValues values;
    values.set(QStringLiteral("@dp"), QStringLiteral("5"));
    values.set(QStringLiteral("@mes"), QStringLiteral(" мая"));
    values.set(QStringLiteral("@year"), QStringLiteral("2026"));
    values.set(QStringLiteral("@dp_r"), QStringLiteral("7"));
    values.set(QStringLiteral("@mes_r"), QStringLiteral(" июня"));
    values.set(QStringLiteral("@year_r"), QStringLiteral("2027"));
    values.set(QStringLiteral("@narushit"), QStringLiteral("Иванов Иван"));
    values.set(QStringLiteral("@narushit_rp"), QStringLiteral("Иванова Ивана"));
    values.set(QStringLiteral("@KS"), QStringLiteral("301"));
    values.set(QStringLiteral("@ks"), QStringLiteral("999"));
    // The lookup uses a third spelling, "@Ks", and still finds the first stored value, so lookup
    // ignores case just as setting does.
    EXPECT_EQ(values.value(QStringLiteral("@Ks")), QStringLiteral("301"));
    TemplateFiller(*doc).fill(values);
    // The last paragraph splits "@dp_r" across a styled span, yet it still comes out as "7". The
    // span's text therefore counts as part of the placeholder, and "@dp" alone is not matched
    // there.
    EXPECT_EQ(doc->text(), QStringLiteral("5 мая 2026 / 7 июня 2027\nИванов Иван, Иванова Ивана\n301 301\n7"));
}

// Values go in exactly as typed. The "@mes" inside the inserted address is not replaced a second
// time, and "^p" and "%" stay literal.
TEST(TemplateFillerTest, DataIsWrittenAsTypedAndPlaceholdersLeftForMissingRowsStayWhole)
{
    QTemporaryDir dir;
    auto doc = odt(dir, para("@Adress_AdmK; @inn; @Inn_Poluchat; @mes"));
    PlaceholderValues values;
    values.set(QStringLiteral("@Adress_AdmK"), QStringLiteral("admk@mes.ru ^p 50%"));
    values.set(QStringLiteral("@inn"), QStringLiteral("7701"));
    values.set(QStringLiteral("@mes"), QStringLiteral(" мая"));
    // The flag records whether the computed value's function was ever called.
    bool asked = false;
    // A computed value is only evaluated on demand. This one belongs to a placeholder the template
    // lacks, so its function must not run.
    values.setComputed(QStringLiteral("@narushit_rp"), [&asked] {
        asked = true;
        return QString();
    });
    // The second argument lists placeholders to leave untouched. Without it, "@inn" (equal to the
    // start of "@Inn_Poluchat" when case is ignored) would turn the kept text into
    // "7701_Poluchat".
    TemplateFiller(*doc).fill(values, {QStringLiteral("@Inn_Poluchat")});
    // The two spaces before the month are the paragraph's own space plus the leading space stored
    // in the "@mes" value.
    EXPECT_EQ(doc->text(), QStringLiteral("admk@mes.ru ^p 50%; 7701; @Inn_Poluchat;  мая"));
    EXPECT_FALSE(asked);  // a value the template does not hold is never worked out
}

// A value that contains "\r\n" is split into separate paragraphs instead of being put into one
// line. The text after the placeholder, here the full stop, stays with the last paragraph.
TEST(TemplateFillerTest, LongTextsKeepTheirParagraphs)
{
    QTemporaryDir dir;
    auto doc = odt(dir, para("Установила: @sostnarushen."));
    // Two 300-character runs make a value long enough to test how long text is handled; the two
    // letters tell the halves apart in the result.
    const QString first(300, QChar(u'а'));
    const QString second(300, QChar(u'б'));
    PlaceholderValues values;
    values.set(QStringLiteral("@sostnarushen"), first + QStringLiteral("\r\n") + second);
    TemplateFiller(*doc).fill(values);
    // "\r\n" becomes a single paragraph break ('\n' in text()), giving "prefix + first", then
    // "second + '.'".
    EXPECT_EQ(doc->text(), QStringLiteral("Установила: ") + first + QLatin1Char('\n') + second + QLatin1Char('.'));
}

// fillRows takes a marker placeholder, a list of per-row value maps and an optional numbering
// placeholder. It replaces the template row that holds the marker with one row per map.
TEST(TemplateFillerTest, TableRowsAreAddedNumberedOrClearedWhenThereAreNone)
{
    QTemporaryDir dir;
    // The first table's template row carries a literal "1" in its number cell. The second table
    // has a header row, then a template row whose number comes from "@pnd".
    const std::string body = table({{"1", "@Rass_Docum"}}) +
                             table({{"№", "Документ", "Дата", "Номер"}, {"@pnd", "@Naim_Doc_Delo", "@D_Doc_Delo", "@N_Doc_Delo"}});
    auto doc = odt(dir, body);
    TemplateFiller filler(*doc);
    // Three maps give three rows. The first column comes out as 1, 2, 3, so the number cell is
    // renumbered rather than copied from the template's "1".
    ASSERT_TRUE(filler.fillRows(QStringLiteral("@Rass_Docum"), {{{QStringLiteral("@Rass_Docum"), QStringLiteral("Протокол")}},
                                                                 {{QStringLiteral("@Rass_Docum"), QStringLiteral("Объяснение")}},
                                                                 {{QStringLiteral("@Rass_Docum"), QStringLiteral("Фотоматериалы")}}}));
    // The second map has no "@N_Doc_Delo" entry, so that cell must come out empty instead of
    // keeping the placeholder. "@pnd" is named as the placeholder that receives the row number.
    ASSERT_TRUE(filler.fillRows(QStringLiteral("@Naim_Doc_Delo"),
                                {{{QStringLiteral("@Naim_Doc_Delo"), QStringLiteral("Определение")},
                                  {QStringLiteral("@D_Doc_Delo"), QStringLiteral("01.08.2026")},
                                  {QStringLiteral("@N_Doc_Delo"), QStringLiteral("15")}},
                                 {{QStringLiteral("@Naim_Doc_Delo"), QStringLiteral("Постановление")},
                                  {QStringLiteral("@D_Doc_Delo"), QStringLiteral("05.08.2026")}}},
                                QStringLiteral("@pnd")));
    // A marker that no table contains makes fillRows return false, even with no rows to add.
    EXPECT_FALSE(filler.fillRows(QStringLiteral("@Nothing"), {}));

    // The template row is replaced, not kept next to the added rows: three maps give exactly three
    // rows.
    EXPECT_EQ(doc->rowCount(0), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(doc->cellText({0, r, 0}), QString::number(r + 1));
    EXPECT_EQ(doc->cellText({0, 2, 1}), QStringLiteral("Фотоматериалы"));
    // Header plus two data rows makes three. The header's "Документ" at row 0 shows that only the
    // marker row was touched.
    EXPECT_EQ(doc->rowCount(1), 3);
    EXPECT_EQ(doc->cellText({1, 0, 1}), QStringLiteral("Документ"));
    // The second data row is row 2, and its "@pnd" cell holds 2.
    EXPECT_EQ(doc->cellText({1, 2, 0}), QStringLiteral("2"));
    EXPECT_EQ(doc->cellText({1, 2, 1}), QStringLiteral("Постановление"));
    EXPECT_EQ(doc->cellText({1, 2, 3}), QString());

    // A separate file, so the first document is left as it is.
    auto empty = odt(dir, table({{"1", "@Rass_Docum"}}), "e.odt");
    // An empty row list still counts as success. No "@" may remain, so the template row's
    // placeholders are gone whether the row is cleared or removed.
    ASSERT_TRUE(TemplateFiller(*empty).fillRows(QStringLiteral("@Rass_Docum"), {}));
    EXPECT_FALSE(empty->text().contains(QLatin1Char('@')));
}

// fillCommission fills named drop-down fields with the commission's lists and sets which item each
// one shows.
TEST(TemplateFillerTest, CommissionListsGetTheNamesAndTheRolesMember)
{
    QTemporaryDir dir;
    // Two drop-downs: one is expected to get the nominative names with the chairman selected, the
    // other the genitive names with the secretary's genitive selected.
    auto doc = odt(dir, para("Председатель <text:drop-down text:name=\"cbFIO_Pred0\"/>, секретарь "
                             "<text:drop-down text:name=\"cbFIO_rp_OtvSekretar2\"/>"));
    CommissionList c;
    c.names = {QStringLiteral("Петров Петр Петрович"), QStringLiteral("Сидорова Анна Ивановна")};
    c.namesGenitive = {QStringLiteral("Петрова П.П."), QStringLiteral("Сидоровой А.И.")};
    c.chairman = QStringLiteral("Петров Петр Петрович");
    c.secretaryGenitive = QStringLiteral("Сидоровой А.И.");
    TemplateFiller(*doc).fillCommission(c);
    // The nominative list goes whole into the first field, and its shown value is the chairman.
    EXPECT_EQ(doc->dropDownItems(QStringLiteral("cbFIO_Pred0")), c.names);
    EXPECT_EQ(doc->dropDownValue(QStringLiteral("cbFIO_Pred0")), c.chairman);
    // The second field gets the genitive list and the secretary's genitive form as its shown
    // value.
    EXPECT_EQ(doc->dropDownItems(QStringLiteral("cbFIO_rp_OtvSekretar2")), c.namesGenitive);
    EXPECT_EQ(doc->dropDownValue(QStringLiteral("cbFIO_rp_OtvSekretar2")), QStringLiteral("Сидоровой А.И."));

    // A document with no drop-down fields passes through unchanged.
    auto plain = odt(dir, para("Без списков"), "p.odt");
    TemplateFiller(*plain).fillCommission(c);  // no lists, no error
    EXPECT_EQ(plain->text(), QStringLiteral("Без списков"));
}

// Fixture for tests that work against the data module and a test database, with a templates folder
// under a shared data path and a record of parameters to restore.
class CaseDocumentTest : public test::DataModuleFixture
{
protected:
    // The data path points at the per-test folder's "shared" subfolder, where SetUp creates the
    // templates folder.
    LocalConfig config() const override
    {
        LocalConfig c = DataModuleFixture::config();
        c.dataPath = localFolder + QStringLiteral("/shared");
        return c;
    }

    // The base SetUp must run first because it provides localFolder, which the templates path is
    // built from.
    void SetUp() override
    {
        DataModuleFixture::SetUp();
        templates = localFolder + QStringLiteral("/shared/Шаблоны");
        QDir().mkpath(templates);
    }

    // Writes back each parameter value that setParam recorded, using the second connection, before
    // the base fixture is torn down.
    void TearDown() override
    {
        for (const auto &[name, value] : savedParams)
            test::run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = :N"),
                      {{QStringLiteral("V"), value}, {QStringLiteral("N"), name}});
        DataModuleFixture::TearDown();
    }

    // Reads and records the parameter's current value before overwriting it, so TearDown can put
    // it back. The update goes through the second connection.
    void setParam(const QString &name, const QVariant &value)
    {
        savedParams.emplace_back(name, stored(QStringLiteral("select VALUE_PARAM from PARAMS where NAME = :N"),
                                              {{QStringLiteral("N"), name}}));
        test::run(*other, QStringLiteral("update PARAMS set VALUE_PARAM = :V where NAME = :N"),
                  {{QStringLiteral("V"), value}, {QStringLiteral("N"), name}});
    }

    // A woman fined 1521.30 by a decision of a meeting where two members
    // were absent.
    int makeCase()
    {
        // A static counter shared by every call in the process, so each case built gets a
        // different NN.
        static int nn = 700000;
        // Builds a complete case: a unit with an official placed under it in STRUCTURA, an
        // article, a meeting numbered 12 with five members (two marked absent), a payee with its
        // bank, the case row, and one decision document.
        const int unit = insert(QStringLiteral("SP_PODRAZDELEN"), {{"NAIM_PODRAZDELEN", QStringLiteral("Отдел муниципального контроля")}});
        const int official = insert(QStringLiteral("SP_UPOLNOM"), {{"FAM_U", QStringLiteral("Кузнецов")}, {"NAME_U", QStringLiteral("Олег")},
                                                                   {"OTCH_U", QStringLiteral("Петрович")}, {"ID_SP_PODRAZDELEN", unit}});
        const int unitNode = insert(QStringLiteral("STRUCTURA"), {{"ID_ITEM", unit}, {"STATE", 0}});
        const int officialNode = insert(QStringLiteral("STRUCTURA"), {{"ID_PARENT", unitNode}, {"ID_ITEM", official}, {"STATE", 1}});
        const int article = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST_SOCR", QStringLiteral("ст. 3.2")}});
        const int meeting = insert(QStringLiteral("ZASEDAN_KOMISS"), {{"N_KOMISS", 12}});
        // The member lambda inserts a directory entry. The genitive surname is written only when
        // given and is otherwise left null.
        auto member = [&](const char *fam, const char *name, const char *otch, int post, const char *famRp = nullptr) {
            return insert(QStringLiteral("SP_ADMK"), {{"FAM_AK", QString::fromUtf8(fam)}, {"NAME_AK", QString::fromUtf8(name)},
                                                      {"OTCH_AK", QString::fromUtf8(otch)}, {"DOLGN", post},
                                                      {"FAM_AK_RP", famRp ? QString::fromUtf8(famRp) : QVariant()}});
        };
        // The seat lambda ties a member to the meeting, with PARTICIPATION 1 for present and 0 for
        // absent.
        auto seat = [&](int who, int present) {
            insert(QStringLiteral("STRUCTURE_KOMISS"), {{"ID_ZASEDAN_KOMISS", meeting}, {"ID_SP_ZELVAR", who}, {"PARTICIPATION", present}});
        };
        seat(member("Председателев", "Павел", "Павлович", 1), 1);
        // Only this member gets a stored genitive surname. The secretary's genitive form checked
        // later comes from it.
        seat(member("Секретарева", "Софья", "Сергеевна", 3, "Секретаревой"), 1);
        seat(member("Членов", "Иван", "Иванович", 4), 1);
        seat(member("Отсутствов", "Олег", "Олегович", 4), 0);
        seat(member("Прогулов", "Пётр", "Петрович", 4), 0);
        // The bank's account and the case's own KS differ on purpose, so a test can tell which one
        // "@KS" is filled from.
        const int bank = insert(QStringLiteral("SP_BANK"), {{"NAIM", QStringLiteral("Отделение Тула")}, {"KS", QStringLiteral("40102810445370000059")}});
        const int payee = insert(QStringLiteral("SP_POLUCHAT"), {{"NAIM_POLUCHAT", QStringLiteral("УФК по Тульской области")}, {"ID_SP_BANK", bank}});
        // The case row sets the offender's sex, the fine as text, the decision number and date,
        // and the hearing's date and time. A PR_YAVKA_NARUSHIT of 0 is what produces the "did not
        // appear" wording checked below.
        const int id = insert(QStringLiteral("REG_POST"),
                              {{"NN", ++nn}, {"ID_SP_POLUCHAT", payee}, {"KS", QStringLiteral("30101810000000000001")}, {"N_PROTOKOL", QStringLiteral("ПР-7")}, {"NARUSHEN", 2}, {"UPOLNOM", officialNode},
                               {"ID_SP_ST", article}, {"ID_ZASEDAN_KOMISS", meeting},
                               {"FAM", QStringLiteral("Смирнова")}, {"NAME", QStringLiteral("Анна")}, {"OTCH", QStringLiteral("Сергеевна")},
                               {"SEX", QStringLiteral("Ж")}, {"DATA_ROJDEN", QDate(1980, 3, 4)}, {"M_ROJDEN", QStringLiteral("г. Тула")},
                               {"ADRESSMG", QStringLiteral("ул. Мира, 1")}, {"DOMTEL", QStringLiteral("22-33-44")},
                               {"SEM", 1}, {"VID_NAKAZAN", 1}, {"SUMM_SHTRAF", QStringLiteral("1521.30")},
                               {"DATA_POST", QDate(2026, 8, 5)}, {"NOMER_POST", QStringLiteral("П-9")},
                               {"DATA_RASS_PROT", QDateTime(QDate(2026, 8, 5), QTime(10, 30))}, {"PR_YAVKA_NARUSHIT", 0}});
        // The decision document's date is one day after DATA_POST, which lets tests tell the
        // document's date from the case's decision date.
        insert(QStringLiteral("DOC_DELO"), {{"ID_REG", id}, {"TIP_DOC", 8}, {"DATA_DOC", QDate(2026, 8, 6)}, {"N_DOC", QStringLiteral("П-9")}});
        return id;
    }

    // Loads the vocabulary for a case and kind and returns its values. EXPECT rather than ASSERT,
    // so a failed load is reported but values are still returned.
    PlaceholderValues valuesOf(int caseId, int kind)
    {
        CaseVocabulary vocabulary(*dm);
        QString error;
        EXPECT_TRUE(vocabulary.load(caseId, kind, &error)) << error.toStdString();
        return vocabulary.values();
    }

    // Templates folder path, set in SetUp.
    QString templates;
    // Saved (name, original value) pairs, restored in insertion order by TearDown.
    std::vector<std::pair<QString, QVariant>> savedParams;
};

TEST_F(CaseDocumentTest, VocabularyGivesTheCasesValuesInTheirGrammaticalForms)
{
    // With this parameter at "0", "@User_AdmK" lists only the present member who is neither
    // chairman nor secretary; the absent ones are left out.
    setParam(QStringLiteral("PR_SHOW_USER_KOMISS"), QStringLiteral("0"));
    const int id = makeCase();
    // "@dp" here is the decision document's own date, while "@dp_r" and "@time" come from the
    // hearing's date and time.
    const PlaceholderValues v = valuesOf(id, 8);
    const std::pair<const char *, const char *> expected[] = {
        {"@dp", "6"}, {"@mes", " августа"}, {"@year", "2026"},  // the decision's own date
        {"@dp_r", "5"}, {"@time", "10:30"},
        {"@narushit", "Смирнова Анна Сергеевна"},
        {"@narushit_rp", "Смирновой Анны Сергеевны"},
        {"@narushit_dp", "Смирновой Анне Сергеевне"},
        {"@narushit_tp", "Смирновой Анной Сергеевной"},
        {"@narushit_io", "Смирнова А.С."},
        {"@family_io_dp", "Смирновой А.С."},
        {"@dtr_mr", "04.03.1980г.р., г. Тула"},
        {"@adrmg", "ул. Мира, 1, тел. 22-33-44"},
        {"@sem", "замужем"},
        {"@Pr_yavka", "не явилась"},
        {"@pr_vina_vp", "виновной"},
        {"@vid_nakazan", "административного штрафа в размере 1 521,30 руб. (одна тысяча пятьсот двадцать один рубль 30 копеек)"},
        {"@Summ_prop", "одна тысяча пятьсот двадцать один рубль 30 копеек"},
        {"@stat_narush", "ст. 3.2"},
        {"@upolnom_rp", "Кузнецова О.П."},
        {"@podrazdelen_rp", "Отдела муниципального контроля"},
        {"@User_AdmK", "Членов Иван Иванович"},
        {"@Nom_Opred", "П-9"},
        {"@dlg_mr_ua_tel", "сведения отсутствуют"},
        {"@lico_rp", "гражданки"},
        {"@lico_ip", "Гражданка"},
        {"@otvody_hodat", "не заявлялись"},
        {"@obst_narush", "не установлены"},
    };
    // Each failure is labelled with its placeholder, so a wrong form points to the one entry.
    for (const auto &[placeholder, value] : expected)
        EXPECT_EQ(v.value(QString::fromUtf8(placeholder)), QString::fromUtf8(value)) << placeholder;
    // The case has no КБК row, so the vocabulary holds no value and the template keeps the
    // placeholder.
    EXPECT_FALSE(v.contains(QStringLiteral("@KBK")));  // no КБК row: the placeholder stays
    // "@KS" and "@ks" are one: the payee's bank's account, not the offender's.
    EXPECT_EQ(v.value(QStringLiteral("@ks")), QStringLiteral("40102810445370000059"));

    // With the parameter at "1", the two absent members are added after the present one, each
    // marked "(отсутств.)".
    setParam(QStringLiteral("PR_SHOW_USER_KOMISS"), QStringLiteral("1"));
    EXPECT_EQ(valuesOf(id, 8).value(QStringLiteral("@User_AdmK")),
              QStringLiteral("Членов Иван Иванович, Отсутствов Олег Олегович(отсутств.), Прогулов Пётр Петрович(отсутств.)"));
    // The receipt writes the fine plainly, the letters in the currency format.
    EXPECT_EQ(valuesOf(id, 12).value(QStringLiteral("@Summ_Shtraf")), QStringLiteral("1 521,30"));
    EXPECT_EQ(valuesOf(id, 13).value(QStringLiteral("@Summ_Shtraf")), QStringLiteral("1\u00a0521,30 руб."));

    CaseVocabulary vocabulary(*dm);
    QString error;
    // Loaded again by hand, because the bookmark list and commission are read from the vocabulary
    // object and not from its values.
    ASSERT_TRUE(vocabulary.load(id, 8, &error));
    // Five bookmarks named for this case's wording are reported as ones to underline.
    EXPECT_EQ(vocabulary.underlinedBookmarks(),
              (QStringList{"gr_ka1", "gr_ka2", "gr_ka3", "gr_ka4", "gr_ka5"}));
    // With no choice passed, the commission is built from the meeting's members. The chairman is
    // written as initials first, and the secretary's genitive uses the stored genitive surname
    // followed by a non-breaking space and initials.
    const CommissionList c = vocabulary.commission();
    // Signatures put the initials first; the text names members in the genitive.
    EXPECT_EQ(c.chairman, QStringLiteral("П.П. Председателев"));
    EXPECT_EQ(c.secretaryGenitive, QStringLiteral("Секретаревой\u00a0С.С."));
    // "Выбор из списка" is passed where the chairman goes, and a short name typed on the page is
    // passed as the secretary. That name is turned around for the signature and put into the
    // genitive ("Иванов" becomes "Иванова") because the directory has no entry for it.
    const CommissionList chosen = vocabulary.commission(QStringLiteral("Выбор из списка"), QStringLiteral("Иванов И.И."));
    EXPECT_EQ(chosen.secretary, QStringLiteral("И.И. Иванов"));
    EXPECT_EQ(chosen.secretaryGenitive, QStringLiteral("Иванова\u00a0И.И."));
    // A member chosen on the page is named in the genitive as the directory has it.
    const CommissionList member = vocabulary.commission(QStringLiteral("Председателев Павел Павлович"));
    EXPECT_EQ(member.chairmanGenitive, c.chairmanGenitive);
    EXPECT_TRUE(member.namesGenitive.contains(member.chairmanGenitive));
}

// Checks the errors of CaseDocument::fill in the order a caller meets them, then a successful fill
// and write. error() always describes the most recent failed call.
TEST_F(CaseDocumentTest, FillsTheTemplateOfTheKindAndCategoryAndTellsWhatIsMissing)
{
    const int id = makeCase();
    CaseDocument document(*dm);

    // An unknown kind is reported before the case is looked at.
    EXPECT_EQ(document.fill(id, 999), nullptr);
    EXPECT_EQ(document.error(), QStringLiteral("Документ не найден!"));
    // A case id that does not exist gives the case-not-found message.
    EXPECT_EQ(document.fill(-1, 8), nullptr);
    EXPECT_EQ(document.error(), QStringLiteral("Дело не найдено!"));

    // The seed's row for a natural person's decision names a file that
    // is not in this test's templates folder yet.
    EXPECT_EQ(document.fill(id, 8), nullptr);
    // The message for a missing file comes from TemplateCatalog, and it names the file in quotes.
    EXPECT_EQ(document.error(), TemplateCatalog::fileNotFoundMessage(QStringLiteral("post_nakaz_fl.odt")));
    EXPECT_TRUE(document.error().contains(QStringLiteral("\"post_nakaz_fl.odt\"")));

    // A kind that is not printed at all, and a printed kind whose rows the
    // secretary removed from the template list.
    EXPECT_EQ(document.fill(id, 10), nullptr);
    // Kind 10 has no printed form; only the message's fixed ending is checked.
    EXPECT_TRUE(document.error().endsWith(QStringLiteral("\" печатная форма не предусмотрена."))) << document.error().toStdString();
    const int kindWithoutRows = 1;
    // Kind 1's template rows are kept so they can be inserted again at the end. Later tests in the
    // same database need them.
    const auto rows = dm->readRecords(QStringLiteral("test"), QStringLiteral("select * from TEMPLET where ID_VID_DOC_DELO = 1"));
    ASSERT_TRUE(rows && !rows->isEmpty());
    ASSERT_TRUE(dm->execWrite(QStringLiteral("test"), QStringLiteral("delete from TEMPLET where ID_VID_DOC_DELO = 1")));
    // Kind 1 needs a document of its type in the case, and that check comes before the template
    // lookup. With no such document the message tells the secretary to create it first.
    EXPECT_EQ(document.fill(id, kindWithoutRows), nullptr);
    // The case holds no such document: refused, not printed half empty.
    EXPECT_TRUE(document.error().startsWith(QStringLiteral("В деле № ")));
    EXPECT_TRUE(document.error().endsWith(QStringLiteral(" нет документа «Определение об истребовании дополнительных материалов по "
                                                         "делу об АП (пп.2 п.1 ст.29.4)»: сначала сформируйте его в карточке дела.")))
        << document.error().toStdString();
    // Once the case holds the kind 1 document, the failure moves on to the missing template row.
    insert(QStringLiteral("DOC_DELO"), {{"ID_REG", id}, {"TIP_DOC", 1}, {"DATA_DOC", QDate(2026, 8, 1)}, {"N_DOC", QStringLiteral("И-1")}});
    EXPECT_EQ(document.fill(id, kindWithoutRows), nullptr);
    EXPECT_EQ(document.error(), TemplateCatalog::rowNotFoundMessage());
    // Each row is inserted again without its ID.
    for (QVariantMap row : *rows) {  // the other tests print the kind
        row.remove(QStringLiteral("ID"));
        insert(QStringLiteral("TEMPLET"), row);
    }

    // The template file now exists. One paragraph carries a bookmark around the literal word, and
    // the other the offender and penalty placeholders.
    test::writeDocument(DocKind::Odt, templates + QStringLiteral("/post_nakaz_fl.odt"),
                        para("ПОСТАНОВЛЕНИЕ № @post от @dp@mes @year г.") +
                            para("<text:bookmark-start text:name=\"gr_ka1\"/>гражданка<text:bookmark-end text:name=\"gr_ka1\"/> "
                                 "@narushit_ip: @vid_nakazan"));
    // Unlike the vocabulary's own "@dp" for kind 8, the filled decision is dated with the case's
    // DATA_POST, not the later document date.
    auto filled = document.fill(id, 8);
    ASSERT_NE(filled, nullptr) << document.error().toStdString();
    // The case file's decision is dated with the case's decision date.
    EXPECT_EQ(filled->text(), QStringLiteral("ПОСТАНОВЛЕНИЕ № П-9 от 5 августа 2026 г.\n"
                                             "гражданка Смирнова Анна Сергеевна: административного штрафа в размере "
                                             "1 521,30 руб. (одна тысяча пятьсот двадцать один рубль 30 копеек)"));

    // A .txt target is refused. The .odt written next must read back with the same text as the
    // filled document.
    EXPECT_FALSE(document.write(id, 8, localFolder + QStringLiteral("/out.txt")));
    EXPECT_TRUE(document.write(id, 8, localFolder + QStringLiteral("/out.odt"))) << document.error().toStdString();
    EXPECT_EQ(DocumentFile::open(localFolder + QStringLiteral("/out.odt"))->text(), filled->text());
}

// A document saved into the case (corrected in the word processor) is
// written as it was saved, not filled again from the template.
TEST_F(CaseDocumentTest, ADocumentSavedIntoTheCaseIsWrittenAsSaved)
{
    const int id = makeCase();
    const QString saved = localFolder + QStringLiteral("/saved.odt");
    test::writeDocument(DocKind::Odt, saved, para("Постановление с исправлением, внесенным при печати"));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The ID of the kind 8 document that makeCase inserted.
    const QVariant document = stored(QStringLiteral("select ID from DOC_DELO where ID_REG = :ID and TIP_DOC = 8"), {{"ID", id}});
    // The file is streamed into the FILE column and bound to CONTENT; the column name is quoted in
    // the SQL.
    ASSERT_TRUE(dm->execWriteStreamed(QStringLiteral("test"), QStringLiteral("update DOC_DELO set \"FILE\" = :CONTENT where ID = :ID"),
                                      {{QStringLiteral("ID"), document}}, QStringLiteral("CONTENT"), file));
    CaseDocument writer(*dm);
    const QString out = localFolder + QStringLiteral("/reprint.odt");
    ASSERT_TRUE(writer.write(id, 8, out)) << writer.error().toStdString();
    EXPECT_TRUE(writer.fromStoredCopy());
    EXPECT_EQ(DocumentFile::open(out)->text(), QStringLiteral("Постановление с исправлением, внесенным при печати"));
}

// Every placeholder of every shipped template is one its kind's recipe
// replaces (or a table's marker): a template and its recipe that drift
// apart leave "@..." in the secretary's document.
TEST_F(CaseDocumentTest, EveryShippedTemplateIsCoveredByItsKindsRecipe)
{
    const auto rows = dm->readRecords(QStringLiteral("test"), QStringLiteral("select ID_VID_DOC_DELO, NARUSHEN, FILE_NAME from TEMPLET"));
    ASSERT_TRUE(rows && rows->size() >= 72);
    const QStringList tableMarkers{"@Rass_Docum", "@pnd", "@Naim_Doc_Delo", "@D_Doc_Delo", "@N_Doc_Delo"};
    const QRegularExpression placeholder(QStringLiteral("@[A-Za-z0-9_]+"));
    for (const QVariantMap &row : *rows) {
        const int kind = row.value(QStringLiteral("ID_VID_DOC_DELO")).toInt();
        const int category = row.value(QStringLiteral("NARUSHEN")).toInt();
        const QString file = row.value(QStringLiteral("FILE_NAME")).toString().trimmed();
        SCOPED_TRACE(file.toStdString());
        // Every kind that has a template row must have a recipe; ASSERT stops this row's checks
        // otherwise.
        const PrintRecipe *recipe = printRecipe(kind);
        ASSERT_NE(recipe, nullptr);
        const QStringList known = recipe->placeholders(category, true) + recipe->placeholders(category, false) + tableMarkers
                                  + CaseVocabulary::conditionMarkers();
        const auto document = DocumentFile::open(QStringLiteral(ZELVAR_TEMPLATES_DIR "/") + file);
        for (const auto &m : placeholder.globalMatch(document->text()))
            EXPECT_TRUE(known.contains(m.captured(), Qt::CaseInsensitive)) << m.captured().toStdString();
    }
    // Each kind is printed by one recipe.
    QMap<int, bool> kinds;
    // std::exchange returns the flag's previous value, false on a kind's first sighting, so a kind
    // listed by two recipes fails on its second sighting.
    for (const PrintRecipe &recipe : printRecipes())
        for (int kind : recipe.kinds)
            EXPECT_FALSE(std::exchange(kinds[kind], true)) << kind;
}

// Copies all shipped .odt templates into the fixture's templates folder so that DocumentPrinter
// finds real templates.
class PrintedDocumentTest : public CaseDocumentTest
{
protected:
    void SetUp() override
    {
        CaseDocumentTest::SetUp();
        for (const QFileInfo &file : QDir(QStringLiteral(ZELVAR_TEMPLATES_DIR)).entryInfoList({QStringLiteral("*.odt")}))
            QFile::copy(file.filePath(), templates + QLatin1Char('/') + file.fileName());
    }

    // Renders one kind through DocumentPrinter. card carries the page's arguments, and kept lists
    // placeholders to leave in place; the result is "" when rendering fails.
    QString print(int caseId, int kind, std::optional<PrintArguments> card = std::nullopt, QStringList kept = {})
    {
        DocumentPrinter printer(*dm);
        PrintRequest request;
        request.caseId = caseId;
        request.kind = kind;
        request.card = std::move(card);
        request.kept = std::move(kept);
        const auto document = printer.render(request);
        EXPECT_NE(document, nullptr) << printer.error().toStdString();
        // Non-breaking spaces read as spaces here; their places are the
        // wording test's.
        return document ? document->text().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
    }
};

// Kind 0 with no card uses the case's own hearing date and address. With a card, the page's dates,
// time, address and chosen names override the case's values.
TEST_F(PrintedDocumentTest, TheCardFormPutsThePagesValuesOverTheCases)
{
    const int id = makeCase();
    const QString list = print(id, 0);
    EXPECT_TRUE(list.contains(QStringLiteral("5 августа 2026"))) << list.toStdString();   // the case's hearing
    EXPECT_TRUE(list.contains(QStringLiteral("ул. Мира, 1, тел. 22-33-44")));
    EXPECT_FALSE(list.contains(QLatin1Char('@'))) << list.toStdString();

    const QString card = print(id, 0,
                               PrintArguments{{"D_Opred", "01.09.2026"}, {"D_Rass", "15.09.2026"}, {"T_Rass", "14:30"},
                                              {"Adress_Plat", QStringLiteral("ул. Ленина, 5")},
                                              {"FIO_Opred", QStringLiteral("Председателев П.П.")}, {"FIO_Izv", QStringLiteral("Выбор из списка")}});
    // The page's address replaces the case's, but the case's phone is still appended. "FIO_Izv"
    // set to "Выбор из списка" does not stop the offender's genitive name from being printed.
    for (const char *expected : {"1 сентября 2026", "15 сентября 2026", "14:30", "ул. Ленина, 5, тел. 22-33-44",
                                 "Смирновой Анны Сергеевны"})
        EXPECT_TRUE(card.contains(QString::fromUtf8(expected))) << expected << "\n" << card.toStdString();
    EXPECT_FALSE(card.contains(QStringLiteral("ул. Мира")));
    EXPECT_FALSE(card.contains(QLatin1Char('@'))) << card.toStdString();

    // A number drawn after the render is left for the caller.
    EXPECT_TRUE(print(id, 0, std::nullopt, {QStringLiteral("@nn_izv")}).contains(QStringLiteral("@nn_izv")));
}

// A member chosen to sign in the chairman's place signs under the post
// held, and the text names the commission acting through that post.
TEST_F(PrintedDocumentTest, AMemberChosenToSignIsNamedByThePostHeld)
{
    const int id = makeCase();
    struct Signer
    {
        const char *chosen;
        const char *acting;  // in the text, before the name's list
        const char *post;    // at the signature, before its line break
    };
    for (const Signer &s : {Signer{"Членов Иван Иванович", "в лице члена административной комиссии ", "Член"},
                            Signer{"Председателев Павел Павлович", "в лице председателя комиссии ", "Председатель"},
                            Signer{"Выбор из списка", "в лице председателя комиссии ", "Председатель"}}) {
        SCOPED_TRACE(s.chosen);
        const QString text = print(id, 0,
                                   PrintArguments{{"D_Opred", "01.09.2026"}, {"D_Rass", "15.09.2026"}, {"T_Rass", "14:30"},
                                                  {"FIO_Opred", QString::fromUtf8(s.chosen)}});
        EXPECT_TRUE(text.contains(QString::fromUtf8(s.acting))) << text.toStdString();
        // At the signature the post is followed by a vertical tab (a line break in the text), the
        // commission's name, then a tab.
        const QString signature = QString::fromUtf8(s.post) + QStringLiteral("\vадминистративной комиссии\t");
        EXPECT_TRUE(text.contains(signature)) << text.toStdString();
    }
}

// Renders every kind of every recipe for the same case. Text longer than one paragraph tests that
// long text prints.
TEST_F(PrintedDocumentTest, EveryKindPrintsForAWomanFinedWithNoPlaceholderLeft)
{
    setParam(QStringLiteral("PR_SHOW_USER_KOMISS"), QStringLiteral("1"));
    const int id = makeCase();
    // 55 copies of the sentence, followed by a second paragraph after "\n".
    const QString longText = QStringLiteral("Длинное описание правонарушения. ").repeated(55) + QStringLiteral("\nВторой абзац.");
    test::run(*other, QStringLiteral("update REG_POST set SOSTNARUSHEN = :T where ID = :ID"),
              {{QStringLiteral("T"), longText}, {QStringLiteral("ID"), id}});
    for (const PrintRecipe &recipe : printRecipes())
        for (int kind : recipe.kinds) {
            SCOPED_TRACE(kind);
            const QString text = print(id, kind);
            // placeholders of rows the case does not have stay for the
            // secretary to see; everything else is filled
            QString rest = text;
            // Placeholders that may stay for rows the case lacks, plus "@stat_narush", are removed
            // ignoring case. Any "@" that is still left is a missing fill.
            for (const QString &p : CaseVocabulary::placeholdersLeftWhenMissing() + QStringList{"@stat_narush"})
                rest.remove(p, Qt::CaseInsensitive);
            EXPECT_FALSE(rest.contains(QLatin1Char('@'))) << rest.toStdString();
        }
    const QString decision = print(id, 8);
    // trimmed() drops the last copy's trailing space, which may fall at a paragraph end.
    EXPECT_TRUE(decision.contains(QStringLiteral("Длинное описание правонарушения. ").repeated(55).trimmed()));
    // The parameter set above lists absent members in the decision in their short form.
    EXPECT_TRUE(decision.contains(QStringLiteral("Прогулов П.П.(отсутств.)"))) << decision.toStdString();
    EXPECT_TRUE(decision.contains(QStringLiteral("Смирновой Анны Сергеевны")));
    EXPECT_TRUE(decision.contains(QStringLiteral("административного штрафа в размере 1 521,30 руб.")));
}

// A decision reprinted after a review ended the case says what it said
// when it was issued; where the case no longer knows that, the reprint is
// refused in words, never filled from the later state.
TEST_F(PrintedDocumentTest, ADocumentIsReprintedAsIssuedAfterTheDecisionWasReviewed)
{
    const int id = makeCase();
    const int ground = insert(QStringLiteral("SP_STAT_KOAP"), {{"NAIM_ST", QStringLiteral("Недоказанность")},
                                                              {"NAIM_ST_SOCR", QStringLiteral("п. 3 ч. 1 ст. 30.7")}});
    const int review = insert(QStringLiteral("DOC_DELO"),
                              {{"ID_REG", id}, {"TIP_DOC", 15}, {"DATA_DOC", QDate(2026, 9, 20)}, {"N_DOC", QStringLiteral("12-401")}});
    test::run(*other, QStringLiteral("update REG_POST set VID_NAKAZAN = 2, SUMM_SHTRAF = null, ID_SP_ST_KOAP = :G where ID = :ID"),
              {{QStringLiteral("G"), ground}, {QStringLiteral("ID"), id}});

    // The lambda renders kind 8 and passes the printer's error back through the pointer, so each
    // stage checks both the text and the message.
    auto reprint = [&](QString *error) {
        DocumentPrinter printer(*dm);
        PrintRequest request;
        request.caseId = id;
        request.kind = 8;
        const auto document = printer.render(request);
        *error = printer.error();
        return document ? document->text().replace(QChar(0x00A0), QLatin1Char(' ')) : QString();
    };
    // No copy of the decision was kept by the review (an older register).
    QString error;
    // With no OTMENA_POST row, the reprint is refused. The message gives the decision's number and
    // the date of its document.
    EXPECT_EQ(reprint(&error), QString());
    EXPECT_TRUE(error.contains(QStringLiteral("сформирован до пересмотра постановления"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("№ П-9 от 06.08.2026"))) << error.toStdString();

    // A copy of the case as the review left it does not stand for the decision.
    const int kept = insert(QStringLiteral("OTMENA_POST"), {{"ID_DOC_DELO", review}, {"ID_REG", id}, {"VID_NAKAZAN", 2}});
    EXPECT_EQ(reprint(&error), QString());
    EXPECT_TRUE(error.contains(QStringLiteral("нельзя"))) << error.toStdString();

    // The decision as it stood before the review.
    test::run(*other, QStringLiteral("update OTMENA_POST set VID_NAKAZAN = 1, SUMM_SHTRAF = 1521.30, NOMER_POST = 'П-9', "
                                     "DATA_POST = '2026-08-05', ID_SP_ST = (select ID_SP_ST from REG_POST where ID = :C) where ID = :ID"),
              {{QStringLiteral("C"), id}, {QStringLiteral("ID"), kept}});
    const QString decision = reprint(&error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(decision.contains(QStringLiteral("административного штрафа в размере 1 521,30 руб."))) << decision.toStdString();
    EXPECT_FALSE(decision.contains(QStringLiteral("прекращ"))) << decision.toStdString();
    EXPECT_FALSE(decision.contains(QStringLiteral("п. 3 ч. 1 ст. 30.7"))) << decision.toStdString();
}

// With no member to name, the document is not printed with empty lists:
// the secretary is told where to fill the directory.
TEST_F(PrintedDocumentTest, AnEmptyCommissionIsToldNotPrinted)
{
    const int id = makeCase();
    test::run(*other, QStringLiteral("update REG_POST set ID_ZASEDAN_KOMISS = null where ID = :ID"), {{QStringLiteral("ID"), id}});
    test::run(*other, QStringLiteral("delete from STRUCTURE_KOMISS"));
    test::run(*other, QStringLiteral("delete from SP_ADMK"));
    DocumentPrinter printer(*dm);
    PrintRequest request;
    request.caseId = id;
    request.kind = 8;
    EXPECT_EQ(printer.render(request), nullptr);
    // failure() gives a typed reason as well as the message text.
    EXPECT_EQ(printer.failure(), DocumentPrinter::Failure::NoMembers);
    EXPECT_TRUE(printer.error().startsWith(QStringLiteral("Не заполнен справочник членов административной комиссии!")))
        << printer.error().toStdString();
    // The receipt names no member and prints.
    request.kind = 12;
    EXPECT_NE(printer.render(request), nullptr) << printer.error().toStdString();
}

// The article's rules differ by kind: with no short name, kinds 0 and 2 keep "@stat_narush", while
// kind 1 prints it empty.
TEST_F(PrintedDocumentTest, TheArticleRulesAndBlanksOfEachProcedure)
{
    const int id = makeCase();
    // An article without a short name: the call to the hearing and the
    // postponement keep the placeholder, the request for materials prints
    // the empty name.
    const int unnamed = insert(QStringLiteral("SP_STAT"), {{"NAIM_ST", QStringLiteral("Статья без краткого имени")}});
    // The decision number and date are cleared as well, for the termination check below.
    test::run(*other, QStringLiteral("update REG_POST set ID_SP_ST = :S, NOMER_POST = null, DATA_POST = null where ID = :ID"),
              {{QStringLiteral("S"), unnamed}, {QStringLiteral("ID"), id}});
    EXPECT_TRUE(print(id, 0).contains(QStringLiteral("@stat_narush")));
    EXPECT_TRUE(print(id, 2).contains(QStringLiteral("@stat_narush")));
    EXPECT_FALSE(print(id, 1).contains(QStringLiteral("@stat_narush")));
    // No decision yet: the termination of execution leaves room to write
    // its number and date by hand.
    const QString termination = print(id, 21, PrintArguments{{"tempD_Post_Prekr_Ispoln", "02.10.2026"}});
    EXPECT_TRUE(termination.contains(QString(12, QLatin1Char(' ')))) << termination.toStdString();
    EXPECT_TRUE(termination.contains(QStringLiteral("2 октября 2026")));
}

} // namespace
