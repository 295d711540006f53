#pragma once

#include "engine/core/OrderedMap.h"
#include "ui/framework/UIPopup.h"

class ScrollArea;
class UpgradeElements;
struct Table_Theme_Data;
struct Table_Upgrade_Data;

// Lists a theme's kitchen upgrades and sells their next levels. The rows keep their order for as long as it is open, so
// that none moves away under the finger. Open parameter: "ThemeIndex" (int).
class UIPopup_Upgrade : public UIPopup {
    COMPONENT(UIPopup_Upgrade)

protected:
    void OnUIOpen() override;
    void OnUIClose() override { _upgradedata = {}; }

private:
    void MakeElements(int theme);
    void RegisterTutorial();
    void Purchase(int theme, const Table_Upgrade_Data* level);

    std::vector<Handle<UpgradeElements>> upgradeElements;
    Handle<UpgradeElements> _baseElement;
    Handle<ScrollArea> _scrollArea;

    int _themeIdx = 0;
    OrderedMap<int, std::vector<const Table_Upgrade_Data*>> _upgradedata;
    const Table_Theme_Data* _themeData = nullptr;
};
