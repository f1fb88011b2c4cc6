#!/usr/bin/env bash
# The command line that writes a register: a PDF of the demo database's
# cases of a period, with no display and no mark set; bad input exits
# with a message and writes nothing.
set -euo pipefail
ZELVAR="$1"
DB_DIR="$2"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
export HOME="$TMP/home" XDG_CONFIG_HOME="$TMP/config" XDG_DATA_HOME="$TMP/data"
unset DISPLAY QT_QPA_PLATFORM

ZELVAR_DB_DIR="$DB_DIR" "$ZELVAR" --create-database "$TMP/demo.fdb" --demo > "$TMP/create.log" 2>&1 || {
  cat "$TMP/create.log"; echo "FAIL: the demo database was not created"; exit 1; }

query() { echo "$1" | isql-fb -q -user SYSDBA "$TMP/demo.fdb" | sed -n 's/.*VALUE=\(.*\)$/\1/p' | tr -d ' '; }
marks() { query "select 'VALUE=' || count(*) from REG_POST where P_PRN is not null or P_PRN_IZV is not null;"; }
cases=$(query "select 'VALUE=' || count(*) from REG_POST where DATA_PAST_PROT between '2000-01-01' and '2100-12-31';")
before=$(marks)

for register in protocols notices; do
  "$ZELVAR" --database "$TMP/demo.fdb" --print-register "$register" --from 01.01.2000 --to 31.12.2100 \
    --repeat --out "$TMP/$register.pdf" > "$TMP/$register.log" 2>&1 || {
    cat "$TMP/$register.log"; echo "FAIL: --print-register $register failed"; exit 1; }
  pages=$(pdfinfo "$TMP/$register.pdf" | sed -n 's/^Pages: *//p')
  [ "${pages:-0}" -ge 1 ] || { echo "FAIL: $register.pdf has no pages"; exit 1; }
  pdftotext -layout "$TMP/$register.pdf" "$TMP/$register.txt"
  grep -q "Страница 1 из $pages" "$TMP/$register.txt" || { echo "FAIL: $register.pdf has no page numbers"; exit 1; }
done
grep -q "Реестр протоколов об административных нарушениях" "$TMP/protocols.txt" || { echo "FAIL: no title"; exit 1; }
grep -q "Реестр извещений о вызове на административную комиссию" "$TMP/notices.txt" || { echo "FAIL: no title"; exit 1; }
grep -q ": $cases — записан" "$TMP/protocols.log" || { cat "$TMP/protocols.log"; echo "FAIL: expected $cases cases"; exit 1; }
[ "$(marks)" = "$before" ] || { echo "FAIL: writing a register set marks"; exit 1; }

if "$ZELVAR" --database "$TMP/demo.fdb" --print-register protocols --from 31.02.2026 --out "$TMP/bad.pdf" > "$TMP/bad.log" 2>&1; then
  echo "FAIL: an impossible date was accepted"; exit 1
fi
grep -q "31.02.2026" "$TMP/bad.log" || { cat "$TMP/bad.log"; echo "FAIL: the bad date was not named"; exit 1; }
[ ! -e "$TMP/bad.pdf" ] || { echo "FAIL: a file was written for a bad date"; exit 1; }
if "$ZELVAR" --database "$TMP/demo.fdb" --print-register payments --from 01.01.2026 --out "$TMP/x.pdf" > "$TMP/x.log" 2>&1; then
  echo "FAIL: an unknown register was accepted"; exit 1
fi
echo "1 passed, 0 failed"
