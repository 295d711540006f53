/*
 * Fills the tab's two lists from the theme table on opening. A tapped restaurant opens its pass in
 * a popup, and that popup's callback fills the restaurant list again, so the counts follow what
 * was taken there.
 */
#include "ui/lobby/themes/UIBase_Main_Theme.h"

#include "data/TableUtil.h"
#include "ui/framework/UIManager.h"

REGISTER_COMPONENT(UIBase_Main_Theme, UIBase, themeElements, inhouseElements, Optional(InhouseImage),
                   Optional(InhouseButton))

void UIBase_Main_Theme::OnUIOpen() {
    SetThemeUI();
    SetInhouseUI();
}

void UIBase_Main_Theme::SetThemeUI() {
    const auto passes = TableUtil::GetSeasonPassCtrlData(E_SeasonCondition::Theme);
    const auto themes = TableUtil::GetThemeList(E_ThemeList::Theme);
    const auto openPass = [this](const Table_SeasonPassCtrl_Data* pass) {
        UIManager::Inst->ShowPopupUI("UI_Popup_ThemePass", E_UIDir::Main, {{"SeasonPassCtrlData", pass}},
                                     Bind(this, [this] { SetThemeUI(); }));
    };
    // The fill callback borrows these locals and is good only during this call, but each row gets
    // its own copy of openPass.
    themeElements.Set(static_cast<int>(themes.size()),
                      [&](int i, ThemeElements* row) { row->SetUI(passes, themes[i], openPass); });
}

void UIBase_Main_Theme::SetInhouseUI() {
    const auto promotions = TableUtil::GetThemeList(E_ThemeList::Inhouse);
    inhouseElements.Set(static_cast<int>(promotions.size()),
                        [&](int i, InhouseElements* tile) { tile->SetUI(promotions[i]); });
}
