#!/usr/bin/env bash
# A private Firebird server for the tests that need a network: its own root
# folder, security database and port, bound to 127.0.0.1 only, with the
# SYSDBA password given. Nothing of the machine's own server is touched.
#
#   fb_test_server.sh start ROOT PORT PASSWORD
#   fb_test_server.sh stop ROOT
set -euo pipefail

cmd="$1"
ROOT="$2"
LIB=/usr/lib/x86_64-linux-gnu/firebird/3.0

stop() {
  if [ -f "$ROOT/server.pid" ]; then
    pid=$(cat "$ROOT/server.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$ROOT/server.pid"
  fi
}

case "$cmd" in
  start)
    PORT="$3"
    PASSWORD="$4"
    stop
    mkdir -p "$ROOT/lock" "$ROOT/data"
    for f in firebird.msg plugins lib UDF plugins.conf fbtrace.conf; do
      [ -e "$LIB/$f" ] && ln -sfn "$LIB/$f" "$ROOT/$f"
    done
    # The character sets module is found only as a real folder of the root.
    rm -rf "$ROOT/intl"
    mkdir -p "$ROOT/intl"
    cp "$LIB/intl/libfbintl.so" "$ROOT/intl/"
    cp -L "$LIB/intl/fbintl.conf" "$ROOT/intl/"
    cat > "$ROOT/firebird.conf" <<CONF
RemoteServicePort = $PORT
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $ROOT/security3.fdb
AuthServer = Srp
AuthClient = Srp
UserManager = Srp
WireCrypt = Enabled
ServerMode = Super
IpcName = zelvar_test_$PORT
RemotePipeName = zelvar_test_$PORT
CONF
    echo "security.db = $ROOT/security3.fdb" > "$ROOT/databases.conf"
    export FIREBIRD="$ROOT" FIREBIRD_LOCK="$ROOT/lock"
    if [ ! -f "$ROOT/security3.fdb" ]; then
      echo "create database '$ROOT/security3.fdb' user 'SYSDBA';" | isql-fb -q
      isql-fb -q -user SYSDBA "$ROOT/security3.fdb" -i /usr/share/firebird/3.0/security.sql
      echo "create or alter user SYSDBA password '$PASSWORD' using plugin Srp; commit;" \
        | isql-fb -q -user SYSDBA "$ROOT/security3.fdb"
    fi
    nohup /usr/sbin/firebird > "$ROOT/server.log" 2>&1 &
    echo $! > "$ROOT/server.pid"
    # ready when it answers on its port
    for _ in $(seq 100); do
      if echo "select 1 from rdb\$database;" | FIREBIRD=/etc/firebird/3.0 isql-fb -q -user SYSDBA -password "$PASSWORD" \
           "127.0.0.1/$PORT:$ROOT/security3.fdb" >/dev/null 2>&1; then
        exit 0
      fi
      sleep 0.1
    done
    echo "the test server did not start:" >&2
    cat "$ROOT/server.log" >&2
    exit 1
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: $0 start ROOT PORT PASSWORD | stop ROOT" >&2
    exit 2
    ;;
esac
