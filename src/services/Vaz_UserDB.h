#pragma once

#include "services/VazBase.h"
#include "services/backends/IDocumentStore.h"
#include "userdata/StoredPart.h"

// Moves the player's save between the device and the signed-in user's cloud document. It never merges, and never
// changes the device's data: the caller decides which copy wins. Each request shows the small loading indicator until
// its reply. Callbacks may be empty; Bind them.
class Vaz_UserDB : public VazBase<Vaz_UserDB> {
public:
    static constexpr const char* NAME = "Vaz_UserDB";

    NESTED_ENUM(FailException, int32_t, Error, NoAuth, NoServerData);
    using OnFailed = std::function<void(FailException)>;

    void Init();

    // Gives a text for every stored part, by its preference key; it is empty where the document has none. The texts are
    // unchecked.
    Task<> LoadUserData(std::function<void(UserDataTexts)> onLoadSuccess, OnFailed onLoadFailed);
    // Replaces the whole document.
    void SaveUserData(Action onSaveSuccess, OnFailed onSaveFailed);
    void DeleteUserData(std::string userId, Action onDeleteSuccess, OnFailed onDeleteFailed);

    std::string GetSaveUID() const;
    UserDataTexts GetSaveData() const;
    static std::string GetCollectionName();
    static std::string GetLiveCollectionName() { return "users"; }
    static std::optional<std::string> SerializeUserData(const DocumentFields& fields, const std::string& cloudField);

private:
    Task<> AwaitWrite(Task<bool> request, Action onSuccess, OnFailed onFailed);

    Handle<IDocumentStore> db;
};
