/*
 * Builds single widgets from small pieces of markup on the UI canvas and checks how they take
 * clicks, language texts, rows, drags, scrolling and flying icons. Make turns the markup into live
 * nodes and gives back the one component under test, which script lines and direct calls then
 * drive in turn. Many waits are part of the check, as the widgets change over several frames.
 */
#include "app/ManagerRoot.h"
#include "engine/canvas/ScrollArea.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "tests/playtest/Target.h"
#include "tests/support/GameTest.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/goods/EarnGoods.h"
#include "ui/framework/goods/UserGoodsHandler.h"
#include "ui/framework/scroll/UIDynamicScrollView.h"
#include "ui/framework/scroll/UITest.h"
#include "ui/framework/widgets/UIButton.h"
#include "ui/framework/widgets/UIDragObject.h"
#include "ui/framework/widgets/UIList.h"

namespace {

class ListRow : public Component, public IUIListItem {
    COMPONENT(ListRow)
};

// UIList is a plain field and no component, so it needs an owner through which the markup can set
// list.gridParent and list.baseItem.
class ListOwner : public Component {
    COMPONENT(ListOwner)

public:
    UIList<ListRow> list;
};

REGISTER_COMPONENT(ListRow, Component)
REGISTER_COMPONENT(ListOwner, Component, list)

struct WidgetTest : GameTest {
    WidgetTest() { Start(); }

    // The search covers the root of the markup as well, so T may be the outermost element.
    template <class T>
    static T* Make(std::string_view xml) {
        Node* canvas = UIManager::Inst->GetCanvas(E_UICanvas::UI)->GetNode();
        return Prefab("Test.xml", xml).Instantiate(canvas)->GetComponentInChildren<T>();
    }
};

TEST_F(WidgetTest, AButtonHasTwoClickChannelsAndTwoSwitches) {
    auto* button = Make<UIButton>(R"(<UIButton use="Kit/Button"/>)");
    std::string trace;
    button->Clicked.Subscribe(button, [&] { trace += "L"; });
    button->SetListener([&] { trace += "A"; });

    Run("tap Test");
    button->SetInteractable(false);
    Run("tap Test");
    for (auto type : {InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}) {
        game->Send({.type = type, .button = InputEvent::Button::Right, .position = {375, 667}});
    }
    button->SetEnabled(false);
    Run("tap Test");
    // The first tap gives "LA". What follows with one or both switches off adds a single "A", and
    // InvokeOnClick then runs both channels in spite of the switches.
    EXPECT_EQ(trace, "LAA");
    button->InvokeOnClick();
    EXPECT_EQ(trace, "LAALA");
}

TEST_F(WidgetTest, ATextHiddenDuringStartUpBindsWhenItIsNextShown) {
    // Texts bind once loading is over. This one is hidden by then, so it stays empty until
    // SetActive, which binds it at once, without a frame in between.
    ManagerRoot::IsLoaded = false;
    auto* text = Make<UIText>(R"(<UIText stringIndex="10005"/>)");
    Run("wait 0.1");
    text->SetActive(false);
    ManagerRoot::IsLoaded = true;
    Run("wait 0.1");
    EXPECT_EQ(text->GetText(), "");
    text->SetActive(true);
    EXPECT_EQ(text->GetText(), "Buy");
}

TEST_F(WidgetTest, AListKeepsItsRowsAndRefreshesAfterAllAreSet) {
    auto* owner = Make<ListOwner>(R"(<ListOwner list.gridParent="."><ListRow field="list.baseItem"/></ListOwner>)");
    std::string trace;
    owner->list.Set(3, nullptr);
    owner->list.Set(
        2, [&](int i, ListRow*) { trace += fmt::format("s{}", i); },
        [&](int i, ListRow*) { trace += fmt::format("r{}", i); });
    EXPECT_EQ(trace, "s0s1r0r1");
    // The third row is kept as a hidden child, but index 2 no longer reaches it.
    EXPECT_EQ(owner->GetNode()->ChildCount(), 3);
    EXPECT_FALSE(owner->list.GetItem(-1)->IsActiveSelf());
    EXPECT_FALSE(owner->list.GetItem(2));
}

TEST_F(WidgetTest, ADraggedCellReturnsToTheRowItWasLastIn) {
    auto* cell = Make<UIDragObject>(
        R"(<Node><Node name="First"><Graphic name="Cell" with="UIDragObject" touch="true" size="80"/></Node>
                                       <Row name="Second" at="0 200"><Node size="80"/></Row></Node>)");
    Node* row = Target::FindAll("Second").at(0);
    cell->GetNode()->SetParent(row);
    // First place in the second row, so that a return to the old parent or to the end of the new
    // one would show.
    cell->GetNode()->SetAsFirstSibling();
    const Vec2 home = cell->GetNode()->Position();
    Vec2 dropped{9, 9};
    cell->DragEndEvent = [&](Vec2 position) { dropped = position; };
    Run("drag Cell 375,667");
    EXPECT_NEAR(dropped.Length(), 0, 0.01);
    EXPECT_EQ(row->Child(0), cell->GetNode());
    EXPECT_EQ(cell->GetNode()->Position(), home);
}

TEST_F(WidgetTest, ADynamicScrollViewRecyclesAFewRowsAndStaysInsideItsContent) {
    auto* view = Make<UIDynamicScrollView>(
        R"(<ScrollArea with="UIDynamicScrollView" size="360 1000" mViewportRect="." mColumnCount="3">
        <Node name="Content" field="content mContentRect" anchor="top-edge" pivot="top">
          <Text field="mItemPrototype" anchor="top" pivot="top" size="120 100"/></Node></ScrollArea>)");
    const auto fill = [](int index, Node* item) { item->GetComponent<Text>()->SetText(std::to_string(index)); };
    Node* content = view->GetNode()->Find("Content");
    for (int count : {0, 5}) {
        view->Make(count, fill);
        // Index 4 does not exist when there are no items, and five items fit the view, so neither
        // move may scroll.
        view->MoveToItemIndex(4);
        view->MoveToLastPos();
        EXPECT_EQ(content->AnchoredPosition().y, 0);
        EXPECT_EQ(std::ssize(Target::TextsOf(*content)), count);
    }
    // Index 3 in three columns is row 1, column 0: one width of 120 left of the middle and one
    // height of 100 down.
    EXPECT_EQ(view->GetItemObject(3)->AnchoredPosition(), (Vec2{-120, -100}));

    view->Make(3000, fill);
    Run("drag 375,1100 375,200 0.5 \n drag 375,1100 375,200 0.5 \n expect text=75 \n expect-no text=0");
    view->MoveToLastPos();
    Run("expect text=2999");
    EXPECT_FALSE(view->GetItemObject(75));
    // The view of 1000 shows ten rows of 100; three more are spare, and the prototype adds one
    // node. 3000 items need no further nodes.
    EXPECT_EQ(content->ChildCount(), 1 + 13 * 3);
}

TEST_F(WidgetTest, TheIrregularViewDropsOldEntriesFollowsTheEndAndRecoversFromAJump) {
    Run("open Test UI_Popup_ScrollSample");
    for (int i = 0; i < 30; ++i) Run("tap AddAny \n wait 0.4");
    // Compares the start of the text, so that "7 : " does not match entry 27.
    const auto shows = [](std::string_view start) {
        return std::ranges::any_of(Target::TextsOf(*Target::FindAll("Log").at(0)),
                                   [&](auto& text) { return text.starts_with(start); });
    };
    EXPECT_TRUE(shows("30 : "));
    EXPECT_LE(World::FindAll<UITestItem>().size(), 9u);

    World::Find<ScrollArea>()->SetNormalizedPosition(1);
    game->Step(2);
    // Of 30 entries the first six were dropped, which leaves 7 to 30.
    EXPECT_TRUE(shows("7 : "));
    EXPECT_FALSE(shows("6 : "));
}

TEST_F(WidgetTest, GrantsFlyTogetherToTheirDestinationAndTheIconsAreReused) {
    constexpr int GEM = 44001;
    Node* counter = Make<Image>(R"(<Image at="200 600"/>)")->GetNode();
    UserGoodsHandler handler;
    const auto grant = [&](int amount) -> UserGoodsHandler& {
        handler.OnGoodsAdd(GEM, amount);
        return handler.FlyCustomDestination(counter);
    };

    grant(250);
    Run("wait 0.05");
    grant(3);
    grant(7).DisableFlyEffect();
    // Grants are gathered for a moment before they fly, so that they start together, and no icon
    // is out yet.
    EXPECT_TRUE(World::FindAll<EarnGoods>().empty());
    Run("wait 0.1");
    EXPECT_EQ(World::FindAll<EarnGoods>().size(), 13u);
    Run("wait 2.5");
    for (EarnGoods* icon : World::FindAll<EarnGoods>())
        EXPECT_LE(Distance(icon->GetNode()->Position(), counter->Position()), 1.01);
    Run("wait 1");
    EXPECT_TRUE(World::FindAll<EarnGoods>().empty());

    // Counted with no icon in flight: the landed ones are hidden but still exist, so two new
    // flights may not add a node.
    const int nodes = World::NodeCount();
    grant(500).FlyCustomQuantity(2);
    Run("wait 0.2");
    EXPECT_EQ(World::FindAll<EarnGoods>().size(), 2u);
    EXPECT_EQ(World::NodeCount(), nodes);
}

}  // namespace
