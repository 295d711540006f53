#!/usr/bin/env bash
# kills.sh PLAYTEST COUNT: kills the game that often, at random moments of play and of purchases, and checks each time
# that the next start finds a whole save.
set -u
set -m  # Each run gets a process group, because playtest plays in a child.

playtest=$1
count=$2
work=$(mktemp -d)
log=$work/log
trap 'for job in $(jobs -p); do kill -KILL -- -$job; done 2>/dev/null; rm -rf "$work"' EXIT

readonly GEMS=3000000 PRICE=30 COINS_BOUGHT=500

fail() {
    echo "After kill $kills: $1" >&2
    cat "$log" >&2
    exit 1
}

# Each script prints the goods that it has loaded, and prints them again when the part worth killing begins.
{
    printf '%s\n' 'goods Gem Coin' 'reach-level 15' 'tap Shop' 'await MoneyTab' 'await-no HomeTab' 'tap MoneyTab' \
        'wheel MoneyPage -30' 'wait 1' goods
    for _ in {1..3000}; do printf '%s\n' 'tap MoneyPage/Coins/Buy' 'wait 0.1'; done
} >"$work/buyer.play"
printf '%s\n' 'goods Gem Coin' 'reach-level 30' 'give Gem 200' goods 'monkey 100000' >"$work/monkey.play"
printf '%s\n' 'goods Gem Coin' 'reach-level 30' 'give Energy 200' 'tap Season' 'await UI_Base_SeasonGame' 'wait 4' goods \
    'autoplay 0.1' 'wait 100000' >"$work/season.play"
printf '%s\n' 'goods Gem Coin' 'reach-level 30' 'enter-stage 20130' goods 'autoplay 0.1' 'monkey 100000' >"$work/stage.play"
echo 'goods Gem Coin' >"$work/look.play"

# Reads what the start in the log has loaded from this home.
check_start() {
    grep -q 'cannot be read\|Going on from' "$log" && fail "the save was damaged"
    grep -q _Unreadable -r "$work/$1" && fail "a record was set aside as unreadable"
    [[ $1 == buyer ]] || return 0
    read -r _ gems coins < <(grep -m1 '^goods ' "$log")
    ((gems <= gems_before)) || fail "purchases that had been saved are gone"
    (((GEMS - gems) * COINS_BOUGHT == coins * PRICE)) || fail "half a purchase was saved: $gems gems, $coins coins"
    gems_before=$gems
}

kills=0
gems_before=$GEMS
printf '%s\n' 'reach-level 15' "give Gem $GEMS" | "$playtest" --home "$work/buyer" - >"$log" 2>&1 || fail "no first save"

scripts=(buyer monkey buyer season buyer stage)
while ((kills < count)); do
    script=${scripts[kills % ${#scripts[@]}]}
    home=player
    [[ $script == buyer ]] && home=buyer

    : >"$log"
    "$playtest" --home "$work/$home" --seed $((kills + 1)) "$work/$script.play" >>"$log" 2>&1 &
    game=$!
    until grep -qx goods "$log"; do
        kill -0 $game 2>/dev/null || fail "the game did not start"
        sleep 0.05
    done
    sleep "0.$(printf %03d $((RANDOM % 700 + 50)))"
    kill -KILL -- -$game 2>/dev/null || fail "the game had ended by itself"
    wait $game 2>/dev/null
    check_start $home
    kills=$((kills + 1))
done

for home in buyer player; do
    "$playtest" --home "$work/$home" "$work/look.play" >"$log" 2>&1 || fail "the game did not start"
    check_start $home
done
((gems_before < GEMS)) || fail "nothing was ever bought"
echo "$kills kills, $(((GEMS - gems_before) / PRICE)) purchases, every save whole"
