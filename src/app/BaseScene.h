#pragma once

#include "app/SceneMoveManager.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

class Camera;
class UICanvas;

// The component at the root of a scene. It fits the camera to the screen, starts the app if this is the first scene of
// the run, and takes the scene through its steps behind the loading popup:
//
//   Init, LoadSceneAsync, the tutorial's set-up, the version check, OnSceneOpen, (popup closes), SceneShowProcess
//
// An error ends the process where it stands, with the loading popup up, and is logged.
class SceneRoot : public Component {
    COMPONENT(SceneRoot)

public:
    // Receives how much more of the world is visible than on the reference screen. A wider screen reports none.
    using CameraSizeUpdateDelegate = std::function<void(Vec2 extraSize)>;

    Handle<Camera> SceneCam() const { return _sceneCam; }

    // Whether the scene has come through all its steps.
    bool IsOpen() const { return _isOpen; }

    template <class T>
    bool TryGetParam(std::string_view InKey, T& InParam) const {
        return SceneMoveManager::Inst->TryGetParam(InKey, InParam);
    }

    // Adding tells every listener the present value. A listener goes with its owner.
    void AddCameraUpdateEvent(const Object* owner, CameraSizeUpdateDelegate listener);
    void RemoveCameraUpdateEvent(const Object* owner);

    // Builds the scene's screens anew, after the player's data was replaced.
    Task<> ReLoadScene();

protected:
    // In the first scene of a run no manager exists yet.
    virtual void Init() {}

    // False stops the process, and leaves the loading popup to whoever moves on.
    virtual Task<bool> LoadSceneAsync();
    virtual void OnSceneOpen() {}
    virtual Routine SceneShowProcess();

    void OnStart() override;

    Handle<UICanvas> _fieldCanvas;
    Handle<UICanvas> _uiCanvas;
    Handle<UICanvas> _staticCanvas;

private:
    Task<> StartScene();
    Task<> LoadOnInit();
    Task<> Load_Table();
    void LoadUserAccount();
    void InitUserData();
    Task<> SceneLoadProcess();
    bool CheckAppUpdate();

    void AdjustCameraSize();
    void OnCameraSizeUpdate();
    Routine ICameraSizeFixRoutine();

    Handle<Camera> _sceneCam;
    Signal<Vec2> _cameraSizeUpdateEvent;
    float _referenceOrthographicSize = 10;
    Vec2 _referenceResolution{750, 1334};
    float _fittedAspect = 0;
    Task<> _cameraWatcher;
    Task<> _loadProcess;
    bool _isOpen = false;
};

// Gives a scene its `T::Inst`, which is empty while the scene is not loaded.
template <class T>
class BaseScene : public SceneRoot {
public:
    static inline Handle<T> Inst;

protected:
    void OnCreate() override { Inst = static_cast<T*>(this); }
};
