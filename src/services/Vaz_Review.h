#pragma once

#include "engine/scene/Component.h"

// Asks the store to show its prompt for a rating. It belongs to the scene in which it was first needed.
class Vaz_Review : public Component {
public:
    static Vaz_Review* Instance();

    void ShowReview();
    static void RequestAppStoreReview() {}

private:
    Routine SetReview();

    static inline Handle<Vaz_Review> _instance;
};
