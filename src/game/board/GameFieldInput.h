#pragma once

#include "game/board/MergeUnit.h"
#include "game/stage/IGameStateListener.h"

class FieldInputHandler;
class GameField;
class MergeBoard;

// Turns taps and drags on the field into game actions, while the stage runs or a manual boost waits for its target.
// The handlers take world points, so the tutorial and the simulator can call them as a finger would.
class GameFieldInput : public Component, public IGameStateListener {
    COMPONENT(GameFieldInput)

public:
    void Init();
    void OnGameStageChange(E_GameState state) override;

    // Of the running stage; null until one is loaded.
    GameField* Field() const;
    FieldInputHandler* InputHandler() const { return _inputHandler; }

    void OnPointerDown(Vec2 position, bool isRepeat = false);
    void OnPointerUp(Vec2 position);
    void BeginDragUnit(Vec2 position);
    void DragUnit(Vec2 position);
    void EndDragUnit(Vec2 position);
    void CancelDrag();
    void RemoveHoldingUnit();

    // A tap at this point with whatever the press picked up.
    void ProcessClick(Vec2 position);

    // The board unit or the machine under this point, or null.
    IInputUnit* TryGetUnit(Vec2 position) const;

    // Null unless what is held is a unit that still stands on the board.
    MergeUnit* GetMergeUnitFromHoldingUnit() const;

    // Looks once a frame for what a tutorial step should point at, and gives null when the time runs out. The node
    // may be gone by the end of the frame in which it is handed over.
    Routine GetTutorialAreaAsync(MergeUnit::E_UnitType unitType, E_MergeType mergeType, E_TutorialType stepType,
                                 std::function<void(Node*)> onFound, float timeout);

private:
    MergeBoard* Board() const;

    // Null once a held board unit has gone back to the pool.
    IInputUnit* HoldingUnit() const;

    Routine IOnDrag_Correct();
    void StopDragging();

    // What the tutorial does on the player's behalf, so that its steps always succeed.
    void SetTutorialEvents();
    void Tutorial_SelectCook();
    void Tutorial_DragMerge();
    void Tutorial_Appear();
    Task<> Tutorial_AppearFood();
    Task<> Tutorial_Burn();
    void Tutorial_SelectBurn();
    void Tutorial_BoostUnit();
    void Tutorial_BoostCustomer();

    Handle<FieldInputHandler> _inputHandler;
    Handle<IInputUnit> _holdingUnit;
    MergeUnitRef _holdingMergeUnit;
    bool _isDragging = false;
    Task<> _dragCorrectRoutine;
    Vec2 _dragCursorPos;
};
