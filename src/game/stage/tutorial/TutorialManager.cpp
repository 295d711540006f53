/*
 * Drives the lessons as a state machine shared by a progress loop and the overlay's reports.
 * StartTutorial, or the end of the step before, loads a step into _tutorialData, and the loop
 * shows it once _isTutoNext is set. OnClickTutorial then runs the step's action, and EndStep loads
 * the next step or closes the group. InitializeAsync has to run first, since it fills the groups,
 * opens the overlay and starts the loop.
 */
#include "game/stage/tutorial/TutorialManager.h"

#include <algorithm>

#include "app/ManagerRoot.h"
#include "data/ConfigData.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "game/board/GameField.h"
#include "game/kitchen/CookArea.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/SellArea.h"
#include "game/kitchen/customers/CustomerAsset.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageAnalytics.h"
#include "game/stage/tutorial/TutorialSteps.h"
#include "game/stage/tutorial/UI_Common_TutorialSelect.h"
#include "ui/framework/UIManager.h"
#include "ui/lobby/MainScene.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"

namespace {

UserData_Account& Account() {
    return *UserDataManager::Inst->Account;
}

bool IsOverForThisAccount() {
    return Account().IsClearTutorial() || MainScene::SkipTutorial();
}

// The tutorial only switches a stage between running and paused: it never starts, revives or interrupts one.
void PauseStage(bool isPaused) {
    GameScene* scene = GameScene::Inst;
    if (scene && !isPaused) scene->Resume();
    if (scene && isPaused && scene->GameState() == E_GameState::RUN) scene->SetGameState(E_GameState::PAUSE);
}

bool IsAnyOrderReady() {
    return GameScene::Inst && GameScene::Inst->Field && GameScene::Inst->Field->Sell()->GetOrderReadyCount() > 0;
}

// Any arriving customer ends the wait for a dish, but there is nothing to serve until it is done.
bool IsDishStillCooking(const Table_Tutorial_Data& step) {
    // A matching machine that is still at the Merge level counts as cooking. If no machine
    // matches, the answer stays false and the step is not held up.
    bool isCooking = false;
    if (step.Type != E_TutorialType::SelectCook || !GameScene::Inst) return false;
    GameScene::Inst->Field->Cook()->IterateCookArea([&](const CookAreaMachine* machine) {
        isCooking = machine->Type == step.MergeType && machine->CookLevel == E_CookLevel::Merge;
        return machine->Type == step.MergeType;
    });
    return isCooking;
}

template <class Key>
void Register(std::map<Key, Handle<Node>>& targets, const Key& key, Node* target) {
    // A new key gets an empty handle from operator[], and a target that has been destroyed leaves
    // one behind, so both are filled in the same way.
    if (Handle<Node>& registered = targets[key]; !registered) registered = target;
}

}  // namespace

Task<> TutorialManager::InitializeAsync() {
    if (IsOverForThisAccount()) {
        OnUserDataReplaced();
        co_return;
    }

    _tutorialGroupList.clear();
    for (const Table_Tutorial_Data& step : TableManager::Tutorial->Rows())
        _tutorialGroupList[step.Group].push_back(&step);
    // FindOpeningStep takes the front of a group as its opening step, so the steps have to be in
    // order. Rows with equal Step keep their table order.
    for (auto& [group, steps] : _tutorialGroupList) std::ranges::stable_sort(steps, {}, &Table_Tutorial_Data::Step);

    // The loop of the scene before must not show a step while the overlay is being replaced, so it
    // stops before the wait.
    _progressLoop.Stop();
    _tutorialUI = co_await UIManager::Inst->ShowStaticUI<UI_Common_TutorialSelect>("UI_Common_Tutorial",
                                                                                   E_UIDir::Common, E_UILayer::UI_Base);
    // The loop uses the overlay without checking it, so it is not started without one.
    if (!_tutorialUI) co_return;
    _tutorialUI->DeactiveAll();

    // Outside a stage, the loop may show a loaded step at once. In a stage, a step already loaded
    // waits for a signal; with none loaded, _isTutoNext keeps its value.
    _isTutoFinish = _isTutoRunning = false;
    // A lesson that comes into a stage goes on when the first customer is there.
    if (!GameScene::Inst || _tutorialData) _isTutoNext = !GameScene::Inst;
    _progressLoop = StartCoroutine(RunProgressLoop());
}

// The loop stays stopped even if the tutorial is not over for the new account, until
// InitializeAsync starts it again.
void TutorialManager::OnUserDataReplaced() {
    StopProgress();
    _isTutoFinish = IsOverForThisAccount();
}

void TutorialManager::StopProgress() {
    _progressLoop.Stop();
    // An EndStep still waiting out its delay would otherwise load the next step after everything
    // has been reset.
    _stepEnd.Stop();
    _tutorialData = nullptr;
    _isTutoRunning = _isTutoEnding = _isTutoNext = false;
    if (_tutorialUI && _tutorialUI->IsOpened()) _tutorialUI->DeactiveAll();
}

const Table_Tutorial_Data* TutorialManager::FindOpeningStep(std::string_view location) const {
    for (const int group : TableUtil::GetTutorialLocation(location)) {
        if (!TableUtil::IsOpenedTutorial(group, Account().CurrentLevel()) || Account().IsClearTutorialGroup(group))
            continue;
        // A group enters the list together with its first step, so front() always has one. An open
        // group without steps is passed over.
        if (const auto steps = _tutorialGroupList.find(group); steps != _tutorialGroupList.end())
            return steps->second.front();
    }
    return nullptr;
}

void TutorialManager::StartTutorial(std::string_view location, E_GameType) {
    // The simulator's account is always new, and its bot cannot follow a lesson.
    if (_isTutoFinish || _tutorialData || ManagerRoot::IS_SIMULATOR) return;
    // The customer of the lesson before is forgotten, so that SetCustomerAsset takes the next one
    // to walk in.
    _customerAsset = nullptr;
    _tutorialData = FindOpeningStep(location);
}

void TutorialManager::BlockUITutorial(std::string_view location) {
    if (_isTutoFinish || ManagerRoot::IS_SIMULATOR || !_tutorialUI || _tutorialUI->IsOpened()) return;

    // A lesson that comes into the stage from the lobby shows its next step once the first customer is there. Until
    // then the stage must not be left, or that step and the ones after it would be shown in the lobby.
    const bool isSeason = GameScene::Inst && GameScene::Inst->GetCurrentGameType() == E_GameType::Season;
    // A lesson already loaded blocks any stage. Without one, a season stage is never blocked, and
    // another stage only if a lesson would open at this location.
    if (!_tutorialData && (isSeason || !FindOpeningStep(location))) return;

    // Deactive leaves the block object on, and the dim is set to 0, so the stage stays visible but
    // cannot be touched.
    _tutorialUI->OpenUI();
    _tutorialUI->Deactive();
    _tutorialUI->OnDimValue(0);
}

void TutorialManager::OnOffTutorialBlockObject(bool isOn) {
    if (_tutorialUI && _tutorialUI->IsOpened()) _tutorialUI->OnOffBlockObject(isOn);
}

void TutorialManager::AddTutorialTrans(E_TutorialType type, Node* target) {
    Register(_tutorialTrans, type, target);
}

void TutorialManager::AddChatTutorialTrans(const std::string& name, Node* target) {
    Register(_tutorialChatTrans, name, target);
}

void TutorialManager::SetCustomerAsset(CustomerAsset* figure) {
    if (!_customerAsset) _customerAsset = figure;
}

Routine TutorialManager::RunProgressLoop() {
    while (!_isTutoFinish) {
        co_await Until([this] { return _isTutoNext && _tutorialData && !IsDishStillCooking(*_tutorialData); });
        // One frame of play, in which the first customer jumps to the counter.
        co_await NextFrame();

        // The permission is used up before the step is shown, so the wait below ends only when
        // EndStep, EndGroup or a signal gives it again.
        _isTutoNext = false;
        // Has to be set before ShowUI: a step that reports itself calls OnClickTutorial from
        // inside ShowUI, and would be refused otherwise.
        _isTutoRunning = true;
        PauseStage(TutorialSteps::PausesStage(*_tutorialData));
        _tutorialUI->ShowUI(_tutorialData);

        co_await Until([this] { return _isTutoNext; });
        // _isTutoNext stays set during this pause. The wait at the top then passes as soon as a
        // step is loaded and its dish is done.
        co_await Seconds(ConfigData::TutorialWaitTime);
    }
}

void TutorialManager::OnClickTutorial(const Table_Tutorial_Data* step) {
    // Turns away a second report of the same step and a late one for a step that is no longer
    // loaded.
    if (!_isTutoRunning || step != _tutorialData) return;
    _isTutoRunning = false;
    _isTutoEnding = true;
    _tutorialUI->Deactive();

    // An action that fails must not leave the player behind the overlay.
    Guarded([&] { Act(*step); });
    // Kept in a member so that StopProgress can cancel it.
    _stepEnd = EndStep(step);
}

void TutorialManager::Act(const Table_Tutorial_Data& step) {
    using enum E_TutorialType;
    UserData_Goods& goods = *UserDataManager::Inst->Goods;

    // The heart is taken before the registered action runs. Without a heart the action runs all
    // the same.
    if (step.Type == SelectPlayButton && goods.HasGoods(E_Item::Heart, 1)) goods.MinusGoods(E_Item::Heart, 1);
    // Other steps have the stage resumed by EndStep, after their action; this one needs it before.
    if (step.Type == SelectCreate) PauseStage(false);
    if (step.Type == SelectBoost52003 && _customerAsset) _customerAsset->SetIsAngry(false);

    if (step.Type != Chat) Invoke(TutorialEvents[step.Type]);

    // A Chat or AppearBoost step aimed at PatienceUp makes the customer angry, and a
    // SelectBoost52003 step calms the same customer.
    const bool isAboutPatience = (step.Type == Chat || step.Type == AppearBoost) && step.Target == "PatienceUp";
    if (isAboutPatience && _customerAsset) _customerAsset->SetIsAngry(true);
}

Task<> TutorialManager::EndStep(const Table_Tutorial_Data* step) {
    // The orders are looked at once, right after the action. One that becomes ready during the
    // delay does not change the ending.
    const TutorialSteps::Ending ending = TutorialSteps::EndingOf(*step, IsAnyOrderReady());
    PauseStage(false);
    // Let the player see what is being waited for.
    if (ending.waitsForSignal) _tutorialUI->OnDimValue(0);

    const Table_Tutorial_Data* next = TableUtil::GetNextTutorialData(step->Step + 1, step->Group);
    const bool isLastOfAll = !next && !TableUtil::GetNextGroupData(step->Group);
    if (!isLastOfAll) co_await RealSeconds(ending.delay);

    // WaitTutorial drops signals until this line, so a long delay can lose the one that the next
    // step needs.
    _isTutoEnding = false;
    if (!next) co_return EndGroup(*step, isLastOfAll);

    StageAnalytics::OnTutorialStepEnd(*step);
    _tutorialData = next;
    // After a SelectCreate step with no order ready, for example, the next step is loaded after
    // 0.19 seconds, but the loop holds it back until a signal comes.
    _isTutoNext = !ending.waitsForSignal;
}

void TutorialManager::EndGroup(const Table_Tutorial_Data& lastStep, bool isLastGroup) {
    Account().UpdateTutorialIndex(lastStep.Group, lastStep.Step, true);
    _tutorialData = nullptr;
    // Releases the loop from its wait for the finished step, and lets the next lesson that
    // StartTutorial loads be shown without a signal.
    _isTutoNext = true;
    if (isLastGroup) {
        _isTutoFinish = true;
        Account().SaveClearTutorial();
        _progressLoop.Stop();
    }
    _tutorialUI->DeactiveAll();

    // A boost that the lesson lent goes back.
    UIManager::Inst->UpdateGoodsUI();
    // The popups that were queued on arrival have waited for the lesson.
    UIManager::Inst->PlayPopupSequence();
}

void TutorialManager::WaitTutorial(E_TutorialType, bool isWait) {
    if (_isTutoRunning || _isTutoEnding) return;
    if (!isWait) {
        _isTutoNext = true;
    } else if (_tutorialUI) {
        // Takes away the button and the hand and turns the block object on, so the player cannot
        // act while waiting.
        _tutorialUI->Deactive();
    }
}

Task<> TutorialManager::WaitTutorial(int milliseconds, bool isInvoke) {
    if (_isTutoFinish) co_return;
    co_await RealSeconds(static_cast<float>(milliseconds) / 1000);
    // The lesson may have ended or been stopped during the delay.
    if (!_tutorialData) co_return;

    WaitTutorial(_tutorialData->Type, false);
    // The signal above only sets a flag that the loop picks up later, so this takes effect only
    // for a step that was already on screen.
    if (isInvoke) OnClickTutorial(_tutorialData);
}

bool TutorialManager::IsClearTutorialContents(E_Content content) const {
    return Account().IsClearProgressTutorialGroup(content);
}

bool TutorialManager::IsProgressTutorialContents(E_Content content) const {
    const Table_TutorialCtrl_Data* control = TableUtil::GetTutorialCtrlData(content);
    // Content without a control row counts as in progress at every level. With a Stage of 5, the
    // answer is true at level 5 and false at 4 and 6.
    return !control || Account().CurrentLevel() == control->Stage;
}

void TutorialManager::ActiveMainUI(Node* object, E_Content content) const {
    if (object) object->SetActive(IsClearTutorialContents(content));
}

std::vector<const Table_Tutorial_Data*> TutorialManager::GetGroupTutorialList() const {
    const auto steps = _tutorialData ? _tutorialGroupList.find(_tutorialData->Group) : _tutorialGroupList.end();
    if (steps == _tutorialGroupList.end()) return {};
    return steps->second;
}

std::vector<const Table_Tutorial_Data*> TutorialManager::GetTutorialOrderList() const {
    auto steps = GetGroupTutorialList();
    // Works on the copy that GetGroupTutorialList returned, so the group itself keeps all its
    // steps.
    std::erase_if(steps, [](const Table_Tutorial_Data* step) { return step->Type != E_TutorialType::SelectMerge; });
    return steps;
}
