#pragma once

class MainScene;

// Decides what greets the player in the lobby. A fresh visit gets the calendar's popups and the offers; a quick return
// from a stage gets only what playing earns. Everything is queued, so it shows one at a time after the arrival's
// effects, and only if its content is unlocked.
namespace ArrivalPopups {

void Queue(MainScene& scene, bool isDayChanged);

// Clears the record of a season whose term is over, after handing out its unclaimed pass rewards. False while those
// wait in their popup, when the record must be left alone.
bool CloseFinishedSeason();

}  // namespace ArrivalPopups
