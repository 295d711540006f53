/*
 * Checks the tables behind the shop: items, packages, products, tabs, offers and costumes.
 * CheckShop first tests the rows with fixed numbers, then runs one function per topic. Each
 * function picks row sets and chains rules on them, and the findings gather in the TableCheck. The
 * functions pass nothing to each other, but some rules are complete only together, such as a fixed
 * row that must exist and a rule elsewhere that allows no second one. Shop rows lead to Package
 * rows through PackageGroupId and GroupId, and most joins here follow that link.
 */
#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"

namespace {

// The rows that the code names by number, and what it takes them to be.
struct FixedRow {
    const char* table;
    int index;
    const char* conditions;
};

// Some of these rows are exempt from general rules further down, so a changed number has to be
// changed there too: 8303 is left out of the list of ordinary buy types, and 8701 need not have a
// BuyValue above 0.
constexpr FixedRow FIXED_ROWS[] = {
    {"Item", 41003, "Type=Heart QntType=Unlimit"},
    {"Item", 44004, "Type=Item QntType=Unlimit"},
    {"Item", 46000, "Type=Item QntType=Count UI=BtnSeason"},
    {"Item", 46001, "Type=Item QntType=Count UI=MonthlyPass"},
    {"Item", 46007, "Type=Item"},
    {"Item", 46008, "Type=Item"},
    {"Shop", 8001, "Category=Package LimitedType=Count LimitedCount=1"},
    {"Shop", 8002, "Category=Package LimitedType=Count LimitedCount=1"},
    {"Shop", 8003, "Category=Package SubCategory=VIP BuyType=IAP"},
    {"Shop", 8301, "Category=None BuyType=IAD"},
    {"Shop", 8302, "Category=None BuyType=Gem"},
    {"Shop", 8303, "Category=None BuyType=Gemx2"},
    {"Shop", 8701, "Category=None BuyType=Gem"},
    {"Shop", 8702, "Category=None BuyType=IAD LimitedType=Daily"},
};

void CheckItems(TableCheck& check) {
    for (const char* kind : {"Heart", "Energy", "Coin", "Gem"}) {
        // A second counted row of one fee type would be counted but never spent.
        check.Rows("Item", fmt::format("Type={} QntType=Count", kind)).Unique("FeeType").Include("FeeType", {"Free"});
        check.Rows("Item", fmt::format("Type={}", kind)).Must(fmt::format("UI={}", kind));
    }
    // All selected rows have the same Type, so Unique allows only one of them. Together with the
    // loop above, which demands a counted Free row, there is exactly one Coin item.
    check.Rows("Item", "Type=Coin").Unique("Type");
    // While a timed item runs, everything of its kind is free.
    check.Rows("Item", "Type=Coin|Gem").Must("QntType=Count");
    // FIXED_ROWS demands that 41003 exists and is such a row; this refuses any other number for an
    // unlimited Heart item.
    check.Rows("Item", "Type=Heart QntType=Unlimit").Must("Index=41003");
    // A boost may have several items, but the first in the file must be the counted one. Value is
    // the number of the boost, which is why other items must leave it at 0.
    check.Rows("Item", "Type=Boost").Refer("Value", check.Rows("Boost")).First("Value").Must("QntType=Count");
    check.Rows("Item", "Type!=Boost").Must("Value=0");

    check.Rows("Package").Must("ItemValue>0");
    // A package row must point to an item of its own type. Costumes are the exception, as their
    // ItemId is a number in the Costume table.
    for (const E_Item kind : EnumValues<E_Item>()) {
        const std::string ofKind = fmt::format("Type={}", kind);
        check.Rows("Package", ofKind)
            .Refer("ItemId", kind == E_Item::Costume ? check.Rows("Costume") : check.Rows("Item", ofKind));
    }
    // A running boost shows minutes and seconds.
    check.Rows("Package").In("ItemId", check.Rows("Item", "Type=Boost QntType=Unlimit")).Must("ItemValue<3600");
}

void CheckProducts(TableCheck& check) {
    const RowSet shop = check.Rows("Shop");
    const RowSet packages = check.Rows("Package");
    // The products that some Continue row sells; they follow the opposite rule about package
    // groups from ordinary products.
    const RowSet continues = shop.In("Index", check.Rows("Continue"), "ShopId");

    shop.Where("Index!=8303").Must("BuyType=IAP|IAD|Gem|Free");
    shop.Where("BuyType=Gem|Gemx2 Index!=8701").Must("BuyValue>0");
    shop.Where("BuyType=Free Category=None").Refer("Index", check.Rows("StepPackage"), "ShopId");
    shop.Where("LimitedType!=None").Must("LimitedCount>=1");
    // At most one VIP row can pass, and FIXED_ROWS already requires 8003 to be it.
    shop.Where("SubCategory=VIP").Unique("SubCategory");

    // A group is granted on top of a continue or a skipped cook time; the piggy bank may have one or not.
    const auto isEmpty = [&](const std::string& group) { return packages.Where("GroupId=" + group).Size() == 0; };
    continues.Satisfy("PackageGroupId", isEmpty, "must be an empty group");
    shop.Where("Index=8701|8702").Satisfy("PackageGroupId", isEmpty, "must be an empty group");
    // Whatever is left after the exceptions must grant something. The piggy bank is only taken out
    // here and gets no rule of its own about its group.
    shop.Where("Index!=8701|8702")
        .NotIn("Index", continues)
        .NotIn("Index", check.Rows("Config_Setting"), "PiggyBankShopId")
        .Refer("PackageGroupId", packages, "GroupId");
    // First comes before Where, so the Heart row has to open its group. A group of Coin, then
    // Heart, fails although it contains a Heart.
    shop.Where("Index=8301|8302").Refer("PackageGroupId", packages.First("GroupId").Where("Type=Heart"), "GroupId");
    shop.Where("Index=8303").Refer("PackageGroupId", packages.First("GroupId").Where("Type=Energy"), "GroupId");
}

void CheckTabs(TableCheck& check) {
    const RowSet listed = check.Rows("Shop", "IsEnabled=1");
    // Must refuses any other SubCategory and Include demands at least one row of each, so the tab
    // has exactly these sections and none is empty.
    listed.Where("Category=Boost")
        .Must("SubCategory=Boost|DailyReward")
        .Include("SubCategory", {"Boost", "DailyReward"});
    listed.Where("Category=Money")
        .Must("SubCategory=Free|Gem|Coin|GemDiscount")
        .Include("SubCategory", {"Free", "Gem", "Coin", "GemDiscount"});
    listed.Where("SubCategory=Free|DailyReward").Must("BuyType=IAD LimitedType=Daily");
    // Unequal counts cannot be blamed on one row, so the finding goes to the table as a whole.
    if (listed.Where("SubCategory=Gem").Size() != listed.Where("SubCategory=GemDiscount").Size()) {
        check.FailTable(check.Tables().Shop, "SubCategory GemDiscount needs as many rows as Gem, whose cells it takes");
    }
    // The package tab makes no cell for a row without a picture of its own.
    check.Rows("Package", "Display>0").In("GroupId", listed.Where("Category=Package"), "PackageGroupId").Must("Icon!=");

    // One position is drawn each day for all of these groups.
    const RowSet drawn = check.Rows("Shop", "RandomCheck=1").Must("SubCategory=DailyReward");
    const auto sizeOf = [&](const std::string& group) { return check.Rows("Package", "GroupId=" + group).Size(); };
    // The test runs only for rows of `drawn`, so front() has a value whenever it is called. If the
    // first group has five rows, a group of four fails, because a position drawn for one group
    // must exist in all of them.
    drawn.Satisfy(
        "PackageGroupId",
        [&](auto& group) {
            return sizeOf(group) >= 2 && sizeOf(group) == sizeOf(drawn.Values("PackageGroupId").front());
        },
        "must have two rows or more, and as many as the first drawn group");
}

void CheckOffers(TableCheck& check) {
    const RowSet offers = check.Rows("CondPackage");
    offers.Must("Condition!=None").Refer("ShopId", check.Rows("Shop", "Category=None BuyType=Gem|IAD|IAP"));
    offers.Where("Condition!=MonthDate").Must("LimiteTime>0");
    // Unique on the field just selected by allows a single LevelClear row. LevelFail below may
    // have several, one for each main theme.
    offers.Where("Condition=LevelClear").Unique("Condition").Must("Value1>=1");
    offers.Where("Condition=LevelFail")
        .Unique("Value1")
        .Must("Value2>=1")
        .Refer("Value1", check.Rows("Theme", "Type=Main"));
    // Value1 and Value2 bound a range within 1 to 28, which may be a single number: 5 and 5
    // passes, while 10 and 5 is blamed in Value2.
    offers.Where("Condition=MonthDate").Must("Value1>=1 Value2>=Value1 Value2<=28");
    offers.Where("Condition=Weekly").Must("Value1>=1 Value1<=7");

    const RowSet steps = check.Rows("StepPackage");
    // Both groups must be present, and within each one Sort runs 1, 2, 3 in file order without
    // gaps.
    steps.Must("Group=1|2").Include("Group", {"1", "2"}).CountUp("Sort", 1, "Group");
    // All rows of a group share one span of days, so each is compared with the group's first row.
    steps.Must("StartDay>=1 EndDay>=StartDay EndDay<=31").Agree("StartDay EndDay", "Group");
    steps.Refer("ShopId", check.Rows("Shop", "Category=None"));
}

void CheckCostumes(TableCheck& check) {
    const RowSet costumes = check.Rows("Costume");
    const RowSet defaults = costumes.Where("IsDefault=1");
    const RowSet sold = check.Rows("Package", "Type=Costume").In("GroupId", check.Rows("Shop"), "PackageGroupId");
    // The second Refer demands a default costume for every customer that has any costume. With the
    // Unique rule on `defaults` below, that makes exactly one.
    costumes.Refer("Customer", check.Rows("Customer")).Refer("Customer", defaults, "Customer").Must("Prefab!=");
    costumes.Where("BuffIndex!=0").Refer("BuffIndex", check.Rows("CostumeBuff"), "GroupIndex");
    // Package rows are matched to costumes by number alone.
    costumes.Satisfy(
        "Index", [&](auto& index) { return check.Rows("Item", "Index=" + index).Size() == 0; }, "is also an item");
    defaults.Unique("Customer");
    // These two rules mirror each other: what is sold must not be a default costume, and what is
    // not a default must be sold somewhere.
    sold.Refer("ItemId", costumes.Where("IsDefault=0"));
    costumes.Where("IsDefault=0").Refer("Index", sold, "ItemId");

    const RowSet seasons = check.Rows("Theme", "Type=Season");
    const RowSet products = check.Rows("Shop", "Season!=0");
    // For products with costumes the group number equals the product number. The joins below rely
    // on it when they compare a product's Index or a ShopId directly with GroupId.
    check.Rows("Shop").In("PackageGroupId", sold, "GroupId").Must("PackageGroupId=Index");
    products.Refer("Season", seasons).Refer("Index", sold, "GroupId");
    // Goes from the season's products to their package rows and on to the costumes; a second
    // costume for the same customer is then a finding.
    for (const std::string& season : seasons.Values("Index")) {
        // The costume screen has one figure for each customer.
        costumes.In("Index", sold.In("GroupId", products.Where("Season=" + season)), "ItemId").Unique("Customer");
    }

    const RowSet boutique = check.Rows("Boutique", "IsEnabled=1");
    boutique.Refer("Season", seasons).Refer("ShopId", products.Where("Category=Boutique IsEnabled=1"));
    boutique.Where("SubCategory=Season")
        .Refer("ShopId", products.Where("BuyType=Gem"))
        .Refer("ShopId", check.Rows("Package").First("GroupId").Where("Type=Costume"), "GroupId");
    // Every season needs a row of both kinds in the boutique, one rule for each.
    seasons.Refer("Index", boutique.Where("SubCategory=Season"), "Season");
    seasons.Refer("Index", boutique.Where("SubCategory=BoutiquePackage"), "Season");
}

}  // namespace

void CheckShop(TableCheck& check) {
    // A missing row gives one finding only: Exist reports it, and Must then has no rows to test.
    for (const auto& [table, index, conditions] : FIXED_ROWS) {
        check.Rows(table, fmt::format("Index={}", index)).Exist().Must(conditions);
    }
    CheckItems(check);
    CheckProducts(check);
    CheckTabs(check);
    CheckOffers(check);
    CheckCostumes(check);
}
