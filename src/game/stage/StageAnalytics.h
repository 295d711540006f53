#pragma once

#include "data/tables/TableEnums.h"
#include "game/stage/IGameStateListener.h"

struct Table_Stage_Data;
struct Table_Tutorial_Data;

// The events that show how far players get through the tutorial and the first theme. Reports are built on their names,
// so those must stay.
namespace StageAnalytics {

// These are sent once per installation.
void OnStateChange(const Table_Stage_Data& stage, E_GameType gameType, E_GameState state);
void OnTutorialStepEnd(const Table_Tutorial_Data& step);

// These are sent every time.
void OnStageWon(const Table_Stage_Data& stage);
void OnMissionMissed(const Table_Stage_Data& stage);

}  // namespace StageAnalytics
