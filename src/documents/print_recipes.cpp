/*
 * Builds the table of printing recipes that tells the renderer, for each document kind, which
 * placeholders to replace, in what order and where the values come from. Shared placeholder groups
 * are joined into each recipe's lists. makeRecipes builds the whole table once and appends the
 * offender words to every list at the end; printRecipes keeps the table in a function-local
 * static. printRecipe finds a kind's recipe by a linear search, and placeholders picks the list
 * for a case's category and form.
 */
#include "documents/print_recipes.h"

namespace zelvar::documents {

namespace {

// The groups the procedures share, each in its own order.
const QStringList kDate{"@dp", "@mes", "@year"};
// Filled by the hearing() pair: the date parts in the same order as kDate, then "@time".
const QStringList kHearing{"@dp_r", "@mes_r", "@year_r", "@time"};
const QStringList kNames{"@narushit_io", "@narushit_tp", "@narushit_vp", "@narushit_ip", "@narushit_rp", "@narushit_dp"};
const QStringList kPerson{"@dtr_mr",       "@adrmg",        "@adrreg",       "@dlg_mr_ua_tel",
                          "@doc",          "@family_io_dp", "@family_io_ip", "@family_io_rp"};
const QStringList kEntity{"@naimur", "@inn",   "@kpp", "@ua_tel", "@rs",   "@ks",
                          "@bank",   "@okonx", "@bic", "@ogrn",   "@okpo", "@ul_okato"};
const QStringList kPayee{"@KBK",    "@Naim_Poluchat", "@Inn_Poluchat", "@Kpp_Poluchat", "@Schet",
                         "@OKATO",  "@Bik_Bank",      "@Naim_Bank",    "@KS"};
// join keeps every copy of a placeholder, so a name in two groups, like "@upolnom_rp" here and in
// kOfficialDeclined, appears twice in a recipe that joins both.
const QStringList kOfficial{"@podrazdelen", "@upolnom_rp"};
const QStringList kOfficialDeclined{"@podrazdelen_rp", "@podrazdelen_dp", "@upolnom_rp"};
const QStringList kCommission{"@Naim_AdmK2", "@Naim_AdmK", "@Gorod", "@Naim_Zakon_KoAP", "@Adress_AdmK", "@telephon"};
// Written with the commission's lists: the members present.
const QStringList kMembers{"@User_AdmK", "@User_rp_AdmK"};
// The words that fit the offender, for every document.
const QStringList kSubjectWords{"@lico_ip", "@lico_rp", "@lico_dp", "@lico_tp", "@projiv"};
// Part of podved's order for every form, but only a card-form addition (cardOnly) for the
// decision.
const QStringList kRevision{"@Nom_ReshenRevision", "@Data_ReshenRevision", "@Soderg_ReshenRevision", "@Naim_UpolnomRevision"};

// Concatenates the groups in the order given and drops nothing, so where a group stands in the
// call sets its place in the procedure's order.
QStringList join(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList &part : parts)
        all += part;
    return all;
}

// Builds a Text argument; the names passed are plain ASCII, which the Latin-1 conversion keeps
// unchanged.
RecipeArgument text(const char *argument, const char *placeholder)
{
    return {QString::fromLatin1(argument), ArgumentUse::Text, QString::fromLatin1(placeholder)};
}
// A DateGroup argument fills the fixed kDate group, so it carries no placeholder of its own.
RecipeArgument dateGroup(const char *argument) { return {QString::fromLatin1(argument), ArgumentUse::DateGroup, {}}; }
// The pair that fills kHearing; recipes put it in front of their other arguments.
QList<RecipeArgument> hearing()
{
    return {{QStringLiteral("D_Rass"), ArgumentUse::HearingDate, {}}, {QStringLiteral("T_Rass"), ArgumentUse::HearingTime, {}}};
}
// The one argument that fills "@adrmg" from the chosen address; izv, receipt and covering share
// it.
RecipeArgument payerAddress() { return {QStringLiteral("Adress_Plat"), ArgumentUse::PayerAddress, QStringLiteral("@adrmg")}; }

QList<PrintRecipe> makeRecipes()
{
    QList<PrintRecipe> r;

    PrintRecipe izv;
    izv.procedure = QStringLiteral("Print_Opred_Izv_Word");
    // Each id is served by the first recipe that lists it; the ids across this table are all
    // distinct, so the order of the recipes does not decide any lookup.
    izv.kinds = {0};
    izv.listForm = true;
    izv.order = join({kHearing, kDate, kNames, kPerson, kOfficial, kEntity,
                      {"@nn_izv", "@data_rass_prot", "@Naim_AdmK2", "@Naim_AdmK", "@Adress_AdmK", "@Telephon", "@Gorod"},
                      kMembers, {"@stat_narush", "@Naim_Zakon_KoAP", "@sostnarushen"}});
    izv.listDate = QStringLiteral("DATA_PAST_PROT");
    // D_Rass is read twice: as the hearing date for kHearing, and again as a short date for
    // "@data_rass_prot".
    izv.arguments = hearing() + QList<RecipeArgument>{dateGroup("D_Opred"), payerAddress(),
                                                      {QStringLiteral("D_Rass"), ArgumentUse::ShortDate, QStringLiteral("@data_rass_prot")}};
    // NameOrEmpty: an article that is not found prints as empty, while a found empty name keeps
    // the placeholder.
    izv.articleRule = ArticleRule::NameOrEmpty;
    // Each role is filled from the card argument named here; roles a recipe does not set are left
    // as empty strings.
    izv.chairman = QStringLiteral("FIO_Opred");
    izv.deputy = QStringLiteral("FIO_Izv");
    r << izv;

    PrintRecipe istreb;
    istreb.procedure = QStringLiteral("Print_Opred_Istreb_Word");
    istreb.kinds = {1};
    istreb.order = join({kDate, {"@Nom_Opred_Istreb", "@stat_narush", "@N_Delo"}, kMembers, kCommission, {"@NN", "@data_Prot"},
                         kNames, kPerson, kEntity, {"@Soderg_Istreb", "@Subject_Istreb", "@Dop_Doc_Istreb"}});
    istreb.arguments = {dateGroup("tempD_Opred_Istreb"), text("Nom_Opred_Istreb", "@Nom_Opred_Istreb"),
                        text("SODERG_Istreb", "@Soderg_Istreb"), text("Subject_Istreb", "@Subject_Istreb"),
                        text("Dop_Doc_Istreb", "@Dop_Doc_Istreb")};
    istreb.chairman = QStringLiteral("FIO_Opred");
    istreb.birthMarked = true;
    r << istreb;

    PrintRecipe otlogen;
    otlogen.procedure = QStringLiteral("Print_Opred_Otlogen_Word");
    // Kinds 2 and 22 print from the same order and arguments.
    otlogen.kinds = {2, 22};
    otlogen.order = join({kHearing, kDate, {"@Nom_Opred"}, kNames, {"@Naim_AdmK2", "@Naim_AdmK", "@Adress_AdmK", "@Gorod"},
                          kMembers, {"@reshen_opred", "@sostnarushen", "@comment_otlogen"}, kOfficialDeclined,
                          {"@stat_narush", "@Naim_Zakon_KoAP"}});
    // The number argument writes "@Nom_Opred", the placeholder several recipes fill from their own
    // number arguments.
    otlogen.arguments = hearing() + QList<RecipeArgument>{dateGroup("tempD_Opred_Otlogen"), text("Nom_Opred_Otlogen", "@Nom_Opred"),
                                                          text("COMMENT_OTLOGEN", "@comment_otlogen")};
    // NameOrKeep: only a non-empty article name replaces "@stat_narush"; any other result leaves
    // the placeholder in the document.
    otlogen.articleRule = ArticleRule::NameOrKeep;
    otlogen.chairman = QStringLiteral("FIO_Opred");
    r << otlogen;

    PrintRecipe vozvrat;
    vozvrat.procedure = QStringLiteral("Print_Opred_Vozvrat_Word");
    vozvrat.kinds = {3};
    vozvrat.order = join({kDate, kNames, {"@adrmg"}, kOfficialDeclined,
                          {"@Nom_Opred", "@Obosnov_Vozvr", "@Naim_AdmK2", "@Adress_AdmK", "@Telephon", "@Gorod"}, kMembers});
    vozvrat.arguments = {dateGroup("D_Opred"), text("Nomer_Opred_Vozvr", "@Nom_Opred"), text("Obosnov_Vozvr", "@Obosnov_Vozvr")};
    vozvrat.chairman = QStringLiteral("FIO_Predsedatel");
    r << vozvrat;

    PrintRecipe podved;
    podved.procedure = QStringLiteral("Print_Opred_Podved_Word");
    // Three kinds share this recipe; kRevision is in its plain order, so those placeholders are
    // replaced in both forms.
    podved.kinds = {4, 11, 17};
    podved.order = join({kDate, {"@Nom_Opred", "@stat_narush", "@N_Delo"}, kMembers, kCommission, {"@NN", "@data_Prot"}, kNames,
                         {"@narushit"}, kPerson, kEntity, {"@Soderg_Podved", "@Naim_Podved"}, kRevision});
    podved.arguments = {dateGroup("tempD_Opred_Podved"), text("Nom_Opred_Podved", "@Nom_Opred"),
                        text("SODERG_PODVED", "@Soderg_Podved"), text("Naim_Podved", "@Naim_Podved")};
    podved.chairman = QStringLiteral("FIO_Opred");
    podved.birthMarked = true;
    r << podved;

    // The decision: the order differs for a legal entity.
    const QStringList postHead = join({{"@sostnarushen", "@obst_narush", "@obst_smjag", "@stat_narush"}, kPayee,
                                       {"@post", "@prot", "@NN", "@data_Prot"}, kDate, kOfficial, kNames});
    // Both decision orders start with postHead and differ after it: the entity order puts kEntity
    // first and leaves out person items such as "@sem", "@zp" and "@igdv".
    PrintRecipe post;
    post.procedure = QStringLiteral("Print_Post_Word");
    post.kinds = {5, 8, 9, 14, 15, 16};
    post.listForm = true;
    // The only recipe here that warns about missing underlined bookmarks; OfficePrinter reads this
    // flag through the kind's recipe.
    post.missingBookmarksTold = true;
    post.order = postHead
                 + join({{"@dtr_mr", "@adrmg", "@adrreg", "@dlg_mr_ua_tel", "@inn", "@ogrn", "@sem", "@zp", "@igdv", "@doc",
                          "@vid_nakazan", "@UIN", "@st_prec", "@2narushit_rp", "@2stat_narush", "@family_io_dp",
                          "@family_io_ip", "@family_io_rp", "@data_post"},
                         kMembers, kCommission, {"@Pr_yavka"}});
    post.entityOrder = postHead
                       + join({kEntity,
                               {"@narushit", "@dtr_mr", "@adrmg", "@dlg_mr_ua_tel", "@doc", "@vid_nakazan", "@UIN", "@st_prec",
                                "@2narushit", "@2stat_narush", "@family_io_dp", "@family_io_ip", "@family_io_rp", "@data_post"},
                               kMembers, kCommission, {"@Pr_yavka"}});
    // Added after the order only in the card form, as placeholders does with cardOnly.
    post.cardOnly = kRevision;
    // Appended once both orders exist, so they end alike before the offender words from the last
    // loop of makeRecipes.
    post.order += QStringList{"@otm_post", "@otm_data_post"};
    post.entityOrder += QStringList{"@otm_post", "@otm_data_post"};
    post.listDate = QStringLiteral("DATA_POST");
    // A legal entity's list form takes its date group from DATA_RASS_PROT instead of DATA_POST.
    post.entityListDate = QStringLiteral("DATA_RASS_PROT");
    post.cardDate = QStringLiteral("DATA_POST");
    post.articleRule = ArticleRule::NameOrEmpty;
    post.chairman = QStringLiteral("FIO_Predsedatel");
    post.secretary = QStringLiteral("FIO_Secretar");
    post.birthMarked = true;
    post.membersClearedInList = true;
    r << post;

    // A shared base with no procedure or kinds; only its copies, privod and ispravlen, are added
    // to the table, so printRecipe never returns the base itself.
    PrintRecipe privodHead;
    privodHead.order = join({kDate, {"@Nom_Opred", "@stat_narush", "@N_Delo"}, kMembers, kCommission, {"@NN", "@data_Prot"},
                             kNames, kPerson, kEntity});
    privodHead.chairman = QStringLiteral("FIO_Opred");
    privodHead.birthMarked = true;

    // The copy takes order, chairman and birthMarked from the base; the += below extends this
    // copy's order only.
    PrintRecipe privod = privodHead;
    privod.procedure = QStringLiteral("Print_Opred_Privod_Word");
    privod.kinds = {6};
    privod.order += QStringList{"@User_Privod", "@Naim_Ispolnitel", "@d_old", "@m_old", "@y_old", "@t_old",
                                "@d_new",      "@m_new",           "@y_new", "@t_new"};
    privod.arguments = {dateGroup("tempD_Opred_Privod"), text("Nom_Opred_Privod", "@Nom_Opred"), text("User_Privod", "@User_Privod"),
                        text("Ispolnitel_Privod", "@Naim_Ispolnitel")};
    r << privod;

    PrintRecipe ispravlen = privodHead;
    ispravlen.procedure = QStringLiteral("Print_Opred_Ispravlen_Word");
    ispravlen.kinds = {25};
    ispravlen.order += QStringList{"@Soderg_Ispravlen", "@Opred_Ispravlen"};
    ispravlen.arguments = {dateGroup("tempD_Opred_Ispravlen"), text("Nom_Opred_Ispravlen", "@Nom_Opred"),
                           text("Soderg_Ispravlen", "@Soderg_Ispravlen"), text("Opred_Ispravlen", "@Opred_Ispravlen")};
    r << ispravlen;

    PrintRecipe prekr;
    prekr.procedure = QStringLiteral("Print_Post_prekr_Ispoln_Word");
    prekr.kinds = {21};
    prekr.order = join({kDate, {"@post_prekr_ispoln", "@stat_narush", "@N_Delo", "@post", "@data_post", "@prot", "@data_Prot"},
                        kMembers, kCommission, {"@NN"}, kNames, {"@narushit"}, kPerson, kEntity, {"@soderg_prekr", "@osnovan_prekr"}});
    prekr.arguments = {dateGroup("tempD_Post_Prekr_Ispoln"), text("Nom_Opred_Prekr_Ispoln", "@post_prekr_ispoln"),
                       text("Soderg_Prekr_Ispoln", "@soderg_prekr"), text("Osnovan_Prekr", "@osnovan_prekr")};
    // An empty "@post" becomes 6 spaces and an empty "@data_post" 12, the same counts in both
    // forms.
    prekr.blanks = {{QStringLiteral("@post"), 6, 6}, {QStringLiteral("@data_post"), 12, 12}};
    prekr.chairman = QStringLiteral("FIO_Opred");
    prekr.birthMarked = true;
    r << prekr;

    PrintRecipe otvod;
    otvod.procedure = QStringLiteral("Print_Opred_Otvod_Word");
    otvod.kinds = {24};
    otvod.order = join({kDate, {"@Nom_Opred"}, kNames, {"@Naim_AdmK2", "@Naim_AdmK", "@Adress_AdmK", "@Gorod"}, kMembers,
                        {"@Reshen_Otvod", "@stat_narush", "@N_Delo", "@Naim_Zakon_KoAP", "@Data_Zayavlen_Otvod",
                         "@Zayavitel_Otvod", "@User_Otvod", "@Soderg_Otvod"}});
    // The application date is a DateTime argument, so "@Data_Zayavlen_Otvod" gets date and time as
    // dd.MM.yyyy HH:mm.
    otvod.arguments = {dateGroup("tempD_Opred_Otvod"),
                       text("Nom_Opred_Otvod", "@Nom_Opred"),
                       text("Reshen_Otvod", "@Reshen_Otvod"),
                       {QStringLiteral("tempD_Zayavlen_Otvod"), ArgumentUse::DateTime, QStringLiteral("@Data_Zayavlen_Otvod")},
                       text("Zayavitel_Otvod", "@Zayavitel_Otvod"),
                       text("FIO_Otvod", "@User_Otvod"),
                       text("Osnovan_Otvod", "@Soderg_Otvod")};
    otvod.chairman = QStringLiteral("FIO_Opred");
    r << otvod;

    PrintRecipe protocol;
    protocol.procedure = QStringLiteral("Print_Doc_Prot_Rass_Word");
    protocol.kinds = {7};
    protocol.listForm = true;
    protocol.order = join({{"@stat_narush", "@N_Delo"}, kMembers, kCommission,
                           {"@NN", "@post", "@data_post", "@prot", "@data_Prot"}, kDate, kNames, kPerson, kEntity,
                           {"@sostnarushen", "@vid_nakazan", "@Pr_yavka", "@Vid_Doc", "@pr_vina_vp", "@otvody_hodat"}});
    // Added only in the card form, so printing from the case file leaves these placeholders
    // unreplaced.
    protocol.cardOnly = join({kOfficial, {"@sem", "@zp", "@igdv"}});
    protocol.listDate = QStringLiteral("DATA_RASS_PROT");
    protocol.cardDate = QStringLiteral("DATA_RASS_PROT");
    // "@data_post" is padded with 12 spaces in the list form but 10 in the card form.
    protocol.blanks = {{QStringLiteral("@post"), 6, 6}, {QStringLiteral("@data_post"), 12, 10}};
    protocol.chairman = QStringLiteral("FIO_Predsedatel");
    protocol.secretary = QStringLiteral("FIO_Secretar");
    // The birth mark goes into "@dtr_mr" only in the card form here, unlike the recipes that set
    // birthMarked.
    protocol.birthMarkedInCard = true;
    // The only recipe with the Examined table, as inventory is the only one with Inventory.
    protocol.table = RecipeTable::Examined;
    r << protocol;

    PrintRecipe receipt;
    receipt.procedure = QStringLiteral("Print_Izv_Kvit_Word");
    receipt.kinds = {12};
    receipt.listForm = true;
    receipt.order = join({kPayee, {"@narushit", "@adrmg", "@Naim_AdmK", "@Nomer_Post", "@Data_Post", "@Summ_Shtraf", "@UIN"}});
    receipt.arguments = {payerAddress()};
    // The commission's lists are not filled; title and inventory set the same.
    receipt.commission = false;
    r << receipt;

    PrintRecipe bailiffs;
    bailiffs.procedure = QStringLiteral("Print_Doc_SSP_Word");
    bailiffs.kinds = {13};
    bailiffs.listForm = true;
    bailiffs.order = join({kDate,
                           {"@Narushitel_rp", "@AdressMg", "@dtr_mr", "@data_rojden", "@m_rojden", "@Naim_AdmK_rp", "@Naim_AdmK2",
                            "@Naim_AdmK", "@Adress_AdmK", "@Telephon", "@Nomer_Post", "@Data_Post", "@Summ_Shtraf", "@Naim_SSP_dp",
                            "@Naim_SSP", "@FIO_Rukovod_dp", "@FIO_Rukovod", "@IO_Rukovod", "@Dolgn_Rukovod_dp", "@Adress_SSP",
                            "@N_FSSP"},
                           kMembers});
    // From the case file the letter carries the number of its formed
    // document, or room to write one by hand.
    bailiffs.blanks = {{QStringLiteral("@N_FSSP"), 10, 0}};
    bailiffs.listDate = QStringLiteral("DATA_PAST_PROT");
    // Nom_Doc_FSSP fills "@N_FSSP" in the card form; the blank above gives it 10 spaces in the
    // list form and a card count of 0.
    bailiffs.arguments = {dateGroup("D_Doc_FSSP"), text("Nom_Doc_FSSP", "@N_FSSP")};
    bailiffs.secretary = QStringLiteral("FIO_Secretar");
    r << bailiffs;

    PrintRecipe covering;
    covering.procedure = QStringLiteral("Print_Sopr_Post_Word");
    covering.kinds = {28};
    covering.order = join({kDate,
                           {"@N_Sopr_Post", "@stat_narush", "@Gorod", "@Naim_Zakon_KoAP", "@Naim_AdmK_rp", "@Naim_AdmK2",
                            "@Adress_AdmK", "@Telephon", "@Nomer_Post", "@Data_Post", "@Summ_Shtraf", "@Summ_prop",
                            "@family_io_dp", "@family_io_ip", "@family_io_rp", "@narushit", "@adrmg"},
                           kMembers});
    covering.arguments = {dateGroup("tempD_Sopr_Post"), text("N_Sopr_Post", "@N_Sopr_Post"), payerAddress()};
    covering.articleRule = ArticleRule::NameOrEmpty;
    covering.secretary = QStringLiteral("FIO_Secretar");
    r << covering;

    PrintRecipe title;
    title.procedure = QStringLiteral("Титульный лист дела об АП");
    title.kinds = {23};
    title.listForm = true;
    title.order = join({{"@N_Delo", "@D_Begin_Delo", "@D_End_Delo", "@Naim_AdmK2", "@Naim_AdmK", "@Adress_AdmK", "@Telephon",
                         "@Gorod", "@Naim_Zakon_KoAP", "@dtr_mr", "@adrmg", "@adrreg", "@dlg_mr_ua_tel", "@doc", "@stat_narush",
                         "@narushit", "@narushit_io", "@narushit_ip", "@narushit_rp", "@narushit_vp", "@narushit_tp"},
                        kEntity});
    // Both case dates are ShortDate arguments, each printed as dd.MM.yyyy.
    title.arguments = {{QStringLiteral("D_Begin_Delo"), ArgumentUse::ShortDate, QStringLiteral("@D_Begin_Delo")},
                       {QStringLiteral("D_End_Delo"), ArgumentUse::ShortDate, QStringLiteral("@D_End_Delo")}};
    title.commission = false;
    r << title;

    PrintRecipe inventory;
    inventory.procedure = QStringLiteral("Опись дела");
    inventory.kinds = {26};
    inventory.listForm = true;
    // The shortest order in the table: only these four names, plus the offender words from the
    // loop below, are replaced by name.
    inventory.order = {QStringLiteral("@N_Delo"), QStringLiteral("@Naim_AdmK2"), QStringLiteral("@Naim_AdmK"),
                       QStringLiteral("@Adress_AdmK")};
    inventory.commission = false;
    inventory.table = RecipeTable::Inventory;
    r << inventory;

    // Every recipe gets the offender words last. entityOrder gets them only when it is set,
    // because an empty entityOrder means order is used.
    for (PrintRecipe &recipe : r) {
        recipe.order += kSubjectWords;
        if (!recipe.entityOrder.isEmpty())
            recipe.entityOrder += kSubjectWords;
    }
    return r;
}

} // namespace

// Category 0 takes entityOrder when the recipe has one; the form then adds cardOnly or listOnly.
// For the decision in category 0 in the card form this gives entityOrder followed by kRevision; in
// category 1 in the list form it gives order alone, since the decision sets no listOnly.
QStringList PrintRecipe::placeholders(int category, bool card) const
{
    QStringList all = category == 0 && !entityOrder.isEmpty() ? entityOrder : order;
    all += card ? cardOnly : listOnly;
    return all;
}

const QList<PrintRecipe> &printRecipes()
{
    // Built on the first call and kept for the life of the program, so the pointers printRecipe
    // returns stay valid; C++ runs this initialization once even when first calls overlap.
    static const QList<PrintRecipe> recipes = makeRecipes();
    return recipes;
}

const PrintRecipe *printRecipe(int kind)
{
    // Linear search in table order; the first recipe listing the kind is returned.
    for (const PrintRecipe &recipe : printRecipes())
        if (recipe.kinds.contains(kind))
            return &recipe;
    // Null when no recipe lists the kind; OfficePrinter then underlines the bookmarks without
    // warnings.
    return nullptr;
}

} // namespace zelvar::documents
