#pragma once

#include <map>
#include <random>
#include <set>
#include <string>

#include "tests/playtest/Playtest.h"

// A player without a plan. It taps, drags, types, resizes the window, goes away and upsets the services, and fails the
// run when goods go negative or it cannot get off a screen. It has a generator of its own, so that it does not disturb
// the game's.
class Monkey {
public:
    Monkey(Playtest& game, uint64_t seed) : _game(game), _random(seed) {}

    // Leaves the services working, and prints what it has seen.
    void Play(int steps);

private:
    void Act();
    void Disturb();
    void PlaySensibly();
    void UpsetAService();
    void MendServices();
    void CheckGoods() const;
    void CheckProgress();

    Vec2 SomePoint();
    Vec2 SomeButton();
    int Below(size_t limit) { return static_cast<int>(_random() % limit); }

    template <class Choices>
    auto OneOf(const Choices& choices) {
        return choices[Below(std::size(choices))];
    }

    Playtest& _game;
    std::mt19937_64 _random;
    std::set<std::string> _upsetOperations;
    std::set<std::string> _screensSeen;
    std::map<std::string, int> _stepsOpen;  // For each screen that is open now.
    int _stepsWithoutChange = 0;
};
