#pragma once

#include "data/tables/TableEnums.h"

// An Object that hears of boosts starting and stopping; see BoostHandler::AddBoostListener.
class IBoostListener {
public:
    virtual ~IBoostListener() = default;

    virtual void Boost_OnUpdate(E_BoostAttribute attribute, bool enabled, float value) = 0;
};
