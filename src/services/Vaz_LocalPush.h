#pragma once

#include <string>

// Schedules and cancels the device's notifications. TimeManager decides which and when.
class Vaz_LocalPush {
public:
    static constexpr const char* ChannelId_high = "high_id";
    static constexpr const char* ChannelId_default = "default_id";

    static Vaz_LocalPush& Instance();

    // May be called any number of times.
    static void Init();

    // Type 0 is the default channel and any other the high one. The fire time is the game's now plus `addSecond`, read
    // as the device's wall-clock time unless now is marked as UTC, so that the noon reminder comes at the player's
    // noon.
    static void SendNotification(int type, int key, std::string title, std::string text, int addSecond,
                                 std::string intentData);
    static void RemoveAllNotification();
};
