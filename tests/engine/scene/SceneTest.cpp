/*
 * Builds small scenes from XML text, steps a headless engine over them and compares what happens
 * with expectations, from component hooks to reparenting. Probe components append each hook they
 * receive to one shared string, which the fixture clears at the start and Take empties, so an
 * expectation sees only what was added since the last one. An unnamed root goes by its prefab's or
 * scene's name, hence Test and Next in the traces.
 */
#include <gmock/gmock.h>

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "tests/engine/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Kept outside the fixture because the base destructor shuts the engine down after the SceneTest
// part is gone, and a hook run then still needs a live string.
std::string trace;

class Probe : public Component {
    COMPONENT(Probe)

public:
    struct Slot {
        int count = 0;
        Handle<Node> target;
        FIELDS(count, Optional(target));
    };

    int number = 0;
    Handle<Probe> partner;
    std::vector<Handle<Node>> cells;
    std::vector<Slot> slots;

    void OnCreate() override { trace += Name() + ".create "; }
    void OnEnable() override { trace += Name() + ".enable "; }
    void OnStart() override { trace += Name() + ".start "; }
    void OnDisable() override { trace += Name() + ".disable "; }
    void OnDestroy() override { trace += Name() + ".destroy "; }
};

// A field outside Optional is one that Check reports when unset, as it does for partner; an empty
// slots list is not reported.
REGISTER_COMPONENT(Probe, Component, number, partner, Optional(cells), slots)

struct SceneTest : EngineTest {
    // The base constructor has already started the engine, so this drops both start-up hooks and
    // leftovers of the previous test.
    SceneTest() { trace.clear(); }
    std::string Take() { return std::exchange(trace, ""); }
};

TEST_F(SceneTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    const Handle<Node> root = Make(R"(<Probe><Probe name="A"/><Probe name="B" active="false"/></Probe>)");
    // Children come before their parent, and the inactive B gets no hook.
    EXPECT_EQ(Take(), "A.create A.enable Test.create Test.enable ");
    Step(2);
    // Start waits for the first step and runs once, although two frames pass.
    EXPECT_EQ(Take(), "A.start Test.start ");
    root->Destroy();
    EXPECT_TRUE(root);
    Step();
    // Disabling goes from child to parent, destroying from parent to child. B was never created,
    // so it is not destroyed either.
    EXPECT_EQ(Take(), "A.disable Test.disable Test.destroy A.destroy ");
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Name(), std::logic_error);
}

TEST_F(SceneTest, ASceneChangeKeepsOnlyWhatIsMarked) {
    Assets::DefineScene("Next", "<Probe/>");
    const Handle<Node> old = Make(R"(<Node><Node name="Kept"/></Node>)");
    const Handle<Node> kept = old->Find("Kept");
    // The mark is on a child of a node that goes away, so it must outlive its own parent.
    kept->KeepAcrossScenes();
    World::LoadScene("Next", [] { trace += "loaded"; });
    Step(2);
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Take(), "Next.create Next.enable Next.start loaded");
}

TEST_F(SceneTest, AClonesInnerReferencesFollowItAndOuterOnesStay) {
    Node* root = Make(R"(<Probe><Probe name="Row" number="3" partner="Test">
                           <slots count="2" target="Cell"/><Node name="Cell" field="cells"/></Probe></Probe>)");
    auto* source = root->Find("Row")->GetComponent<Probe>();
    // Differs from the 3 in the XML, to show that a clone takes the current state.
    source->number = 4;
    const Probe* copy = Clone(source, root);
    EXPECT_EQ(copy->number, 4);
    // The root lies outside the cloned subtree, so the copy still points to it, while the
    // references to Cell below move to the copy's own child.
    EXPECT_EQ(copy->partner->GetNode(), root);
    EXPECT_EQ(copy->cells.at(0), copy->GetNode()->Child(0));
    EXPECT_EQ(copy->slots.at(0).target, copy->GetNode()->Child(0));
    EXPECT_EQ(copy->slots.at(0).count, 2);
}

TEST_F(SceneTest, ListsAreCountedByPathIntoStructs) {
    Probe* probe = Make(R"(<Probe partner="."><Node field="cells"/><Node field="cells"/>
                             <slots count="1"/><slots count="2" target="Cell"/><Node name="Cell"/></Probe>)")
                       ->GetComponent<Probe>();
    FieldList fields;
    probe->ListFields(fields);
    EXPECT_EQ(fields.Count("cells"), 2u);
    EXPECT_EQ(fields.Count("slots"), 2u);
    const std::optional<Field> second = fields.Find("slots[1].count");
    ASSERT_TRUE(second);
    // The path leads to the member inside the live object, not to a copy of its value.
    EXPECT_EQ(second->member, &probe->slots[1].count);
    // Paths that count as zero: fields that are not lists, indexes outside the two slots, a member
    // below a node handle, and an index that is no number.
    for (const char* nothing : {"number", "partner", "slots[2].count", "slots[-1].count", "cells[0].x", "slots[x]"}) {
        EXPECT_FALSE(fields.Count(nothing)) << nothing;
    }
}

TEST_F(SceneTest, APrefabIncludesAndOverridesAnother) {
    Assets::DefinePrefab("Box", R"(<Node size="10"><params n="1" extra=""/><Probe name="In" number="$n"><slot/></Probe>
                                   <Node name="Extra" if="$extra"/></Node>)");
    // The use site passes n as 5 over the default 1 and its size 20 wins over 10. The set element
    // assigns In to the root's partner and also moves it, and Mine lands where Box has its slot,
    // under In.
    Node* root = Make(
        R"(<Probe use="Box" n="5" size="20"><set node="In" field="partner" at="1 2"/><Node name="Mine"/></Probe>)");
    const Probe* inner = root->GetComponent<Probe>()->partner;
    EXPECT_EQ(inner->number, 5);
    EXPECT_EQ(inner->GetNode()->Position(), (Vec2{1, 2}));
    EXPECT_EQ(root->Size(), Vec2::All(20));
    EXPECT_TRUE(root->Find("In/Mine"));
    EXPECT_FALSE(root->Find("Extra"));
}

TEST_F(SceneTest, MistakesAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Nope/></Node>", "T.xml:2: <Nope>: there is no component"},
        {"<Probe numbr='1'/>", "there is no field numbr"},
        {"<Probe number='x'/>", "\"x\" is not a valid number"},
        {"<Probe><Node field='partner'/></Probe>", "needs another type"},
        {"<Probe/>", "partner is not set"}};
    // ElementsAre with one matcher also demands that a mistake yields exactly one message.
    for (const auto& [xml, message] : cases) EXPECT_THAT(Prefab("T.xml", xml).Check(), ElementsAre(HasSubstr(message)));

    Assets::DefinePrefab("Loop", "<Node use='Loop'/>");
    EXPECT_FALSE(Assets::LoadPrefab("Loop"));
    EXPECT_FALSE(Assets::LoadPrefab("../scenes/MainScene"));
    // Taken in the order of the two loads; left in the list, they would fail the test in the
    // fixture's destructor.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("includes itself"), HasSubstr("There is no")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    Node* root = Make(R"(<Node><Node name="A" at="3 1" scale="2" rotation="90"><Node name="Kid" at="1 0"/></Node>
                         <Node name="Flat" scale="0"/></Node>)");
    Node* kid = root->Find("Kid");
    kid->SetParent(nullptr);
    // Kid's offset (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and is added to (3, 1),
    // giving (3, 3).
    EXPECT_NEAR(Distance(kid->Position(), {3, 3}), 0, 1e-5);
    EXPECT_NEAR(kid->LocalRotation(), 90, 1e-3);
    EXPECT_EQ(kid->LocalScale(), Vec2::All(2));
    // A parent of scale zero has no inverse, so the placement cannot be kept; the local values
    // must merely stay finite.
    kid->SetParent(root->Find("Flat"));
    EXPECT_TRUE(std::isfinite(kid->LocalPosition().x) && std::isfinite(kid->LocalScale().x));
}

}  // namespace
