/*
 * Binds a badge to a kind and an index, registers it, and draws the result that comes back for it.
 */
#include "ui/lobby/reddot/UIReddot.h"

#include <algorithm>

#include "ui/framework/UIManager.h"
#include "ui/framework/widgets/UIText.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"

REGISTER_COMPONENT(UIReddot, Component, _amountText)

void UIReddot::InitDot(E_ReddotType type, int index) {
    ReddotType = type;
    ReddotIndex = index;
    if (UIManager::Inst) UIManager::Inst->Reddot->AddReddot(this);
}

void UIReddot::UpdateDot(bool isOn, int amount, const std::vector<int>& targetIndexes) {
    const bool isShown = isOn && (ReddotIndex == DEFAULT_INDEX || std::ranges::count(targetIndexes, ReddotIndex) > 0);
    // An amount of 0 doesn't hide the badge: it then reads "!" instead of a number.
    if (isShown) _amountText->SetString(amount > 0 ? std::to_string(amount) : "!");
    SetActive(isShown);
}
