/* Brings a database of schema version 2.2.9 to 2.3.0: a case number
   (REG_POST.NN) can be given to one case only, and the number of a case
   document (DOC_DELO.N_DOC) holds a protocol number (REG_POST.N_PROTOKOL,
   20 characters) whole, and the applicant of a recusal (OTVOD.ZAYAVITEL)
   holds the whole text the card composes (up to 255 characters). It also adds the indexes that the case card's
   details and the newest-first lists need on a large database.

   Run it in the script window (or any isql-like tool) connected to the
   database, by one workstation while nobody else works in it.

   If the constraint cannot be made, the database already holds cases that
   share a number; they are listed by

     SELECT NN, COUNT(*) FROM REG_POST WHERE NN IS NOT NULL
     GROUP BY NN HAVING COUNT(*) > 1;

   Give those cases numbers of their own and run the script again. The
   version is raised only once the constraint exists. */

SET AUTODDL ON;

/* Widening only; running it again changes nothing. */
ALTER TABLE DOC_DELO ALTER COLUMN N_DOC TYPE VARCHAR(20);
ALTER TABLE OTVOD ALTER COLUMN ZAYAVITEL TYPE VARCHAR(255);

ALTER TABLE REG_POST ADD CONSTRAINT UQ_REG_POST_NN UNIQUE (NN);

/* Indexes that keep opening a case card, the payments list and the list
   of documents on review as quick on a large database as on a small one;
   each made only where it is missing, so the script can be run again. */
SET TERM ^ ;
EXECUTE BLOCK AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_DOC_DELO_REG_ID')) THEN
    EXECUTE STATEMENT 'CREATE INDEX IDX_DOC_DELO_REG_ID ON DOC_DELO (ID_REG, ID)';
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_DOC_RASS_REG_ID')) THEN
    EXECUTE STATEMENT 'CREATE INDEX IDX_DOC_RASS_REG_ID ON DOC_RASS (ID_REG_POST, ID)';
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_FILE_DOC_REG_ID')) THEN
    EXECUTE STATEMENT 'CREATE INDEX IDX_FILE_DOC_REG_ID ON FILE_DOC (ID_REG, ID)';
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_REG_POST_ST_ID')) THEN
    EXECUTE STATEMENT 'CREATE DESCENDING INDEX IDX_REG_POST_ST_ID ON REG_POST (ID_SP_ST, ID)';
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_PAYMENTS_DATA_PAY_DESC')) THEN
    EXECUTE STATEMENT 'CREATE DESCENDING INDEX IDX_PAYMENTS_DATA_PAY_DESC ON PAYMENTS (DATA_PAY)';
  IF (NOT EXISTS (SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_OUT_DOC_DOC_DESC')) THEN
    EXECUTE STATEMENT 'CREATE DESCENDING INDEX IDX_OUT_DOC_DOC_DESC ON OUT_DOC (ID_DOC_DELO)';
END^
SET TERM ; ^

COMMIT;

UPDATE PARAMS SET VALUE_PARAM = '2.3.0'
 WHERE NAME IN ('Ver_DB', 'Ver_Prog')
   AND EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS
                WHERE RDB$RELATION_NAME = 'REG_POST' AND RDB$CONSTRAINT_NAME = 'UQ_REG_POST_NN')
   AND EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
                WHERE RF.RDB$RELATION_NAME = 'DOC_DELO' AND RF.RDB$FIELD_NAME = 'N_DOC'
                  AND F.RDB$CHARACTER_LENGTH >= 20);

COMMIT;
