/*
 * Shows a theme pass's packages and picture, and on purchase records ownership, grants the same
 * packages and refreshes the badge. The picture loads in a coroutine, so the list does not wait
 * for it.
 */
#include "ui/shop/passes/UIPopup_ThemePass_Shop.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Strings.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(UIPopup_ThemePass_Shop, UIPopup_PassShop, ThemeIcon)

void UIPopup_ThemePass_Shop::SetUI() {
    SetPackageUI(PackagesOf(*_seasonPassCtrl_Data));
    SetThemeIcon(_seasonPassCtrl_Data);
}

Task<> UIPopup_ThemePass_Shop::SetThemeIcon(const Table_SeasonPassCtrl_Data* pass) {
    const Table_ThemeList_Data* tile = TableUtil::GetThemeList(pass);
    if (!tile || tile->Icon.empty()) co_return Util::LogError("Theme icon path is null or empty.");
    const Sprite* picture = co_await ResourceManager::Inst->GetSpriteByPath(tile->Icon);
    if (!picture) co_return Util::LogError("Failed to load sprite for theme: " + tile->Icon);
    // The popup may have moved on to another pass during the load; a picture that arrives late for
    // the old one is dropped.
    if (pass == _seasonPassCtrl_Data) Util::SetSprite(ThemeIcon, picture);
}

void UIPopup_ThemePass_Shop::Purchase() {
    UserData_Goods& goods = *UserDataManager::Inst->Goods;
    const int theme = ParseInt(_seasonPassCtrl_Data->ConditionValue).value_or(0);
    const Table_Shop_Data* shop = TableManager::Shop->Require(_seasonPassCtrl_Data->ShopIndex);
    // Both checks come before anything is stored: an owned pass must not grant its goods twice,
    // and RecivePackages dereferences the shop row.
    if (!shop || goods.HasThemePass(theme)) return;
    goods.BuyThemePass(theme);
    PackageReciveManager::Inst->RecivePackages(PackagesOf(*_seasonPassCtrl_Data), shop, GetNode());
    UIManager::Inst->Reddot->Update(E_ReddotType::ThemePass);
}
