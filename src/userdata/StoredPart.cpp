/*
 * Moves one record's text between the preferences and the derived class, which parses it in Read
 * and writes it in GetSaveData. Loading sets the key, without which Save writes nothing, and then
 * joins the manager's events, through which later deletes, saves and replacements of the whole
 * save arrive.
 */
#include "userdata/StoredPart.h"

#include "app/ManagerRoot.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "userdata/GameCalls.h"
#include "userdata/UserDataManager.h"
#include "userdata/records/RecordError.h"

namespace {

Preferences& Store() {
    return Platform::Get().GetPreferences();
}

}  // namespace

Task<> StoredPart::LoadAsync(std::string key) {
    _userDataName = std::move(key);
    const std::string text = Store().GetString(_userDataName);
    if (!Parse(text)) {
        Log::Error("[UserDataManager] The saved \"{}\" is unreadable and starts anew: {}", _userDataName,
                   FindProblem(text));
        // The next Save overwrites the main key, so the text is copied aside first.
        Store().SetString(_userDataName + UNREADABLE_SUFFIX, text);
    }

    UserDataManager& manager = *UserDataManager::Inst;
    manager.DeleteAllEvent.Subscribe(this, [this] { Delete(); });
    manager.SaveAllEvent.Subscribe(this, [this] { Save(); });
    manager.ParseAllEvent.Subscribe(this, [this](const UserDataTexts& texts) { ParseFromDictionary(texts); });
    co_return;
}

void StoredPart::Save() {
    if (IsStored()) Store().SetString(_userDataName, GetSaveData());
}

void StoredPart::SaveAndRefresh(E_ReddotType badge) {
    Save();
    GameCalls::RefreshBadge(badge);
}

void StoredPart::Delete() {
    if (IsStored()) {
        Store().DeleteKey(_userDataName);
        Store().DeleteKey(_userDataName + UNREADABLE_SUFFIX);
    }
    // An empty text reads as a new record, so the memory is reset even when nothing is stored.
    Read({});
}

bool StoredPart::Parse(std::string_view text) {
    try {
        // Only RecordError counts as unreadable; any other exception passes on to the caller.
        Read(text);
        return true;
    } catch (const RecordError&) {
        return false;
    }
}

bool StoredPart::ParseFromDictionary(const std::string& key, const UserDataTexts& texts) {
    const std::string* text = texts.TryGet(key);
    // A key that is absent from the texts resets the record instead of leaving it as it was.
    return Parse(text ? std::string_view(*text) : std::string_view());
}

bool StoredPart::IsStored() const {
    return !ManagerRoot::IS_SIMULATOR && !_userDataName.empty();
}
