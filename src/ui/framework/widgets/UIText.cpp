/*
 * Shows a row of the string table in the current language. Enabling starts a coroutine that waits
 * until the managers are loaded, subscribes to language changes and does the first update. An
 * index of 0 marks plain text, which the updates leave alone.
 */
#include "ui/framework/widgets/UIText.h"

#include "app/ColorManager.h"
#include "app/ManagerRoot.h"
#include "app/PlayerPrefsManager.h"
#include "app/Util.h"
#include "data/TableManager.h"

REGISTER_COMPONENT(UIText, Text, _stringIndex)

void UIText::SetString(std::string text) {
    SetText(std::move(text));
    // Without this the next language change would replace the text.
    _stringIndex = 0;
}

void UIText::UpdateText() {
    if (!IsLocalize()) return;
    StringData = TableManager::String->Find(_stringIndex);
    SetText(GetString(PlayerPrefsManager::Inst->CurrentLanguage));
}

std::string UIText::GetString(E_Language language) const {
    if (!IsLocalize()) return GetText();
    const std::string text = Util::GetDes(_stringIndex, StringData, language);
    // An empty result for index 42 shows as "empty : 42", so the gap can be seen on screen.
    return text.empty() ? Format("empty : {0}", _stringIndex) : text;
}

void UIText::SetColor(E_TextColor preset) {
    _textColor = preset;
    SetColor(ColorManager::Instance->GetTextColor(preset));
}

void UIText::Check(std::vector<std::string>& problems) const {
    if (IsLocalize() && !TableManager::String->Find(_stringIndex)) {
        problems.push_back(fmt::format("there is no string {}", _stringIndex));
    }
}

void UIText::OnEnable() {
    if (!_isEventSet) StartCoroutine(BindToLanguage());
}

Routine UIText::BindToLanguage() {
    co_await Until([] { return ManagerRoot::IsLoaded; });
    PlayerPrefsManager::Inst->Language_AddChangeEvent(this, [this] { UpdateText(); });
    _isEventSet = true;
    UpdateText();
}
