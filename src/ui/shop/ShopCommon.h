#pragma once

#include <string_view>

#include "data/Enums.h"

class UIButton;

// What the shop's screens and the daily ones all do in the same way.
namespace ShopCommon {

// The label of a product that has no price to show.
inline constexpr int GET_LABEL = 13000;

// The preference that exists from the VIP's taking the daily reward until the daily reset.
inline constexpr const char* VIP_REWARD_TAKEN_KEY = "VIP_Package";

// Notes under `dayKey` that the screen was opened today, which puts out its badge.
void MarkSeenToday(std::string_view dayKey, E_ReddotType badge);

// Green and live, or grey and dead.
void SetAvailable(UIButton* button, bool isAvailable);

// "01:02:05".
std::string ClockText(int seconds);

void OnAdFailed();

}  // namespace ShopCommon
