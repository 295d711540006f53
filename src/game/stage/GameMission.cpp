/*
 * Keeps a stage's goal counts and its end counter, and reports changes through two delegates. Init
 * clears the counts, ResetMission copies the targets from the stage row, and StartMission then
 * zeroes and reports the counters, so it must come last. On a Time stage it also starts a tick on
 * the game clock that feeds the end counter.
 */
#include "game/stage/GameMission.h"

#include "data/tables/StageRecords.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/stage/GameRoutineHandler.h"
#include "game/stage/GameScene.h"

// The tick's step captures this object, so it must not outlive it.
GameMission::~GameMission() {
    StopTick();
}

void GameMission::Init(MissionValueUpdateDelegate onMissionUpdate, EndValueUpdateDelegate onEndUpdate) {
    OnMissionUpdate = std::move(onMissionUpdate);
    OnEndUpdate = std::move(onEndUpdate);
    _missionCounts.clear();
    _endCount = 0;
}

// A null stage gives the values of a default Table_Stage_Data.
void GameMission::ResetMission(const Table_Stage_Data* stage) {
    const Table_Stage_Data settings = stage ? *stage : Table_Stage_Data{};
    MissionType = settings.MissionType;
    MissionTarget = settings.MissionValue;
    EndType = settings.EndType;
    EndTarget = settings.EndValue;
}

void GameMission::StartMission() {
    for (const E_StageMissionType type : EnumValues<E_StageMissionType>()) SetMissionCount(type, 0);
    SetEndCount(EndType, 0);

    // A tick left from an earlier start would count each second twice.
    StopTick();
    if (EndType != E_StageEndType::Time) return;
    _endCountProcess = GameScene::Inst->Routine->StartGameRoutine(GameScene::Inst, [this](float& elapsed) {
        if (elapsed >= 1) {
            elapsed = 0;
            AddEndCount(E_StageEndType::Time, 1);
        }
        // The step never ends itself; StopTick or the end of its host does that.
        return false;
    });
}

void GameMission::StopTick() {
    if (const GameCoroutinePtr tick = std::exchange(_endCountProcess, nullptr)) tick->Kill();
}

void GameMission::SetMissionCount(E_StageMissionType type, int value) {
    _missionCounts[type] = value;
    if (type == MissionType) UpdateCurrentMissionCounts();
}

void GameMission::AddMissionCount(E_StageMissionType type, int amount) {
    SetMissionCount(type, GetMissionCount(type) + amount);
}

int GameMission::GetMissionCount(E_StageMissionType type) const {
    const auto found = _missionCounts.find(type);
    return found == _missionCounts.end() ? 0 : found->second;
}

int GameMission::GetMissionCount() const {
    return MissionType == E_StageMissionType::None ? 0 : GetMissionCount(MissionType);
}

// With 7 counted and 2 icons in flight, 5 is reported.
void GameMission::UpdateCurrentMissionCounts() {
    const int inFlight = GameScene::Inst->Effect->GetFlyingIconCount(GameFlyIcon::E_CountType::Mission);
    Invoke(OnMissionUpdate, MissionType, GetMissionCount(MissionType) - inFlight, MissionTarget);
}

void GameMission::SetEndCount(E_StageEndType type, int value) {
    if (EndType == E_StageEndType::None || type != EndType) return;
    _endCount = std::min(value, EndTarget);
    Invoke(OnEndUpdate, EndType, _endCount, EndTarget);
}

void GameMission::AddEndCount(E_StageEndType type, int amount) {
    SetEndCount(type, _endCount + amount);
}

// The target changes first, so that the report carries the new one. Resetting the tick drops the
// part of a second already run.
void GameMission::ConfirmContinue(float value) {
    EndTarget = static_cast<int>(value);
    if (_endCountProcess) _endCountProcess->Reset();
    SetEndCount(EndType, 0);
}
