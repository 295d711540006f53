/*
 * Starts the game in a given scene and waits until it has loaded.
 */
#include "tests/support/GameTest.h"

#include "app/ManagerRoot.h"

void GameTest::Start(std::string scene) {
    options.settings.firstScene = std::move(scene);
    game.emplace(options);
    game->Await([] { return ManagerRoot::IsLoaded; }, "start-up");
    game->Step(5);
}
