# shellcheck shell=bash
# Shared pieces of the window tests, sourced by them: a private Xvfb display,
# the program started on it, its card table found as an X window, and the
# table compared pixel for pixel with the one `orvane-cli render` draws.
# The sourcing script sets `folder` (its own folder) and `fail` first.
#
# Where to point: with QT_USE_NATIVE_WINDOWS each widget is an X window of
# its own, so the card table is the main window's largest child and xdotool
# moves the pointer in its pixels.

readonly screen_width=1280 screen_height=800
# Generous bounds for the window to appear, a flight to land and the
# program to end; a step that is done sooner goes on at once.
readonly wait_seconds=20

# Exit 77 (skipped) when a tool the test drives the window with is missing.
require_tools() {
  local tool
  for tool in Xvfb xdotool xwininfo import compare "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
}

# The desktop services the programs start (sound above all) and the tool's
# temporary folders keep their files in the test's folder, not in the home
# or /tmp of whoever runs the test.
private_home() {
  mkdir -p "$folder/home" "$folder/tmp"
  mkdir -m 700 "$folder/runtime"
  export HOME=$folder/home XDG_RUNTIME_DIR=$folder/runtime XDG_CONFIG_HOME=$folder/home/.config \
    XDG_CACHE_HOME=$folder/home/.cache XDG_DATA_HOME=$folder/home/.local/share TMPDIR=$folder/tmp
}

xvfb_pid=""
orvane_pid=""
stop_program() {
  if [ -n "$orvane_pid" ]; then
    kill "$orvane_pid" 2>/dev/null || true
    wait "$orvane_pid" 2>/dev/null || true
  fi
  orvane_pid=""
}
cleanup() {
  stop_program
  # Gone before the test ends, so that the next test's display does not
  # lose its socket to this one's late clean-up.
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to the descriptor.
# Without -noreset it resets whenever its last client leaves, and a program
# started during that moment cannot connect: a test that starts one program
# after another would fail at random.
start_display() {
  Xvfb -displayfd 3 -noreset -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    3>"$folder/display" 2>"$folder/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq $((wait_seconds * 10))); do
    [ -s "$folder/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$folder/xvfb.log")"
    sleep 0.1
  done
  [ -s "$folder/display" ] || fail "Xvfb gave no display number"
  DISPLAY=:$(head -n1 "$folder/display")
  export DISPLAY
}

# A data folder with a fixed window, no dealing animation and no question at
# the end. There is no window manager to place or decorate the window.
make_data_folder() {
  rm -rf "$1"
  mkdir -p "$1"
  cat >"$1/Cfg.dat" <<EOF
[Preference]
Deal_Animation=N
ConfirmQuit=N
MainWindowState_Maximized=N
MainWindowState_Left=0
MainWindowState_Top=0
MainWindowState_Width=1100
MainWindowState_Height=740
EOF
}

# start_program ORVANE DATA_FOLDER LOG ARGUMENT...
start_program() {
  local program=$1 data=$2 log=$3
  shift 3
  QT_QPA_PLATFORM=xcb QT_USE_NATIVE_WINDOWS=1 "$program" --data-folder "$data" "$@" >"$log" 2>&1 &
  orvane_pid=$!
  program_log=$log
}

# Waits until the command succeeds; false after wait_seconds.
poll() {
  for _ in $(seq $((wait_seconds * 10))); do
    if "$@"; then return 0; fi
    kill -0 "$orvane_pid" 2>/dev/null || fail "orvane ended early: $(cat "$program_log")"
    sleep 0.1
  done
  return 1
}

# The visible window whose name matches the pattern, in `main`.
main_window() {
  main=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
  [ -n "$main" ]
}

# The largest window below the main window is the card table: `table`, its
# size and its place on the screen; `window_height` the main window's.
table_window() {
  read -r table table_width table_height < <(
    xwininfo -tree -id "$main" |
      sed -nE 's/^ *(0x[0-9a-f]+) .* ([0-9]+)x([0-9]+)\+-?[0-9]+\+-?[0-9]+ +\+-?[0-9]+\+-?[0-9]+$/\1 \2 \3/p' |
      awk '{ print $2 * $3, $0 }' | sort -n -r | head -n1 | cut -d' ' -f2-) || true
  [ -n "${table:-}" ] && [ "${table_width:-0}" -ge 640 ] && [ "${table_height:-0}" -ge 400 ] || return 1
  table_geometry
}

# The table's size and place and the main window's height again, as they
# stand now.
table_geometry() {
  read -r table_x table_y table_width table_height < <(xwininfo -id "$table" | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }') || return 1
  window_height=$(xwininfo -id "$main" | sed -nE 's/^ *Height: ([0-9]+)$/\1/p')
  [ -n "$window_height" ]
}

# render CLI GAME DEAL MOVES NAME: the table the tool draws for the window's
# sizes after the comma-separated MOVES, in NAME-render.png, and its places
# in NAME.places. False, with the tool's message in NAME.render-error, when
# the game refuses a move.
render_table() {
  local tool=$1 number=$2 dealt=$3 actions=$4 name=$5
  "$tool" render "$number" "$dealt" --size "${table_width}x${table_height}" \
    --screen "${screen_width}x${screen_height}" --window-height "$window_height" \
    ${actions:+--moves "$actions"} --places "$name.places" --out "$name-render.png" 2>"$name.render-error"
}

# The pixels that differ between the table in the window (NAME.png) and the
# drawn one (NAME-render.png).
difference() {
  compare -metric AE "$1.png" "$1-render.png" null: 2>&1 || true
}

# Whether the window shows the drawn table now, read straight from the
# window (one program instead of a picture taken and then compared).
matches_render() {
  [ "$(timeout 10 compare -metric AE "x:$table" "$1-render.png" null: 2>&1)" = "0" ]
}

# Waits until the window shows the table drawn in NAME-render.png; false
# when it does not, with the window's table in NAME.png and the differing
# pixels marked in NAME-difference.png.
table_shows() {
  local name=$1
  poll matches_render "$name" && return 0
  timeout 10 import -silent -window "$table" "$name.png" 2>/dev/null || true
  compare "$name.png" "$name-render.png" "$name-difference.png" 2>/dev/null || true
  return 1
}

# Moves the pointer to table pixel ($1, $2), making sure it landed there.
point_at() {
  local X=0 Y=0 SCREEN WINDOW
  kill -0 "$orvane_pid" 2>/dev/null || fail "orvane ended early: $(cat "$program_log")"
  xdotool mousemove --window "$table" "$1" "$2" || fail "the table window $table is gone"
  eval "$(xdotool getmouselocation --shell)"
  [ "$X" = $((table_x + $1)) ] && [ "$Y" = $((table_y + $2)) ] ||
    fail "the pointer went to ($X, $Y) on the screen, not to table ($1, $2) at ($table_x, $table_y)"
}
