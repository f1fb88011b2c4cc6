/*
 * Holds the static description of each register, protocols and notices: its dataset, SQL
 * conditions, marking procedure, sheet title and columns, and builds the printed sheet from such a
 * description. makeDescriptions runs once into a function-local static list. registerDescription
 * returns pointers into that list, so they stay valid for the rest of the program. registerLayout
 * places the printed columns left to right from x = 1 mm, skipping zero-width ones, and gives each
 * one a header object and a data cell at the same x and width.
 */
#include "documents/register_description.h"

namespace zelvar::documents {

namespace {

// Format tag shared by the SUMM_SHTRAF column and by registerLayout's test that right-aligns money
// cells, so both sides must use this same constant.
const QString kMoney = QStringLiteral("money");

// Widths are millimetres on the sheet. The printed widths add up to 276 mm, so starting at x = 1
// the last column ends at 277, which is the page width of 297 less the two 10 mm margins. PR_RASS
// has width 0, so it appears only in the grid and never on the sheet.
QList<RegisterColumn> protocolColumns()
{
    // Each headerLines list is joined with line breaks into one header text, so a hyphenated word
    // is split across lines here by hand.
    return {
        {QStringLiteral("NN"), QStringLiteral("Номер п/п"), 12, {QStringLiteral("№ п/п")}, {}},
        {QStringLiteral("N_PROTOKOL"), QStringLiteral("Номер протокола"), 20,
         {QStringLiteral("Номер"), QStringLiteral("протоко-"), QStringLiteral("ла")}, {}},
        {QStringLiteral("DATA_SOST_PROT"), QStringLiteral("Дата составления протокола"), 19,
         {QStringLiteral("Дата"), QStringLiteral("состав-"), QStringLiteral("ления"), QStringLiteral("протокола")}, {}},
        {QStringLiteral("DATA_PAST_PROT"), QStringLiteral("Дата поступления протокола"), 20,
         {QStringLiteral("Дата"), QStringLiteral("поступ-"), QStringLiteral("ления"), QStringLiteral("протокола")}, {}},
        {QStringLiteral("UPOLNOM"), QStringLiteral("Кем составлен протокол"), 51, {QStringLiteral("Кем составлен протокол")}, {}},
        {QStringLiteral("STAT"), QStringLiteral("№ статьи"), 19, {QStringLiteral("Номер"), QStringLiteral("статьи")}, {}},
        {QStringLiteral("NARUSHITEL"), QStringLiteral("Нарушитель"), 40, {QStringLiteral("Нарушитель")}, {}},
        {QStringLiteral("ADRESS"), QStringLiteral("Место жительства (юридический адрес)"), 44,
         {QStringLiteral("Место жительства,"), QStringLiteral("(юридический адрес)")}, {}},
        {QStringLiteral("DATA_RASS_PROT"), QStringLiteral("Дата рассмотрения"), 21,
         {QStringLiteral("Дата"), QStringLiteral("рассмот-"), QStringLiteral("рения")}, {}},
        // "постановления" is wider than its 12 mm column: hyphenated like
        // the other titles rather than cut.
        {QStringLiteral("NOMER_POST"), QStringLiteral("Номер постановления"), 12,
         {QStringLiteral("№"), QStringLiteral("поста-"), QStringLiteral("новле-"), QStringLiteral("ния")}, {}},
        {QStringLiteral("SUMM_SHTRAF"), QStringLiteral("Сумма штрафа (руб)"), 18,
         {QStringLiteral("Сумма"), QStringLiteral("штрафа")}, kMoney},
        {QStringLiteral("PR_RASS"), QStringLiteral("Признак рассмотрения"), 0, {}, {}},
    };
}

// All seven columns are printed. Their widths total 257 mm, so from x = 1 they end at 258, short
// of the sheet's right edge.
QList<RegisterColumn> noticeColumns()
{
    return {
        {QStringLiteral("NN"), QStringLiteral("Номер п/п"), 19, {QStringLiteral("№ п/п")}, {}},
        {QStringLiteral("N_PROTOKOL"), QStringLiteral("Номер протокола"), 25,
         {QStringLiteral("Номер"), QStringLiteral("протокола")}, {}},
        {QStringLiteral("DATA_SOST_PROT"), QStringLiteral("Дата составления протокола"), 25,
         {QStringLiteral("Дата"), QStringLiteral("составления"), QStringLiteral("протокола")}, {}},
        {QStringLiteral("NARUSHITEL"), QStringLiteral("Нарушитель"), 46, {QStringLiteral("Нарушитель")}, {}},
        {QStringLiteral("ADRESS"), QStringLiteral("Место жительства (юридический адрес)"), 104,
         {QStringLiteral("Место жительства,"), QStringLiteral("(юридический адрес)")}, {}},
        {QStringLiteral("DATA_RASS_PROT"), QStringLiteral("Дата рассмотрения"), 21,
         {QStringLiteral("Дата"), QStringLiteral("рассмот-"), QStringLiteral("рения")}, {}},
        {QStringLiteral("NOMER_IZV"), QStringLiteral("Номер извещения"), 17,
         {QStringLiteral("№"), QStringLiteral("извещения")}, {}},
    };
}

// RegisterPrint::select appends notPrintedCondition directly to the day or period condition, so it
// starts with " AND". dayParam must match the placeholder in dayCondition. The period conditions
// use the fixed names p_date_reg1 and p_date_reg2, which select sets by name.
QList<RegisterDescription> makeDescriptions()
{
    return {
        {.className = QStringLiteral("TfPrint_reestr"),
         .caption = QStringLiteral("Печать реестров "),
         .commandName = QStringLiteral("protocols"),
         .dataset = QStringLiteral("dPrint_Reestr"),
         .dayCondition = QStringLiteral("DATA_PAST_PROT=:p_data_post_prot"),
         .dayParam = QStringLiteral("p_data_post_prot"),
         .periodCondition = QStringLiteral("DATA_PAST_PROT  between :p_date_reg1 and :p_date_reg2"),
         .notPrintedCondition = QStringLiteral(" AND P_PRN IS NULL"),
         .markProcedure = QStringLiteral("EDIT_REG_P_PRN"),
         .title = QStringLiteral("Реестр протоколов об административных нарушениях"),
         .helpNumber = 5,
         .columns = protocolColumns()},
        {.className = QStringLiteral("TfPrint_reestr_izv"),
         .caption = QStringLiteral("Печать реестров извещений "),
         .commandName = QStringLiteral("notices"),
         .dataset = QStringLiteral("dPrint_Reestr_Izv"),
         .dayCondition = QStringLiteral("DATA_SOST_PROT=:p_data_sost_prot"),
         .dayParam = QStringLiteral("p_data_sost_prot"),
         .periodCondition = QStringLiteral("DATA_SOST_PROT  between :p_date_reg1 and :p_date_reg2"),
         .notPrintedCondition = QStringLiteral(" AND P_PRN_IZV IS NULL"),
         .markProcedure = QStringLiteral("EDIT_REG_P_PRN_IZV"),
         .title = QStringLiteral("Реестр извещений о вызове на административную комиссию"),
         .helpNumber = 6,
         .columns = noticeColumns()},
    };
}

} // namespace

const QList<RegisterDescription> &registerDescriptions()
{
    // A function-local static is built once, on first call, and lives until exit, so references
    // and pointers into it stay valid.
    static const QList<RegisterDescription> descriptions = makeDescriptions();
    return descriptions;
}

// Linear search in list order. Each entry matches on either its window class or its command name,
// and the first match wins.
const RegisterDescription *registerDescription(const QString &name)
{
    for (const RegisterDescription &d : registerDescriptions())
        if (d.className == name || d.commandName == name)
            return &d;
    return nullptr;
}

ReportLayout registerLayout(const RegisterDescription &description)
{
    ReportLayout layout;
    // A4 landscape, width by height in millimetres.
    layout.pageSize = {297, 210};
    layout.margins = {10, 10, 10, 10};
    layout.dataset = description.dataset;
    // The printable width places the date and the organisation line flush with the right edge.
    const double width = layout.printableSize().width();

    ReportBand title{ReportBand::Kind::Title, 9, {}};
    ReportObject titleText;
    titleText.name = QStringLiteral("mTitle");
    titleText.text = description.title;
    // The title box spans x 3 to 277, in a band 9 mm high.
    titleText.rect = {3, 0, 274, 9};
    titleText.fontSize = 14;
    titleText.bold = true;
    titleText.color = Qt::white;
    titleText.background = QColor(0x00, 0x80, 0x80);
    titleText.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    title.objects << titleText;

    ReportBand pageHeader{ReportBand::Kind::PageHeader, 5, {}};
    ReportObject date;
    date.name = QStringLiteral("mDate");
    date.text = QStringLiteral("[Date]");
    // The date sits in the last 51 mm of the printable width.
    date.rect = {width - 51, 0, 51, 5};
    date.fontSize = 8;
    date.alignment = Qt::AlignRight | Qt::AlignVCenter;
    pageHeader.objects << date;

    // Header objects are 21 mm high inside a 24 mm band. Data cells fill their 5 mm band.
    ReportBand header{ReportBand::Kind::ColumnHeader, 24, {}};
    ReportBand data{ReportBand::Kind::Data, 5, {}};
    double x = 1;
    for (const RegisterColumn &c : description.columns) {
        // Zero-width columns such as PR_RASS are skipped without advancing x, so the printed
        // columns stay contiguous.
        if (c.width <= 0)
            continue;
        ReportObject h;
        // Object names come from the field name, so they stay distinct as long as the column
        // fields are distinct.
        h.name = QStringLiteral("mHeader_") + c.field;
        h.text = c.headerLines.join(QLatin1Char('\n'));
        h.rect = {x, 0, c.width, 21};
        h.fontSize = 8;
        h.bold = true;
        h.background = QColor(204, 244, 255);
        h.frame = true;
        h.shadow = true;
        h.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        header.objects << h;

        ReportObject cell;
        cell.name = QStringLiteral("m") + c.field;
        cell.kind = ReportObject::Kind::Field;
        // A Field object's text is the dataset column it shows, not literal text.
        cell.text = c.field;
        cell.format = c.format;
        cell.rect = {x, 0, c.width, 5};
        cell.fontSize = 8;
        cell.frame = true;
        // The row number cell is shaded and centred like a header. Money cells are right-aligned.
        // All other cells keep the default alignment.
        if (c.field == QLatin1String("NN")) {
            cell.background = QColor(220, 255, 255);
            cell.shadow = true;
            cell.alignment = Qt::AlignHCenter | Qt::AlignTop;
        } else if (c.format == kMoney) {
            cell.alignment = Qt::AlignRight | Qt::AlignTop;
        }
        data.objects << cell;
        // For protocols, NN covers 1 to 13 mm, N_PROTOKOL covers 13 to 33, and so on across the
        // sheet.
        x += c.width;
    }

    ReportBand footer{ReportBand::Kind::PageFooter, 8, {}};
    ReportObject pageNumber;
    pageNumber.name = QStringLiteral("mPage");
    pageNumber.text = QStringLiteral("Страница [Page#] из [TotalPages#]");
    pageNumber.rect = {0, 3, 50, 5};
    pageNumber.fontSize = 8;
    footer.objects << pageNumber;
    ReportObject org;
    org.name = QStringLiteral("mName_Org");
    // RegisterPrint::layout finds this object by the name mName_Org and replaces this text with
    // the parameter's value.
    org.text = QStringLiteral("@Name_Prog_OutDoc");
    // Takes the rest of the line to the right of the 50 mm page-number box.
    org.rect = {50, 3, width - 50, 5};
    org.fontSize = 8;
    org.alignment = Qt::AlignRight | Qt::AlignTop;
    footer.objects << org;

    // Bands are listed top to bottom in the order the sheet uses.
    layout.bands = {title, pageHeader, header, data, footer};
    return layout;
}

} // namespace zelvar::documents
