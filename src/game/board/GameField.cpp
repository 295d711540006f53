/*
 * Passes setup, reset and stage start on to the parts of the playing area, leaving out those that
 * are missing, and moves the two anchors when the camera size changes.
 */
#include "game/board/GameField.h"

#include "game/board/MergeBoard.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameScene.h"

REGISTER_COMPONENT(GameField, Component, _anchor_Top, _anchor_Bottom, Optional(_sellArea), Optional(_cookArea),
                   Optional(_mergeBoard), TweenSetting)

Task<> GameField::Init(int theme) {
    Theme = theme;
    // First of the listeners, because the others place things by where the anchors are.
    GameScene::Inst->AddCameraUpdateEvent(this, [this](Vec2 extraSize) { OnCameraSizeChange(extraSize); });
    // One after the other: each part has finished its setup before the next begins.
    if (_mergeBoard) co_await _mergeBoard->Init();
    if (_cookArea) co_await _cookArea->Init();
    if (_sellArea) co_await _sellArea->Init();
}

void GameField::OnReset() {
    if (_mergeBoard) _mergeBoard->OnReset();
    if (_cookArea) _cookArea->OnReset();
    if (_sellArea) _sellArea->OnReset();
}

void GameField::OnStageStart() {
    if (_sellArea) _sellArea->OnStageStart();
}

void GameField::OnCameraSizeChange(Vec2 extraSize) {
    // The extra height is shared between both ends: an extraSize.y of 2 puts the anchors at 1 and
    // -1.
    _anchor_Top->SetPosition({0, extraSize.y / 2});
    _anchor_Bottom->SetPosition({0, -extraSize.y / 2});
}
