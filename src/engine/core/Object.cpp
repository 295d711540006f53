/*
 * Each life is a fresh shared flag, so copies taken before EndLife stay dead after BeginLife.
 */
#include "engine/core/Object.h"

Life Life::Endless() {
    static const auto* const forever = new Object;
    return forever->GetLife();
}

Object::Object() {
    BeginLife();
}

Object::~Object() {
    EndLife();
}

void Object::EndLife() {
    *_life._alive = false;
}

void Object::BeginLife() {
    _life._alive = std::make_shared<bool>(true);
}
