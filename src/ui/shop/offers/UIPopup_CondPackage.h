#pragma once

#include "app/CommonPool.h"
#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/PackageItem.h"

struct Table_CondPackage_Data;

// An offer that runs for a while after its condition was met. Each offer has a prefab of its own, and the digits in the
// prefab's name are its row.
//
// Open parameter: "IsFirstOpen" (bool), which starts the offer's clock and marks it as new.
class UIPopup_CondPackage : public UIPopup {
    COMPONENT(UIPopup_CondPackage)

public:
    const Table_CondPackage_Data* Data() const { return _data; }

protected:
    void OnUIInit() override;
    void OnUIOpen() override;

private:
    int ExtractIndex() const;
    void SetNewMark(bool isNew) const;
    void SetTime();
    void SetPackageElem();
    void SetPurchaseButton();
    void OnPurchaseSuccess() {}
    Routine ITimeProcess(int seconds);

    Handle<UIText> _timeText;
    Handle<Node> _packageElemParent;
    Handle<UIButton> _purchaseButton;
    CommonPool<PackageItem> _packageItemPool;
    const Table_CondPackage_Data* _data = nullptr;
    PackageRows _cachedPackageData;
    Task<> _countdown;
};
