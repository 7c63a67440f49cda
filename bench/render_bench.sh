#!/usr/bin/env bash
# Measures the renderer in a Release build with Mesa llvmpipe under Xvfb at
# 720x1280: median frame time of the empty and the reference scene in one run
# (the reference scene's cost is the difference), the headless frame of the
# same scene, the time from exec to the first drawn frame, peak RSS over the
# frames and the draw calls a frame (of which the UI, with the triangles drawn
# and the objects culled).
set -euo pipefail
cd "$(dirname "$0")/.."
frames="${FRAMES:-600}"
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOONVALE_TESTS=OFF >/dev/null
ninja -C "$build" -j6 moonvale >/dev/null
bin="$PWD/$build/moonvale"
export LIBGL_ALWAYS_SOFTWARE=1
xvfb=(xvfb-run -a -s "-screen 0 720x1280x24")
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
# Measurements never touch the player's own save.
export MOONVALE_BENCH_DATA="$tmp/data"

echo "== windowed (Xvfb 720x1280, llvmpipe), $frames frames each, same process"
"${xvfb[@]}" "$bin" --data-dir "$MOONVALE_BENCH_DATA" --window 720x1280 --bench-scene empty,reference --bench-frames "$frames" 2>"$tmp/gl.txt" |
  tee "$tmp/win.txt"
grep -m1 "renderer:" "$tmp/gl.txt" || true
empty=$(awk '/bench empty/ {print $7}' "$tmp/win.txt")
ref=$(awk '/bench reference/ {print $7}' "$tmp/win.txt")
awk -v e="$empty" -v r="$ref" 'BEGIN {printf "reference adds %.3f ms to the empty frame (goal <= 3 ms)\n", r - e}'

echo "== headless, $frames frames"
"$bin" --data-dir "$MOONVALE_BENCH_DATA" --headless --bench-scene empty,reference --bench-frames "$frames"

echo "== start-up (exec to first reference frame drawn, goal <= 150 ms)"
for i in 1 2 3; do
  "${xvfb[@]}" bash -c 'start=$(date +%s%N); exec "$0" --data-dir "$MOONVALE_BENCH_DATA" --window 720x1280 --bench-scene reference --bench-frames 1 --bench-start-ns "$start"' "$bin" 2>/dev/null | grep startup
done

echo "== peak RSS, reference scene, $frames frames (goal <= 100 MB)"
"${xvfb[@]}" /usr/bin/time -v "$bin" --data-dir "$MOONVALE_BENCH_DATA" --window 720x1280 --bench-scene reference --bench-frames "$frames" \
  >/dev/null 2>"$tmp/time.txt"
awk '/Maximum resident/ {printf "peak RSS %.1f MB\n", $6 / 1024}' "$tmp/time.txt"
