/*
 * Takes popups through loading, opening, closing and reuse, and checks toasts, bound texts and
 * layer order as well. Three prefabs share one popup class that writes its callbacks to a trace,
 * and tests compare that trace to prove which steps ran and in what order. Show waits for the load
 * but not for the opening, so a test can act in between or let the script await the open popup.
 */
#include "app/PlayerPrefsManager.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "tests/support/GameTest.h"
#include "ui/framework/UICanvas.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIPopup.h"

namespace {

using State = UIBase::E_UIState;

std::string trace;

class TracedPopup : public UIPopup {
    COMPONENT(TracedPopup)

    void OnUIInit() override {
        UIPopup::OnUIInit();
        // WhileOpened drops taps that come before the popup is open or after it began to close, so
        // a double tap pays once.
        _payButton->SetListener(WhileOpened(this, [this] {
            trace += "pay ";
            CloseUI();
        }));
    }

    void OnUIOpen() override {
        // A parameter that is missing or of another type reads as zero: Number 2.f asked for as
        // int gives "A0".
        trace += fmt::format("{}{} ", Name(), GetParam<int>("Number"));
        // The popup is still opening here, and a close request would be ignored, so it is put off
        // until the popup is open.
        if (GetParam<bool>("IsEmpty")) CloseWhenOpened();
    }

    void OnUIClose() override { trace += "close "; }
    void OnUICloseEnd() override { trace += "end "; }

    Handle<UIButton> _payButton;
};

REGISTER_COMPONENT(TracedPopup, UIPopup, _payButton)

struct ScreenTest : GameTest {
    ScreenTest() {
        trace.clear();
        Start();
        for (const char* name : {"A", "B", "C"}) {
            Assets::DefinePrefab(std::string("UI/Test/") + name, R"(<TracedPopup use="Kit/Popup">
                <UIButton use="Kit/Button" name="Pay" field="payButton" label="10005"/></TracedPopup>)");
        }
    }

    UIBase* Show(std::string name, Params params = {}, Action onClose = nullptr) {
        const auto shown = UIManager::Inst->ShowPopupUI(name, E_UIDir::Test, params, onClose);
        game->Await([&] { return shown.IsDone(); }, name);
        return shown.Result();
    }

    static std::string Take() { return std::exchange(trace, ""); }
};

TEST_F(ScreenTest, ABusyScreenIgnoresCloseRequestsAndIsReusedWithNewParameters) {
    UIBase* screen = Show("A", {{"Number", 1}}, [] { trace += "action "; });
    Run("tap 20,20");
    EXPECT_EQ(screen->UIState(), State::OpenStart);
    Run("await A \n tap 20,20 \n await-no A");
    EXPECT_EQ(Take(), "A1 close action end ");

    screen->CloseUI();
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(Show("A", {{"Number", 2.f}}), screen);
    Run("await A");
    // Closing with false skips the close callback and goes straight to the end, hence "A0 end ".
    screen->CloseUI(false);
    EXPECT_EQ(Take(), "A0 end ");
}

TEST_F(ScreenTest, AScreenReopenedWhileClosingOrFromItsCloseActionStaysOpenAndVisible) {
    UIBase* screen = Show("A");
    Run("await A \n tap Close");
    // Close was tapped just before, so this request arrives while the popup is closing. Its action
    // shows A once more without an action, so the second tap on Close reopens it once and not
    // forever.
    Show("A", {}, [] { UIManager::Inst->ShowPopupUI("A", E_UIDir::Test); });
    Run("wait 1 \n tap Close \n wait 1");
    EXPECT_EQ(screen->UIState(), State::Opened);
    EXPECT_EQ(screen->GetNode()->Find("Window")->LocalScale(), Vec2::All(1));
}

TEST_F(ScreenTest, APayingButtonActsOnceAndAnEmptyScreenClosesItself) {
    Show("A");
    Run("wait 0.1 \n tap Pay \n await A \n tap Pay \n tap Pay \n await-no A");
    Show("B", {{"IsEmpty", true}});
    Run("await-no B 1");
    EXPECT_EQ(Take(), "A0 pay close end B0 close end ");
}

TEST_F(ScreenTest, OverlappingRequestsShareOneLoadAndOneThatOutlivesItsSceneGivesNull) {
    const auto first = UIManager::Inst->ShowPopupUI("A", E_UIDir::Test);
    EXPECT_EQ(Show("A"), first.Result());
    EXPECT_EQ(World::FindAll<TracedPopup>().size(), 1u);

    const auto late = UIManager::Inst->ShowPopupUI("B", E_UIDir::Test);
    // The canvas goes while B is still loading, so the request ends in null. It must not stay
    // counted as loading either, and a new request for B has to work.
    UIManager::Inst->GetCanvas(E_UICanvas::UI)->GetNode()->Destroy();
    World::LoadScene("EmptyScene");
    World::EndFrame();
    Run("wait 1");
    EXPECT_FALSE(late.Result());
    EXPECT_FALSE(UIManager::Inst->IsUILoading());
    EXPECT_EQ(World::FindAll<UICanvas>().size(), 3u);
    EXPECT_TRUE(Show("B"));
}

TEST_F(ScreenTest, TheSequenceOpensOneAtATimeAndWaitsForOtherPopups) {
    UIManager& manager = *UIManager::Inst;
    manager.ResetPopupSequece();
    EXPECT_TRUE(manager.AddPopupSequence("A", E_UIDir::Test, E_Content::None));
    EXPECT_FALSE(manager.AddPopupSequence("A", E_UIDir::Test, E_Content::None));
    EXPECT_FALSE(manager.AddPopupSequence("C", E_UIDir::Test, E_Content::Roulette));
    EXPECT_TRUE(manager.AddPopupSequence("B", E_UIDir::Test, E_Content::None));
    Run("wait 1 \n expect-no A");

    manager.OnSceneOpenEnd();
    Run("await A");
    // C is opened outside the sequence while A is up, so closing A is not enough: B has to wait
    // until C is closed too.
    Show("C");
    manager.GetUI("A", E_UICanvas::UI)->CloseUI();
    Run("wait 1 \n expect-no B \n tap C/Close \n await B");
    EXPECT_EQ(Take(), "A0 C0 close end close end B0 ");
}

TEST_F(ScreenTest, ASecondToastReplacesTheFirstForTheFullTime) {
    UIManager::Inst->ShowToastMessage("first");
    Run("wait 1 \n expect Message first");
    UIManager::Inst->OnGoodsNotEnough(E_Item::Gem);
    // A toast lasts two seconds. The first would have ended one second after the second came, so a
    // text still there at 1.9 and gone at 2.1 shows that the time began anew.
    Run("wait 1.9 \n expect Message Not enough gems. \n wait 0.2 \n expect-no Message");
}

TEST_F(ScreenTest, BoundTextsFollowTheLanguageAlsoWhileHidden) {
    Show("A");
    Run("await A \n expect Pay Buy \n tap Close \n await-no A");
    PlayerPrefsManager::Inst->Language_Set(E_Language::DE);
    UIBase* screen = Show("A");
    Run("expect Pay Kaufen");

    screen->GetNode()->Find("Pay/Label")->GetComponent<UIText>()->SetString("fixed");
    PlayerPrefsManager::Inst->Language_Set(E_Language::Ja);
    Run("expect Pay fixed");
}

TEST_F(ScreenTest, LayersOfAnyNumberLieInAscendingOrder) {
    UICanvas* canvas = UIManager::Inst->GetCanvas(E_UICanvas::Field);
    // 1000 and 2000 are the values of the named base and popup layers, so just 3 and 1001 get
    // names with a number.
    for (int layer : {2000, 3, 1000, 1001}) canvas->GetLayerTranform(layer);
    std::string names;
    for (const Node* root : canvas->GetNode()->Children()) names += root->Name() + " ";
    EXPECT_EQ(names, "Layer_3 Layer_Base Layer_1001 Layer_Popup ");
}

}  // namespace
