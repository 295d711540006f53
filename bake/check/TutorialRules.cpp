#include <algorithm>
#include <map>

#include "bake/check/TableCheck.h"
#include "bake/check/TableRules.h"
#include "data/ConfigData.h"

namespace {

// The steps that act on the board or a machine, and the steps that pass without the player.
constexpr std::string_view FIELD_STEPS =
    "SelectCreate|SelectMerge|DragMerge|SelectCook|Appear|Burn|SelectBurn|SelectBoost52003|SelectBoost52004";
constexpr std::string_view SELF_PASSING_STEPS = "Appear|AppearFood|Burn|AppearBoost|AppearSeasonGame";

// A stage may hold lessons for different places (the lobby, the enter popup, the stage's start); two for one place
// would make the second wait for another visit. The last stage holds one, because the tutorial ends with it.
void CheckStagesOfLessons(TableCheck& check) {
    const TableSet& tables = check.Tables();
    std::map<std::pair<int, std::string>, int> places;
    std::map<int, int> lessonsPerStage;
    const Table_TutorialCtrl_Data* last = nullptr;
    for (const Table_TutorialCtrl_Data& lesson : tables.TutorialCtrl.Rows()) {
        if (lesson.TutorialGroup == 0) continue;
        ++lessonsPerStage[lesson.Stage];
        if (!last || lesson.Stage > last->Stage) last = &lesson;
        const auto first = std::ranges::find_if(tables.Tutorial.Rows(), [&](const Table_Tutorial_Data& step) {
            return step.Group == lesson.TutorialGroup && step.Step == 1;
        });
        if (first == tables.Tutorial.Rows().end()) continue;
        check.Expect(places.emplace(std::pair{lesson.Stage, first->Location}, lesson.TutorialGroup).second,
                     lesson.Stage,
                     fmt::format("Stage {} has two lessons that start at {}", lesson.Stage, first->Location));
    }
    if (last) check.Expect(lessonsPerStage[last->Stage] == 1, last->Stage, "the last lesson's stage holds another");
}

void CheckSchedule(TableCheck& check) {
    const RowSet contents = check.Rows("TutorialCtrl");
    contents.IncludeEvery<E_Content>("Contents").Unique("Contents").Refer("Stage", check.Rows("Stage"), "StageNo");
    contents.Where("TutorialGroup=0").Must("StageType=None");

    // A finished lesson looks for the next one at a later stage, and the tutorial ends for good when it finds none.
    const RowSet lessons = contents.Where("TutorialGroup!=0");
    lessons.Must(fmt::format("StageType!=None Stage<={}", ConfigData::MaxStage)).Unique("TutorialGroup");
    lessons.Refer("TutorialGroup", check.Rows("Tutorial"), "Group");
    CheckStagesOfLessons(check);
    for (const std::string& end : contents.Where("Contents=TutorialEnd").Values("Stage")) lessons.Must("Stage<=" + end);

    // Between these two the food spawner would stand on the board unseen.
    contents.Where("Contents=None").Must("Stage=0");
    contents.Where("Contents=AppearSpawner")
        .Must("Stage=1")
        .Refer("TutorialGroup", check.Rows("Tutorial", "Type=Appear MergeType=Food"), "Group");

    // A boost's slot stays locked during its own stage until this step opens it.
    for (const std::string& boost : check.Rows("Boost", "Type=Auto|Manual").Values("Attribute")) {
        if (!ParseEnum<E_Content>(boost)) continue;
        contents.Where("Contents=" + boost)
            .Refer("TutorialGroup", check.Rows("Tutorial", "Type=AppearBoost Target=" + boost), "Group");
    }

    constexpr std::pair<const char*, const char*> PREREQUISITES[] = {
        {"AddCustomerTime", "PatienceUp"}, {"RemoveAutoServe", "AutoServe|SeasonGame"}, {"ConPackage", "StepPackage"}};
    for (const auto& [first, later] : PREREQUISITES) {
        for (const std::string& stage : contents.Where(fmt::format("Contents={}", first)).Values("Stage")) {
            contents.Where(fmt::format("Contents={}", later)).Must("Stage>=" + stage);
        }
    }
}

void CheckSteps(TableCheck& check) {
    const RowSet steps = check.Rows("Tutorial");
    steps.CountUp("Step", 1, "Group").Refer("Group", check.Rows("TutorialCtrl"), "TutorialGroup");
    steps.Must("Type!=AppearDrink|SelectNewMenuClose");
    steps.Where("Step=1").Must("Type=Chat Location=MainScene|GameEnter|StartGame");
    steps.Where("Step=1")
        .In("Group", check.Rows("TutorialCtrl", "Stage=0"), "TutorialGroup")
        .Must("Location=StartGame");
    steps.Where("Step>1").Must("Location=");
    steps.Last("Group").Must(fmt::format("Type!={}", SELF_PASSING_STEPS));

    steps.Where("Type=Chat").Must("SkipChk=1").Where("Target!=").Must("Target=Energy|SeasonStorage|PatienceUp");
    steps.Where("Type=SelectCook Target!=").Must("Target=Combo");
    steps.Where("Type=AppearBoost").Refer("Target", check.Rows("Boost", "Type=Auto|Manual"), "Attribute");
    steps.Where("Type!=Chat|SelectCook|AppearBoost").Must("Target=");
    steps.Where(fmt::format("Type={}", FIELD_STEPS)).Must("MergeType=Food|Drink");
    steps.Where(fmt::format("Type!=Chat|{}", SELF_PASSING_STEPS)).Must("IsArrow=1");

    for (const Table_Tutorial_Data& step : check.Tables().Tutorial.Rows()) {
        if (step.Type != E_TutorialType::SelectMerge) continue;
        const std::string dish =
            fmt::format("OrderType1={} OrderValue1={}", step.MergeType, std::max(step.SubTarget, 1));
        // The lesson's customer brings the first such row, and the lesson cooks only that one dish.
        const RowSet order = check.Rows("StageOrder", dish).First().Must("OrderType2=None");
        check.Expect(order.Size() > 0, step.SubTarget, "is the first dish of no StageOrder row");
    }
}

}  // namespace

void CheckTutorial(TableCheck& check) {
    CheckSchedule(check);
    CheckSteps(check);
}
