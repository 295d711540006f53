/*
 * Plays one clip and one skin on all the scene's figures at once, to show which figures lack them.
 * At the start each skeleton gets a controller; after that, a key press looks up its clip or skin
 * in the tables below and passes it to every controller. A figure that cannot follow gets a text
 * from the marker pool at its place.
 */
#include "tools/scenes/SkeletonTestScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Text.h"
#include "engine/scene/World.h"

namespace {

using enum SkeletonTestScene::SkeletonClip;
using enum SkeletonTestScene::SkeletonSkin;

constexpr std::pair<std::string_view, SkeletonTestScene::SkeletonClip> CLIP_KEYS[] = {
    {"Q", Idle_Normal}, {"W", Idle_Happy}, {"E", Idle_Angry}, {"R", Walk_Normal}, {"T", Walk_Happy}, {"Y", Walk_Angry}};
constexpr std::pair<std::string_view, SkeletonTestScene::SkeletonSkin> SKIN_KEYS[] = {
    {"A", skin_01}, {"S", skin_02}, {"D", skin_03}};

}  // namespace

REGISTER_COMPONENT(SkeletonTestScene, Component, _currentText, _errorTextParent, _errorText)

void SkeletonTestScene::OnStart() {
    // The search runs once, so a figure added to the scene later gets no controller and ignores
    // the keys.
    for (Skeleton* skeleton : World::FindAll<Skeleton>()) {
        _skeletonControllers.emplace_back(skeleton->GetNode()->AddComponent<CustomerSkeletonController>())
            ->Init(skeleton);
    }
    _errorTextParent->SetActive(true);
    _errorTextPool.Init(_errorText.Get());
    // The clip comes first because PlayAnimation takes all markers back, which would wipe out
    // those that ChangeSkin has just set. Both need the controllers and the pool made above.
    PlayAnimation(Idle_Normal);
    ChangeSkin(skin_01);
}

void SkeletonTestScene::OnUpdate() {
    for (const auto& [key, clip] : CLIP_KEYS) {
        // One key is handled per frame; with a clip key and a skin key pressed in the same frame,
        // the clip wins.
        if (Input::WasKeyPressed(key)) return PlayAnimation(clip);
    }
    for (const auto& [key, skin] : SKIN_KEYS) {
        if (Input::WasKeyPressed(key)) return ChangeSkin(skin);
    }
}

void SkeletonTestScene::PlayAnimation(SkeletonClip clip) {
    _errorTextPool.PushAll();
    for (CustomerSkeletonController* figure : _skeletonControllers) {
        if (figure->Contains(clip)) {
            figure->PlayAnimationLoop(clip);
        } else {
            Mark(*figure, "No Anim");
            // Without this the figure could go on with its previous clip under the marker.
            figure->ClearAnimations();
        }
    }
    _currentAnim = clip;
    SetCurrentText();
}

void SkeletonTestScene::ChangeSkin(SkeletonSkin skin) {
    for (CustomerSkeletonController* figure : _skeletonControllers) {
        if (!figure->SetSkin(skin)) Mark(*figure, "No Skin");
    }
    _currenSkin = skin;
    SetCurrentText();
}

void SkeletonTestScene::Mark(const CustomerSkeletonController& figure, std::string problem) {
    Text* marker = _errorTextPool.Pop();
    marker->SetText(std::move(problem));
    marker->GetNode()->SetPosition(figure.GetNode()->Position());
}

void SkeletonTestScene::SetCurrentText() {
    _currentText->SetText(fmt::format("Anim: {0}\nSkin: {1}", _currentAnim, _currenSkin));
}
