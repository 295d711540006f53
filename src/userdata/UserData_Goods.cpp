/*
 * Holds counted goods by item number, timed items by the moment they expire, and passes by the
 * year they were bought for. Calls that name a kind are turned into item numbers through the item
 * table, and amounts then pass through GetItem, SetItem and SetGoods, where counts are stored,
 * saved and broadcast to the screens. Grants also tell a shared handler, which they return for
 * chaining. Spending first looks for a running timed item, then checks the counted total, and only
 * then takes from the separate holdings.
 */
#include "userdata/UserData_Goods.h"

#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "userdata/Counting.h"
#include "userdata/GameCalls.h"
#include "userdata/UserDataAnalytics.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_Season.h"

namespace {

// What the table lookup gives when no item matches. Reading then yields 0 and writing does
// nothing.
constexpr int NO_ITEM = -1;
// One kind can be held under several fee types, and TakeByFeeType empties them in this order.
constexpr E_ItemFeeType SPENDING_ORDER[] = {E_ItemFeeType::Time, E_ItemFeeType::Pay, E_ItemFeeType::Free,
                                            E_ItemFeeType::None};

bool Regenerates(E_Item kind) {
    return kind == E_Item::Heart || kind == E_Item::Energy;
}

// A season pass belongs to the year in which its term began, so that it outlasts New Year.
int YearOfLatestTerm(const Table_Theme_Data& theme, int presentYear) {
    // Month and day become one number that can be compared with TermStart. With a TermStart of
    // 1201, 5 January gives 105, which is smaller, so the term began last year; 20 December gives
    // 1220 and keeps the present year.
    const DateTime now = GameCalls::Now();
    return now.Month() * 100 + now.Day() >= theme.TermStart ? presentYear : presentYear - 1;
}

}  // namespace

UserData_Goods::UserData_Goods() : _goodsHandler(std::make_unique<UserGoodsHandler>()) {}

UserData_Goods::~UserData_Goods() = default;

void UserData_Goods::SetupGoodsCheckDelegate() {
    // MinusGoods raises this signal, so without the subscription a spend does not set off
    // Regenerate.
    if (GameCalls::IsInLobby()) OnCheckGoods.Subscribe(this, GameCalls::Regenerate);
}

// ---- Amounts

int UserData_Goods::GetGoods(E_Item kind) const {
    return Sum(TableUtil::GetGoodsIdList(kind));
}

int UserData_Goods::GetGoods(E_Item kind, E_ItemQntType qntType) const {
    return Sum(TableUtil::GetGoodsIdList(kind, qntType));
}

int UserData_Goods::GetGoods(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType) const {
    const int itemId = TableUtil::GetGoodsId(kind, feeType, qntType);
    return itemId == NO_ITEM ? 0 : GetItem(itemId);
}

int UserData_Goods::GetItem(int itemId) const {
    return CountOf(_data.Goods, itemId);
}

int UserData_Goods::Sum(const std::vector<int>& itemIds) const {
    int sum = 0;
    for (int itemId : itemIds) Increase(sum, GetItem(itemId));
    return sum;
}

bool UserData_Goods::HasGoods(E_Item kind, int amount) {
    // A running timed item covers any amount. Otherwise only counted items matter, the same total
    // that MinusGoods checks.
    return IsUnLimitedItem(kind) || GetGoods(kind, E_ItemQntType::Count) >= amount;
}

bool UserData_Goods::HasGoods(const std::vector<GoodsGroup>& price, std::vector<E_Item>& lacking) {
    // Cleared first, so that a list used before doesn't carry old entries into this answer.
    lacking.clear();
    for (const GoodsGroup& line : price) {
        if (HasGoods(line.goods, line.price)) continue;
        lacking.push_back(line.goods);
        return false;
    }
    return true;
}

bool UserData_Goods::HasGoods(const std::vector<GoodsGroup>& price) {
    std::vector<E_Item> lacking;
    return HasGoods(price, lacking);
}

int UserData_Goods::MaxCount(E_Item kind) const {
    const Table_Config_Setting& config = *TableManager::Config_Setting;
    if (kind == E_Item::Energy) return HasSeasonPass() ? config.SeasonPassMaxEnergy : config.MaxEnergy;
    // Every kind except energy ends up here, so the result has a meaning for hearts and energy
    // only. MinusGoods asks Regenerates before it uses the cap.
    return kind == E_Item::Heart && HasMonthlyPass() ? config.MonthlyPassMaxHeart : config.MaxHeart;
}

// ---- Grants

UserGoodsHandler& UserData_Goods::AddGoods(E_Item kind, int amount) {
    return AddGoods(kind, E_ItemFeeType::Free, E_ItemQntType::Count, amount);
}

UserGoodsHandler& UserData_Goods::AddGoods(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType, int amount) {
    // SetGoods stores a total, not a difference, so the present amount is read and added first. It
    // has already saved and broadcast by the time the handler hears of the grant.
    const int itemId = SetGoods(kind, feeType, qntType, AddCounts(GetGoods(kind, feeType, qntType), amount));
    if (itemId == NO_ITEM) {
        Log::Error("Table Item: no row for {}, {}, {}", kind, feeType, qntType);
        // Nothing was stored, but the caller may still chain calls, so it gets the handler with
        // the effect switched off.
        return HandlerWithoutEffect();
    }
    if (kind == E_Item::Coin) UserDataManager::Inst->Mission->SaveMission(E_MissionType::GetCoin, amount);
    _goodsHandler->OnGoodsAdd(itemId, amount);
    return *_goodsHandler;
}

UserGoodsHandler& UserData_Goods::AddGoods(const Table_Item_Data* item, int amount) {
    if (!item) {
        Log::Error("A grant of {} names no item", amount);
        return HandlerWithoutEffect();
    }
    if (item->QntType != E_ItemQntType::Unlimit) return AddGoods(item->Type, item->FeeType, item->QntType, amount);
    // SetUnlimitedItem saves but doesn't broadcast, so the next line has to.
    SetUnlimitedItem(item->Index, static_cast<float>(amount));
    GameCalls::BroadcastGoods();
    _goodsHandler->OnGoodsAdd(item->Index, amount);
    return *_goodsHandler;
}

UserGoodsHandler& UserData_Goods::HandlerWithoutEffect() {
    _goodsHandler->OnGoodsAddWithoutEffect();
    return *_goodsHandler;
}

UserGoodsHandler& UserData_Goods::AddItem(int itemId, int amount) {
    // SetItem keeps no count for a timed item, so the sum is then normally the amount itself, in
    // seconds. Coins granted this way don't reach the daily mission, unlike those from AddGoods.
    SetItem(itemId, AddCounts(GetItem(itemId), amount));
    _goodsHandler->OnGoodsAdd(itemId, amount);
    return *_goodsHandler;
}

void UserData_Goods::AddPackageGoods(int packageGroup) {
    for (const Table_Package_Data* row : TableUtil::GetShopPackages(packageGroup)) AddItem(row->ItemId, row->ItemValue);
}

void UserData_Goods::ReceiveRewardList(const std::vector<RewardInfo>& rewards) {
    // A copy, because each grant refreshes the screen that owns the list.
    for (const RewardInfo& reward : std::vector(rewards)) {
        if (reward.Type == E_RewardType::Item) AddItem(reward.ItemIndex, reward.ItemValue);
        if (reward.Type == E_RewardType::Package) AddPackageGoods(reward.ItemIndex);
    }
}

void UserData_Goods::SetItem(int itemId, int value) {
    const Table_Item_Data* item = TableManager::Item->Find(itemId);
    // A number without an Item row is dropped before anything is stored or broadcast.
    if (!item) return;
    if (item->QntType == E_ItemQntType::Unlimit) {
        SetUnlimitedItem(itemId, static_cast<float>(value));
    } else {
        _data.Goods[itemId] = value;
        Save();
    }
    GameCalls::BroadcastGoods();
}

int UserData_Goods::SetGoods(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType, int value) {
    const int itemId = TableUtil::GetGoodsId(kind, feeType, qntType);
    if (itemId == NO_ITEM) return NO_ITEM;
    // `value` replaces the old amount, even for a timed quantity type: the expiry times are not
    // touched here.
    _data.Goods[itemId] = value;
    Save();
    GameCalls::BroadcastGoods();
    return itemId;
}

// ---- Spending

void UserData_Goods::MinusGoods(E_Item kind, int amount, SpendCallback onDone, const Table_Shop_Data* product) {
    if (IsUnLimitedItem(kind)) {
        // While a timed item runs, the spend succeeds and takes nothing, so there is no broadcast
        // and no analytics report.
        Invoke(onDone, kind, GetGoods(kind), true);
        return;
    }
    // Runs before the balance is checked, so that whatever it adds can still help to pay.
    if (Regenerates(kind) && GetGoods(kind, E_ItemQntType::Count) < MaxCount(kind)) GameCalls::Regenerate(kind);
    if (GetGoods(kind, E_ItemQntType::Count) < amount) {
        GameCalls::TellNotEnough(kind);
        Invoke(onDone, kind, GetGoods(kind), false);
        return;
    }

    // The check above guarantees that the fee types together hold enough. TakeByFeeType has no way
    // to report a shortfall.
    TakeByFeeType(kind, amount);
    Invoke(onDone, kind, GetGoods(kind), true);
    GameCalls::BroadcastGoods();
    // Tested after the taking: with a cap of 5, going from 5 to 4 raises the signal, while going
    // from 8 to 6 doesn't.
    if (Regenerates(kind) && GetGoods(kind) < MaxCount(kind)) OnCheckGoods.Raise(kind);
    if (kind == E_Item::Gem && product) UserDataAnalytics::ReportGemSpend(*product);
}

// Takes from one fee type after another until the amount is met. With Time 3, Pay 5 and Free 20, a
// price of 10 takes 3, then 5, then 2, and leaves 18 Free.
void UserData_Goods::TakeByFeeType(E_Item kind, int amount) {
    for (E_ItemFeeType feeType : SPENDING_ORDER) {
        const int held = GetGoods(kind, feeType, E_ItemQntType::Count);
        // The lower limit of 0 keeps a negative holding from raising what is still owed.
        const int taken = std::max(0, std::min(held, amount));
        SetGoods(kind, feeType, E_ItemQntType::Count, held - taken);
        amount -= taken;
        if (amount <= 0) break;
    }
}

void UserData_Goods::MinusGoods(std::vector<GoodsGroup> price, SpendListCallback onDone) {
    std::vector<GoodsGroup> spent;
    for (const GoodsGroup& line : price) {
        // The callback writes to a local list by reference, which works only because MinusGoods
        // calls it before returning. The loop goes on after a failure: if the second of three
        // lines is refused, the first and third are still taken and `onDone` gets false with those
        // two.
        MinusGoods(line.goods, line.price, [&](E_Item, int, bool success) {
            if (success) spent.push_back(line);
        });
    }
    Invoke(onDone, spent.size() == price.size(), spent);
}

bool UserData_Goods::MinusItem(int itemId, int amount) {
    // An item with no entry is refused even for an amount of 0.
    if (!_data.Goods.contains(itemId) || GetItem(itemId) < amount) return false;
    // Widened before the minus sign, because the lowest int has no positive counterpart.
    SetItem(itemId, AddCounts(GetItem(itemId), -int64_t{amount}));
    // Counts one use, whatever the amount.
    UserDataManager::Inst->Mission->SaveMission(E_MissionType::UseBoost, 1);
    return true;
}

// ---- Timed items

void UserData_Goods::SetUnlimitedItem(int itemId, float seconds) {
    DateTime& expiry = _data.UnLimitedGoods[itemId];
    // Time is added to the later of now and the old expiry. With 10 minutes left, 1800 seconds
    // make 40 minutes; an item that ran out yesterday gets 30 minutes from now.
    expiry = std::max(GameCalls::Now(), expiry).AddSeconds(seconds);
    Save();
}

bool UserData_Goods::IsUnLimitedItem(int itemId) {
    const DateTime* expiry = _data.UnLimitedGoods.TryGet(itemId);
    if (expiry && *expiry > GameCalls::Now()) return true;
    // Not saved, because an expired entry gives the same answer whether it is there or not.
    _data.UnLimitedGoods.erase(itemId);
    return false;
}

bool UserData_Goods::IsUnLimitedItem(E_Item kind) {
    // Expired items are collected and erased after the loop, since erasing inside it would disturb
    // the iteration. If a running item is found first, they stay for a later call.
    std::vector<int> expired;
    for (const auto& [itemId, expiry] : _data.UnLimitedGoods) {
        const Table_Item_Data* item = TableManager::Item->Find(itemId);
        if (!item || item->Type != kind) continue;
        if (expiry > GameCalls::Now()) return true;
        expired.push_back(itemId);
    }
    for (int itemId : expired) _data.UnLimitedGoods.erase(itemId);
    return false;
}

bool UserData_Goods::TryGetUnlimitedTime(int itemId, DateTime& expiry) {
    const bool isRunning = IsUnLimitedItem(itemId);
    // IsUnLimitedItem is true only when the entry exists, so `at` finds it.
    expiry = isRunning ? _data.UnLimitedGoods.at(itemId) : DateTime::MinValue();
    return isRunning;
}

float UserData_Goods::GetRemainingUnLimitedTimeInSeconds(int itemId) {
    DateTime expiry;
    if (!TryGetUnlimitedTime(itemId, expiry)) return 0;
    // The clock is read again here and may have passed the expiry since the check, hence the lower
    // limit.
    return std::max(0.f, static_cast<float>((expiry - GameCalls::Now()).TotalSeconds()));
}

// ---- Passes

void UserData_Goods::BuyMonthlyPass(int year, int controlIndex) {
    // There is one year per control row, so buying again in a later year replaces the old one.
    // Season passes share this map under their own rows.
    _data.SeasonPass[controlIndex] = year;
    Save();
}

void UserData_Goods::BuySeasonPass(int year, const Table_SeasonPassCtrl_Data* control) {
    if (!control) {
        Log::Error("A season pass was bought without its row");
        return;
    }
    const Table_Theme_Data* theme = TableManager::Theme->Find(ParseInt(control->ConditionValue).value_or(0));
    // HasSeasonPass works out the year with the same function. The two must change together, or a
    // pass bought in December would no longer match in January.
    _data.SeasonPass[control->Index] = theme ? YearOfLatestTerm(*theme, year) : year;
    Save();
}

void UserData_Goods::BuyThemePass(int theme) {
    // Only the key is ever tested, and no year is kept, so this pass doesn't lapse.
    _data.ThemePass[theme] = theme;
    Save();
}

bool UserData_Goods::HasMonthlyPass() const {
    const DateTime now = GameCalls::Now();
    return HasMonthlyPass(now.Month(), now.Year());
}

bool UserData_Goods::HasMonthlyPass(int month, int year) const {
    return month > 0 && HasPassFor(month, year);
}

bool UserData_Goods::HasSeasonPass() const {
    const Table_Theme_Data* theme = TableManager::Theme->Find(UserDataManager::Inst->Season->GetCurrentTheme());
    return theme && HasPassFor(theme->Index, YearOfLatestTerm(*theme, GameCalls::Now().Year()));
}

bool UserData_Goods::HasPassFor(int monthOrTheme, int year) const {
    const Table_SeasonPassCtrl_Data* control = TableUtil::GetSeaonPassCtrData(monthOrTheme);
    // Year 0 is ruled out because it would match the 0 that stands for a pass never bought.
    return control && year > 0 && CountOf(_data.SeasonPass, control->Index) == year;
}

bool UserData_Goods::HasThemePass(int theme) const {
    return _data.ThemePass.contains(theme);
}

// ---- Energy refills

void UserData_Goods::ChargeEnergy() {
    Increase(_data.ChargeEnerge);
    Save();
}

void UserData_Goods::ResetEnergy() {
    _data.ChargeEnerge = 0;
    Save();
}
