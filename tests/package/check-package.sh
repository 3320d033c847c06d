#!/usr/bin/env bash
# Makes the Debian package from a build folder (`cpack -G DEB`, as the README says), unpacks it
# into a scratch root as dpkg lays it out, and checks what a user gets from there: the package
# asks only for runtime packages, the programs run from the unpacked folder and the window
# finds its help book beside them (and nowhere else), the desktop finds the icon at every size
# and knows chart files, the desktop entry and the software centre description validate, and
# lintian, when installed, reports no error.
#   check-package.sh BUILD_DIR PROBE SOURCE_DIR
# Exits 77 (skipped) when a packaging tool is missing; ./build.sh test installs them all.
set -euo pipefail
build=$(realpath "$1")
probe=$2
source=$(realpath "$3")

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: the package check needs ${missing[*]}; ./build.sh test installs them."
  exit 77
fi

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

work=$build/tests/package/scratch
rm -rf "$work"
mkdir -p "$work"

echo "== cpack -G DEB"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack did not make the package"; }
debs=("$work"/out/fretlore-pro_*.deb)
[ -f "${debs[0]}" ] || fail "cpack made no fretlore-pro_*.deb"
deb=${debs[0]}
echo "$(basename "$deb")"

echo "== dependencies"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *"timgm6mb-soundfont | sf2-soundfont-gm"* ]] ||
  fail "the built-in synthesizer's SoundFont is not a dependency"
for runtime in libqt6widgets6 libfluidsynth3 libasound2 qt6-qpa-plugins; do
  [[ $depends == *"$runtime"* ]] || fail "the package does not depend on $runtime"
done
# Only what the programs run with: nothing a build needs.
if grep -Eq -- '-dev\b|cmake|build-essential|libgtest|libbenchmark|clang' <<<"$depends"; then
  fail "the package depends on a build-time package"
fi
for field in Maintainer Section Description; do
  [ -n "$(dpkg-deb --field "$deb" "$field")" ] || fail "the package has no $field"
done

echo "== unpacked"
root=$work/root
dpkg -x "$deb" "$root"
usr=$root/usr
desktop=$usr/share/applications/fretlore-pro.desktop
metainfo=$usr/share/metainfo/example.fretlore.FretlorePro.metainfo.xml
for file in bin/fretlore bin/fretlore-cli share/fretlore-pro/help/index.html \
  share/applications/fretlore-pro.desktop share/metainfo/example.fretlore.FretlorePro.metainfo.xml \
  share/mime/packages/fretlore-pro.xml share/doc/fretlore-pro/copyright \
  share/doc/fretlore-pro/changelog.gz; do
  [ -f "$usr/$file" ] || fail "the package holds no /usr/$file"
done
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/bin/$command" ] ||
  fail "the desktop entry starts '$command', which the package does not hold"
grep -qx 'Exec=fretlore %F' "$desktop" || fail "the desktop entry does not hand files to the window"
grep -qx 'MimeType=application/x-fretlore-chart;' "$desktop" ||
  fail "the desktop entry does not open charts"
chart_type='<mime-type type="application/x-fretlore-chart">'
grep -qF "$chart_type" "$usr/share/mime/packages/fretlore-pro.xml" ||
  fail "the package does not name the chart type the desktop entry opens"

echo "== icons"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon '$icon'"
for size in 16 22 24 32 48 64 128 256; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon '$icon'"
  # A PNG's width and height are the big-endian numbers at bytes 16 to 23.
  drawn=$(od -An -tu1 -j16 -N8 "$png" |
    awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }')
  [ "$drawn" = "${size}x${size}" ] || fail "the ${size}x${size} icon is drawn at $drawn"
done
grep -q "<icon type=\"stock\">$icon</icon>" "$metainfo" ||
  fail "the software centre description names another icon"

echo "== validators"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli rejects the installed tree"

if command -v update-mime-database >/dev/null; then
  # The desktop's own compiler of file types reads the chart type without a complaint.
  mkdir -p "$work/mime"
  cp -r "$usr/share/mime/packages" "$work/mime/"
  XDG_DATA_HOME=$work update-mime-database "$work/mime" 2>"$work/mime.log" ||
    fail "update-mime-database rejects the chart type"
  # It reports a bad rule on standard error and still exits 0.
  [ ! -s "$work/mime.log" ] ||
    { cat "$work/mime.log"; fail "update-mime-database complains about the chart type"; }
fi

echo "== the programs, run from the unpacked folder"
data=$work/data
mkdir -p "$data"
notes=$("$usr/bin/fretlore-cli" --data-dir "$data" chord C Major | grep '^Notes:') ||
  fail "the installed fretlore-cli does not answer"
[ "$notes" = "Notes: C-E-G" ] || fail "the installed fretlore-cli says '$notes' for C Major"
"$usr/bin/fretlore-cli" --data-dir "$data" chart init ||
  fail "the installed fretlore-cli cannot write the default charts"
charts=("$data"/Charts/*.cht)
[ -f "${charts[0]}" ] || fail "chart init wrote no chart"

# The window's own lookup of its help book and of file types, from the installed bin folder.
cp "$probe" "$usr/bin/installed_program_probe"
# A chart as the program writes it, with its description first.
printf 'DESC:A chart sent by mail\r\nChord: C Major (1)~0,6,3,3,2,2,0,0,1,1,0,0\r\n' \
  >"$work/from-mail"
cp "$work/from-mail" "$work/Blues.cht"
answers=$(env -u FRETLORE_HELP_DIR -u FRETLORE_SOUND_MODULE XDG_DATA_HOME="$work/xdg" \
  XDG_DATA_DIRS="$usr/share:/usr/share" QT_QPA_PLATFORM=offscreen \
  "$usr/bin/installed_program_probe" "$work/Blues.cht" "$work/from-mail")
rm "$usr/bin/installed_program_probe"
echo "$answers"
grep -qxF "help: $usr/share/fretlore-pro/help" <<<"$answers" ||
  fail "the window does not find the help book installed beside it"
module=$(find "$usr/lib" -name fretlore-sound.so -path '*/fretlore-pro/*' | head -n 1)
[ -n "$module" ] || fail "the package holds no sound module under /usr/lib/.../fretlore-pro"
grep -qxF "sound module: $module" <<<"$answers" ||
  fail "the window does not find the sound module installed with it"
grep -qxF "type $work/Blues.cht: application/x-fretlore-chart" <<<"$answers" ||
  fail "a .cht file is not known as a chart"
grep -qxF "type $work/from-mail: application/x-fretlore-chart" <<<"$answers" ||
  fail "a chart without its .cht ending is not known by its chord lines"
# Away from an installed book there is none: the program has no way back to the source tree.
mkdir -p "$work/elsewhere/bin"
cp "$probe" "$work/elsewhere/bin/installed_program_probe"
env -u FRETLORE_HELP_DIR QT_QPA_PLATFORM=offscreen "$work/elsewhere/bin/installed_program_probe" |
  grep -qx "help: " || fail "a program without an installed help book still finds one"
for program in fretlore fretlore-cli; do
  if grep -qaF "$source/data/help" "$usr/bin/$program"; then
    fail "$program holds the source tree's help folder"
  fi
done

if command -v lintian >/dev/null; then
  echo "== lintian"
  lintian --fail-on error "$deb" || fail "lintian reports errors"
else
  echo "== lintian is not installed: skipped (apt-get install lintian)"
fi

rm -rf "$work"
echo "The package checks passed."
