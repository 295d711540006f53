/*
 * Checks a dimming layer with a hole in two ways: by asking which visual a touch meets first, and
 * by reading back the drawn pixels. The fixture puts a `HitArea` outside the canvas, so a touch
 * reaches it only where the dim lets it pass.
 */
#include "engine/canvas/HoleDim.h"

#include "engine/canvas/HitArea.h"
#include "engine/canvas/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Pixels.h"
#include "engine/render/Renderer.h"
#include "tests/engine/support/EngineTest.h"

namespace {

struct HoleDimTest : EngineTest {
    // The hole's centre is 100 right of the middle, at 475, 667, and its sides are 100 from there.
    Node* root = Make(R"(<Node><Canvas layer="UI_Back"><Image mode="Solid" fill="0"/>
        <HoleDim fill="0" color="#00000080" touchThroughHole="true"><Node field="hole" at="100 0" size="200"/></HoleDim>
        </Canvas><HitArea/></Node>)");
};

TEST_F(HoleDimTest, OnlyTheHoleLetsTouchesThroughToTheHitArea) {
    const auto topAt = [](Vec2 point) {
        const std::vector<Visual*> hits = Input::Raycast(point);
        return hits.empty() ? "" : hits.front()->Name();
    };
    EXPECT_EQ(topAt({475, 667}), "HitArea");
    EXPECT_EQ(topAt({300, 667}), "HoleDim");
    root->GetComponentInChildren<HitArea>()->SetEnabled(false);
    EXPECT_EQ(topAt({475, 667}), "");
    root->GetComponentInChildren<HoleDim>()->Hole()->SetActive(false);
    EXPECT_EQ(topAt({475, 667}), "HoleDim");
}

TEST_F(HoleDimTest, DimsEvenlyUpToASoftRoundedRim) {
    DrawList list;
    Renderer renderer;
    engine->Draw(list);
    renderer.Draw(list);
    const Pixels pixels = renderer.ReadPixels();
    const auto light = [&](int x, int y) { return static_cast<int>(pixels.At(x, y) & 255); };
    EXPECT_EQ(light(475, 667), 255);
    // 107 from the centre is 7 past the hole's edge, where the rim is about halfway between 255
    // and 127.
    EXPECT_NEAR(light(582, 667), 190, 15);
    for (int y = 540; y < 800; ++y) {
        for (int x = 350; x < 600; ++x) {
            // Measures the distance from a box reaching 72 around the centre. Beyond 44, which is
            // 116 along an axis, the dim must be even.
            const Vec2 beyond(std::max(std::abs(x - 475) - 72, 0), std::max(std::abs(y - 667) - 72, 0));
            if (beyond.Length() > 44) ASSERT_NEAR(light(x, y), 127, 3) << x << " " << y;
        }
    }
}

}  // namespace
