#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "data/tables/TableFields.h"

// The rows of the tutorial, the texts and the languages.

// One step of a tutorial group.
struct Table_Tutorial_Data {
    int32_t Index = 0;
    int32_t Group = 0;
    E_TutorialType Type{};
    int32_t Step = 0;         // From 1.
    int32_t Description = 0;  // String id of the chat line.
    TableVector3 ChatPosition;
    std::string Location;   // The place at which the group starts.
    std::string Target;     // What the step points at.
    int32_t SubTarget = 0;  // Above 0: the level of new units and of the step's order.
    E_MergeType MergeType{};
    int8_t IsArrow = 0;  // Above 0: shows the pointing hand.
    int8_t IsSave = 0;
    int8_t SkipChk = 0;  // Above 0: shows the skip button.

    TABLE_FIELDS(Index, Group, Type, Step, Description, ChatPosition, Location, Target, SubTarget, MergeType, IsArrow,
                 IsSave, SkipChk);
};

// The stage at which a feature opens, and the tutorial group that introduces it.
struct Table_TutorialCtrl_Data {
    int32_t Index = 0;
    E_Content Contents{};
    E_GameType StageType{};  // `None` for a row without a lesson.
    int32_t TutorialGroup = 0;
    int32_t Stage = 0;  // A `StageNo`.

    TABLE_FIELDS(Index, Contents, StageType, TutorialGroup, Stage);
};

// A text in every language. It may hold placeholders such as {0}.
struct Table_String_Data {
    int32_t Index = 0;
    std::string String_Ko;
    std::string String_En;
    std::string String_Ja;
    std::string String_DE;
    std::string String_ES;
    std::string String_Fr;
    std::string String_ID;
    std::string String_MS;
    std::string String_pt_PT;
    std::string String_th;
    std::string String_vi;
    std::string String_zh_CN;
    std::string String_zh_TW;

    // Empty for a value that is no language.
    const std::string& In(E_Language language) const;

    TABLE_FIELDS(Index, String_Ko, String_En, String_Ja, String_DE, String_ES, String_Fr, String_ID, String_MS,
                 String_pt_PT, String_th, String_vi, String_zh_CN, String_zh_TW);
};

// The national group of a device language.
struct Table_DeviceLanguage_Data {
    int32_t Index = 0;
    int32_t Language = 0;  // A `SystemLanguage` number.
    int32_t Group = 0;     // 1, 2, or anything else for the third group.

    TABLE_FIELDS(Index, Language, Group);
};

// A nickname that may not be taken.
struct Table_ForbiddenWord_Data {
    int32_t Index = 0;
    std::string Text;

    TABLE_FIELDS(Index, Text);
};

// The texts of a reminder.
struct Table_LocalNotification_Data {
    int32_t Index = 0;
    int32_t Title = 0;    // String id.
    int32_t Content = 0;  // String id.

    TABLE_FIELDS(Index, Title, Content);
};
