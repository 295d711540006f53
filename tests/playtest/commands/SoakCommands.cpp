// Commands that do one thing over and over, and fail if that leaves more and more behind.

#include <map>

#include "engine/animation/Tween.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/stage/GameScene.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/StagePlayer.h"
#include "ui/framework/UIManager.h"

namespace {

struct Census {
    size_t nodes, coroutines, tweens, textures;
    std::map<std::string, int> nodesByPath;

    std::string Text() const {
        return fmt::format("{} nodes, {} coroutines, {} tweens, {} textures", nodes, coroutines, tweens, textures);
    }
};

// Counts what is alive. Textures exist only for what has been drawn, so it has a renderer to look through.
class Observer {
public:
    explicit Observer(Playtest& game) : _game(game) {}

    void Look() {
        _game.GetEngine().Draw(_list);
        _renderer.Draw(_list);
    }

    Census Count() {
        Look();
        Census census{static_cast<size_t>(World::NodeCount()), Coroutine::RunningCount(), Tween::RunningCount(),
                      static_cast<size_t>(_renderer.TextureCount())};
        CountUnder(World::Root(), census);
        return census;
    }

private:
    static void CountUnder(const Node& parent, Census& census) {
        for (const Node* node : parent.Children()) {
            ++census.nodesByPath[node->Path()];
            CountUnder(*node, census);
        }
    }

    Playtest& _game;
    DrawList _list;
    Renderer _renderer;
};

// Fails if more of anything is alive at the end than at the start. `room` gives, for a node's path, how many of it a
// pool may hold by design.
void Compare(const Census& first, const Census& last, const std::function<int(std::string_view)>& room = nullptr) {
    fmt::print("first: {}\nlast:  {}\n", first.Text(), last.Text());
    std::vector<std::string> grown;
    for (const auto& [path, count] : last.nodesByPath) {
        const int before = first.nodesByPath.contains(path) ? first.nodesByPath.at(path) : 0;
        if (count > std::max(before, room ? room(path) : 0))
            grown.push_back(fmt::format("{}: {} -> {}", path, before, count));
    }
    if (grown.empty() && last.coroutines <= first.coroutines && last.tweens <= first.tweens &&
        last.textures <= first.textures)
        return;
    for (const std::string& line : grown) fmt::print("{}\n", line);
    throw PlaytestFailure("more is alive than before");
}

// soak-trips STAGE COUNT: into the stage, some seconds of play, and out of it with everything in motion.
const Command SOAK_TRIPS("soak-trips", [](Playtest& game, const Arguments& arguments) {
    Observer observer(game);
    const auto makeTrip = [&] {
        Random::Seed(1);  // The same play each time, or a luckier trip would leave more in the pools.
        StagePlayer(game).Enter(arguments.Integer(0));
        StagePlayer(game).Play(0.2f, 12);
        observer.Look();
        game.Run("arrive Tutorial\nwait 3");
        return observer.Count();
    };
    const Census first = makeTrip();
    Census last = first;
    for (int trips = arguments.Integer(1); trips > 1; --trips) last = makeTrip();
    Compare(first, last);
});

// soak-season MINUTES: plays the open season stage without ever leaving it. Its pools take a while to fill, so the end
// is held against the most of each kind that the first half had. The board's units alone may go on rising: their pool
// grows to the most that were ever out at once, which the later recipes raise, up to a full board and as many again on
// their way in or out.
const Command SOAK_SEASON("soak-season", [](Playtest& game, const Arguments& arguments) {
    Observer observer(game);
    const int minutes = arguments.Integer(0);
    Census most{}, last{};
    int moves = 0;
    for (int minute = 0; minute < minutes; ++minute) {
        for (const double end = Time::UnscaledElapsed() + 55; Time::UnscaledElapsed() < end;) {
            game.Run("give Energy 10");
            moves += StagePlayer(game).Play(0.4f, 10);
            UIManager::Inst->CloseAllPopups(true);
            game.Wait(1);
        }
        game.Wait(5);
        last = observer.Count();
        if (minute >= minutes / 2) continue;
        most = {std::max(most.nodes, last.nodes), std::max(most.coroutines, last.coroutines),
                std::max(most.tweens, last.tweens), std::max(most.textures, last.textures), most.nodesByPath};
        for (const auto& [path, count] : last.nodesByPath)
            most.nodesByPath[path] = std::max(most.nodesByPath[path], count);
    }
    fmt::print("{} moves\n", moves);

    const MergeBoard& board = *GameScene::Inst->Field->Merge();
    std::string units;
    board.IterateMergeBoard([&](MergeUnit* unit) {
        units = unit->GetNode()->Parent()->Path() + '/';
        return true;
    });
    const int mostUnits = 2 * board.COUNT_X() * board.COUNT_Y();
    Compare(most, last,
            [&](std::string_view path) { return !units.empty() && path.starts_with(units) ? mostUnits : 0; });
});

}  // namespace
