#pragma once

#include "data/Enums.h"
#include "engine/core/DateTime.h"

// What the stored parts ask of and tell to the rest of the game. They are loaded first, so each call is harmless while
// its receiver does not exist. Any of the calls that tell may run screens' code, which may change the parts in turn.
namespace GameCalls {

DateTime Now();
// Credits the hearts or energy that have grown back.
void Regenerate(E_Item kind);
bool IsTutorialFinished();

void RefreshBadge(E_ReddotType type);
void BroadcastGoods();
void TellNotEnough(E_Item kind);

bool IsInLobby();
void ReloadLobby();

}  // namespace GameCalls
