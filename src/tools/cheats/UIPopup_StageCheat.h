/*
 * Keeps the popup's choice as a theme, a level and the stage found for the two. The theme decides
 * which stages are cached, and the level picks one of them.
 */
#pragma once

#include "app/CommonPool.h"
#include "engine/core/OrderedMap.h"
#include "ui/framework/UIPopup.h"

class TextField;
struct Table_Stage_Data;

// The stage cheat: makes any stage of a main theme the player's current one.
class UIPopup_StageCheat : public UIPopup {
    COMPONENT(UIPopup_StageCheat)

    void OnUIInit() override;
    void OnUIOpen() override;

    void SetCachedThemeIndexes();
    void SetThemeSelectArea();
    void RefreshTheme(int theme);
    void OnClick_SelectTheme(int theme) { RefreshTheme(theme); }
    void SetInputField();
    void Refresh();
    void AddLevel(int amount);
    // Lies at or below any int level, so the clamp in SetLevel turns it into the theme's lowest
    // one; SetMaxLevel does the same at the top.
    void SetMinLevel() { SetLevel(INT32_MIN); }
    void SetMaxLevel() { SetLevel(INT32_MAX); }
    void OnInputFieldUpdate_Level(const std::string& text);
    void OnClick_Confirm();

    // To the nearest level that the theme has.
    void SetLevel(int64_t level);
    void MarkThemeButtons();

    Handle<TextField> _levelInputField;
    Handle<Node> _emptyObj;
    Handle<Node> _activeObj;
    Handle<UIText> _infoText;
    Handle<UIButton> _prevButton;
    Handle<UIButton> _nextButton;
    Handle<UIButton> _minButton;
    Handle<UIButton> _maxButton;
    Handle<UIButton> _confirmButton;
    Handle<UIButton> _baseThemeSelectBtn;
    CommonPool<UIButton> _themeSelectBtns;
    std::vector<int> cachedThemeIndexes;
    OrderedMap<int, const Table_Stage_Data*> cachedStageDatas;  // By StageNo.
    // Set by Refresh alone; null while curLevel matches no cached stage, and then the confirm
    // button only shows a message.
    const Table_Stage_Data* curData = nullptr;
    // Starts at -1 so that the first real theme differs from it and RefreshTheme does not return
    // early.
    int curTheme = -1;
    int curLevel = -1;
};
