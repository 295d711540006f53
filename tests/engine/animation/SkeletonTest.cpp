/*
 * Plays clips on a two-bone figure described as markup and reads back where its outer bone is and
 * which sprite its slots show. Since the paw hangs on the arm, its position reveals each turn and
 * move of the arm, including fades between clips. Advance moves the figure by an exact time, while
 * Pass and Step go through the engine's frames. The last tests cover the content check and the
 * size at which a figure is drawn.
 */
#include "engine/animation/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "tests/engine/support/EngineTest.h"

namespace {

// At rest the paw is at 10 + 100 = (110, 0). Raise turns the arm by 90 degrees about (10, 0) and
// brings the paw to (10, 100); Sway moves it as far as (150, 0). Rest keys nothing, which makes it
// the clip for seeing what is put back.
constexpr const char* ARM = R"(
    <Skeleton folder="Customer/Cat" fadeTime="0.2">
      <bones name="Arm" at="10 0"/>
      <bones name="Paw" parent="Arm" at="100 0"/>
      <slots name="Face" bone="Paw" attachment="FaceNormal"/>
      <slots name="Hat" bone="Paw" attachment="Hat" optional="true"/>
      <skins name="Plain"/>
      <skins name="Baker" folder="Customer/Cat/Spring"/>
      <clips name="Raise" duration="1">
        <bones bone="Arm" turn="0: 0; 1: 90"/>
        <slots slot="Face" show="0.5: FaceHappy"/>
      </clips>
      <clips name="Sway" duration="4"><bones bone="Arm" period="2" delay="0.5" move="0: 0; 1: 40 0"/></clips>
      <clips name="Rest"/>
    </Skeleton>)";

class SkeletonTest : public EngineTest {
protected:
    void ExpectPawAt(Vec2 expected) {
        EXPECT_NEAR(figure->BonePosition("Paw").x, expected.x, 0.01f);
        EXPECT_NEAR(figure->BonePosition("Paw").y, expected.y, 0.01f);
    }

    Skeleton* figure = Make(ARM)->GetComponent<Skeleton>();
};

}  // namespace

TEST_F(SkeletonTest, AOneShotCompletesAndHoldsItsLastFrame) {
    ASSERT_TRUE(figure->Play("Raise", false));
    // Stops short of the key at 0.5 seconds, where the face changes; a sprite is switched at its
    // key and not blended.
    Pass(0.4f);
    EXPECT_FALSE(figure->IsComplete());
    EXPECT_EQ(figure->SpriteIn("Face")->ShortName(), "FaceNormal");

    Pass(1.3f);
    EXPECT_TRUE(figure->IsComplete());
    EXPECT_EQ(figure->SpriteIn("Face")->ShortName(), "FaceHappy");
    ExpectPawAt({10, 100});

    // Clearing the track stops the clip but leaves the pose as it is, even after a frame. Going
    // back to the rest pose takes the separate call below.
    figure->ClearTrack();
    Step();
    ExpectPawAt({10, 100});
    figure->SetToSetupPose();
    ExpectPawAt({110, 0});
    EXPECT_EQ(figure->SpriteIn("Face")->ShortName(), "FaceNormal");
}

TEST_F(SkeletonTest, DelayedKeysRepeatWithoutASeam) {
    figure->Play("Sway", true);
    for (int lap = 0; lap < 5; ++lap) {
        // The keys run 0.5 seconds late and repeat every 2, so time 0 falls at 1.5 of the lap
        // before, halfway back from 40 to 0: 110 + 20 = 130. Five laps take 10 seconds and pass
        // the end of the 4-second clip twice, where a jump would show.
        for (const float x : {130.f, 110.f, 130.f, 150.f}) {
            ExpectPawAt({x, 0});
            figure->Advance(0.5f);
        }
    }
}

TEST_F(SkeletonTest, ANewClipFadesInAndPutsBackWhatItDoesNotKey) {
    figure->Play("Raise", false);
    figure->Advance(1);
    figure->Play("Rest", true);
    // The slot changes at once, but the bone fades over 0.2 seconds. Halfway, the turn is 45
    // degrees, which puts the paw at 10 + 70.71 across and 70.71 up.
    EXPECT_EQ(figure->SpriteIn("Face")->ShortName(), "FaceNormal");
    ExpectPawAt({10, 100});
    figure->Advance(0.1f);
    ExpectPawAt({80.71f, 70.71f});
    figure->Advance(0.2f);
    ExpectPawAt({110, 0});
}

TEST_F(SkeletonTest, SkinsFillSlotsAndUnknownNamesChangeNothing) {
    // The default folder has no hat, and because the slot is optional this gives null instead of a
    // problem. The Baker skin looks in its own folder and finds one.
    EXPECT_EQ(figure->SpriteIn("Hat"), nullptr);
    figure->Play("Sway", true);
    ASSERT_TRUE(figure->SetSkin("Baker"));
    EXPECT_FALSE(figure->SetSkin("Pirate"));
    EXPECT_FALSE(figure->Play("Dance", true));
    EXPECT_EQ(figure->CurrentClip(), "Sway");

    // The clone takes over the skin worn at this moment and keeps it when the original changes, so
    // the two must not share that state.
    Skeleton* copy = Clone(figure, nullptr);
    figure->SetSkin("Plain");
    EXPECT_EQ(figure->SpriteIn("Hat"), nullptr);
    EXPECT_EQ(copy->SpriteIn("Hat"), Assets::FindSprite("Customer/Cat/Spring/Hat"));
    EXPECT_THAT(copy->ClipNames(), testing::ElementsAre("Raise", "Sway", "Rest"));
}

TEST_F(SkeletonTest, TheContentCheckNamesWhatIsWrong) {
    // Bones have to be listed after their parent, so B exists in the first case but comes too
    // late. The key at 2 lies past the end because this clip keeps its default duration. One
    // matcher for each case also means that a mistake may not cause a second report.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<bones name="A" parent="B"/><bones name="B"/>)", "no earlier bone \"B\""},
        {R"(<slots name="S" bone="B"/>)", "no bone \"B\""},
        {R"(<bones name="B"/><slots name="S" bone="B" attachment="Wing"/>)", "no sprite Wing"},
        {R"(<clips name="C"><slots slot="S"/></clips>)", "no slot \"S\""},
        {R"(<clips name="C" duration="0"/>)", "duration"},
        {R"(<bones name="B"/><clips name="C"><bones bone="B" turn="0: 0; 2: 5"/></clips>)", "past the end"},
        {R"(<bones name="B"/><clips name="C"><bones bone="B" turn="1: 0; 0: 5"/></clips>)", "not a valid turn"}};
    for (const auto& [body, problem] : cases) {
        EXPECT_THAT(Prefab("Test.xml", fmt::format("<Skeleton>{}</Skeleton>", body)).Check(),
                    testing::ElementsAre(testing::HasSubstr(problem)));
    }
}

TEST_F(SkeletonTest, IsDrawnInUnitsInTheWorldAndInPixelsOnACanvas) {
    // Draws both prefabs with the same matrix at scale 1, so the ratio of the widths is purely the
    // number of pixels in a world unit. The negative y scale turns the upward axis of the scene
    // into the downward one of the screen.
    const auto drawnWidth = [](const char* key) {
        Skeleton* skeleton = Assets::LoadPrefab(key)->Instantiate(nullptr)->GetComponentInChildren<Skeleton>();
        DrawList list;
        list.Clear({1000, 1000}, 1);
        skeleton->Draw({list, Affine::Of({500, 500}, 0, {1, -1}), {}, 1});
        return list.Batches().front().covered.front().Width();
    };
    EXPECT_NEAR(drawnWidth("Game/Customer/Customer_505_Canvas") / drawnWidth("Game/Customer/Customer_505"),
                WorldVisual::PIXELS_PER_UNIT, 0.1f);
}
