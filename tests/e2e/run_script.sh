#!/usr/bin/env bash
# Runs one automation script against the real binary on a fresh data folder.
# First-line directives:
#   "# args: --seed 3"            adds arguments to the run
#   "# windowed: --showcase demo" runs the windowed game instead (SDL's offscreen
#                                 video driver: a real GL context, no X server)
# Directives on any line:
#   "# server: BODY"              starts a local HTTP server on 127.0.0.1 that answers
#                                 GETs with BODY; "{server}" in the arguments is its URL
#   "# next-run"                  the lines after it run as a second launch on the
#                                 same data folder (same arguments)
#   "# file: NAME REGEX"          after the runs, the data folder's file NAME must
#                                 have a line matching REGEX (grep -E); "# no-file: ..."
#                                 must have none; "server.log" is the server's request log
set -euo pipefail
bin="$(realpath "$1")"; script="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
server_pid=""
cleanup() {
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$data"
}
trap cleanup EXIT
first=$(head -n 1 "$script")
cd "$data"  # screenshots a script takes land in the scratch folder

mode=headless; args=""
case "$first" in
  "# windowed:"*) mode=windowed; args="${first#\# windowed:}" ;;
  "# args:"*) args="${first#\# args:}" ;;
esac

body=$(grep -m1 '^# server: ' "$script" | sed 's/^# server: //' || true)
if [ -n "$body" ]; then
  python3 "$here/local_server.py" "$data/server.port" "$data/server.log" 280 "$body" &
  server_pid=$!
  for _ in $(seq 1 100); do [ -s "$data/server.port" ] && break; sleep 0.05; done
  [ -s "$data/server.port" ] || { echo "run_script: the local server did not start" >&2; exit 1; }
  args="${args//\{server\}/http://127.0.0.1:$(cat "$data/server.port")}"
fi

# The script's runs: split at "# next-run" lines.
awk -v dir="$data" 'BEGIN { n = 1 } /^# next-run/ { n++; next } { print > (dir "/run" n ".script") }' "$script"

run() {
  if [ "$mode" = windowed ]; then
    # shellcheck disable=SC2086
    SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" "$bin" --data-dir "$data/game" $args --script "$1"
  else
    # shellcheck disable=SC2086
    "$bin" --headless --data-dir "$data/game" $args --script "$1"
  fi
}
for part in $(ls "$data"/run*.script | sort -V); do
  run "$part"
done

status=0
while IFS= read -r line; do
  kind="${line%%:*}"; rest="${line#*: }"
  name="${rest%% *}"; regex="${rest#* }"
  file="$data/game/$name"; [ "$name" = server.log ] && file="$data/server.log"
  if [ "$kind" = "# file" ] && ! grep -Eq -- "$regex" "$file" 2>/dev/null; then
    echo "run_script: $name has no line matching $regex" >&2; status=1
  elif [ "$kind" = "# no-file" ] && grep -Eq -- "$regex" "$file" 2>/dev/null; then
    echo "run_script: $name has a line matching $regex" >&2; status=1
  fi
done < <(grep -E '^# (no-)?file: ' "$script" || true)
exit $status
