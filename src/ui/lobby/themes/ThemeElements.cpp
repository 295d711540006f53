/*
 * Fills one row of the theme list by following table keys: the row's Value finds a pass, and the
 * pass leads to its theme and its points item. The bar shows the player's rewarded count against
 * the pass's steps. The tap is wired only if the theme has been reached.
 */
#include "ui/lobby/themes/ThemeElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/canvas/Slider.h"
#include "engine/core/Strings.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_ThemeReward.h"

REGISTER_COMPONENT(ThemeElements, BaseElements, themeIcon, progress, nameText, progressText, lockObject)

void ThemeElements::SetUI(const Passes& passes, const Table_ThemeList_Data* row, TapAction onTap) {
    const auto pass = passes.find(row->Value);
    if (pass == passes.end()) return;
    _data = pass->second;
    const Table_Theme_Data* theme = TableManager::Theme->Require(ParseInt(_data->ConditionValue).value_or(0));
    const Table_Item_Data* points = TableManager::Item->Require(_data->Item);
    if (!theme || !points) return;

    Util::SetSprite(themeIcon, ResourceManager::E_Atlas::Icon_Common, points->Icon);
    LoadPicture(row->Icon, theme->Theme);
    nameText->SetString(Util::GetDes(row->Name));

    const int taken = UserDataManager::Inst->themeReward->GetRewardedCount(theme->Index);
    const size_t steps = TableUtil::GetSeasonPassDataList(_data->Reward).size();
    progressText->SetString(fmt::format("{}/{}", taken, steps));
    // With 3 of 12 steps taken the value is 0.25. A pass without steps gives 0 instead of dividing
    // by zero.
    progress->SetValue(steps > 0 ? static_cast<float>(taken) / static_cast<float>(steps) : 0);

    // A row can be filled more than once, and a locked one sets no listener below, so an earlier
    // listener has to go first.
    button->RemoveListener();
    Util::SetBtnReddot(button, E_ReddotType::ThemeSelect, theme->Index);
    const Table_Theme_Data* current = TableManager::Theme->Find(UserDataManager::Inst->Stage->GetCurrentTheme());
    // Compares theme numbers, not table indexes. If the current theme has no table row, this one
    // stays locked.
    const bool isReached = current && current->Theme >= theme->Theme;
    lockObject->SetActive(!isReached);
    if (isReached) button->SetListener([this, onTap] { onTap(_data); });
}

Task<> ThemeElements::LoadPicture(std::string key, int themeNumber) {
    const Sprite* picture = co_await ResourceManager::Inst->GetSpriteByPath(key);
    if (!picture) co_return Util::LogError(Format("Failed to load sprite for theme: {0}", themeNumber));
    Util::SetSprite(icon, picture);
}
