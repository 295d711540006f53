#pragma once

#include "app/CommonPool.h"
#include "data/tables/TableEnums.h"
#include "ui/framework/UIPopup.h"

// Lists the languages on offer, each under its own name, and applies the one that is tapped.
class UIPopup_Main_Language : public UIPopup {
    COMPONENT(UIPopup_Main_Language)

public:
    // In the list's order.
    static std::vector<E_Language> Offered();
    // As the list shows it, in the language itself.
    static std::string NameOf(E_Language language);

private:
    struct LanguageButton {
        E_Language Language;
        Handle<UIButton> Button;
    };

    void OnUIInit() override;
    void OnUIOpen() override { RefreshAllButtons(); }

    void SetAllButtons();
    void RefreshAllButtons();
    void OnClick_ChangeLanguage(E_Language language);

    Handle<UIButton> _baseButton;
    E_ButtonColor _defaultButtonColor = E_ButtonColor::NONE;
    E_ButtonColor _selectedButtonColor = E_ButtonColor::NONE;
    std::vector<LanguageButton> _languageButtons;
    CommonPool<UIButton> _buttonPool;
};
