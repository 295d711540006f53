/*
 * Keeps the list of badges on screen and redraws them when the data behind them changes. A badge
 * is drawn as soon as it is added; later, Update redraws one kind together with the kind that sums
 * it up, and UpdateAll redraws everything. Both go through Redraw, which asks the rules and passes
 * the results to the badges.
 */
#include "ui/lobby/reddot/UIExtension_Reddot.h"

#include <algorithm>

#include "ui/lobby/reddot/ReddotRules.h"
#include "ui/lobby/reddot/UIReddot.h"

namespace {

// The kind, followed by the one that sums it up if there is such a one.
std::vector<E_ReddotType> WithDependant(E_ReddotType type) {
    // The link runs one way: a change of the single kind redraws the summary, but not the reverse.
    switch (type) {
        case E_ReddotType::PiggyBank:
        case E_ReddotType::ADBank:
            return {type, E_ReddotType::BankGroup};
        case E_ReddotType::ThemePass:
            return {type, E_ReddotType::ThemeSelect};
        case E_ReddotType::SeasonPass_Misson:
            return {type, E_ReddotType::SeasonPass};
        default:
            return {type};
    }
}

void Draw(UIReddot& reddot, const ReddotMatchResult& result) {
    reddot.UpdateDot(result.isOn, result.amount, result.targetIndexes);
}

}  // namespace

UIExtension_Reddot::UIExtension_Reddot() : _rules(std::make_unique<ReddotRules>()) {}

UIExtension_Reddot::~UIExtension_Reddot() = default;

void UIExtension_Reddot::AddReddot(UIReddot* reddot) {
    if (!reddot || reddot->ReddotType == E_ReddotType::None) return;
    // Sweeps out badges that are gone and this one if it is already listed, so adding it twice
    // leaves one entry.
    std::erase_if(_reddots, [&](const Handle<UIReddot>& listed) { return !listed || listed.Get() == reddot; });
    _reddots.emplace_back(reddot);
    Draw(*reddot, _rules->Evaluate(reddot->ReddotType));
}

void UIExtension_Reddot::GetReddotResult(E_ReddotType type, ReddotMatchResult& result) {
    result = _rules->Evaluate(type);
}

void UIExtension_Reddot::Update(E_ReddotType type) {
    const std::vector<E_ReddotType> types = WithDependant(type);
    const auto isAffected = [&](const Handle<UIReddot>& reddot) {
        return reddot && std::ranges::count(types, reddot->ReddotType) > 0;
    };
    // The rules are not run at all when no living badge shows one of these kinds.
    if (std::ranges::any_of(_reddots, isAffected)) Redraw(types);
}

void UIExtension_Reddot::UpdateAll() {
    Redraw(EnumValues<E_ReddotType>());
}

void UIExtension_Reddot::UpdateOnGoodsUpdate() {
    Update(E_ReddotType::Upgrade_Main);
    Update(E_ReddotType::Upgrade_Season);
}

void UIExtension_Reddot::UpdateOnStageUpdate() {
    // Upgrades are unlocked by stage number, so a new stage can change the same badges as a change
    // of goods.
    UpdateOnGoodsUpdate();
}

void UIExtension_Reddot::CleanOnSceneChange() {
    _reddots.clear();
}

void UIExtension_Reddot::Redraw(const std::vector<E_ReddotType>& types) {
    // Each kind is evaluated once, before any badge is drawn, and all badges of that kind share
    // the result.
    OrderedMap<E_ReddotType, ReddotMatchResult> results;
    for (E_ReddotType type : types) {
        if (type != E_ReddotType::None) results.emplace(type, _rules->Evaluate(type));
    }
    // Over a copy, since showing a badge runs its components' hooks.
    for (const Handle<UIReddot>& reddot : std::vector(_reddots)) {
        // The handle is tested again for each badge, because drawing an earlier one may have
        // destroyed it.
        if (const ReddotMatchResult* result = reddot ? results.TryGet(reddot->ReddotType) : nullptr)
            Draw(*reddot, *result);
    }
}
