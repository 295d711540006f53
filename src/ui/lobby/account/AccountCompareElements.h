#pragma once

#include "ui/framework/widgets/BaseElements.h"

class UserData_Account;
class UserData_Goods;

// One of the two saves that the comparison popup offers: its level, gems, coins and date.
class AccountCompareElements : public BaseElements {
    COMPONENT(AccountCompareElements)

public:
    // The parts are read during Set and not kept.
    struct CompareDataGroup {
        const UserData_Account* Account = nullptr;
        const UserData_Goods* Goods = nullptr;
        std::string SavedTime;
    };

    void Set(const CompareDataGroup& save, Action onClick);

private:
    Handle<UIText> _levelText;
    Handle<UIText> _gemText;
    Handle<UIText> _coinText;
    Handle<UIText> _lastSaveText;
};
