/*
 * Finds tutorial steps and the control rows that tie a tutorial group to a stage or a content. A
 * control row leads to a group, and the group with a step number leads to the step's own row.
 * Where several rows match a single-row lookup, the first in the file wins.
 */
#include "data/ConfigData.h"
#include "data/TableUtil.h"
#include "data/queries/RowSearch.h"

const Table_TutorialCtrl_Data* TableUtil::GetTutorialCtrlData(int group) {
    return FirstRow(TableManager::TutorialCtrl, [&](auto& row) { return row.TutorialGroup == group; });
}

const Table_TutorialCtrl_Data* TableUtil::GetTutorialCtrlData(E_Content content) {
    return FirstRow(TableManager::TutorialCtrl, [&](auto& row) { return row.Contents == content; });
}

const Table_Tutorial_Data* TableUtil::GetNextTutorialData(int step, int group) {
    return FirstRow(TableManager::Tutorial, [&](auto& row) { return row.Group == group && row.Step == step; });
}

const Table_Tutorial_Data* TableUtil::GetNextGroupData(int group) {
    const Table_TutorialCtrl_Data* current = GetTutorialCtrlData(group);
    // An unknown group counts as stage 0, so the search then starts from stage 1.
    const int currentStage = current ? current->Stage : 0;
    auto lessons = RowsWhere(TableManager::TutorialCtrl, [&](auto& row) {
        return row.StageType != E_GameType::None && row.Stage > currentStage && row.Stage <= ConfigData::MaxStage;
    });

    // Only a stage's first lesson counts.
    std::ranges::stable_sort(lessons, {}, &Table_TutorialCtrl_Data::Stage);
    // Unique drops neighbours only, hence the sort by stage; its stability keeps the file's first
    // row of each stage in front.
    lessons.erase(std::ranges::unique(lessons, {}, &Table_TutorialCtrl_Data::Stage).begin(), lessons.end());
    for (const Table_TutorialCtrl_Data* lesson : lessons) {
        // With lessons at stages 5, 5 and 8, a first lesson without a step 1 leads on to stage 8,
        // not to the second lesson of stage 5.
        if (const Table_Tutorial_Data* firstStep = GetNextTutorialData(1, lesson->TutorialGroup)) return firstStep;
    }
    return nullptr;
}

bool TableUtil::IsOpenedTutorial(int group, int stageNo) {
    return FirstRow(TableManager::TutorialCtrl,
                    [&](auto& row) { return row.TutorialGroup == group && row.Stage == stageNo; });
}

std::vector<int> TableUtil::GetTutorialLocation(std::string_view location) {
    // Checked before the location, so a missing table throws even for an empty one.
    if (!TableManager::Tutorial) throw std::logic_error("Tutorial or mapTable is not initialized.");
    if (location.empty()) return {};
    const auto steps = RowsWhere(TableManager::Tutorial, [&](auto& row) { return row.Location == location; });
    // One entry per matching step: a group repeats if several of its steps share the location.
    return Column(steps, &Table_Tutorial_Data::Group);
}
