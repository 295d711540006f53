/*
 * Holds the scene back until a button is pressed, then opens the sign-in panel. The starter
 * switches the scene off in OnCreate and on again in OnClick_Start; OnSceneOpen then shows and
 * fills the panel.
 */
#include "tools/scenes/Test_SDKScene.h"

#include "app/Util.h"
#include "data/TableManager.h"
#include "engine/canvas/Button.h"
#include "tools/scenes/UI_TestSDK.h"

namespace {

constexpr int SAMPLE_UNIT = 10111;

}  // namespace

REGISTER_COMPONENT(Test_SDKScene, SceneRoot, _uiTestLogin)
REGISTER_COMPONENT(Test_SDKScene_Starter, Component, scene, trueButton, falseButton)

void Test_SDKScene::Init() {
    _uiTestLogin->SetActive(false);
}

void Test_SDKScene::OnSceneOpen() {
    _uiTestLogin->SetActive(true);
    _uiTestLogin->InitUI();
    if (const Table_Merge_Data* unit = TableManager::Merge->Require(SAMPLE_UNIT)) {
        Util::LogError(Format("Table Price : {0}", unit->Price));
    }
}

void Test_SDKScene_Starter::OnCreate() {
    scene->SetActive(false);
}

void Test_SDKScene_Starter::OnStart() {
    // Both buttons do the same: either one starts the scene.
    for (Button* button : {trueButton, falseButton}) button->Clicked.Subscribe(this, [this] { OnClick_Start(); });
}

void Test_SDKScene_Starter::OnClick_Start() {
    scene->SetActive(true);
    // The starter's work is done once the scene is active.
    SetActive(false);
}
