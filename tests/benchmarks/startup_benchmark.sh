#!/usr/bin/env bash
# Cold start to the first painted screen, and the resident memory at it and after a second of
# idling, of the application against a bare Qt window of the same size built in the same tree:
# offscreen, and under an X server (xvfb-run) when one is available. Each program runs RUNS times
# (7), alternately; the medians and their ratios are printed. The application runs against the
# fake service with a fresh demo world, as scripts/demo runs it. Targets: start and memory within
# 1.5 times the bare window.
#
#   tests/benchmarks/startup_benchmark.sh [BUILD_DIR]      (default build)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}
runs=${RUNS:-7}
app="$build/tests/benchmarks/startup_probe_app"
bare="$build/tests/benchmarks/startup_probe_bare"
for program in "$app" "$bare" "$build/fakeservice/fakeservice"; do
  [ -x "$program" ] || { echo "startup_benchmark: $program is missing; build it first" >&2; exit 1; }
done

work=$(mktemp -d)
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$build/fakeservice/fakeservice" --settings settings/demo.json --listen 127.0.0.1:8084 --world "$work/world.db3" \
  --log "$work/fake.log" &
fake=$!
trap 'kill $fake 2>/dev/null || true; wait $fake 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 50); do (exec 3<>/dev/tcp/127.0.0.1/8084) 2>/dev/null && break; sleep 0.1; done

# One start: prints "ms first-paint-rss-kb idle-rss-kb web-engine-mapped".
start_once() {
  local out
  out=$(PROBE_START_NS=$(date +%s%N) "$@" 2>/dev/null) || true
  awk '/^first-paint-ms/{a=$2} /^first-paint-rss-kb/{b=$2} /^idle-rss-kb/{c=$2} /^web-engine-mapped/{d=$2}
       END{print a, b, c, d}' <<<"$out"
}
median() { sort -n | awk '{v[NR]=$1} END{print v[int((NR+1)/2)]}'; }

measure() {
  local platform=$1 wrap=$2
  local a b
  : >"$work/app" && : >"$work/bare"
  for _ in $(seq 1 "$runs"); do
    QT_QPA_PLATFORM=$platform $wrap start_once "$app" --settings settings/demo.json >>"$work/app"
    QT_QPA_PLATFORM=$platform $wrap start_once "$bare" >>"$work/bare"
  done
  printf '%-10s %-6s %10s %14s %12s %11s\n' "$platform" who "start ms" "paint RSS MB" "idle RSS MB" "web engine"
  for who in app bare; do
    printf '%-10s %-6s %10s %14.1f %12.1f %11s\n' "$platform" "$who" \
      "$(cut -d' ' -f1 "$work/$who" | median)" \
      "$(cut -d' ' -f2 "$work/$who" | median | awk '{print $1/1024}')" \
      "$(cut -d' ' -f3 "$work/$who" | median | awk '{print $1/1024}')" \
      "$(cut -d' ' -f4 "$work/$who" | sort -u | tr '\n' ' ')"
  done
  a=$(cut -d' ' -f1 "$work/app" | median); b=$(cut -d' ' -f1 "$work/bare" | median)
  printf '%-10s app / bare: start %.2f' "$platform" "$(awk -v a="$a" -v b="$b" 'BEGIN{print a/b}')"
  a=$(cut -d' ' -f3 "$work/app" | median); b=$(cut -d' ' -f3 "$work/bare" | median)
  printf ', idle memory %.2f (targets <= 1.5)\n\n' "$(awk -v a="$a" -v b="$b" 'BEGIN{print a/b}')"
}

export -f start_once
measure offscreen ""
if command -v xvfb-run >/dev/null; then
  # One X server for all runs of the X measurement.
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$(declare -f start_once median measure); \
    app='$app' bare='$bare' runs=$runs work='$work' measure xcb ''"
else
  echo "xvfb-run not found: no measurement under X"
fi
