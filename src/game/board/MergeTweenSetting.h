#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Fields.h"

// How the things on a field move: durations in seconds, scales as factors, distances in world units.
struct MergeTweenSetting {
    float UnitSpawnSpeed = 0.35f;
    float UnitSpawnJumpPower = 0.6f;
    Ease UnitSpawnEase = Ease::OutQuad;

    float UnitReturnSpeed = 0.2f;
    Ease UnitReturnEase = Ease::OutQuad;

    float UnitAttachCursorScaleAmount = 1.15f;
    float UnitAttachCursorSpeed = 0.05f;  // Each half of the pulse.

    float UnitMergeInducePreDelay = 2;
    float UnitMergeInduceLoopDelay = 1.5f;
    float UnitMergeInduceScaleAmount = 1.1f;
    float UnitMergeInduceScaleDuration = 0.15f;
    float UnitMergeInduceDistance = 0.2f;
    float UnitMergeInduceDuration = 0.5f;  // Each way of the nudge.
    Ease UnitMergeInduceEase = Ease::InQuad;

    float UnitStartMergeDuration = 0.1f;
    Ease UnitStartMergeEase = Ease::OutQuad;
    float UnitMergeResultScaleAmount = 1.3f;
    float UnitMergeResultDuration = 0.15f;  // Each half of the pop.

    float DragCorrectSpeed = 0.2f;  // The time in which a picked-up thing catches up with the pointer.
    float CookDragLocalScale = 1.3f;
    float CookDragScaleDuration = 0.2f;

    FIELDS(UnitSpawnSpeed, UnitSpawnJumpPower, UnitSpawnEase, UnitReturnSpeed, UnitReturnEase,
           UnitAttachCursorScaleAmount, UnitAttachCursorSpeed, UnitMergeInducePreDelay, UnitMergeInduceLoopDelay,
           UnitMergeInduceScaleAmount, UnitMergeInduceScaleDuration, UnitMergeInduceDistance, UnitMergeInduceDuration,
           UnitMergeInduceEase, UnitStartMergeDuration, UnitStartMergeEase, UnitMergeResultScaleAmount,
           UnitMergeResultDuration, DragCorrectSpeed, CookDragLocalScale, CookDragScaleDuration);
};
