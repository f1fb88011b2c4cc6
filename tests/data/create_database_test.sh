#!/usr/bin/env bash
# The command line that creates a database: with the demo data it gives a
# database that isql can query; a broken script fails it and leaves nothing.
set -euo pipefail
ZELVAR="$1"
DB_DIR="$2"
TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT

ZELVAR_DB_DIR="$DB_DIR" "$ZELVAR" --create-database "$TMP/demo.fdb" --demo > "$TMP/out.log" 2>&1 || {
  cat "$TMP/out.log"; echo "FAIL: creation with demo data failed"; exit 1; }

cases=$(echo "select 'CASES=' || count(*) from SPISOK_REG_POST;" | isql-fb -q -user SYSDBA "$TMP/demo.fdb" | sed -n 's/.*CASES=\([0-9]*\).*/\1/p')
if [ -z "$cases" ] || [ "$cases" -lt 20 ]; then
  echo "FAIL: the demo database holds ${cases:-no} cases"; exit 1
fi

mkdir "$TMP/broken"
cp "$DB_DIR"/0*.sql "$TMP/broken/"
printf 'create table BROKEN (;\n' > "$TMP/broken/05_broken.sql"
if ZELVAR_DB_DIR="$TMP/broken" "$ZELVAR" --create-database "$TMP/broken.fdb" > "$TMP/broken.log" 2>&1; then
  echo "FAIL: a script with an error was reported as success"; exit 1
fi
grep -q "create table BROKEN" "$TMP/broken.log" || { echo "FAIL: the failed statement was not printed"; exit 1; }
if [ -e "$TMP/broken.fdb" ]; then
  echo "FAIL: a half-made database was left behind"; exit 1
fi
echo "1 passed, 0 failed"
