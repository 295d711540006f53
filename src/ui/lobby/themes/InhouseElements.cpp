/*
 * Fills a promotion tile from its table row and pays the gems on the first tap. A preference named
 * after the row's index records the payment: SetUI reads it to colour the button, and OnClick to
 * decide whether to pay.
 */
#include "ui/lobby/themes/InhouseElements.h"

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/tables/Table_Config_Setting.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(InhouseElements, Component, bg, button, nameText)

void InhouseElements::SetUI(const Table_ThemeList_Data* row) {
    _data = row;
    // A row with Index 7 uses the key "Inhouse_7", so changing a row's index makes its reward
    // available again.
    inhousekey = fmt::format("Inhouse_{0}", row->Index);
    button->SetListener([this] { OnClick(); });
    button->PriceText()->SetString(std::to_string(TableManager::Config_Setting->InhouseReward));
    button->SetColor(PlayerPrefsManager::Inst->HasKey(inhousekey) ? E_ButtonColor::DISABLE : E_ButtonColor::GREEN);
    nameText->SetString(row->Name != 0 ? Util::GetDes(row->Name) : "");
    if (!row->Icon.empty()) LoadPicture(row->Icon);
}

Task<> InhouseElements::LoadPicture(std::string key) {
    const Sprite* picture = co_await ResourceManager::Inst->GetSpriteByPath(key);
    if (!picture) co_return Util::LogError("Failed to load sprite for theme: " + key);
    Util::SetSprite(bg, picture);
}

void InhouseElements::OnClick() {
    // The table can be downloaded, so it gets to open a web page and nothing else.
    if (_data->Url.starts_with("https://") || _data->Url.starts_with("http://")) Util::URL(_data->Url);
    // The link is handled before this check, so a tile that has already paid still opens it.
    if (PlayerPrefsManager::Inst->HasKey(inhousekey)) return;

    PlayerPrefsManager::Inst->SetString(inhousekey, "i");
    UserDataManager::Inst->Goods->AddGoods(E_Item::Gem, TableManager::Config_Setting->InhouseReward)
        .FlyStartTransform(button.Get());
    // Draws the tile again now that the key exists, which turns the button grey.
    SetUI(_data);
}
