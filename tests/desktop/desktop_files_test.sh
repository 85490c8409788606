#!/usr/bin/env bash
# The desktop files as the desktop reads them: both entries pass desktop-file-validate
# without a remark, the icons and the file type are well-formed XML, and the file
# type, compiled by update-mime-database into a scratch data folder, gives design
# files their type and icon through GIO, as a file manager asks for them.
#
#   desktop_files_test.sh <source folder>
set -euo pipefail
source_dir=$1
desktop=$source_dir/data/desktop
work=$(mktemp -d "${TMPDIR:-/tmp}/kelpo-desktop-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Hints count too: an entry with any remark may land in the wrong menu.
remarks=$(desktop-file-validate "$desktop/kelpo.desktop" "$desktop/kelpo-preview.desktop" 2>&1) ||
  { echo "$remarks" >&2; fail "desktop-file-validate"; }
[ -z "$remarks" ] || { echo "$remarks" >&2; fail "desktop-file-validate has remarks"; }
xmllint --noout "$desktop/kelpo.xml" "$desktop/kelpo.svg" "$desktop/kelpo-preview.svg" || fail "xmllint"

# Preview opens a file dropped on its icon; Kelpo takes no file on its command line.
grep -qx 'Exec=Preview %f' "$desktop/kelpo-preview.desktop" || fail "Preview's entry does not take a file"
grep -qx 'Exec=Kelpo' "$desktop/kelpo.desktop" || fail "Kelpo's entry must start the program without a file"

share=$work/share
mkdir -p "$share/mime/packages"
cp "$desktop/kelpo.xml" "$share/mime/packages/"
XDG_DATA_HOME=$share update-mime-database "$share/mime" 2> "$work/update.err" || fail "update-mime-database"
[ ! -s "$work/update.err" ] || { cat "$work/update.err" >&2; fail "update-mime-database complained"; }
grep -qx 'application/x-kelpo-design:kelpo' "$share/mime/icons" || fail "the type has no icon"

# A file by its name alone (upper-case extension), and an example without extension
# by its first line.
printf 'x\r\n' > "$work/new.KLP"
cp "$source_dir/examples/given_pressure_loads.klp" "$work/wall"
for f in "$work/new.KLP" "$work/wall"; do
  info=$(XDG_DATA_HOME=$share XDG_DATA_DIRS=/usr/share gio info -a standard::content-type,standard::icon "$f")
  grep -q 'standard::content-type: application/x-kelpo-design$' <<< "$info" || { echo "$info" >&2; fail "type of $f"; }
  grep -q 'standard::icon: kelpo,' <<< "$info" || { echo "$info" >&2; fail "icon of $f"; }
done
# Other text files keep their own type.
info=$(XDG_DATA_HOME=$share XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$source_dir/README.md")
if grep -q 'application/x-kelpo-design' <<< "$info"; then fail "README.md taken for a design"; fi
echo "desktop files: ok"
