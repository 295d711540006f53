#pragma once

#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIList.h"

struct Table_ThemeList_Data;

// A promotion tile. A tap opens its web link, and the first on this installation is thanked with gems.
class InhouseElements : public Component, public IUIListItem {
    COMPONENT(InhouseElements)

public:
    void SetUI(const Table_ThemeList_Data* row);

private:
    Task<> LoadPicture(std::string key);
    void OnClick();

    Handle<Image> bg;
    Handle<UIButton> button;
    Handle<UIText> nameText;
    std::string inhousekey;
    const Table_ThemeList_Data* _data = nullptr;
};
