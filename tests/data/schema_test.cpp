// Every table, view, procedure and generator that the program touches
// exists with the columns and parameters it uses.
#include "data/database_creator.h"
#include "data/fb/error.h"
#include "data/script_executor.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

using namespace zelvar::test;
using zelvar::DatabaseCreator;
using zelvar::ScriptExecutor;

namespace {

// A relation name with the columns the program uses, held as one blank-separated string and split
// by words().
struct Relation
{
    const char *name;
    const char *columns;  // blank-separated, in order for views
};

// For tables only presence counts: each listed column must exist in any position, and further
// columns are allowed.
const Relation kTables[] = {
    {"STATUS_DELO", "ID NAIM LEVEL DESCRIPTION"},
    {"SP_VID_DOC_DELO", "ID NN_PAGE NAME ID_STATUS_DELO"},
    {"SP_PODRAZDELEN", "ID NAIM_PODRAZDELEN NAIM_PODRAZDELEN_RP"},
    {"SP_UPOLNOM", "ID FAM_U NAME_U OTCH_U FAM_U_RP ID_SP_PODRAZDELEN"},
    {"SP_DOLGN_ADMK", "ID NAIM NAIM_RP NAIM_SVAZ"},
    {"SP_ADMK", "ID FAM_AK NAME_AK OTCH_AK FAM_AK_RP DOLGN DN DK"},
    {"SP_ORG", "ID NAIM_ORG ADRESS_ORG"},
    {"SP_DOLGN_ORG", "ID NAIM NAIM_RP"},
    {"SP_UPOLNOM_ORG", "ID FAM_U NAME_U OTCH_U FAM_U_RP ID_SP_ORG ID_SP_DOLGN_ORG"},
    {"SP_SSP", "ID NAIM_SSP ADRESS_SSP DOLGN_RUKOVOD FAM_RUKOVOD NAME_RUKOVOD OTCH_RUKOVOD"},
    {"SP_KBK", "ID KBK NAIM"},
    {"SP_STAT", "ID NAIM_ST NAIM_ST_SOCR ID_SP_KBK"},
    {"SP_STAT_KOAP", "ID NAIM_ST NAIM_ST_SOCR ID_SP_KBK GROUP_OSNOVAN"},
    {"SP_OBST_OTYAG", "ID NAIM OSNOVAN"},
    {"SP_PR_OTLOGEN_RASS", "ID NAIM OSNOVAN"},
    {"SP_DOC_RASS", "ID NAIM_DOC_RASS"},
    {"SP_OSNOVAN_OKONCH_IP", "ID OSNOVAN_OKONCH_IP"},
    {"SP_BANK", "ID NAIM BIK KS"},
    {"SP_POLUCHAT", "ID NAIM_POLUCHAT KGRB INN KPP OKATO NSCHET ID_SP_BANK"},
    {"SP_DOC_PAY", "ID NAIM_DOC NAIM_DOC_SHORT"},
    {"SP_DOC", "ID NAIM_DOC KOD_DOC"},
    {"SP_NATIONALITY", "ID NAME KOD"},
    {"SP_PUNKT", "ID NAIM_PUNKT PUNKT_SOCR"},
    {"SP_STREET", "ID NAIM_STREET STREET_SOCR"},
    {"ZASEDAN_KOMISS", "ID N_KOMISS D_KOMISS"},
    {"STRUCTURE_KOMISS", "ID ID_ZASEDAN_KOMISS ID_SP_ZELVAR PARTICIPATION"},
    {"STRUCTURA", "ID ID_PARENT ID_ITEM STATE IMAGE_INDEX D_NACH D_KON"},
    {"ADRESS", "ID ID_PARENT NAIM STATE"},
    {"REG_POST", "ID NN STATUS_DELO N_PROTOKOL DATA_SOST_PROT DATA_PAST_PROT UPOLNOM NARUSHEN ID_SP_ST SOSTNARUSHEN PR_POVTOR_NARUSH ID_ZASEDAN_KOMISS DATA_KOMISS FAM NAME OTCH SEX DATA_ROJDEN M_ROJDEN NATIONALITY ADRESSMG ADRESSREG DOMTEL DOC PASP_SERIA PASP_NOMER PASP_DVIDACH PASP_VIDAN MESTO_RAB ADRESSMR DOLGNOST TEL SEM ZP IGDV INN OGRN IP_GISGMP NAIMUR ADRESSUR KPP RS BANK BIK KS OKATO_UL OKPO OKONH DATA_RASS_PROT PR_YAVKA_NARUSHIT PR_HODAT PR_RASS OBOSNOV_VOZVR VID_DOC NOMER_POST DATA_POST DATA_VRUCH_POST VID_NAKAZAN SUMM_SHTRAF COMENT_NARUSH ID_SP_OBST_OTYAG ID_SP_ST_KOAP COMENT_PREKR DOC_POST ID_SP_KBK ID_SP_POLUCHAT UIN PR_NEVZISK PR_OPLAT DATA_PLAT DATA_VVOD_PLAT PR_DOC_OPRED_IZV PR_PRINT_OPRED_IZV NOMER_IZV PR_DOC_PROT_RASS PR_PRINT_PROT_RASS PR_DOC_POST PR_PRINT_POST PR_IZV_KVIT PR_PRINT_IZV_KVIT PR_DOC_SSP PR_PRINT_DOC_SSP ID_SP_SSP P_PRN P_PRN_IZV"},
    {"DOC_DELO", "ID ID_REG TIP_DOC DATA_DOC N_DOC FILE PR_OTMENA PR_EDITED ID_STATUS_DELO"},
    {"OPRED_OTLOGEN", "ID ID_DOC_DELO PR_OTLOGEN COMMENT_OTLOGEN DATA_RASS_PROT_OLD DATA_RASS_PROT_NEW"},
    {"OTVOD", "ID ID_DOC_DELO ID_SP_ADMK SODERG_OTVOD PR_OTVOD ZAYAVITEL DATA_ZAYVLEN_OTVOD"},
    {"OUT_DOC", "ID ID_DOC_DELO VID_DOC N_DOC DATA_DOC SODERG_DOC ID_SP_UPOLNOM_ORG"},
    {"OTMENA_POST", "ID ID_DOC_DELO ID_REG ID_SP_ST COMENT_NARUSH ID_SP_ST_KOAP COMENT_PREKR SUMM_SHTRAF DATA_RASS_PROT VID_DOC NOMER_POST DATA_POST PR_RASS PR_OPLAT VID_NAKAZAN DATA_PLAT DATA_VVOD_PLAT DOC_POST NOMER_IZV"},
    {"OPRED_PODVED", "ID ID_DOC_DELO ID_SP_ORG SODERG_PODVED"},
    {"OPRED_ISTREBOVAN", "ID ID_DOC_DELO SODERG_ISTREB SUBJECT_ISTREB DOP_DOC_ISTREB"},
    {"OPRED_PRIVOD", "ID ID_DOC_DELO ID_SP_ORG USER_PRIVOD DATA_OPRED_OLD DATA_OPRED_NEW"},
    {"OPRED_ISPRAVLEN", "ID ID_DOC_DELO SODERG_ISPRAVLEN OPRED_ISPRAVLEN"},
    {"EDITED_DOC", "ID ID_OPRED_ISPRAVLEN ID_DOC_DELO"},
    {"IP", "ID ID_DOC_DELO DATA_IP NOM_IP DATA_OKONCH_IP ID_OSNOVAN_OKONCH_IP"},
    {"PAYMENTS", "ID ID_REG TIP_DOC DATA_PAY DATA_VVOD_PAY SUMM_PAY"},
    {"FILE_DOC", "ID ID_REG ICONFILE NAME FILE"},
    {"DOC_RASS", "ID ID_REG_POST ID_SP_RASS"},
    {"PARAMS", "ID NAME DESCRIPTION VALUE_PARAM EDITED SHOWING"},
    {"HELP", "ID TEXT"},
    {"SET_NAV", "ID NAME QUERY NASTR_GRID GR"},
    {"TEMPLET", "ID ID_VID_DOC_DELO NARUSHEN NAME FILE_NAME"},
};

// For views the list must match exactly and in order; the compiler joins the pieces of each
// string, so every piece but the last must end in a blank or two column names run together.
const Relation kViews[] = {
    {"SPISOK_REG_POST", "ID ID_STATUS NAIM_STATUS PR_PRINT_OPRED_IZV PR_PRINT_PROT_RASS PR_PRINT_POST PR_PRINT_IZV_KVIT "
                        "PR_PRINT_DOC_SSP NN N_PROTOKOL RESULT_RASS NOM DATA DATA_KOMISS NARUSHEN NAIMNARUSHITEL ADRESS "
                        "ID_SP_PODRAZDELEN NAIM_PODRAZDELEN ID_SP_UPOLNOM UPOLNOMFAMIO NAIM_ST_SOCR VID_NAKAZAN "
                        "SUMM_SHTRAF SUMM_PAYMENTS UIN ID_ZASEDAN_KOMISS N_D_KOMISS"},
    {"SPISOK_ALL_PROT", "ID NN N_PROTOKOL DATA_SOST_PROT DATA_PAST_PROT DATA_RASS_PROT DATA_KOMISS ID_PODRAZDELEN "
                        "PODRAZDELEN ID_UPULNOM UPULNOM NARUSHEN NAIMNARUSHITEL INN OGRN ADRESS ID_SP_ST NAIM_ST_SOCR "
                        "COMENT_NARUSH ID_SP_OBST_OTYAG PR_POVTOR_NARUSH VID_NAKAZAN SUMM_SHTRAF SUMM_PAYMENTS UIN "
                        "PR_NEVZISK ID_SP_ST_KOAP NAIM_ST_KOAP_SOCR COMENT_PREKR PR_RASS VID_DOC NOMER_POST DATA_POST "
                        "SOSTNARUSHEN"},
    {"SPISOK_ALL_DOC_DELO", "ID ID_REG NN ID_STAT NAIM_ST NAIM_ST_SOCR ID_PODRAZDELEN PODRAZDELEN ID_UPULNOM UPULNOM "
                            "TIP_DOC DATA_DOC N_DOC NAME PR_OTMENA"},
    {"SPISOK_ALL_OUT_DOC", "ID_DOC_DELO ID_REG N_DOC DATA_DOC SODERG_DOC ID_SP_UPOLNOM_ORG FIO_UPOLNOM_ORG ID_SP_ORG "
                           "NAIM_ORG ADRESS_ORG ID_SP_DOLGN_ORG NAIM_DOLGN_ORG"},
    {"SPISOK_PAYMENTS", "ID_REG NN NOMER_POST DATA_POST NARUSHEN NAIMNARUSHITEL ID_SP_ST NAIM_ST_SOCR ID_SP_KBK KBK "
                        "ID_DOC_PAY NAIM_DOC_PAY DATA_PAY DATA_VVOD_PAY SUMM_PAY"},
    {"JOURNAL_POST", "ID NN N_PROTOKOL DATA_SOST_PROT NARUSHEN POST_DOC NOMER_DOC PR_PRINT_POST"},
    {"PRINT_REESTR", "ID NN N_PROTOKOL DATA_SOST_PROT DATA_PAST_PROT UPOLNOM STAT NARUSHITEL ADRESS DATA_RASS_PROT "
                     "NOMER_POST SUMM_SHTRAF PR_RASS P_PRN"},
    {"PRINT_REESTR_IZV", "ID NN N_PROTOKOL DATA_SOST_PROT NARUSHITEL ADRESS DATA_RASS_PROT NOMER_IZV P_PRN_IZV"},
    {"SPISOK_ADMK", "ID FIO FIO_RP DOLGNOST NAIM_SVAZ"},
    {"SPISOK_ADMK_STRUCTURE_KOMISS", "ID ID_ZASEDAN_KOMISS ID_SP_ADMNK PARTICIPATION FIO FIO_RP DOLGNOST NAIM_SVAZ"},
    {"SPISOK_STRUCTURA", "ID ID_PARENT IMAGE_INDEX ID_ITEM NAIM"},
};

// A procedure with its input and output parameter names, each blank-separated; an empty string
// means no parameters, and "*" relaxes the check.
struct Procedure
{
    const char *name;
    const char *inputs;
    const char *outputs;
};

// Inputs of "*" accept exactly one input of any name; outputs of "*" skip the output check, and
// GET_SVED_NARUSHIT's outputs are checked further down instead.
const Procedure kProcedures[] = {
    {"CURENT_NN_REG_POST", "", "P_NN"},
    {"NEXT_NN_REG_POST", "", "P_NEXT_NN"},
    {"CURENT_NOMER_IZV", "", "P_NOMER_IZV"},
    {"NEXT_NN_REG_IZV", "", "P_NEXT_NN"},
    {"CURENT_N_KOMISS", "", "P_N_KOMISS"},
    {"NEXT_N_KOMISS", "", "P_N_KOMISS"},
    {"GET_DATA_OTLOGEN_RASS", "P_ID", "P_DATA_RASS_OLD P_DATA_RASS_NEW"},
    {"HEXTOINT", "*", "DEC_ST"},
    {"CHECK_DIGIT", "*", "KOD"},
    {"EDIT_CURENT_NN_REG_POST", "P_CUR_REG_NN", ""},
    {"EDIT_CURENT_NN_IZV", "P_CUR_NN_IZV", ""},
    {"EDIT_CURENT_N_KOMISS", "P_CUR_N_KOMISS", ""},
    {"EDIT_REG_P_PRN", "P_ID", ""},
    {"EDIT_REG_P_PRN_IZV", "P_ID", ""},
    {"GET_SVED_NARUSHIT", "P_ID", "*"},
    {"DELETE_DOC_DELO", "P_ID", ""},
    {"FORMATION_STRUCTURE_KOMISS", "PID_ZASEDAN_KOMISS", ""},
    {"ADD_STRUCTURA", "ID_PARENT ID_ITEM STATE IMAGE", "P_ID"},
    {"EDIT_STRUCTURA", "ID ID_PARENT ID_ITEM IMAGE", ""},
    {"DELETE_STRUCTURA", "ID", ""},
};

// Generator names that must exist, as one blank-separated string.
const char *kGenerators =
    "GEN_REG_POST_ID GEN_DOC_DELO_ID GEN_OPRED_OTLOGEN_ID GEN_OTVOD_ID GEN_OUT_DOC_ID GEN_OTMENA_POST_ID "
    "GEN_OPRED_PODVED_ID GEN_OPRED_ISTREBOVAN_ID GEN_OPRED_PRIVOD_ID GEN_OPRED_ISPRAVLEN_ID GEN_EDITED_DOC_ID GEN_IP_ID "
    "GEN_PAYMENTS_ID GEN_FILE_DOC_ID GEN_DOC_RASS_ID GEN_ZASEDAN_KOMISS_ID GEN_STRUCTURE_KOMISS_ID GEN_STRUCTURA_ID "
    "GEN_ADRESS_ID GEN_PARAMS_ID GEN_TEMPLET_ID GEN_SP_ADMK_ID GEN_SP_BANK_ID GEN_SP_DOC_ID GEN_SP_DOC_PAY_ID "
    "GEN_SP_DOC_RASS_ID GEN_SP_DOLGN_ORG_ID GEN_SP_KBK_ID GEN_SP_NATIONALITY_ID GEN_SP_OBST_OTYAG_ID GEN_SP_ORG_ID "
    "GEN_SP_OSNOVAN_OKONCH_IP_ID GEN_SP_PODRAZDELEN_ID GEN_SP_POLUCHAT_ID GEN_SP_PR_OTLOGEN_RASS_ID GEN_SP_PUNKT_ID "
    "GEN_SP_SSP_ID GEN_SP_STAT_ID GEN_SP_STAT_KOAP_ID GEN_SP_STREET_ID GEN_SP_UPOLNOM_ID GEN_SP_UPOLNOM_ORG_ID";

// Splits on single blanks and drops empty pieces, so "" gives an empty list and doubled blanks do
// no harm.
QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Reads the relation's columns from the system table in their stored order, trimming the
// blank-padded names; a missing relation gives an empty list.
QStringList relationColumns(fb::Attachment &att, const QString &relation)
{
    QStringList cols;
    for (const auto &row : run(att, QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                                   "where RDB$RELATION_NAME = :R order by RDB$FIELD_POSITION"),
                               {{"R", relation}}))
        cols << row[0].toString();
    return cols;
}

// type selects parameters by RDB$PARAMETER_TYPE, 0 for inputs and 1 for outputs, and the names
// come back trimmed in declared order.
QStringList procedureParameters(fb::Attachment &att, const QString &procedure, int type)
{
    QStringList params;
    for (const auto &row : run(att, QStringLiteral("select trim(RDB$PARAMETER_NAME) from RDB$PROCEDURE_PARAMETERS "
                                                   "where RDB$PROCEDURE_NAME = :P and RDB$PARAMETER_TYPE = :T "
                                                   "order by RDB$PARAMETER_NUMBER"),
                               {{"P", procedure}, {"T", type}}))
        params << row[0].toString();
    return params;
}

// Each listed table must exist as a table and hold every listed column.
TEST(Schema, TablesHaveTheirColumns)
{
    auto att = TestDatabase::instance().attach();
    for (const Relation &t : kTables) {
        const QString name = QString::fromLatin1(t.name);
        const QStringList actual = relationColumns(*att, name);
        // ASSERT stops the test at the first missing table, since checking its columns would only
        // repeat the same failure.
        ASSERT_FALSE(actual.isEmpty()) << "missing table " << t.name;
        for (const QString &c : words(t.columns))
            EXPECT_TRUE(actual.contains(c)) << t.name << "." << c.toStdString();
        // Only a row with a null RDB$VIEW_BLR is a table, so a view of the same name fails here.
        EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = :R "
                                              "and RDB$VIEW_BLR is null"),
                         {{"R", name}})
                      .toInt(),
                  1)
            << t.name << " is not a table";
    }
}

// Views are checked more strictly than tables, since column order is compared too, and each view
// must also run.
TEST(Schema, ViewsHaveExactlyTheirColumnsInOrder)
{
    auto att = TestDatabase::instance().attach();
    for (const Relation &v : kViews) {
        // QStringList equality compares count, order and spelling at once.
        EXPECT_EQ(relationColumns(*att, QString::fromLatin1(v.name)), words(v.columns)) << v.name;
        // and each can be read
        EXPECT_NO_THROW(run(*att, QStringLiteral("select first 1 * from %1").arg(QString::fromLatin1(v.name)))) << v.name;
    }
}

// Each procedure must exist once and take and give exactly the listed parameters in order, apart
// from the "*" cases.
TEST(Schema, ProceduresTakeAndGiveTheirParameters)
{
    auto att = TestDatabase::instance().attach();
    for (const Procedure &p : kProcedures) {
        const QString name = QString::fromLatin1(p.name);
        EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :P"),
                         {{"P", name}})
                      .toInt(),
                  1)
            << "missing procedure " << p.name;
        // With "*" only the number of inputs is fixed at one, and its name may change.
        if (QByteArray(p.inputs) != "*") {
            EXPECT_EQ(procedureParameters(*att, name, 0), words(p.inputs)) << p.name;
        } else {
            EXPECT_EQ(procedureParameters(*att, name, 0).size(), 1) << p.name;
        }
        if (QByteArray(p.outputs) != "*") {
            EXPECT_EQ(procedureParameters(*att, name, 1), words(p.outputs)) << p.name;
        }
    }
    // GET_SVED_NARUSHIT's outputs are open-ended, so only these offender fields are required, in
    // any order.
    const QStringList offender = procedureParameters(*att, QStringLiteral("GET_SVED_NARUSHIT"), 1);
    for (const char *c : {"FAM", "NAME", "OTCH", "SEX", "DATA_ROJDEN", "M_ROJDEN"})
        EXPECT_TRUE(offender.contains(QString::fromLatin1(c))) << c;
}

// All generator names are read in one query into a set, and each expected name is then looked up
// there.
TEST(Schema, GeneratorsExist)
{
    auto att = TestDatabase::instance().attach();
    QSet<QString> present;
    for (const auto &row : run(*att, QStringLiteral("select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS")))
        present.insert(row[0].toString());
    for (const QString &g : words(kGenerators))
        EXPECT_TRUE(present.contains(g)) << g.toStdString();
}

// Seeded rows and values that must be present in the created database.
TEST(Schema, SeedRowsTheProgramReliesOn)
{
    auto att = TestDatabase::instance().attach();
    EXPECT_EQ(scalar(*att, QStringLiteral("select VALUE_PARAM from PARAMS where NAME = 'Ver_DB'")).toString(),
              QStringLiteral("2.3.0"));
    EXPECT_EQ(scalar(*att, QStringLiteral("select VALUE_PARAM from PARAMS where NAME = 'Export_proc2'")).toString(),
              QStringLiteral("0"));
    // Statuses 0 and 1 must be seeded; the REG_POST rows these tests insert use status 0.
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from STATUS_DELO where ID in (0, 1)")).toInt(), 2);
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from SP_VID_DOC_DELO where ID in (23, 25, 26, 27)")).toInt(), 4);
    // every proceedings page 0..26 creates one kind, and every kind's status exists
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(distinct NN_PAGE) from SP_VID_DOC_DELO where NN_PAGE between 0 and 26")).toInt(), 27);
    // With the page count above, pages 0 to 26 are 27 values, so 27 distinct pages means every
    // page has a kind; no kind may name a status that is missing.
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from SP_VID_DOC_DELO V where V.ID_STATUS_DELO is not null and "
                                          "not exists (select 1 from STATUS_DELO S where S.ID = V.ID_STATUS_DELO)")).toInt(), 0);
    // HELP must hold text for each ID from 1 to 6.
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from HELP where ID between 1 and 6 and TEXT is not null")).toInt(), 6);
    EXPECT_GT(scalar(*att, QStringLiteral("select count(*) from SP_DOLGN_ADMK where NAIM_SVAZ starting with '@'")).toInt(), 0);
    EXPECT_GT(scalar(*att, QStringLiteral("select count(*) from TEMPLET")).toInt(), 0);
    // every navigator default holds a statement over its list
    for (const auto &row : run(*att, QStringLiteral("select ID, QUERY, NASTR_GRID, GR from SET_NAV"))) {
        // QUERY, NASTR_GRID and GR are taken as bytes, so a null or empty value in any row fails
        // and reports that row's ID.
        EXPECT_FALSE(row[1].toByteArray().isEmpty()) << "SET_NAV " << row[0].toInt();
        EXPECT_FALSE(row[2].toByteArray().isEmpty()) << "SET_NAV " << row[0].toInt();
        EXPECT_FALSE(row[3].toByteArray().isEmpty()) << "SET_NAV " << row[0].toInt();
    }
    // generators stand past the seeded keys
    EXPECT_GE(scalar(*att, QStringLiteral("select gen_id(GEN_PARAMS_ID, 0) from RDB$DATABASE")).toLongLong(),
              scalar(*att, QStringLiteral("select max(ID) from PARAMS")).toLongLong());
    // gen_id with a step of 0 reads the generator without moving it; standing at or above the
    // largest key means the next gen_id(..., 1) cannot repeat a seeded key, and coalesce lets an
    // empty TEMPLET compare against 0.
    EXPECT_GE(scalar(*att, QStringLiteral("select gen_id(GEN_TEMPLET_ID, 0) from RDB$DATABASE")).toLongLong(),
              scalar(*att, QStringLiteral("select coalesce(max(ID), 0) from TEMPLET")).toLongLong());
}

// A second case with the same NN is refused and leaves the count at one, while cases with a null
// NN may exist side by side.
TEST(Schema, CaseNumberBelongsToOneCaseOnly)
{
    auto att = TestDatabase::instance().attach();
    const QString add = QStringLiteral("insert into REG_POST (ID, NN, STATUS_DELO) values (gen_id(GEN_REG_POST_ID, 1), :NN, 0)");
    run(*att, add, {{"NN", 424242}});
    // The duplicate insert must fail as fb::Error.
    EXPECT_THROW(run(*att, add, {{"NN", 424242}}), fb::Error);
    EXPECT_EQ(scalar(*att, QStringLiteral("select count(*) from REG_POST where NN = 424242")).toInt(), 1);
    // cases not numbered yet do not clash
    run(*att, add, {{"NN", QVariant()}});
    run(*att, add, {{"NN", QVariant()}});
}

// A database of the previous schema version gets the constraint and the new
// version from the upgrade script, and keeps its old version while cases
// still share a number.
TEST(Schema, UpgradeScriptBringsTheLastVersionUp)
{
    // The script is read as UTF-8 from the scripts directory; a file that cannot be opened yields
    // an empty string, which the next line turns into a stopping failure.
    const QString script = [] {
        QFile f(DatabaseCreator::scriptsDirectory() + QStringLiteral("/upgrade/2.2.9_to_2.3.0.sql"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }();
    ASSERT_FALSE(script.isEmpty());
    fb::ConnectParams p;
    // The upgrade runs on its own database file in the temp folder, removed first so that create
    // starts from no file.
    p.database = tempFolder() + QStringLiteral("/upgrade.fdb");
    QFile::remove(p.database);
    // The creator must report success before anything is attached.
    ASSERT_TRUE(DatabaseCreator().create(p, false).ok());
    // Every step below works on this attachment, not on the shared test database.
    auto att = fb::Attachment::attach(p);
    // the database as the last version made it
    run(*att, QStringLiteral("alter table REG_POST drop constraint UQ_REG_POST_NN"));
    const QStringList newIndexes{QStringLiteral("IDX_DOC_DELO_REG_ID"), QStringLiteral("IDX_DOC_RASS_REG_ID"),
                                  QStringLiteral("IDX_FILE_DOC_REG_ID"), QStringLiteral("IDX_REG_POST_ST_ID"),
                                  QStringLiteral("IDX_PAYMENTS_DATA_PAY_DESC"), QStringLiteral("IDX_OUT_DOC_DOC_DESC")};
    for (const QString &index : newIndexes)
        run(*att, QStringLiteral("drop index ") + index);
    // Counts how many of the six indexes exist, adding 1 for each one found.
    const auto indexesMade = [&] {
        int made = 0;
        for (const QString &index : newIndexes)
            made += scalar(*att, QStringLiteral("select count(*) from RDB$INDICES where RDB$INDEX_NAME = :N"), {{"N", index}}).toInt();
        return made;
    };
    run(*att, QStringLiteral("update PARAMS set VALUE_PARAM = '2.2.9' where NAME in ('Ver_DB', 'Ver_Prog')"));
    // Two cases numbered 7 make the unique constraint impossible to add, so the first upgrade run
    // must fail.
    const QString add = QStringLiteral("insert into REG_POST (ID, NN, STATUS_DELO) values (gen_id(GEN_REG_POST_ID, 1), 7, 0) returning ID");
    // The first case's ID is not needed, since only the second is renumbered later.
    scalar(*att, add);
    const int second = scalar(*att, add).toInt();
    // A new ScriptExecutor is made on each call and runs the whole script over this test's
    // attachment.
    auto upgrade = [&] {
        ScriptExecutor executor;
        executor.useAttachment(att.get());
        return executor.run(script);
    };
    const auto version = [&] { return scalar(*att, QStringLiteral("select VALUE_PARAM from PARAMS where NAME = 'Ver_DB'")).toString(); };
    const auto constrained = [&] {
        return scalar(*att, QStringLiteral("select count(*) from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = 'UQ_REG_POST_NN'")).toInt() == 1;
    };

    EXPECT_FALSE(upgrade().ok());  // two cases numbered 7
    // The failed run must leave the constraint absent and the version at 2.2.9.
    EXPECT_FALSE(constrained());
    EXPECT_EQ(version(), QStringLiteral("2.2.9"));

    // Renumbering the second case to 8 removes the clash, so the second run can add the
    // constraint.
    run(*att, QStringLiteral("update REG_POST set NN = 8 where ID = :ID"), {{"ID", second}});
    EXPECT_TRUE(upgrade().ok());  // the indexes made by the first run are not made twice
    EXPECT_TRUE(constrained());
    // All six indexes must exist after the second run.
    EXPECT_EQ(indexesMade(), int(newIndexes.size()));
    // a case document's number takes a protocol number whole
    EXPECT_EQ(scalar(*att, QStringLiteral("select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS RF join RDB$FIELDS F "
                                          "on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME = 'DOC_DELO' "
                                          "and RF.RDB$FIELD_NAME = 'N_DOC'")).toInt(),
              scalar(*att, QStringLiteral("select F.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS RF join RDB$FIELDS F "
                                          "on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE where RF.RDB$RELATION_NAME = 'REG_POST' "
                                          "and RF.RDB$FIELD_NAME = 'N_PROTOKOL'")).toInt());
    // Both Ver_DB and Ver_Prog must end at the version DatabaseCreator declares.
    EXPECT_EQ(version(), QString::fromLatin1(DatabaseCreator::kSchemaVersion));
    EXPECT_EQ(scalar(*att, QStringLiteral("select VALUE_PARAM from PARAMS where NAME = 'Ver_Prog'")).toString(),
              QString::fromLatin1(DatabaseCreator::kSchemaVersion));
}

} // namespace
