#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the programs from there, with
# nothing of the build beside them:
# - the prefix holds the programs in bin/ and their data, desktop entries, icons and
#   file type in share/;
# - the report, written as the print dialog writes it (write_report, put into the
#   prefix's bin/ for the run), finds Kelpo.FMT and the style files in share/kelpo/;
# - Preview, given the report on its command line, reads it, draws its figures with
#   the style files of share/kelpo/, stays up and prints nothing;
# - Kelpo starts, stays up and prints nothing;
# - both end at SIGTERM by that signal alone, and neither writes into the prefix: their
#   settings go to the per-user folder ($XDG_DATA_HOME).
#
#   install_test.sh <build folder> <source folder> <write_report program>
set -euo pipefail
build=$1
source_dir=$2
write_report=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/kelpo-install-XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do
    kill -KILL "$p" 2> /dev/null || true
    wait "$p" 2> /dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install"; }
touch "$work/installed"

[ "$(ls "$prefix/bin")" = $'Kelpo\nPreview' ] || fail "bin/ holds: $(ls "$prefix/bin")"
for f in bin/Kelpo bin/Preview; do [ -x "$prefix/$f" ] || fail "$f is not a program"; done
data=$(find "$prefix/share/kelpo" -mindepth 1 -maxdepth 1 ! -name help -printf '%f\n' | sort)
[ "$data" = $'Kelpo.FMT\nLINE_PRN.DEF\nSTR_PRN.DEF' ] || fail "share/kelpo/ holds: $data"
for f in share/kelpo/Kelpo.FMT share/kelpo/LINE_PRN.DEF share/kelpo/STR_PRN.DEF \
         share/applications/kelpo.desktop share/applications/kelpo-preview.desktop \
         share/mime/packages/kelpo.xml; do
  [ -f "$prefix/$f" ] || fail "$f is missing"
done
cmp -s "$build/Kelpo.FMT" "$prefix/share/kelpo/Kelpo.FMT" || fail "share/kelpo/Kelpo.FMT is not the built one"
# The help pages keep their folders, every page of the source tree.
diff -r "$source_dir/data/help" "$prefix/share/kelpo/help" > /dev/null || fail "share/kelpo/help is not data/help"
for icon in kelpo kelpo-preview; do
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "scalable $icon.svg is missing"
  for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "$png is missing"
    # Width and height in the PNG header, big-endian at bytes 16 and 20.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$w $h" = "$size $size" ] || fail "$png is $w x $h"
  done
done

# A user of their own: settings, temporary files and the session's runtime folder.
export HOME=$work/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

report=$work/report
cp "$write_report" "$prefix/bin/"
"$prefix/bin/$(basename "$write_report")" "$source_dir/examples/key_toe_water_seismic.klp" "$report" 2> "$work/report.err" ||
  { cat "$work/report.err" >&2; fail "the report was not written from the prefix"; }
rm "$prefix/bin/$(basename "$write_report")"
# Every figure line names its layout file: a figure without the style files has none.
figures=$(tr -d '\r' < "$report/report.tmp" | grep -ac '?FG;[0-9]*;[0-9]*;.') || true
empty=$(tr -d '\r' < "$report/report.tmp" | grep -ac '?FG;[0-9]*;[0-9]*;$') || true
[ "$figures" -gt 0 ] || fail "the report has no figures"
[ "$empty" -eq 0 ] || fail "$empty figures of the report were not drawn"

# Waits up to $2 seconds for the command $1 to succeed.
await() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    if eval "$1"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Sends SIGTERM to program $1 (pid $2) and checks that the signal ended it: a
# program that had crashed or quit before gives another status.
terminate() {
  local status=0
  kill -TERM "$2"
  wait "$2" || status=$?
  [ "$status" -eq 143 ] || fail "$1 ended with status $status, not by SIGTERM"
}
# The program printed nothing on standard error but the offscreen platform's own
# notice that it keeps no size hints.
no_output() {
  local printed
  printed=$(grep -vx 'This plugin does not support propagateSizeHints()' "$2") || true
  [ -z "$printed" ] || { echo "$printed" >&2; fail "$1 printed the above"; }
}

# Which files Preview opens, in the installed data folder and in the report.
inotifywait -m -e open --format '%w%f' "$prefix/share/kelpo" "$report" > "$work/opened" 2> "$work/inotify.err" &
pids+=($!)
await 'grep -q "Watches established" "$work/inotify.err"' 10 || { cat "$work/inotify.err" >&2; fail "inotifywait"; }

"$prefix/bin/Preview" "$report/report.tmp" 2> "$work/preview.err" &
preview=$!
pids+=($preview)
# The first figure's layout file (read to the end: no writer of the pipe is cut off).
layout=$(awk '/\?FG;/ && !seen { sub(/\r$/, ""); sub(/.*\?FG;[0-9]*;[0-9]*;/, ""); print; seen = 1 }' "$report/report.tmp")
opened() { grep -qx "$1" "$work/opened"; }
await "opened '$report/report.tmp' && opened '$layout' && opened '$prefix/share/kelpo/LINE_PRN.DEF' &&
       opened '$prefix/share/kelpo/STR_PRN.DEF'" 30 ||
  { cat "$work/opened" >&2; fail "Preview did not read the report and its figures with the installed style files"; }
sleep 1
terminate Preview "$preview"
no_output Preview "$work/preview.err"
[ -f "$XDG_DATA_HOME/Morvenda/Preview/Preview.ini" ] || fail "Preview.ini is not in the per-user folder"

"$prefix/bin/Kelpo" 2> "$work/kelpo.err" &
kelpo=$!
pids+=($kelpo)
await '[ -d "$XDG_DATA_HOME/Morvenda/Kelpo" ]' 30 || fail "Kelpo made no per-user folder"
sleep 2
terminate Kelpo "$kelpo"
no_output Kelpo "$work/kelpo.err"

written=$(find "$prefix" -newer "$work/installed" -type f)
[ -z "$written" ] || fail "written into the prefix: $written"
echo "install: ok"
