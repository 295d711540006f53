#pragma once

#include <map>

#include "ui/framework/UIPopup.h"
#include "ui/shop/rows/PackageItem.h"

struct Table_Roulette_Data;

// The prize wheel: one free spin a day, then a few for advertisements. The prize is whatever stops under the pointer,
// and the spin counts when its confirmation closes. Cell p of the prefab is centred p sections clockwise from the
// pointer. The popup cannot be dismissed while the wheel turns.
class UIPopup_Roulette : public UIPopup {
    COMPONENT(UIPopup_Roulette)

public:
    void OnClick_Dim() override;
    void OnClick_Close() override;

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnDisable() override;

private:
    using Prizes = std::map<int, const Table_Roulette_Data*>;  // By position, from 0.

    void SetUI();
    void OnClick_Spin();
    void StartSpin();
    Routine SpinRoulette();
    void ShowAngle(float degrees);
    float SectionWidth() const { return 360.f / static_cast<float>(_rouletteItem.size()); }
    void RewardPlayer();

    static int DrawSection(const Prizes& prizes);
    static void Confirm(const Prizes& prizes, int section, Handle<UIPopup_Roulette> popup);
    static void AddLog(const char* spinKind);

    std::vector<Handle<PackageItem>> _rouletteItem;
    float spinDuration = 3;
    int targetSection = -1;
    int spinCount = 3;
    float currentAngle = 0;  // Degrees clockwise.
    float targetAngle = 0;
    bool isSpinning = false;
    Handle<UIText> infoText;
    Handle<Node> rouletteTarget;
    Handle<UIButton> spinButton;
    Handle<Animator> animator;
    Prizes _roulette_Data;
};
