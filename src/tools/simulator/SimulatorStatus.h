#pragma once

#include "engine/scene/Component.h"
#include "tools/simulator/SimulatorUserData.h"

// What the simulator plays, and how. It takes its values from the game's settings; the space bar switches the bot.
class SimulatorStatus : public Component {
    COMPONENT(SimulatorStatus)

public:
    // The pause after each move, in seconds.
    float NEXT_MOVE_COOLTIME() const { return (10.5f - DETERMINE_SPEED) * 0.25f; }

    bool SIMULATOR_ACTIVE = true;
    int STAGE_INDEX = 0;
    float MERGE_SPEED = 1;  // World units per second.
    float DETERMINE_SPEED = 1;
    SimulatorUserData TestUserData;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
};
