/*
 * Reads, replaces and deletes one document per user, whose key is the user's id. Each request
 * first checks what it needs and fails at once if that is lacking; otherwise it waits for the
 * store through AwaitReply and then calls one of its two callbacks. Save and delete share
 * AwaitWrite for this, while load also turns the document's fields into texts under their local
 * keys. Init must come first, because without `db` every request fails.
 */
#include "services/Vaz_UserDB.h"

#include "app/EditorUtil.h"
#include "services/AwaitReply.h"
#include "services/Vaz_Auth.h"
#include "services/Vaz_Cloud.h"
#include "services/backends/Backends.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"

void Vaz_UserDB::Init() {
    // `db` is set only if Vaz_Cloud has its Auth at this moment, so the cloud must be set up
    // first. Otherwise `db` stays null and the requests answer Error.
    if (Vaz_Cloud::Inst->Auth()) db = Backends::Inst->Documents.get();
}

Task<> Vaz_UserDB::LoadUserData(std::function<void(UserDataTexts)> onLoadSuccess, OnFailed onLoadFailed) {
    const std::string userId = GetSaveUID();
    // Both checks come before the loading indicator is shown, so these early exits have nothing to
    // close.
    if (userId.empty()) co_return Invoke(onLoadFailed, FailException::NoAuth);
    if (!db) co_return Invoke(onLoadFailed, FailException::Error);

    UIManager::ShowSmallLoading();
    // If AwaitReply gives nothing, a default Snapshot stands in, and its status decides the
    // outcome below like that of a real one.
    const IDocumentStore::Snapshot document =
        (co_await AwaitReply(*this, db->Get(GetCollectionName(), userId))).value_or(IDocumentStore::Snapshot{});
    // Closed before any callback runs, so a callback that starts another request opens an
    // indicator of its own.
    UIManager::CloseSmallLoading();

    using Status = IDocumentStore::Snapshot::Status;
    // A failed read and a missing document are kept apart, so that the caller can tell an error
    // from a user who has no save in the cloud.
    if (document.status == Status::Failed) co_return Invoke(onLoadFailed, FailException::Error);
    if (document.status == Status::Missing) co_return Invoke(onLoadFailed, FailException::NoServerData);

    UserDataTexts texts;
    for (const auto& [localKey, cloudField] : UserDataManager::Inst->GetLocalAndServerKeyPair()) {
        // Every pair gets an entry, even when the document lacks its field, so the caller finds
        // all the local keys.
        texts[localKey] = SerializeUserData(document.fields, cloudField).value_or("");
    }
    Invoke(onLoadSuccess, std::move(texts));
}

void Vaz_UserDB::SaveUserData(Action onSaveSuccess, OnFailed onSaveFailed) {
    const std::string userId = GetSaveUID();
    UserDataTexts fields = GetSaveData();
    if (userId.empty()) return Invoke(onSaveFailed, FailException::NoAuth);
    // An empty save is refused, because Set replaces the whole document and would wipe the stored
    // one. With no user either, NoAuth is the answer, as it is tested first.
    if (fields.empty() || !db) return Invoke(onSaveFailed, FailException::Error);
    AwaitWrite(db->Set(GetCollectionName(), userId, std::move(fields)), std::move(onSaveSuccess),
               std::move(onSaveFailed));
}

// The id comes from the caller and not from GetSaveUID, so the deletion doesn't depend on who is
// signed in when it is called.
void Vaz_UserDB::DeleteUserData(std::string userId, Action onDeleteSuccess, OnFailed onDeleteFailed) {
    if (!db) return Invoke(onDeleteFailed, FailException::Error);
    AwaitWrite(db->Delete(GetCollectionName(), std::move(userId)), std::move(onDeleteSuccess),
               std::move(onDeleteFailed));
}

// A refused write and one that gets no reply look the same to the caller: both give Error.
Task<> Vaz_UserDB::AwaitWrite(Task<bool> request, Action onSuccess, OnFailed onFailed) {
    UIManager::ShowSmallLoading();
    const bool isDone = (co_await AwaitReply(*this, std::move(request))).value_or(false);
    UIManager::CloseSmallLoading();
    if (isDone) {
        Invoke(onSuccess);
    } else {
        Invoke(onFailed, FailException::Error);
    }
}

std::string Vaz_UserDB::GetSaveUID() const {
    return Vaz_Auth::Inst->GetUID();
}

UserDataTexts Vaz_UserDB::GetSaveData() const {
    return UserDataManager::Inst->GetCloudSaveData();
}

std::string Vaz_UserDB::GetCollectionName() {
    // Debug builds keep their saves in a collection of their own, apart from the players'
    // documents.
    return Debug::isDebugBuild() ? "users_dev" : GetLiveCollectionName();
}

// Gives nullopt for a field that isn't there, which differs from a field that holds an empty text.
std::optional<std::string> Vaz_UserDB::SerializeUserData(const DocumentFields& fields, const std::string& cloudField) {
    const std::string* text = fields.TryGet(cloudField);
    return text ? std::optional(*text) : std::nullopt;
}
