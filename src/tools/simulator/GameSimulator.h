#pragma once

#include "engine/scene/Component.h"
#include "game/stage/GameData.h"
#include "game/stage/IGameStateListener.h"
#include "tools/simulator/SimulatorLogic.h"

class Animator;
class Canvas;
class FieldInputHandler;
class SimulatorStatus;
class UIButton;

// The bot that plays a stage by itself, with a visible hand, on an empty account that is never saved. It lies below the
// game scene's root, and so starts before the scene does. What it gives the stage, and its panels, are in
// GameSimulatorSettings.cpp.
class GameSimulator : public Component, public IGameStateListener {
    COMPONENT(GameSimulator)

public:
    void OnGameStageChange(E_GameState state) override;

    void MoveHand(Vec2 position);
    void ClickButton(UIButton* button = nullptr) { PressButton(button, "Click"); }
    void DoubleClickButton(UIButton* button = nullptr) { PressButton(button, "DoubleClick"); }

    // Only points at the food spawner.
    void SpawnUnit();
    bool TryGetMostHurryOrderElem(Game::Order::OrderElement*& element, std::vector<int>& unitIndexes) const;

    Handle<SimulatorStatus> STATUS;

protected:
    void OnStart() override;

private:
    void Init();
    Routine AddBoostButtonsOnceLoaded();
    void OnUpdate() override;
    void PressButton(UIButton* button, std::string_view trigger);

    Routine ISimulateProcess();
    Routine ISimulatorLogic();
    Routine Seq_CookMachine(CookAreaMachine* machine);
    Routine Seq_Cook(Vec2 position);
    Routine Seq_AddUnit(E_MergeType type);
    Routine Seq_Merge(MergeUnit* unitA, MergeUnit* unitB);
    Routine IJustMerge();
    void AbandonDrag();

    void SetTestUpgradeData();
    void SetTestAutoBoosts();
    void SetTestManualBoostUI();
    void SetTestContinueUI(const GameData::ContinueDataGroup* offers);
    void ApplyContinue(float value);

    Handle<Node> _simulatorRunningObj;
    float _mergeBaseSpeed = 1;
    Handle<Canvas> _testCanvas;
    Handle<Node> _testHand;
    Handle<Node> _simulatorEndObj;
    Handle<UIButton> _replayBtn;
    Handle<UIButton> _manualBoostBaseBtn;
    Handle<Node> _contObject;
    Handle<UIButton> _adContBtn;
    Handle<UIButton> _boostContBtn;

    Handle<Animator> _testHandAnimator;
    Handle<FieldInputHandler> _gameInput;
    bool _isRunning = false;
    bool _isFieldLoaded = false;  // From the stage's start to its next reset.
    bool _isActive = false;       // The switch as last applied.
    bool _isDragging = false;
};
