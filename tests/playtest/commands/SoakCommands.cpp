// Commands that do one thing over and over, and fail if that leaves more and more behind.

#include <map>

#include "engine/animation/Tween.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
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

void Compare(const Census& first, const Census& last, size_t spareNodes = 0) {
    fmt::print("first: {}\nlast:  {}\n", first.Text(), last.Text());
    if (last.nodes <= first.nodes + spareNodes && last.coroutines <= first.coroutines && last.tweens <= first.tweens &&
        last.textures <= first.textures)
        return;
    for (const auto& [path, count] : last.nodesByPath) {
        const int before = first.nodesByPath.contains(path) ? first.nodesByPath.at(path) : 0;
        if (count > before) fmt::print("{}: {} -> {}\n", path, before, count);
    }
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

// soak-season MINUTES: plays the open season stage without ever leaving it. Its board and its pools take a while to
// fill, so the end is held against the most that the first half had, with room for a few more pooled objects. One node
// lost with each move would be several times that.
const Command SOAK_SEASON("soak-season", [](Playtest& game, const Arguments& arguments) {
    constexpr size_t SPARE_NODES = 60;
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
                std::max(most.tweens, last.tweens), std::max(most.textures, last.textures), last.nodesByPath};
    }
    fmt::print("{} moves\n", moves);
    Compare(most, last, SPARE_NODES);
});

}  // namespace
