/*
 * Maps each kind of badge to a rule over the player's data, the tables and the marks in the
 * preferences. Evaluate is the entry; small helpers answer single questions, and OnIf, Counting
 * and OnFor shape the answers into plain, numbered or indexed results. The daily ad products and
 * the upgrade groups are kept between calls, so repeated evaluation does not search the tables for
 * them again. An evaluation is not purely a read: the shop rule may reset the limited products on
 * the way.
 */
#include "ui/lobby/reddot/ReddotRules.h"

#include <algorithm>

#include "app/PlayerPrefsManager.h"
#include "app/TimeManager.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"
#include "engine/core/Format.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Shop.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_ThemeReward.h"
#include "userdata/UserData_Upgrade.h"

namespace {

UserDataManager& User() {
    return *UserDataManager::Inst;
}

// On or off only: no number is printed and no index is listed.
ReddotMatchResult OnIf(bool isOn) {
    return {isOn, 0, {}};
}

// An empty list turns the badge off; otherwise its size is the number printed.
ReddotMatchResult Counting(const std::vector<RewardInfo>& rewards) {
    return {!rewards.empty(), static_cast<int>(rewards.size()), {}};
}

// For badges bound to an index: only those whose index is listed light up.
ReddotMatchResult OnFor(const std::vector<int>& indexes) {
    return {!indexes.empty(), 0, indexes};
}

// True until the stored day catches up with today. This relies on the date integer growing from
// one day to the next.
bool IsUnseenToday(const char* lastDayKey) {
    return PlayerPrefsManager::Inst->GetInt(lastDayKey) < TimeManager::Inst->GetCurrentDateInteger();
}

bool IsFlagged(std::string_view key) {
    return PlayerPrefsManager::Inst->GetInt(key) == 1;
}

// Serves the daily and the season missions alike. The part has to offer GetMission, with entries
// keyed by mission, and CheckMissionClear. A mission counts when it is cleared and its reward is
// not yet taken.
template <class Part>
bool HasMissionReward(const Part& part) {
    return std::ranges::any_of(part.GetMission(), [&](const auto& entry) {
        return !entry.second.isreward && part.CheckMissionClear(entry.first);
    });
}

bool HasSeasonMissionReward() {
    const UserData_Season& season = *User().Season;
    const Table_SeasonPassMission_Data* goal = TableUtil::GetMainSeasonMissionData(season.GetAchieve());
    // Completed missions are counted in total, so what earlier steps used up is taken off first.
    // With 12 completed, 10 already rewarded and a goal of 2, 12 - 10 >= 2 turns the badge on.
    // Without a further goal only the single missions decide.
    const int64_t rewarded = TableUtil::GetMainSeasonMissionAchieve(season.GetAchieve());
    return (goal && season.GetMissionCompleteBread().missioncount - rewarded >= goal->Value1) ||
           HasMissionReward(season);
}

bool HasRecipeReward() {
    const UserData_Season& season = *User().Season;
    // Levels start at 1, so a recipe level of 0 yields no reward.
    for (int level = 1; level <= season.GetRecipeLevel(); ++level) {
        if (!season.IsRecipeRewardReceived(level)) return true;
    }
    return false;
}

bool IsPiggyBankReady() {
    return User().Bank->GetPiggyBankSaveAmount() >= TableManager::Config_Setting->PiggyBankEnableBuyGem;
}

bool IsAdBankReady() {
    return User().Bank->GetADBankSaveAmount() >= TableManager::Config_Setting->AdBankEnableReward;
}

std::vector<int> ReachedThemesWithRewards() {
    const Table_Theme_Data* current = TableManager::Theme->Find(User().Stage->GetCurrentTheme());
    std::vector<int> themes;
    for (const Table_Theme_Data& theme : TableManager::Theme->Rows()) {
        // Reach is compared by the Theme number, while the result lists the row's Index, which is
        // also what the reward lookup takes. If the current theme has no row, the limit falls to
        // 0.
        if (theme.Type != E_GameType::Main || theme.Theme > (current ? current->Theme : 0)) continue;
        if (!User().themeReward->GetUnReceivedPassRewards(theme.Index).empty()) themes.push_back(theme.Index);
    }
    return themes;
}

std::vector<int> NewOffers() {
    std::vector<int> offers;
    for (const Table_CondPackage_Data& offer : TableManager::CondPackage->Rows()) {
        // Each offer has a preference key of its own, made by putting its index into the pattern.
        if (IsFlagged(Format(DefineUtil::PLAYERPREFS_NEWOPEN_CONDPACKAGE, offer.Index))) offers.push_back(offer.Index);
    }
    return offers;
}

// Without a stage row the stage condition is dropped. The goods are checked last, only for
// upgrades that are enabled and unlocked.
bool CanBuy(const Table_Upgrade_Data& upgrade, const Table_Stage_Data* stage) {
    return upgrade.isEnabled != 0 && (!stage || stage->StageNo >= upgrade.ConStage) &&
           User().Goods->HasGoods(*TableUtil::GetUpgradePriceGroup(&upgrade));
}

}  // namespace

ReddotMatchResult ReddotRules::Evaluate(E_ReddotType type) {
    switch (type) {
        case E_ReddotType::None:
            break;
        case E_ReddotType::Attendance:
            return OnIf(IsUnseenToday(DefineUtil::PLAYERPREFS_LASTDAY_ATTENDANCE));
        case E_ReddotType::DailyMission:
            return OnIf(IsUnseenToday(DefineUtil::PLAYERPREFS_LASTDAY_DAILYMISSION) ||
                        HasMissionReward(*User().Mission) || User().Mission->CheckAllMissionClear());
        case E_ReddotType::Roulette:
            return OnIf(IsUnseenToday(DefineUtil::PLAYERPREFS_LASTDAY_ROULETTE) ||
                        User().Mission->IsRouletteSpinPossible());
        case E_ReddotType::Shop:
            return OnIf(HasShopNews());
        case E_ReddotType::MonthlyPass:
            // Until the pass has been opened for the first time, the badge is on without a number;
            // from then on it counts the rewards to collect. The theme pass works the same way.
            if (!IsFlagged(DefineUtil::PLAYERPREFS_ISFIRSTOPEN_MONTHLYPASS)) return OnIf(true);
            return Counting(User().MonthReward->GetUnReceivedPassRewards(TimeManager::Inst->GetCurrentTime()));
        case E_ReddotType::ThemePass:
            if (!IsFlagged(DefineUtil::PLAYERPREFS_ISFIRSTOPEN_THEMEPASS)) return OnIf(true);
            return Counting(User().themeReward->GetUnReceivedPassRewards(User().Stage->GetCurrentTheme()));
        case E_ReddotType::ThemeSelect:
            return OnFor(ReachedThemesWithRewards());
        case E_ReddotType::SeasonPass: {
            const ReddotMatchResult rewards = Counting(User().Season->GetUnReceivedPassRewards());
            // Pass rewards take precedence because they bring a number; mission rewards alone only
            // light the badge.
            return rewards.isOn ? rewards : OnIf(HasSeasonMissionReward());
        }
        case E_ReddotType::SeasonPass_Misson:
            return OnIf(HasSeasonMissionReward());
        case E_ReddotType::Package:
            return OnIf(IsUnseenToday(DefineUtil::PLAYERPREFS_LASTDAY_Package));
        case E_ReddotType::StepPackage:
            return OnIf(IsUnseenToday(DefineUtil::PLAYERPREFS_LASTDAY_StepPackage));
        case E_ReddotType::ConditionPackage:
            return OnFor(NewOffers());
        case E_ReddotType::Upgrade_Main:
            // While the upgrade tutorial is not cleared, the break leads to the empty result,
            // which is off.
            if (!User().Account->IsClearProgressTutorialGroup(E_Content::Upgrade)) break;
            return CheapestUpgrade(User().Stage->GetCurrentTheme(), _mainUpgrades);
        case E_ReddotType::Upgrade_Season:
            return CheapestUpgrade(User().Season->GetCurrentTheme(), _seasonUpgrades);
        case E_ReddotType::PiggyBank:
            return OnIf(IsPiggyBankReady());
        case E_ReddotType::ADBank:
            return OnIf(IsAdBankReady());
        case E_ReddotType::BankGroup:
            return OnIf(IsAdBankReady() || IsPiggyBankReady());
        case E_ReddotType::SeasonRecipe:
            return OnIf(HasRecipeReward());
    }
    return {};
}

bool ReddotRules::HasShopNews() {
    // The two quick answers come first. When either applies, the daily reset below is left to a
    // later evaluation.
    if (IsUnseenToday(DefineUtil::PLAYERPREFS_LASTDAY_Shop)) return true;
    if (User().Goods->IsUnLimitedItem(DefineUtil::ITEMID_GEMDISCOUNT)) return true;

    // Searched once and then kept as pointers to table rows, so the shop table has to stay in
    // place as long as this object is used.
    if (!_dailyAdProducts) {
        _dailyAdProducts = RowsWhere(TableManager::Shop, [](const Table_Shop_Data& product) {
            return product.SubCategory == E_Shop_SubCategory::DailyReward &&
                   product.LimitedType == E_Limited_Type::Daily && product.BuyType == E_Buy_Type::IAD;
        });
    }
    // Purchase counts from yesterday would make today's ad products look used up, so the reset has
    // to come before the check below. The date is noted before the call, so an evaluation started
    // from within the reset does not repeat it.
    if (const int today = TimeManager::Inst->GetCurrentDateInteger(); today != _lastShopResetDate) {
        _lastShopResetDate = today;
        User().Shop->ResetLimitedShop();
    }
    return std::ranges::any_of(*_dailyAdProducts, [](const Table_Shop_Data* product) {
        return User().Shop->CheckPurchaseCount(product->Index, product->LimitedCount, product->LimitedType);
    });
}

ReddotMatchResult ReddotRules::CheapestUpgrade(int theme, UpgradeCache& cache) {
    // An empty theme equals no number, so the first call loads the groups too. Main and season
    // have a cache each and do not push each other out.
    if (cache.theme != theme) cache = {theme, TableUtil::GetUpgradeDatas(theme)};

    const Table_Stage_Data* stage = TableManager::Stage->Find(User().Stage->GetCurrentStage(theme));
    // Pairs compare by coins first and by gems only on a tie: (100, 5) is cheaper than (200, 0),
    // and (100, 3) cheaper than (100, 5).
    const auto priceOf = [](const Table_Upgrade_Data* row) { return std::pair(row->CoinPrice, row->GemPrice); };
    const Table_Upgrade_Data* cheapest = nullptr;
    for (const auto& [group, rows] : cache.groups) {
        const int nextLevel = User().Upgrade->GetUpgradeLv(theme, group) + 1;
        // Rows are matched by Sort: at level 3 the row with Sort 4 is the next one. A group at its
        // highest level has no such row and is skipped.
        const auto next = std::ranges::find(rows, nextLevel, &Table_Upgrade_Data::Sort);
        if (next == rows.end() || !CanBuy(**next, stage)) continue;
        // The strict comparison keeps the earlier group when prices are equal.
        if (!cheapest || priceOf(*next) < priceOf(cheapest)) cheapest = *next;
    }
    // Only the group of the cheapest upgrade is listed, so a single upgrade badge is lit at a
    // time.
    return cheapest ? OnFor({cheapest->Group}) : ReddotMatchResult();
}
