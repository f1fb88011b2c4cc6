/*
 * Builds, once, the table of reference directories. Each entry gives a window class name, caption,
 * dataset, grid columns, how records are edited (a named dialog, Editor::InputBox or
 * Editor::None), the edit fields, a search field, the commands and a few flags. Small helpers turn
 * literal strings into columns, fields and lookups: identifiers are read as Latin-1, captions and
 * titles as UTF-8. directories() keeps the built list in a function-local static, and directory()
 * finds an entry by class name, returning a pointer into that list. A lookup ties a field to
 * another dataset, the field shown from it and, optionally, the directory class used to choose a
 * value.
 */
#include "reference/directory_description.h"

#include "reference/template_files.h"

namespace zelvar::reference {

namespace {

using S = QString;

// The arguments are the dataset to look in, the field shown from it, the class of the directory
// used to choose a value (empty by default, meaning none), and a flag that only the banks lookup
// sets.
LookupDescription lookupOf(const char *dataset, const char *result, const char *chooser = "", bool clear = false)
{
    return {S::fromLatin1(dataset), S::fromLatin1(result), S::fromLatin1(chooser), clear};
}

// A plain column: field, title and width in characters, with no lookup and no fixed list of items.
// The fifth member holds such a list, as the GROUP_OSNOVAN and NARUSHEN columns show.
ColumnDescription col(const char *field, const char *title, int chars)
{
    return {S::fromLatin1(field), S::fromUtf8(title), chars, {}, {}};
}

// A column whose shown value comes through the given lookup, as the subdivision, position and body
// columns use.
ColumnDescription lookupCol(const char *field, const char *title, int chars, const LookupDescription &lookup)
{
    return {S::fromLatin1(field), S::fromUtf8(title), chars, lookup, {}};
}

// The optional group collects fields under a shared heading. Only the FSSP entry uses it, putting
// its four head-of-office fields under "Руководитель"; an empty string means no group.
EditField text(const char *field, const char *label, const char *group = "")
{
    return {S::fromLatin1(field), S::fromUtf8(label), EditKind::Text, {}, {}, S::fromUtf8(group)};
}

// A multi-line text field, used for long names, reasons and grounds.
EditField memo(const char *field, const char *label)
{
    return {S::fromLatin1(field), S::fromUtf8(label), EditKind::Memo, {}, {}, {}};
}

EditField date(const char *field, const char *label)
{
    return {S::fromLatin1(field), S::fromUtf8(label), EditKind::Date, {}, {}, {}};
}

// The caller picks the kind. The abbreviation fields use EditKind::Choices, while GROUP_OSNOVAN
// and NARUSHEN use EditKind::Index.
EditField choices(const char *field, const char *label, EditKind kind, const QStringList &items)
{
    return {S::fromLatin1(field), S::fromUtf8(label), kind, items, {}, {}};
}

// A field whose value is picked through a lookup; the field name is the stored column, for example
// ID_SP_BANK.
EditField lookup(const char *field, const char *label, const LookupDescription &description)
{
    return {S::fromLatin1(field), S::fromUtf8(label), EditKind::Lookup, {}, description, {}};
}

// Shared by the GROUP_OSNOVAN column and its edit field in the TfSp_Stat_koAP entry, so both offer
// the same four entries in the same order.
const QStringList kGroupOsnovan = {
    S::fromUtf8("Подготовка к рассмотрению дел об АП"),
    S::fromUtf8("Рассмотрение дела об АП"),
    S::fromUtf8("Решение о пересмотре постановления"),
    S::fromUtf8("Исполнение постановлений по делам об АП"),
};

// Settlement-type abbreviations offered for PUNKT_SOCR.
const QStringList kPunktSocr = {S::fromUtf8("г."), S::fromUtf8("г.о."), S::fromUtf8("р-н"), S::fromUtf8("ст-ца"),
                                S::fromUtf8("х."), S::fromUtf8("пос."), S::fromUtf8("р-д"), S::fromUtf8("с/з"),
                                S::fromUtf8("с/т"), S::fromUtf8("с.")};

// Street-type abbreviations offered for STREET_SOCR.
const QStringList kStreetSocr = {S::fromUtf8("ул."), S::fromUtf8("пер."), S::fromUtf8("пр-т"), S::fromUtf8("проезд")};

// The command set of the two _SYS directories: Choose only.
constexpr int kSystem = Choose;

// Entries use designated initializers, which must follow the declaration order of
// DirectoryDescription; members left out keep their defaults. The lookups below are defined once
// and reused by several entries.
QList<DirectoryDescription> build()
{
    // Used by the subdivision column and field of TfSp_Upolnom; chosen through TfSp_Podrazdelen.
    const LookupDescription units = lookupOf("dSp_Podrazdelen", "NAIM_PODRAZDELEN", "TfSp_Podrazdelen");
    // Used by the position column and field of TfSp_Upolnom_Org.
    const LookupDescription orgPosts = lookupOf("dSp_Dolgnost_Org", "NAIM", "TfSp_Dolgnost_Org");
    const LookupDescription bodies = lookupOf("dSp_ORG", "NAIM_ORG", "TfSp_Org");
    // The only lookup with the fourth flag set; used by the bank field of TfSp_Poluchat.
    const LookupDescription banks = lookupOf("dSp_Bank", "NAIM", "TfSp_Bank", true);
    // Names no chooser class; the matching TfSp_Dolgnost_AdmK_SYS entry below has Editor::None and
    // only Choose.
    const LookupDescription admkPosts = lookupOf("dSp_Dolgnost_AdmK_SYS", "NAIM");

    QList<DirectoryDescription> list;
    // Relies on the default commands and flags; edited through its own dialog class.
    list << DirectoryDescription{
        .className = S("TfSp_Stat"),
        .caption = S::fromUtf8("Статьи административного кодекса"),
        .dataset = S("dSp_Stat"),
        .columns = {col("NAIM_ST", "Наименование", 60), col("NAIM_ST_SOCR", "Сокращенное обозначение", 20)},
        .dialogClass = S("TfAdd_Sp_Stat"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование статьи"),
        .fields = {text("NAIM_ST", "Полное наименование "), text("NAIM_ST_SOCR", "Сокращенное наименование")},
        .searchField = S("NAIM_ST"),
    };
    // This is the directory that the commission composition window opens to add members. Its
    // commands are listed explicitly, and the commission position is picked through the admkPosts
    // lookup.
    list << DirectoryDescription{
        .className = S("TfSp_AdmK"),
        .caption = S::fromUtf8("Справочник членов административной комиссии"),
        .dataset = S("dSp_AdmK"),
        .columns = {col("FAM_AK", "Фамилия", 18), col("NAME_AK", "Имя", 14), col("OTCH_AK", "Отчество", 16),
                    col("Naim_Dolgn", "Должность ", 36), col("DN", "Дата начала участия", 14),
                    col("DK", "Дата окончания участия", 14)},
        .dialogClass = S("TfAdd_Sp_AdmK"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование члена административной комиссии"),
        .fields = {text("FAM_AK", "Фамилия"), text("NAME_AK", "Имя"), text("OTCH_AK", "Отчество"),
                   text("FAM_AK_RP", "Фамилия в родит. падеже"), date("DN", "Дата начала участия в комиссии"),
                   date("DK", "Дата окончания участия в комиссии"), lookup("DOLGN", "Должность в комиссии", admkPosts)},
        .searchField = S("FAM_AK"),
        .commands = Choose | Add | Edit | Delete | Filter | Help | Reread,
    };
    // Besides the name it stores a genitive form, which appears only in the dialog and not in the
    // grid.
    list << DirectoryDescription{
        .className = S("TfSp_Podrazdelen"),
        .caption = S::fromUtf8("Справочник подразделений"),
        .dataset = S("dSp_Podrazdelen"),
        .columns = {col("NAIM_PODRAZDELEN", "Наименование", 60)},
        .dialogClass = S("TfAdd_Sp_Podrazdelen"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование подразделений и служб "),
        .fields = {text("NAIM_PODRAZDELEN", "Наименование"),
                   text("NAIM_PODRAZDELEN_RP", "Наименование подразделения в родит. падеже")},
        .searchField = S("NAIM_PODRAZDELEN"),
    };
    // The subdivision appears both as a lookup column and as a lookup field, both through units.
    list << DirectoryDescription{
        .className = S("TfSp_Upolnom"),
        .caption = S::fromUtf8("Уполномоченные лица"),
        .dataset = S("dSp_Upolnom"),
        .columns = {col("FAM_U", "Фамилия", 18), col("NAME_U", "Имя", 14), col("OTCH_U", "Отчество", 16),
                    lookupCol("ID_SP_PODRAZDELEN", "Подразделение", 36, units)},
        .dialogClass = S("TfAdd_Sp_Upolnom"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование уполномоченного лица"),
        .fields = {text("FAM_U", "Фамилия"), text("NAME_U", "Имя"), text("OTCH_U", "Отчество"),
                   text("FAM_U_RP", "Фамилия в родит. падеже"),
                   lookup("ID_SP_PODRAZDELEN", "Наименование подразделения", units)},
        .searchField = S("FAM_U"),
    };
    // Edited through an input box, so no dialog class or dialog caption is given; the field labels
    // end with colons.
    list << DirectoryDescription{
        .className = S("TfSp_Org"),
        .caption = S::fromUtf8("Справочник органов, из которых поступают решения по делам об АП"),
        .dataset = S("dSp_ORG"),
        .columns = {col("NAIM_ORG", "Наименование органа", 50), col("ADRESS_ORG", "Адрес", 40)},
        .editor = Editor::InputBox,
        .fields = {text("NAIM_ORG", "Наименование органа:"), text("ADRESS_ORG", "Адрес:")},
        .searchField = S("NAIM_ORG"),
    };
    // Also an input-box directory, with a single field.
    list << DirectoryDescription{
        .className = S("TfSp_Dolgnost_Org"),
        .caption = S::fromUtf8("Справочник должностей"),
        .dataset = S("dSp_Dolgnost_Org"),
        .columns = {col("NAIM", "Наименование должности", 50)},
        .editor = Editor::InputBox,
        .fields = {text("NAIM", "Наименование должности:")},
        .searchField = S("NAIM"),
    };
    // The class name and the dataset name differ here (TfSp_Upolnom_Org and dSp_Upolnom_Rass). Two
    // lookups give the position and the authorised body.
    list << DirectoryDescription{
        .className = S("TfSp_Upolnom_Org"),
        .caption = S::fromUtf8("Должностные лица, принимающие решения по делам об АП"),
        .dataset = S("dSp_Upolnom_Rass"),
        .columns = {col("FAM_U", "Фамилия", 18), col("NAME_U", "Имя", 14), col("OTCH_U", "Отчество", 16),
                    lookupCol("ID_SP_DOLGN_ORG", "Должность", 24, orgPosts),
                    lookupCol("ID_SP_ORG", "Уполномоченный орган", 36, bodies)},
        .dialogClass = S("TfAdd_Sp_Upolnom_Org"),
        .dialogCaption = S::fromUtf8("Добавить/редактировать"),
        .fields = {text("FAM_U", "Фамилия"), text("NAME_U", "Имя"), text("OTCH_U", "Отчество"),
                   text("FAM_U_RP", "Фамилия в родит. падеже"), lookup("ID_SP_DOLGN_ORG", "Должность", orgPosts),
                   lookup("ID_SP_ORG", "Орган", bodies)},
        .searchField = S("FAM_U"),
    };
    // The abbreviation is chosen from kStreetSocr.
    list << DirectoryDescription{
        .className = S("TfSp_Street"),
        .caption = S::fromUtf8("Справочник улиц"),
        .dataset = S("dSp_Street"),
        .columns = {col("NAIM_STREET", "Наименование", 40), col("STREET_SOCR", "Сокращенное обозначение", 14)},
        .dialogClass = S("TfAdd_Sp_Street"),
        .dialogCaption = S::fromUtf8("Справочник улиц"),
        .fields = {text("NAIM_STREET", "Наименование "),
                   choices("STREET_SOCR", "Сокращенное обозначение", EditKind::Choices, kStreetSocr)},
        .searchField = S("NAIM_STREET"),
    };
    // The abbreviation is chosen from kPunktSocr.
    list << DirectoryDescription{
        .className = S("TfSp_Punkt"),
        .caption = S::fromUtf8("Справочник населенных пунктов"),
        .dataset = S("dSp_Punkt"),
        .columns = {col("NAIM_PUNKT", "Наименование", 40), col("PUNKT_SOCR", "Сокращенное обозначение", 14)},
        .dialogClass = S("TfAdd_Sp_Punkt"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование населенного пункта"),
        .fields = {text("NAIM_PUNKT", "Наименование населенного пункта"),
                   choices("PUNKT_SOCR", "Сокращенное обозначение", EditKind::Choices, kPunktSocr)},
        .searchField = S("NAIM_PUNKT"),
    };
    // Sets no search field, shows the ID column, drops Filter and Reread from its commands and
    // sets iconButtons.
    list << DirectoryDescription{
        .className = S("TfSp_Doc"),
        .caption = S::fromUtf8("Справочник документов, удостоверяющих личность"),
        .dataset = S("dSp_Doc"),
        .columns = {col("ID", "ID док-та", 8), col("NAIM_DOC", "Наименование документа", 48),
                    col("KOD_DOC", "Код док-та", 8)},
        .dialogClass = S("TfAdd_Sp_Doc"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование вида документа"),
        .fields = {text("NAIM_DOC", "Наименование документа"), text("KOD_DOC", "Код документа ")},
        .commands = Choose | Add | Edit | Delete | Help,
        .iconButtons = true,
    };
    // The dataset name is written with an upper-case "SP" prefix, and entries are matched by this
    // exact string.
    list << DirectoryDescription{
        .className = S("TfSp_Nationality"),
        .caption = S::fromUtf8("Справочник стран"),
        .dataset = S("dSP_Nationality"),
        .columns = {col("NAME", "Название страны", 40), col("KOD", "Код страны", 10)},
        .dialogClass = S("TfAdd_Sp_Nationality"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование страны гражданства"),
        .fields = {text("NAME", "Название страны"), text("KOD", "Код страны (3 символа) ")},
        .searchField = S("NAME"),
    };
    // Choosing is switched off. The OKATO field is shown under the title ОКТМО, the name is a
    // memo, and the bank is picked through the banks lookup.
    list << DirectoryDescription{
        .className = S("TfSp_Poluchat"),
        .caption = S::fromUtf8("Получатели платежей (штрафов за административные правонарушения)"),
        .dataset = S("dSp_Poluchat"),
        .columns = {col("ID", "ID записи", 7), col("KGRB", "Код администратора дохода", 15),
                    col("NAIM_POLUCHAT", "Получатель платежей (штрафов)", 48),
                    col("NSCHET", "Номер счета получателя платежа (штрафа)", 25), col("OKATO", "ОКТМО", 12)},
        .dialogClass = S("TfAdd_Sp_Poluchat"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование получателя платежей (штрафов)"),
        .fields = {memo("NAIM_POLUCHAT", "Наименование"), text("INN", "ИНН"), text("KPP", "КПП"),
                   text("NSCHET", "Номер счета"), text("OKATO", "ОКТМО"), text("KGRB", "Код администратора доходов "),
                   lookup("ID_SP_BANK", "Банк  получателя", banks)},
        .searchField = S("NAIM_POLUCHAT"),
        .chooseEnabled = false,
    };
    // The directory through which the banks lookup chooses.
    list << DirectoryDescription{
        .className = S("TfSp_Bank"),
        .caption = S::fromUtf8("Справочник банков"),
        .dataset = S("dSp_Bank"),
        .columns = {col("ID", "ID записи", 7), col("NAIM", "Наименование банка получателя платежей (штрафов)", 50),
                    col("BIK", "БИК банка", 12)},
        .dialogClass = S("TfAdd_Sp_Bank"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование банка получателя "),
        .fields = {text("NAIM", "Наименование"), text("BIK", "БИК"), text("KS", "Номер счета")},
        .searchField = S("NAIM"),
    };
    // Choosing is switched off; the grid shows the code first while the dialog asks for the name
    // first.
    list << DirectoryDescription{
        .className = S("TfSp_KBK"),
        .caption = S::fromUtf8("Справочник кодов бюджетной классификации (КБК)"),
        .dataset = S("dSp_KBK"),
        .columns = {col("KBK", "Код бюджетной классификации", 24), col("NAIM", "Наименование КБК", 50)},
        .dialogClass = S("TfAdd_Sp_KBK"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование КБК"),
        .fields = {text("NAIM", "Полное наименование "), text("KBK", "КБК")},
        .searchField = S("NAIM"),
        .chooseEnabled = false,
    };
    // Both the GROUP_OSNOVAN column and its Index field take their entries from kGroupOsnovan.
    list << DirectoryDescription{
        .className = S("TfSp_Stat_koAP"),
        .caption = S::fromUtf8("Справочник оснований для прекращения дела об АП (статьи КоАП РФ)"),
        .dataset = S("dSP_Stat_koAP"),
        .columns = {col("NAIM_ST", "Наименование", 50), col("NAIM_ST_SOCR", "Сокращенное обозначение", 18),
                    ColumnDescription{S("GROUP_OSNOVAN"), S::fromUtf8("Группировка основания"), 30, {}, kGroupOsnovan}},
        .dialogClass = S("TfAdd_Sp_Stat_koAP"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование"),
        .fields = {text("NAIM_ST", "Полное наименование "), text("NAIM_ST_SOCR", "Сокращенное наименование"),
                   choices("GROUP_OSNOVAN", "Группировка основания для прекращения дела об АП", EditKind::Index,
                           kGroupOsnovan)},
        .searchField = S("NAIM_ST"),
    };
    // Like TfSp_Doc: no search field, reduced commands and icon buttons.
    list << DirectoryDescription{
        .className = S("TfSp_Doc_Rass"),
        .caption = S::fromUtf8("Справочник типовых документов, используемых при рассмотрении дела"),
        .dataset = S("dSp_Doc_Rass"),
        .columns = {col("NAIM_DOC_RASS", "Наименование документа", 70)},
        .dialogClass = S("TfAdd_Sp_Doc_Rass"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование документа"),
        .fields = {memo("NAIM_DOC_RASS", "Наименование документа")},
        .commands = Choose | Add | Edit | Delete | Help,
        .iconButtons = true,
    };
    // Choosing is switched off; the reason is a memo and the ground is a single line.
    list << DirectoryDescription{
        .className = S("TfSp_pr_Otlogen_Rass"),
        .caption = S::fromUtf8("Причины отложения рассмотрения дела об АП "),
        .dataset = S("dSp_Pr_Otlogen_Rass"),
        .columns = {col("ID", "ID записи", 7), col("NAIM", "Причина отложения рассмотрения дела об АП", 50),
                    col("OSNOVAN", "Основание (статья КоАП, др.)", 24)},
        .dialogClass = S("TfAdd_Sp_pr_Otlogen_Rass"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование"),
        .fields = {memo("NAIM", "Причина отложения рассмотрения"), text("OSNOVAN", "Основание (ст. КоАП, др.)")},
        .searchField = S("NAIM"),
        .chooseEnabled = false,
    };
    // Same layout as the previous entry, also with choosing switched off.
    list << DirectoryDescription{
        .className = S("TfSp_Obst_Otyag"),
        .caption = S::fromUtf8("Обстоятельства, отягчающие административную ответственность"),
        .dataset = S("dSp_Obst_Otyag"),
        .columns = {col("ID", "ID записи", 7), col("NAIM", "Содержание", 56),
                    col("OSNOVAN", "Основание (статья КоАП, др.)", 24)},
        .dialogClass = S("TfAdd_Sp_Obst_Otyag"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование"),
        .fields = {memo("NAIM", "Обстоятельства, смягчающие или отягчающие ответственность"),
                   text("OSNOVAN", "Основание (ст. КоАП, др.)")},
        .searchField = S("NAIM"),
        .chooseEnabled = false,
    };
    // The last four fields form the "Руководитель" group through the third argument of text().
    list << DirectoryDescription{
        .className = S("TfSp_SSP"),
        .caption = S::fromUtf8("Справочник органов ФССП"),
        .dataset = S("dSp_SSP"),
        .columns = {col("ID", "ID записи", 7),
                    col("NAIM_SSP", "Наименование органа федеральной службы судебных приставов", 50),
                    col("ADRESS_SSP", "Юридический адрес", 40)},
        .dialogClass = S("TfAdd_Sp_SSP"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование органа ССП"),
        .fields = {text("NAIM_SSP", "Наименование органа ССП"), text("ADRESS_SSP", "Юридический адресс"),
                   text("DOLGN_RUKOVOD", "Наименование должности:", "Руководитель"),
                   text("FAM_RUKOVOD", "Фамилия:", "Руководитель"), text("NAME_RUKOVOD", "Имя:", "Руководитель"),
                   text("OTCH_RUKOVOD", "Отчество:", "Руководитель")},
        .searchField = S("NAIM_SSP"),
    };
    // The class name begins with "TfSP" in upper case, and lookups compare class names exactly.
    list << DirectoryDescription{
        .className = S("TfSP_Osnovan_okonchan_IP"),
        .caption = S::fromUtf8("Справочник оснований окончания ИП"),
        .dataset = S("dSP_Osnovan_okonchan_IP"),
        .columns = {col("OSNOVAN_OKONCH_IP", "Основание окончания исполнительного производства", 70)},
        .dialogClass = S("TfAdd_SP_Osnovan_okonchan_IP"),
        .dialogCaption = S::fromUtf8("Ввод/редактирование основания прекращения ИП"),
        .fields = {memo("OSNOVAN_OKONCH_IP", "Основание окончания исполнительного производства")},
        .searchField = S("OSNOVAN_OKONCH_IP"),
    };
    // A read-only system list: no editor and only Choose. It also serves as the source of the
    // admkPosts lookup.
    list << DirectoryDescription{
        .className = S("TfSp_Dolgnost_AdmK_SYS"),
        .caption = S::fromUtf8("_SYS Справочник должностей, входящих в административную комиссию"),
        .dataset = S("dSp_Dolgnost_AdmK_SYS"),
        .columns = {col("ID", "ID записи", 7), col("NAIM", "Наименование должности административной комиссии", 44),
                    col("NAIM_SVAZ", "Идентификатор вставки шаблона для печати", 22)},
        .editor = Editor::None,
        .commands = kSystem,
    };
    // A read-only system list over the dStatus_Delo dataset.
    list << DirectoryDescription{
        .className = S("TfSp_Status_Delo_SYS"),
        .caption = S::fromUtf8("_SYS Справочник статусов дела об АП"),
        .dataset = S("dStatus_Delo"),
        .columns = {col("ID", "ID статуса", 7), col("LEVEL", "Уровень", 8), col("NAIM", "Наименование статуса", 36),
                    col("DESCRIPTION", "Описание", 50)},
        .editor = Editor::None,
        .commands = kSystem,
    };
    // A read-only list that still allows Filter and Help; the template entry looks up document
    // kinds through it.
    list << DirectoryDescription{
        .className = S("TfSp_Vid_Doc_Delo"),
        .caption = S::fromUtf8("Вид документов дела об АП (SYS)"),
        .dataset = S("dSp_Vid_Doc_Delo"),
        .columns = {col("ID", "ID документа", 8), col("NAME", "Наименование вида документа", 60)},
        .editor = Editor::None,
        .searchField = S("NAME"),
        .commands = Choose | Filter | Help,
    };
    // The templates of the documents: their files live in the shared data
    // folder, the list says for which kind of document and subject each is.
    EditField file = text("FILE_NAME", "Имя файла шаблона");
    // Two buttons are attached to the file-name field, one handled by addNewTemplateFile and one
    // by chooseTemplateFile.
    file.buttons = {{S::fromUtf8("Добавить новый файл шаблона"), S("btnAddFile"), addNewTemplateFile},
                    {S::fromUtf8("Выбрать файл шаблона из списка имеющихся в программе"), S("btnChooseFile"), chooseTemplateFile}};
    // The NARUSHEN column shows three short labels, and its Index field offers three long ones in
    // the same order. An extra command opens the template file for editing.
    list << DirectoryDescription{
        .className = S("TfTemplet"),
        .caption = S::fromUtf8("Список шаблонов выходных документов"),
        .dataset = S("dTemplet"),
        .columns = {col("ID", "Уникальный номер (ID)  шаблона", 12),
                    ColumnDescription{S("NARUSHEN"), S::fromUtf8("Субъект право - нарушения"), 10, {},
                                      {S::fromUtf8("ЮЛ"), S::fromUtf8("ДЛ"), S::fromUtf8("ФЛ")}},
                    col("NAME", "Наименование шаблона", 50), col("FILE_NAME", "Имя файла шаблона", 30)},
        .dialogClass = S("TfAddTemplet"),
        .dialogCaption = S::fromUtf8("Добавить/Редактировать"),
        .fields = {text("NAME", "Название шаблона"), file,
                   lookup("ID_VID_DOC_DELO", "Вид документа ", lookupOf("dSp_Vid_Doc_Delo", "NAME", "TfSp_Vid_Doc_Delo")),
                   choices("NARUSHEN", "Применять шаблон для печати документа субъекта правонарушения", EditKind::Index,
                           {S::fromUtf8("Юридическое лицо (ЮЛ)"), S::fromUtf8("Должностное лицо (ДЛ)"),
                            S::fromUtf8("Физическое лицо (ФЛ)")})},
        .searchField = S("NAME"),
        .extraCommands = {{S::fromUtf8("Открыть файл шаблона для редактирования"), S("actOpenTemplet"), openTemplateForEditing}},
    };
    return list;
}

} // namespace

const QList<DirectoryDescription> &directories()
{
    // Built on the first call and kept for the whole run, so references and pointers into it stay
    // valid; C++ makes this first initialisation thread-safe.
    static const QList<DirectoryDescription> list = build();
    return list;
}

const DirectoryDescription *directory(const QString &className)
{
    // A linear, case-sensitive search that returns the first entry with that class name, or
    // nullptr if none matches.
    for (const DirectoryDescription &d : directories())
        if (d.className == className)
            return &d;
    return nullptr;
}

} // namespace zelvar::reference
