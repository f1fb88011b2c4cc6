#!/usr/bin/env bash
# Every document the demo cases hold, filled from the command line by the
# shipped template of its kind and offender category, becomes a PDF in the
# office suite whose text names the case's offender, keeps no placeholder
# and says nothing the case does not allow: no payment details in a
# decision that imposes a warning, no arrest or compulsory works for a
# legal entity, no "в виде предупреждение"/"в виде прекращение", no sum
# without its amount; a decision names its punishment, and a fine's
# decision and receipt its identifier.
# A missing template, case or kind ends the command with its message.
set -euo pipefail
ZELVAR="$1"
DB_DIR="$2"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
export XDG_CONFIG_HOME="$TMP/config" XDG_DATA_HOME="$TMP/data" HOME="$TMP/home" LC_ALL=C.UTF-8
mkdir -p "$HOME" "$TMP/odt" "$TMP/pdf"

for tool in soffice pdftotext isql-fb; do
  command -v "$tool" > /dev/null || { echo "FAIL: $tool is not installed (scripts/deps.sh installs it)"; exit 1; }
done

ZELVAR_DB_DIR="$DB_DIR" "$ZELVAR" --create-database "$TMP/demo.fdb" --demo > "$TMP/create.log" 2>&1 || {
  cat "$TMP/create.log"; echo "FAIL: the demo database was not created"; exit 1; }

passed=0
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

# One line per document: the document (empty for the title page and the
# inventory, which every registered case has: they are printed for the
# registered case of each category that holds the most documents and for
# the one that holds the fewest), the case, the kind, the
# offender category, the punishment the document states (that of the
# decision as the first later review kept it, else the case's), the
# accrual's identifier, the offender's surname and the legal entity's
# name, and the template.
# Fields are joined by "|" and every value is trimmed, so that isql's
# column padding does not reach the names.
isql-fb -q -ch UTF8 -user SYSDBA "$TMP/demo.fdb" > "$TMP/documents.txt" 2> "$TMP/documents.err" <<'SQL' || {
SET LIST OFF;
SET HEADING OFF;
SELECT 'DOC|' || D.ID || '|' || R.ID || '|' || D.TIP_DOC || '|' || R.NARUSHEN || '|'
       || COALESCE(CASE WHEN EXISTS (SELECT 1 FROM DOC_DELO L WHERE L.ID_REG = D.ID_REG AND L.ID > D.ID
                                     AND L.TIP_DOC IN (14, 15, 16, 17))
                        THEN (SELECT FIRST 1 O.VID_NAKAZAN FROM DOC_DELO L JOIN OTMENA_POST O ON O.ID_DOC_DELO = L.ID
                              WHERE L.ID_REG = D.ID_REG AND L.ID > D.ID AND L.TIP_DOC IN (14, 15, 16, 17)
                              ORDER BY L.ID, O.ID)
                        ELSE R.VID_NAKAZAN END, -1) || '|' || TRIM(COALESCE(R.UIN, '')) || '|'
       || TRIM(COALESCE(R.FAM, '')) || '|' || TRIM(COALESCE(R.NAIMUR, '')) || '|' || TRIM(T.FILE_NAME) || '|'
FROM DOC_DELO D
JOIN REG_POST R ON R.ID = D.ID_REG
JOIN TEMPLET T ON T.ID_VID_DOC_DELO = D.TIP_DOC AND T.NARUSHEN = R.NARUSHEN
WHERE D.PR_OTMENA IS NULL
ORDER BY R.ID, D.ID;
WITH HELD AS (
  SELECT R.ID, R.NARUSHEN, (SELECT COUNT(*) FROM DOC_DELO D WHERE D.ID_REG = R.ID AND D.PR_OTMENA IS NULL) AS N
  FROM REG_POST R WHERE R.NN IS NOT NULL),
RANKED AS (
  SELECT ID, ROW_NUMBER() OVER (PARTITION BY NARUSHEN ORDER BY N DESC, ID) AS MOST,
         ROW_NUMBER() OVER (PARTITION BY NARUSHEN ORDER BY N, ID) AS FEWEST
  FROM HELD)
SELECT 'DOC||' || R.ID || '|' || T.ID_VID_DOC_DELO || '|' || R.NARUSHEN || '|-1|' || TRIM(COALESCE(R.UIN, '')) || '|'
       || TRIM(COALESCE(R.FAM, '')) || '|' || TRIM(COALESCE(R.NAIMUR, '')) || '|' || TRIM(T.FILE_NAME) || '|'
FROM REG_POST R
JOIN TEMPLET T ON T.NARUSHEN = R.NARUSHEN AND T.ID_VID_DOC_DELO IN (23, 26)
WHERE R.ID IN (SELECT ID FROM RANKED WHERE MOST = 1 OR FEWEST = 1)
ORDER BY R.ID, T.ID_VID_DOC_DELO;
SQL
  cat "$TMP/documents.err"; echo "FAIL: the documents of the demo cases were not read"; exit 1; }
grep '^DOC|' "$TMP/documents.txt" | sed 's/ *$//' > "$TMP/documents.list" || true
[ -s "$TMP/documents.list" ] || { echo "FAIL: the demo cases hold no printed documents"; exit 1; }

# Each document is printed by its own number when the command line takes
# one; else by kind, which prints the case's first document of the kind.
by_document=0
help=$("$ZELVAR" --help 2>/dev/null || true)
if grep -Eq -- '(^|[ ,])--document([ =<]|$)' <<< "$help"; then
  by_document=1
fi
declare -A seen
: > "$TMP/jobs.list"
while IFS='|' read -r _ doc id kind rest; do
  if [ -n "$doc" ] && [ "$by_document" -eq 0 ]; then
    [ -z "${seen[$id.$kind]:-}" ] || continue
    seen[$id.$kind]=1
  fi
  echo "DOC|$doc|$id|$kind|$rest" >> "$TMP/jobs.list"
done < "$TMP/documents.list"

# Every print starts the program anew, which takes a second or more: the
# prints share the processors, each worker with its own copy of the
# database, as the embedded server gives a database to one process at a
# time. A worker writes what it printed and what was refused.
print_share() {
  local worker="$1" workers="$2" db="$TMP/demo.$1.fdb"
  cp "$TMP/demo.fdb" "$db"
  awk -v w="$worker" -v n="$workers" '(NR - 1) % n == w' "$TMP/jobs.list" |
  while IFS='|' read -r _ doc id kind category punishment uin surname entity file _; do
    local name="case${id}_${doc:+doc${doc}_}${file%.*}"
    local args=(--print-document "$kind" --case "$id")
    if [ -n "$doc" ] && [ "$by_document" -eq 1 ]; then
      args+=(--document "$doc")
    fi
    if "$ZELVAR" "${args[@]}" --database "$db" --out "$TMP/odt/$name.odt" > "$TMP/print.$worker.log" 2>&1; then
      echo "$name|$id|$kind|$category|$punishment|$uin|$surname|$entity|" >> "$TMP/printed.$worker"
    else
      echo "$file of case $id${doc:+ (document $doc)}: $(tr '\n' ' ' < "$TMP/print.$worker.log")" >> "$TMP/refused.$worker"
    fi
  done
}
workers=$(nproc 2> /dev/null || echo 1)
[ "$workers" -le 4 ] || workers=4
for ((worker = 0; worker < workers; worker++)); do
  : > "$TMP/printed.$worker"
  : > "$TMP/refused.$worker"
  print_share "$worker" "$workers" &
done
wait

declare -A case_of kind_of category_of punishment_of uin_of surname_of entity_of
while IFS='|' read -r name id kind category punishment uin surname entity _; do
  case_of[$name]=$id; kind_of[$name]=$kind; category_of[$name]=$category; punishment_of[$name]=$punishment
  uin_of[$name]=$uin; surname_of[$name]=$surname; entity_of[$name]=$entity
done < <(cat "$TMP"/printed.*)
while IFS= read -r refusal; do
  fail "$refusal"
done < <(cat "$TMP"/refused.*)
done_count=$(cat "$TMP"/printed.* "$TMP"/refused.* | wc -l)
jobs_count=$(wc -l < "$TMP/jobs.list")
[ "$done_count" -eq "$jobs_count" ] || fail "$((jobs_count - done_count)) of $jobs_count documents were neither printed nor refused"

# One office run converts them all (a start of the office per file would
# take minutes), in as few runs as it takes: the office drops without a
# word whatever follows the first 250 or so files of its command line.
if compgen -G "$TMP/odt/*.odt" > /dev/null; then
  printf '%s\0' "$TMP"/odt/*.odt \
    | xargs -0 -n 200 soffice -env:UserInstallation="file://$TMP/profile" --headless --norestore --convert-to pdf \
        --outdir "$TMP/pdf" > "$TMP/convert.log" 2>&1 || true
fi

# A name in the text: the surname in any case (its last letters change
# with the case), or a legal entity's name without its form and quotes.
stem() { local s="$1"; if [ "${#s}" -gt 5 ]; then echo "${s:0:${#s}-2}"; else echo "${s:0:${#s}-1}"; fi; }
entity_name() { sed 's/^[^«]*«//; s/»$//' <<< "$1"; }

payment='УИН|КБК|[Пп]олучател|[Нн]еуплата административного штрафа'
# Every case of the two words (no ranges: they depend on the collation).
person_only='[Аа]дминистративн(ый|ого|ому|ым|ом) арест|[Оо]бязательн(ые|ых|ым|ыми) работ'
mapfile -t names < <(printf '%s\n' "${!case_of[@]}" | sort)
for name in "${names[@]}"; do
  [ -n "$name" ] || continue
  pdf="$TMP/pdf/$name.pdf"
  if [ ! -s "$pdf" ]; then fail "$name.odt did not convert to PDF"; continue; fi
  # The text in reading order on one line, so that a phrase broken over
  # lines is still found.
  text=$(pdftotext "$pdf" - 2>/dev/null | tr -s '[:space:]' ' ' || true)
  id=${case_of[$name]} kind=${kind_of[$name]} category=${category_of[$name]}
  problems=()
  if grep -q "@" <<< "$text"; then
    problems+=("keeps placeholders: $(grep -o '@[A-Za-z0-9_]*' <<< "$text" | sort -u | tr '\n' ' ')")
  fi
  if [ "$kind" -eq 26 ]; then
    grep -q "Протокол об административном" <<< "$text" || problems+=("does not list the case's protocol")
  else
    surname=${surname_of[$name]} entity=${entity_of[$name]}
    if ! { [ -n "$surname" ] && grep -qF "$(stem "$surname")" <<< "$text"; } \
       && ! { [ -n "$entity" ] && grep -qF "$(entity_name "$entity")" <<< "$text"; }; then
      problems+=("does not name the offender (${surname:-?}${entity:+, $entity})")
    fi
  fi
  punishment=${punishment_of[$name]}
  case "$kind" in
    8|14|16)
      if [ "$punishment" -eq 0 ] && grep -Eq "$payment" <<< "$text"; then
        problems+=("imposes a warning yet holds the fine's payment details: $(grep -Eo "$payment" <<< "$text" | sort -u | tr '\n' ' ')")
      fi ;;
  esac
  # A decision imposing a penalty names it, and a fine's decision and
  # receipt carry the identifier it is paid under.
  if [ "$kind" -eq 8 ]; then
    if grep -Eq 'в виде _' <<< "$text" || ! grep -Eq 'предупреждени|штраф' <<< "$text"; then
      problems+=("names no punishment")
    fi
  fi
  if { [ "$kind" -eq 8 ] || [ "$kind" -eq 12 ]; } && [ "$punishment" -eq 1 ] && [ -n "${uin_of[$name]}" ] \
     && ! grep -qF "${uin_of[$name]}" <<< "$text"; then
    problems+=("lacks the fine's identifier ${uin_of[$name]}")
  fi
  if [ "$category" -eq 0 ] && grep -Eq "$person_only" <<< "$text"; then
    problems+=("names a punishment a legal entity cannot be given: $(grep -Eo "$person_only" <<< "$text" | sort -u | tr '\n' ' ')")
  fi
  if grep -Eq 'в размере ?(руб|_|\.|,)' <<< "$text"; then
    problems+=("names a sum without its amount: $(grep -Eo '.{0,40}в размере ?(руб|_|\.|,)' <<< "$text" | sort -u | tr '\n' ' ')")
  fi
  if grep -Eq 'в виде (предупреждение|прекращение)' <<< "$text"; then
    problems+=("says \"$(grep -Eo 'в виде (предупреждение|прекращение)' <<< "$text" | sort -u | tr '\n' ' ')\"")
  fi
  if [ "${#problems[@]}" -eq 0 ]; then
    passed=$((passed + 1))
  else
    for problem in "${problems[@]}"; do fail "$name.pdf (case $id, kind $kind) $problem"; done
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
# A kind the case does not hold is refused, not printed half empty.
expect_refusal "a kind the case does not hold" "нет документа «Определение о приводе" --print-document 6 --case 1
# The output folder and the database are told in Russian before the office runs.
if "$ZELVAR" --print-document 8 --case 1 --database "$TMP/demo.fdb" --out "$TMP/missing/d.odt" > "$TMP/folder.log" 2>&1; then
  fail "a document was written into a folder that does not exist"
elif ! grep -q "Папка для документа не существует: $TMP/missing" "$TMP/folder.log" || grep -q "\.part" "$TMP/folder.log"; then
  fail "the missing folder was not told: $(cat "$TMP/folder.log")"
else
  passed=$((passed + 1))
fi
if "$ZELVAR" --print-document 8 --case 1 --database "$TMP/none.fdb" --out "$TMP/d.odt" > "$TMP/nodb.log" 2>&1; then
  fail "a document was printed from a database that does not exist"
elif ! grep -q "Файл базы данных не найден: $TMP/none.fdb" "$TMP/nodb.log"; then
  fail "the missing database was not told: $(cat "$TMP/nodb.log")"
else
  passed=$((passed + 1))
fi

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
