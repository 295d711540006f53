/*
 * Keeps the state of one pooled piece and decides from it what the piece may do and how it is
 * drawn. Data sets the type at once, while the picture and effects follow in ApplyData. The unit
 * state drives the sorting order and the readiness checks that the board asks before a touch, a
 * merge or cooking. The unit never edits the board itself: it raises events for its owner to act
 * on. A return to the pool ends the current stay, which empties the refs to it and turns away
 * effects that load late.
 */
#include "game/board/MergeUnit.h"

#include "app/EffectManager.h"
#include "data/TableUtil.h"
#include "data/tables/StageRecords.h"
#include "engine/scene/SortingGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/board/GameFieldLayer.h"
#include "game/board/GameUtil.h"
#include "game/kitchen/CookModule.h"

namespace {

// A unit that is still farther than this from its cell cannot be touched.
constexpr float TOUCH_READY_DISTANCE = 1;
constexpr int LIGHTNING_ORDER = 2000;

}  // namespace

REGISTER_COMPONENT(MergeUnit, Component, _rootTr, _moveTr, _sortingGroup, _unitSprite, _checkMark)

MergeUnit::MergeUnit() = default;

MergeUnit::~MergeUnit() = default;

void MergeUnit::Init() {
    ResetUnit();
}

void MergeUnit::OnPop() {
    _unitState = E_UnitState::None;
    ResetUnit();
    UpdateVFX();
}

void MergeUnit::OnPush() {
    KillMove();
    KillAllVFX();
    _unitState = E_UnitState::None;
    // Ends the life that refs and pending effect loads hold, so none of them can reach the piece
    // this object becomes next.
    _stay.Renew();
}

void MergeUnit::ResetUnit() {
    Index = {-1, -1};
    KillMove();
    _unitSprite->SetActive(true);
    _unitState = E_UnitState::None;
    _unitCookLevel = E_CookLevel::None;
    _unitDataType = E_UnitType::None;
    SetIsMatch(false);
    // Has to follow the state reset, because SetSortingOrder refuses a low order while the unit
    // counts as held.
    SetSortingOrder(GameFieldLayer::Unit_Default);
}

// The type changes at once, so the readiness checks already follow the new data while the old
// picture still shows. Level 0 means a spawner. Null data leaves the type as it was.
void MergeUnit::SetData(const Table_Merge_Data* data) {
    _mergeData = data;
    if (data) _unitDataType = data->Level == 0 ? E_UnitType::Spawner : E_UnitType::Unit;
}

void MergeUnit::ApplyData() {
    UpdateVFX();
    UpdateSprite();
    Invoke(OnUnitDataSetEvent, this);
}

void MergeUnit::SetUnitCookingLevel(E_CookLevel level) {
    // An unchanged level causes no redraw and no event.
    if (_unitCookLevel == level) return;
    _unitCookLevel = level;
    UpdateSprite();
    UpdateVFX();
    Invoke(OnUnitCookLevelChangeEvent, this);
}

void MergeUnit::UpdateSprite() {
    if (_mergeData) TableUtil::Unit_SetSprite(_unitSprite.Get(), _unitCookLevel, _mergeData->Icon);
}

void MergeUnit::SetIsMatch(bool isMatch) {
    _checkMark->SetActive(isMatch);
}

void MergeUnit::SetRootPos(Vec2 position) {
    // The body is a child of the home and would move along with it, so its world position is saved
    // and put back. If both stand at (0, 0) and the home moves to (2, 0), the body stays at (0,
    // 0), and Tween_Return can then slide it over.
    const Vec2 body = GetMovePos();
    _rootTr->SetPosition(position);
    _moveTr->SetPosition(body);
}

void MergeUnit::UpdateVFX() {
    KillAllVFX();
    // Only an active spawner has a looping effect. For any other unit this call just clears what
    // was running.
    if (IsActiveSelf() && _unitDataType == E_UnitType::Spawner) ShowLoopVFXInUnit("Fx_Lightning", LIGHTNING_ORDER);
}

void MergeUnit::ShowLoopVFXInUnit(const std::string& name, int sortingOrder) {
    if (_runningVFXs.contains(name)) return;

    // An effect that has to be loaded first may find the unit back in the pool, or another piece by now.
    const auto attach = [this, name, stay = _stay.GetLife()](VFXObject* effect) {
        if (!effect) return;
        // The name is checked again here because two requests may both pass the first check while
        // the effect loads. The later one is killed, so the map keeps one effect per name.
        if (!stay.IsAlive() || _runningVFXs.contains(name)) return effect->Kill();
        effect->Tr()->SetPosition(GetMovePos());
        _runningVFXs.emplace(name, effect);
    };
    EffectManager::Inst->ShowVFX(name, _moveTr, GetMovePos(), SortingLayer::Default, sortingOrder, false,
                                 Bind(this, attach));
}

void MergeUnit::KillAllVFX() {
    // The map is emptied before the effects are killed, so anything that comes back here meanwhile
    // finds it empty.
    for (const auto& [name, effect] : std::exchange(_runningVFXs, {})) effect.Kill();
}

void MergeUnit::ShowSmokeVFX() {
    // One order below the unit in the same layer, so the smoke appears behind it.
    EffectManager::Inst->ShowVFX("FX_Merge", nullptr, GetMovePos(), _sortingGroup->GetSortingLayer(),
                                 _sortingGroup->SortingOrder() - 1, true);
}

void MergeUnit::SetUnitState(E_UnitState state) {
    if (_unitState == state) return;
    _unitState = state;
    // The new state is already stored, so a unit that was just let go may be lowered again.
    SetSortingOrderByState();
}

void MergeUnit::SetSortingOrderByState() {
    switch (_unitState) {
        case E_UnitState::None:
            return;
        case E_UnitState::Wait:
        case E_UnitState::Locked:
            return SetSortingOrder(GameFieldLayer::Unit_Default);
        case E_UnitState::Holding_Auto:
            return SetSortingOrder(GameFieldLayer::Unit_Hold_Default);
        case E_UnitState::Holding_User:
            return SetSortingOrder(GameFieldLayer::Unit_Hold_UI);
    }
}

void MergeUnit::SetSortingOrder(int order) {
    // Lets the tween code ask for its usual order without checking whether the unit is held.
    if (IsHolding() && order < GameFieldLayer::Unit_Hold_Default) return;
    // Only this order lifts the unit into the UI layer. Any other accepted order brings it back to
    // the default one, so letting go needs no separate undo.
    const bool isAboveHud = order == GameFieldLayer::Unit_Hold_UI;
    _sortingGroup->SetSortingLayer(isAboveHud ? SortingLayer::UI : SortingLayer::Default);
    _sortingGroup->SetSortAtRoot(isAboveHud);
    _sortingGroup->SetSortingOrder(order);
}

bool MergeUnit::IsTouchReady() const {
    // A unit sliding home from 3 units away cannot be touched until its body is within 1 of its
    // cell. The limit itself counts as ready.
    return _unitState == E_UnitState::Wait && Distance(GetMovePos(), GetRootPos()) <= TOUCH_READY_DISTANCE;
}

bool MergeUnit::IsMergeReady() const {
    // Held units count too, because a drag merges the piece in the player's hand. IsCookReady
    // takes waiting ones only.
    return (_unitState == E_UnitState::Wait || IsHolding()) && IsRawUnit();
}

bool MergeUnit::IsCookReady() const {
    return _unitState == E_UnitState::Wait && IsRawUnit();
}

bool MergeUnit::IsHolding() const {
    return _unitState == E_UnitState::Holding_Auto || _unitState == E_UnitState::Holding_User;
}

bool MergeUnit::IsRawUnit() const {
    return _unitDataType == E_UnitType::Unit && _unitCookLevel == E_CookLevel::Merge;
}

void MergeUnit::Disconnect() {
    Invoke(OnUnitDisconnectEvent, this);
}

void MergeUnit::Kill() {
    // A pooled unit still has its last index, and would empty a cell that another one stands on.
    if (_unitState != E_UnitState::None) Invoke(OnUnitKillEvent, this);
}

int MergeUnit::OrderReqItem_GetIndex() const {
    return _mergeData ? _mergeData->Index : 0;
}

bool MergeUnit::OrderReqItem_IsEnabled() const {
    return _mergeData && _unitState != E_UnitState::None && _unitCookLevel != E_CookLevel::Burn;
}

E_OrderGiveResult MergeUnit::OrderReqItem_GetResult() const {
    if (!_mergeData) return E_OrderGiveResult::None;
    // Bread can be served at any cooking level. Anything else must be at Cook, so a raw drink
    // still at Merge gives Fail.
    const bool isEdible = _mergeData->Type == E_MergeType::Bread || _unitCookLevel == E_CookLevel::Cook;
    return isEdible ? E_OrderGiveResult::Success : E_OrderGiveResult::Fail;
}

bool MergeUnit::OrderReqItem_IsListenAutoBoost() const {
    return _mergeData && _mergeData->Type != E_MergeType::Bread;
}

CookModule* MergeUnit::GetCookModule() {
    // Made on first request, then kept by this object across its returns to the pool.
    if (!_cookModule) _cookModule = std::make_unique<CookModule>();
    return _cookModule.get();
}

int MergeUnit::InputIndex() const {
    return GameUtil::MakeMergeUnitIdentifier(Index.x, Index.y);
}

void MergeUnit::Input_OnDragStart(bool isUserDrag) {
    // The holding state comes first, so that the pulse started below cannot drop the unit's order
    // beneath the held ones.
    SetUnitState(isUserDrag ? E_UnitState::Holding_User : E_UnitState::Holding_Auto);
    ResetScale();
    Tween_OnAttachCursor();
}

void MergeUnit::Input_OnDragEnd() {
    SetUnitState(E_UnitState::Wait);
    // SetUnitState returns early when the unit was already waiting, so the order is lowered here
    // as well.
    SetSortingOrder(GameFieldLayer::Unit_Default);
}

void MergeUnit::Input_OnDragCancel() {
    // Ends the hold first, or KillMove's request for the default order would be refused. A plain
    // drag end leaves the body where it is, while a cancel snaps it home.
    Input_OnDragEnd();
    KillMove();
}
