/*
 * Shows table values on widgets as sprites, texts and animator triggers. The overloads for Image
 * and SpriteRenderer pass through one shared template each, so both kinds of widget get the same
 * icon for the same value. In the mission, end and fail setters, a type without a case leaves the
 * widget as it was, including what an earlier call put there.
 */
#include "app/ResourceManager.h"
#include "app/Util.h"
#include "data/DefineUtil.h"
#include "data/TableUtil.h"

namespace {

using Atlas = ResourceManager::E_Atlas;

// What a difficulty shows: the string id of its label and the trigger that its animator receives.
struct Difficulty {
    int level;
    int stringId;
    const char* trigger;
};

// Level 1 has no entry, which is how a normal stage comes to have no label.
constexpr Difficulty LABELLED_DIFFICULTIES[] = {{0, 1103, "Bonus"}, {2, 1101, "Hard"}, {3, 1102, "SuperHard"}};

void SetMissionIcon(auto* widget, E_StageMissionType type) {
    if (type == E_StageMissionType::Money) Util::SetSprite(widget, Atlas::Icon_Common, "Icon_Coin");
    if (type == E_StageMissionType::Food) Util::SetSprite(widget, Atlas::Icon_Common, "Icon_Food");
    if (type == E_StageMissionType::Like) Util::SetSprite(widget, Atlas::Icon_Common, "Icon_Like");
}

void SetUnitIcon(auto* widget, E_CookLevel cookLevel, int icon) {
    if (cookLevel == E_CookLevel::Burn) {
        // All burnt units share one sprite, so the icon number plays no part here.
        Util::SetSprite(widget, Atlas::Icon_Unit_Burn, DefineUtil::COMMON_BURN_RESOURCE);
    } else {
        // The same number names a sprite in both atlases: icon 205 is "205" in the cooked atlas
        // for a cooked unit and in the merge atlas for any other level left here.
        const Atlas atlas = cookLevel == E_CookLevel::Cook ? Atlas::Icon_Unit_Cook : Atlas::Icon_Unit_Merge;
        Util::SetSprite(widget, atlas, std::to_string(icon));
    }
}

}  // namespace

void TableUtil::Stage_SetStageDifficult(Node* area, UIText* text, Animator* animator, int difficulty) {
    const Difficulty* label = std::ranges::find(LABELLED_DIFFICULTIES, difficulty, &Difficulty::level);
    // Without a match, label points past the array and must not be read, so each use below depends
    // on this flag. Difficulty 2 shows the area with string 1101 and fires "Hard"; difficulty 1
    // hides the area, empties the text and leaves the animator alone.
    const bool labelled = label != std::end(LABELLED_DIFFICULTIES);
    Util::SetActive(area, labelled);
    Util::SetTextString(text, labelled ? Util::GetDes(label->stringId) : std::string());
    if (labelled) Util::SetAnimTrigger(animator, label->trigger);
}

void TableUtil::Stage_SetMissionSprite(Image* image, E_StageMissionType type) {
    SetMissionIcon(image, type);
}

void TableUtil::Stage_SetMissionSprite(SpriteRenderer* renderer, E_StageMissionType type) {
    SetMissionIcon(renderer, type);
}

void TableUtil::Stage_SetEndSprite(Image* image, E_StageEndType type) {
    if (type == E_StageEndType::Time) Util::SetSprite(image, Atlas::Icon_Common, "Icon_Time");
    if (type == E_StageEndType::Customer) Util::SetSprite(image, Atlas::Icon_Common, "Icon_Customer");
}

// The same number is a plain count for customers but a duration for time, which is why the latter
// goes through the localized formatter.
void TableUtil::Stage_SetEndText(UIText* text, E_StageEndType type, int endValue) {
    if (type == E_StageEndType::Customer) Util::SetTextString(text, std::to_string(endValue));
    if (type == E_StageEndType::Time) {
        Util::SetTextString(text, Util::GetTimeStringLocalized(endValue, Util::E_TimeUnit::DAY, -1));
    }
}

void TableUtil::Stage_SetFailSprite(Image* image, E_StageFailType type) {
    if (type == E_StageFailType::NoBurn) Util::SetSprite(image, Atlas::Icon_Common, "Icon_BurnX");
    if (type == E_StageFailType::NoAngry) Util::SetSprite(image, Atlas::Icon_Common, "Icon_MissX");
}

void TableUtil::Unit_SetSprite(Image* image, E_CookLevel cookLevel, int icon) {
    SetUnitIcon(image, cookLevel, icon);
}

void TableUtil::Unit_SetSprite(SpriteRenderer* renderer, E_CookLevel cookLevel, int icon) {
    SetUnitIcon(renderer, cookLevel, icon);
}
