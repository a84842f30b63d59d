#!/usr/bin/env bash
# Makes the .deb with cpack, installs it with dpkg into an empty scratch root,
# checks its contents, starts both programs from their desktop entries
# (offscreen) and removes the package again: nothing may be left behind but
# dpkg's own database. Usage: deb_package_test.sh <build folder> <source folder>
set -euo pipefail
build=$1
source=$2
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

[[ $(id -u) -eq 0 ]] || skip "dpkg --root needs root"
command -v dpkg >/dev/null || skip "no dpkg"
for program in vellacard tessaro; do
  [[ -x $build/larkspin/$program ]] || skip "$program is not built"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(find "$work/out" -maxdepth 1 -name 'larkspin_*.deb' | head -n 1)
[[ -n $deb ]] || fail "cpack made no larkspin_*.deb"
echo "package: $(basename "$deb")"

# What the package says about itself: apt must be able to pull in the libraries.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6multimedia6 libqt6charts6 libcurl4; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# An empty root with a dpkg database of its own.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The libraries are the machine's: the scratch root holds only this package.
dpkg --root="$root" --force-depends --force-script-chrootless -i "$deb" >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg -i"; }

expected=(
  usr/lib/larkspin/vellacard usr/lib/larkspin/tessaro usr/lib/larkspin/tessaro.hlp
  usr/lib/larkspin/links.ini usr/lib/larkspin/help/quickstart.html
  usr/lib/larkspin/pics/cats/0.bmp usr/lib/larkspin/pics/fullscreen/1600.jpg usr/lib/larkspin/wavs/deal.wav
  usr/bin/vellacard usr/bin/tessaro
  usr/share/applications/example.larkspin.Vellacard.desktop
  usr/share/applications/example.larkspin.Tessaro.desktop
  usr/share/metainfo/example.larkspin.Vellacard.metainfo.xml
  usr/share/metainfo/example.larkspin.Tessaro.metainfo.xml
)
for size in 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/vellacard.png"
             "usr/share/icons/hicolor/${size}x${size}/apps/tessaro.png")
done
for file in "${expected[@]}"; do
  [[ -e $root/$file ]] || fail "not installed: /$file"
done

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "metainfo"
fi

# Each desktop entry starts its program: the Exec command, found in the
# package's bin folder, runs until it is stopped (offscreen, in a fresh home).
for entry in "$root"/usr/share/applications/*.desktop; do
  command=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
  icon=$(sed -n 's/^Icon=//p' "$entry" | head -n 1)
  [[ -n $command && -n $icon ]] || fail "$entry has no Exec or Icon"
  [[ -e $root/usr/share/icons/hicolor/256x256/apps/$icon.png ]] || fail "no icon $icon for $entry"
  program=$root/usr/bin/${command%% *}
  [[ -x $program ]] || fail "$entry starts $command, which is not in /usr/bin"
  home=$(mktemp -d -p "$work")
  HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=offscreen "$program" >"$work/run.log" 2>&1 &
  pid=$!
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    cat "$work/run.log"
    fail "$command ended at start"
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "started from $(basename "$entry"): $command"
done

dpkg --root="$root" --force-script-chrootless --purge larkspin >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' \
  -not -path './var/lib/dpkg/*' -not -type d)
[[ -z $left ]] || fail "left behind after removal: $left"
left_folders=$(cd "$root" && find . -mindepth 1 -type d -not -path './var' -not -path './var/lib' \
  -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[[ -z $left_folders ]] || fail "folders left behind after removal: $left_folders"
echo "installed, started and removed cleanly"
