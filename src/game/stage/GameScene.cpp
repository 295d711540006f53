/*
 * Takes a stage from loading to exit. LoadSceneAsync reads the parameters, loads the shared
 * overlay and resets the game; OnSceneOpen then starts it, and RestartGame repeats the reset and
 * the start. The game state ties the parts together: listeners hear of its changes, and the
 * routine handler steps its waiting timers only in RUN. Without stage data, both the reset and the
 * start return early.
 */
#include "game/stage/GameScene.h"

#include "app/ManagerRoot.h"
#include "app/ResourceManager.h"
#include "app/SoundManager.h"
#include "data/TableManager.h"
#include "game/board/GameField.h"
#include "game/board/GameFieldInput.h"
#include "game/kitchen/BoostHandler.h"
#include "game/kitchen/ComboHandler.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/stage/GameData.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/StageAnalytics.h"
#include "game/stage/StageProcess.h"
#include "game/stage/UI_Stencil.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/boosts/UIOverlay_GameManualBoost.h"

REGISTER_COMPONENT(GameScene, SceneRoot, _input)

GameScene::GameScene()
    : Routine(std::make_unique<GameRoutineHandler>([this] { return _gameState == E_GameState::RUN; })),
      Data(std::make_unique<GameData>()),
      StageModule(std::make_unique<StageProcess>()),
      Effect(std::make_unique<GameEffectHandler>()),
      Boost(std::make_unique<BoostHandler>()),
      Combo(std::make_unique<ComboHandler>()) {}

GameScene::~GameScene() = default;

void GameScene::Init() {
    _input->Init();
}

Task<bool> GameScene::LoadSceneAsync() {
    // Must run before ResetGame, which looks up the stage by the index set here.
    OpenParam();
    SetTestSettings();
    co_await LoadCommonUseResources();
    co_await ResetGame();
    co_await Effect->LoadOnSceneOpen();
    co_return true;
}

void GameScene::OpenParam() {
    // A missing parameter leaves the index as it was.
    if (int stageIndex = 0; TryGetParam("StageIndex", stageIndex)) _stageIndex = stageIndex;
    if (std::vector<int> boosts; TryGetParam("AutoBoostItems", boosts)) Boost->ReserveAutoBoost(boosts);
}

void GameScene::SetTestSettings() {
    // Above popups, so that the developer's buttons stay at hand whatever the stage shows.
    if (ManagerRoot::IsCheat() && !ManagerRoot::IS_SIMULATOR)
        UIManager::Inst->ShowOverlayUI("UI_Base_Game_Test", E_UIDir::Test);
    ManagerRoot::Inst->LoadGameType();
}

Task<> GameScene::LoadCommonUseResources() {
    GameStencilUI = co_await UIManager::Inst->ShowOverlayUI<UIOverlay_GameManualBoost>("UI_Overlay_Game_ManualBoost",
                                                                                       E_UIDir::Game);
    // Opened once to create it and closed at once; ShowInGameStencil reuses it later.
    if (GameStencilUI) GameStencilUI->CloseUI(false);
}

Task<> GameScene::ResetGame() {
    StageRewards.clear();
    StageData = TableManager::Stage->Require(_stageIndex);
    if (!StageData) co_return;

    StageModule->ResetModule(GetCurrentGameType(), StageData->StageDifficult);
    // The theme comes from StageData, and Field->OnReset below needs the field that is loaded
    // here.
    co_await LoadGameField();

    SetGameState(E_GameState::RESET);
    Data->ResetData(StageData);
    // On a restart, timers of the last round may still be listed; they must not run on into the
    // new one.
    Routine->StopAllGameRoutine();
    Combo->ResetCombo();
    Boost->ResetBoost();
    Field->OnReset();
    co_await StageModule->SetStage();
}

Task<> GameScene::LoadGameField() {
    const int theme = StageData->Theme;
    // A stage of the same theme keeps its field, which ResetGame then only resets.
    if (Field && Field->Theme == theme) co_return;
    // The member is cleared before the node is destroyed, so it does not point to the old field
    // during the load that follows.
    if (Field) std::exchange(Field, nullptr)->GetNode()->Destroy();

    Field = co_await ResourceManager::Inst->GetPrefabAsset<GameField>(fmt::format("Field/Base/Field_Game_{0}", theme),
                                                                      GetNode());
    if (Field) co_await Field->Init(theme);
}

void GameScene::OnSceneOpen() {
    StartGame();
    SoundManager::Inst->OnLoaded(Bind(this, [] { SoundManager::Inst->PlayBGM("bgm_main"); }));
}

void GameScene::StartGame() {
    if (!StageData) return;
    SetGameState(E_GameState::START);
    Field->OnStageStart();
    StageModule->StartGame();
}

Task<> GameScene::RestartGame() {
    UIManager::Inst->CloseAllPopups(false);
    UIManager::ShowLoading();
    co_await ResetGame();
    UIManager::CloseLoading();
    StartGame();
}

void GameScene::ExitGameScene(Params params) {
    // Calls made when the game is not the current scene are ignored.
    if (SceneMoveManager::CurrentScene != SceneMoveManager::E_SceneType::Game) return;
    params.Set("GameType", GetCurrentGameType());
    params.Set("StageRewards", StageRewards);
    SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Main, std::move(params));
}

// Setting the current state again tells nobody. If the first of three listeners answers START by
// setting RUN, the nested call passes RUN on to the three, and the outer loop stops, so the other
// two never hear START.
void GameScene::SetGameState(E_GameState state) {
    if (state == _gameState) return;
    _gameState = state;

    // A listener may add another, or set a newer state, of which all have then been told.
    for (size_t i = 0; i < _stateListeners.size() && _gameState == state; ++i) {
        if (IGameStateListener* listener = _stateListeners[i]) listener->OnGameStageChange(state);
    }
    if (StageData) StageAnalytics::OnStateChange(*StageData, GetCurrentGameType(), state);
}

void GameScene::Resume() {
    // Only a paused game resumes; in another state, such as RESET, the call must not force RUN.
    if (_gameState == E_GameState::PAUSE) SetGameState(E_GameState::RUN);
}

// Null and repeated listeners are ignored. A new one is told the current state at once, so it need
// not be added before the game starts.
void GameScene::AddStateListeners(IGameStateListener* listener) {
    const auto isSame = [listener](IGameStateListener* listed) { return listed == listener; };
    if (!listener || std::ranges::any_of(_stateListeners, isSame)) return;
    _stateListeners.push_back(listener);
    listener->OnGameStageChange(_gameState);
}

E_GameType GameScene::GetCurrentGameType() const {
    // Before the first reset there is no StageData, so the row is looked up by index; a missing
    // stage or theme gives None.
    const Table_Stage_Data* stage = StageData ? StageData : TableManager::Stage->Find(_stageIndex);
    const Table_Theme_Data* theme = stage ? TableManager::Theme->Find(stage->Theme) : nullptr;
    return theme ? theme->Type : E_GameType::None;
}

int GameScene::GetStageIndex() const {
    return StageData ? StageData->Index : 0;
}

void GameScene::SetTopUI(UIBase* screen) {
    TopUI = screen;
}

void GameScene::ChangeTopUILayer(int layer) {
    if (TopUI) TopUI->ChangeLayer(layer);
}

void GameScene::ShowInGameStencil(E_InGameStencilLayer layer, Vec2 position, Vec2 size,
                                  const std::function<void(UIOverlay_GameManualBoost*)>& onShown) {
    if (!GameStencilUI) return;
    GameStencilUI->OpenUI({{"Layer", layer}});

    Vec2 canvasSize;
    // Only the size is converted to canvas units; the position is passed on as given.
    UIManager::Inst->TryGetWorldSizeToCanvasSize(E_UICanvas::UI, size, canvasSize);
    GameStencilUI->Stencil()->SetSize(position, canvasSize);
    Invoke(onShown, GameStencilUI.Get());
}

void GameScene::CloseInGameStencil() {
    if (GameStencilUI) GameStencilUI->CloseUI();
}
