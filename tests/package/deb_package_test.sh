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
for program in larkspin/vellacard larkspin/tessaro bin/gin-analyze bin/vp-analyze; do
  [[ -x $build/$program ]] || skip "$program is not built"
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

# The programs in the games folder, their program folder in the shared data
# folder, the tools beside the programs, and the documents Debian asks for.
data=usr/share/larkspin
expected=(
  usr/games/vellacard usr/games/tessaro usr/games/gin-analyze usr/games/vp-analyze
  $data/tessaro.hlp $data/links.ini $data/help/quickstart.html
  $data/pics/cats/0.bmp $data/pics/fullscreen/1600.jpg $data/wavs/deal.wav
  usr/share/applications/example.larkspin.Vellacard.desktop
  usr/share/applications/example.larkspin.Tessaro.desktop
  usr/share/metainfo/example.larkspin.Vellacard.metainfo.xml
  usr/share/metainfo/example.larkspin.Tessaro.metainfo.xml
  usr/share/man/man6/vellacard.6.gz usr/share/man/man6/tessaro.6.gz
  usr/share/man/man1/gin-analyze.1.gz usr/share/man/man1/vp-analyze.1.gz
  usr/share/doc/larkspin/copyright usr/share/doc/larkspin/changelog.Debian.gz
)
for size in 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/vellacard.png"
             "usr/share/icons/hicolor/${size}x${size}/apps/tessaro.png")
done
for file in "${expected[@]}"; do
  [[ -e $root/$file ]] || fail "not installed: /$file"
done
[[ ! -e $root/usr/lib/larkspin ]] || fail "the program folder is still installed under /usr/lib"
# The installed programs answer without a display, with the project's version.
version=$(dpkg-deb -f "$deb" Version)
for program in vellacard tessaro; do
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/$program" --version) ||
    fail "$program --version"
  [[ "$program ${version%-*}" == "$answer" ]] || fail "$program --version says '$answer', the package is $version"
done
program_folder_before=$(cd "$root/$data" && find . | sort)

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
  program=$root/usr/games/${command%% *}
  [[ -x $program ]] || fail "$entry starts $command, which is not in /usr/games"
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

# The program folder belongs to the package: running the programs adds nothing to it.
[[ $(cd "$root/$data" && find . | sort) == "$program_folder_before" ]] || fail "the programs wrote into /$data"

dpkg --root="$root" --force-script-chrootless --purge larkspin >"$work/dpkg.log" 2>&1 ||
  { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' \
  -not -path './var/lib/dpkg/*' -not -type d)
[[ -z $left ]] || fail "left behind after removal: $left"
left_folders=$(cd "$root" && find . -mindepth 1 -type d -not -path './var' -not -path './var/lib' \
  -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*')
[[ -z $left_folders ]] || fail "folders left behind after removal: $left_folders"
echo "installed, started and removed cleanly"

# lintian, with the pedantic and informational tags shown: errors and warnings
# fail the test, and so does any other tag than these, which are accepted:
#   arch-dep-package-has-big-usr-share - the pictures and sounds are most of the
#     package; a separate data package is not worth it for two small programs.
#   binary-has-unneeded-section - the .comment section cpack's strip leaves.
#   package-contains-documentation-outside-usr-share-doc - the quick start page
#     the program opens and the pictures folder's readme, both program data.
#   hardening-no-fortify-functions - lintian's guess, made also for a program
#     built with the flag that happens to call no checked function.
# A build configured with LARKSPIN_HARDENING=OFF lacks the hardening flags;
# its hardening tags are shown and tolerated, the package is made with them on.
command -v lintian >/dev/null || skip "no lintian (tools/deps.sh installs it)"
lintian -I --pedantic --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
echo "lintian -I --pedantic:"
grep -v '^running with root privileges' "$work/lintian.log" || true
accepted='arch-dep-package-has-big-usr-share|binary-has-unneeded-section|package-contains-documentation-outside-usr-share-doc|hardening-no-fortify-functions'
if grep -q '^LARKSPIN_HARDENING:BOOL=OFF' "$build/CMakeCache.txt"; then
  echo "NOTE: this build has LARKSPIN_HARDENING=OFF; its hardening tags are tolerated"
  accepted+='|hardening-[a-z-]+'
fi
grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"
unexpected=$(grep -E '^[A-Z]: ' "$work/lintian.log" | grep -vE ": ($accepted)( |$)" || true)
[[ -z $unexpected ]] || fail "lintian tags that are not accepted: $unexpected"
echo "lintian: no errors or warnings, only the accepted tags"
