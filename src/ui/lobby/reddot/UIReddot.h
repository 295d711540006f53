#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/scene/Component.h"

class UIText;

// The small badge that says something is waiting behind a button. Once bound to a kind, the registry shows and hides
// it.
class UIReddot : public Component {
    COMPONENT(UIReddot)

public:
    static constexpr int DEFAULT_INDEX = -1;  // Shows whenever its kind is on.

    void InitDot(E_ReddotType type, int index = DEFAULT_INDEX);
    void UpdateDot(bool isOn, int amount, const std::vector<int>& targetIndexes);

    E_ReddotType ReddotType = E_ReddotType::None;
    int ReddotIndex = DEFAULT_INDEX;

private:
    Handle<UIText> _amountText;
};
