#pragma once

#include "game/stage/GameCoroutine.h"

// Counts serves that follow each other closely. Every serve opens a window on the game clock, and the count falls back
// to 0 when one runs out. From 2 on the count is shown and earns tips.
class ComboHandler : public Object {
public:
    using ComboAddDelegate = std::function<void(int)>;
    using ComboExitDelegate = std::function<void()>;

    // Bind both to their owner.
    void SetEvents(ComboAddDelegate onAdd, ComboExitDelegate onExit);

    void AddCombo();

    // 0 until it is a combo.
    int GetCurrentCombo() const { return CurrentCombo >= SHORTEST_COMBO ? CurrentCombo : 0; }

    void ResetCombo() { KillRunningCombo(); }
    void KillRunningCombo();

    ComboAddDelegate OnComboAdd;
    ComboExitDelegate OnComboExit;
    bool EnableCombo = true;
    int CurrentCombo = 0;
    GameCoroutinePtr ComboRoutine;

private:
    static constexpr int SHORTEST_COMBO = 2;

    void RestartWindow();

    float _comboWaitTime = 0;
};
