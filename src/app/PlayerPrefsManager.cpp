/*
 * Passes reads and writes on to the platform's preference store, and applies the frame rate and
 * language kept there. LoadInitSettings starts both: each Load reads the stored value, settles on
 * a fallback and hands the result to the matching Set, which changes the running game without
 * writing anything. Each Save writes first and then calls the same Set, so both routes apply a
 * setting in the same way.
 */
#include "app/PlayerPrefsManager.h"

#include "app/Util.h"
#include "data/DefineUtil.h"
#include "engine/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "ui/framework/UIManager.h"

namespace {

constexpr int LOW_FRAME_RATE = 30;
constexpr int NORMAL_FRAME_RATE = 60;

Preferences& Store() {
    return Platform::Get().GetPreferences();
}

}  // namespace

bool PlayerPrefsManager::HasKey(std::string_view key) const {
    return Store().HasKey(key);
}

void PlayerPrefsManager::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

int PlayerPrefsManager::GetInt(std::string_view key, int defaultValue) const {
    return Store().GetInt(key, defaultValue);
}

void PlayerPrefsManager::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

float PlayerPrefsManager::GetFloat(std::string_view key, float defaultValue) const {
    return Store().GetFloat(key, defaultValue);
}

void PlayerPrefsManager::SetString(std::string_view key, std::string value) {
    Store().SetString(key, std::move(value));
}

std::string PlayerPrefsManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefsManager::SetDateTime(std::string_view key, DateTime value) {
    SetString(key, value.ToString());
}

DateTime PlayerPrefsManager::GetDateTime(std::string_view key, DateTime defaultValue) const {
    // Text that does not parse as a date gives the caller's default instead of an error.
    return DateTime::ParseExact(GetString(key)).value_or(defaultValue);
}

void PlayerPrefsManager::RemoveKey(std::string_view key) {
    Store().DeleteKey(key);
}

void PlayerPrefsManager::ResetAll() {
    Store().DeleteAll();
}

void PlayerPrefsManager::LoadInitSettings() {
    FPS_Load();
    Language_Load();
}

void PlayerPrefsManager::FPS_Load() {
    // A key that was never written reads as 0, which selects 60 frames per second; any other
    // number selects 30.
    FPS_Set(GetInt(DefineUtil::PLAYERPREFS_LOW_FPS) != 0);
}

void PlayerPrefsManager::FPS_Set(bool isLow) {
    Engine::Get().SetTargetFrameRate(isLow ? LOW_FRAME_RATE : NORMAL_FRAME_RATE);
}

void PlayerPrefsManager::FPS_Save(bool isLow) {
    SetInt(DefineUtil::PLAYERPREFS_LOW_FPS, isLow);
    FPS_Set(isLow);
}

void PlayerPrefsManager::Language_Load() {
    // The device's language counts only while no stored name parses as a language.
    const E_Language language = ParseEnum<E_Language>(GetString(DefineUtil::PLAYERPREFS_Language))
                                    .value_or(Util::ConvertToELanguage(Platform::Get().GetDevice().Language()));

    // Thai is not on offer. A stored choice of it is kept, should it be again.
    Language_Set(language == E_Language::th ? E_Language::En : language);
}

void PlayerPrefsManager::Language_Set(E_Language InLanguage) {
    // Assigned before the two calls below, so that the UI and the listeners find the new language
    // when they read it. UIManager must exist by now.
    CurrentLanguage = InLanguage;
    UIManager::Inst->UpdateLanguage();
    LanguageChangeEvent.Raise();
}

void PlayerPrefsManager::Language_Save(E_Language InLanguage) {
    // Stored by name, the form that Language_Load parses; renaming an enum member would lose the
    // choice of players who had it.
    SetString(DefineUtil::PLAYERPREFS_Language, EnumName(InLanguage));
    Language_Set(InLanguage);
}

void PlayerPrefsManager::Language_AddChangeEvent(const Object* owner, UserLanguageChangeEvent listener) {
    LanguageChangeEvent.Subscribe(owner, std::move(listener));
}

void PlayerPrefsManager::Language_RemoveChangeEvent(const Object* owner) {
    LanguageChangeEvent.Unsubscribe(owner);
}
