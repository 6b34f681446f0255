#!/usr/bin/env bash
# Plays a Spider (1 suit) deal in the real window, on a private Xvfb display
# with xdotool: the deal restarted from the File menu, three drags, a click on
# the stock and an undo, then leaves by the File menu and checks that the
# results count both attempts at the deal as lost.
#   window_play.sh ORVANE ORVANE_CLI FOLDER
# FOLDER keeps the data folder, the places the tool computed and screenshots
# of every step, for a person to look over. Exit 77 (skipped) without Xvfb,
# xdotool, xwininfo or ImageMagick; 1 with a message on a failure.
#
# Where to point: with QT_USE_NATIVE_WINDOWS each widget is an X window of
# its own, so the card table is the main window's largest child and xdotool
# moves the pointer in its pixels. The card places come from
# `orvane-cli render --places`, laid out as the window lays out its table,
# and each step is checked against the table the tool draws for the same
# moves.
set -euo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 ORVANE ORVANE_CLI FOLDER" >&2
  exit 2
fi
orvane=$1
cli=$2
folder=$3

for tool in Xvfb xdotool xwininfo import compare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

readonly game=180 deal=1234567890123
readonly screen_width=1280 screen_height=800
# Generous bounds for the window to appear, a flight to land and the
# program to end; a step that is done sooner goes on at once.
readonly wait_seconds=20

rm -rf "$folder"
mkdir -p "$folder/data" "$folder/home"
shots=$folder
# The desktop services the programs start (sound above all) keep their files
# here, not in the home or /tmp of whoever runs the test.
mkdir -m 700 "$folder/runtime"
export HOME=$folder/home XDG_RUNTIME_DIR=$folder/runtime XDG_CONFIG_HOME=$folder/home/.config \
  XDG_CACHE_HOME=$folder/home/.cache XDG_DATA_HOME=$folder/home/.local/share
echo "screenshots and places: $shots"

fail() {
  echo "FAILED: $*" >&2
  echo "see the screenshots in $shots" >&2
  exit 1
}

xvfb_pid=""
orvane_pid=""
cleanup() {
  if [ -n "$orvane_pid" ]; then kill "$orvane_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
  3>"$folder/display" 2>"$folder/xvfb.log" &
xvfb_pid=$!
for _ in $(seq $((wait_seconds * 10))); do
  [ -s "$folder/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$folder/xvfb.log")"
  sleep 0.1
done
[ -s "$folder/display" ] || fail "Xvfb gave no display number"
export DISPLAY=:$(head -n1 "$folder/display")

# A fixed window, no dealing animation and no question at the end. There is
# no window manager to place or decorate the window.
cat >"$folder/data/Cfg.dat" <<EOF
[Preference]
Deal_Animation=N
ConfirmQuit=N
MainWindowState_Maximized=N
MainWindowState_Left=0
MainWindowState_Top=0
MainWindowState_Width=1100
MainWindowState_Height=740
EOF

QT_QPA_PLATFORM=xcb QT_USE_NATIVE_WINDOWS=1 \
  "$orvane" --data-folder "$folder/data" --game "$game" --deal "$deal" >"$folder/orvane.log" 2>&1 &
orvane_pid=$!

# Waits until the command succeeds; false after wait_seconds.
poll() {
  for _ in $(seq $((wait_seconds * 5))); do
    if "$@"; then return 0; fi
    kill -0 "$orvane_pid" 2>/dev/null || fail "orvane ended early: $(cat "$folder/orvane.log")"
    sleep 0.2
  done
  return 1
}

main_window() {
  main=$(xdotool search --onlyvisible --name '\[Spider \(1 suit\)\]' 2>/dev/null | head -n1)
  [ -n "$main" ]
}
poll main_window || fail "no window titled [Spider (1 suit)] appeared"

# The largest window below the main window is the card table.
table_window() {
  read -r table table_width table_height < <(
    xwininfo -tree -id "$main" |
      sed -nE 's/^ *(0x[0-9a-f]+) .* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+-?[0-9]+\+-?[0-9]+$/\1 \2 \3/p' |
      awk '{ print $2 * $3, $0 }' | sort -n -r | head -n1 | cut -d' ' -f2-) || true
  [ -n "${table:-}" ] && [ "${table_width:-0}" -ge 640 ] && [ "${table_height:-0}" -ge 400 ]
}
poll table_window || fail "no card table inside the main window $main"
window_height=$(xwininfo -id "$main" | sed -nE 's/^ *Height: ([0-9]+)$/\1/p')
table_x=$(xwininfo -id "$table" | sed -nE 's/^ *Absolute upper-left X: +(-?[0-9]+)$/\1/p')
table_y=$(xwininfo -id "$table" | sed -nE 's/^ *Absolute upper-left Y: +(-?[0-9]+)$/\1/p')
echo "main window $main, height $window_height; table $table ${table_width}x${table_height} at ($table_x, $table_y)"

# The places and the picture of the table after the moves so far.
moves=""
render() {
  local name=$1
  "$cli" render "$game" "$deal" --size "${table_width}x${table_height}" \
    --screen "${screen_width}x${screen_height}" --window-height "$window_height" \
    ${moves:+--moves "$moves"} --places "$shots/$name.places" --out "$shots/$name-render.png" ||
    fail "orvane-cli render failed for the moves '$moves'"
}

shot_table() { import -window "$table" "$shots/$1.png" 2>/dev/null; }

# The pixels that differ between the table in the window and the drawn one.
difference() {
  compare -metric AE "$shots/$1.png" "$shots/$1-render.png" null: 2>&1 || true
}

# Waits until the window shows the table the tool drew for step $1.
matches_render() {
  shot_table "$1" && [ "$(difference "$1")" = "0" ]
}
expect_table() {
  local name=$1 what=$2
  if ! poll matches_render "$name"; then
    compare "$shots/$name.png" "$shots/$name-render.png" "$shots/$name-difference.png" 2>/dev/null || true
    fail "$what: the window ($name.png) is not the drawn table ($name-render.png):" \
      "$(difference "$name") pixels differ (marked in $name-difference.png)"
  fi
  echo "ok: $what"
}

# A menu command by its keys: the menu's Alt key, then the item's keys
# once the menu has had a moment to open and take the keyboard.
menu() {
  local opener=$1
  shift
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers "$opener"
  sleep 0.5
  import -window root "$shots/menu-$opener.png" 2>/dev/null
  xdotool key "$@"
}

render 0-dealt
expect_table 0-dealt "the dealt table"
# Restart this deal plays the deal again from its start; the attempt left
# counts as a game lost.
menu alt+f r
render 0-restarted
expect_table 0-restarted "File > Restart this deal"

# Moves the pointer to table pixel ($1, $2), making sure it landed there.
point_at() {
  local X=0 Y=0 SCREEN WINDOW
  xdotool mousemove --window "$table" "$1" "$2"
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" = $((table_x + $1)) ] && [ "$Y" = $((table_y + $2)) ] ||
    fail "the pointer went to ($X, $Y) on the screen, not to table ($1, $2) at ($table_x, $table_y)"
}

# The centre of the top strip of a box: the part of a fanned card that shows.
grab_point() { echo "$(((${1} + ${3}) / 2)) $((${2} + 8))"; }

# Drags the first move between two tableau piles of a card not moved yet
# (no card goes back and forth), from the card's top strip to the same
# point of the target's top card, so that the carried card lies square on
# it, in small steps as a hand would.
drag() {
  local step=$1 places=$2 card from to l t r b tl tt tr tb
  read -r _ card from to l t r b < <(awk -v moved=",$moves," \
    '$1 == "move" && $3 ~ /^Fila/ && $4 ~ /^Fila/ && index(moved, "," $2 ":") == 0' "$places" | head -n1) ||
    fail "no move between tableau piles in $places"
  read -r _ _ _ tl tt tr tb < <(awk -v p="$to" '$1 == "pile" && $2 == p' "$places") ||
    fail "no pile $to in $places"
  read -r x y < <(grab_point "$l" "$t" "$r" "$b")
  read -r tx ty < <(grab_point "$tl" "$tt" "$tr" "$tb")
  echo "drag $card from $from ($x,$y) to $to ($tx,$ty)"
  point_at "$x" "$y"
  xdotool mousedown 1
  for k in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$table" $((x + (tx - x) * k / 8)) $((y + (ty - y) * k / 8))
    sleep 0.05
  done
  xdotool mouseup 1
  moves=${moves:+$moves,}$card:$to
  render "$step"
  expect_table "$step" "move $card from $from to $to"
}

drag 1-drag "$shots/0-dealt.places"
drag 2-drag "$shots/1-drag.places"
drag 3-drag "$shots/2-drag.places"
played=$moves

read -r _ _ _ l t r b < <(awk '$1 == "pile" && $2 == "Mazzo"' "$shots/3-drag.places") ||
  fail "no stock in 3-drag.places"
point_at $(((l + r) / 2)) $(((t + b) / 2))
xdotool click 1
moves=${moves:+$moves,}stock
render 4-stock
expect_table 4-stock "a click on the stock"

xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key --clearmodifiers ctrl+z
moves=$played
render 5-undo
expect_table 5-undo "Ctrl+Z takes the stock back"

import -window root "$shots/6-before-exit.png" 2>/dev/null
menu alt+f x
ended() { ! kill -0 "$orvane_pid" 2>/dev/null; }
for _ in $(seq $((wait_seconds * 5))); do
  ended && break
  sleep 0.2
done
ended || fail "orvane is still running after File > Exit (menu-alt+f.png shows the menu)"
wait "$orvane_pid" || fail "orvane ended with status $?: $(cat "$folder/orvane.log")"
orvane_pid=""
echo "ok: File > Exit closed the program"

"$cli" stats --data-folder "$folder/data" >"$folder/stats.txt" || fail "orvane-cli stats failed"
# game, name, played, won, lost, won%
awk -F'\t' -v g="$game" '$1 == g && $2 == "Spider (1 suit)" && $3 == 2 && $4 == 0 && $5 == 2 { found = 1 }
  END { exit !found }' "$folder/stats.txt" ||
  fail "the results do not show the two games of Spider (1 suit) lost:"$'\n'"$(cat "$folder/stats.txt")"
echo "ok: the results show the two games of Spider (1 suit) lost: the one restarted and the one left"
