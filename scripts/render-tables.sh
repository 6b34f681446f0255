#!/usr/bin/env bash
# Draws the dealt table of every game of the catalogue at 1280x800, and
# Spider (game 18) at every card size and at scale 2, as PNG pictures for a
# person to look over after a change to the layout or the drawing.
#   scripts/render-tables.sh FOLDER [DEAL]
# DEAL defaults to 1234567890123. The tool is build/bin/orvane-cli unless
# ORVANE_CLI names another (it needs the build with the program's pictures).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 FOLDER [DEAL]" >&2
  exit 2
fi
folder=$1
deal=${2:-1234567890123}
cli=${ORVANE_CLI:-$root/build/bin/orvane-cli}
if [ ! -x "$cli" ]; then
  echo "$0: no $cli; build it first: cmake --build build --target orvane-cli" >&2
  exit 2
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
mkdir -p "$folder"

# The catalogue as the tool reads it: a soak of no deals names every game.
games=$("$cli" soak --deals 0 | sed -n 's/^game \([0-9]*\) .*/\1/p')
[ -n "$games" ] || { echo "$0: the catalogue lists no game" >&2; exit 1; }

written=0
render() {
  "$cli" render "$@"
  written=$((written + 1))
}
for game in $games; do
  render "$game" "$deal" --size 1280x800 --out "$folder/game$game.png"
done
for size in L M B S X; do
  render 18 "$deal" --size 1280x800 --card-size "$size" --out "$folder/game18-$size.png"
done
render 18 "$deal" --size 1280x800 --scale 2 --out "$folder/game18-scale2.png"
echo "$written pictures in $folder"
