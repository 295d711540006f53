/*
 * Fills the yard with a slot for each costume of the open theme, spawns the figures one after
 * another and lets each wander on its own coroutine. The walks share _activeCostumes and
 * _destinations, from which every new target is checked against the other figures. Opening the
 * screen stops the earlier coroutines before it reads the theme, and slots and figures are kept
 * for the next opening. The fitting room is given callbacks that lead back here, to step through
 * the theme's costumes or to open on a chosen one.
 */
#include "ui/lobby/costume/UIBase_Main_Costume.h"

#include <algorithm>

#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SpriteRenderer.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"

namespace {

// In the move area's units: about a body's width, so that figures may pass but never stand in a heap.
constexpr float MIN_DISTANCE = 80;
constexpr int TARGET_DRAWS = 9;
constexpr float WALK_SPEED = 100;
constexpr float SHORTEST_WALK = 1.5f;
constexpr float LONGEST_WALK = 3;
constexpr float SHORTEST_REST = 5;
constexpr float LONGEST_REST = 15;

// An equipped costume is returned at once. Otherwise the default one is taken if the customer is
// set to wear it, and failing that the fallback, which may be null.
const Table_Costume_Data* WornCostume(int customer, const Table_Costume_Data* fallback) {
    const UserData_Costume& wardrobe = *UserDataManager::Inst->Costume;
    const Table_Costume_Data* worn = fallback;
    for (const Table_Costume_Data* costume : TableUtil::GetCustomerCostume(customer)) {
        if (wardrobe.IsEquipedCostumeItem(customer, costume->Index)) return costume;
        if (wardrobe.DefaultCostume(customer) && costume->IsDefault) worn = costume;
    }
    return worn;
}

// Whoever stands lower on the screen is drawn in front.
void Place(CustomerCostume& customer, Vec2 position) {
    customer.RectCostume->SetAnchoredPosition(position);
    // The order is the negated height: a figure at y = -120 gets 120 and covers one at y = 40,
    // which gets -40.
    customer.SetSorting(static_cast<int>(std::lrint(-position.y)));
}

}  // namespace

REGISTER_COMPONENT(UIBase_Main_Costume, UIBase, _customerSpawnPrefab, _customerMoveArea, bootiqueButton,
                   fitingRoomButton, Optional(_structSpriteList))

void UIBase_Main_Costume::OnUIInit() {
    bootiqueButton->SetListener(WhileOpened(this, [this] { OnClick_Boutique(); }));
    fitingRoomButton->SetListener(WhileOpened(this, [this] { OnClick_FittingRoom(); }));
    _swapCostume = Bind(this, [this](const Table_Costume_Data* from, bool isForward) { SwapCostume(from, isForward); });
    _changeCostume = Bind(this, [this](const Table_Costume_Data* costume) {
        // Passing true keeps the chosen costume; false would replace it with the one being worn.
        if (costume) ShowCostumeFittingRoomPopup(costume, true);
    });
}

void UIBase_Main_Costume::OnUIOpen() {
    // A tap on the tab opens the screen again while it is shown.
    _opening.Stop();
    // Two walks on one slot would pull it to different places. The exchange also empties _walks,
    // so that it holds only the walks of this opening.
    for (const Task<>& walk : std::exchange(_walks, {})) walk.Stop();

    _theme = TableUtil::GetOpenedTheme();
    _costumeDataList = TableUtil::GetThemeCostume(_theme);
    ActiveCustomer(true);
    _opening = StartCoroutine(ShowCustomers());
}

void UIBase_Main_Costume::OnUIClose() {
    _opening.Stop();
    ActiveCustomer(false);
}

Routine UIBase_Main_Costume::ShowCustomers() {
    while (_customerSpawnList.size() < _costumeDataList.size()) AddSlot();
    // Slots are never destroyed, so a theme with fewer costumes than the last one switches the
    // spare ones off.
    for (size_t i = 0; i < _customerSpawnList.size(); ++i)
        _customerSpawnList[i]->SetActive(i < _costumeDataList.size());

    const CostumeAction onTap = [this](const Table_Costume_Data* costume) {
        if (UIState() == E_UIState::Opened) ShowCostumeFittingRoomPopup(costume, false);
    };
    for (size_t i = 0; i < _costumeDataList.size(); ++i) {
        const Table_Costume_Data* costume = _costumeDataList[i];
        const Handle<CustomerCostume> slot = _customerSpawnList[i];
        const std::string path = TableUtil::GetCostumePath(costume);
        // Awaiting here loads one figure at a time. If the opening is stopped meanwhile, the task
        // stays in _costumeList and the next opening waits for the same one.
        co_await _costumeList.GetOrSpawn(path, [&] { return slot->SpawnCustomerCostume(path, costume, onTap); });
        _walks.push_back(StartCoroutine(MoveRandomlyWithinArea(slot)));
    }
}

void UIBase_Main_Costume::AddSlot() {
    CustomerCostume* slot = Clone(_customerSpawnPrefab, _customerSpawnPrefab->GetNode()->Parent());
    _customerSpawnList.emplace_back(slot);
    _activeCostumes.push_back(slot->RectCostume);
    const Vec2 position = GetNonOverlappingPosition(slot->RectCostume);
    // The first place counts as a destination too, so slots added later keep clear of it before
    // any walk begins.
    _destinations[slot->RectCostume.Get()] = position;
    Place(*slot, position);
}

void UIBase_Main_Costume::ActiveCustomer(bool isShown) {
    _costumeList.SetActive(isShown);
    for (const Handle<SpriteRenderer>& decoration : _structSpriteList) decoration->SetActive(isShown);
}

Routine UIBase_Main_Costume::MoveRandomlyWithinArea(Handle<CustomerCostume> customer) {
    // They set off one by one, or all would cross the yard together and meet in its middle.
    co_await Seconds(Random::Range(0.f, SHORTEST_REST));
    while (true) {
        const Vec2 start = customer->RectCostume->AnchoredPosition();
        const Vec2 target = GetNonOverlappingPosition(customer->RectCostume);
        // Recorded before the first step, so that others choosing a target meanwhile avoid this
        // spot.
        _destinations[customer->RectCostume.Get()] = target;
        // Figures are drawn facing left.
        customer->PivotCostume()->SetLocalScale({target.x < start.x ? 1.f : -1.f, 1});

        // A way of 200 units takes 2 seconds. One of 50 would take 0.5 and is stretched to 1.5,
        // and one of 500 would take 5 and is cut to 3, so long ways are walked faster.
        const float duration = std::clamp(Distance(start, target) / WALK_SPEED, SHORTEST_WALK, LONGEST_WALK);
        customer->SetAnimation(true);
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            Place(*customer, Lerp(start, target, elapsed / duration));
            co_await NextFrame();
        }
        customer->SetAnimation(false);
        // The loop ends before the fraction reaches 1, so the figure is put on the exact target
        // here.
        Place(*customer, target);
        co_await Seconds(Random::Range(SHORTEST_REST, LONGEST_REST));
    }
}

// Tries a limited number of random points, so a crowded area cannot hold up the frame. If all of
// them are too close to others, the figure's present position is returned.
Vec2 UIBase_Main_Costume::GetNonOverlappingPosition(const Node* own) const {
    for (int draw = 0; draw < TARGET_DRAWS; ++draw) {
        if (const Vec2 point = GetRandomPositionWithinArea(); IsPositionValid(point, own, MIN_DISTANCE)) return point;
    }
    return own->AnchoredPosition();
}

// Points are measured from the area's centre: a size of 600 by 400 gives x from -300 to 300 and y
// from -200 to 200.
Vec2 UIBase_Main_Costume::GetRandomPositionWithinArea() const {
    const Vec2 half = _customerMoveArea->Size() / 2;
    return {Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
}

// Where the others stand and where they are walking to, so that two figures never head for the same spot.
bool UIBase_Main_Costume::IsPositionValid(Vec2 point, const Node* own, float minDistance) const {
    return std::ranges::none_of(_activeCostumes, [&](const Node* other) {
        // A figure's own position and old destination must not rule out a point for itself.
        if (other == own) return false;
        const auto destination = _destinations.find(other);
        return Distance(point, other->AnchoredPosition()) < minDistance ||
               (destination != _destinations.end() && Distance(point, destination->second) < minDistance);
    });
}

void UIBase_Main_Costume::ShowCostumeMainUI() {
    UIManager::Inst->ShowBaseUI("UI_Base_Main_Costume", E_UIDir::Main, E_UICanvas::Field);
}

void UIBase_Main_Costume::ShowCostumeFittingRoomPopup(const Table_Costume_Data* costume, bool isSelect) {
    if (costume && !isSelect) costume = WornCostume(costume->Customer, costume);
    // The yard's figures are hidden while the popup is up, and the callback passed here shows them
    // again.
    UIManager::Inst->ShowPopupUI(
        "UI_Popup_CostumeFittingRoom", E_UIDir::Main,
        {{"CostumeData", costume}, {"SwapCostumeCB", _swapCostume}, {"ChangeCostumeCB", _changeCostume}},
        Bind(this, [this] { ActiveCustomer(true); }));
    ActiveCustomer(false);
}

void UIBase_Main_Costume::SwapCostume(const Table_Costume_Data* costume, bool isForward) {
    const int count = static_cast<int>(_costumeDataList.size());
    if (count == 0) return;
    const auto found = std::ranges::find(_costumeDataList, costume->Index, &Table_Costume_Data::Index);
    // A costume outside this theme has no neighbours in the list, so the step starts from a random
    // index.
    const int index =
        found == _costumeDataList.end() ? Random::Range(0, count) : static_cast<int>(found - _costumeDataList.begin());
    // Adding count - 1 steps back without going negative: with 5 costumes, back from 0 gives 4,
    // and forward from 4 gives 0.
    _currentCostumeIndex = (index + (isForward ? 1 : count - 1)) % count;
    ShowCostumeFittingRoomPopup(_costumeDataList[_currentCostumeIndex], true);
}

void UIBase_Main_Costume::OnClick_Boutique() {
    // This screen closes for the boutique, and the popup's callback opens it again.
    CloseUI();
    UIManager::Inst->ShowPopupUI("UI_Popup_Boutique", E_UIDir::Main, {{"ShopCategory", E_Shop_Category::Package}},
                                 Bind(this, [this] { ShowCostumeMainUI(); }));
}

void UIBase_Main_Costume::OnClick_FittingRoom() {
    // The first costume's customer is the one shown, so an empty list leaves nothing to open.
    if (_costumeDataList.empty()) return;
    ShowCostumeFittingRoomPopup(WornCostume(_costumeDataList.front()->Customer, nullptr), true);
}
