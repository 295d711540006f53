#pragma once

#include <algorithm>
#include <vector>

#include "userdata/Counting.h"
#include "userdata/GameCalls.h"
#include "userdata/records/MissionProgress.h"

// What the daily and the season missions have in common.
namespace MissionRules {

constexpr int MISSIONS_PER_DAY = 3;

template <class Type>
using Missions = OrderedMap<Type, MissionProgress>;

// Those that are there already keep their progress.
template <class Type>
void Add(Missions<Type>& missions, const std::vector<Type>& types) {
    const std::string stamp = GameCalls::Now().ToString();
    for (Type type : types) missions.emplace(type, {stamp, 0, false});
}

// The mission, unless it is absent or its reward is taken.
template <class Type>
MissionProgress* FindOpen(Missions<Type>& missions, Type type) {
    MissionProgress* mission = missions.TryGet(type);
    return mission && !mission->isreward ? mission : nullptr;
}

inline void Advance(MissionProgress& mission, int amount) {
    mission = {std::nullopt, AddCounts(mission.missioncount, amount), false};
}

// A mission whose row has left the table is never cleared.
template <class Row>
bool IsCleared(const MissionProgress* mission, const Row* row) {
    return mission && row && mission->missioncount >= row->Value1;
}

template <class Type>
int CountRewarded(const Missions<Type>& missions) {
    return static_cast<int>(std::ranges::count_if(missions, [](const auto& entry) { return entry.second.isreward; }));
}

}  // namespace MissionRules
