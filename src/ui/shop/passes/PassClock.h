#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

struct Table_Theme_Data;

// The countdowns on the screens of the monthly and the season pass.
namespace PassClock {

// "12d 3h 40m".
std::string SpanText(double seconds);

// To the end of the term's last day; 0 outside the term.
double SeasonSecondsLeft(const Table_Theme_Data& season);

// Runs `update` at once, and again after every `seconds`.
Routine Every(float seconds, Action update);

}  // namespace PassClock
