// Commands that play stages and lessons.

#include "tests/playtest/Command.h"
#include "tests/playtest/StagePlayer.h"

namespace {

const Command ENTER_STAGE("enter-stage", [](Playtest& game, const Arguments& arguments) {
    StagePlayer(game).Enter(arguments.Integer(0));
});

const Command PLAY_STAGE("play-stage", [](Playtest& game, const Arguments& arguments) {
    StagePlayer(game).Play(arguments.Number(0, 600));
});

const Command FOLLOW_TUTORIAL("follow-tutorial", [](Playtest& game, const Arguments& arguments) {
    StagePlayer(game).FollowTutorial(arguments.Integer(0, 1000));
});

}  // namespace
