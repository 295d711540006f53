#pragma once

#include "data/Enums.h"
#include "ui/framework/widgets/UIButton.h"

struct Table_CondPackage_Data;

// The lobby's button for a running condition offer: a picture for its condition and the time it has left. The prefab
// is UI/Main/Shop/CondPackageButton.
class CondPackageButton : public Component {
    COMPONENT(CondPackageButton)

public:
    UIButton* Button() const { return _button; }
    void Set(const Table_CondPackage_Data* offer);
    void SetLayer(E_CondPackage condition);

private:
    Handle<UIButton> _button;
    Handle<Node> _coinLayer;
    Handle<Node> _heartLayer;
    Handle<Node> _teaTimeLayer;
    Handle<Node> _hotDealLayer;
};
