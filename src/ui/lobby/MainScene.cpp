#include "ui/lobby/MainScene.h"

#include <utility>

#include "app/EffectManager.h"
#include "app/ManagerRoot.h"
#include "app/SoundManager.h"
#include "app/TimeManager.h"
#include "data/DefineUtil.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/Engine.h"
#include "engine/canvas/Input.h"
#include "engine/render/Fonts.h"
#include "engine/scene/Assets.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/common/UIPopup_Loading.h"
#include "ui/framework/goods/EarnGoodsMessage.h"
#include "ui/lobby/ArrivalPopups.h"
#include "ui/lobby/home/UIBase_Main_Lobby.h"
#include "ui/lobby/options/UIPopup_Main_Language.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Stage.h"

namespace {

constexpr float FLY_SECONDS = 1;
constexpr float SECONDS_BEFORE_POPUPS = 1;

}  // namespace

REGISTER_COMPONENT(MainScene, SceneRoot, user_UID, skipTutorial, _nationCode)

bool MainScene::SkipTutorial() {
    return ManagerRoot::BUILD_SKIP_TUTORIAL || (EditorUtil::IsEditor() && Inst && Inst->skipTutorial);
}

void MainScene::OnAdWatchSuccess() {
    if (Inst) Inst->IsADWatched = true;
}

void MainScene::Init() {
    SceneMoveManager::CurrentScene = SceneMoveManager::E_SceneType::Main;
    if (!_staticCanvas) return;
    UIManager::SetCommonLoading(_staticCanvas->GetUI<UIPopup_Loading>("UI_Popup_Common_Loading"));
    UIManager::SetCommonSmallLoading(_staticCanvas->GetUI<UIPopup_Loading>("UI_Common_SmallLoading"));
    UIManager::ShowLoading();
}

Task<bool> MainScene::LoadSceneAsync() {
    if (!UserDataManager::Inst->Account->IsTutoStageCleared()) {
        SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game,
                                          {{"StageIndex", DefineUtil::DEFAULT_STAGE}});
        co_return false;
    }

    Assets::Preload("Shop");
    ThemeIndex = UserDataManager::Inst->Stage->GetCurrentTheme();
    // Loaded side by side, which spares the player a frame for each.
    const Task<Handle<UIBase_Main_Lobby>> lobby = UIManager::Inst->ShowBaseUI<UIBase_Main_Lobby>(
        "UI_Base_Main_Lobby", E_UIDir::Main, E_UICanvas::Field, {{"ThemeIndex", ThemeIndex}});
    const Task<Handle<UIBase>> top = UIManager::Inst->PreparePopupUI("UI_Base_Main_Top", E_UIDir::Main);
    const Task<Handle<UIBase>> bottom = UIManager::Inst->PreparePopupUI("UI_Base_Main_Bottom", E_UIDir::Main);
    const Task<Handle<UIBase>> test = UIManager::Inst->ShowBaseUI("UI_Popup_Main_Test", E_UIDir::Test, E_UICanvas::UI);
    LobbyUI = co_await lobby;
    TopUI = co_await top;
    BottomUI = co_await bottom;
    co_await test;
    // The bars open once the loading screen has gone; nobody would see the main screen's opening.
    if (LobbyUI) LobbyUI->FinishOpening();
    co_return true;
}

void MainScene::OnSceneOpen() {
    bool isDayChanged = false;
    TimeManager::Inst->CheckTimeEvent(isDayChanged);
    SoundManager::Inst->OnLoaded(Bind(this, [] { SoundManager::Inst->PlayBGM("bgm_lobby"); }));
    TutorialManager::Inst->StartTutorial("MainScene");
    ShowLobbyPopups(isDayChanged);
}

void MainScene::ShowLobbyPopups(bool isDayChanged) {
    ArrivalPopups::Queue(*this, isDayChanged);
}

// A lobby that is only waiting for the player lets the engine prepare for the screens to come.
void MainScene::OnUpdate() {
    if (!IsOpen() || !LobbyUI || Input::IsPressing() || !UIManager::Inst || UIManager::Inst->IsUILoading() ||
        UIManager::Inst->IsPopupRunning()) {
        return;
    }
    bool isBusy = false;
    UIManager::Inst->Execute([&](UIBase* screen) { isBusy = isBusy || screen->IsBusy(); });
    if (isBusy) return;
    Engine::Get().MarkQuiet();
    // The language list shows each name in its own script, and the first text in a script loads its faces, 2 to 3 ms
    // each, which would make the list's first opening drop a frame. One name a frame is shaped ahead, but not in the
    // first quiet frame, in which the renderer prepares its plain colour, and before the theme sheet is loaded, whose
    // largest step would come on top.
    if (!std::exchange(_hasBeenQuiet, true)) return;
    if (!_hasShapedNamesAhead) {
        const std::vector<E_Language> languages = UIPopup_Main_Language::Offered();
        if (_namesShapedAhead < languages.size())
            Fonts::LoadFacesFor(UIPopup_Main_Language::NameOf(languages[_namesShapedAhead++]));
        _hasShapedNamesAhead = _namesShapedAhead >= languages.size();
        return;
    }
    // The theme pass and the themes draw from one large sheet, which would make their first opening drop frames.
    if (!std::exchange(_hasAskedAhead, true)) Assets::LoadAhead("Theme");
}

Routine MainScene::SceneShowProcess() {
    OnOffAllUI(false);
    E_GameType played;
    TryGetParam("GameType", played);
    if (LobbyUI->UpdateLobbyBGStatus() && played == E_GameType::Main) co_await Seconds(LobbyUI->NewOpenShowDelay());
    OnOffAllUI(true);

    LobbyUI->MainGameBtnBubble()->ShowEffect(ShootEffects() ? FLY_SECONDS : 0);
    co_await Seconds(SECONDS_BEFORE_POPUPS);
}

void MainScene::OnOffAllUI(bool isOn) {
    LobbyUI->OnOffAllButtons(isOn);
    for (UIBase* bar : {TopUI, BottomUI}) {
        if (isOn) {
            bar->OpenUI();
        } else if (bar->IsOpened()) {
            bar->CloseUI();
        }
    }
    // The bars share the popups' layer, and the scene that was left may have asked for a popup that is open by now.
    BottomUI->GetNode()->SetAsFirstSibling();
}

bool MainScene::ShootEffects() {
    bool hasFlown = false;
    std::vector<RewardInfo> rewards;
    TryGetParam("StageRewards", rewards);
    for (const RewardInfo& reward : rewards) {
        const Table_Item_Data* item = TableManager::Item->Find(reward.ItemIndex);
        const Node* destination = TableUtil::GetGoodsFlyDestination(item);
        if (!destination) continue;
        EffectManager::Inst->ShowEarnGoods(item, LobbyUI ? LobbyUI->GetEarnGoodsStartPos() : Vec2{},
                                           destination->Position(), reward.ItemValue, {.EndJumpTime = 0});
        hasFlown = true;
    }
    if (!LobbyUI) return hasFlown;

    bool isWon = false;
    TryGetParam("IsMainGameSuccess", isWon);
    if (isWon && TutorialManager::Inst->IsClearTutorialContents(E_Content::PiggyBank)) {
        hasFlown |= LobbyUI->ShowPiggyBankEarnEffect();
    }
    if (IsADWatched && TutorialManager::Inst->IsClearTutorialContents(E_Content::AdBank)) {
        hasFlown |= LobbyUI->ShowADBankEarnEffect();
    }
    return hasFlown;
}
