#pragma once

#include <variant>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/core/Math.h"

class CookAreaMachine;
class GameField;
class MergeUnit;
struct MergableCombi;
struct Table_Merge_Data;

namespace Game::Order {
class OrderElement;
}

// How the bot thinks: one look at a field gives one move, and changes nothing. The simulator's hand and the scripted
// player of the playtests both make its moves. What a move points to is good only for the frame in which it was chosen.
class SimulatorLogic {
public:
    struct NoMove {};
    struct TapMachine {
        CookAreaMachine* machine;
    };
    struct Cook {
        Vec2 position;
    };
    struct Merge {
        MergeUnit* dragged;
        MergeUnit* target;
    };
    struct AddUnit {
        E_MergeType type;
    };
    // The board is full, and any pair will do to make room.
    struct JustMerge {};

    using Move = std::variant<NoMove, TapMachine, Cook, Merge, AddUnit, JustMerge>;

    explicit SimulatorLogic(const GameField& field) : _field(field) {}

    // Clears a finished machine; else works for the least patient customer: cooks, merges or spawns.
    Move Decide() const;

    // Null when there is none.
    MergeUnit* FindSpawner(E_MergeType type) const;
    MergeUnit* FindCoin() const;
    const MergableCombi* HintedPair() const;

    // The most urgent element that the units in hand do not cover; those that it covers are struck from the list.
    Game::Order::OrderElement* MostHurryOrderElem(std::vector<int>& unitIndexes) const;

private:
    Move WorkTowards(const Table_Merge_Data& dish) const;

    const GameField& _field;
};
