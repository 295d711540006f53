/*
 * Brings up the app in the first scene of a run, then takes the scene through its load as a chain
 * of awaited steps. OnStart begins the chain; managers, tables and settings are loaded only while
 * ManagerRoot has no instance. The running load is kept in a field, so that a reload can stop it
 * and run it again over a cleared UI. Beside it, a coroutine refits the camera whenever the
 * screen's aspect changes, and the listeners are told.
 */
#include "app/BaseScene.h"

#include "app/ColorManager.h"
#include "app/ManagerRoot.h"
#include "app/PlayerPrefsManager.h"
#include "app/SoundManager.h"
#include "data/TableManager.h"
#include "data/tables/Table_Config_Setting.h"
#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_CDN.h"
#include "services/Vaz_Cloud.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/reddot/UIExtension_Reddot.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"

REGISTER_COMPONENT(SceneRoot, Component, _sceneCam, Optional(_fieldCanvas), Optional(_uiCanvas),
                   Optional(_staticCanvas), _referenceOrthographicSize, _referenceResolution)

void SceneRoot::OnStart() {
    StartScene();
}

Task<> SceneRoot::StartScene() {
    AdjustCameraSize();
    Init();
    if (!ManagerRoot::Inst) {
        co_await LoadOnInit();
        ManagerRoot::IsLoaded = true;
    }
    _loadProcess = SceneLoadProcess();
}

// The order matters: the later steps reach the managers through their instances, and a new
// account's hearts are read from the config table, so the tables come before the account.
Task<> SceneRoot::LoadOnInit() {
    co_await ManagerRoot::Load();
    UserDataManager::Inst->Goods->SetupGoodsCheckDelegate();
    co_await Load_Table();
    ColorManager::InitLocal();
    PlayerPrefsManager::Inst->LoadInitSettings();
    LoadUserAccount();
    SoundManager::Inst->InitSoundManager();
    UIManager::Inst->Reddot->UpdateAll();
}

Task<> SceneRoot::Load_Table() {
    // In the editor the CDN is not asked for tables, and the flag that it would otherwise supply
    // is simply true.
    if (EditorUtil::IsEditor()) co_return TableManager::LoadAll(true);
    co_await Vaz_CDN::Inst->LoadTableData();
    TableManager::LoadAll(Vaz_CDN::Inst->IsTableForceResources);
}

// Runs at the start and again after a reload, when the replaced data may be that of a new account.
// An account that is not on its first access keeps its hearts.
void SceneRoot::LoadUserAccount() {
    if (UserDataManager::Inst->Account->IsFirstAccess()) InitUserData();
}

void SceneRoot::InitUserData() {
    UserDataManager::Inst->Goods->SetGoods(E_Item::Heart, E_ItemFeeType::Free, E_ItemQntType::Count,
                                           TableManager::Config_Setting->MaxHeart);
}

Task<> SceneRoot::SceneLoadProcess() {
    _isOpen = false;
    UIManager::Inst->OnSceneLoadStart(_sceneCam);
    // A reload passes through here again and must not start a second watcher beside the first.
    if (!_cameraWatcher.IsRunning()) _cameraWatcher = StartCoroutine(ICameraSizeFixRoutine());
    UIManager::ShowLoading();
    if (!co_await LoadSceneAsync()) co_return;

    co_await TutorialManager::Inst->InitializeAsync();
    UIManager::Inst->OnSceneLoadEnd();
    // Stops before OnSceneOpen and before the loading popup is closed, so a scene that needs an
    // update never counts as open.
    if (!CheckAppUpdate()) co_return;

    OnSceneOpen();
    UIManager::CloseLoading();
    co_await SceneShowProcess();
    _isOpen = true;
    UIManager::Inst->OnSceneOpenEnd();
}

Task<bool> SceneRoot::LoadSceneAsync() {
    co_return true;
}

Routine SceneRoot::SceneShowProcess() {
    co_await NextFrame();
}

// Blocks only if both versions can be read and the app's own is older. With no value on the
// server, or with equal versions, the scene goes on.
bool SceneRoot::CheckAppUpdate() {
    std::string requiredText;
    if (!Vaz_Cloud::Inst->TryGetRemoteValueStr("Game_Version_Update_AOS", requiredText)) return true;

    const std::string& ownText = Platform::Get().GetDevice().AppVersion();
    const std::optional<Version> required = Version::Parse(requiredText);
    const std::optional<Version> own = Version::Parse(ownText);
    if (!required || !own) {
        // A typing mistake on the server must not lock every player out.
        Log::Warning("Cannot compare the required version \"{}\" with \"{}\": no update is asked for", requiredText,
                     ownText);
        return true;
    }
    if (*required <= *own) return true;

    UIManager::Inst->ShowStaticUI("UI_Popup_Common_VerUpdate", E_UIDir::Common, E_UILayer::UI_Overlay);
    return false;
}

Task<> SceneRoot::ReLoadScene() {
    // Stopped first, or the old load could go on with a scene whose UI is destroyed in the next
    // step.
    _loadProcess.Stop();
    UIManager::Inst->DestroyAllUI();
    SceneMoveManager::Inst->OnReloadScene();
    TutorialManager::Inst->OnUserDataReplaced();
    _loadProcess = SceneLoadProcess();
    co_await _loadProcess;
    LoadUserAccount();
}

void SceneRoot::AddCameraUpdateEvent(const Object* owner, CameraSizeUpdateDelegate listener) {
    _cameraSizeUpdateEvent.Subscribe(owner, std::move(listener));
    OnCameraSizeUpdate();
}

void SceneRoot::RemoveCameraUpdateEvent(const Object* owner) {
    _cameraSizeUpdateEvent.Unsubscribe(owner);
}

// All of the reference screen stays visible: a wider screen shows more at the sides, a taller one above and below.
void SceneRoot::AdjustCameraSize() {
    const float referenceAspect = _referenceResolution.x / _referenceResolution.y;
    _fittedAspect = Screen::Aspect();
    // With a reference of 750 x 1334 and a size of 10, a 750 x 1624 screen gives a factor of 1.217
    // and a size of 12.17. A 3:4 screen gives about 0.75, which is raised to 1, so the size stays
    // 10.
    _sceneCam->SetOrthographicSize(std::max(1.f, referenceAspect / _fittedAspect) * _referenceOrthographicSize);
    OnCameraSizeUpdate();
}

void SceneRoot::OnCameraSizeUpdate() {
    // An orthographic size is half the visible height, hence the 2: a size of 12 against 10 makes
    // 4 of extra height.
    const float extraHeight = 2 * (_sceneCam->OrthographicSize() - _referenceOrthographicSize);
    _cameraSizeUpdateEvent.Raise({extraHeight * Screen::Aspect(), extraHeight});
}

Routine SceneRoot::ICameraSizeFixRoutine() {
    for (;;) {
        // An exact comparison will do, because the fitted aspect is a stored result of this same
        // call.
        if (Screen::Aspect() != _fittedAspect) AdjustCameraSize();
        co_await NextFrame();
    }
}
