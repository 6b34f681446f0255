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

fail() {
  echo "FAILED: $*" >&2
  echo "see the screenshots in $folder" >&2
  exit 1
}

# shellcheck source=window_support.sh
. "$(dirname "$0")/window_support.sh"
require_tools

readonly game=180 deal=1234567890123

rm -rf "$folder"
mkdir -p "$folder"
shots=$folder
private_home
echo "screenshots and places: $shots"

start_display
make_data_folder "$folder/data"
start_program "$orvane" "$folder/data" "$folder/orvane.log" --game "$game" --deal "$deal"
poll main_window '\[Spider \(1 suit\)\]' || fail "no window titled [Spider (1 suit)] appeared"
poll table_window || fail "no card table inside the main window $main"
echo "main window $main, height $window_height; table $table ${table_width}x${table_height} at ($table_x, $table_y)"

# The places and the picture of the table after the moves so far.
moves=""
render() {
  render_table "$cli" "$game" "$deal" "$moves" "$shots/$1" ||
    fail "orvane-cli render failed for the moves '$moves': $(cat "$shots/$1.render-error")"
}

# Waits until the window shows the table the tool drew for step $1, and
# keeps a screenshot of it.
expect_table() {
  local name=$1 what=$2
  table_shows "$shots/$name" ||
    fail "$what: the window ($name.png) is not the drawn table ($name-render.png):" \
      "$(difference "$shots/$name") pixels differ (marked in $name-difference.png)"
  import -silent -window "$table" "$shots/$name.png" 2>/dev/null || true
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
