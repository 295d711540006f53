/*
 * Runs an ordinary stage of the main game, from its opening popups to the count that ends it.
 * SetStage fills the order queues, shows the two screens and starts the mission; StartStage then
 * plays the opening and sets the state to RUN. From there the counter asks for orders, and their
 * results come back as mission and end counts. Each count updates the status bar, and an end count
 * may finish the stage. Burnt dishes and angry customers are also noted in flags and reported as
 * fail conditions.
 */
#include "game/stage/modules/MainStageModule.h"

#include "app/ManagerRoot.h"
#include "app/SoundManager.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "game/board/GameField.h"
#include "game/board/MergeBoard.h"
#include "game/board/MergeUnit.h"
#include "game/kitchen/BoostHandler.h"
#include "game/kitchen/ComboHandler.h"
#include "game/kitchen/CookAreaMachine.h"
#include "game/kitchen/SellArea.h"
#include "game/kitchen/effects/GameEffectHandler.h"
#include "game/kitchen/orders/MainOrder.h"
#include "game/kitchen/orders/MainTimeOrder.h"
#include "game/stage/GameScene.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/field/UI_OrderList.h"
#include "ui/ingame/hud/UIBase_Game.h"
#include "ui/ingame/hud/UIBase_Game_Status.h"
#include "ui/ingame/recipes/UIPopup_MenuInfo.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"

using namespace Game::Order;

namespace {

constexpr int TEXT_NOT_ORDERED = 3002;
constexpr float UPGRADE_SHOW_DELAY = 0.5f;

// A lesson counts as open only while the tutorial as a whole is unfinished and its own group is
// not cleared. The simulator plays without lessons.
bool IsStillTeaching(E_Content content) {
    if (ManagerRoot::IS_SIMULATOR) return false;
    return !TutorialManager::Inst->IsTutoFinish() && !UserDataManager::Inst->Account->IsClearTutorialGroup(content);
}

// The lesson that reveals the food spawner plays once, while its stage may be played any number of times.
bool IsFoodSpawnerHidden() {
    if (!IsStillTeaching(E_Content::AppearSpawner)) return false;
    const Table_TutorialCtrl_Data* lesson = TableUtil::GetTutorialCtrlData(E_Content::AppearSpawner);
    // The lesson's own group is checked as well, so a replay of its stage after the lesson shows
    // the spawner from the start.
    return !UserDataManager::Inst->Account->IsClearTutorialGroup(lesson->TutorialGroup);
}

void PlaceSpawners(MergeBoard& board) {
    for (const MergeBoard::BoardSpawnerSetting& spawner : board.SpawnerSetting()) {
        const bool isFood = spawner.MergeType == E_MergeType::Food;
        if (spawner.MergeType == E_MergeType::None || (isFood && IsStillTeaching(E_Content::None))) continue;

        // The settings count cells from 1 and the board from 0, so position (1, 1) becomes cell
        // (0, 0).
        const Vec2Int cell{spawner.Pos.x - 1, spawner.Pos.y - 1};
        board.PutSpawnerUnit(cell.x, cell.y, spawner.MergeType);
        // A hidden spawner is still put on the board and only switched off, so it holds its cell.
        // The unit is looked up again because the cell may have stayed empty.
        if (MergeUnit* unit = board.GetUnit(cell.x, cell.y); unit && isFood && IsFoodSpawnerHidden())
            unit->SetActive(false);
    }
}

float GetPriceUpgrade(E_MergeType type) {
    // Only drinks and food have a price upgrade; other types ask for the value of None.
    const E_BuffType upgrade = type == E_MergeType::Drink  ? E_BuffType::IncreaseDrinkPrice
                               : type == E_MergeType::Food ? E_BuffType::IncreaseFoodPrice
                                                           : E_BuffType::None;
    return GameScene::Inst->Data->GetUpgradeValue(upgrade);
}

// Takes the handle by value because the wait outlives the call. A popup that is gone counts as
// closed, so the opening cannot hang on it.
Wait UntilClosed(Handle<UIBase> screen) {
    return Until([screen] { return !screen || !screen->IsOpened(); });
}

}  // namespace

MainStageModule::MainStageModule() {
    // Both handlers test `StatusUI`, since there is no status bar until LoadUI has shown it.
    Mission.Init([this](E_StageMissionType type, int count, int target) { OnMissionValueUpdate(type, count, target); },
                 [this](E_StageEndType type, int count, int target) { OnEndValueUpdate(type, count, target); });
}

Task<> MainStageModule::SetStage() {
    Mission.ResetMission(GameScene::Inst->StageData);
    ResetOrderDatas();
    TutorialOrderDatas();

    // The screens must be up before the spawners are placed and the mission starts, so that the
    // first counts have a bar to go to.
    co_await LoadUI();
    GameScene::Inst->SetTopUI(StatusUI);
    PlaceSpawners(*GameScene::Inst->Field->Merge());
    Mission.StartMission();
    HasBurnObject = HasAngryCustomer = false;
}

void MainStageModule::ResetOrderDatas() {
    OrderDataQueue.clear();
    const Table_Stage_Data* stage = GameScene::Inst->StageData;
    // A missing stage or order list leaves the queue empty, which CheckHasOrders reports when a
    // customer is due.
    if (const auto* rows = stage ? TableManager::StageOrder->Find(stage->OrderId) : nullptr)
        OrderDataQueue.assign(rows->begin(), rows->end());
}

void MainStageModule::TutorialOrderDatas() {
    TutorialOrderDataQueue.clear();
    for (const Table_Tutorial_Data* step : TutorialManager::Inst->GetTutorialOrderList())
        TutorialOrderDataQueue.push_back(
            TableUtil::GetStageOrderData(step->MergeType, step->SubTarget ? step->SubTarget : 1));
}

Task<> MainStageModule::LoadUI() {
    GameUI = co_await UIManager::Inst->ShowBaseUI<UIBase_Game>("UI_Base_Game", E_UIDir::Game, E_UICanvas::UI);
    // The combo handler belongs to the scene and lives on after a reset, so its events are bound
    // to the screen they draw on.
    GameScene::Inst->Combo->SetEvents(Bind(GameUI, [hud = GameUI](int combo) { hud->OnComboAdd(combo); }),
                                      Bind(GameUI, [hud = GameUI] { hud->OnComboExit(); }));
    StatusUI =
        co_await UIManager::Inst->ShowBaseUI<UIBase_Game_Status>("UI_Base_Game_Status", E_UIDir::Game, E_UICanvas::UI);
}

void MainStageModule::StartStage() {
    // The opening runs as a coroutine of the scene, so this returns long before the stage is in
    // RUN.
    GameScene::Inst->StartCoroutine(PlayStartSequence());
}

Routine MainStageModule::PlayStartSequence() {
    if (!TutorialManager::Inst->IsProgressTutorial()) co_await AnnounceNewMenu();
    co_await GameScene::Inst->Effect->UpgradeResult_Run(UPGRADE_SHOW_DELAY);
    // The inner await yields the popup once it is shown, and the outer one waits until it has
    // closed.
    co_await UntilClosed(co_await UIManager::Inst->ShowPopupUI("UI_Popup_Game_Mission", E_UIDir::Game));

    TutorialManager::Inst->StartTutorial("StartGame", GameScene::Inst->GetCurrentGameType());
    // RUN comes last, so the game clock stands still through all the opening popups.
    GameScene::Inst->SetGameState(E_GameState::RUN);
}

Routine MainStageModule::AnnounceNewMenu() {
    const Table_Stage_Data& stage = *GameScene::Inst->StageData;
    const Table_Merge_Data* dish = GameScene::Inst->Data->GetUnitData(stage.MenuType, stage.MenuLevel);
    // Most of the opening can do without this popup: a stage that names no new dish, or an unknown
    // one, goes on at once.
    if (stage.MenuType == E_MergeType::None || !dish) co_return;

    const Params params{{"Title", UIPopup_MenuInfo::Title::NewMenu},
                        {"UnitIndex", dish->Index},
                        {"Upgrade", GetPriceUpgrade(dish->Type)}};
    const Handle<UIBase> popup = co_await UIManager::Inst->ShowPopupUI("UI_Popup_MenuInfo", E_UIDir::Main, params);

    // The player closes this popup, so a lesson that is about to start must not block it.
    TutorialManager::Inst->OnOffTutorialBlockObject(false);
    co_await UntilClosed(popup);
    // The block was lifted only for this popup, and is put back before the opening goes on.
    TutorialManager::Inst->OnOffTutorialBlockObject(true);
}

bool MainStageModule::CheckHasOrders() const {
    // The toast makes a gap in the tables visible instead of leaving the counter silently empty.
    if (OrderDataQueue.empty()) UIManager::Inst->ShowToastMessage(0, "[ERROR] No Stage Order Data");
    return !OrderDataQueue.empty();
}

std::shared_ptr<Order> MainStageModule::GetOrderInstance(int slot) {
    if (!CheckHasOrders()) return nullptr;
    // Orders already at the counter use up the customers that are left: with 3 left and 3 orders
    // standing no fourth is made.
    if (Mission.EndType == E_StageEndType::Customer &&
        GameScene::Inst->Field->Sell()->GetCurrentOrderCount() >= Mission.GetCurrentLeftCount())
        return nullptr;

    // Lesson orders go first, but only while a lesson is running; otherwise the ordinary queue is
    // used even if some lesson orders remain.
    const bool isForLesson = !TutorialOrderDataQueue.empty() && TutorialManager::Inst->IsProgressTutorial();
    auto& queue = isForLesson ? TutorialOrderDataQueue : OrderDataQueue;
    const Table_StageOrder_Data* row = queue.front();
    // An ordinary row goes back to the end of its queue, so rows A, B and C are served as A, B, C,
    // A and the list never runs out.
    queue.pop_front();
    OrderDataQueue.push_back(row);

    std::vector<OrderElement> elements = GetNewOrderElements(row);
    // Returns null for a row without a known dish. The row has already left the front, so the next
    // request tries another one instead of sticking here.
    if (elements.empty()) return nullptr;

    std::shared_ptr<Order> order;
    // Customers get the timed kind of order only after the lesson about customer time has been
    // cleared.
    if (TutorialManager::Inst->IsClearTutorialContents(E_Content::AddCustomerTime)) {
        order = std::make_shared<MainTimeOrder>();
    } else {
        order = std::make_shared<MainOrder>();
    }
    // Danger only raises the flag; the failure itself is reported when the order times out. The
    // callback is bound to the module because the order is shared and may outlive it.
    order->Init(slot, row->CustomerType, std::move(elements), Bind(this, [this](E_OrderState state) {
                    if (state == E_OrderState::Danger) HasAngryCustomer = true;
                }));
    return order;
}

std::vector<OrderElement> MainStageModule::GetNewOrderElements(const Table_StageOrder_Data* row) {
    std::vector<OrderElement> elements;
    if (!row) return elements;

    const std::pair<E_MergeType, int> dishes[] = {
        {row->OrderType1, row->OrderValue1}, {row->OrderType2, row->OrderValue2}, {row->OrderType3, row->OrderValue3}};
    for (const auto& [type, level] : dishes) {
        // Columns without a known dish are skipped, and the index is the current size, so it has
        // no gaps: with only the first and third columns filled, the dishes get 0 and 1.
        if (GameScene::Inst->Data->GetUnitData(type, level))
            elements.emplace_back(static_cast<int>(elements.size()), type, level, 1, 0);
    }
    return elements;
}

bool MainStageModule::GetCookPossible(const Table_Merge_Data* unit) {
    if (!unit) return false;
    IOrderReqItem* reserved = nullptr;
    // Cooking is allowed only for a dish that the counter can match to an order. The matched item
    // itself is not needed, only whether there is one.
    if (GameScene::Inst->Field->Sell()->TryGetMatchedReqItem(unit->Index, true, E_OrderReqPriority::MergeUnit,
                                                             reserved))
        return true;
    UIManager::Inst->ShowToastMessage(TEXT_NOT_ORDERED, "주문이 없습니다.");
    return false;
}

void MainStageModule::SpawnUnit(E_MergeType type, Vec2 spawnerPosition) {
    float batch = 0;
    const bool isBoosted = GameScene::Inst->Boost->IsBoostRunning(E_BoostAttribute::MassUnit, batch);
    // A running boost replaces the usual number and does not add to it; its value is cut to a
    // whole number, so 3.5 makes 3 units.
    const int count = isBoosted ? static_cast<int>(batch) : TableManager::Config_Setting->UnitCreateCount;
    for (int i = 0; i < count; ++i) GameScene::Inst->Field->Merge()->AddUnitFromSpawner(type, spawnerPosition);
}

bool MainStageModule::Input_IsDragPossible(E_InputUnitType type) const {
    return type == E_InputUnitType::MergeUnit;
}

void MainStageModule::ApplyOrderElemResult(E_OrderGiveResult result, int earnedCoins) {
    // Other results earn nothing. A successful dish worth 30 coins adds 30 to Money and 1 to Food.
    if (result != E_OrderGiveResult::Success) return;
    Mission.AddMissionCount(E_StageMissionType::Money, earnedCoins);
    Mission.AddMissionCount(E_StageMissionType::Food, 1);
}

// Every finished order counts as one customer towards the end, whether it was served, liked or
// timed out.
void MainStageModule::ApplyOrderFinishResult(Order* order, E_OrderResult result) {
    if (result == E_OrderResult::TimeOut) OnFailTypeActivate(E_StageFailType::NoAngry, order);
    if (result == E_OrderResult::Cleared_Like) {
        // The icon goes first: the status bar leaves out the likes that are still flying.
        const Vec2 target = StatusUI->GetMissionIconPos();
        // An order without a view has no place to start from, so its icon starts at the target.
        // The callback is bound to the module, so an icon from an earlier attempt does not touch
        // the new counts.
        GameScene::Inst->Effect->ShowFlyIcon_Mission(E_StageMissionType::Like,
                                                     order->UI ? order->UI->GetLikePos() : target, target,
                                                     Bind(this, [this] { Mission.UpdateCurrentMissionCounts(); }));
        Mission.AddMissionCount(E_StageMissionType::Like, 1);
    }
    // Last, because this count can finish the stage, and the like or the timeout has to be
    // recorded by then.
    Mission.AddEndCount(E_StageEndType::Customer, 1);
}

void MainStageModule::OnMissionValueUpdate(E_StageMissionType, int count, int target) {
    if (!StatusUI) return;
    // A count of 3 towards 10 reads "3/10".
    StatusUI->UpdateMissionUI(fmt::format("{0}/{1}", count, target));
    StatusUI->FillMissionStatusBar(count, target);
}

void MainStageModule::OnEndValueUpdate(E_StageEndType type, int count, int target) {
    // The bar is updated before the end is checked, so the final count is on show when the stage
    // finishes.
    if (StatusUI) StatusUI->UpdateEndUI(type, count, target);
    if (Mission.IsEndReached()) FinishStage();
}

void MainStageModule::OnCookMachineLevelChange(CookAreaMachine* machine) {
    // Called for any change of level, but only a burnt dish matters here.
    if (machine->Cook_GetLevel() != E_CookLevel::Burn) return;
    // Raised before the failure is reported, so that whatever the report sets off already sees it.
    HasBurnObject = true;
    OnFailTypeActivate(E_StageFailType::NoBurn, machine->FailListener());
}

void MainStageModule::OnCookGiveOrderFail(ICookModuleListener* owner) {
    const E_CookLevel level = owner ? owner->Cook_GetLevel() : E_CookLevel::None;
    // Only a cooked or burnt dish is thrown away; a missing owner counts as None and is left
    // alone.
    if (level != E_CookLevel::Cook && level != E_CookLevel::Burn) return;
    const Table_Merge_Data* dish = TableManager::Merge->Find(owner->Cook_GetUnitIndex());
    // An index without a table row has no icon to show, so the owner keeps its dish.
    if (!dish) return;

    GameScene::Inst->Effect->ShowFlyIcon_Garbage(level, dish->Icon, owner->Cook_GetPos());
    // Emptied only after the icon has taken its position, and `level` was read beforehand, so the
    // test below still knows what was thrown away.
    owner->Cook_SetEmpty();
    // A burnt dish goes without this sound.
    if (level == E_CookLevel::Cook) SoundManager::Inst->PlaySFX("sfx_finish_food");
}
