/*
 * Connects the switches and buttons of the settings popup to the services that keep or carry out
 * each choice. The listeners are attached once in OnUIInit, while OnUIOpen reads the switches and
 * the nickname afresh, so the popup shows the stored state each time. Texts that depend on the
 * language are set apart from that, in OnUpdateLanguage. Handlers that need no popup state are
 * static; those for nickname and account work on this instance.
 */
#include "ui/lobby/options/UIPopup_Main_Option.h"

#include "app/PlayerPrefsManager.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "services/Vaz_Auth.h"
#include "services/Vaz_CDN.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"

namespace {

// Indexes of texts: the version one is resolved through Util::GetDes, the others are handed to the
// toast as numbers.
constexpr int ENTER_NICKNAME_STRING = 1020;
constexpr int VERSION_STRING = 1031;
constexpr int NICKNAME_SAVED_STRING = 1131;
constexpr int NICKNAME_REFUSED_STRING = 1132;

bool IsKorean() {
    return PlayerPrefsManager::Inst->CurrentLanguage == E_Language::Ko;
}

}  // namespace

REGISTER_COMPONENT(UIPopup_Main_Option, UIPopup, _bgmSwitch, _sfxSwitch, _fpsSwitch, _langaugeButton,
                   _nicknameInputField, _nickNameConfirmButton, _nickNameChangeButton, _csButton, _accountButton,
                   _termsButton, _privacyButton, _versionText)

void UIPopup_Main_Option::OnUIInit() {
    UIPopup::OnUIInit();
    _bgmSwitch->SetSwitchAction(OnSwitch_BGM);
    _sfxSwitch->SetSwitchAction(OnSwitch_SFX);
    _fpsSwitch->SetSwitchAction(OnSwitch_FPS);
    _langaugeButton->SetListener(WhileOpened(this, OnClick_Language));
    // Confirm and change share one handler, since only the state of the nickname decides which of
    // the two is visible.
    _nickNameConfirmButton->SetListener([this] { OnClick_Nickname(); });
    _nickNameChangeButton->SetListener([this] { OnClick_Nickname(); });
    _accountButton->SetListener(WhileOpened(this, [this] { OnClick_Account(); }));
    _csButton->SetListener(OnClick_CS);
    _termsButton->SetListener(OnClick_Terms);
    _privacyButton->SetListener(OnClick_Privacy);
}

void UIPopup_Main_Option::OnUIOpen() {
    // The switches say "sound on" while the manager stores "muted", hence the negation here and in
    // the two sound handlers.
    _bgmSwitch->Set(!SoundManager::Inst->IsBGMMuted());
    _sfxSwitch->Set(!SoundManager::Inst->IsSFXMuted());
    // Only a stored 1 shows as on. The switch stands for the low frame rate, so on means fewer
    // frames.
    _fpsSwitch->Set(PlayerPrefsManager::Inst->GetInt("LowFPS") == 1);
    RefreshNickname();
}

void UIPopup_Main_Option::OnUpdateLanguage() {
    const int languageName = TableUtil::GetLanguageDesIndex(PlayerPrefsManager::Inst->CurrentLanguage);
    _langaugeButton->ButtonText()->SetString(Util::GetDes(languageName));
    // The translated text is a pattern that takes the app version first and the CDN version
    // second.
    _versionText->SetString(Format(Util::GetDes(VERSION_STRING), Platform::Get().GetDevice().AppVersion(),
                                   Vaz_CDN::Inst->GetCurrentVerString()));
}

void UIPopup_Main_Option::RefreshNickname() {
    const std::string nickname = UserDataManager::Inst->Account->GetNickname();
    _nicknameInputField->SetText(nickname);
    // Exactly one of the two buttons is active: confirm while there is no nickname yet, change
    // once there is one.
    _nickNameConfirmButton->SetActive(nickname.empty());
    _nickNameChangeButton->SetActive(!nickname.empty());
}

void UIPopup_Main_Option::OnSwitch_BGM(bool isOn) {
    SoundManager::Inst->MuteBGM(!isOn);
}

void UIPopup_Main_Option::OnSwitch_SFX(bool isOn) {
    SoundManager::Inst->MuteSFX(!isOn);
}

void UIPopup_Main_Option::OnSwitch_FPS(bool isOn) {
    PlayerPrefsManager::Inst->FPS_Save(isOn);
}

void UIPopup_Main_Option::OnClick_Nickname() {
    const std::string& typed = _nicknameInputField->GetText();
    // An empty field only brings up the hint and never reaches the account.
    if (typed.empty()) return UIManager::Inst->ShowToastMessage(ENTER_NICKNAME_STRING);

    const bool isAccepted = UserDataManager::Inst->Account->ChangeNickname(typed);
    UIManager::Inst->ShowToastMessage(isAccepted ? NICKNAME_SAVED_STRING : NICKNAME_REFUSED_STRING);
    // Runs after a refusal too, so the field goes back to the nickname the account holds instead
    // of keeping the refused text.
    RefreshNickname();
}

void UIPopup_Main_Option::OnClick_Language() {
    UIManager::Inst->ShowPopupUI("UI_Popup_Main_Language", E_UIDir::Main);
}

void UIPopup_Main_Option::OnClick_Account() {
    if (Vaz_Auth::Inst->IsLoggedIn()) {
        // When logged in, this popup makes way for the account popup. Otherwise it stays open
        // beneath the login popup and hands over an action that closes it, under the key
        // "OnLoginSuccess".
        CloseUI();
        UIManager::Inst->ShowPopupUI("UI_Popup_Main_Account", E_UIDir::Main);
    } else {
        const Action close = Bind(this, [this] { CloseUI(); });
        UIManager::Inst->ShowPopupUI("UI_Popup_Main_AccountLogin", E_UIDir::Main, {{"OnLoginSuccess", close}});
    }
}

void UIPopup_Main_Option::OnClick_Terms() {
    Util::URL(IsKorean() ? Settings::Current.termsUrlKorean : Settings::Current.termsUrl);
}

void UIPopup_Main_Option::OnClick_Privacy() {
    Util::URL(IsKorean() ? Settings::Current.privacyUrlKorean : Settings::Current.privacyUrl);
}

void UIPopup_Main_Option::OnClick_CS() {
    const Device& device = Platform::Get().GetDevice();
    // The message opens with a prompt to write below it, followed by the device, user and version
    // details that support gets along with the text.
    const std::string body = fmt::format(
        "이 곳에 내용을 작성해주세요.\n\n\n\n_______\n\n\n"
        "Device Model : {}\nDevice OS : {}\nUID : {}\nGame Version : {}\nCDN Version : {}\n\n\n_______",
        device.Model(), device.OperatingSystem(), Vaz_Auth::Inst->GetUID(), device.AppVersion(),
        Vaz_CDN::Inst->GetCurrentVerString());
    // Subject and body contain spaces, line breaks and Korean letters, which cannot stand raw in a
    // mailto link, so both are escaped.
    Util::URL(fmt::format("mailto:{}?subject={}&body={}", Settings::Current.supportEmail,
                          Util::EscapeURL("Pairfait / 고객 문의"), Util::EscapeURL(body)));
}
