#pragma once

#include "app/BaseManager.h"
#include "engine/core/Params.h"

// Moves between the lobby and the stage scene, and holds the parameters for the scene that arrives until the next move
// or reload.
//
//   "StageIndex"         int                      the stage to play
//   "AutoBoostItems"     std::vector<int>         the boost items chosen for it
//   "GameType"           E_GameType               what was just played
//   "StageRewards"       std::vector<RewardInfo>  what it gave
//   "IsMainGameSuccess"  bool                     the lobby shows the piggy bank's gain
//   "IsUpgrade"          bool                     the lobby opens the upgrade popup
//   "SceneLoadCallback"  Action                   runs once the scene has started; must capture nothing of the old one
class SceneMoveManager : public BaseManager<SceneMoveManager> {
public:
    NESTED_ENUM(E_SceneType, int32_t, None, Main, Game);

    static constexpr const char* CallbackKey = "SceneLoadCallback";

    // The scene most recently moved to, which may still be on its way.
    static inline E_SceneType CurrentScene = E_SceneType::None;

    // Returns at once; the old scene lives to the end of the frame.
    void MoveScene(E_SceneType InSceneType, Params InParam = {});
    void OnSceneLoadComplete();
    void OnReloadScene() { _sceneParam.Clear(); }

    // False, and the type's default, for a key that is absent or holds another type.
    template <class T>
    bool TryGetParam(std::string_view InKey, T& InParam) const {
        return _sceneParam.TryGet(InKey, InParam);
    }

protected:
    void OnDestroy() override;

private:
    Params _sceneParam;
};
