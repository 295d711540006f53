#pragma once

#include "engine/core/OrderedMap.h"
#include "ui/framework/widgets/BaseElements.h"
#include "ui/framework/widgets/UIList.h"

class Slider;
struct Table_SeasonPassCtrl_Data;
struct Table_ThemeList_Data;

// One restaurant in the theme list: its picture, its name and how many of its pass's free rewards have been taken. It
// is locked until the player has reached it.
class ThemeElements : public BaseElements, public IUIListItem {
    COMPONENT(ThemeElements)

public:
    using Passes = OrderedMap<int, const Table_SeasonPassCtrl_Data*>;
    using TapAction = std::function<void(const Table_SeasonPassCtrl_Data*)>;

    // Changes nothing for a theme that has no pass.
    void SetUI(const Passes& passes, const Table_ThemeList_Data* row, TapAction onTap);

private:
    Task<> LoadPicture(std::string key, int themeNumber);

    Handle<Image> themeIcon;
    Handle<Slider> progress;
    Handle<UIText> nameText;
    Handle<UIText> progressText;
    Handle<Node> lockObject;
    const Table_SeasonPassCtrl_Data* _data = nullptr;
};
