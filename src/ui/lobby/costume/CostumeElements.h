#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"

class AlphaGroup;
struct Table_Costume_Data;

// One costume on the fitting room's rail, marked if it is worn, locked or being tried on.
class CostumeElements : public Component {
    COMPONENT(CostumeElements)

public:
    using ClickAction = std::function<void(const Table_Costume_Data*, CostumeElements*)>;

    void SetUI(const Table_Costume_Data* selected, const Table_Costume_Data* costume, ClickAction onClick);
    void SelectUI(bool isSelected);

    // An invisible cell keeps its place and takes no taps.
    void UpdateUIVisibility(bool isVisible);

private:
    void UpdateCostumeDisplay();
    void ConfigureButton();

    Handle<Image> costumeIcon;
    Handle<Node> equippedObject;
    Handle<Node> lockObject;
    Handle<AlphaGroup> canvasGroup;
    Handle<Button> button;
    Handle<Node> selectObject;
    ClickAction onClickCallback;
    const Table_Costume_Data* costumeData = nullptr;
};
