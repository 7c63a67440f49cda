#!/usr/bin/env bash
# Runs one automation script against the real binary on a fresh data folder.
# Optional first-line directive: "# args: --seed 3" adds arguments to the run.
set -euo pipefail
bin="$1"; script="$2"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
args=$(sed -n '1s/^# args://p' "$script")
# shellcheck disable=SC2086
"$bin" --headless --data-dir "$data" $args --script "$script"
