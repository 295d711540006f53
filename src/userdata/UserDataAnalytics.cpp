/*
 * Turns two changes in the player's data, gems spent and a recipe levelled up, into analytics
 * events. The gem total is kept in the player preferences, outside the save records.
 */
#include "userdata/UserDataAnalytics.h"

#include "app/PlayerPrefsManager.h"
#include "data/DefineUtil.h"
#include "data/tables/Records.h"
#include "engine/core/Format.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Log.h"
#include "userdata/Counting.h"

namespace UserDataAnalytics {

// The new total is stored before it is sent: 100 gems so far and a price of 30 store and report
// 130. Without the preferences manager there is no total, so no event goes out either.
void ReportGemSpend(const Table_Shop_Data& product) {
    if (!PlayerPrefsManager::Inst) return;
    const int total = AddCounts(PlayerPrefsManager::Inst->GetInt(DefineUtil::USE_GEM), product.BuyValue);
    PlayerPrefsManager::Inst->SetInt(DefineUtil::USE_GEM, total);
    Vaz_Log::Inst->Log_Cloud("m_spend_gem",
                             {{"a_count", ToText(total)},
                              {"skip", ToText(Vaz_AD::Inst->IsSkipReward())},
                              {"idx", ToText(product.Index)},
                              {"type", ToText(product.Category)}},
                             false);
}

void ReportRecipeLevel(int level) {
    constexpr int FIRST_ATTRIBUTED_LEVEL = 2;
    constexpr int LAST_ATTRIBUTED_LEVEL = 17;
    Vaz_Log::Inst->Log_Cloud(fmt::format("m_{}_bread_level", level), false);
    // Levels 2 to 17 also go to attribution, under an id looked up by event name; levels 1 and 18
    // stop after the cloud log.
    if (level < FIRST_ATTRIBUTED_LEVEL || level > LAST_ATTRIBUTED_LEVEL) return;
    const std::string event = fmt::format("season_bread_level{}", level);
    Vaz_Log::Inst->AttributionLog(event, Vaz_Log::AttributionId(event));
}

}  // namespace UserDataAnalytics
