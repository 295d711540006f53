#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/BaseScene.h"
#include "data/Enums.h"
#include "data/RewardInfo.h"
#include "engine/core/Params.h"
#include "game/stage/IGameStateListener.h"

class BoostHandler;
class ComboHandler;
class GameData;
class GameEffectHandler;
class GameField;
class GameFieldInput;
class GameRoutineHandler;
class StageProcess;
class UIBase;
class UIOverlay_GameManualBoost;
struct Table_Stage_Data;

// The root of the scene in which a stage is played. It loads the theme's field, resets and starts the stage, keeps its
// state, and takes the results back to the lobby. Everything in a stage reaches everything else through `Inst`, which
// is empty in other scenes.
//
// It reads the scene parameters "StageIndex" (int) and "AutoBoostItems" (std::vector<int>), and leaves with "GameType"
// (E_GameType) and "StageRewards" (std::vector<RewardInfo>).
class GameScene : public BaseScene<GameScene> {
    COMPONENT(GameScene)

public:
    using E_GameState = ::E_GameState;

    GameScene();
    ~GameScene() override;

    Task<> ResetGame();
    // Plays the same stage again on the loaded field.
    Task<> RestartGame();
    void StartGame();
    void ExitGameScene(Params params = {});

    E_GameState GameState() const { return _gameState; }
    void SetGameState(E_GameState state);
    // Back to RUN from PAUSE; a stage that is starting, over or offering a continue stays as it is.
    void Resume();
    // Tells the listener the present state at once.
    void AddStateListeners(IGameStateListener* listener);

    E_GameType GetCurrentGameType() const;
    // 0 while no stage is loaded.
    int GetStageIndex() const;
    void SetStageIndex(int index) { _stageIndex = index; }

    GameFieldInput* Input() const { return _input; }
    void SetTopUI(UIBase* screen);
    void ChangeTopUILayer(int layer);

    // Dims everything but an area of the world, given by its centre and size.
    void ShowInGameStencil(E_InGameStencilLayer layer, Vec2 position, Vec2 size,
                           const std::function<void(UIOverlay_GameManualBoost*)>& onShown = nullptr);
    void CloseInGameStencil();

    Handle<GameField> Field;
    const std::unique_ptr<GameRoutineHandler> Routine;
    const std::unique_ptr<GameData> Data;
    const std::unique_ptr<StageProcess> StageModule;
    const std::unique_ptr<GameEffectHandler> Effect;
    const std::unique_ptr<BoostHandler> Boost;
    const std::unique_ptr<ComboHandler> Combo;
    Handle<UIBase> TopUI;
    Handle<UIOverlay_GameManualBoost> GameStencilUI;
    const Table_Stage_Data* StageData = nullptr;
    std::vector<RewardInfo> StageRewards;

protected:
    void Init() override;
    Task<bool> LoadSceneAsync() override;
    void OnSceneOpen() override;

private:
    void OpenParam();
    void SetTestSettings();
    Task<> LoadCommonUseResources();
    Task<> LoadGameField();

    Handle<GameFieldInput> _input;
    int _stageIndex = 0;
    std::vector<Handle<IGameStateListener>> _stateListeners;
    E_GameState _gameState = E_GameState::NONE;
};
