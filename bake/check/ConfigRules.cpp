/*
 * Checks the single settings and the small tables that go with them. CheckConfig takes the
 * Config_Setting rows once and hands them to the rules on numbers and boost slots, then follows
 * the settings that point to packages, items and products. The rules are texts of conditions,
 * which may compare a field with a number or with another field.
 */
#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"

namespace {

void CheckNumbers(const RowSet& config) {
    // Divisors and counts.
    config.Must("HeartChargeTime>0 EnergyChargeTime>0 PiggyBankMaxGem>0 AdBankMaxReward>0 SeasonSkip10MGem>0");
    config.Must("UnitCreateCount=1 MonthlyPassMassProduction>4 ComboMax>=2 RouletteAd>0 SeasonCoinMerge>0");
    config.Must("CustomerVisitTime>0 ComboKeepTime>0 SeasonAutoMergeTime>0 AccountDeletWord!=");

    // The screens show these as minutes and seconds.
    config.Must("HeartChargeTime<3600 EnergyChargeTime<3600 GemDiscountTime<3600 SeasonAutoMergeTime<3600");

    // Both comparisons are strict, so a pass that leaves the cap as it was fails too.
    config.Must("MaxHeart>0 MaxHeart<MonthlyPassMaxHeart MaxEnergy>0 MaxEnergy<SeasonPassMaxEnergy");
    // With the next line this makes a chain: 100, 300 and 500 for reward, threshold and maximum
    // hold, while a threshold of 600 could not be reached and fails.
    config.Must("PiggyBankRewardValue>0 PiggyBankRewardValue<=PiggyBankEnableBuyGem");
    config.Must("PiggyBankEnableBuyGem<=PiggyBankMaxGem AdBankEnableReward>0 AdBankEnableReward<=AdBankMaxReward");
    config.Must("MonthlyPassEasyKey>0 MonthlyPassNormalKey>=MonthlyPassEasyKey");
    config.Must("MonthlyPassHardKey>=MonthlyPassNormalKey");

    // A cap of 0 would switch a costume's buff off.
    config.Must("CustomerWaitTimeMax>0 CustomerTipCoinMax>0 CustomerOrderTimeMax>0 CustomerOrderMoneyMax>0");
}

// The tutorial finds a boost by its slot, and a boost that lacks an item or a product drops out and shifts the others.
void CheckBoostSlots(TableCheck& check, const RowSet& config) {
    constexpr std::pair<const char*, const char*> SLOTS[] = {
        {"AutoBoostSlot1", "Type=Auto Attribute=CookDirectEnd"},
        {"AutoBoostSlot2", "Type=Auto Attribute=AutoServe"},
        {"AutoBoostSlot3", "Type=Auto Attribute=KeepCombo"},
        {"ManualBoostSlot1", "Type=Manual Attribute=MassUnit"},
        {"ManualBoostSlot2", "Type=Manual Attribute=PatienceUp"},
        {"ManualBoostSlot3", "Type=Manual Attribute=MergeStep"},
    };
    // The slot must hold the index of a boost with both the type and the attribute listed for it.
    for (const auto& [slot, boost] : SLOTS) config.Refer(slot, check.Rows("Boost", boost));

    check.Rows("Boost").Refer("Index", check.Rows("Item", "Type=Boost QntType=Count").First("Value"), "Value");
    check.Rows("Boost", "Type=Auto").Refer("Index", check.Rows("Item", "Type=Boost QntType=Unlimit"), "Value");
    check.Rows("Boost", "Type=Auto|Manual").Refer("Price", check.Rows("Shop", "BuyType=Gem|IAD"));
    for (const Table_Boost_Data& boost : check.Tables().Boost.Rows()) {
        // Continue boosts are left out here, as they are from the Price rule above.
        if (boost.Type == E_BoostType::Continue) continue;
        const RowSet product = check.Rows("Shop", fmt::format("Index={}", boost.Price));
        const RowSet items = check.Rows("Item", fmt::format("QntType=Count Value={}", boost.Index));
        // Follows the price to its product, the product to its package group, and keeps the
        // group's rows that hold an item of this boost. If boost 3 has price 70 and product 70
        // pays group 900, group 900 needs an item whose Value is 3.
        const RowSet sold = check.Rows("Package").In("GroupId", product, "PackageGroupId").In("ItemId", items);
        check.Expect(sold.Size() > 0, boost.Price, "does not sell this boost");
    }
}

}  // namespace

void CheckConfig(TableCheck& check) {
    const RowSet config = check.Rows("Config_Setting");
    CheckNumbers(config);
    CheckBoostSlots(check, config);

    // First comes before Where on purpose: the opening row of the group must be the energy.
    // Filtering first would accept a group that has energy further down.
    config.Refer("PlayRewardEnergy", check.Rows("Package").First("GroupId").Where("Type=Energy"), "GroupId");
    config.Refer("VipDailyReward", check.Rows("Package"), "GroupId");
    config.Refer("PiggyBankRewardItemId", check.Rows("Item", "Type=Gem QntType=Count"));
    config.Refer("PiggyBankShopId", check.Rows("Shop", "Category=None BuyType=IAP|IAD|Gem"));

    check.Rows("DeviceLanguage").Unique("Language").Include("Group", {"2", "3"});
    check.Rows("ForbiddenWord").Must("Text!=");
    check.Rows("LocalNotification").Include("Index", {"1", "2", "3", "4", "5", "6", "7"});
}
