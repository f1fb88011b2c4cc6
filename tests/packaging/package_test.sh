#!/usr/bin/env bash
# The Debian package, unpacked with dpkg -x into a temporary root: the
# programs, the database scripts, the menu entry, the icons, the metainfo and
# the manual pages are where a desktop looks for them, the validators accept
# the entry and the metainfo, the unpacked program answers on the command
# line without a display and creates a database from the unpacked scripts,
# and the manual pages name every option the programs have.
#
#   package_test.sh --deb FILE.deb --source SOURCE_DIR
#   package_test.sh --build BUILD_DIR --source SOURCE_DIR
#
# With --build the package is made by cpack from that build folder's binaries
# (nothing is compiled); when cpack cannot make it the test is skipped (77).
set -uo pipefail

DEB="" BUILD="" SOURCE=""
while [ $# -gt 0 ]; do
  case "$1" in
    --deb) DEB="$2"; shift 2 ;;
    --build) BUILD="$2"; shift 2 ;;
    --source) SOURCE="$2"; shift 2 ;;
    *) echo "usage: $0 (--deb FILE | --build DIR) --source DIR" >&2; exit 2 ;;
  esac
done
[ -n "$SOURCE" ] && { [ -n "$DEB" ] || [ -n "$BUILD" ]; } || { echo "usage: $0 (--deb FILE | --build DIR) --source DIR" >&2; exit 2; }

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ -z "$DEB" ]; then
  if ! command -v cpack >/dev/null || ! command -v dpkg-deb >/dev/null; then
    echo "SKIP: cpack or dpkg-deb is missing, the package cannot be made here"; exit 77
  fi
  if ! cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TMP/cpack" > "$TMP/cpack.log" 2>&1; then
    cat "$TMP/cpack.log"
    echo "SKIP: cpack could not make the package from $BUILD (see above)"; exit 77
  fi
  DEB=$(ls "$TMP"/cpack/zelvar_*.deb 2>/dev/null | head -n1)
  [ -n "$DEB" ] || { cat "$TMP/cpack.log"; echo "FAIL: cpack made no zelvar_*.deb"; exit 1; }
fi
[ -f "$DEB" ] || { echo "FAIL: no package $DEB"; exit 1; }

for tool in dpkg desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

# The control fields.
field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = zelvar ] || fail "package name is '$(field Package)'"
version=$(sed -n 's/^project(Zelvar VERSION \([0-9.]*\).*/\1/p' "$SOURCE/CMakeLists.txt")
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)' is not the program's $version"
depends=", $(field Depends),"
for dep in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n libfbclient2 \
           firebird3.0-server-core libzip4 libpugixml1v5 libxlsxwriter4 zlib1g libsane1; do
  echo "$depends" | grep -Eq "[ ,]$dep( \([^)]*\))?," || fail "Depends lacks $dep: $(field Depends)"
done
recommends=", $(field Recommends),"
for dep in libreoffice-writer libreoffice-calc python3-uno; do
  echo "$recommends" | grep -Eq "[ ,]$dep( \([^)]*\))?," || fail "Recommends lacks $dep: $(field Recommends)"
done

# The files.
ROOT="$TMP/root"
dpkg -x "$DEB" "$ROOT" || { echo "FAIL: dpkg -x could not unpack $DEB"; exit 1; }
ID=org.zelvar.Zelvar
for f in usr/bin/zelvar usr/bin/zelvar-text; do
  [ -x "$ROOT/$f" ] || fail "$f is missing or not executable"
done
for f in usr/share/applications/$ID.desktop usr/share/metainfo/$ID.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$ID.svg usr/share/man/man1/zelvar.1.gz usr/share/man/man1/zelvar-text.1.gz; do
  [ -s "$ROOT/$f" ] || fail "$f is missing"
done
(cd "$SOURCE/db" && find . -name '*.sql' | sort) > "$TMP/db.source"
(cd "$ROOT/usr/share/zelvar/db" 2>/dev/null && find . -name '*.sql' | sort) > "$TMP/db.package"
[ -s "$TMP/db.source" ] && diff -u "$TMP/db.source" "$TMP/db.package" > "$TMP/db.diff" \
  || { cat "$TMP/db.diff"; fail "the package's database scripts are not those of db/"; }
if [ -d "$SOURCE/templates" ]; then
  [ -d "$ROOT/usr/share/zelvar/Шаблоны" ] || fail "the templates are not in usr/share/zelvar/Шаблоны"
fi
[ -x "$ROOT/usr/share/zelvar/office/zelvar_uno.py" ] || fail "the office suite's helper is not in usr/share/zelvar/office"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in 16 32 48 64 128 256; do
  png="$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/$ID.png"
  if [ ! -s "$png" ]; then fail "the ${size}x${size} icon is missing"; continue; fi
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  w=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 )); h=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "$(head -c4 "$png" | od -An -c | tr -d ' ')" = '211PNG' ] && [ "$w" = "$size" ] && [ "$h" = "$size" ] \
    || fail "the ${size}x${size} icon is not a ${size}x${size} PNG (${w}x${h})"
done

# The entry and the metainfo.
desktop="$ROOT/usr/share/applications/$ID.desktop"
if ! desktop-file-validate "$desktop" > "$TMP/dfv.log" 2>&1 || [ -s "$TMP/dfv.log" ]; then
  cat "$TMP/dfv.log"; fail "desktop-file-validate does not accept $ID.desktop"
fi
if ! appstreamcli validate --no-net "$ROOT/usr/share/metainfo/$ID.metainfo.xml" > "$TMP/as.log" 2>&1; then
  cat "$TMP/as.log"; fail "appstreamcli validate does not accept $ID.metainfo.xml"
fi
grep -q "<release version=\"$version\"" "$ROOT/usr/share/metainfo/$ID.metainfo.xml" || fail "the metainfo does not name release $version"
entry() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
exec_program=$(entry Exec | cut -d' ' -f1)
[ -x "$ROOT/usr/bin/$exec_program" ] || fail "the entry starts '$exec_program', which the package does not install in /usr/bin"
[ "$(entry Icon)" = "$ID" ] || fail "the entry's icon is '$(entry Icon)', not $ID"
grep -q '^Name\[ru\]=.' "$desktop" && grep -q '^Comment\[ru\]=.' "$desktop" || fail "the entry has no Russian name and comment"
grep -Eq '^Categories=(.*;)?Office;' "$desktop" || fail "the entry is not in the category Office"

# The unpacked program, without a display and with nothing of the build.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH -u ZELVAR_DB_DIR HOME="$TMP/home" \
        XDG_CONFIG_HOME="$TMP/home/.config" XDG_DATA_HOME="$TMP/home/.local/share" "$@"; }
mkdir -p "$TMP/home"
out=$(run "$ROOT/usr/bin/zelvar" --version 2>&1); code=$?
[ $code -eq 0 ] && [ "$out" = "Zelvar $version" ] || fail "zelvar --version gave '$out' (status $code), not 'Zelvar $version'"
run "$ROOT/usr/bin/zelvar" --help > "$TMP/help.txt" 2>&1 || { cat "$TMP/help.txt"; fail "zelvar --help failed"; }
run "$ROOT/usr/bin/zelvar" --no-such-option > "$TMP/unknown.out" 2> "$TMP/unknown.err"; code=$?
[ $code -eq 2 ] || fail "an unknown option ended with status $code, not 2"
[ "$(wc -l < "$TMP/unknown.err")" -eq 1 ] && grep -q -- '--no-such-option' "$TMP/unknown.err" && [ ! -s "$TMP/unknown.out" ] \
  || { cat "$TMP/unknown.out" "$TMP/unknown.err"; fail "an unknown option did not give one line naming it on stderr"; }
run "$ROOT/usr/bin/zelvar" --create-database > /dev/null 2> "$TMP/missing.err"; code=$?
[ $code -eq 2 ] || fail "an option without its value ended with status $code, not 2"
# A probe script beside the unpacked ones shows which folder the program read.
if [ -d "$ROOT/usr/share/zelvar/db" ]; then
  printf 'create table PACKAGE_PROBE (ID integer);\n' > "$ROOT/usr/share/zelvar/db/05_package_probe.sql"
fi
if run "$ROOT/usr/bin/zelvar" --create-database "$TMP/fresh.fdb" > "$TMP/create.log" 2>&1 && [ -s "$TMP/fresh.fdb" ] \
   && grep -q 05_package_probe.sql "$TMP/create.log"; then
  :
else
  cat "$TMP/create.log"; fail "the unpacked zelvar did not create a database from the unpacked scripts"
fi

# Every option of the programs is in their manual pages.
zcat "$ROOT/usr/share/man/man1/zelvar.1.gz" | sed 's/\\-/-/g' > "$TMP/zelvar.1"
for option in $(grep -o -- '--[a-z][a-z-]*' "$TMP/help.txt" | sort -u); do
  grep -q -- "$option" "$TMP/zelvar.1" || fail "zelvar(1) does not list $option"
done
run "$ROOT/usr/bin/zelvar-text" > /dev/null 2> "$TMP/usage.txt"
zcat "$ROOT/usr/share/man/man1/zelvar-text.1.gz" | sed 's/\\-/-/g' > "$TMP/zelvar-text.1"
words=$(grep '^ *zelvar-text ' "$TMP/usage.txt" | tr ' []|' '\n\n\n\n' | grep -E '^(--)?[a-z][a-z-]*$' | grep -vx zelvar-text | sort -u)
[ -n "$words" ] || fail "zelvar-text printed no usage"
for word in $words; do
  grep -Eq "(^|[^a-z-])$word([^a-z-]|$)" "$TMP/zelvar-text.1" || fail "zelvar-text(1) does not list $word"
done

if [ $failures -gt 0 ]; then
  echo "$failures failed"; exit 1
fi
echo "package $(basename "$DEB") checked"
