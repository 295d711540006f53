#pragma once

#include "ui/framework/UIPopup.h"

// What the two banks share: the amount saved, as a number and as a bar with a mark where it can first be taken out.
class UIPopup_BaseBank : public UIPopup {
    COMPONENT(UIPopup_BaseBank)

public:
    struct BankItemGroup {
        Handle<Image> Icon;
        Handle<::Text> Text;
        FIELDS(Icon, Text);

        void Set(const Sprite* sprite, int amount) const;
    };

protected:
    void OnUIOpen() override { Refresh(); }

    virtual void Refresh() { RefreshBankInfo(); }
    virtual int GetAmount_Saved() const { return 0; }
    virtual int GetAmount_EnableBuy() const { return 0; }
    virtual int GetAmount_Max() const { return 1; }
    virtual const Sprite* GetIconSprite() const { return nullptr; }

    void RefreshBankInfo();

private:
    BankItemGroup _currentItem;
    Handle<Node> _barFillArea;
    Handle<Node> _barTr;
    Handle<Node> _enableBuyTr;
    BankItemGroup _barItem_EnableBuy;
    BankItemGroup _barItem_Max;
};
