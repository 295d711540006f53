/*
 * Carries parameters across a scene change: MoveScene stores them before the load begins, and the
 * load's completion runs the callback found among them.
 */
#include "app/SceneMoveManager.h"

#include "engine/scene/World.h"
#include "ui/framework/UIManager.h"

void SceneMoveManager::MoveScene(E_SceneType InSceneType, Params InParam) {
    _sceneParam.Clear();
    if (InSceneType != E_SceneType::Main && InSceneType != E_SceneType::Game) return;

    _sceneParam = std::move(InParam);
    UIManager::ShowLoading();
    CurrentScene = InSceneType;
    World::LoadScene(InSceneType == E_SceneType::Main ? "MainScene" : "GameScene",
                     Bind(this, [this] { OnSceneLoadComplete(); }));
}

void SceneMoveManager::OnSceneLoadComplete() {
    if (Action callback; TryGetParam(CallbackKey, callback)) callback();
}

void SceneMoveManager::OnDestroy() {
    // A manager that is not the current instance must leave the shared value alone.
    if (Inst == this) CurrentScene = E_SceneType::None;
}
