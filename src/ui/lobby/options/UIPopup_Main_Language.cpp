/*
 * Builds one button per offered language from a pool when the popup is initialised, and marks the
 * current one at every opening. A tap saves the language, moves the mark and closes the popup.
 */
#include "ui/lobby/options/UIPopup_Main_Language.h"

#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/TableUtil.h"

REGISTER_COMPONENT(UIPopup_Main_Language, UIPopup, _baseButton, _defaultButtonColor, _selectedButtonColor)

void UIPopup_Main_Language::OnUIInit() {
    UIPopup::OnUIInit();
    _buttonPool.Init(_baseButton.Get());
    SetAllButtons();
}

std::vector<E_Language> UIPopup_Main_Language::Offered() {
    std::vector<E_Language> languages;
    for (const E_Language language : EnumValues<E_Language>()) {
        // Thai is the one language of the enum that is held back; the rest keep the enum's order.
        if (language != E_Language::th) languages.push_back(language);
    }
    return languages;
}

std::string UIPopup_Main_Language::NameOf(E_Language language) {
    return Util::GetDes(TableUtil::GetLanguageDesIndex(language));
}

void UIPopup_Main_Language::SetAllButtons() {
    // The list holds handles to pooled buttons, so it is emptied before they all go back to the
    // pool to be handed out again.
    _languageButtons.clear();
    _buttonPool.PushAll();
    for (const E_Language language : Offered()) {
        UIButton* button = _buttonPool.Pop();
        button->ButtonText()->SetString(NameOf(language));
        button->SetListener(WhileOpened(this, [this, language] { OnClick_ChangeLanguage(language); }));
        _languageButtons.push_back({language, button});
    }
}

void UIPopup_Main_Language::RefreshAllButtons() {
    for (const auto& [language, button] : _languageButtons) {
        const bool isCurrent = language == PlayerPrefsManager::Inst->CurrentLanguage;
        button->SetColor(isCurrent ? _selectedButtonColor : _defaultButtonColor);
        button->EnableDetailIcon(isCurrent);
    }
}

void UIPopup_Main_Language::OnClick_ChangeLanguage(E_Language language) {
    // The save comes first, since the refresh compares each button with CurrentLanguage.
    PlayerPrefsManager::Inst->Language_Save(language);
    RefreshAllButtons();
    CloseUI();
}
