#pragma once

#include <functional>
#include <map>

#include "data/tables/TableEnums.h"
#include "game/stage/GameCoroutine.h"

struct Table_Stage_Data;

// The two counters of a stage: what the player must reach to win, and what ends the stage. It counts game seconds by
// itself; the stage module feeds it everything else and judges the outcome.
class GameMission : public Object {
public:
    using MissionValueUpdateDelegate = std::function<void(E_StageMissionType, int count, int target)>;
    using EndValueUpdateDelegate = std::function<void(E_StageEndType, int count, int target)>;

    ~GameMission() override;

    void Init(MissionValueUpdateDelegate onMissionUpdate, EndValueUpdateDelegate onEndUpdate);
    void ResetMission(const Table_Stage_Data* stage);
    void StartMission();

    // Every type is counted; only the stage's own is reported.
    void SetMissionCount(E_StageMissionType type, int value);
    void AddMissionCount(E_StageMissionType type, int amount);
    int GetMissionCount(E_StageMissionType type) const;
    int GetMissionCount() const;

    // Reports the mission count, less the icons that are still flying to the status bar.
    void UpdateCurrentMissionCounts();

    // Ignored unless `type` is the stage's end type.
    void SetEndCount(E_StageEndType type, int value);
    void AddEndCount(E_StageEndType type, int amount);
    int GetCurrentLeftCount() const { return EndTarget - _endCount; }
    bool IsEndReached() const { return EndType != E_StageEndType::None && EndTarget > 0 && _endCount >= EndTarget; }

    // The end counter starts again towards `value`.
    void ConfirmContinue(float value);

    MissionValueUpdateDelegate OnMissionUpdate;
    EndValueUpdateDelegate OnEndUpdate;
    E_StageMissionType MissionType = E_StageMissionType::None;
    int MissionTarget = 0;
    E_StageEndType EndType = E_StageEndType::None;
    int EndTarget = 0;

private:
    void StopTick();

    std::map<E_StageMissionType, int> _missionCounts;
    int _endCount = 0;
    GameCoroutinePtr _endCountProcess;
};
