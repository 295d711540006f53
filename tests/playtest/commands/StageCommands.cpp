// Commands that play stages and lessons.

#include "data/tables/StageRecords.h"
#include "engine/core/Time.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/modules/MainStageModule.h"
#include "tests/playtest/CampaignPlayer.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/StagePlayer.h"

namespace {

const Command ENTER_STAGE("enter-stage", [](Playtest& game, const Arguments& arguments) {
    StagePlayer(game).Enter(arguments.Integer(0));
});

// Reports on a line of its own, for whoever balances the stages.
const Command AUTOPLAY("autoplay", [](Playtest& game, const Arguments& arguments) {
    const double start = Time::UnscaledElapsed();
    // Without arguments the two numbers are 0.4 and 600. The clock is read before this call, so
    // the reported time covers the play alone.
    const int moves = StagePlayer(game).Play(arguments.Number(0, 0.4f), arguments.Number(1, 600));
    // Play can end with no stage scene left, and then there is nothing to report on.
    if (!GameScene::Inst) return;

    MainStageModule* module = nullptr;
    std::string mission;
    // Only a stage with a MainStageModule has a mission to count. For others the text stays empty,
    // and the line ends after the moves.
    if (GameScene::Inst->StageModule->TryGetModule(module))
        mission =
            fmt::format(", mission {}/{}", module->Mission.GetMissionCount(), GameScene::Inst->StageData->MissionValue);
    fmt::print("stage {}: {} after {:.1f} s and {} moves{}\n", GameScene::Inst->GetStageIndex(),
               EnumName(GameScene::Inst->GameState()), Time::UnscaledElapsed() - start, moves, mission);
});

const Command CAMPAIGN("campaign", [](Playtest& game, const Arguments& arguments) {
    // The second word, 1 if left out, goes to the player itself, and the first says what
    // PlayThrough is given.
    CampaignPlayer(game, arguments.Number(1, 1)).PlayThrough(arguments.Integer(0));
});

const Command FOLLOW_TUTORIAL("follow-tutorial", [](Playtest& game, const Arguments& arguments) {
    // The number may be left out, and is then 1000.
    StagePlayer(game).FollowTutorial(arguments.Integer(0, 1000));
});

}  // namespace
