#pragma once

#include "app/BaseScene.h"

class UIBase;
class UIBase_Main_Lobby;

// The lobby, to which the game returns after every stage. It opens the main screen and the two bars, queues the popups
// that are due, and flies what the stage gave to where it is kept. A player who has not won the tutorial stage is sent
// straight there.
class MainScene : public BaseScene<MainScene> {
    COMPONENT(MainScene)

public:
    // Stands in for the signed-in user's id in development mode.
    std::string user_UID;

    // That of the player's current stage.
    int ThemeIndex = 0;

    // Empty until the scene has loaded, and while it reloads.
    Handle<UIBase_Main_Lobby> LobbyUI;
    Handle<UIBase> TopUI;
    Handle<UIBase> BottomUI;

    // Whether an advertisement was watched to its end during this visit.
    bool IsADWatched = false;

    // The build's switch or, in development mode, the loaded lobby's own, which is the one that can be set.
    static bool SkipTutorial();
    void SetSkipTutorial(bool skips) { skipTutorial = skips; }

    // Does nothing outside the lobby.
    static void OnAdWatchSuccess();

    // Queues the popups of this arrival.
    void ShowLobbyPopups(bool isDayChanged);

    // Whether anything flew.
    bool ShootEffects();
    void OnOffAllUI(bool isOn);

protected:
    void Init() override;
    void OnUpdate() override;
    Task<bool> LoadSceneAsync() override;
    void OnSceneOpen() override;
    Routine SceneShowProcess() override;

private:
    bool skipTutorial = false;
    bool _hasBeenQuiet = false;
    bool _hasAskedAhead = false;
    size_t _namesShapedAhead = 0;
    bool _hasShapedNamesAhead = false;
    int _nationCode = 0;
};
