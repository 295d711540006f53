/*
 * Checks that a slider's value, bar and knob agree after a tap, and that its value stays in range
 * when the limit or the input is awkward.
 */
#include "engine/canvas/Slider.h"

#include "tests/engine/support/EngineTest.h"

using SliderTest = EngineTest;

TEST_F(SliderTest, ClampsItsValueAndFollowsThePointer) {
    Node* root = Make(R"(<Canvas><Slider size="400 40" maxValue="10" draggable="true">
        <Image name="Bar" field="bar"/><Node name="Knob" field="handle"/></Slider></Canvas>)");
    auto* slider = root->GetComponentInChildren<Slider>();
    Tap({475, 667});
    // The slider spans 175 to 575, so 475 is 300 / 400 of the way, or 7.5 of 10.
    EXPECT_NEAR(slider->Value(), 7.5f, 0.01f);
    EXPECT_NEAR(root->Find("Bar")->GetComponent<Image>()->FillAmount(), 0.75f, 0.001f);
    EXPECT_NEAR(root->Find("Knob")->LocalPosition().x, 100, 0.1f);
    slider->SetMaxValue(4);
    EXPECT_EQ(slider->Value(), 4);
    slider->SetValue(NAN);
    EXPECT_EQ(slider->Value(), 0);
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->NormalizedValue(), 0);
}
