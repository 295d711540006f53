/*
 * Builds the start-up chain: the root object, then the platform services, then the managers as
 * children of the root. Each step is awaited before the next begins, so a manager can rely on
 * those listed before it but not on those after.
 */
#include "app/ManagerRoot.h"

#include "app/EffectManager.h"
#include "app/PlayerPrefsManager.h"
#include "app/ResourceManager.h"
#include "app/SceneMoveManager.h"
#include "app/SoundManager.h"
#include "app/TimeManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_AD.h"
#include "services/Vaz_Auth.h"
#include "services/Vaz_Cloud.h"
#include "services/Vaz_Log.h"
#include "services/Vaz_UserDB.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/purchase/PackageReciveManager.h"
#include "userdata/UserDataManager.h"

Task<> ManagerRoot::Load() {
    Inst = MakeSingletonObject<ManagerRoot>("AppRoot", true);
    Util::Log("[AppRoot] Set Instance: AppRoot");
    co_await Inst->LoadVaz();
    co_await Inst->LoadManagers();
}

// Only the cloud's Init is awaited, so the other services start once it has finished.
Task<> ManagerRoot::LoadVaz() {
    co_await Vaz_Cloud::Inst->Init();
    Vaz_Auth::Inst->Init();
    Vaz_AD::Inst->Init();
    Vaz_Log::Inst->Init();
    Vaz_UserDB::Inst->Init();
}

// The instance is set before Init, so that Init and the loading after it can already reach the
// manager through Inst. The manager needs no keeping across scenes of its own, because its parent,
// the root, is kept.
template <class T>
Task<> ManagerRoot::LoadManager(std::string name) {
    T* manager = MakeSingletonObject<T>(std::move(name), false);
    manager->GetNode()->SetParent(GetNode());
    manager->SetInstance();
    manager->Init();
    co_await manager->LoadManagerAsync();
}

// The order matters: EffectManager, for one, loads its icon prefab through ResourceManager::Inst
// as soon as it is initialised.
Task<> ManagerRoot::LoadManagers() {
    LoadTableManager();
    co_await LoadManager<SceneMoveManager>("SceneMoveManager");
    co_await LoadManager<UserDataManager>("UserDataManager");
    co_await LoadManager<PackageReciveManager>("PackageReciveManager");
    co_await LoadManager<ResourceManager>("ResourceManager");
    co_await LoadManager<UIManager>("UIManager");
    co_await LoadManager<EffectManager>("EffectManager");
    co_await LoadManager<TimeManager>("TimeManager");
    co_await LoadManager<PlayerPrefsManager>("PlayerPrefsManager");
    co_await LoadManager<SoundManager>("SoundManager");
    co_await LoadManager<TutorialManager>("TutorialManager");
}

// The table manager is only made and attached here, without the Init and loading steps that the
// others go through.
void ManagerRoot::LoadTableManager() {
    MakeSingletonObject<TableManager>("TableManager", false)->GetNode()->SetParent(GetNode());
}

// A process may run the game more than once.
void ManagerRoot::OnDestroy() {
    // Statics outlast the object, so without this the next run would begin as if already loaded.
    IsLoaded = false;
    IS_SIMULATOR = false;
}
