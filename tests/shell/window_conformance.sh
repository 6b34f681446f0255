#!/usr/bin/env bash
# Proves the real window against `orvane-cli render` on a private Xvfb
# display, pixel for pixel:
#   list: the program starts on one game, then every catalogue game in
#         turn is chosen through the game list (Ctrl+F12, its name typed
#         into the search field, Enter); after each choice the table must be
#         the one the tool draws for that game, the deal in the window's
#         title, the table's size, the window's height and the screen's.
#   play: one game of every family is started on a fixed deal and played
#         with seeded random legal actions as `render --places` lists them,
#         each made with the pointer (a drag, or a click); after each the
#         table must be the one the tool draws for the same actions.
#   window_conformance.sh ORVANE ORVANE_CLI CATALOGUE FOLDER list|play FIRST END
# CATALOGUE is the folder of the game definitions (data/games); FIRST and
# END pick the games FIRST to END-1 of the part's list (catalogue games by
# number; for play, one game per family by family), so that ctest can run
# shards side by side. FOLDER keeps the pictures of every mismatch: the
# window's (NAME.png), the drawn one (NAME-render.png) and the differing
# pixels (NAME-difference.png). Exit 77 (skipped) without Xvfb, xdotool,
# xwininfo, ImageMagick or Python 3.11; 1 with a message on a failure.
set -euo pipefail

if [ $# -ne 7 ] || { [ "$5" != list ] && [ "$5" != play ]; }; then
  echo "usage: $0 ORVANE ORVANE_CLI CATALOGUE FOLDER list|play FIRST END" >&2
  exit 2
fi
orvane=$1
cli=$2
catalogue=$3
folder=$4
part=$5
first=$6
end=$7

fail() {
  echo "FAILED: $*" >&2
  echo "see the pictures in $folder" >&2
  exit 1
}

# shellcheck source=window_support.sh
. "$(dirname "$0")/window_support.sh"
require_tools python3
python3 -c 'import tomllib' 2>/dev/null || {
  echo "SKIP: Python 3.11 (tomllib) is needed to read the catalogue"
  exit 77
}

readonly deal=1234567890123 seed=2003
readonly actions_per_game=20

rm -rf "$folder"
mkdir -p "$folder"
private_home
echo "pictures of mismatches: $folder"

# One line per game: number, family, the Down presses that reach it from
# the first search match, name. The game list is sorted by name without
# regard to case, and the search keeps the names holding the typed text.
python3 - "$catalogue" "$part" >"$folder/games" <<'EOF'
import pathlib, sys, tomllib
templates, games = {}, []
for f in sorted(pathlib.Path(sys.argv[1]).glob("*.toml")):
    data = tomllib.loads(f.read_text(encoding="utf-8"))
    templates.update(data.get("template", {}))
    games += data.get("game", [])
def family(entry):
    while "family" not in entry and "base" in entry:
        entry = templates[entry["base"]]
    return entry.get("family", 0)
names = [g["name"] for g in games]
games.sort(key=lambda g: g["number"])
if sys.argv[2] == "play":
    chosen = {}
    for g in games:
        chosen.setdefault(family(g), g)
    games = [chosen[f] for f in sorted(chosen)]
for g in games:
    typed = g["name"].lower()
    matches = sorted((n for n in names if typed in n.lower()), key=str.lower)
    print(g["number"], family(g), matches.index(g["name"]), g["name"], sep="\t")
EOF
total=$(wc -l <"$folder/games")
[ "$total" -gt 0 ] || fail "no games in $catalogue"
[ "$end" -le "$total" ] || end=$total
[ "$first" -ge 0 ] && [ "$first" -lt "$end" ] || fail "no games from $first to $end of $total"

start_display
failures=()
# A mismatch is kept and counted; the part goes on with the next game.
mismatch() {
  echo "MISMATCH: $*" >&2
  failures+=("$*")
}

title() { xdotool getwindowname "$main" 2>/dev/null; }

# The visible main window of the program started last: the one whose name
# holds the game in brackets.
program_window() {
  main=$(xdotool search --all --onlyvisible --pid "$orvane_pid" --name '\[' 2>/dev/null | head -n1)
  [ -n "$main" ]
}

# ---- list: every game chosen through the game list -------------------------

dialog_window() {
  dialog=$(xdotool search --onlyvisible --name '^Open a game$' 2>/dev/null | head -n1)
  [ -n "$dialog" ]
}
no_dialog() { ! dialog_window; }

# The search field: the second shown control from the top in the list's
# column (under "Select a game:"), as its centre on the screen, once the
# dialog's layout has settled (the same place twice running). The lists of
# the other views are windows too, unmapped.
field_place() {
  local child
  for child in $(xwininfo -children -id "$dialog" | sed -nE 's/^ +(0x[0-9a-f]+) .*/\1/p'); do
    xwininfo -id "$child" | awk '
      /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
      /Width:/ { w = $NF } /Height:/ { h = $NF } /Map State:/ { shown = $NF == "IsViewable" }
      END { if (shown) print x, y, w, h }'
  done | sort -n -k1,1 -k2,2 | awk 'NR == 1 { x = $1 } $1 == x && ++n == 2 { print $1 + int($3 / 2), $2 + int($4 / 2) }'
}
field_before=""
field_offset=""
search_field() {
  local place
  place=$(field_place) || true
  if [ -z "$place" ] || [ "$place" != "$field_before" ]; then
    field_before=$place
    return 1
  fi
  read -r field_x field_y <<<"$place"
}

# The dialog's top-left corner on the screen once it shows.
dialog_place() {
  xwininfo -id "$dialog" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Map State:/ { shown = $NF == "IsViewable" } END { if (!shown) exit 1; print x, y }'
}

# The search field's centre: found once, then at the same place in the
# dialog, which is laid out alike every time.
find_search_field() {
  local dialog_x dialog_y
  if [ -n "$field_offset" ]; then
    read -r dialog_x dialog_y < <(poll dialog_place) || return 1
    read -r field_x field_y <<<"$field_offset"
    field_x=$((field_x + dialog_x))
    field_y=$((field_y + dialog_y))
    return 0
  fi
  field_before=""
  poll search_field || return 1
  read -r dialog_x dialog_y < <(dialog_place) || return 1
  field_offset="$((field_x - dialog_x)) $((field_y - dialog_y))"
}

# Whether the title has changed: a new deal shows a new deal number.
title_changed() {
  local now
  now=$(title) || return 1
  [ "$now" != "$1" ]
}

# Leaving a memory game shows its score before the next game starts.
score_box() {
  score=$(xdotool search --onlyvisible --name '^Game (Won|Lost)$' 2>/dev/null | head -n1)
  [ -n "$score" ]
}
changed_or_score() { title_changed "$1" || score_box; }

# choose NAME DOWNS PAUSE: Ctrl+F12, the name typed into the search field,
# the Down presses from the first match to the name, Enter. The dialog
# gets PAUSE seconds to take the keyboard before the field is clicked.
choose() {
  local name=$1 downs=$2 pause=$3 before
  before=$(title)
  xdotool windowfocus --sync "$main" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+F12
  poll dialog_window || return 1
  find_search_field || return 1
  sleep "$pause"
  xdotool mousemove "$field_x" "$field_y" click 1
  xdotool type --delay 5 "$name"
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Return
  poll changed_or_score "$before" || return 1
  if score_box; then
    xdotool mousemove --window "$score" 5 5 click 1
    xdotool key Return
    poll title_changed "$before" || return 1
  fi
  poll no_dialog || return 1
  [[ $(title) == *"  [$name] "*" - deal "* ]]
}

# A click that comes before the dialog takes the keyboard leaves the list
# with the focus, where typing jumps instead of searching: a wrong choice
# is made again more slowly.
choose_game() {
  local pause
  for pause in 0.2 1 2; do
    choose "$@" "$pause" && return 0
    echo "note: choosing '$1' through the game list gave '$(title)'; trying again"
    field_offset=""
    if dialog_window; then xdotool key --window "$dialog" Escape; fi
    poll no_dialog || fail "the game list stays open"
  done
  return 1
}

list_part() {
  local data=$folder/data number family downs name now game_deal shot
  # The program starts on a game outside the shard (the one before it, or
  # the catalogue's last), so that every choice replaces another game:
  # choosing the game on the table goes on with its deal.
  local start
  if [ "$first" -gt 0 ]; then start=$(sed -n "${first}p" "$folder/games" | cut -f1)
  else start=$(tail -n1 "$folder/games" | cut -f1); fi
  make_data_folder "$data"
  start_program "$orvane" "$data" "$folder/orvane.log" --game "$start" --deal "$deal"
  poll program_window || fail "no window of game $start appeared"
  poll table_window || fail "no card table inside the main window $main"
  while IFS=$'\t' read -r number family downs name; do
    if ! choose_game "$name" "$downs"; then
      import -window root "$folder/$number-choice.png" 2>/dev/null || true
      mismatch "game $number ($name): the game list did not play it; the title reads '$(title)'" \
        "(the screen in $number-choice.png)"
      continue
    fi
    now=$(title)
    game_deal=${now##* - deal }
    table_geometry || fail "no card table after choosing $name"
    shot=$folder/$number
    render_table "$cli" "$number" "$game_deal" "" "$shot" ||
      fail "orvane-cli render $number $game_deal failed: $(cat "$shot.render-error")"
    if table_shows "$shot"; then
      echo "ok: game $number ($name, family $family), deal $game_deal"
      rm -f "$shot".* "$shot"-*
    else
      mismatch "game $number ($name), deal $game_deal: $(difference "$shot") pixels differ: the window" \
        "$number.png, the drawn table $number-render.png, the differences $number-difference.png"
    fi
  done < <(sed -n "$((first + 1)),${end}p" "$folder/games")
}

# ---- play: seeded random legal actions in every family ---------------------

# The grab point of a card box: near its top-left corner, the part that
# shows in a pile fanned down or to the right.
readonly grab_dx=10 grab_dy=7

last_press=0 last_x=-100 last_y=-100
# Qt takes two presses at one spot within its double-click time as a double
# click, which sends a card; a press there waits for that time to pass.
press_at() {
  local now gap
  now=${EPOCHREALTIME/./}
  gap=$((now - last_press))
  if [ $((($1 - last_x) ** 2 + ($2 - last_y) ** 2)) -le 100 ] && [ "$gap" -lt 600000 ]; then
    sleep "0.$(printf '%06d' $((600000 - gap)))"
  fi
  point_at "$1" "$2"
  last_x=$1 last_y=$2
}
pressed() { last_press=${EPOCHREALTIME/./}; }

# drag L T TL TT: the card whose box starts at (L, T) carried in small steps
# until it lies square on the box starting at (TL, TT), as a hand would.
drag_card() {
  local x=$(($1 + grab_dx)) y=$(($2 + grab_dy)) tx=$(($3 + grab_dx)) ty=$(($4 + grab_dy)) k
  press_at "$x" "$y"
  xdotool mousedown 1
  for k in 1 2 3 4; do
    xdotool mousemove --window "$table" $((x + (tx - x) * k / 4)) $((y + (ty - y) * k / 4))
    sleep 0.01
  done
  xdotool mouseup 1
  pressed
}

# click X Y BUTTON: a press and release of the button at table pixel (X, Y).
click_at() {
  press_at "$1" "$2"
  xdotool click "$3"
  pressed
}

# A question the action asks (Quatorze's one exchange) is answered with its
# default button, as the tool's player answers every question yes; then the
# window must show the drawn table.
answer_question() {
  local box
  box=$(xdotool search --onlyvisible --name '^Orvane 2003$' 2>/dev/null | head -n1)
  [ -n "$box" ] || return 0
  xdotool mousemove --window "$box" 5 5 click 1
  xdotool key Return
}
answered_and_shows() {
  answer_question
  matches_render "$1"
}
play_shows() {
  poll answered_and_shows "$1" && return 0
  table_shows "$1"
}

# The actions the places file offers, one a line: the action as --moves
# takes it, then what the pointer does: drag L T TL TT (the card whose box
# starts at L T laid square on the box starting at TL TT: the target pile's
# top card, or the place of a row it drops into), or click X Y BUTTON at the
# centre of the box the line gives.
offered_actions() {
  awk '
    function centre(from) { return int(($from + $(from + 2)) / 2) " " int(($(from + 1) + $(from + 3)) / 2) }
    $1 == "pile" { box[$2] = $4 " " $5 }
    $1 == "move" && NF == 8 { if ($4 in box) print $2 ":" $4, "drag", $5, $6, box[$4] }
    $1 == "move" && NF == 13 { print $2 ":" $4 ":" $5, "drag", $6, $7, $10, $11 }
    $1 == "click" && NF == 7 { print "click:" $2 ":" $3, "click", centre(4), 1 }
    $1 == "click" && NF == 8 && $4 == "right" { print "click:" $2 ":" $3 ":right", "click", centre(5), 3 }
    $1 == "stock" && NF == 5 { print "stock", "click", centre(2), 1 }
  ' "$1"
}

play_part() {
  local number family downs name step moves action kind a b c d shot offered pick
  while IFS=$'\t' read -r number family downs name; do
    stop_program
    make_data_folder "$folder/data-$number"
    start_program "$orvane" "$folder/data-$number" "$folder/$number.log" --game "$number" --deal "$deal"
    poll program_window || fail "no window of game $number ($name) appeared"
    poll table_window || fail "no card table inside the main window of game $number ($name)"
    [[ $(title) == *"  [$name]"* ]] || fail "game $number: the title reads '$(title)', not [$name]"
    RANDOM=$((seed + number))
    moves=""
    shot=$folder/$number-0
    render_table "$cli" "$number" "$deal" "" "$shot" ||
      fail "orvane-cli render $number $deal failed: $(cat "$shot.render-error")"
    if ! table_shows "$shot"; then
      mismatch "game $number ($name), deal $deal, dealt: $(difference "$shot") pixels differ" \
        "($number-0.png, $number-0-render.png, $number-0-difference.png)"
      continue
    fi
    rm -f "$shot-render.png"
    local played=0
    for step in $(seq "$actions_per_game"); do
      mapfile -t offered < <(offered_actions "$folder/$number-$((step - 1)).places")
      shot=$folder/$number-$step
      action=""
      # A random offered action the tool takes; one it refuses is dropped.
      while [ ${#offered[@]} -gt 0 ]; do
        pick=$((RANDOM % ${#offered[@]}))
        read -r action kind a b c d <<<"${offered[$pick]}"
        if render_table "$cli" "$number" "$deal" "${moves:+$moves,}$action" "$shot"; then break; fi
        grep -q "refuses" "$shot.render-error" ||
          fail "orvane-cli render $number $deal --moves '${moves:+$moves,}$action' failed: $(cat "$shot.render-error")"
        offered=("${offered[@]:0:$pick}" "${offered[@]:$((pick + 1))}")
        action=""
      done
      [ -n "$action" ] || break
      if [ "$kind" = drag ]; then drag_card "$a" "$b" "$c" "$d"; else click_at "$a" "$b" "$c"; fi
      moves=${moves:+$moves,}$action
      played=$step
      if ! play_shows "$shot"; then
        mismatch "game $number ($name), deal $deal, action $step '$action' after '${moves%"$action"}':" \
          "$(difference "$shot") pixels differ ($number-$step.png, $number-$step-render.png," \
          "$number-$step-difference.png)"
        break
      fi
      rm -f "$shot-render.png"
    done
    echo "played: game $number ($name, family $family), $played actions${moves:+: $moves}"
  done < <(sed -n "$((first + 1)),${end}p" "$folder/games")
}

"${part}_part"
if [ ${#failures[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failures[@]}" >&2
  fail "${#failures[@]} games differ from the drawn table"
fi
echo "ok: games $first to $((end - 1)) of the $part part"
