/*
 * Drags, flings and wheels a 400-high area over content 2400 high, which leaves 2000 to scroll.
 * `Drag` supplies the gestures and `Scrolled` reads how far the content has moved. The last test
 * swaps in a sideways area, which `Drag` then reaches because its canvas lies on top.
 */
#include "engine/canvas/ScrollArea.h"

#include "engine/canvas/Button.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using enum InputEvent::Type;

struct ScrollAreaTest : EngineTest {
    static constexpr Vec2 MIDDLE{375, 667};

    void Drag(Vec2 by, int framesHeld) {
        Pointer(PointerDown, MIDDLE);
        for (int i = 1; i <= 10; ++i) Pointer(PointerMove, MIDDLE + by * (i / 10.f));
        // Holding the pointer still before the release takes away the speed, so with many frames
        // nothing coasts, while zero frames make a fling.
        Step(framesHeld);
        Pointer(PointerUp, MIDDLE + by);
    }

    float Scrolled() const { return area->Content()->AnchoredPosition().y; }

    ScrollArea* area = Make(R"(<Canvas><ScrollArea size="400">
        <Button field="content" anchor="top" pivot="top" size="400 2400"/></ScrollArea></Canvas>)")
                           ->GetComponentInChildren<ScrollArea>();
};

TEST_F(ScrollAreaTest, DragScrollsWithoutClickingAndOnlyAFlingCoasts) {
    int clicks = 0;
    area->Content()->GetComponent<Button>()->Clicked.Subscribe(area, [&] { ++clicks; });
    Drag({0, -200}, 30);
    Pass(1);
    EXPECT_NEAR(Scrolled(), 200, 0.5f);
    // The position counts down from 1 at the top: 1 - 200 / 2000 is 0.9.
    EXPECT_NEAR(area->NormalizedPosition(), 0.9f, 0.001f);
    Tap(MIDDLE + Vec2{0, 300});
    EXPECT_EQ(clicks, 0) << "Neither the drag nor a tap on the clipped part";

    Drag({0, -200}, 0);
    Step(10);
    // The two drags account for 400, so the rest comes from coasting.
    EXPECT_GT(Scrolled(), 480);
    area->StopMovement();
    const float stoppedAt = Scrolled();
    Step(10);
    EXPECT_EQ(Scrolled(), stoppedAt);
}

TEST_F(ScrollAreaTest, EndsGiveAndSpringBackAndTheSignalComesToRest) {
    int changes = 0;
    area->ValueChanged.Subscribe(area, [&](float) { ++changes; });
    Drag({0, 300}, 0);
    // Past the end the content gives way by only part of the 300 pulled.
    EXPECT_LT(Scrolled(), -50);
    EXPECT_GT(Scrolled(), -150);
    Pass(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
    changes = 0;
    Step(5);
    area->SetNormalizedPosition(0);
    Step(5);
    // The frames at rest add nothing; the one change is the jump to the bottom.
    EXPECT_EQ(changes, 1);
    EXPECT_NEAR(Scrolled(), 2000, 0.02f);

    // Content shorter than the area has nowhere to scroll and returns to the top.
    area->Content()->SetSize({400, 100});
    Step();
    EXPECT_NEAR(Scrolled(), 0, 0.02f);
    EXPECT_EQ(area->NormalizedPosition(), 1);
}

TEST_F(ScrollAreaTest, WheelStopsAtTheEndsAndWorksSideways) {
    area = Make(R"(<Canvas order="1"><ScrollArea size="400" horizontal="true"><Mask field="viewport" fill="50">
        <Node field="content" anchor="left" pivot="left" size="500 300"/></Mask></ScrollArea></Canvas>)")
               ->GetComponentInChildren<ScrollArea>();
    engine->Queue({.type = Wheel, .position = MIDDLE, .wheel = {0, -9}});
    // The viewport is 400 - 2 * 50 = 300 wide, so content of 500 may move 200 and must not
    // overshoot in any frame.
    for (int frame = 0; frame < 60; ++frame, Step()) ASSERT_GT(area->Content()->AnchoredPosition().x, -200.1f);
    EXPECT_NEAR(area->NormalizedPosition(), 1, 0.001f);
    Drag({100, 0}, 30);
    EXPECT_NEAR(area->NormalizedPosition(), 0.5f, 0.01f);
}

}  // namespace
