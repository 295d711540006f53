#pragma once

#include "app/CommonPool.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/lobby/home/UILobbyMainGameBtnBubble.h"
#include "ui/shop/offers/CondPackageButton.h"

struct Table_Stage_Data;

// The lobby's home screen: the café, which gains a decoration every five stages, the play and season buttons, and a
// button for each feature that the player has unlocked.
//
// Open parameter: "ThemeIndex" (int).
class UIBase_Main_Lobby : public UIBase {
    COMPONENT(UIBase_Main_Lobby)

public:
    static constexpr int LOBBY_STATUS_LEVEL_AMOUNT = 5;

    // How long a new decoration has the screen to itself.
    float NewOpenShowDelay() const { return newOpenShowDelay; }
    UILobbyMainGameBtnBubble* MainGameBtnBubble() const { return mainGameBtnBubble; }

    // Where goods fly from, and to.
    Vec2 GetEarnGoodsStartPos() const { return {0, -3}; }
    Node* ShopBtnTr() const { return shopButton->GetCenterTransform(); }
    Node* MonthPassBtnTr() const { return monthRewardButton->GetCenterTransform(); }
    Node* ThemePassBtnTr() const { return thmemePassButton->GetCenterTransform(); }
    Node* MainGameBtnTr() const { return mainGameButton->GetCenterTransform(); }
    Node* SeasonGameBtnTr() const { return seasonGameButton->GetCenterTransform(); }

    // Shows the buttons of the features that are unlocked and on offer.
    void SetButtonActive();
    void UpdateCondPackageButtons();
    void OnOffAllButtons(bool isOn);
    void HideAllGroupButtons();

    // Shows the decorations earned so far. True if one of them is new, and is making its entrance.
    bool UpdateLobbyBGStatus();

    // One icon into the bank's button, unless the screen has no such button. Whether it flew.
    bool ShowPiggyBankEarnEffect();
    bool ShowADBankEarnEffect();

    void OnUpdateLanguage() override;

protected:
    void OnUIInit() override;
    void OnUIOpen() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;

    void BindButtons();
    void BindBadges();
    void BindTutorial();
    void InitCondPackageButtons();

    void SetStageIndex();
    void SetStepPackageButtons();
    void SeasonPassIndicator();
    void SetMainGameButton();
    void SetSeasonGameButton();
    void SetTutorialCheck();

    void OnClick_GameStart();
    void OnClick_SeasonStart();
    void OnClick_Shop();
    void OnClick_StepPackage(int group);
    void OnClick_VipPackage();
    void TogglePanel(Node* panel);
    bool ShowBankEarnEffect(UIButton* bank, std::string_view iconName);

    std::vector<Handle<Node>> lobbyButtonBaseLayers;

    Handle<UIButton> mainGameButton;
    Handle<UIText> gameLvText;
    Handle<Node> mainGame_normal;
    Handle<Node> mainGame_hard;
    Handle<Node> mainGame_superhard;
    Handle<Node> mainGame_bonus;
    Handle<UILobbyMainGameBtnBubble> mainGameBtnBubble;
    Handle<UIButton> seasonGameButton;
    Handle<UIText> seasonGameBtnTimeText;

    Handle<UIButton> shopButton;
    Handle<UIButton> monthRewardButton;
    Handle<UIButton> thmemePassButton;
    Handle<UIButton> settingdButton;
    Handle<UIButton> dailyBonusButton;
    Handle<UIButton> dailyMissionButton;
    Handle<UIButton> rouletteButton;

    Handle<Node> bankObj;
    Handle<UIButton> bankGroupButton;
    Handle<Node> bankGroupObj;
    Handle<UIButton> piggyBankButton;
    Handle<UIButton> adBankButton;

    Handle<UIButton> stepPackageButton_1;
    Handle<UIButton> stepPackageButton_2;
    Handle<UIButton> vipPackage;

    Handle<Node> packageLayer;
    Handle<UIButton> packageGroupButton;
    Handle<Node> packageGroupObj;
    Handle<CondPackageButton> packageGroupBaseButton;
    Handle<CondPackageButton> _packageMainButton;
    CommonPool<CondPackageButton> _packageGroupPool;

    std::vector<Handle<Node>> lobbyBGOpenObjects;
    Handle<UIButton> bgTouchButton;
    float newOpenShowDelay = 0;

    int _mainThemeIndex = 0;
    int _seasonThemeIndex = -1;
    const Table_Stage_Data* _currentStage = nullptr;
};
