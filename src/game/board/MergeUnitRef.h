#pragma once

#include "engine/core/Object.h"

class MergeUnit;

// A handle to one stay of a unit on the board. Units are pooled, so the same object comes back as another piece; this
// reads as null from the moment the unit returns to the pool.
class MergeUnitRef {
public:
    MergeUnitRef(MergeUnit* unit = nullptr);

    MergeUnit* Get() const { return _stay.IsAlive() ? _unit : nullptr; }
    operator MergeUnit*() const { return Get(); }
    MergeUnit* operator->() const;

private:
    MergeUnit* _unit = nullptr;
    Life _stay;
};
