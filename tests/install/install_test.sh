#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop needs:
# the program folder with its data files and nothing of the build's tools,
# the launcher on the PATH reaching the real program, and desktop entry and
# software-centre description that pass their validators.
# Usage: install_test.sh BUILD_DIR. Exit 77 (skipped) when a validator is
# missing and everything else passed; scripts/install-deps.sh installs both.
set -euo pipefail
build=$1
work=$(mktemp -d)
prefix=$work/prefix
# `cmake --install` records what it installed in the build folder, over the
# record of a real install of this build that an uninstall needs: the
# record found there is put back, and none is left where there was none.
manifest=$build/install_manifest.txt
if [ -e "$manifest" ]; then cp -p "$manifest" "$work/manifest"; fi
restore() {
  if [ -e "$work/manifest" ]; then mv -f "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap restore EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program="$prefix/lib/orvane"
for f in orvane GAMES.DAT solp.dat SOL.RGF tavrelin.hlp SOLV1000.DAT sol_fold.dat plus/soladd.rgf plus/c01.rgf plus/c01.dat; do
  [ -f "$program/$f" ] || fail "the program folder lacks $f"
done
[ "$(head -n1 "$program/sol_fold.dat")" = "[Default Data Folder]" ] || fail "sol_fold.dat does not send players home"
stray=$(find "$prefix" -name 'test_*' -o -name 'bench_*' -o -name 'orvane-*' | head -n1)
[ -z "$stray" ] || fail "a build tool or test was installed: $stray"

id=io.orvane.Orvane
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
[ -f "$desktop" ] && [ -f "$metainfo" ] || fail "desktop entry or metainfo missing"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "the icon is missing"

version=$("$prefix/bin/orvane" --version)
[ "$version" = "Orvane 2003 1.6" ] || fail "bin/orvane --version printed '$version'"

# Started through the launcher, the program finds its data files, draws its
# table and leaves its own folder as it was.
home="$prefix/home"
settings="$home/data/Orvane Quillmere/Cfg.dat"
mkdir -m 700 "$home"
mkdir -p "$(dirname "$settings")"
printf '[Preference]\nDeal_Animation=N\n' >"$settings"  # no need to watch the deal
before=$(find "$program" | sort)
QT_QPA_PLATFORM=offscreen ORVANE_QUIT_AFTER_DRAW=1 XDG_RUNTIME_DIR="$home" XDG_DATA_HOME="$home/data" \
  "$prefix/bin/orvane" >/dev/null 2>"$home/stderr" || fail "the installed program failed: $(cat "$home/stderr")"
grep -q '^User001=Player 1' "$settings" || fail "the first start wrote no players into the data folder"
[ "$(find "$program" | sort)" = "$before" ] || fail "the program wrote into its own folder"

skipped=()
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  skipped+=(desktop-file-validate)
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  skipped+=(appstreamcli)
fi
if [ ${#skipped[@]} -gt 0 ]; then
  echo "SKIPPED: not installed: ${skipped[*]} (scripts/install-deps.sh installs them)"
  exit 77
fi
echo "installed tree, launcher and desktop files are good"
