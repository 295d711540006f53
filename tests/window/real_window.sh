#!/usr/bin/env bash
# Plays the game itself, in a window of a virtual X server, with the X server's own mouse. Everything is read back from
# the save, and every step waits for its effect, so a slow machine only takes longer.
#
#     real_window.sh PAIRFAIT PLAYTEST
set -euo pipefail
pairfait=$(realpath "$1") playtest=$(realpath "$2")
scratch=$(mktemp -d)
home=$scratch/home save=$scratch/home/prefs.json
server= game=
trap 'kill -KILL $game 2>/dev/null || true; kill $server 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$scratch TZ=UTC
day=$(date +%F)
# The desktop's libraries keep memory to the end. The game's own leaks are for the other tests to find.
export LSAN_OPTIONS=detect_leaks=0

fail() {
    echo "$1" >&2
    cat game.log "$save" >&2 2>/dev/null || true
    [[ $(date +%F) == "$day" ]] || exit 77 # Skipped: midnight has brought popups, or another season.
    exit 1
}

# await WHAT CONDITION [ACTION]. The action is repeated, because the game ignores input while it loads.
await() {
    local deadline=$((SECONDS + 180))
    until $2; do
        [[ -z $game ]] || is_running || fail "The game ended before $1."
        ((SECONDS < deadline)) || fail "Timed out waiting for $1."
        ${3:-}
        sleep 0.2
    done
}

# refuses TEXT OPTIONS...: the game ends at once with one line that has this text in it.
refuses() {
    local text=$1 said status=0
    shift
    said=$(timeout 120 "$pairfait" "$@" 2>&1) || status=$?
    [[ $status == [12] && $said == *"$text"* && $said != *$'\n'* ]] || fail "With $*: status $status and '$said'."
}

is_running() { kill -0 "$game" 2>/dev/null; }
has_display() { [[ -s display ]]; }
has_window() { window=$(xdotool search --onlyvisible --name '^Pairfait$'); }
has_left_lobby() { grep -q LastGameStartTime "$save"; }
has_units() { [[ $(grep -o 'UnitIndex\\":[0-9]*' "$save" | cut -d: -f2 | paste -sd,) == "$1" ]]; }

# The window has half the reference size; points are in reference pixels.
point() { xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)); }
click_season() { point 657 1106 && xdotool click 1; }
drag_unit() { point 183 1086 && xdotool mousedown 1 && point 230 1086 && point 279 1086 && xdotool mouseup 1; }

[[ $("$pairfait" --help) == *--home* ]] || fail "--help does not list the options."
[[ $("$pairfait" --version) == "Pairfait "[0-9]* ]] || fail "--version does not give the version."
echo '{ "cheats": ' >broken.json
refuses --no-such-option --no-such-option
refuses broken.json --settings broken.json
refuses "no display" --home "$home"

# A season's board is saved as it changes. This one gets two equal units, to the right of their spawner.
"$playtest" --home "$home" --now "$(date -u '+%F %T')" - <<'SCRIPT'
reach-level 14
tap Season
await UI_Base_SeasonGame
wait 4
tap 87,1086
wait 1
tap 87,1086
wait 1
pref LastGameStartTime
pref LobbyVIPCount 0
SCRIPT
# With the VIP offer far off and the wheel used up, no popup covers the lobby.
sed -i 's/\(RouletteCnt\\":\)0/\199/' "$save"
unit=$(grep -o 'UnitIndex\\":[0-9]*' "$save" | cut -d: -f2 | sort -u)
has_units "$unit,$unit" || fail "The prepared board does not hold a pair."

Xvfb -displayfd 3 -screen 0 800x800x24 -nolisten tcp -noreset 3>display 2>/dev/null &
server=$!
await "the X server" has_display
export DISPLAY=:$(<display)

"$pairfait" --home "$home" --size 375x667 >game.log 2>&1 &
game=$!
await "its window" has_window
await "a click to open the season" has_left_lobby click_season
await "a drag to merge the pair" "has_units $((unit + 1))" drag_unit

refuses "already running" --home "$home"
# The folder is held before any window opens, so a second start is refused without showing one.
DISPLAY= refuses "already running" --home "$home"

ending=$game game=
kill -TERM "$ending"
wait "$ending" || fail "SIGTERM ended the game with status $?."
! grep -i error game.log || fail "The game logged an error."

"$playtest" --home "$home" --now "$(date -u '+%F %T')" - <<<"await UI_Base_Main_Lobby"
has_units $((unit + 1)) || fail "The merge did not outlive the game."
