/*
 * Copies the simulator's settings into the component once, at creation, so that later changes to
 * them do not show here; a press of Space then flips the bot's active flag.
 */
#include "tools/simulator/SimulatorStatus.h"

#include "app/Settings.h"
#include "engine/canvas/Input.h"

REGISTER_COMPONENT(SimulatorStatus, Component)

void SimulatorStatus::OnCreate() {
    const Settings& settings = Settings::Current;
    SIMULATOR_ACTIVE = settings.simulatorActive;
    STAGE_INDEX = settings.simulatorStage;
    MERGE_SPEED = settings.simulatorMergeSpeed;
    DETERMINE_SPEED = settings.simulatorDetermineSpeed;
    // Adds to or overwrites what TestUserData holds; nothing is cleared first.
    for (const auto& [group, level] : settings.simulatorUpgrades) TestUserData.SetLevel(group, level);
    for (int boost : settings.simulatorBoosts) TestUserData.OnOffAutoBoost(boost, true);
}

void SimulatorStatus::OnUpdate() {
    if (Input::WasKeyPressed("Space")) SIMULATOR_ACTIVE = !SIMULATOR_ACTIVE;
}
