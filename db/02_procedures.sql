/* Stored procedures and functions of the register of cases.
   Runs after 01_tables.sql on the same connection. */

CREATE EXCEPTION E_ZELVAR 'Ошибка базы данных';

SET TERM ^ ;

/* ---------- running numbers ----------
   Each counter is a generator: "current" is the last value issued, "next"
   issues a new one. The current/next procedures are read through a
   read-only transaction, so they may not write tables; GEN_ID is allowed
   there and is outside transaction control, so a number is never issued
   twice, even when the caller rolls back (that leaves a gap instead).
   There is no yearly restart: the user sets the counter through the
   EDIT_* procedures. */

CREATE PROCEDURE CURENT_NN_REG_POST
RETURNS (P_NN INTEGER)
AS
BEGIN
  P_NN = GEN_ID(GEN_NN_REG_POST, 0);
  SUSPEND;
END^

CREATE PROCEDURE NEXT_NN_REG_POST
RETURNS (P_NEXT_NN INTEGER)
AS
BEGIN
  P_NEXT_NN = GEN_ID(GEN_NN_REG_POST, 1);
  SUSPEND;
END^

CREATE PROCEDURE CURENT_NOMER_IZV
RETURNS (P_NOMER_IZV INTEGER)
AS
BEGIN
  P_NOMER_IZV = GEN_ID(GEN_NOMER_IZV, 0);
  SUSPEND;
END^

/* The notice number is taken as "next" followed by "current", so "next"
   must leave the generator on the value it returned. */
CREATE PROCEDURE NEXT_NN_REG_IZV
RETURNS (P_NEXT_NN INTEGER)
AS
BEGIN
  P_NEXT_NN = GEN_ID(GEN_NOMER_IZV, 1);
  SUSPEND;
END^

CREATE PROCEDURE CURENT_N_KOMISS
RETURNS (P_N_KOMISS INTEGER)
AS
BEGIN
  P_N_KOMISS = GEN_ID(GEN_N_KOMISS, 0);
  SUSPEND;
END^

CREATE PROCEDURE NEXT_N_KOMISS
RETURNS (P_N_KOMISS INTEGER)
AS
BEGIN
  P_N_KOMISS = GEN_ID(GEN_N_KOMISS, 1);
  SUSPEND;
END^

/* Setting a counter moves the generator by the difference instead of
   SET GENERATOR / RESTART: no DDL is needed and the result ("current"
   equals the value given) does not depend on the server version. */
CREATE PROCEDURE EDIT_CURENT_NN_REG_POST (P_CUR_REG_NN INTEGER)
AS
BEGIN
  IF (P_CUR_REG_NN IS NULL OR P_CUR_REG_NN < 0) THEN
    EXCEPTION E_ZELVAR 'Номер дела должен быть целым неотрицательным числом';
  P_CUR_REG_NN = GEN_ID(GEN_NN_REG_POST, :P_CUR_REG_NN - GEN_ID(GEN_NN_REG_POST, 0));
END^

CREATE PROCEDURE EDIT_CURENT_NN_IZV (P_CUR_NN_IZV INTEGER)
AS
BEGIN
  IF (P_CUR_NN_IZV IS NULL OR P_CUR_NN_IZV < 0) THEN
    EXCEPTION E_ZELVAR 'Номер извещения должен быть целым неотрицательным числом';
  P_CUR_NN_IZV = GEN_ID(GEN_NOMER_IZV, :P_CUR_NN_IZV - GEN_ID(GEN_NOMER_IZV, 0));
END^

CREATE PROCEDURE EDIT_CURENT_N_KOMISS (P_CUR_N_KOMISS INTEGER)
AS
BEGIN
  IF (P_CUR_N_KOMISS IS NULL OR P_CUR_N_KOMISS < 0) THEN
    EXCEPTION E_ZELVAR 'Номер заседания должен быть целым неотрицательным числом';
  P_CUR_N_KOMISS = GEN_ID(GEN_N_KOMISS, :P_CUR_N_KOMISS - GEN_ID(GEN_N_KOMISS, 0));
END^

/* ---------- accrual identifier (UIN) ----------
   The card builds the identifier with one statement:

     select lpad(dec_st, 8, '0')||lpad(cast(:p_id as VARCHAR(16)), 16, '0')
            ||(select kod from check_digit(lpad(dec_st, 8, '0')
                                           ||lpad(cast(:p_id as VARCHAR(16)), 16, '0'))) AS "UIN"
       from hextoint((select value_param from params where name='URN'))

   i.e. URN (hex) in decimal padded to 8 digits, the case ID padded to 16
   digits, and the control digit over those 24 digits. An empty URN gives
   no row, so the card leaves the UIN box as it was. LPAD cuts longer
   texts, so URN must not exceed 8 decimal digits (5F5E0FF hex). */

/* DEC_ST is decimal text so that LPAD works on it without conversions. */
CREATE PROCEDURE HEXTOINT (HEX_ST VARCHAR(32))
RETURNS (DEC_ST VARCHAR(20))
AS
DECLARE S VARCHAR(32);
DECLARE I INTEGER;
DECLARE D INTEGER;
DECLARE V BIGINT;
BEGIN
  S = UPPER(TRIM(HEX_ST));
  IF (S STARTING WITH '0X') THEN
    S = SUBSTRING(S FROM 3);
  IF (S IS NULL OR S = '') THEN
    EXIT;
  IF (CHAR_LENGTH(S) > 15) THEN
    EXCEPTION E_ZELVAR 'Слишком длинное шестнадцатеричное число: ' || HEX_ST;
  V = 0;
  I = 1;
  WHILE (I <= CHAR_LENGTH(S)) DO
  BEGIN
    D = POSITION(SUBSTRING(S FROM I FOR 1) IN '0123456789ABCDEF') - 1;
    IF (D < 0) THEN
      EXCEPTION E_ZELVAR 'Значение не является шестнадцатеричным числом: ' || HEX_ST;
    V = V * 16 + D;
    I = I + 1;
  END
  DEC_ST = CAST(V AS VARCHAR(20));
  SUSPEND;
END^

/* Control digit of the payment information system: weights 1..10
   repeated from the left, sum mod 11; a result of 10 is recomputed with
   the weights starting at 3; 10 again gives 0. */
CREATE PROCEDURE CHECK_DIGIT (NUM_ST VARCHAR(64))
RETURNS (KOD VARCHAR(1))
AS
DECLARE S VARCHAR(64);
DECLARE N INTEGER;
DECLARE I INTEGER;
DECLARE D INTEGER;
DECLARE SUM1 INTEGER;
DECLARE SUM2 INTEGER;
DECLARE R INTEGER;
BEGIN
  S = TRIM(NUM_ST);
  N = CHAR_LENGTH(S);
  IF (N IS NULL OR N = 0) THEN
    EXIT;
  SUM1 = 0;
  SUM2 = 0;
  I = 1;
  WHILE (I <= N) DO
  BEGIN
    D = POSITION(SUBSTRING(S FROM I FOR 1) IN '0123456789') - 1;
    IF (D < 0) THEN
      EXCEPTION E_ZELVAR 'Идентификатор начисления должен состоять из цифр: ' || NUM_ST;
    SUM1 = SUM1 + D * (MOD(I - 1, 10) + 1);
    SUM2 = SUM2 + D * (MOD(I + 1, 10) + 1);
    I = I + 1;
  END
  R = MOD(SUM1, 11);
  IF (R = 10) THEN
  BEGIN
    R = MOD(SUM2, 11);
    IF (R = 10) THEN
      R = 0;
  END
  KOD = CAST(R AS VARCHAR(1));
  SUSPEND;
END^

/* ---------- offender data of an earlier case ---------- */

/* Executable: every offender column either form of the card copies.
   An unknown case returns all NULLs. */
CREATE PROCEDURE GET_SVED_NARUSHIT (P_ID INTEGER)
RETURNS (
  FAM          TYPE OF COLUMN REG_POST.FAM,
  NAME         TYPE OF COLUMN REG_POST.NAME,
  OTCH         TYPE OF COLUMN REG_POST.OTCH,
  SEX          TYPE OF COLUMN REG_POST.SEX,
  DATA_ROJDEN  TYPE OF COLUMN REG_POST.DATA_ROJDEN,
  M_ROJDEN     TYPE OF COLUMN REG_POST.M_ROJDEN,
  ADRESSMG     TYPE OF COLUMN REG_POST.ADRESSMG,
  ADRESSREG    TYPE OF COLUMN REG_POST.ADRESSREG,
  DOMTEL       TYPE OF COLUMN REG_POST.DOMTEL,
  DOC          TYPE OF COLUMN REG_POST.DOC,
  PASP_SERIA   TYPE OF COLUMN REG_POST.PASP_SERIA,
  PASP_NOMER   TYPE OF COLUMN REG_POST.PASP_NOMER,
  PASP_DVIDACH TYPE OF COLUMN REG_POST.PASP_DVIDACH,
  PASP_VIDAN   TYPE OF COLUMN REG_POST.PASP_VIDAN,
  MESTO_RAB    TYPE OF COLUMN REG_POST.MESTO_RAB,
  ADRESSMR     TYPE OF COLUMN REG_POST.ADRESSMR,
  DOLGNOST     TYPE OF COLUMN REG_POST.DOLGNOST,
  TEL          TYPE OF COLUMN REG_POST.TEL,
  SEM          TYPE OF COLUMN REG_POST.SEM,
  ZP           TYPE OF COLUMN REG_POST.ZP,
  IGDV         TYPE OF COLUMN REG_POST.IGDV,
  NAIMUR       TYPE OF COLUMN REG_POST.NAIMUR,
  INN          TYPE OF COLUMN REG_POST.INN,
  KPP          TYPE OF COLUMN REG_POST.KPP,
  ADRESSUR     TYPE OF COLUMN REG_POST.ADRESSUR,
  RS           TYPE OF COLUMN REG_POST.RS,
  KS           TYPE OF COLUMN REG_POST.KS,
  BANK         TYPE OF COLUMN REG_POST.BANK,
  BIK          TYPE OF COLUMN REG_POST.BIK,
  OKONH        TYPE OF COLUMN REG_POST.OKONH,
  OGRN         TYPE OF COLUMN REG_POST.OGRN,
  OKPO         TYPE OF COLUMN REG_POST.OKPO,
  OKATO_UL     TYPE OF COLUMN REG_POST.OKATO_UL)
AS
BEGIN
  SELECT R.FAM, R.NAME, R.OTCH, R.SEX, R.DATA_ROJDEN, R.M_ROJDEN,
         R.ADRESSMG, R.ADRESSREG, R.DOMTEL, R.DOC, R.PASP_SERIA, R.PASP_NOMER,
         R.PASP_DVIDACH, R.PASP_VIDAN, R.MESTO_RAB, R.ADRESSMR, R.DOLGNOST,
         R.TEL, R.SEM, R.ZP, R.IGDV, R.NAIMUR, R.INN, R.KPP, R.ADRESSUR,
         R.RS, R.KS, R.BANK, R.BIK, R.OKONH, R.OGRN, R.OKPO, R.OKATO_UL
    FROM REG_POST R
   WHERE R.ID = :P_ID
    INTO :FAM, :NAME, :OTCH, :SEX, :DATA_ROJDEN, :M_ROJDEN,
         :ADRESSMG, :ADRESSREG, :DOMTEL, :DOC, :PASP_SERIA, :PASP_NOMER,
         :PASP_DVIDACH, :PASP_VIDAN, :MESTO_RAB, :ADRESSMR, :DOLGNOST,
         :TEL, :SEM, :ZP, :IGDV, :NAIMUR, :INN, :KPP, :ADRESSUR,
         :RS, :KS, :BANK, :BIK, :OKONH, :OGRN, :OKPO, :OKATO_UL;
END^

/* ---------- documents of a case ---------- */

/* P_ID is the case. Old and new hearing date of its latest postponement
   (only postponement documents write OPRED_OTLOGEN); cancelled documents
   do not count. Always one row: both NULL when there is none. */
CREATE PROCEDURE GET_DATA_OTLOGEN_RASS (P_ID INTEGER)
RETURNS (P_DATA_RASS_OLD TIMESTAMP, P_DATA_RASS_NEW TIMESTAMP)
AS
BEGIN
  P_DATA_RASS_OLD = NULL;
  P_DATA_RASS_NEW = NULL;
  SELECT FIRST 1 O.DATA_RASS_PROT_OLD, O.DATA_RASS_PROT_NEW
    FROM DOC_DELO D
    JOIN OPRED_OTLOGEN O ON O.ID_DOC_DELO = D.ID
   WHERE D.ID_REG = :P_ID
     AND D.PR_OTMENA IS NULL
   ORDER BY D.ID + 0 DESC, O.ID DESC  /* sort the case's few rows; no walk down the ID index */
    INTO :P_DATA_RASS_OLD, :P_DATA_RASS_NEW;
  SUSPEND;
END^

/* P_ID is the document. The detail rows are deleted here rather than left
   to the cascades, so the procedure does not depend on how the keys are
   declared. Documents that only this correction marked as corrected lose
   the mark. The case's status and marks stay as they are. */
CREATE PROCEDURE DELETE_DOC_DELO (P_ID INTEGER)
AS
DECLARE ID_CORRECTED INTEGER;
BEGIN
  FOR SELECT DISTINCT E.ID_DOC_DELO
        FROM OPRED_ISPRAVLEN OI
        JOIN EDITED_DOC E ON E.ID_OPRED_ISPRAVLEN = OI.ID
       WHERE OI.ID_DOC_DELO = :P_ID
        INTO :ID_CORRECTED
  DO
  BEGIN
    DELETE FROM EDITED_DOC E
     WHERE E.ID_DOC_DELO = :ID_CORRECTED
       AND E.ID_OPRED_ISPRAVLEN IN (SELECT OI.ID FROM OPRED_ISPRAVLEN OI WHERE OI.ID_DOC_DELO = :P_ID);
    IF (NOT EXISTS (SELECT 1 FROM EDITED_DOC E WHERE E.ID_DOC_DELO = :ID_CORRECTED)) THEN
      UPDATE DOC_DELO SET PR_EDITED = NULL WHERE ID = :ID_CORRECTED;
  END

  DELETE FROM EDITED_DOC WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OPRED_ISPRAVLEN WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OPRED_OTLOGEN WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OTVOD WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OUT_DOC WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OTMENA_POST WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OPRED_PODVED WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OPRED_ISTREBOVAN WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM OPRED_PRIVOD WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM IP WHERE ID_DOC_DELO = :P_ID;
  DELETE FROM DOC_DELO WHERE ID = :P_ID;
END^

/* ---------- registers ---------- */

CREATE PROCEDURE EDIT_REG_P_PRN (P_ID INTEGER)
AS
BEGIN
  UPDATE REG_POST SET P_PRN = 1 WHERE ID = :P_ID;
END^

CREATE PROCEDURE EDIT_REG_P_PRN_IZV (P_ID INTEGER)
AS
BEGIN
  UPDATE REG_POST SET P_PRN_IZV = 1 WHERE ID = :P_ID;
END^

/* ---------- composition of a meeting ---------- */

/* Members whose period in the commission covers the meeting's date (an
   open end means still a member), all marked as taking part. Members
   already in the composition are skipped, so a second run adds only the
   missing ones. A meeting without a date is formed as of today. */
CREATE PROCEDURE FORMATION_STRUCTURE_KOMISS (PID_ZASEDAN_KOMISS INTEGER)
AS
DECLARE D DATE;
DECLARE ID_MEMBER INTEGER;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM ZASEDAN_KOMISS Z WHERE Z.ID = :PID_ZASEDAN_KOMISS)) THEN
    EXIT;
  SELECT COALESCE(CAST(Z.D_KOMISS AS DATE), CURRENT_DATE)
    FROM ZASEDAN_KOMISS Z
   WHERE Z.ID = :PID_ZASEDAN_KOMISS
    INTO :D;

  FOR SELECT A.ID
        FROM SP_ADMK A
       WHERE (A.DN IS NULL OR A.DN <= :D)
         AND (A.DK IS NULL OR A.DK >= :D)
         AND NOT EXISTS (SELECT 1 FROM STRUCTURE_KOMISS K
                          WHERE K.ID_ZASEDAN_KOMISS = :PID_ZASEDAN_KOMISS
                            AND K.ID_SP_ZELVAR = A.ID)
       ORDER BY A.DOLGN NULLS LAST, A.FAM_AK, A.ID
        INTO :ID_MEMBER
  DO
    INSERT INTO STRUCTURE_KOMISS (ID, ID_ZASEDAN_KOMISS, ID_SP_ZELVAR, PARTICIPATION)
    VALUES (GEN_ID(GEN_STRUCTURE_KOMISS_ID, 1), :PID_ZASEDAN_KOMISS, :ID_MEMBER, 1);
END^

/* ---------- tree of units and authorised persons ---------- */

/* Top-level nodes have ID_PARENT 0. */
CREATE PROCEDURE ADD_STRUCTURA (ID_PARENT INTEGER, ID_ITEM INTEGER, STATE SMALLINT, IMAGE INTEGER)
RETURNS (P_ID INTEGER)
AS
BEGIN
  P_ID = GEN_ID(GEN_STRUCTURA_ID, 1);
  INSERT INTO STRUCTURA (ID, ID_PARENT, ID_ITEM, STATE, IMAGE_INDEX, D_NACH)
  VALUES (:P_ID, COALESCE(:ID_PARENT, 0), :ID_ITEM, :STATE, :IMAGE, CURRENT_DATE);
END^

/* A drag in the tree sends only ID and the new parent, so NULL ID_ITEM
   and IMAGE keep the stored values. A node cannot be moved into its own
   subtree: the tree would lose it. */
CREATE PROCEDURE EDIT_STRUCTURA (ID INTEGER, ID_PARENT INTEGER, ID_ITEM INTEGER, IMAGE INTEGER)
AS
DECLARE X INTEGER;
DECLARE DEPTH INTEGER;
BEGIN
  IF (ID_PARENT IS NOT NULL AND ID_PARENT <> 0) THEN
  BEGIN
    X = ID_PARENT;
    DEPTH = 0;
    WHILE (X IS NOT NULL AND X <> 0 AND DEPTH < 1000) DO
    BEGIN
      IF (X = ID) THEN
        EXCEPTION E_ZELVAR 'Узел нельзя перенести внутрь его собственной ветви';
      X = (SELECT S.ID_PARENT FROM STRUCTURA S WHERE S.ID = :X);
      DEPTH = DEPTH + 1;
    END
  END

  UPDATE STRUCTURA S
     SET S.ID_PARENT = COALESCE(:ID_PARENT, S.ID_PARENT),
         S.ID_ITEM = COALESCE(:ID_ITEM, S.ID_ITEM),
         S.IMAGE_INDEX = COALESCE(:IMAGE, S.IMAGE_INDEX)
   WHERE S.ID = :ID;
END^

/* Removes the node with its whole subtree, so no invisible orphans stay
   behind. Refused while a case names any of these nodes as the official
   who drew up its protocol. */
CREATE PROCEDURE DELETE_STRUCTURA (ID INTEGER)
AS
DECLARE X INTEGER;
BEGIN
  IF (ID IS NULL OR ID = 0) THEN
    EXIT;

  FOR WITH RECURSIVE T AS (
        SELECT S.ID FROM STRUCTURA S WHERE S.ID = :ID
        UNION ALL
        SELECT S.ID FROM STRUCTURA S JOIN T ON S.ID_PARENT = T.ID)
      SELECT T.ID FROM T
        INTO :X
  DO
    IF (EXISTS (SELECT 1 FROM REG_POST R WHERE R.UPOLNOM = :X)) THEN
      EXCEPTION E_ZELVAR 'Нельзя удалить: лицо из этой ветви указано в делах как составившее протокол';

  /* Children are found from the parent's key, which the cursor already
     holds, so deleting each node as it is reached is safe. */
  FOR WITH RECURSIVE T AS (
        SELECT S.ID FROM STRUCTURA S WHERE S.ID = :ID
        UNION ALL
        SELECT S.ID FROM STRUCTURA S JOIN T ON S.ID_PARENT = T.ID)
      SELECT T.ID FROM T
        INTO :X
  DO
    DELETE FROM STRUCTURA S WHERE S.ID = :X;
END^

/* ---------- navigator helper ----------
   POSALL(P_TXT, P_PAT, P_START): 0-based position of the first occurrence
   of P_PAT in P_TXT at or after offset P_START, ignoring case; -1 when it
   is not there or P_TXT is NULL. The navigator tests "posall(F,'...',0)>-1".

   P_PAT comes escaped, one "\x<hex code>" per character, e.g. '\x41\x0a'.
   Codes below 0x100 are taken as WIN1251 bytes (they agree with Unicode
   for ASCII and the common symbols); larger codes are Unicode code points
   (Cyrillic 0x410..0x44F, 0x401, 0x451, "№" 0x2116, ...) converted to
   WIN1251. A character WIN1251 cannot hold cannot be in the data either,
   so such a pattern finds nothing. A P_PAT that is not a run of escapes is
   searched for as typed. P_TXT is a text blob of any size. */
CREATE FUNCTION POSALL (P_TXT BLOB SUB_TYPE TEXT, P_PAT VARCHAR(8000), P_START INTEGER)
RETURNS INTEGER
AS
DECLARE RAW VARCHAR(2000) CHARACTER SET OCTETS;
DECLARE NEEDLE VARCHAR(2000);
DECLARE I INTEGER;
DECLARE J INTEGER;
DECLARE N INTEGER;
DECLARE CODE INTEGER;
DECLARE D INTEGER;
DECLARE U VARCHAR(4) CHARACTER SET OCTETS;
DECLARE W VARCHAR(1) CHARACTER SET WIN1251;
DECLARE P INTEGER;
BEGIN
  IF (P_TXT IS NULL OR P_PAT IS NULL) THEN
    RETURN -1;
  IF (P_START IS NULL OR P_START < 0) THEN
    P_START = 0;

  N = CHAR_LENGTH(P_PAT);
  IF (N >= 3 AND SUBSTRING(P_PAT FROM 1 FOR 2) IN ('\x', '\X')) THEN
  BEGIN
    RAW = '';
    I = 1;
    WHILE (I <= N) DO
    BEGIN
      IF (SUBSTRING(P_PAT FROM I FOR 2) NOT IN ('\x', '\X')) THEN
      BEGIN
        /* not an escape sequence after all: search the text as typed */
        RAW = NULL;
        BREAK;
      END
      J = I + 2;
      CODE = 0;
      WHILE (J <= N AND SUBSTRING(P_PAT FROM J FOR 1) <> '\') DO
      BEGIN
        D = POSITION(UPPER(SUBSTRING(P_PAT FROM J FOR 1)) IN '0123456789ABCDEF') - 1;
        IF (D < 0 OR J - I > 8) THEN
        BEGIN
          RAW = NULL;
          BREAK;
        END
        CODE = CODE * 16 + D;
        J = J + 1;
      END
      IF (RAW IS NULL OR J = I + 2) THEN
      BEGIN
        RAW = NULL;
        BREAK;
      END

      IF (CODE < 256) THEN
        RAW = RAW || ASCII_CHAR(CODE);
      ELSE
      BEGIN
        /* code point -> UTF-8 bytes -> WIN1251 byte */
        IF (CODE < 2048) THEN
          U = ASCII_CHAR(192 + BIN_SHR(CODE, 6))
              || ASCII_CHAR(128 + BIN_AND(CODE, 63));
        ELSE IF (CODE < 65536) THEN
          U = ASCII_CHAR(224 + BIN_SHR(CODE, 12))
              || ASCII_CHAR(128 + BIN_AND(BIN_SHR(CODE, 6), 63))
              || ASCII_CHAR(128 + BIN_AND(CODE, 63));
        ELSE
          RETURN -1;
        BEGIN
          W = CAST(CAST(U AS VARCHAR(4) CHARACTER SET UTF8) AS VARCHAR(1) CHARACTER SET WIN1251);
          WHEN ANY DO
            RETURN -1;
        END
        RAW = RAW || CAST(W AS VARCHAR(1) CHARACTER SET OCTETS);
      END
      I = J;
    END
    IF (RAW IS NOT NULL) THEN
      NEEDLE = CAST(RAW AS VARCHAR(2000) CHARACTER SET WIN1251);
    ELSE
      NEEDLE = P_PAT;
  END
  ELSE
    NEEDLE = P_PAT;

  IF (CHAR_LENGTH(NEEDLE) = 0) THEN
    RETURN P_START;
  /* CONTAINING streams through the blob, ignores case and settles most
     rows; the position is computed only for matching ones. */
  IF (NOT (P_TXT CONTAINING NEEDLE)) THEN
    RETURN -1;
  P = POSITION(UPPER(NEEDLE), UPPER(P_TXT), P_START + 1);
  RETURN P - 1;
END^

SET TERM ; ^

COMMIT;
