/* Read-only views the lists, registers and documents read.
   Runs after 02_procedures.sql on the same connection.

   The case views are driven by REG_POST and reach the directories only
   through LEFT JOINs on primary keys, so "FIRST n ... ORDER BY ID DESC"
   walks the descending index on REG_POST.ID and stops after n rows, and
   conditions on plain REG_POST columns use that table's indexes.
   Literal texts are cast to VARCHAR without a character set, i.e. to the
   database's WIN1251, so the column types do not depend on the character
   set of the connection that ran this script.

   Shared formats:
   - offender (NAIMNARUSHITEL, NARUSHITEL): a legal entity (NARUSHEN 0) by
     NAIMUR, anyone else by FAM, NAME and OTCH joined with single spaces,
     the same text the card searches with;
   - offender's address (ADRESS): ADRESSUR for a legal entity, otherwise
     the actual address, or the registration address when that is empty;
   - official (UPOLNOMFAMIO, UPULNOM): "Surname N.P.", as the tree shows it;
     the official's unit is the unit node above the official in the tree
     (the unit of the persons' directory when the node hangs elsewhere);
   - meeting (N_D_KOMISS): "№<number> от dd.mm.yyyy hh:mm". */

/* ---------- case file ---------- */

CREATE VIEW SPISOK_REG_POST (
  ID, ID_STATUS, NAIM_STATUS,
  PR_PRINT_OPRED_IZV, PR_PRINT_PROT_RASS, PR_PRINT_POST, PR_PRINT_IZV_KVIT, PR_PRINT_DOC_SSP,
  NN, N_PROTOKOL, RESULT_RASS, NOM, DATA, DATA_KOMISS, NARUSHEN, NAIMNARUSHITEL, ADRESS,
  ID_SP_PODRAZDELEN, NAIM_PODRAZDELEN, ID_SP_UPOLNOM, UPOLNOMFAMIO, NAIM_ST_SOCR,
  VID_NAKAZAN, SUMM_SHTRAF, SUMM_PAYMENTS, UIN, ID_ZASEDAN_KOMISS, N_D_KOMISS)
AS
SELECT
  R.ID,
  R.STATUS_DELO,
  SD.NAIM,
  R.PR_PRINT_OPRED_IZV, R.PR_PRINT_PROT_RASS, R.PR_PRINT_POST, R.PR_PRINT_IZV_KVIT, R.PR_PRINT_DOC_SSP,
  R.NN,
  R.N_PROTOKOL,
  /* outcome: what the hearing issued, or how the case ended without one */
  CAST(CASE R.PR_RASS
         WHEN 0 THEN 'Протокол возвращен'
         WHEN 1 THEN COALESCE(R.VID_DOC, 'Дело рассмотрено')
         WHEN 2 THEN 'Передано по подведомственности'
         WHEN 3 THEN 'Производство прекращено'
       END AS VARCHAR(130)),
  R.NOMER_POST,
  R.DATA_POST,
  /* the meeting window never writes DATA_KOMISS; the meeting is the source */
  COALESCE(CAST(Z.D_KOMISS AS DATE), R.DATA_KOMISS),
  R.NARUSHEN,
  CAST(CASE
         WHEN R.NARUSHEN = 0 THEN R.NAIMUR
         WHEN R.FAM IS NULL AND R.NAME IS NULL AND R.OTCH IS NULL THEN NULL
         ELSE COALESCE(R.FAM, '') || ' ' || COALESCE(R.NAME, '') || ' ' || COALESCE(R.OTCH, '')
       END AS VARCHAR(128)),
  CAST(CASE WHEN R.NARUSHEN = 0 THEN R.ADRESSUR ELSE COALESCE(R.ADRESSMG, R.ADRESSREG) END AS VARCHAR(256)),
  P.ID,
  P.NAIM_PODRAZDELEN,
  SU.ID_ITEM,
  CAST(CASE WHEN U.ID IS NOT NULL THEN
         COALESCE(U.FAM_U, '') || ' ' || COALESCE(SUBSTRING(U.NAME_U FROM 1 FOR 1), '') || '.'
         || COALESCE(SUBSTRING(U.OTCH_U FROM 1 FOR 1), '') || '.'
       END AS VARCHAR(36)),
  ST.NAIM_ST_SOCR,
  R.VID_NAKAZAN,
  R.SUMM_SHTRAF,
  (SELECT SUM(PM.SUMM_PAY) FROM PAYMENTS PM WHERE PM.ID_REG = R.ID),
  R.UIN,
  R.ID_ZASEDAN_KOMISS,
  CAST(CASE WHEN Z.ID IS NOT NULL THEN
         TRIM(COALESCE('№' || Z.N_KOMISS, '') || COALESCE(' от '
           || LPAD(EXTRACT(DAY FROM Z.D_KOMISS), 2, '0') || '.'
           || LPAD(EXTRACT(MONTH FROM Z.D_KOMISS), 2, '0') || '.'
           || EXTRACT(YEAR FROM Z.D_KOMISS) || ' '
           || LPAD(EXTRACT(HOUR FROM Z.D_KOMISS), 2, '0') || ':'
           || LPAD(EXTRACT(MINUTE FROM Z.D_KOMISS), 2, '0'), ''))
       END AS VARCHAR(40))
FROM REG_POST R
LEFT JOIN STATUS_DELO SD ON SD.ID = R.STATUS_DELO
LEFT JOIN STRUCTURA SU ON SU.ID = R.UPOLNOM
LEFT JOIN SP_UPOLNOM U ON U.ID = SU.ID_ITEM
LEFT JOIN STRUCTURA SPN ON SPN.ID = SU.ID_PARENT AND SPN.IMAGE_INDEX = 13
LEFT JOIN SP_PODRAZDELEN P ON P.ID = COALESCE(SPN.ID_ITEM, U.ID_SP_PODRAZDELEN)
LEFT JOIN SP_STAT ST ON ST.ID = R.ID_SP_ST
LEFT JOIN ZASEDAN_KOMISS Z ON Z.ID = R.ID_ZASEDAN_KOMISS;

/* ---------- general list of cases ---------- */

CREATE VIEW SPISOK_ALL_PROT (
  ID, NN, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, DATA_RASS_PROT, DATA_KOMISS,
  ID_PODRAZDELEN, PODRAZDELEN, ID_UPULNOM, UPULNOM,
  NARUSHEN, NAIMNARUSHITEL, INN, OGRN, ADRESS, ID_SP_ST, NAIM_ST_SOCR, COMENT_NARUSH,
  ID_SP_OBST_OTYAG, PR_POVTOR_NARUSH, VID_NAKAZAN, SUMM_SHTRAF, SUMM_PAYMENTS, UIN,
  PR_NEVZISK, ID_SP_ST_KOAP, NAIM_ST_KOAP_SOCR, COMENT_PREKR, PR_RASS, VID_DOC,
  NOMER_POST, DATA_POST, SOSTNARUSHEN)
AS
SELECT
  R.ID,
  R.NN,
  R.N_PROTOKOL,
  R.DATA_SOST_PROT,
  R.DATA_PAST_PROT,
  R.DATA_RASS_PROT,
  COALESCE(CAST(Z.D_KOMISS AS DATE), R.DATA_KOMISS),
  P.ID,
  P.NAIM_PODRAZDELEN,
  SU.ID_ITEM,
  CAST(CASE WHEN U.ID IS NOT NULL THEN
         COALESCE(U.FAM_U, '') || ' ' || COALESCE(SUBSTRING(U.NAME_U FROM 1 FOR 1), '') || '.'
         || COALESCE(SUBSTRING(U.OTCH_U FROM 1 FOR 1), '') || '.'
       END AS VARCHAR(36)),
  R.NARUSHEN,
  CAST(CASE
         WHEN R.NARUSHEN = 0 THEN R.NAIMUR
         WHEN R.FAM IS NULL AND R.NAME IS NULL AND R.OTCH IS NULL THEN NULL
         ELSE COALESCE(R.FAM, '') || ' ' || COALESCE(R.NAME, '') || ' ' || COALESCE(R.OTCH, '')
       END AS VARCHAR(128)),
  R.INN,
  R.OGRN,
  CAST(CASE WHEN R.NARUSHEN = 0 THEN R.ADRESSUR ELSE COALESCE(R.ADRESSMG, R.ADRESSREG) END AS VARCHAR(256)),
  R.ID_SP_ST,
  ST.NAIM_ST_SOCR,
  R.COMENT_NARUSH,
  R.ID_SP_OBST_OTYAG,
  R.PR_POVTOR_NARUSH,
  R.VID_NAKAZAN,
  R.SUMM_SHTRAF,
  (SELECT SUM(PM.SUMM_PAY) FROM PAYMENTS PM WHERE PM.ID_REG = R.ID),
  R.UIN,
  R.PR_NEVZISK,
  R.ID_SP_ST_KOAP,
  SK.NAIM_ST_SOCR,
  R.COMENT_PREKR,
  R.PR_RASS,
  R.VID_DOC,
  R.NOMER_POST,
  R.DATA_POST,
  R.SOSTNARUSHEN
FROM REG_POST R
LEFT JOIN STRUCTURA SU ON SU.ID = R.UPOLNOM
LEFT JOIN SP_UPOLNOM U ON U.ID = SU.ID_ITEM
LEFT JOIN STRUCTURA SPN ON SPN.ID = SU.ID_PARENT AND SPN.IMAGE_INDEX = 13
LEFT JOIN SP_PODRAZDELEN P ON P.ID = COALESCE(SPN.ID_ITEM, U.ID_SP_PODRAZDELEN)
LEFT JOIN SP_STAT ST ON ST.ID = R.ID_SP_ST
LEFT JOIN SP_STAT_KOAP SK ON SK.ID = R.ID_SP_ST_KOAP
LEFT JOIN ZASEDAN_KOMISS Z ON Z.ID = R.ID_ZASEDAN_KOMISS;

/* ---------- documents of all cases ----------
   Every document, cancelled ones included: PR_OTMENA is 1 for a cancelled
   document and NULL for a valid one, as in DOC_DELO, so the list can show
   or filter either. */

CREATE VIEW SPISOK_ALL_DOC_DELO (
  ID, ID_REG, NN, ID_STAT, NAIM_ST, NAIM_ST_SOCR,
  ID_PODRAZDELEN, PODRAZDELEN, ID_UPULNOM, UPULNOM,
  TIP_DOC, DATA_DOC, N_DOC, NAME, PR_OTMENA)
AS
SELECT
  D.ID,
  D.ID_REG,
  R.NN,
  R.ID_SP_ST,
  ST.NAIM_ST,
  ST.NAIM_ST_SOCR,
  P.ID,
  P.NAIM_PODRAZDELEN,
  SU.ID_ITEM,
  CAST(CASE WHEN U.ID IS NOT NULL THEN
         COALESCE(U.FAM_U, '') || ' ' || COALESCE(SUBSTRING(U.NAME_U FROM 1 FOR 1), '') || '.'
         || COALESCE(SUBSTRING(U.OTCH_U FROM 1 FOR 1), '') || '.'
       END AS VARCHAR(36)),
  D.TIP_DOC,
  D.DATA_DOC,
  D.N_DOC,
  V.NAME,
  D.PR_OTMENA
FROM DOC_DELO D
LEFT JOIN REG_POST R ON R.ID = D.ID_REG
LEFT JOIN SP_STAT ST ON ST.ID = R.ID_SP_ST
LEFT JOIN STRUCTURA SU ON SU.ID = R.UPOLNOM
LEFT JOIN SP_UPOLNOM U ON U.ID = SU.ID_ITEM
LEFT JOIN STRUCTURA SPN ON SPN.ID = SU.ID_PARENT AND SPN.IMAGE_INDEX = 13
LEFT JOIN SP_PODRAZDELEN P ON P.ID = COALESCE(SPN.ID_ITEM, U.ID_SP_PODRAZDELEN)
LEFT JOIN SP_VID_DOC_DELO V ON V.ID = D.TIP_DOC;

/* ---------- decisions of outside bodies on review ---------- */

CREATE VIEW SPISOK_ALL_OUT_DOC (
  ID_DOC_DELO, ID_REG, N_DOC, DATA_DOC, SODERG_DOC,
  ID_SP_UPOLNOM_ORG, FIO_UPOLNOM_ORG, ID_SP_ORG, NAIM_ORG, ADRESS_ORG,
  ID_SP_DOLGN_ORG, NAIM_DOLGN_ORG)
AS
SELECT
  O.ID_DOC_DELO,
  D.ID_REG,
  O.N_DOC,
  O.DATA_DOC,
  O.SODERG_DOC,
  O.ID_SP_UPOLNOM_ORG,
  CAST(CASE WHEN UO.ID IS NOT NULL THEN
         TRIM(COALESCE(UO.FAM_U, '') || ' ' || COALESCE(UO.NAME_U, '') || ' ' || COALESCE(UO.OTCH_U, ''))
       END AS VARCHAR(72)),
  UO.ID_SP_ORG,
  ORG.NAIM_ORG,
  ORG.ADRESS_ORG,
  UO.ID_SP_DOLGN_ORG,
  DOR.NAIM
FROM OUT_DOC O
LEFT JOIN DOC_DELO D ON D.ID = O.ID_DOC_DELO
LEFT JOIN SP_UPOLNOM_ORG UO ON UO.ID = O.ID_SP_UPOLNOM_ORG
LEFT JOIN SP_ORG ORG ON ORG.ID = UO.ID_SP_ORG
LEFT JOIN SP_DOLGN_ORG DOR ON DOR.ID = UO.ID_SP_DOLGN_ORG;

/* ---------- payments of fines ---------- */

CREATE VIEW SPISOK_PAYMENTS (
  ID_REG, NN, NOMER_POST, DATA_POST, NARUSHEN, NAIMNARUSHITEL, ID_SP_ST, NAIM_ST_SOCR,
  ID_SP_KBK, KBK, ID_DOC_PAY, NAIM_DOC_PAY, DATA_PAY, DATA_VVOD_PAY, SUMM_PAY)
AS
SELECT
  PM.ID_REG,
  R.NN,
  R.NOMER_POST,
  R.DATA_POST,
  R.NARUSHEN,
  CAST(CASE
         WHEN R.NARUSHEN = 0 THEN R.NAIMUR
         WHEN R.FAM IS NULL AND R.NAME IS NULL AND R.OTCH IS NULL THEN NULL
         ELSE COALESCE(R.FAM, '') || ' ' || COALESCE(R.NAME, '') || ' ' || COALESCE(R.OTCH, '')
       END AS VARCHAR(128)),
  R.ID_SP_ST,
  ST.NAIM_ST_SOCR,
  R.ID_SP_KBK,
  K.KBK,
  PM.TIP_DOC,
  DP.NAIM_DOC,
  PM.DATA_PAY,
  PM.DATA_VVOD_PAY,
  PM.SUMM_PAY
FROM PAYMENTS PM
LEFT JOIN REG_POST R ON R.ID = PM.ID_REG
LEFT JOIN SP_STAT ST ON ST.ID = R.ID_SP_ST
LEFT JOIN SP_KBK K ON K.ID = R.ID_SP_KBK
LEFT JOIN SP_DOC_PAY DP ON DP.ID = PM.TIP_DOC;

/* ---------- journal of printed documents ----------
   One row per document whose created mark is 1; ID is the case, so it
   repeats. NOMER_DOC: the decision number for the decision and for the
   documents that refer to it (receipt, protocol of the hearing); the
   notice number for the notice; for the letter to the bailiffs the number
   of its latest valid case document (kind 13), else the decision number. */

CREATE VIEW JOURNAL_POST (
  ID, NN, N_PROTOKOL, DATA_SOST_PROT, NARUSHEN, POST_DOC, NOMER_DOC, PR_PRINT_POST)
AS
SELECT R.ID, R.NN, R.N_PROTOKOL, R.DATA_SOST_PROT, R.NARUSHEN,
       CAST('Постановление' AS VARCHAR(40)),
       CAST(R.NOMER_POST AS VARCHAR(11)),
       R.PR_PRINT_POST
  FROM REG_POST R
 WHERE R.PR_DOC_POST = 1
UNION ALL
SELECT R.ID, R.NN, R.N_PROTOKOL, R.DATA_SOST_PROT, R.NARUSHEN,
       CAST('Извещение о вызове на комиссию' AS VARCHAR(40)),
       CAST(R.NOMER_IZV AS VARCHAR(11)),
       R.PR_PRINT_OPRED_IZV
  FROM REG_POST R
 WHERE R.PR_DOC_OPRED_IZV = 1
UNION ALL
SELECT R.ID, R.NN, R.N_PROTOKOL, R.DATA_SOST_PROT, R.NARUSHEN,
       CAST('Сопроводительное письмо в ССП' AS VARCHAR(40)),
       /* "+ 0" keeps the optimizer off the descending ID index, which it
          would walk from the newest document for every row */
       CAST(COALESCE((SELECT FIRST 1 D.N_DOC FROM DOC_DELO D
                       WHERE D.ID_REG = R.ID AND D.TIP_DOC = 13 AND D.PR_OTMENA IS NULL
                       ORDER BY D.ID + 0 DESC),
                     R.NOMER_POST) AS VARCHAR(11)),
       R.PR_PRINT_DOC_SSP
  FROM REG_POST R
 WHERE R.PR_DOC_SSP = 1
UNION ALL
SELECT R.ID, R.NN, R.N_PROTOKOL, R.DATA_SOST_PROT, R.NARUSHEN,
       CAST('Извещение и квитанция' AS VARCHAR(40)),
       CAST(R.NOMER_POST AS VARCHAR(11)),
       R.PR_PRINT_IZV_KVIT
  FROM REG_POST R
 WHERE R.PR_IZV_KVIT = 1
UNION ALL
SELECT R.ID, R.NN, R.N_PROTOKOL, R.DATA_SOST_PROT, R.NARUSHEN,
       CAST('Протокол рассмотрения дела' AS VARCHAR(40)),
       CAST(R.NOMER_POST AS VARCHAR(11)),
       R.PR_PRINT_PROT_RASS
  FROM REG_POST R
 WHERE R.PR_DOC_PROT_RASS = 1;

/* ---------- printed registers ----------
   The registers sort by NN as text, so NN is right-aligned in a field of
   10 characters (space-padded): text order is then number order. Cases
   without a number come first with an empty NN. Texts longer than the
   register's columns are cut, never refused. UPOLNOM is "unit, official"
   as the tree's status bar shows it. */

CREATE VIEW PRINT_REESTR (
  ID, NN, N_PROTOKOL, DATA_SOST_PROT, DATA_PAST_PROT, UPOLNOM, STAT, NARUSHITEL, ADRESS,
  DATA_RASS_PROT, NOMER_POST, SUMM_SHTRAF, PR_RASS, P_PRN)
AS
SELECT
  R.ID,
  CAST(LPAD(CAST(R.NN AS VARCHAR(11)), 10, ' ') AS VARCHAR(13)),
  CAST(SUBSTRING(R.N_PROTOKOL FROM 1 FOR 10) AS VARCHAR(10)),
  R.DATA_SOST_PROT,
  R.DATA_PAST_PROT,
  CAST(CASE
         WHEN U.ID IS NULL THEN P.NAIM_PODRAZDELEN
         ELSE COALESCE(P.NAIM_PODRAZDELEN || ', ', '')
              || COALESCE(U.FAM_U, '') || ' ' || COALESCE(SUBSTRING(U.NAME_U FROM 1 FOR 1), '') || '.'
              || COALESCE(SUBSTRING(U.OTCH_U FROM 1 FOR 1), '') || '.'
       END AS VARCHAR(1087)),
  ST.NAIM_ST_SOCR,
  CAST(CASE
         WHEN R.NARUSHEN = 0 THEN R.NAIMUR
         WHEN R.FAM IS NULL AND R.NAME IS NULL AND R.OTCH IS NULL THEN NULL
         ELSE COALESCE(R.FAM, '') || ' ' || COALESCE(R.NAME, '') || ' ' || COALESCE(R.OTCH, '')
       END AS VARCHAR(543)),
  CAST(SUBSTRING(CASE WHEN R.NARUSHEN = 0 THEN R.ADRESSUR ELSE COALESCE(R.ADRESSMG, R.ADRESSREG) END
                 FROM 1 FOR 80) AS VARCHAR(80)),
  R.DATA_RASS_PROT,
  R.NOMER_POST,
  R.SUMM_SHTRAF,
  R.PR_RASS,
  R.P_PRN
FROM REG_POST R
LEFT JOIN STRUCTURA SU ON SU.ID = R.UPOLNOM
LEFT JOIN SP_UPOLNOM U ON U.ID = SU.ID_ITEM
LEFT JOIN STRUCTURA SPN ON SPN.ID = SU.ID_PARENT AND SPN.IMAGE_INDEX = 13
LEFT JOIN SP_PODRAZDELEN P ON P.ID = COALESCE(SPN.ID_ITEM, U.ID_SP_PODRAZDELEN)
LEFT JOIN SP_STAT ST ON ST.ID = R.ID_SP_ST;

CREATE VIEW PRINT_REESTR_IZV (
  ID, NN, N_PROTOKOL, DATA_SOST_PROT, NARUSHITEL, ADRESS, DATA_RASS_PROT, NOMER_IZV, P_PRN_IZV)
AS
SELECT
  R.ID,
  CAST(LPAD(CAST(R.NN AS VARCHAR(11)), 10, ' ') AS VARCHAR(13)),
  CAST(SUBSTRING(R.N_PROTOKOL FROM 1 FOR 10) AS VARCHAR(10)),
  R.DATA_SOST_PROT,
  CAST(CASE
         WHEN R.NARUSHEN = 0 THEN R.NAIMUR
         WHEN R.FAM IS NULL AND R.NAME IS NULL AND R.OTCH IS NULL THEN NULL
         ELSE COALESCE(R.FAM, '') || ' ' || COALESCE(R.NAME, '') || ' ' || COALESCE(R.OTCH, '')
       END AS VARCHAR(543)),
  CAST(CASE WHEN R.NARUSHEN = 0 THEN R.ADRESSUR ELSE COALESCE(R.ADRESSMG, R.ADRESSREG) END AS VARCHAR(256)),
  R.DATA_RASS_PROT,
  R.NOMER_IZV,
  R.P_PRN_IZV
FROM REG_POST R;

/* ---------- commission members ----------
   FIO is the full name; FIO_RP the surname in the genitive (the nominative
   when none is stored) with initials, since only the surname's genitive is
   kept. DOLGNOST is the post in the nominative. The directory view lists
   only members whose membership has not ended; a meeting's composition
   lists whoever was put into it. */

CREATE VIEW SPISOK_ADMK (ID, FIO, FIO_RP, DOLGNOST, NAIM_SVAZ)
AS
SELECT
  A.ID,
  CAST(TRIM(COALESCE(A.FAM_AK, '') || ' ' || COALESCE(A.NAME_AK, '') || ' ' || COALESCE(A.OTCH_AK, ''))
       AS VARCHAR(72)),
  CAST(TRIM(COALESCE(A.FAM_AK_RP, A.FAM_AK, '') || ' '
            || COALESCE(SUBSTRING(A.NAME_AK FROM 1 FOR 1) || '.', '')
            || COALESCE(SUBSTRING(A.OTCH_AK FROM 1 FOR 1) || '.', ''))
       AS VARCHAR(40)),
  DA.NAIM,
  DA.NAIM_SVAZ
FROM SP_ADMK A
LEFT JOIN SP_DOLGN_ADMK DA ON DA.ID = A.DOLGN
WHERE A.DK IS NULL OR A.DK >= CURRENT_DATE;

CREATE VIEW SPISOK_ADMK_STRUCTURE_KOMISS (
  ID, ID_ZASEDAN_KOMISS, ID_SP_ADMNK, PARTICIPATION, FIO, FIO_RP, DOLGNOST, NAIM_SVAZ)
AS
SELECT
  K.ID,
  K.ID_ZASEDAN_KOMISS,
  K.ID_SP_ZELVAR,
  K.PARTICIPATION,
  CAST(TRIM(COALESCE(A.FAM_AK, '') || ' ' || COALESCE(A.NAME_AK, '') || ' ' || COALESCE(A.OTCH_AK, ''))
       AS VARCHAR(72)),
  CAST(TRIM(COALESCE(A.FAM_AK_RP, A.FAM_AK, '') || ' '
            || COALESCE(SUBSTRING(A.NAME_AK FROM 1 FOR 1) || '.', '')
            || COALESCE(SUBSTRING(A.OTCH_AK FROM 1 FOR 1) || '.', ''))
       AS VARCHAR(40)),
  DA.NAIM,
  DA.NAIM_SVAZ
FROM STRUCTURE_KOMISS K
LEFT JOIN SP_ADMK A ON A.ID = K.ID_SP_ZELVAR
LEFT JOIN SP_DOLGN_ADMK DA ON DA.ID = A.DOLGN;

/* ---------- tree of units and authorised persons ----------
   A unit node shows the unit's name exactly (adding a person finds the
   unit by equality with the parent node's text); a person node shows
   "Surname N.P." with "." alone for a missing initial, the text the tree
   window builds itself. */

CREATE VIEW SPISOK_STRUCTURA (ID, ID_PARENT, IMAGE_INDEX, ID_ITEM, NAIM)
AS
SELECT
  S.ID,
  S.ID_PARENT,
  S.IMAGE_INDEX,
  S.ID_ITEM,
  CAST(CASE
         WHEN S.IMAGE_INDEX = 13 THEN P.NAIM_PODRAZDELEN
         WHEN U.ID IS NOT NULL THEN
           COALESCE(U.FAM_U, '') || ' ' || COALESCE(SUBSTRING(U.NAME_U FROM 1 FOR 1), '') || '.'
           || COALESCE(SUBSTRING(U.OTCH_U FROM 1 FOR 1), '') || '.'
       END AS VARCHAR(543))
FROM STRUCTURA S
LEFT JOIN SP_PODRAZDELEN P ON P.ID = S.ID_ITEM AND S.IMAGE_INDEX = 13
LEFT JOIN SP_UPOLNOM U ON U.ID = S.ID_ITEM AND S.IMAGE_INDEX <> 13;

COMMIT;
