/*
 * Draws one upgrade group from the player's level and the group's level list, and passes a tap on
 * to the owner. SetElement derives the current and the next level once, and the helpers draw
 * stars, comparison, price and badge from these. Rows are reused for other groups, so each call
 * has to overwrite what the last one left, above all the button's listener. The row itself neither
 * checks goods nor pays.
 */
#include "ui/ingame/upgrades/UpgradeElements.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/lobby/reddot/UIReddot.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Stage.h"
#include "userdata/UserData_Upgrade.h"

REGISTER_COMPONENT(UpgradeElements, BaseElements, _gemBtn, _upgradeText, _iconGem, _iconCoin, _textGem, _textCoin,
                   _textMax, _iconBefore, _iconAfter, _iconAfterFull, _textBefore, _textAfter, _textAfterFull, _before,
                   _arrow, _after, _afterFull, _unlock, _unlockText, _stars, _reddot)

namespace {

// Text ids for Util::GetDes: the first two are patterns that take a value, the others are used as
// they are.
constexpr int AMOUNT_STRING = 3007;
constexpr int SECONDS_STRING = 3008;
constexpr int BETTER_RATE_STRING = 30000;
constexpr int UPGRADE_STRING = 11000;

// 0 if the current stage is not in the table, so that any level asking for stage 1 or more is
// locked.
int CurrentStageNo(int theme) {
    const Table_Stage_Data* stage = TableManager::Stage->Find(UserDataManager::Inst->Stage->GetCurrentStage(theme));
    return stage ? stage->StageNo : 0;
}

}  // namespace

int UpgradeElements::SetElement(int theme, E_GameType gameType, const std::vector<const Table_Upgrade_Data*>& levels,
                                int group, PurchaseAction onClick) {
    _currentLv = UserDataManager::Inst->Upgrade->GetUpgradeLv(theme, group);
    // Entry 0 is the level before any upgrade, so five entries make level 4 the top.
    const int top = static_cast<int>(levels.size()) - 1;
    // Keeps a stored level within the list: with a top of 4, -1 becomes 0 and 6 becomes 4. An
    // empty list gives -1, which is never used as an index, because the row is hidden and the
    // method returns first.
    const int level = std::min(std::max(_currentLv, 0), top);
    // At the top level, next is the current entry itself, so the code below needs no null check.
    const Table_Upgrade_Data* next = levels.empty() ? nullptr : levels[std::min(level + 1, top)];
    ActiveUI(next && next->isEnabled);
    if (!IsActiveSelf()) return 0;

    const Table_Upgrade_Data& current = *levels[level];
    // The lock compares the theme's current stage number with the one that the next level asks
    // for, not with the current level's.
    const bool isLocked = CurrentStageNo(theme) < next->ConStage;
    const bool hasNext = isLocked || level < top;
    _onClickCb = std::move(onClick);

    Util::SetSprite(icon, ResourceManager::E_Atlas::Icon_Common, current.Icon);
    _upgradeText->SetString(Util::GetDes(current.Name));
    _unlock->SetActive(isLocked);
    _unlockText->SetString(Format("Lv.{0}", next->ConStage));
    _textMax->SetActive(!hasNext);
    SetStars(level, top);
    SetChange(current, *next);
    SetDescArea(GetIsDescFull(current.Type), hasNext);
    // A row at its top has no price to show; the zeros make SetPrice hide both icons and texts.
    SetPrice(hasNext ? next->GemPrice : 0, hasNext ? next->CoinPrice : 0);
    SetReddot(gameType, group);

    // The listener of the group shown before must go, because a locked row sets none of its own
    // and would still sell the old level.
    _gemBtn->RemoveListener();
    if (isLocked || level == top) {
        HandleMaxOrLockedState(isLocked);
    } else {
        _gemBtn->SetColor(E_ButtonColor::YELLOW);
        _gemBtn->ButtonText()->SetString(Util::GetDes(UPGRADE_STRING));
        // Captures next, the entry to buy, not the current one. The owner gets this pointer and
        // works out the price from it.
        _gemBtn->SetListener(WhileOpened(this, [this, next] { Invoke(_onClickCb, next, E_Item::Gem); }));
    }
    return 1;
}

void UpgradeElements::HandleMaxOrLockedState(bool isLocked) {
    _gemBtn->SetColor(E_ButtonColor::DISABLE);
    _gemBtn->ButtonText()->SetString(isLocked ? "LOCK" : "MAX");
    // A maxed button still answers with a message, whereas a locked one does nothing.
    if (!isLocked) _gemBtn->SetListener([] { UIManager::Inst->ShowToastMessage("MAX"); });
}

void UpgradeElements::SetChange(const Table_Upgrade_Data& current, const Table_Upgrade_Data& next) {
    _textBefore->SetString(GetSymbolValue(current.Type, current.Value1));
    _iconBefore->SetSprite(GetSymbolIcon(current));
    // Both layouts are filled, and SetDescArea then shows just one of them.
    for (UIText* text : {_textAfter, _textAfterFull}) text->SetString(GetSymbolValue(next.Type, next.Value1));
    for (Image* image : {_iconAfter, _iconAfterFull}) image->SetSprite(GetSymbolIcon(next));
}

void UpgradeElements::SetPrice(int gemPrice, int coinPrice) {
    // A level may cost gems, coins or both. If it costs neither, the price display is switched
    // off.
    _gemBtn->EnablePrice(gemPrice > 0 || coinPrice > 0);
    _iconGem->SetActive(gemPrice > 0);
    _textGem->SetActive(gemPrice > 0);
    _textGem->SetString(ToText(gemPrice));
    _iconCoin->SetActive(coinPrice > 0);
    _textCoin->SetActive(coinPrice > 0);
    _textCoin->SetString(ToText(coinPrice));
}

void UpgradeElements::SetStars(int level, int maxLevel) {
    // With a top of 4 and level 2, four star bases show and two are lit. Stars beyond the top are
    // hidden; levels beyond the number of stars are not drawn.
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i].Base->SetActive(i < maxLevel);
        _stars[i].On->SetActive(i < level);
    }
}

void UpgradeElements::SetDescArea(bool isFull, bool isBeforeShown) {
    // The wide layout replaces the before, arrow and after parts. In the narrow one, a maxed row
    // keeps only the after part, which then shows its current value.
    _before->SetActive(isBeforeShown && !isFull);
    _arrow->SetActive(isBeforeShown && !isFull);
    _after->SetActive(!isFull);
    _afterFull->SetActive(isFull);
}

void UpgradeElements::SetReddot(E_GameType gameType, int group) {
    // Main and season have separate badge types, with the group as key. Other game types leave the
    // badge untouched.
    if (gameType == E_GameType::Main) Util::SetReddot(_reddot, E_ReddotType::Upgrade_Main, group);
    if (gameType == E_GameType::Season) Util::SetReddot(_reddot, E_ReddotType::Upgrade_Season, group);
}

// A spawn rate has no number to compare, so it is described in words.
bool UpgradeElements::GetIsDescFull(E_BuffType type) {
    return type == E_BuffType::RateFoodUnit || type == E_BuffType::RateDrinkUnit;
}

std::string UpgradeElements::GetSymbolValue(E_BuffType type, const std::string& value) {
    // Relies on the enum's order: a type placed after RateDrinkUnit gets an empty text unless this
    // check is changed.
    if (type == E_BuffType::None || type > E_BuffType::RateDrinkUnit) return {};
    if (GetIsDescFull(type)) return Util::GetDes(BETTER_RATE_STRING);
    const bool isTime = type == E_BuffType::DecreaseFoodTime || type == E_BuffType::DecreaseDrinkTime;
    return Format(Util::GetDes(isTime ? SECONDS_STRING : AMOUNT_STRING), value);
}

// For a spawn rate, the best unit that it can bring out.
const Sprite* UpgradeElements::GetSymbolIcon(const Table_Upgrade_Data& level) {
    if (!GetIsDescFull(level.Type))
        return ResourceManager::Inst->LoadFromAtlas(ResourceManager::E_Atlas::Icon_Common, level.Icon);

    // For a spawn rate, Value1 holds a key into the merge rate table instead of an amount. Text
    // that is no number is looked up as -1.
    const auto* rates = TableManager::MergeRate->Find(ParseInt(level.Value1).value_or(-1));
    if (!rates) return nullptr;
    int best = 0;
    // Only the tiers count, not how likely they are: tiers 1, 2 and 3 give 3, however small its
    // rate.
    for (const auto& [tier, rate] : *rates) best = std::max(best, tier);
    const E_MergeType type = level.Type == E_BuffType::RateFoodUnit ? E_MergeType::Food : E_MergeType::Drink;
    const Table_Merge_Data* unit = TableUtil::Merge_GetData(level.Theme, type, best);
    return unit ? ResourceManager::Inst->LoadFromAtlas(ResourceManager::E_Atlas::Icon_Unit_Merge, ToText(unit->Icon))
                : nullptr;
}
