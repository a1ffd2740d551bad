#!/bin/bash
# Replaces each key of a well-used saved game by garbage of each type. The game must start, keep all other progress, and
# still be playable. The argument is the driver.
set -euo pipefail
export driver=$1 work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

garbage=(
    -2147483648
    2147483647
    1.5
    "not {what] was %s stored"
    '[[],{"a":null},7]'
    '{"isClear":"yes","recentPlayPackIdx":[],"hiddenWordsBook":7}'
    # Well-formed, with nothing in range.
    '{"recentPlayPackIdx":999,"recentPlayLevelIdx":-9,"recentPlayHardPackIdx":-9,"themeIndex":9,"hiddenWordsBook":[],
      "isClearHWBonusByBook":[[]],"isBonusDoneOddMonth":[],"findHiddenWordsCount":-9,"markedKeywords":["?"],
      "board":"AB","keywords":[],"category":999}'
)

# Leaves out how often the missions' reminder was shown: a spoilt date rightly brings it back once.
drive() { "$driver" --scenario --data-dir "$@" | sed -E 's/"enterDMPopupCount":[0-9]+//'; }
# The records and the wallet of a listing, less one key.
progress() { awk -F '\t' -v but="$2" '$1 != but && $1 ~ /^(MASTER\.|HM_|wallet_inventory)/' "$1"; }

try() {
    local key=$1 value=$2 folder
    folder=$(mktemp -d -p "$work")
    cp -r "$work/saved" "$folder/data"
    drive "$folder/data" --now "2026-03-11 18:00:00" >"$folder/prefs" 2>"$folder/log" <<EOF &&
set-pref $key '$value'
wait 2
show-prefs
go-home
open HolidayCalendarScene
wait 1
open HiddenWordsPopup 1
go-home
tap PLAY
wait 2
go-home
EOF
        ! grep -vxFf "$folder/prefs" <(progress "$work/prefs" "$key") >>"$folder/log" && rm -r "$folder" && return
    printf '%s = %s:\n%s\n\n' "$key" "$value" "$(tail -n 30 "$folder/log")"
    return 1
}
export -f drive progress try

drive "$work/saved" >"$work/listing" 2>"$work/log" <<EOF || { cat "$work/log"; exit 1; }
play-levels normal 5
go-home
cleared-packages 8
open MainScene
play-missions 1
go-home
play-levels hard 1
go-home
tap PLAY
solve 1
go-home
restart
go-home
show-prefs
EOF
grep -P '\t' "$work/listing" >"$work/prefs"

# Of the packages' and levels' records, one for each text that they hold.
keys=$(awk -F '\t' '$1 !~ /^MASTER\./ || !seen[$2]++ { print $1 }' "$work/prefs")
for key in $keys; do
    for value in "${garbage[@]}"; do printf '%s\0%s\0' "$key" "${value//$'\n'/}"; done
done | xargs -0 -n 2 -P "${JOBS:-$(nproc)}" bash -o pipefail -c 'try "$@"' try
echo "$(wc -w <<<"$keys") keys took ${#garbage[@]} kinds of garbage each."
