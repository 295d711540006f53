#pragma once

#include <memory>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Handle.h"
#include "ui/lobby/reddot/ReddotMatchResult.h"

class ReddotRules;
class UIReddot;

// The badges of the loaded scene, and a counting rule for each kind. Whoever changes something that a badge depends on
// calls Update with its kind; the rule then runs once, however many badges share it. The screen manager owns this.
class UIExtension_Reddot {
public:
    UIExtension_Reddot();
    ~UIExtension_Reddot();

    // Draws the badge at once and keeps it up to date from then on.
    void AddReddot(UIReddot* reddot);
    void GetReddotResult(E_ReddotType type, ReddotMatchResult& result);

    // Also updates the kind that sums this one up. Evaluates nothing if neither has a badge.
    void Update(E_ReddotType type);
    void UpdateAll();
    void UpdateOnGoodsUpdate();
    void UpdateOnStageUpdate();
    void CleanOnSceneChange();

private:
    void Redraw(const std::vector<E_ReddotType>& types);

    std::unique_ptr<ReddotRules> _rules;
    std::vector<Handle<UIReddot>> _reddots;
};
