/*
 * Sends each event along one of two routes. Cloud events go through Log_Cloud, which adds the
 * player's id, stage and theme; attribution events end in AttributionMultipleLog, which drops them
 * until Init has run. The purchase methods look an item or shop row up in the tables below and
 * build the event's name from it. Both routes keep their once-only marks in the same preferences,
 * so a once-only name used on one route counts as used on the other.
 */
#include "services/Vaz_Log.h"

#include <span>

#include "app/Settings.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Sha256.h"
#include "services/Vaz_Auth.h"
#include "services/Vaz_Cloud.h"
#include "services/backends/Backends.h"
#include "services/backends/IAttribution.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Stage.h"

namespace {

constexpr int HEART_ITEMS[] = {41001, 41002, 41003, 41004};
constexpr int ENERGY_ITEMS[] = {42001, 42003, 42004};
constexpr int ATTRIBUTED_ITEMS[] = {45001, 45003, 45004, 45005, 45007, 45008, 505701, 506701, 507701};

constexpr int ATTRIBUTED_SHOP_ROWS[] = {5011, 5012, 5013, 5014, 8001, 8002, 8003, 8004, 8010, 8012, 8013,
                                        8102, 8211, 8212, 8213, 8214, 8215, 8216, 8221, 8222, 8223, 8224,
                                        8225, 8226, 8514, 8520, 8701, 8801, 8802, 8803, 8804, 9101, 9102,
                                        9201, 9202, 9203, 9204, 9401, 9402, 9403, 9404, 9405, 9406, 9407};

// Two rows are reported as another.
int AttributedShopRow(int shopIndex) {
    // Both targets are in the table above, though 8231 and 8517 are not: buying row 8231 sends
    // "shop_5011", and 8517 sends "shop_8514".
    return shopIndex == 8231 ? 5011 : shopIndex == 8517 ? 8514 : shopIndex;
}

bool Lists(std::span<const int> list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

void Vaz_Log::Log_Cloud(const std::string& name, const EventParams& parameters, bool isOnceOnly) {
    const std::string userId = Vaz_Auth::Inst->GetUID();
    const UserData_Stage& stage = *UserDataManager::Inst->Stage;
    // A player without an id is sent as the text "null", so the field is never empty.
    EventParams all{{"UID", userId.empty() ? "null" : userId},
                    {"stage", std::to_string(stage.GetCurrentLevel())},
                    {"theme", std::to_string(stage.GetCurrentTheme())}};
    for (const auto& parameter : parameters) all.insert(parameter);

    // The order of the test matters: a repeatable event never reaches SetOnceOnlyLog and so leaves
    // no mark.
    if (!isOnceOnly || SetOnceOnlyLog(name)) Vaz_Cloud::Inst->LogEvent(name, all);
}

bool Vaz_Log::SetOnceOnlyLog(std::string_view key) {
    Preferences& preferences = Platform::Get().GetPreferences();
    // Only the key's presence counts, not its value, so any preference already stored under this
    // name also blocks the event.
    if (preferences.HasKey(key)) return false;
    preferences.SetInt(key, 1);
    return true;
}

std::string Vaz_Log::AttributionId(const std::string& event) {
    constexpr size_t LENGTH = 6;
    const auto& configured = Settings::Current.attributionIds;
    const auto found = configured.find(event);
    // A configured identifier wins. Otherwise the first six characters of the name's hash serve,
    // so an event keeps the same identifier from run to run, but renaming it changes the
    // identifier.
    return found != configured.end() ? found->second : Sha256(event).substr(0, LENGTH);
}

void Vaz_Log::AttributionMultipleLog(std::string_view /*name*/, const std::string& identifier) {
    if (_isInit) Backends::Inst->Attribution->TrackEvent(identifier);
}

void Vaz_Log::AttributionLog(std::string_view name, const std::string& identifier) {
    // _isInit is tested before the mark is made. The other way round, an event dropped before Init
    // would use up its only chance.
    if (_isInit && SetOnceOnlyLog(name)) AttributionMultipleLog(name, identifier);
}

void Vaz_Log::Attribute(const std::string& event) {
    AttributionMultipleLog(event, AttributionId(event));
}

void Vaz_Log::SimplePackageLog(E_Item kind) {
    if (kind == E_Item::Heart) Attribute("buy_heart");
    if (kind == E_Item::Energy) Attribute("buy_energy");
}

void Vaz_Log::SimplePackageLog(int itemId) {
    // The three tests are independent, so an id put in two tables would send two events. As they
    // stand, 41002 sends "buy_heart" and 45003 sends "item_45003".
    if (Lists(HEART_ITEMS, itemId)) SimplePackageLog(E_Item::Heart);
    if (Lists(ENERGY_ITEMS, itemId)) SimplePackageLog(E_Item::Energy);
    if (Lists(ATTRIBUTED_ITEMS, itemId)) Attribute(fmt::format("item_{}", itemId));
}

void Vaz_Log::SetShopLog(int shopIndex) {
    if (const int row = AttributedShopRow(shopIndex); Lists(ATTRIBUTED_SHOP_ROWS, row))
        Attribute(fmt::format("shop_{}", row));
    // These cloud events are once-only, while the attribution event above goes out at every
    // purchase. Rows 8001 and 8002 share one mark: whoever buys both sends "m_buy_vip" once, but
    // "shop_8001" and "shop_8002" as well.
    if (shopIndex == 8001 || shopIndex == 8002) Log_Cloud("m_buy_vip", true);
    if (shopIndex == 8003) Log_Cloud("m_buy_ultravip", true);
}
