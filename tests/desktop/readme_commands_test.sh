#!/usr/bin/env bash
# The README's commands in the order a user runs them, after the run command has built
# the build folder (scripts/test.sh runs `bash scripts/run-kelpo.sh --build-only` first,
# on the build folder of a fresh clone):
# - the run command without a graphical session says so in Japanese and English and
#   stops before building;
# - `cmake --install build --prefix <prefix>` finds everything it installs: programs,
#   data, help, desktop entries, file type and every icon;
# - desktop-file-validate finds nothing to remark on the installed entries;
# - the three report tools give the report of an example wall without windows:
#   write_report its print files, print_to_pdf a PDF, print_to_docx a Word document;
# - in a build folder that lacks something the install needs (the icons, as after the
#   run command of before), the install says in one line what to build first and
#   installs nothing.
#
#   readme_commands_test.sh <build folder>        (run from the source folder)
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/kelpo-readme-XXXXXX")
cleanup() {
  # The icons taken away for the last check come back whatever happened.
  if [ -d "$work/icons" ]; then
    rm -rf "$build/icons"
    mv "$work/icons" "$build/icons"
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A user of their own: the tools read the user's Kelpo.INI.
export HOME=$work/home XDG_DATA_HOME=$work/home/.local/share XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"

status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash scripts/run-kelpo.sh 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "run-kelpo.sh without a display ended with $status"
grep -q '^Kelpo is a desktop program and needs a graphical session' <<< "$said" || fail "no English notice: $said"
grep -q '^Kelpo はデスクトップ用のプログラムです。' <<< "$said" || fail "no Japanese notice: $said"
[ "$(wc -l <<< "$said")" -eq 2 ] || fail "run-kelpo.sh without a display said more: $said"

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install"; }
for f in bin/Kelpo bin/Preview share/kelpo/Kelpo.FMT share/kelpo/LINE_PRN.DEF share/kelpo/STR_PRN.DEF \
         share/kelpo/help/kelpo/index.html share/kelpo/help/preview/index.html \
         share/applications/kelpo.desktop share/applications/kelpo-preview.desktop share/mime/packages/kelpo.xml; do
  [ -f "$prefix/$f" ] || fail "$f was not installed"
done
pngs=$(find "$prefix/share/icons/hicolor" -name '*.png' | wc -l)
svgs=$(find "$prefix/share/icons/hicolor/scalable/apps" -name '*.svg' | wc -l)
[ "$pngs" -eq 14 ] && [ "$svgs" -eq 2 ] || fail "icons installed: $pngs PNG, $svgs SVG"

remarks=$(desktop-file-validate "$prefix"/share/applications/*.desktop 2>&1) || { echo "$remarks" >&2; fail "desktop-file-validate"; }
[ -z "$remarks" ] || { echo "$remarks" >&2; fail "desktop-file-validate has remarks"; }

out=$work/out
"$build/write_report" examples/key_toe_water_seismic.klp "$out/" > "$work/tools.log" 2>&1 ||
  { cat "$work/tools.log" >&2; fail "write_report"; }
[ -s "$out/report.tmp" ] || fail "write_report wrote no report.tmp"
"$build/print_to_pdf" "$out/report.tmp" "$work/report.pdf" > "$work/tools.log" 2>&1 ||
  { cat "$work/tools.log" >&2; fail "print_to_pdf"; }
pages=$(pdfinfo "$work/report.pdf" | awk '/^Pages:/ { print $2 }')
[ "${pages:-0}" -gt 40 ] || fail "the PDF has ${pages:-no} pages"
"$build/print_to_docx" "$out/report.tmp" "$work/report.docx" > "$work/tools.log" 2>&1 ||
  { cat "$work/tools.log" >&2; fail "print_to_docx"; }
[ "$(head -c 2 "$work/report.docx")" = PK ] || fail "report.docx is no zip file"
grep -aq 'word/document.xml' "$work/report.docx" || fail "report.docx holds no document"

# The icons away, the install stops before anything is in place.
mv "$build/icons" "$work/icons"
status=0
cmake --install "$build" --prefix "$work/partial" > "$work/partial.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the install without icons succeeded"
[ ! -e "$work/partial" ] || fail "the install without icons put in place: $(find "$work/partial" -type f | head -n 5)"
[ "$(grep -c 'Nothing was installed: .*/icons/.*build first:  cmake --build .* --target Kelpo Preview$' "$work/partial.log")" -eq 1 ] ||
  { cat "$work/partial.log" >&2; fail "the install did not say what to build first"; }
echo "readme commands: ok"
