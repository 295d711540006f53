#pragma once

#include "data/Enums.h"
#include "ui/framework/UIPopup.h"

class Slider;
struct Table_Package_Data;
struct Table_Shop_Data;

// Explains hearts or energy: how many there are and when the next one grows, with a refill for gems and, for hearts, a
// free one for an advertisement. Open parameter: "GoodsType" (E_Item); without it the last kind stays.
class UIPopup_GoodsInfo : public UIPopup {
    COMPONENT(UIPopup_GoodsInfo)

public:
    static void Show(E_Item kind);

    // The seconds in which one unit grows.
    static float GetFullRemainTime(E_Item kind);

    void OnUpdateGoods() override { Fill(); }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    void Fill();
    void SetOffers();
    int GetChargePrice() const;
    Routine RefreshEverySecond();
    void UpdateTimeUI(E_Item kind);
    void OnClick_GameStart();
    void OnClick_Free();
    void OnClick_Charge();
    static void ShowGameEnterUI();

    Handle<Image> _icon;
    Handle<UIText> _titleText;
    Handle<UIText> _descText;
    Handle<UIText> _quantityText;
    Handle<Slider> _timeSlider;
    Handle<UIText> _timeText;
    Handle<UIText> _freeHeartText;
    Handle<UIText> _chargeHeartText;
    Handle<UIButton> _playerBtn;
    Handle<UIButton> _freeBtn;
    Handle<UIButton> _chargeBtn;

    Task<> _refreshRoutine;
    const Table_Shop_Data* _freeShopData = nullptr;
    const Table_Shop_Data* _chargeShopData = nullptr;
    const Table_Package_Data* _freePackageData = nullptr;
    const Table_Package_Data* _chargePackageData = nullptr;
    E_Item _ItemType = E_Item::None;
};
