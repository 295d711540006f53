// Commands that do one thing over and over, and fail if that leaves more and more behind.

#include "engine/animation/Tween.h"
#include "engine/core/Coroutine.h"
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

    bool Exceeds(const Census& other) const {
        return nodes > other.nodes || coroutines > other.coroutines || tweens > other.tweens || textures > other.textures;
    }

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
        return {static_cast<size_t>(World::NodeCount()), Coroutine::RunningCount(), Tween::RunningCount(),
                static_cast<size_t>(_renderer.TextureCount())};
    }

private:
    Playtest& _game;
    DrawList _list;
    Renderer _renderer;
};

void Compare(const Census& first, const Census& last) {
    fmt::print("first: {}\nlast:  {}\n", first.Text(), last.Text());
    if (last.Exceeds(first)) throw PlaytestFailure("more is alive than after the first round");
}

// soak-trips STAGE COUNT: into the stage, some seconds of play, and out of it with everything in motion.
const Command SOAK_TRIPS("soak-trips", [](Playtest& game, const Arguments& arguments) {
    Observer observer(game);
    const auto makeTrip = [&] {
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

// soak-season ROUNDS SECONDS: plays the open season stage without ever leaving it.
const Command SOAK_SEASON("soak-season", [](Playtest& game, const Arguments& arguments) {
    Observer observer(game);
    const auto playRound = [&] {
        int moves = 0;
        for (const double end = Time::UnscaledElapsed() + arguments.Number(1); Time::UnscaledElapsed() < end;) {
            game.Run("give Energy 30");
            moves += StagePlayer(game).Play(0.4f, 20);
            observer.Look();
            UIManager::Inst->CloseAllPopups(true);
            game.Wait(1);
        }
        game.Wait(10);
        fmt::print("{} moves {}\n", moves, observer.Count().Text());
        return observer.Count();
    };
    const Census first = playRound();
    Census last = first;
    for (int rounds = arguments.Integer(0); rounds > 1; --rounds) last = playRound();
    Compare(first, last);
});

}  // namespace
