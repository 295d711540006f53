/*
 * Checks that stages are in a playable order and that their orders, customers and continues fit
 * them. CheckStages runs the rules on whole tables first, then visits each stage with its orders,
 * because whether a dish exists depends on the stage's theme. Rules on one table are chained on
 * row sets. Those that need a lookup or a sum are written as loops and report through Expect,
 * which finds the cell by the address of the field. For that reason values are passed along as
 * references into the rows.
 */
#include <algorithm>
#include <array>

#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"

namespace {

// One of the three dishes of an order row. It refers into the row, so that a finding can name the field.
struct Slot {
    const E_MergeType& type;
    const int32_t& level;
};

// The slots point into `order`, so it must outlive them and must be the table's own row.
std::array<Slot, 3> SlotsOf(const Table_StageOrder_Data& order) {
    return {{{order.OrderType1, order.OrderValue1},
             {order.OrderType2, order.OrderValue2},
             {order.OrderType3, order.OrderValue3}}};
}

// The stage of the first row for this content, or 0 if there is none. With 0 the rules that ask
// for it do not restrict the campaign, whose numbers start at 0.
int32_t OpeningStage(const TableSet& tables, E_Content content) {
    const auto& rows = tables.TutorialCtrl.Rows();
    const auto row = std::ranges::find(rows, content, &Table_TutorialCtrl_Data::Contents);
    return row == rows.end() ? 0 : row->Stage;
}

// Splits the stages by whether their theme is a season. The two halves have opposite rules:
// campaign stages are numbered without gaps, while each season has a single stage with number 1.
void CheckSequence(TableCheck& check) {
    const RowSet seasonThemes = check.Rows("Theme", "Type=Season");
    const RowSet seasons = check.Rows("Stage").In("Theme", seasonThemes);
    const RowSet campaign = check.Rows("Stage").NotIn("Theme", seasonThemes);

    check.Rows("Stage").Refer("Theme", check.Rows("Theme")).Must("StageDifficult>=0 StageDifficult<=3");
    check.Rows("Theme").Refer("Index", check.Rows("Stage"), "Theme");

    // The next stage is the first row with the next number, so the seasons, which repeat number 1, come last.
    check.Rows("Stage").First().Must("Index=20001 Theme=200");
    campaign.CountUp("StageNo", 0).NeverFall("Theme");
    seasons.Unique("Theme").Include("Index", {"70101"});
    seasons.Must("StageNo=1 MissionType=Season EndType=None FailType=None OrderId=0");
    const auto& stages = check.Tables().Stage.Rows();
    // With N campaign stages, the first N rows of the file must all be free of season missions. If
    // there are 10 and a season stands in fifth place, it falls within the first 10 and is blamed.
    // The index stays in range because the campaign is a subset of the table.
    for (size_t i = 0; i < campaign.Size(); ++i) {
        check.Expect(stages[i].MissionType != E_StageMissionType::Season, stages[i].Index, "must follow the campaign");
    }

    campaign.Must("EndType!=None EndValue>0 MissionType=Money|Food|Like").Refer("OrderId", check.Rows("StageOrder"));
    campaign.Where("EndType=Time").Must("EndValue<3600");
    campaign.Where("StageDifficult>0").Must("MissionValue>0");
    // A bonus stage shows no target and has no continue that would help.
    const RowSet bonuses = campaign.Where("StageDifficult=0");
    bonuses.Must("EndType=Time MissionType=Money MissionValue=0 FailType=None");
    // Several order rows share an Index, and only the first of each list used by a bonus stage
    // must have the Bonus customer.
    check.Rows("StageOrder").In("Index", bonuses, "OrderId").First("Index").Must("CustomerType=Bonus");

    const int32_t patience = OpeningStage(check.Tables(), E_Content::AddCustomerTime);
    // The stage that introduces the feature is itself exempt: if it opens at 15, the rule covers 0
    // to 14.
    campaign.Where(fmt::format("StageNo<{}", patience)).Must("MissionType!=Like FailType!=NoAngry");
}

// Order lists are judged against one stage at a time, so a list shared by stages of two themes can
// pass for one and fail for the other.
void CheckOrders(TableCheck& check, const Table_Stage_Data& stage, const Table_StageOrder::Orders& orders) {
    const TableSet& tables = check.Tables();
    const bool hasFood = stage.StageNo >= OpeningStage(tables, E_Content::AppearSpawner);
    bool canBurn = false;
    for (const Table_StageOrder_Data* order : orders) {
        for (const auto& [type, level] : SlotsOf(*order)) {
            if (type == E_MergeType::None) continue;
            // A level of 0 or below counts as no dish and is not looked up, so it is reported by
            // the next line.
            const Table_Merge_Data* dish = level > 0 ? FindUnit(tables, stage.Theme, type, level) : nullptr;
            check.Expect(dish, level, fmt::format("is no {} level of theme {}", type, stage.Theme));
            check.Expect(hasFood || type != E_MergeType::Food, type, "is ordered before its spawner appears");
            // One dish with a burning time anywhere in the list is enough, hence the test after
            // both loops.
            canBurn |= dish && dish->BurnigTime > 0;
        }
    }
    check.Expect(canBurn || stage.FailType != E_StageFailType::NoBurn, stage.FailType, "has nothing that burns");
}

// Coins count at their plain prices, so that no stage depends on tips or upgrades.
void CheckTargetInReach(TableCheck& check, const Table_Stage_Data& stage, const Table_StageOrder::Orders& orders) {
    // The most that can be earned if every customer is served in full. Dishes that are not found
    // add nothing.
    int32_t most = 0;
    for (int32_t customer = 0; customer < stage.EndValue; ++customer) {
        if (stage.MissionType == E_StageMissionType::Like) ++most;
        // The list starts over when it runs out, so it must not be empty. For a Money stage with 5
        // customers and two orders worth 30 and 50, the sum is 30+50+30+50+30 = 190; a target of
        // 190 passes and 200 does not.
        for (const auto& [type, level] : SlotsOf(*orders[customer % orders.size()])) {
            const Table_Merge_Data* dish = FindUnit(check.Tables(), stage.Theme, type, level);
            if (dish && stage.MissionType == E_StageMissionType::Food) ++most;
            if (dish && stage.MissionType == E_StageMissionType::Money) most += dish->Price;
        }
    }
    check.Expect(stage.MissionValue <= most, stage.MissionValue,
                 fmt::format("is out of reach: its {} customers bring {}", stage.EndValue, most));
}

void CheckCustomers(TableCheck& check) {
    const RowSet orders = check.Rows("StageOrder");
    orders.Refer("CustomerType", check.Rows("Customer"), "Type").Must("OrderType1!=None");
    // Slots are filled from the left. An empty second slot forces an empty third, and the next
    // rule then forces its value to 0 as well.
    orders.Where("OrderType2=None").Must("OrderValue2=0 OrderType3=None");
    orders.Where("OrderType3=None").Must("OrderValue3=0");

    check.Rows("Customer").Must("Type!=None WaitTime>0 RewardRate>=1 TipCoin>=0").Include("Type", {"Default"});
    for (const Table_Customer_Data& customer : check.Tables().Customer.Rows()) {
        // The stage loads a figure by this name and the fitting room by the number.
        const std::string figure = fmt::format("Customer_{}", customer.Index);
        check.Expect(customer.Default == figure, customer.Default, "must be " + figure);
    }
}

void CheckContinues(TableCheck& check) {
    const RowSet continues = check.Rows("Continue");
    check.Rows("Stage", "EndType!=None").Refer("EndType", continues, "EndType");
    check.Rows("Stage", "FailType!=None").Refer("FailType", continues, "FailType");
    // These two rules together make each row answer exactly one cause, an end or a failure.
    continues.Where("EndType=None").Must("FailType!=None");
    continues.Where("EndType!=None").Must("FailType=None");
    // Rows with the same count are alternatives for one step, so they are reduced to one before
    // counting: 1, 1, 2, 2 is read as 1, 2.
    continues.First("EndType FailType ContCnt").CountUp("ContCnt", 1, "EndType FailType");

    continues.Refer("ShopId", check.Rows("Shop", "Category=None BuyType=IAD|Gem"));
    for (const char* payment : {"BuyType=IAD", "BuyType=Gem"}) {
        // Taken for each payment alone, so a step can offer an ad and gems, but neither of them
        // twice.
        continues.In("ShopId", check.Rows("Shop", payment)).Unique("EndType FailType ContCnt");
    }
    continues.Refer("ContUseId", check.Rows("Item", "QntType=Count").In("Value", check.Rows("Boost", "Type=Continue")));
    // Follows ContUseId to the item and its Value to the boost, since the amount stands there.
    const RowSet extensions = check.Rows("Item").In("Index", continues.Where("EndType!=None"), "ContUseId");
    check.Rows("Boost").In("Index", extensions, "Value").Must("Value>=1");
}

}  // namespace

void CheckStages(TableCheck& check) {
    CheckSequence(check);
    CheckCustomers(check);
    CheckContinues(check);

    const TableSet& tables = check.Tables();
    for (const Table_Stage_Data& stage : tables.Stage.Rows()) {
        // Either field being set counts as a menu, so a type without a level, or a level without a
        // type, is a finding too.
        const bool hasMenu = stage.MenuType != E_MergeType::None || stage.MenuLevel != 0;
        check.Expect(
            !hasMenu || (stage.MenuLevel > 0 && FindUnit(tables, stage.Theme, stage.MenuType, stage.MenuLevel)),
            stage.MenuLevel, fmt::format("is no {} level of the theme", stage.MenuType));

        const auto* orders = tables.StageOrder.Find(stage.OrderId);
        // For a campaign stage CheckSequence has already reported the missing list; season stages
        // have none by rule.
        if (!orders) continue;
        CheckOrders(check, stage, *orders);
        // Only with this EndType is EndValue a number of customers.
        if (stage.EndType == E_StageEndType::Customer) CheckTargetInReach(check, stage, *orders);
    }
}
