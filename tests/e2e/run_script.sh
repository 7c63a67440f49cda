#!/usr/bin/env bash
# Runs one automation script against the real binary on a fresh data folder.
# First-line directives:
#   "# args: --seed 3"            adds arguments to the run
#   "# windowed: --showcase demo" runs the windowed game instead (SDL's offscreen
#                                 video driver: a real GL context, no X server)
set -euo pipefail
bin="$1"; script="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
first=$(head -n 1 "$script")
cd "$data"  # screenshots a script takes land in the scratch folder
case "$first" in
  "# windowed:"*)
    args="${first#\# windowed:}"
    # shellcheck disable=SC2086
    SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" "$bin" --data-dir "$data" $args --script "$script" ;;
  "# args:"*)
    args="${first#\# args:}"
    # shellcheck disable=SC2086
    "$bin" --headless --data-dir "$data" $args --script "$script" ;;
  *)
    "$bin" --headless --data-dir "$data" --script "$script" ;;
esac
