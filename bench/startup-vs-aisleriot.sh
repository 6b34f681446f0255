#!/usr/bin/env bash
# Start-up time and memory of orvane against GNOME Aisleriot's Spider.
#
#   bench/startup-vs-aisleriot.sh [BUILD_DIR]     (default: build)
#
# Both programs start on a private Xvfb display with a fresh home each run
# (orvane: a new data folder, so its default game, Spider; Aisleriot:
# `sol --variation spider`), RUNS times each (default 7); the script prints
# the median time from launch to the drawn table and the median peak
# resident set size. orvane runs twice per round: as a new player has it,
# dealing its first table card by card before the player's eyes, and with
# "Deal_Animation=N" in its settings file, drawing it at once as Aisleriot
# does.
#
# "Drawn table", the same for every program: `xdotool search --onlyvisible
# --class` is repeated every 10 ms until the program's window is mapped
# (`--sync` would look only every half second), then the window's pixels
# are read over and over with `import -window ID`; the table counts as
# drawn at the start of the first of three readings in a row that are equal
# and not of one colour (a pause in the deal animation is shorter than
# that). A reading takes some tens of milliseconds, which bounds the
# resolution; every program pays it alike, but while orvane animates its
# deal the readings also keep the X server from it and slow the deal down.
# The exact figure for orvane comes from ORVANE_QUIT_AFTER_DRAW=1: the
# program ends once its table has been painted and its first deal has
# finished, and the time is launch to exit (its shutdown included).
#
# Peak RSS is GNU time's "maximum resident set size" of the program, which
# is ended (SIGTERM) once its table is drawn.
#
# Needs xvfb, xdotool, imagemagick and time; installs aisleriot when missing
# (it is used only for this comparison).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
orvane=$build/bin/orvane
runs=${RUNS:-7}
[ -x "$orvane" ] || { echo "no $orvane: build the program first" >&2; exit 1; }

if ! command -v sol >/dev/null && [ ! -x /usr/games/sol ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends aisleriot
fi
sol=$(command -v sol || echo /usr/games/sol)
for tool in Xvfb xdotool import /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "missing $tool (xvfb, xdotool, imagemagick, time)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display nobody uses.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.05
done

fail() {
  echo "$1 ($kind); its messages:" >&2
  cat "$work/program.log" >&2
  exit 1
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The hash of window $1's pixels, kept in $work/shot.ppm; "none" when unreadable.
reading() {
  import -silent -window "$1" "$work/shot.ppm" 2>/dev/null || { echo none; return; }
  md5sum <"$work/shot.ppm" | cut -c1-32
}
colours() { convert "$work/shot.ppm" -format '%k' info: 2>/dev/null || echo 0; }

# A fresh home; with "no-deal-animation", orvane's settings say so.
fresh_home() {
  rm -rf "$work/home"
  mkdir -m 700 -p "$work/home"
  if [ "$1" = no-deal-animation ]; then
    mkdir -p "$work/home/data/Orvane Quillmere"
    printf '[Preference]\nDeal_Animation=N\n' >"$work/home/data/Orvane Quillmere/Cfg.dat"
  fi
}

# One run: measure CLASS HOME_KIND COMMAND...; launches the command in a
# fresh home, waits for a window of class CLASS and then for its table;
# prints "MILLISECONDS PEAK_KIB". A window whose name says only the
# program's name is its splash, not the table: it is passed over.
measure() {
  local class=$1 kind=$2
  shift 2
  fresh_home "$kind"
  local home=$work/home start
  start=$(now_ms)
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home /usr/bin/time -f '%M' -o "$work/rss" "$@" >/dev/null 2>"$work/program.log" &
  local time_pid=$!
  local window=""
  while [ -z "$window" ]; do
    window=""
    for candidate in $(xdotool search --onlyvisible --class "$class" 2>/dev/null || true); do
      [ "$(xdotool getwindowname "$candidate" 2>/dev/null)" = "Orvane 2003" ] && continue
      window=$candidate
      break
    done
    [ -n "$window" ] || sleep 0.01
    [ $(($(now_ms) - start)) -lt 60000 ] || fail "no $class window within a minute"
  done
  local previous="" since=0 same=0 drawn=""
  while [ -z "$drawn" ]; do
    local at current
    at=$(now_ms)
    current=$(reading "$window")
    if [ "$current" != none ] && [ "$current" = "$previous" ]; then
      same=$((same + 1))
      if [ "$same" -ge 2 ] && [ "$(colours)" -gt 1 ]; then drawn=$((since - start)); fi
    else
      same=0
      since=$at
    fi
    previous=$current
    [ $((at - start)) -lt 60000 ] || fail "no $class table within a minute"
  done
  kill "$(pgrep -P "$time_pid")"
  wait "$time_pid" || true
  echo "$drawn $(tail -n1 "$work/rss")"
}

# orvane with the quit switch: launch to exit, in milliseconds.
measure_exact() {
  fresh_home "$1"
  local home=$work/home start
  start=$(now_ms)
  HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home ORVANE_QUIT_AFTER_DRAW=1 "$orvane" \
    >/dev/null 2>"$work/program.log"
  echo $(($(now_ms) - start))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

report() {  # name, file of "ms kb" lines
  local ms kb
  ms=$(cut -d' ' -f1 "$2" | median)
  kb=$(cut -d' ' -f2 "$2" | median)
  printf '%-40s median %5d ms to the drawn table, peak RSS %6d KiB (%d MiB)   runs: %s\n' "$1" "$ms" "$kb" \
    $((kb / 1024)) "$(cut -d' ' -f1 "$2" | tr '\n' ' ')"
}

rounds=(orvane orvane-still sol exact exact-still)
for r in "${rounds[@]}"; do : >"$work/$r"; done
for i in $(seq "$runs"); do
  measure orvane new "$orvane" >>"$work/orvane"
  measure orvane no-deal-animation "$orvane" >>"$work/orvane-still"
  measure sol new "$sol" --variation spider >>"$work/sol"
  measure_exact new >>"$work/exact"
  measure_exact no-deal-animation >>"$work/exact-still"
  echo "run $i of $runs done" >&2
done

exact() {  # name, file of milliseconds
  printf '%-40s median %5d ms from launch to exit   runs: %s\n' "$1" "$(median <"$2")" "$(tr '\n' ' ' <"$2")"
}
echo "Start-up under Xvfb, $runs runs each, fresh home every run ($(nproc) cores, $(date -u +%Y-%m-%d))"
report "orvane, deal animated (default)" "$work/orvane"
report "orvane, Deal_Animation=N" "$work/orvane-still"
report "Aisleriot sol --variation spider" "$work/sol"
exact "orvane ORVANE_QUIT_AFTER_DRAW=1, animated" "$work/exact"
exact "orvane ORVANE_QUIT_AFTER_DRAW=1, N" "$work/exact-still"
