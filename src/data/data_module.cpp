/*
 * Builds the shared datasets from one declaration table, links details to their masters, and acts
 * as the DataContext those datasets call for the connection, the two transactions and error
 * handling. connectDatabase attaches and opens a read-only read-committed transaction and a
 * concurrency write transaction; each connection and each drop of one bumps m_generation. On a
 * lost connection the handles are dropped and the user is asked whether to retry; a single-shot
 * timer then retries until connectDatabase succeeds, and cached pending changes are offered for
 * saving. Writes commit at once unless a unit of work is open between beginUnit and endUnit, which
 * snapshots each touched dataset's cache so a failed unit restores it. Helper reads commit-retain
 * the read transaction after each query, and the numbering helpers wrap fixed queries and
 * procedures.
 */
#include "data/data_module.h"
#include "data/application_title.h"
#include "data/checked_names.h"

#include "data/dataset_model.h"
#include "data/fb/attachment.h"
#include "data/fb/blob.h"
#include "data/fb/error.h"
#include "data/fb/statement.h"
#include "data/fb/transaction.h"

#include <QCoreApplication>
#include <algorithm>
#include <QGuiApplication>

namespace zelvar {

// The most recently constructed TDM; the destructor clears it only if it still points at that
// instance.
TDM *TDM::s_instance = nullptr;

namespace {

// Binds each map entry to the statement parameter of the same name, so the map's order does not
// matter.
void bindParams(fb::Statement &st, const QVariantMap &params)
{
    for (auto it = params.begin(); it != params.end(); ++it)
        st.setParam(it.key(), it.value());
}

using W = Dataset::Write;
constexpr Dataset::Writes kIUD = W::CanInsert | W::CanUpdate | W::CanDelete;
constexpr Dataset::Writes kIU = W::CanInsert | W::CanUpdate;
constexpr Dataset::Writes kID = W::CanInsert | W::CanDelete;
constexpr Dataset::Writes kU = W::CanUpdate;
constexpr Dataset::Writes kNone = W::NoWrites;

// Bit values combined with | in the flags column of kDatasets, for example KeyOnCreate | FetchAll
// is 5; declareDatasets tests each bit separately.
enum Flag {
    None = 0,
    KeyOnCreate = 1,      // the key is taken when the row is created
    ChangedOnly = 2,      // updates carry only the changed columns
    FetchAll = 4,         // all rows are fetched when opened
    RecordLimited = 8,    // reads FIRST(:Cnt_Grid) rows
};

// Every shared dataset, in declaration order (the order in which pending
// changes are offered after a lost connection).
struct DatasetDeclaration
{
    const char *name;
    const char *select;
    const char *table;      // where writes go; nullptr for read-only
    // Passed with the table to setTable; some writable tables declare it nullptr, such as
    // dSpisok_Structura, dSet_nav and dSp_Vid_Doc_Delo.
    const char *generator;
    Dataset::Writes writes;
    // Bits of Flag.
    int flags;
    // Name of the master dataset, looked up case-insensitively in the second pass of
    // declareDatasets; nullptr when the dataset has no master.
    const char *master;
    // Handed to setMaster unchanged; dPayments is the only declaration with a nonzero value.
    int masterDelay;
    // "COLUMN=PARAM;...": what a new detail row takes from the master's
    // parameters (its foreign key to the master's row).
    const char *masterLink;
};

// The order of this table becomes m_order, which also fixes the order of the save offers in
// Close_ds and of closing in Close_ds and the destructor. Names must differ ignoring case, since
// m_byName keys them lowercased and a later duplicate would replace the earlier entry.
const DatasetDeclaration kDatasets[] = {
    {"dSpisok_Reg_Post", "select first :cnt_grid * from SPISOK_REG_POST order by ID desc", nullptr, nullptr, kNone, RecordLimited, nullptr, 0, nullptr},
    {"dReg_post", "select * from REG_POST where ID = :ID", "REG_POST", "GEN_REG_POST_ID", kIUD, ChangedOnly, "dSpisok_Reg_Post", 0, nullptr},
    // The pick lists of earlier texts are read only when one opens (the
    // article is given then), not on every move of the case list.
    {"dSostNarushen", "select SOSTNARUSHEN from REG_POST where ID_SP_ST = :ID_SP_ST and SOSTNARUSHEN <> '' order by ID desc", nullptr, nullptr, kNone, None, nullptr, 0, nullptr},
    {"dComent_Prekr", "select COMENT_PREKR from REG_POST where ID_SP_ST = :ID_SP_ST and COMENT_PREKR <> '' order by ID desc", nullptr, nullptr, kNone, None, nullptr, 0, nullptr},
    {"dPasp_Vidan", "select distinct PASP_VIDAN from REG_POST where PASP_VIDAN <> '' order by 1", nullptr, nullptr, kNone, None, nullptr, 0, nullptr},
    {"dPayments", "select * from PAYMENTS where ID_REG = :MAS_ID order by DATA_PAY, ID", "PAYMENTS", "GEN_PAYMENTS_ID", kIUD, FetchAll, "dReg_post", 1000, "ID_REG=MAS_ID"},
    {"dDoc_Delo", "select * from DOC_DELO where ID_REG = :MAS_ID and PR_OTMENA is null order by ID", "DOC_DELO", "GEN_DOC_DELO_ID", kIUD, KeyOnCreate | FetchAll, "dReg_post", 0, "ID_REG=MAS_ID"},
    {"dOpred_Otlogen", "select * from OPRED_OTLOGEN where ID_DOC_DELO = :MAS_ID", "OPRED_OTLOGEN", "GEN_OPRED_OTLOGEN_ID", kIU, FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dOtvod", "select * from OTVOD where ID_DOC_DELO = :MAS_ID", "OTVOD", "GEN_OTVOD_ID", kIU, FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dOut_Doc", "select * from OUT_DOC where ID_DOC_DELO = :MAS_ID", "OUT_DOC", "GEN_OUT_DOC_ID", kIU, KeyOnCreate | FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dOtmena_Post", "select * from OTMENA_POST where ID_DOC_DELO = :MAS_ID", "OTMENA_POST", "GEN_OTMENA_POST_ID", kIU, KeyOnCreate | ChangedOnly | FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dOpred_Podved", "select * from OPRED_PODVED where ID_DOC_DELO = :MAS_ID", "OPRED_PODVED", "GEN_OPRED_PODVED_ID", kIU, FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dOpred_Istrebovan", "select * from OPRED_ISTREBOVAN where ID_DOC_DELO = :MAS_ID", "OPRED_ISTREBOVAN", "GEN_OPRED_ISTREBOVAN_ID", kIU, FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dOpred_Privod", "select * from OPRED_PRIVOD where ID_DOC_DELO = :MAS_ID", "OPRED_PRIVOD", "GEN_OPRED_PRIVOD_ID", kIU, FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dOpred_Ispravlen", "select * from OPRED_ISPRAVLEN where ID_DOC_DELO = :MAS_ID", "OPRED_ISPRAVLEN", "GEN_OPRED_ISPRAVLEN_ID", kIU, FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dIP", "select * from IP where ID_DOC_DELO = :MAS_ID", "IP", "GEN_IP_ID", kIU, FetchAll, "dDoc_Delo", 0, "ID_DOC_DELO=MAS_ID"},
    {"dEdited_Doc", "select * from EDITED_DOC where ID_OPRED_ISPRAVLEN = :MAS_ID", "EDITED_DOC", "GEN_EDITED_DOC_ID", kIUD, FetchAll, "dOpred_Ispravlen", 0, "ID_OPRED_ISPRAVLEN=MAS_ID"},
    {"dDoc_Rass", "select * from DOC_RASS where ID_REG_POST = :MAS_ID order by ID", "DOC_RASS", "GEN_DOC_RASS_ID", kIUD, FetchAll, "dReg_post", 0, "ID_REG_POST=MAS_ID"},
    // The files' contents are streamed on demand (TDM::readBlobTo), never
    // held in the rows: a case may carry files of any size.
    {"dFile_Doc", "select ID, ID_REG, cast(ICONFILE as blob sub_type binary) ICONFILE, NAME, "
                  "octet_length(\"FILE\") FILE_SIZE from FILE_DOC where ID_REG = :MAS_ID order by ID", "FILE_DOC", "GEN_FILE_DOC_ID", kID, None, "dReg_post", 0, "ID_REG=MAS_ID"},
    {"dStructura", "select * from STRUCTURA where ID = :UPOLNOM", "STRUCTURA", "GEN_STRUCTURA_ID", kIUD, None, "dReg_post", 0, nullptr},
    // The composition of the current case's meeting: it follows the record,
    // which a new meeting chosen on the card changes before the list does.
    {"dSPISOK_ADMK_STRUCTURE_KOMISS", "select ID, ID_ZASEDAN_KOMISS, ID_SP_ADMNK, PARTICIPATION, FIO, FIO_RP, DOLGNOST, NAIM_SVAZ "
                                      "from SPISOK_ADMK_STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :MAS_ID_ZASEDAN_KOMISS order by ID",
     nullptr, nullptr, kNone, FetchAll, "dReg_post", 0, nullptr},
    {"dSpisok_All_Prot", "select first :cnt_grid * from SPISOK_ALL_PROT order by ID desc", nullptr, nullptr, kNone, RecordLimited, nullptr, 0, nullptr},
    {"dSpisok_All_Doc_Delo", "select first :cnt_grid * from SPISOK_ALL_DOC_DELO order by ID desc", nullptr, nullptr, kNone, RecordLimited, nullptr, 0, nullptr},
    {"dSpisok_All_Out_Doc", "select first :cnt_grid * from SPISOK_ALL_OUT_DOC order by ID_DOC_DELO desc", nullptr, nullptr, kNone, RecordLimited, nullptr, 0, nullptr},
    {"dSpisok_Payments", "select first :cnt_grid * from SPISOK_PAYMENTS order by DATA_PAY desc", nullptr, nullptr, kNone, RecordLimited, nullptr, 0, nullptr},
    {"dJournal_Post", "select first :cnt_grid * from JOURNAL_POST order by ID desc", nullptr, nullptr, kNone, RecordLimited, nullptr, 0, nullptr},
    {"dPrint_Reestr", "select * from PRINT_REESTR order by NN", nullptr, nullptr, kNone, FetchAll, nullptr, 0, nullptr},
    {"dPrint_Reestr_Izv", "select * from PRINT_REESTR_IZV order by NN", nullptr, nullptr, kNone, FetchAll, nullptr, 0, nullptr},
    {"dSpisok_Komiss", "select ID, N_KOMISS, D_KOMISS from ZASEDAN_KOMISS order by ID desc", "ZASEDAN_KOMISS", "GEN_ZASEDAN_KOMISS_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSTRUCTURE_KOMISS", "select ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION from STRUCTURE_KOMISS where ID_ZASEDAN_KOMISS = :MAS_ID order by ID", "STRUCTURE_KOMISS", "GEN_STRUCTURE_KOMISS_ID", kIUD, FetchAll, "dSpisok_Komiss", 0, "ID_ZASEDAN_KOMISS=MAS_ID"},
    {"dSpisok_Structura", "select ID, ID_PARENT, IMAGE_INDEX, ID_ITEM, NAIM from SPISOK_STRUCTURA order by ID_PARENT", "SPISOK_STRUCTURA", nullptr, kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSpisok_Structura2", "select S.ID, S.ID_PARENT, S.IMAGE_INDEX, S.ID_ITEM, S.NAIM, P.NAIM_PODRAZDELEN from SPISOK_STRUCTURA S "
                           "left join SP_UPOLNOM U on U.ID = S.ID_ITEM left join SP_PODRAZDELEN P on P.ID = U.ID_SP_PODRAZDELEN "
                           "where S.IMAGE_INDEX <> 13 order by S.NAIM", nullptr, nullptr, kNone, FetchAll, nullptr, 0, nullptr},
    {"dAdress", "select * from ADRESS order by ID_PARENT", "ADRESS", "GEN_ADRESS_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dParams", "select * from PARAMS where SHOWING = 1 order by ID", "PARAMS", "GEN_PARAMS_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSet_nav", "select * from SET_NAV order by ID", "SET_NAV", nullptr, kU, FetchAll, nullptr, 0, nullptr},
    {"dHelp", "select * from HELP order by ID", nullptr, nullptr, kNone, FetchAll, nullptr, 0, nullptr},
    {"dTemplet", "select * from TEMPLET order by ID_VID_DOC_DELO, NARUSHEN", "TEMPLET", "GEN_TEMPLET_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dStatus_Delo", "select * from STATUS_DELO order by ID", nullptr, nullptr, kNone, FetchAll, nullptr, 0, nullptr},
    {"dSp_Vid_Doc_Delo", "select * from SP_VID_DOC_DELO order by ID", "SP_VID_DOC_DELO", nullptr, kU, FetchAll, nullptr, 0, nullptr},
    {"dSp_Dolgnost_AdmK_SYS", "select * from SP_DOLGN_ADMK order by ID", nullptr, nullptr, kNone, FetchAll, nullptr, 0, nullptr},
    {"dSpisok_Admk", "select * from SPISOK_ADMK order by FIO", nullptr, nullptr, kNone, FetchAll, nullptr, 0, nullptr},
    // reference directories
    {"dSp_AdmK", "select * from SP_ADMK order by FAM_AK, NAME_AK", "SP_ADMK", "GEN_SP_ADMK_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Upolnom", "select * from SP_UPOLNOM order by FAM_U, NAME_U", "SP_UPOLNOM", "GEN_SP_UPOLNOM_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSp_Podrazdelen", "select * from SP_PODRAZDELEN order by NAIM_PODRAZDELEN", "SP_PODRAZDELEN", "GEN_SP_PODRAZDELEN_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSp_Doc", "select * from SP_DOC order by NAIM_DOC", "SP_DOC", "GEN_SP_DOC_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSp_Punkt", "select * from SP_PUNKT order by NAIM_PUNKT", "SP_PUNKT", "GEN_SP_PUNKT_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSp_Street", "select * from SP_STREET order by NAIM_STREET", "SP_STREET", "GEN_SP_STREET_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSp_Stat", "select * from SP_STAT order by NAIM_ST_SOCR", "SP_STAT", "GEN_SP_STAT_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSP_Stat_koAP", "select * from SP_STAT_KOAP order by GROUP_OSNOVAN, NAIM_ST_SOCR", "SP_STAT_KOAP", "GEN_SP_STAT_KOAP_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSp_KBK", "select * from SP_KBK order by KBK", "SP_KBK", "GEN_SP_KBK_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_SSP", "select * from SP_SSP order by NAIM_SSP", "SP_SSP", "GEN_SP_SSP_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Poluchat", "select * from SP_POLUCHAT order by NAIM_POLUCHAT", "SP_POLUCHAT", "GEN_SP_POLUCHAT_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Bank", "select * from SP_BANK order by NAIM", "SP_BANK", "GEN_SP_BANK_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_ORG", "select * from SP_ORG order by NAIM_ORG", "SP_ORG", "GEN_SP_ORG_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Upolnom_Rass", "select * from SP_UPOLNOM_ORG order by FAM_U, NAME_U", "SP_UPOLNOM_ORG", "GEN_SP_UPOLNOM_ORG_ID", kIUD, ChangedOnly | FetchAll, nullptr, 0, nullptr},
    {"dSp_Dolgnost_Org", "select * from SP_DOLGN_ORG order by NAIM", "SP_DOLGN_ORG", "GEN_SP_DOLGN_ORG_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Doc_Rass", "select * from SP_DOC_RASS order by NAIM_DOC_RASS", "SP_DOC_RASS", "GEN_SP_DOC_RASS_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Pr_Otlogen_Rass", "select * from SP_PR_OTLOGEN_RASS order by ID", "SP_PR_OTLOGEN_RASS", "GEN_SP_PR_OTLOGEN_RASS_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Obst_Otyag", "select * from SP_OBST_OTYAG order by ID", "SP_OBST_OTYAG", "GEN_SP_OBST_OTYAG_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSp_Doc_Pay", "select * from SP_DOC_PAY order by NAIM_DOC", "SP_DOC_PAY", "GEN_SP_DOC_PAY_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSP_Nationality", "select * from SP_NATIONALITY order by NAME", "SP_NATIONALITY", "GEN_SP_NATIONALITY_ID", kIUD, FetchAll, nullptr, 0, nullptr},
    {"dSP_Osnovan_okonchan_IP", "select * from SP_OSNOVAN_OKONCH_IP order by OSNOVAN_OKONCH_IP", "SP_OSNOVAN_OKONCH_IP", "GEN_SP_OSNOVAN_OKONCH_IP_ID", kIUD, FetchAll, nullptr, 0, nullptr},
};

// The fixed opening order of the shared data after the record-limited lists.
// The issuing authorities entered before are not among them: a distinct
// over every case, it is read when its pick list opens.
const char *const kOpenOrder[] = {
    "dSp_AdmK", "dSp_Dolgnost_AdmK_SYS", "dSp_Dolgnost_Org", "dSp_ORG", "dTemplet", "dSpisok_Admk",
    "dSPISOK_ADMK_STRUCTURE_KOMISS", "dSpisok_Komiss", "dSTRUCTURE_KOMISS", "dSp_Poluchat", "dSp_Bank", "dSp_KBK",
    "dSp_SSP", "dSp_Upolnom", "dSp_Upolnom_Rass", "dSp_Podrazdelen", "dSp_Doc", "dSp_Punkt", "dSp_Street",
    "dSp_Stat", "dSP_Stat_koAP", "dAdress", "dSpisok_Structura", "dSpisok_Structura2", "dStructura",
    "dSp_Doc_Rass", "dSp_Pr_Otlogen_Rass", "dSp_Vid_Doc_Delo", "dDoc_Rass", "dSp_Obst_Otyag",
    "dStatus_Delo", "dSp_Doc_Pay", "dSP_Nationality", "dSet_nav", "dHelp", "dSP_Osnovan_okonchan_IP", "dIP",
};

// Opened by OpenDs after dSpisok_Reg_Post and before kOpenOrder; each is declared RecordLimited,
// so openOne sets its CNT_GRID from RecordLimit first.
const char *const kRecordLimitedLists[] = {
    "dSpisok_All_Prot", "dSpisok_All_Doc_Delo", "dSpisok_All_Out_Doc", "dSpisok_Payments", "dJournal_Post",
};

// Turns the error kind into the first line the user reads; any kind not listed falls to the
// generic query-failure text. The codes and the server's own text are appended by
// composeErrorText.
QString sqlLevelMessage(const fb::Error &e)
{
    switch (e.kind()) {
    case fb::ErrorKind::UniqueKey: return QStringLiteral("Нарушение уникальности: такая запись уже есть");
    case fb::ErrorKind::ForeignKey: return QStringLiteral("Нарушение ссылочной целостности: запись связана с другими данными");
    case fb::ErrorKind::CheckConstraint: return QStringLiteral("Нарушено ограничение на значение");
    case fb::ErrorKind::RaisedException: return QStringLiteral("Операция отклонена базой данных");
    case fb::ErrorKind::LockConflict: return QStringLiteral("Запись изменена другим пользователем");
    default: return QStringLiteral("Ошибка выполнения запроса к базе данных");
    }
}

} // namespace

// Registers itself as s_instance, prepares the reconnection timer and declares the datasets;
// nothing connects here, so connectDatabase must run before any data is read.
TDM::TDM(const LocalConfig &config, UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_prompts(prompts)
{
    s_instance = this;
    // Single-shot so that a failed tryReconnect schedules the next try itself; the interval is 10
    // milliseconds, QTimer's unit.
    m_retryTimer.setSingleShot(true);
    m_retryTimer.setInterval(10);
    connect(&m_retryTimer, &QTimer::timeout, this, &TDM::tryReconnect);
    // The default reaction when the user declines to retry after a lost connection: the event loop
    // ends with exit code 1.
    m_terminate = [] { QCoreApplication::exit(1); };
    declareDatasets();
}

TDM::~TDM()
{
    // Set so pendingChangesClosing returns at once while the datasets close; the transactions are
    // then released before the attachment they belong to.
    m_dropPending = true;
    for (Dataset *d : m_order)
        d->close();
    m_read.reset();
    m_update.reset();
    m_attachment.reset();
    if (s_instance == this)
        s_instance = nullptr;
}

// Two passes: the first creates and configures each dataset and indexes it by lowercased name, the
// second wires masters, so a master is found whatever its place in kDatasets.
void TDM::declareDatasets()
{
    for (const DatasetDeclaration &description : kDatasets) {
        auto *d = new Dataset(*this, QString::fromLatin1(description.name), this);
        d->setSelectSql(QString::fromLatin1(description.select));
        if (description.table)
            d->setTable(QString::fromLatin1(description.table), QString::fromLatin1(description.generator), description.writes);
        // Without KeyOnCreate the key is taken before posting; without ChangedOnly an update sends
        // every column.
        d->setKeyTiming(description.flags & KeyOnCreate ? Dataset::KeyTiming::OnCreate : Dataset::KeyTiming::BeforePost);
        d->setUpdateMode(description.flags & ChangedOnly ? Dataset::UpdateMode::ChangedColumns : Dataset::UpdateMode::AllColumns);
        d->setFetchAll(description.flags & FetchAll);
        // These receive CNT_GRID in OpenDs and in setRecordLimit.
        if (description.flags & RecordLimited)
            m_recordLimited.push_back(d);
        m_order.push_back(d);
        m_byName.insert(d->name().toLower(), d);
    }
    for (const DatasetDeclaration &description : kDatasets) {
        if (!description.master)
            continue;
        Dataset *detail = dataset(QString::fromLatin1(description.name));
        detail->setMaster(dataset(QString::fromLatin1(description.master)), description.masterDelay);
        // Each "COLUMN=PARAM" pair is split at the first '=': "ID_REG=MAS_ID" links column ID_REG
        // to parameter MAS_ID. A null masterLink gives no links, as for dReg_post and dStructura,
        // which still get their master.
        const QString links = QString::fromLatin1(description.masterLink ? description.masterLink : "");
        for (const QString &link : links.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            detail->addMasterLink(link.section(QLatin1Char('='), 0, 0), link.section(QLatin1Char('='), 1));
    }

    // Structure writes go through the tree's procedures.
    Dataset *tree = dataset(QStringLiteral("dSpisok_Structura"));
    // Replaces the generated insert, update and delete of the tree with procedure calls; update
    // and delete pass OLD_ID as the row key.
    tree->setInsertSql(QStringLiteral("execute procedure ADD_STRUCTURA (:ID_PARENT, :ID_ITEM, iif(:IMAGE_INDEX = 13, 0, 1), :IMAGE_INDEX)"));
    tree->setUpdateSql(QStringLiteral("execute procedure EDIT_STRUCTURA (:OLD_ID, :ID_PARENT, :ID_ITEM, :IMAGE_INDEX)"));
    tree->setDeleteSql(QStringLiteral("execute procedure DELETE_STRUCTURA (:OLD_ID)"));

    Dataset *regPost = dataset(QStringLiteral("dReg_post"));
    // New case rows start with these two columns at 0.
    regPost->setDefaultValue(QStringLiteral("STATUS_DELO"), 0);
    regPost->setDefaultValue(QStringLiteral("PR_POVTOR_NARUSH"), 0);
    // Pairs STATUS_DELO of a case with ID in dStatus_Delo and shows its NAIM as StatusName_Delo.
    regPost->addLookup(QStringLiteral("StatusName_Delo"), QStringLiteral("STATUS_DELO"), dataset(QStringLiteral("dStatus_Delo")),
                       QStringLiteral("ID"), QStringLiteral("NAIM"));
    dataset(QStringLiteral("dDoc_Delo"))->addLookup(QStringLiteral("Naim_Vid_Doc"), QStringLiteral("TIP_DOC"),
                                                     dataset(QStringLiteral("dSp_Vid_Doc_Delo")), QStringLiteral("ID"),
                                                     QStringLiteral("NAME"));
    Dataset *admk = dataset(QStringLiteral("dSp_AdmK"));
    Dataset *posts = dataset(QStringLiteral("dSp_Dolgnost_AdmK_SYS"));
    // Both lookups use the same DOLGN key against dSp_Dolgnost_AdmK_SYS, giving the position's
    // NAIM and NAIM_SVAZ.
    admk->addLookup(QStringLiteral("Naim_Dolgn"), QStringLiteral("DOLGN"), posts, QStringLiteral("ID"), QStringLiteral("NAIM"));
    admk->addLookup(QStringLiteral("Naim_Svaz"), QStringLiteral("DOLGN"), posts, QStringLiteral("ID"), QStringLiteral("NAIM_SVAZ"));
    dataset(QStringLiteral("dDoc_Rass"))->addLookup(QStringLiteral("Naim_Doc_rass"), QStringLiteral("ID_SP_RASS"),
                                                     dataset(QStringLiteral("dSp_Doc_Rass")), QStringLiteral("ID"),
                                                     QStringLiteral("NAIM_DOC_RASS"));
    dataset(QStringLiteral("dPayments"))->setDisplayFormat(QStringLiteral("SUMM_PAY"), QStringLiteral("#,##0.00"));
    // Computed per row from EDITED: 1 gives the editable label, any other value, null included
    // since it converts to 0, gives the other.
    dataset(QStringLiteral("dParams"))->addCalculated(QStringLiteral("Status_Edit"), [](const Dataset &ds, int row) {
        return ds.value(row, QStringLiteral("EDITED")).toInt() == 1 ? QStringLiteral("редактируемый")
                                                                  : QStringLiteral("не изменяемый");
    });

    // Models are made only after every dataset is configured, one per dataset, under the same
    // lowercased key.
    for (Dataset *d : m_order) {
        auto *m = new DatasetModel(d, this);
        m_models.insert(d->name().toLower(), m);
    }
}

// Case-insensitive: "DREG_POST" finds dReg_post. An unknown name goes to unknownName, which stops
// debug builds; a release build gets nullptr.
Dataset *TDM::dataset(const QString &name) const
{
    Dataset *d = m_byName.value(name.toLower());
    if (!d)
        unknownName("dataset", name);
    return d;
}

DatasetModel *TDM::model(const QString &name) const
{
    // "dsReg_post" names the model of "dReg_post"; a dataset's own name
    // ("dSp_Bank", whose "ds" is not a prefix) works as well.
    const QString key = name.toLower();
    if (DatasetModel *m = m_models.value(key))
        return m;
    if (key.startsWith(QLatin1String("ds")))
        if (DatasetModel *m = m_models.value(QLatin1Char('d') + key.mid(2)))
            return m;
    // Neither the name itself nor its "d" form matched: reported like an unknown dataset, and
    // nullptr returned.
    unknownName("dataset", name);
    return nullptr;
}

// ---- connection ----

void TDM::connectDatabase()
{
    // Any previous connection is dropped first, so a second call does not leave the old attachment
    // open. If attach throws, m_attachment stays empty and the exception reaches the caller, as in
    // tryReconnect.
    disconnectDatabase();
    m_attachment = fb::Attachment::attach(m_config.connectParams());
    // Reads see what other workstations have committed; writes have their own concurrency
    // transaction.
    m_read = std::make_unique<fb::Transaction>(*m_attachment, fb::TransactionOptions::readCommittedReadOnly());
    m_update = std::make_unique<fb::Transaction>(*m_attachment, fb::TransactionOptions::concurrencyWrite());
    ++m_generation;
}

bool TDM::isConnected() const
{
    // Checks the attachment's own state, so a held but dead attachment counts as not connected.
    return m_attachment && m_attachment->isConnected();
}

void TDM::disconnectDatabase()
{
    // Does nothing, and leaves the generation as it is, when there is no connection to drop.
    if (!m_attachment)
        return;
    // Write work is rolled back and read work committed; errors from either are ignored, since the
    // attachment is going away. If a clean detach fails, abandon drops the handle instead.
    try {
        if (m_update && m_update->isActive())
            m_update->rollback();
        if (m_read && m_read->isActive())
            m_read->commit();
    } catch (const fb::Error &) {
    }
    m_read.reset();
    m_update.reset();
    try {
        m_attachment->detach();
    } catch (const fb::Error &) {
        m_attachment->abandon();
    }
    m_attachment.reset();
    ++m_generation;
}

fb::Attachment &TDM::attachment()
{
    // Throws an fb::Error rather than handing back nothing, so each caller's fb::Error handler,
    // which passes it to databaseError, also covers a missing connection.
    if (!m_attachment)
        throw fb::Error(QStringLiteral("Нет соединения с базой данных"), -902, 335544721, {335544721});
    return *m_attachment;
}

fb::Transaction &TDM::readTransaction()
{
    // Called only for its throw when there is no connection.
    attachment();
    return *m_read;
}

fb::Transaction &TDM::writeTransaction()
{
    attachment();
    return *m_update;
}

// ---- errors ----

QString TDM::composeErrorText(const QString &objectName, const fb::Error &error)
{
    // Object name, the category line from sqlLevelMessage, then the SQL code, the server code and
    // the server's message, each on its own line.
    return objectName + QStringLiteral(":\n") + sqlLevelMessage(error) + QLatin1Char('\n')
           + QStringLiteral("SQL код ошибки - ") + QString::number(error.sqlCode()) + QStringLiteral("\r\n")
           + QStringLiteral("Server error code - ") + QString::number(error.gdsCode()) + QStringLiteral("\r\n")
           + QStringLiteral("Содержание ошибки - ") + error.message() + QStringLiteral("\r\n");
}

void TDM::databaseError(const QString &objectName, const fb::Error &error)
{
    // The open unit is marked failed for any error, a lost connection included, so it can no
    // longer commit.
    if (m_unit)
        m_unit->failed = true;
    // No rollback here: onLostConnection rolls both transactions back itself and shows its own
    // question instead of the error text.
    if (error.isLostConnection()) {
        onLostConnection();
        return;  // the interrupted operation ends silently
    }
    // A failed write never leaves half a change pending.
    rollbackUpdate();
    m_prompts.error(composeErrorText(objectName, error));
}

void TDM::rowVanished(const QString &objectName, bool deleting)
{
    // Two texts: for a delete, that the row is already gone; otherwise, that the changes were not
    // written and the entered values stay on screen.
    m_prompts.error(objectName + QStringLiteral(":\n")
                                     + (deleting ? QStringLiteral("Эта запись уже удалена на другой рабочей станции.")
                                                 : QStringLiteral("Изменения не записаны: эта запись удалена на другой рабочей станции. "
                                                                  "Введённые значения остались на экране.")));
}

bool TDM::overwriteChangedColumns(const QString &objectName, const QStringList &columns)
{
    // The user's answer is returned as it is: true writes the user's values over the other
    // workstation's, false rereads the row.
    return m_prompts.askWarning(objectName + QStringLiteral(":\nПосле того как запись была прочитана, на другой рабочей станции изменили поля: ")
                                + columns.join(QLatin1String(", "))
                                + QStringLiteral(".\nЗаписать ваши значения поверх них? (Да - записать, Нет - перечитать запись)"));
}

void TDM::pendingChangesClosing(Dataset &dataset)
{
    // Nothing is asked while m_dropPending is set. Without a connection the user is only warned
    // and the changes go with the close; otherwise CommitCacheUpdate asks whether to save them.
    if (m_dropPending)
        return;
    if (!isConnected()) {
        m_prompts.warning(dataset.name() + QStringLiteral(":\nНет соединения с БД: несохраненные данные не будут записаны."));
        return;
    }
    CommitCacheUpdate(dataset);
}

void TDM::onLostConnection()
{
    // Re-entry guard: errors raised by other datasets while the question is open, or before
    // reconnection succeeds, do not ask again. It is cleared only by a successful tryReconnect or
    // when the user declines.
    if (m_reconnecting)
        return;
    m_reconnecting = true;
    emit DBZelvarLostConnect();
    // Asked before the handles are dropped; the answer then chooses between ending the application
    // and starting the retry timer.
    const bool retry = m_prompts.askWarning(QStringLiteral("Отсутствует соединение с БД! Повторить?"));
    // Drop the dead connection: statements first, while their attachment
    // still exists, then the transactions and the attachment. The server is
    // gone, so each of these only fails at once and frees its handle.
    for (Dataset *d : m_order)
        d->releaseStatements();
    for (auto *tr : {m_read.get(), m_update.get()}) {
        if (tr && tr->isActive()) {
            try {
                tr->rollback();
            } catch (const fb::Error &) {
            }
        }
    }
    m_read.reset();
    m_update.reset();
    if (m_attachment) {
        try {
            m_attachment->detach();
        } catch (const fb::Error &) {
        }
        m_attachment.reset();
    }
    // Prepared statements made before this now belong to an old generation.
    ++m_generation;
    if (!retry) {
        m_reconnecting = false;
        // m_terminate can be replaced; by default it ends the application with code 1.
        m_terminate();
        return;
    }
    // Retries run from the event loop, not in a loop here.
    m_retryTimer.start();
}

void TDM::tryReconnect()
{
    try {
        // Each failure restarts the single-shot timer, so tries repeat every 10 ms until one
        // succeeds. On success each dataset, in declaration order, gets the chance to save changes
        // cached while the connection was down.
        connectDatabase();
    } catch (const fb::Error &) {
        m_retryTimer.start();  // the interface stays usable between tries
        return;
    }
    m_reconnecting = false;
    m_prompts.information(QStringLiteral("Соединение восстановлено."));
    emit DBZelvarAfterRestoreConnect();
    for (Dataset *d : m_order)
        CommitCacheUpdate(*d);
}

void TDM::CommitCacheUpdate(Dataset &dataset)
{
    // Asks only when the dataset has pending changes. On no, the write transaction is rolled back
    // but the cache keeps the changes; on yes, applyPending sends them and a failure shows a fixed
    // message.
    if (!dataset.hasPendingChanges())
        return;
    const bool save = m_prompts.askWarning(QStringLiteral("Внимание! Имеются несохраненные данные. Записать?"));
    if (!save) {
        rollbackUpdate();
        return;  // the changes stay cached
    }
    if (!dataset.applyPending())
        m_prompts.error(QStringLiteral("Ошибка записи данных из буфера в БД! Обратитесь к разработчику."));
}

// ---- shared data ----

bool TDM::OpenDs(QString *error)
{
    bool ok = false;
    // RecordLimit is parsed after trimming: " 200 " gives 200, while "", "abc" or "-5" stop the
    // opening before any dataset opens, with the message in error. 0 is accepted.
    const QString limitText = m_config.recordLimit.trimmed();
    const int limit = limitText.toInt(&ok);
    if (!ok || limit < 0) {
        if (error)
            *error = QStringLiteral("\"%1\" - недопустимое значение RecordLimit в setup.ini: нужно целое число").arg(m_config.recordLimit);
        return false;
    }
    m_recordLimit = limit;

    // Opens one dataset by name, setting CNT_GRID first on a record-limited one; the first failure
    // sets the generic message and stops OpenDs, leaving earlier datasets open.
    auto openOne = [&](const QString &name) {
        Dataset *d = dataset(name);
        if (m_recordLimited.contains(d))
            d->setParam(QStringLiteral("CNT_GRID"), m_recordLimit);
        if (!d->open()) {
            if (error)
                *error = QStringLiteral("Ошибка открытия таблицы БД! Обратитесь к администратору");
            return false;
        }
        return true;
    };

    // dParams opens first; the tray title is then read from PARAMS by its own query and applied
    // only when not empty.
    if (!openOne(QStringLiteral("dParams")))
        return false;
    const QString title = param(QStringLiteral("Name_Prog_Sys_Tray"));
    if (!title.isEmpty())
        setApplicationTitle(title);
    // dSpisok_Reg_Post is RecordLimited too, so it also gets CNT_GRID. Datasets in none of these
    // lists, such as dReg_post and the pick lists, are not opened here.
    if (!openOne(QStringLiteral("dSpisok_Reg_Post")))
        return false;
    // The 1000 ms waits of the three delayed details are part of their declaration.
    for (const char *name : kRecordLimitedLists)
        if (!openOne(QString::fromLatin1(name)))
            return false;
    for (const char *name : kOpenOrder)
        if (!openOne(QString::fromLatin1(name)))
            return false;
    return true;
}

void TDM::Close_ds(PendingAtClose pending)
{
    // m_dropPending is saved and restored, so a call made while dropping is already in force keeps
    // it afterwards. With Drop nothing is asked; otherwise each dataset with unsent rows is
    // offered a save before any closes.
    const bool dropBefore = m_dropPending;
    m_dropPending = dropBefore || pending == PendingAtClose::Drop;
    for (Dataset *d : m_order)
        if (d->hasUnsentRows())
            pendingChangesClosing(*d);  // each asked once, before anything is closed
    // Forced on so the closes below do not ask again, and the write transaction is rolled back
    // before closing.
    m_dropPending = true;
    rollbackUpdate();
    for (Dataset *d : m_order)
        d->close();
    m_dropPending = dropBefore;
}

// ---- parameters and numbers ----

std::optional<QVariantList> TDM::readRow(const QString &objectName, const QString &sql, const QVariantMap &params)
{
    // row stays empty when nothing was fetched, so a query error and an empty result both give
    // nullopt.
    std::optional<QVariantList> row;
    if (!readFirst(objectName, sql, params, [&](const QVariantList &values, const std::vector<fb::ColumnInfo> &) { row = values; }))
        return std::nullopt;
    return row;
}

std::optional<QVariantMap> TDM::readRecord(const QString &objectName, const QString &sql, const QVariantMap &params)
{
    QVariantMap record;
    // Keys are column aliases in upper case; a later column with the same alias replaces an
    // earlier one. Unlike readRow, an empty result gives an empty map, and only an error gives
    // nullopt.
    const bool read = readFirst(objectName, sql, params, [&](const QVariantList &row, const std::vector<fb::ColumnInfo> &columns) {
        for (size_t i = 0; i < columns.size() && i < size_t(row.size()); ++i)
            record.insert(columns[i].alias.toUpper(), row[qsizetype(i)]);
    });
    if (!read)
        return std::nullopt;
    return record;
}

std::optional<QList<QVariantMap>> TDM::readRecords(const QString &objectName, const QString &sql, const QVariantMap &params)
{
    QList<QVariantMap> records;
    // -1 means no row limit; an empty result gives an empty list.
    const bool read = readRows(objectName, sql, params, -1, [&](const QVariantList &row, const std::vector<fb::ColumnInfo> &columns) {
        QVariantMap record;
        for (size_t i = 0; i < columns.size() && i < size_t(row.size()); ++i)
            record.insert(columns[i].alias.toUpper(), row[qsizetype(i)]);
        records.append(record);
    });
    if (!read)
        return std::nullopt;
    return records;
}

bool TDM::readFirst(const QString &objectName, const QString &sql, const QVariantMap &params,
                    const std::function<void(const QVariantList &, const std::vector<fb::ColumnInfo> &)> &onRow)
{
    return readRows(objectName, sql, params, 1, onRow);
}

bool TDM::readRows(const QString &objectName, const QString &sql, const QVariantMap &params, int limit,
                   const std::function<void(const QVariantList &, const std::vector<fb::ColumnInfo> &)> &onRow)
{
    // Runs on the read transaction and ends with commitRetaining, which keeps it open for the next
    // read. limit stops fetching early: 1 reads only the first row. An fb::Error goes to
    // databaseError and gives false.
    try {
        fb::Transaction &tr = readTransaction();
        fb::Statement st(attachment(), tr, sql);
        bindParams(st, params);
        st.execute(tr);
        for (int n = 0; (limit < 0 || n < limit) && st.fetch(); ++n)
            onRow(st.row(), st.columns());
        st.close();
        tr.commitRetaining();
        return true;
    } catch (const fb::Error &e) {
        databaseError(objectName, e);
        return false;
    }
}

std::optional<QVariantList> TDM::execWrite(const QString &objectName, const QString &sql, const QVariantMap &params,
                                            QString *refusal)
{
    // Refused at once, with no message, when an open unit has already failed. The statement lives
    // in its own block, so it is gone before commitWrite. The list holds the first row when the
    // statement has output columns, and is empty otherwise.
    if (unitFailed())
        return std::nullopt;
    try {
        fb::Transaction &tr = writeTransaction();
        QVariantList row;
        {
            fb::Statement st(attachment(), tr, sql);
            bindParams(st, params);
            st.execute(tr);
            if (!st.columns().empty() && st.fetch())
                row = st.row();
        }
        commitWrite();
        return row;
    } catch (const fb::Error &e) {
        // With refusal given, outside a unit, and for anything but a lost connection, the server's
        // message goes to the caller instead of the user and the write transaction is rolled back.
        // Inside a unit the error reaches databaseError, which marks the unit failed.
        if (refusal && !e.isLostConnection() && !m_unit) {
            *refusal = e.message();
            rollbackUpdate();
            return std::nullopt;
        }
        databaseError(objectName, e);
        return std::nullopt;
    }
}

// ---- large blobs ----

std::optional<QVariantList> TDM::execWriteStreamed(const QString &objectName, const QString &sql, const QVariantMap &params,
                                                   const QString &blobParam, QIODevice &source, QString *readFailure)
{
    // Same flow as execWrite, except that the blob named by blobParam is written from source
    // before the statement runs.
    if (unitFailed())
        return std::nullopt;
    try {
        fb::Transaction &tr = writeTransaction();
        QVariantList row;
        {
            fb::Statement st(attachment(), tr, sql);
            bindParams(st, params);
            fb::BlobId blob;
            try {
                // The blob is written in the write transaction, so rolling that back also undoes
                // it.
                blob.id = fb::writeBlob(attachment(), tr, source);
            } catch (const fb::DeviceError &e) {
                // the reader's fault, not the database's: nothing half-written stays
                if (m_unit)
                    m_unit->failed = true;
                // The unit is marked failed as databaseError would, but no database error is
                // shown; the reader's message goes to readFailure.
                rollbackUpdate();
                if (readFailure)
                    *readFailure = e.message();
                return std::nullopt;
            }
            st.setParam(blobParam, QVariant::fromValue(blob));
            st.execute(tr);
            if (!st.columns().empty() && st.fetch())
                row = st.row();
        }
        commitWrite();
        return row;
    } catch (const fb::Error &e) {
        databaseError(objectName, e);
        return std::nullopt;
    }
}

std::optional<qint64> TDM::readBlobTo(const QString &objectName, const QString &sql, const QVariantMap &params,
                                      QIODevice &sink, QString *writeFailure)
{
    // Streams the first column of the first row into sink and returns the bytes written: a null
    // blob gives 0, no row gives nullopt. A sink failure also gives nullopt, with its message in
    // writeFailure, and no database error is shown for it.
    try {
        fb::Transaction &tr = readTransaction();
        fb::Statement st(attachment(), tr, sql);
        // Blob columns arrive as ids, so the value holds the blob's id for readBlob.
        st.setBlobsAsIds(true);
        bindParams(st, params);
        st.execute(tr);
        // Returns without commitRetaining; the statement ends with its scope.
        if (!st.fetch())
            return std::nullopt;
        const QVariant value = st.value(0);
        std::optional<qint64> written = qint64(0);
        if (value.isValid() && !value.isNull()) {
            try {
                written = fb::readBlob(attachment(), tr, value.value<fb::BlobId>().id, sink);
            } catch (const fb::DeviceError &e) {
                if (writeFailure)
                    *writeFailure = e.message();
                written = std::nullopt;
            }
        }
        st.close();
        tr.commitRetaining();
        return written;
    } catch (const fb::Error &e) {
        databaseError(objectName, e);
        return std::nullopt;
    }
}

// ---- unit of work ----

bool TDM::aboutToWrite(Dataset &dataset)
{
    // Outside a unit each write may go ahead.
    if (!m_unit)
        return true;
    if (m_unit->failed)
        return false;
    // Only the first write of a dataset in a unit stores its cache, so the snapshot is the state
    // from before the unit touched it.
    const bool known = std::any_of(m_unit->touched.begin(), m_unit->touched.end(),
                                   [&](const auto &entry) { return entry.first == &dataset; });
    if (!known)
        m_unit->touched.emplace_back(&dataset, dataset.cacheBeforeWrite());
    return true;
}

void TDM::commitWrite()
{
    // Outside a unit each write is committed at once with a full commit; inside one the commit
    // waits for endUnit.
    if (!m_unit)
        writeTransaction().commit();
}

void TDM::rollbackWrite()
{
    // Also marks an open unit failed, so endUnit will restore caches and refuse to commit.
    if (m_unit)
        m_unit->failed = true;
    rollbackUpdate();
}

void TDM::rollbackUpdate()
{
    // A no-op without an active write transaction; a rollback that fails on a dead connection is
    // ignored.
    if (!m_update || !m_update->isActive())
        return;
    try {
        m_update->rollback();
    } catch (const fb::Error &) {
        // a dead connection has nothing left to undo
    }
}

void TDM::beginUnit()
{
    // The assertion stops only debug builds.
    Q_ASSERT_X(!m_unit, "TDM::beginUnit", "units of work do not nest");
    m_unit.emplace();
}

bool TDM::endUnit(bool commit, const QString &objectName)
{
    if (!m_unit)
        return false;
    // The unit is moved out and m_unit cleared first, so databaseError on a failed commit does not
    // mark a unit that is ending. Returns true only when the commit ran or no write transaction
    // was active; a rollback request, a failed unit or a commit error returns false after the
    // touched caches are restored. With no open unit it returns false and changes nothing.
    OpenUnit unit = std::move(*m_unit);
    m_unit.reset();
    if (commit && !unit.failed) {
        try {
            if (m_update && m_update->isActive())
                m_update->commit();
            return true;
        } catch (const fb::Error &e) {
            databaseError(objectName, e);  // rolls the transaction back
        }
    } else {
        rollbackUpdate();
    }
    // Latest first, so a dataset touched twice ends as it was first seen.
    for (auto it = unit.touched.rbegin(); it != unit.touched.rend(); ++it)
        it->first->restoreCache(it->second);
    return false;
}

QString TDM::Signatory::fullName() const
{
    // Empty parts leave no double spaces: surname "Ab" with an empty name and patronymic gives
    // "Ab".
    return QStringList{surname, name, patronymic}.join(QLatin1Char(' ')).simplified();
}

QString TDM::Signatory::initials() const
{
    // First letters then the surname, with no spaces: name "Cd", patronymic "Ef", surname "Ab"
    // give "C.E.Ab"; an empty name leaves a lone ".".
    return name.left(1) + QLatin1Char('.') + patronymic.left(1) + QLatin1Char('.') + surname;
}

std::optional<TDM::Signatory> TDM::secretary()
{
    // Takes the first position, by D.ID then A.ID, whose NAIM_SVAZ starts with the given text
    // ignoring case, joined to a member whose DK is empty or not yet past. Returns nullopt on an
    // error, on no match, or on a row with fewer than four columns.
    const auto row = readRow(QStringLiteral("dSpisok_Admk"),
                             QStringLiteral("select first 1 D.NAIM, A.FAM_AK, A.NAME_AK, A.OTCH_AK from SP_DOLGN_ADMK D "
                                            "join SP_ADMK A on A.DOLGN = D.ID "
                                            "where upper(D.NAIM_SVAZ) starting with upper(:S) "
                                            "and (A.DK is null or A.DK >= current_date) order by D.ID, A.ID"),
                             {{QStringLiteral("S"), QStringLiteral("@Sekretar_AdmK")}});
    if (!row || row->size() < 4)
        return std::nullopt;
    return Signatory{row->at(0).toString(), row->at(1).toString(), row->at(2).toString(), row->at(3).toString()};
}

QString TDM::param(const QString &name)
{
    // Reads PARAMS directly, not the cached dParams rows, so parameters whose SHOWING is not 1 are
    // found too; a missing parameter and a query error both give an empty string.
    const auto row = readRow(QStringLiteral("qFind_Params"), QStringLiteral("SELECT VALUE_PARAM FROM PARAMS WHERE NAME=:P_NAME"),
                             {{QStringLiteral("P_NAME"), name}});
    return row && !row->isEmpty() ? row->front().toString() : QString();
}

std::optional<int> TDM::readNumber(const QString &objectName, const QString &sql)
{
    const auto row = readRow(objectName, sql);
    // No row, a null first value or an error gives nullopt.
    if (!row || row->isEmpty() || !row->front().isValid() || row->front().isNull())
        return std::nullopt;  // no number: the caller reports it, never invents one
    return row->front().toInt();
}

bool TDM::setNumber(const QString &objectName, const QString &sql, const QString &param, int value)
{
    // True even when the procedure returns nothing, since execWrite then gives an empty list;
    // false after an error databaseError has already reported, or when a failed unit refused the
    // write.
    return execWrite(objectName, sql, {{param, value}}).has_value();
}

int TDM::Curent_Ndoc()
{
    // A failed read shows the database error and then returns 0, which the caller cannot tell from
    // a stored 0.
    return readNumber(QStringLiteral("spCURENT_NN_REG_POST"), QStringLiteral("SELECT P_NN FROM CURENT_NN_REG_POST")).value_or(0);
}

int TDM::Curent_Ndoc_Izv()
{
    return readNumber(QStringLiteral("spCURENT_NN_REG_Izv"), QStringLiteral("SELECT P_NOMER_IZV FROM CURENT_NOMER_IZV")).value_or(0);
}

int TDM::Curent_N_Komiss()
{
    const auto n = readNumber(QStringLiteral("spCURENT_N_KOMISS"), QStringLiteral("SELECT P_N_KOMISS FROM CURENT_N_KOMISS"));
    // Unlike the two above, a failed read adds its own message and returns -1.
    if (!n) {
        m_prompts.error(QStringLiteral("Внимание! Процедура запроса текущего номера заседания комиссии\r\n была завершена некорректно!"),
                            QStringLiteral("Ошибка!"));
        return -1;
    }
    return *n;
}
// These return nullopt on failure and leave the report to the caller.
std::optional<int> TDM::nextNdoc() { return readNumber(QStringLiteral("spAdd_NN_REG_POST"), QStringLiteral("SELECT P_NEXT_NN FROM NEXT_NN_REG_POST")); }
std::optional<int> TDM::nextNdocIzv() { return readNumber(QStringLiteral("spAdd_NN_REG_IZV"), QStringLiteral("SELECT P_NEXT_NN FROM NEXT_NN_REG_IZV")); }
std::optional<int> TDM::nextNKomiss() { return readNumber(QStringLiteral("spAdd_N_KOMISS"), QStringLiteral("SELECT P_N_KOMISS FROM NEXT_N_KOMISS")); }

bool TDM::setCurentNdoc(int value)
{
    return setNumber(QStringLiteral("spEDIT_CURENT_NN_REG_POST"), QStringLiteral("EXECUTE PROCEDURE EDIT_CURENT_NN_REG_POST (?P_CUR_REG_NN)"), QStringLiteral("P_CUR_REG_NN"), value);
}

bool TDM::setCurentNdocIzv(int value)
{
    return setNumber(QStringLiteral("spEDIT_CURENT_NN_Izv"), QStringLiteral("EXECUTE PROCEDURE EDIT_CURENT_NN_IZV (?P_CUR_NN_IZV)"), QStringLiteral("P_CUR_NN_IZV"), value);
}

bool TDM::setCurentNKomiss(int value)
{
    return setNumber(QStringLiteral("spEDIT_CURENT_N_KOMISS"), QStringLiteral("EXECUTE PROCEDURE EDIT_CURENT_N_KOMISS (?P_CUR_N_KOMISS)"), QStringLiteral("P_CUR_N_KOMISS"), value);
}

std::optional<int> TDM::highestNdoc()
{
    // coalesce makes an empty table give 0, so nullopt here only means a failed read.
    return readNumber(QStringLiteral("spMAX_NN_REG_POST"), QStringLiteral("select coalesce(max(NN), 0) from REG_POST"));
}

std::optional<int> TDM::highestNdocIzv()
{
    return readNumber(QStringLiteral("spMAX_NOMER_IZV"), QStringLiteral("select coalesce(max(NOMER_IZV), 0) from REG_POST"));
}

std::optional<int> TDM::highestNKomiss()
{
    return readNumber(QStringLiteral("spMAX_N_KOMISS"), QStringLiteral("select coalesce(max(N_KOMISS), 0) from ZASEDAN_KOMISS"));
}

std::optional<QString> TDM::helpText(int number)
{
    // Searches the rows already held by dHelp, which OpenDs opens, by ID with no query; nullopt
    // when no row has that ID.
    Dataset *help = dataset(QStringLiteral("dHelp"));
    const int row = help->findRow(QStringLiteral("ID"), number);
    if (row < 0)
        return std::nullopt;
    return help->value(row, QStringLiteral("TEXT")).toString();
}

void TDM::setRecordLimit(int limit)
{
    // Updates the stored limit and the CNT_GRID parameter of each record-limited dataset; nothing
    // is reopened here.
    m_recordLimit = limit;
    m_config.recordLimit = QString::number(limit);  // the next OpenDs keeps it
    for (Dataset *d : std::as_const(m_recordLimited))
        d->setParam(QStringLiteral("CNT_GRID"), limit);
}

} // namespace zelvar
