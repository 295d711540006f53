#pragma once

#include <optional>
#include <string>

#include "userdata/records/RecordFields.h"

// The state of one daily or season mission. Whether it is cleared is for its table row to say.
struct MissionProgress {
    std::optional<std::string> time;  // When it was drawn, until its first progress. Nothing reads it.
    int missioncount = 0;
    bool isreward = false;  // Its reward has been taken.

    RECORD_FIELDS(time, missioncount, isreward);
};
