#pragma once

#include "app/BaseManager.h"
#include "data/tables/TableEnums.h"
#include "engine/core/DateTime.h"
#include "engine/core/Signal.h"

// The game's way to the preferences, and the keeper of two settings: frame rate and language. Whatever is written goes
// to disk at the end of its frame.
class PlayerPrefsManager : public BaseManager<PlayerPrefsManager> {
public:
    using UserLanguageChangeEvent = Action;

    E_Language CurrentLanguage = E_Language::Ko;
    Signal<> LanguageChangeEvent;

    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetDateTime(std::string_view key, DateTime value);
    DateTime GetDateTime(std::string_view key, DateTime defaultValue = {}) const;
    void RemoveKey(std::string_view key);
    void ResetAll();

    void LoadInitSettings();

    // Set applies a setting; Save also remembers it.
    void FPS_Load();
    void FPS_Set(bool isLow);
    void FPS_Save(bool isLow);

    void Language_Load();
    void Language_Set(E_Language InLanguage);
    void Language_Save(E_Language InLanguage);
    void Language_AddChangeEvent(const Object* owner, UserLanguageChangeEvent listener);
    void Language_RemoveChangeEvent(const Object* owner);
};
