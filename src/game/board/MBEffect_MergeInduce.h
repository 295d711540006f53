#pragma once

#include <optional>
#include <unordered_set>

#include "engine/core/Object.h"
#include "game/board/MergableCombi.h"

class GameCoroutine;
class MergeBoard;

// The idle hint: once the board has been calm for a while, the best pair nudges towards each other until stopped.
class MBEffect_MergeInduce {
public:
    explicit MBEffect_MergeInduce(MergeBoard& board) : _board(board) {}

    // Starts the wait anew, unless a pair is being nudged that can still merge.
    void Run(bool skipDelay);
    void Kill();

    // Chooses the pair and starts its nudge.
    void StartTween();

    const std::optional<MergableCombi>& RunningCombi() const { return _runningCombi; }

    // The board is calm while this is empty.
    std::unordered_set<const MergeUnit*> TweeningUnits;

private:
    bool IsPairStillMergable() const;

    MergeBoard& _board;
    std::optional<MergableCombi> _runningCombi;
    std::shared_ptr<GameCoroutine> _runningRoutine;
};
