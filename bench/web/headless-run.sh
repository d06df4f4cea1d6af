#!/usr/bin/env bash
# The headless web build against the native one on the same run: the demo, published, played to
# its end by quillet-render with --auto-click (native, and under node as wasm without and with
# SIMD), each best of three. Also says how close the wasm frames are to the native ones and
# checks that the SIMD build's frames are the plain wasm build's byte for byte.
#   bench/web/headless-run.sh     (after ./quillet.sh web; builds the renderer with and without
#                                  SIMD in build-web-render{,-plain} the first time)
set -euo pipefail
cd "$(dirname "$0")/../.."
export EM_CACHE="$PWD/build-web/em-cache" EM_FROZEN_CACHE= NODE_PATH=/usr/share/nodejs
for simd in ON OFF; do
  dir=build-web-render$([ "$simd" = ON ] || echo -plain)
  if [ ! -f "$dir/quillet-render.js" ]; then
    emcmake cmake -S web -B "$dir" -DCMAKE_BUILD_TYPE=Release -DQUILLET_WEB_RENDERER=ON \
      -DQUILLET_WEB_SIMD=$simd -DQUILLET_WEB_DEPS="$PWD/build-web/deps/prefix" >/dev/null
    cmake --build "$dir" -j "$(nproc)" >/dev/null
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The web player reads the published database (a rollback journal, not a WAL); the native
# player turns the file it plays to WAL, so every run plays a fresh copy.
build/quillet-publish --root build/demo --out "$work/published" >/dev/null
fresh() { rm -rf "$work/game" && cp -r "$work/published" "$work/game"; }

best() { # label, then the command; prints the best wall time of three runs in ms
  local label=$1 best=
  shift
  for _ in 1 2 3; do
    local t0 t1
    fresh
    t0=$(date +%s%N)
    local status=0
    "$@" >/dev/null 2>&1 || status=$?
    t1=$(date +%s%N)
    # 4: the run ended at the end of the script, as an auto-click run does.
    [ "$status" -eq 4 ] || { echo "$label failed with status $status" >&2; exit 1; }
    local ms=$(((t1 - t0) / 1000000))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$label: $best ms" >&2
  echo "$best"
}

run=(--root "$work/game" --auto-click)
native=$(best "native quillet-render" build/quillet-render "${run[@]}")
plain=$(best "wasm quillet-render (node)" node build-web-render-plain/quillet-render.js "${run[@]}")
simd=$(best "wasm SIMD quillet-render (node)" node build-web-render/quillet-render.js "${run[@]}")
echo "wasm / native: $(echo "scale=2; $plain / $native" | bc)x, with SIMD $(echo "scale=2; $simd / $native" | bc)x"

for b in native plain simd; do mkdir -p "$work/$b"; done
fresh && { build/quillet-render "${run[@]}" --out "$work/native" >/dev/null 2>&1 || true; }
fresh && { node build-web-render-plain/quillet-render.js "${run[@]}" --out "$work/plain" >/dev/null 2>&1 || true; }
fresh && { node build-web-render/quillet-render.js "${run[@]}" --out "$work/simd" >/dev/null 2>&1 || true; }
if diff -rq "$work/plain" "$work/simd" >/dev/null; then
  echo "SIMD frames: byte-identical to the plain wasm build's ($(ls "$work/plain" | wc -l) frames)"
else
  echo "SIMD frames DIFFER from the plain wasm build's"
fi
python3 - "$work/native" "$work/plain" <<'PY'
import os, struct, sys
def pixels(p):
    b = open(p, 'rb').read()
    return b[struct.unpack_from('<I', b, 10)[0]:]
worst = differing = frames = 0
for name in sorted(os.listdir(sys.argv[1])):
    a, b = pixels(os.path.join(sys.argv[1], name)), pixels(os.path.join(sys.argv[2], name))
    n = sum(1 for i in range(0, len(a), 4) if a[i:i + 3] != b[i:i + 3])
    frames += 1
    differing += n > 0
    worst = max(worst, n)
print(f"wasm frames against native: {differing} of {frames} differ, at most {worst} pixels of 307200")
PY
