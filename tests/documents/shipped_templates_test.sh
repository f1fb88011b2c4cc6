#!/usr/bin/env bash
# Every shipped template, filled from the command line for a complete demo
# case of its offender category, becomes a PDF in the office suite whose
# text holds the case's values and no placeholder left; a missing template,
# case or kind ends the command with its message.
set -euo pipefail
ZELVAR="$1"
DB_DIR="$2"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
export XDG_CONFIG_HOME="$TMP/config" XDG_DATA_HOME="$TMP/data" HOME="$TMP/home"
mkdir -p "$HOME" "$TMP/odt" "$TMP/pdf"

for tool in soffice pdftotext isql-fb; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed (scripts/deps.sh installs it)"; exit 1; }
done

ZELVAR_DB_DIR="$DB_DIR" "$ZELVAR" --create-database "$TMP/demo.fdb" --demo > "$TMP/create.log" 2>&1 || {
  cat "$TMP/create.log"; echo "FAIL: the demo database was not created"; exit 1; }

# The demo's cases 1, 2 and 4 made complete: a motion, a bailiffs' office,
# and the documents whose own rows the templates read (the revisions of the
# decision and a recusal).
isql-fb -q -user SYSDBA "$TMP/demo.fdb" > "$TMP/complete.log" 2>&1 <<'SQL' || { cat "$TMP/complete.log"; echo "FAIL: the demo cases were not completed"; exit 1; }
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE c INTEGER;
  DECLARE k INTEGER;
  DECLARE d INTEGER;
BEGIN
  FOR SELECT ID FROM REG_POST WHERE ID IN (1, 2, 4) INTO :c DO
  BEGIN
    UPDATE REG_POST SET PR_HODAT = 1, ID_SP_SSP = (SELECT MIN(ID) FROM SP_SSP) WHERE ID = :c;
    FOR SELECT ID FROM SP_VID_DOC_DELO WHERE ID IN (14, 15, 16, 17) INTO :k DO
    BEGIN
      d = GEN_ID(GEN_DOC_DELO_ID, 1);
      INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (:d, :c, :k, '2026-09-10', 'Р-' || :c);
      INSERT INTO OUT_DOC (ID, ID_DOC_DELO, VID_DOC, N_DOC, DATA_DOC, SODERG_DOC, ID_SP_UPOLNOM_ORG)
        VALUES (GEN_ID(GEN_OUT_DOC_ID, 1), :d, 1, '12-' || :c, '2026-09-01',
                'Постановление административной комиссии пересмотрено по жалобе лица.', (SELECT MIN(ID) FROM SP_UPOLNOM_ORG));
    END
    d = GEN_ID(GEN_DOC_DELO_ID, 1);
    INSERT INTO DOC_DELO (ID, ID_REG, TIP_DOC, DATA_DOC, N_DOC) VALUES (:d, :c, 24, '2026-08-04', 'О-' || :c);
    INSERT INTO OTVOD (ID, ID_DOC_DELO, ID_SP_ADMK, SODERG_OTVOD, PR_OTVOD, ZAYAVITEL, DATA_ZAYVLEN_OTVOD)
      VALUES (GEN_ID(GEN_OTVOD_ID, 1), :d, (SELECT MIN(ID) FROM SP_ADMK), 'Родственные отношения с лицом.', 0,
              'Лицо, в отношении которого ведется производство', '2026-08-03');
  END
END^
SET TERM ; ^
COMMIT;
SQL

# The demo's complete cases: 1 a natural person, 2 a legal entity, 4 an
# official; each with a value its documents must show.
case_of() { case "$1" in 2) echo 1 ;; 0) echo 2 ;; 1) echo 4 ;; esac; }
# (a legal entity's documents name the company or its representative; the
# inventory names the documents).
mark_of() { case "$1" in 1) echo "Ковалев" ;; 2) echo "Кубань-Сервис\|Гаврилов" ;; 4) echo "Горбунов" ;; esac; }

passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

rows=$(echo "select 'ROW', ID_VID_DOC_DELO, NARUSHEN, FILE_NAME from TEMPLET order by ID;" \
  | isql-fb -q -user SYSDBA "$TMP/demo.fdb" | awk '$1 == "ROW" { print $2, $3, $4 }')
[ -n "$rows" ] || { echo "FAIL: no template rows in the demo database"; exit 1; }

while read -r kind category file; do
  id=$(case_of "$category")
  out="$TMP/odt/${file%.*}.odt"
  if "$ZELVAR" --print-document "$kind" --case "$id" --database "$TMP/demo.fdb" --out "$out" > "$TMP/print.log" 2>&1; then
    echo "$id" > "$TMP/odt/${file%.*}.case"
  else
    fail "$file for case $id: $(cat "$TMP/print.log")"
  fi
done <<< "$rows"

# One office run converts them all: a start of the office per file would
# take minutes.
soffice -env:UserInstallation="file://$TMP/profile" --headless --norestore --convert-to pdf \
  --outdir "$TMP/pdf" "$TMP"/odt/*.odt > "$TMP/convert.log" 2>&1 || true

for odt in "$TMP"/odt/*.odt; do
  name=$(basename "${odt%.odt}")
  pdf="$TMP/pdf/$name.pdf"
  if [ ! -s "$pdf" ]; then fail "$name.odt did not convert to PDF"; continue; fi
  text=$(pdftotext -layout "$pdf" - 2>/dev/null)
  id=$(cat "$TMP/odt/$name.case")
  mark=$(mark_of "$id")
  case "$name" in opis_delo_*) mark="Постановление" ;; esac
  if grep -q "@" <<< "$text"; then
    fail "$name.pdf keeps placeholders: $(grep -o '@[A-Za-z0-9_]*' <<< "$text" | sort -u | tr '\n' ' ')"
  elif ! grep -q "$mark" <<< "$text"; then
    fail "$name.pdf does not name the offender of case $id ($mark)"
  else
    passed=$((passed + 1))
  fi
done

# Straight to PDF, and the messages of what is missing.
if "$ZELVAR" --print-document 8 --case 1 --database "$TMP/demo.fdb" --out "$TMP/decision.pdf" > "$TMP/pdf.log" 2>&1 \
   && pdftotext "$TMP/decision.pdf" "$TMP/decision.txt" && grep -q "Ковалев" "$TMP/decision.txt"; then
  passed=$((passed + 1))
else
  fail "the decision was not written as PDF: $(cat "$TMP/pdf.log")"
fi
expect_refusal() {
  local what="$1" message="$2"; shift 2
  if "$ZELVAR" "$@" --database "$TMP/demo.fdb" --out "$TMP/x.odt" > "$TMP/refused.log" 2>&1; then
    fail "$what was printed"
  elif ! grep -q "$message" "$TMP/refused.log"; then
    fail "$what: $(cat "$TMP/refused.log")"
  else
    passed=$((passed + 1))
  fi
}
expect_refusal "a kind that is not printed" "печатная форма не предусмотрена" --print-document 10 --case 1
expect_refusal "a missing case" "Дело не найдено!" --print-document 8 --case 999999
expect_refusal "a missing kind" "Документ не найден!" --print-document 999 --case 1

# Templates of the old word processor come through with their placeholders.
printf '{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs28 Decision No @post of @dp@mes @year for @narushit_rp.\\par}\n' > "$TMP/old.rtf"
for format in odt docx; do
  if "$ZELVAR" --convert-templates --format "$format" --to "$TMP/converted" "$TMP/old.rtf" > "$TMP/conv.log" 2>&1 \
     && python3 - "$TMP/converted/old.$format" <<'PY'
import re, sys, zipfile
name = sys.argv[1]
part = "word/document.xml" if name.endswith(".docx") else "content.xml"
text = re.sub(r"<[^>]+>", "", zipfile.ZipFile(name).read(part).decode("utf-8"))
sys.exit(0 if all(p in text for p in ("@post", "@dp@mes @year", "@narushit_rp")) else 1)
PY
  then
    passed=$((passed + 1))
  else
    fail "an RTF template converted to $format lost its placeholders: $(cat "$TMP/conv.log")"
  fi
done

# A template of that name already in the folder is kept, and the command says so.
if "$ZELVAR" --convert-templates --to "$TMP/converted" "$TMP/old.rtf" > "$TMP/again.log" 2>&1; then
  fail "a converted template replaced the one in the folder"
elif ! grep -q "old.odt (уже есть в папке шаблонов)" "$TMP/again.log"; then
  fail "the kept template was not told: $(cat "$TMP/again.log")"
else
  passed=$((passed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
