#!/usr/bin/env bash
# Packages the existing build with CPack (no rebuild), unpacks the .deb into a
# temporary root and checks that everything is where it belongs.
#   check_package.sh BUILD_DIR APP_ID
set -euo pipefail
build="$1"
app_id="$2"
command -v dpkg-deb >/dev/null || { echo "dpkg-deb missing: skipped"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" >/dev/null)
deb="$(ls "$work"/out/timetable_*.deb)"
dpkg -x "$deb" "$work/root"
root="$work/root"
fail() { echo "FAIL: $*"; exit 1; }

for exe in timetable timetable-bench; do
  [ -x "$root/usr/bin/$exe" ] || fail "usr/bin/$exe"
done
"$root/usr/bin/timetable" --version | grep -q '^timetable ' || fail "timetable --version"
"$root/usr/bin/timetable-bench" --help | grep -q '^  construct ' || fail "timetable-bench --help"
[ -f "$root/usr/share/timetable/timetable.ini" ] || fail "usr/share/timetable/timetable.ini"

desktop="$root/usr/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=timetable' "$desktop" || fail "Exec"
grep -qx 'Name\[ar\]=الجدول المدرسي' "$desktop" || fail "Arabic name"
grep -q '^Categories=.*Education;' "$desktop" || fail "category"

[ -f "$root/usr/share/icons/hicolor/scalable/apps/timetable.svg" ] || fail "scalable icon"
for size in 16 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/timetable.png" ] || fail "icon ${size}"
done

metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

depends="$(dpkg-deb -f "$deb" Depends)"
for p in fonts-hosny-amiri qt6-qpa-plugins libqt6sql6-sqlite qt6-translations-l10n libqt6widgets6; do
  echo "$depends" | grep -q "$p" || fail "Depends lacks $p"
done
echo "package ok: $(basename "$deb")"
