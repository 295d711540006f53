#pragma once

#include <optional>

#include "game/board/MergableCombi.h"

class MBFuncSearcher;

// Finds units that could merge, for the hints and for auto-merge.
class MBFunc_SearchMergable {
public:
    explicit MBFunc_SearchMergable(const MBFuncSearcher& searcher) : _searcher(searcher) {}

    // The closest unit equal to `base`, or null. The unit in the player's hand is nobody's partner.
    MergeUnit* TryGetNearestMergableUnit(const MergeUnit* base) const;

    static E_MergePriority GetMergableEffectPriority(const MergeUnit* unit);

    // The first unit of the highest priority that has a partner, with that partner.
    std::optional<MergableCombi> TryGetMergableWithPriority() const;

    // `base` with its nearest partner or, without a base, the best pair of the board.
    std::optional<MergableCombi> TryGetBestCombi(MergeUnit* base) const;

private:
    const MBFuncSearcher& _searcher;
};
