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

    // Type 0 is the default channel and any other the high one. It fires `addSecond` after the game's now, in whatever
    // zone the device is: the caller works out how far off the player's noon is.
    static void SendNotification(int type, int key, std::string title, std::string text, int addSecond,
                                 std::string intentData);
    static void RemoveAllNotification();
};
