#!/usr/bin/env bash
# full_disk.sh PLAYTEST: plays on a disk that is full, buying and saving to the cloud, and checks that the save from
# before stays whole and that the game claims no cloud save that it could not write. The disk is a small tmpfs in a
# mount namespace of its own, which ends with the test; where none can be made, the test is skipped.
set -u

playtest=$1
if [[ ${FULL_DISK_INSIDE:-} != 1 ]]; then
    for namespace in "unshare --mount" "unshare --user --map-root-user --mount"; do
        if $namespace true 2>/dev/null; then
            FULL_DISK_INSIDE=1 exec $namespace --propagation private "$0" "$@"
        fi
    done
    echo "No mount namespace can be made here: skipped"
    exit 77
fi

work=$(mktemp -d)
disk=$work/disk
home=$disk/home
log=$work/log
trap 'umount "$disk" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$disk"
if ! mount -t tmpfs -o size=16m tmpfs "$disk" 2>/dev/null; then
    echo "No file system can be mounted here: skipped"
    exit 77
fi

fail() {
    echo "$1" >&2
    cat "$log" >&2
    exit 1
}

goods() {
    grep '^goods ' "$log" | sed -n "${1}p"
}

play() {
    "$playtest" --home "$home" "$@" >"$log" 2>&1 || fail "the game failed"
}

readonly SIGN_IN='tap Options
await Account
tap Account
await Google
tap Google
await Mochi
tap Mochi
await UserId'
readonly CLOUD_SAVE='tap Options
await Account
tap Account
await UserId
tap Save/Button
await Mochi
tap Mochi
await Message
expect Message fail
expect-no text=Your café is saved in the cloud.
await-no Message
tap UI_Popup_Main_Account/Close
await-no UserId'
readonly BUY='reach-level 15
tap Shop
await MoneyTab
await-no HomeTab
tap MoneyTab
wheel MoneyPage -30
wait 1
tap MoneyPage/Coins/Buy
wait 0.5
tap MoneyPage/Coins/Buy
wait 0.5'

# A signed-in player with something to spend, and a save in the cloud.
play - <<<"reach-level 15
give Gem 300
$SIGN_IN
goods Gem Coin
wait 1"
before=$(goods 1)
cp "$home/prefs.json" "$work/prefs.before"
document=$(find "$home" -path '*documents/users/*.json' | head -1)
[[ -n $document ]] || fail "the first sign-in uploaded nothing"
cp "$document" "$work/document.before"

# Nothing more fits. The game buys, saves to the cloud, and is killed and started again.
dd if=/dev/zero of="$disk/filler" bs=64k 2>/dev/null
[[ $(df --output=avail "$disk" | tail -1) -eq 0 ]] || fail "the disk is not full"
play - <<<"goods Gem Coin
$BUY
goods Gem Coin
reach-level 15
$CLOUD_SAVE
crash
goods Gem Coin
$BUY
goods Gem Coin
restart
goods Gem Coin"
[[ $(goods 1) == "$before" ]] || fail "the game started with $(goods 1), not $before"
[[ $(goods 2) != "$before" && $(goods 4) != "$before" ]] || fail "nothing was bought while the disk was full"
[[ $(goods 3) == "$before" && $(goods 5) == "$before" ]] || fail "a purchase that could not be saved survived"
cmp -s "$home/prefs.json" "$work/prefs.before" || fail "the save changed while the disk was full"
cmp -s "$document" "$work/document.before" || fail "the cloud save changed while the disk was full"
[[ -z $(find "$home" -name '*_Unreadable*') ]] || fail "a record was set aside as unreadable"

# With room again the game saves as before.
rm "$disk/filler"
play - <<<"goods Gem Coin
$BUY
goods Gem Coin
restart
goods Gem Coin"
[[ $(goods 1) == "$before" ]] || fail "the save was lost: $(goods 1), not $before"
[[ $(goods 2) != "$before" && $(goods 3) == "$(goods 2)" ]] || fail "the purchase after the disk had room was not kept"
echo "The save stayed whole on a full disk: $before"
