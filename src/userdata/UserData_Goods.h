#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/GoodsGroup.h"
#include "data/RewardInfo.h"
#include "engine/core/Signal.h"
#include "userdata/UserDataBase.h"
#include "userdata/records/UserJson_Goods.h"

class UserGoodsHandler;
struct Table_Item_Data;
struct Table_SeasonPassCtrl_Data;
struct Table_Shop_Data;

// The goods a player holds: counted items, timed items and passes. An `itemId` is an Item row; one kind of goods is
// held under several. Spending never takes an amount below zero, and a refused spend changes nothing.
class UserData_Goods : public UserDataBase<UserJson_Goods> {
public:
    using GoodsCheckDelegate = Signal<E_Item>;
    using SpendCallback = std::function<void(E_Item kind, int total, bool success)>;
    using SpendListCallback = std::function<void(bool allSucceeded, const std::vector<GoodsGroup>& spent)>;

    UserData_Goods();
    ~UserData_Goods() override;

    // Lets a spend restart regeneration. Does nothing outside the lobby.
    void SetupGoodsCheckDelegate();

    // ---- Amounts

    int GetGoods(E_Item kind) const;
    int GetGoods(E_Item kind, E_ItemQntType qntType) const;
    int GetGoods(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType) const;
    int GetGoods(int itemId) const { return GetItem(itemId); }
    int GetItem(int itemId) const;

    // Always true while a timed item of the kind runs.
    bool HasGoods(E_Item kind, int amount);
    // `lacking` receives the first kind that falls short.
    bool HasGoods(const std::vector<GoodsGroup>& price, std::vector<E_Item>& lacking);
    bool HasGoods(const std::vector<GoodsGroup>& price);

    // Where regeneration stops. Grants may go beyond it.
    int MaxCount(E_Item kind) const;

    // ---- Grants. Chain calls on the result to adjust or switch off the icons that fly for this grant.

    // Coins granted through these count towards the daily mission.
    UserGoodsHandler& AddGoods(E_Item kind, int amount);
    UserGoodsHandler& AddGoods(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType, int amount);
    // For a timed item the amount is seconds.
    UserGoodsHandler& AddGoods(const Table_Item_Data* item, int amount);

    // For a timed item the amount is seconds. Something that is no item, such as a costume, is ignored.
    UserGoodsHandler& AddItem(int itemId, int amount);
    void AddPackageGoods(int packageGroup);
    void ReceiveRewardList(const std::vector<RewardInfo>& rewards);

    // A timed item is extended by `value` seconds instead.
    void SetItem(int itemId, int value);
    // Returns the item that it set, or -1.
    int SetGoods(E_Item kind, E_ItemFeeType feeType, E_ItemQntType qntType, int value);

    // ---- Spending. Callbacks run before the call returns.

    // A refusal tells the player what is lacking. Gems spent on a `product` are reported to analytics.
    void MinusGoods(E_Item kind, int amount, SpendCallback onDone = {}, const Table_Shop_Data* product = nullptr);
    // Refunds nothing when a later line fails: ask HasGoods first.
    void MinusGoods(std::vector<GoodsGroup> price, SpendListCallback onDone = {});
    // Uses up a boost.
    bool MinusItem(int itemId, int amount);

    // ---- Timed items. The queries drop the expired entries that they meet.

    // Adds to the time left.
    void SetUnlimitedItem(int itemId, float seconds);
    bool IsUnLimitedItem(int itemId);
    bool IsUnLimitedItem(E_Item kind);
    bool TryGetUnlimitedTime(int itemId, DateTime& expiry);
    float GetRemainingUnLimitedTimeInSeconds(int itemId);

    // ---- Passes

    void BuyMonthlyPass(int year, int controlIndex);
    // `year` is the present one. The pass is owned for the whole term, also past New Year.
    void BuySeasonPass(int year, const Table_SeasonPassCtrl_Data* control);
    void BuyThemePass(int theme);
    bool HasMonthlyPass() const;
    bool HasMonthlyPass(int month, int year) const;
    // For the season that the player last entered.
    bool HasSeasonPass() const;
    bool HasThemePass(int theme) const;

    // ---- Energy refills bought today

    int GetChargeEnergeCount() const { return _data.ChargeEnerge; }
    void ChargeEnergy();
    void ResetEnergy();

    // Raised after a spend that leaves hearts or energy below their cap.
    GoodsCheckDelegate OnCheckGoods;

private:
    int Sum(const std::vector<int>& itemIds) const;
    UserGoodsHandler& HandlerWithoutEffect();
    void TakeByFeeType(E_Item kind, int amount);
    bool HasPassFor(int monthOrTheme, int year) const;

    std::unique_ptr<UserGoodsHandler> _goodsHandler;
};
