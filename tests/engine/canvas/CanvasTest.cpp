/*
 * Builds small scenes from XML and checks drawing order, layout, canvas size and the way from
 * pointer events to clicks and drags. `MakeWithButton` counts the clicks of the first button it
 * finds, and `Dragged` notes the drag callbacks in the order they arrive.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/scene/SpriteRenderer.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using enum InputEvent::Type;

struct Dragged : Component, IDragHandler {
    std::string trace;
    void OnBeginDrag(const PointerEvent&) override { trace += "begin "; }
    void OnEndDrag(const PointerEvent&) override { trace += "end"; }
};

struct CanvasTest : EngineTest {
    static constexpr Vec2 MIDDLE{375, 667};

    Node* MakeWithButton(std::string_view xml) {
        Node* root = Make(xml);
        root->GetComponentInChildren<Button>()->Clicked.Subscribe(root, [this] { ++clicks; });
        return root;
    }

    int clicks = 0;
};

// Each name is the expected place in the drawing order. The group takes part as one item of order
// 5, so 2000 and -9 only sort its own children, while order 201 lifts the nested sprite above 4
// yet leaves it below the canvas of order 1000.
TEST_F(CanvasTest, SpritesGroupsAndCanvasesShareOneOrder) {
    Make(R"(<Node>
        <Canvas order="1000"><Image name="6"/></Canvas>
        <Canvas><Image name="3"><SpriteRenderer name="5" layer="UI" order="201"/></Image><Image name="4"/></Canvas>
        <SortingGroup order="5"><SpriteRenderer name="2" order="2000"/><SpriteRenderer name="1" order="-9"/></SortingGroup>
        <SpriteRenderer name="0" order="4"/><SpriteRenderer name="hidden" active="false"/></Node>)");
    DrawOrder order;
    order.Collect();
    std::string names;
    for (const auto& item : order.Items()) names += item.visual->Name();
    EXPECT_EQ(names, "0123456");
}

TEST_F(CanvasTest, LayoutIsRightInTheFrameOfAChange) {
    Node* root = Make(R"(<Canvas><Column name="List" fit="Both" spacing="10" padding="5" pivot="top">
        <Node name="A" size="100 40"/><Row name="B" fit="Both"><Node size="30"/><Node name="C" size="50"/></Row></Column></Canvas>)");
    // The height is 5 + 40 + 10 + 50 + 5. No frame is stepped in this test, so reading a size has
    // to bring the layout up to date.
    EXPECT_EQ(root->Find("List")->Size(), (Vec2{110, 110}));
    EXPECT_EQ(root->Find("B")->LocalPosition(), (Vec2{0, -80}));
    root->Find("C")->SetActive(false);
    root->Find("A")->SetAsLastSibling();
    EXPECT_EQ(root->Find("List")->Size(), (Vec2{110, 90}));
    // `A` now follows `B`, which has shrunk to 30: 5 + 30 + 10 + half of 40 puts its centre 65
    // below the top.
    EXPECT_EQ(root->Find("A")->LocalPosition(), (Vec2{0, -65}));
}

TEST_F(CanvasTest, ACanvasFollowsTheWindow) {
    Node* root = Make(R"(<Canvas/>)");
    engine->Queue({.type = Resize, .size = {1080, 2340}});
    Step();
    // 1080 / 750 is 1.44, and 2340 / 1.44 is 1625.
    EXPECT_NEAR(Distance(root->Size(), {750, 1625}), 0, 0.01);
    engine->Queue({.type = Resize, .size = {4000, 1334}});
    Step();
    EXPECT_NEAR(root->Size().x, 1000, 1.5);
}

TEST_F(CanvasTest, OnlyAnUncoveredUnclippedButtonClicks) {
    Node* root = MakeWithButton(R"(<Canvas><Mask size="100"><Button size="300"/></Mask>
                                   <Graphic name="Cover" touch="true" fill="0" active="false"/></Canvas>)");
    Tap(MIDDLE);
    // This point is inside the button, which reaches 150 from the middle, but outside the mask,
    // which reaches 50.
    Tap(MIDDLE + Vec2{100, 0});
    Pointer(PointerDown, MIDDLE);
    Pointer(PointerUp, {0, 0});
    root->Find("Cover")->SetActive(true);
    Tap(MIDDLE);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, ADragCancelsTheClickAndEndsWhenFocusIsLost) {
    auto* dragged = MakeWithButton(R"(<Canvas><Button size="300"/></Canvas>)")->AddComponent<Dragged>();
    Pointer(PointerDown, MIDDLE);
    Pointer(PointerMove, MIDDLE + Vec2{5, 0});
    Pointer(PointerUp, MIDDLE);
    EXPECT_EQ(clicks, 1);

    Pointer(PointerDown, MIDDLE);
    Pointer(PointerMove, MIDDLE + Vec2{20, 0});
    Pointer(FocusLost, {});
    // Losing focus has already ended the drag, so this release must add neither a click nor a
    // second `end`.
    Pointer(PointerUp, MIDDLE);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dragged->trace, "begin end");
}

}  // namespace
