#!/bin/sh
# The Wine prefix that every test of lista.exe runs in, made ready before the
# first of them and shut down after the last (a CTest fixture).
#
#   prefisso.sh prepara   builds the prefix, then starts a wineserver that
#                         stays up, so every test joins the same server and
#                         none of them starts one of its own: two Wine
#                         programs that start a server at the same moment
#                         can race on its folder.
#   prefisso.sh chiudi    stops that server and removes Wine's temporary
#                         folders.
#
# WINEPREFIX and TMPDIR come from the test's environment, both inside the
# build tree.
set -eu
: "${WINEPREFIX:?}" "${TMPDIR:?}"
case "${1:-}" in
  prepara)
    mkdir -p "$TMPDIR" "$WINEPREFIX"
    wineserver -k 2>/dev/null || true
    wineserver -w
    # The server and the services that wineboot starts outlive this script:
    # none of them may hold CTest's output pipes, or CTest waits on them.
    log="$TMPDIR/prepara.log"
    if ! { wineserver -p && wineboot -i; } </dev/null >"$log" 2>&1; then
      cat "$log"
      exit 1
    fi
    ;;
  chiudi)
    if [ -d "$WINEPREFIX" ]; then
      wineserver -k 2>/dev/null || true
      wineserver -w
    fi
    rm -rf "$TMPDIR"/wine-*
    ;;
  *)
    echo "uso: $0 prepara|chiudi" >&2
    exit 2
    ;;
esac
