#!/bin/bash
# How the two programs start, fail and restart, seen from outside. The argument is the folder that holds them.
set -u
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data
failures=0

# expect EXIT_CODE TEXT COMMAND...
expect() {
    local output code
    output=$("${@:3}" 2>&1)
    code=$?
    if [ $code != "$1" ] || [[ $output != *"$2"* ]]; then
        printf '%s\nexpected exit code %s and "%s", got %s and:\n%s\n\n' "${*:3}" "$1" "$2" $code "$output"
        failures=$((failures + 1))
    fi
}
drive() { printf '%s\n' "$@" | "$bin/glyphwood-drive"; }

expect 0 --data-dir "$bin/glyphwood" --help
expect 1 "not a window size" "$bin/glyphwood" --size 540
expect 1 "needs a value" "$bin/glyphwood" --data-dir
expect 1 display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$bin/glyphwood"

mkdir "$work/broken" && echo "no levels" >"$work/broken/Data.Root.MASTER.bin"
expect 1 "Cannot load the level file Data.Root.MASTER.bin" \
    "$bin/glyphwood-drive" --data-dir "$work/unplayed" --resources "$work/broken" <<<"wait 10"

expect 0 "" drive 'set-pref test.text "two  words" # a comment' restart 'expect-pref test.text "two  words"'
expect 0 prefs.db ls "$XDG_DATA_HOME/glyphwood"
expect 1 "input:3: expect-pref test.text other" drive 'wait 0.1' restart 'expect-pref test.text other'
expect 1 "usage: wait SECONDS" drive wait
expect 1 "no command dance" drive dance
expect 1 "no such control" drive 'tap nothing like this'

printf 'set-pref test.count 1\nrestart\nset-pref test.real 1.5\n' >"$work/set_up.steps"
printf '# options: --size 300x600\ninclude set_up.steps\nexpect-pref test.count 1\nexpect-pref test.real 1.50
expect-no-pref test.text\nshot %s\n' "$work/shot.png" >"$work/test.drive"
# Mesa is unloaded before the leak check at exit, which then cannot tell its leftovers from ours. The drawing tests check
# for leaks while it is still loaded.
expect 0 "" env ASAN_OPTIONS=detect_leaks=0 "$bin/glyphwood-drive" --scenario "$work/test.drive"
expect 0 "0000012c 00000258" od -An -j16 -N8 -tx4 --endian=big "$work/shot.png"

coproc first { "$bin/glyphwood-drive" 2>&1; }
echo "shot $work/running.png" >&"${first[1]}"
timeout 60 bash -c "until [ -f '$work/running.png' ]; do sleep 0.05; done"
expect 1 "$XDG_DATA_HOME/glyphwood" drive 'wait 0'
exec {first[1]}>&-
wait

echo "no database" >"$XDG_DATA_HOME/glyphwood/prefs.db"
expect 0 "" drive 'expect-log The saved game is damaged'
expect 0 "no database" cat "$XDG_DATA_HOME/glyphwood/prefs.db.damaged"

exit $((failures > 0))
