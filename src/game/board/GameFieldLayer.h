#pragma once

// The sorting orders of what stands on the field.
struct GameFieldLayer {
    static constexpr int CookMachine = 0;
    static constexpr int Drink = 1;
    static constexpr int Board = 10;
    static constexpr int Unit_Default = 11;
    static constexpr int Unit_Tween = 100;
    static constexpr int Unit_Hold_Default = 200;
    static constexpr int Unit_Hold_UI = 201;  // On the UI layer, above the HUD.
};
