#pragma once

#include "data/Enums.h"
#include "ui/framework/widgets/BaseElements.h"

class UIReddot;
class UIText;
struct Table_Upgrade_Data;

// The row of one upgrade group: its level in stars, what the next level changes, and that level's price or lock.
class UpgradeElements : public BaseElements {
    COMPONENT(UpgradeElements)

public:
    struct UpgradeStar {
        Handle<Node> Base;
        Handle<Node> On;

        FIELDS(Base, On);
    };

    // Told the level to buy.
    using PurchaseAction = std::function<void(const Table_Upgrade_Data*, E_Item)>;

    // 1 if the row is shown, 0 if the group has nothing on offer and the row is hidden.
    int SetElement(int theme, E_GameType gameType, const std::vector<const Table_Upgrade_Data*>& levels, int group,
                   PurchaseAction onClick);

    UIButton* GemBtn() const { return _gemBtn; }

private:
    static std::string GetSymbolValue(E_BuffType type, const std::string& value);
    static bool GetIsDescFull(E_BuffType type);
    static const Sprite* GetSymbolIcon(const Table_Upgrade_Data& level);

    void HandleMaxOrLockedState(bool isLocked);
    void SetChange(const Table_Upgrade_Data& current, const Table_Upgrade_Data& next);
    void SetPrice(int gemPrice, int coinPrice);
    void SetStars(int level, int maxLevel);
    void SetDescArea(bool isFull, bool isBeforeShown);
    void SetReddot(E_GameType gameType, int group);

    PurchaseAction _onClickCb;
    Handle<UIButton> _gemBtn;
    Handle<UIText> _upgradeText;
    Handle<Image> _iconGem;
    Handle<Image> _iconCoin;
    Handle<UIText> _textGem;
    Handle<UIText> _textCoin;
    Handle<UIText> _textMax;
    Handle<Image> _iconBefore;
    Handle<Image> _iconAfter;
    Handle<Image> _iconAfterFull;
    Handle<UIText> _textBefore;
    Handle<UIText> _textAfter;
    Handle<UIText> _textAfterFull;
    Handle<Node> _before;
    Handle<Node> _arrow;
    Handle<Node> _after;
    Handle<Node> _afterFull;
    Handle<Node> _unlock;
    Handle<UIText> _unlockText;
    std::vector<UpgradeStar> _stars;
    Handle<UIReddot> _reddot;
    int _currentLv = 0;
};
