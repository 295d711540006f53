/*
 * Builds the grid, keeps the array of units and reacts to what units report. Changes to a cell go
 * through PutUnit, which updates the array, the unit, the tile and the stage rules together. Units
 * come from a pool and are wired to the board's handlers when they are set up; those handlers
 * clear cells, refresh the counter and tell the idle hint which units are moving. Init must have
 * finished before the first reset, which lays out the rows.
 */
#include "game/board/MergeBoard.h"

#include "app/ResourceManager.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/board/GameField.h"
#include "game/kitchen/SellArea.h"
#include "game/stage/GameData.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"

REGISTER_COMPONENT(MergeBoard, Component, Optional(_bgSprite_boardIn), Optional(_bgSprite_boardOut),
                   _boardSpriteInOffset, _boardSpriteOutOffset, _fieldGrid, _cellParent, _unitParent, _spawnerSetting,
                   _firstColor, _secondColor, _spawnerColor, _dragMergeStayTime)

Task<> MergeBoard::Init() {
    _field = GetNode()->GetComponentInParent<GameField>();
    const Handle<MergeUnit> unitTemplate =
        co_await ResourceManager::Inst->GetPrefabAsset<MergeUnit>("Game/Content/MergeUnit", _unitParent);
    if (unitTemplate) unitTemplate->SetActive(false);
    const Handle<MergeCell> cellTemplate =
        co_await ResourceManager::Inst->GetPrefabAsset<MergeCell>("Game/Content/MergeCell", _cellParent);
    if (cellTemplate) cellTemplate->SetColors(_firstColor, _secondColor, _spawnerColor);

    _unitPool.Init(unitTemplate.Get(), std::bind_front(&MergeBoard::OnUnitInit, this), &MergeUnit::OnPop,
                   &MergeUnit::OnPush);
    _cellPool.Init(cellTemplate.Get(), &MergeCell::Init);
}

const MergeTweenSetting& MergeBoard::TweenSetting() const {
    return _field->TweenSetting;
}

void MergeBoard::OnReset() {
    KillAllBoard();
    // AddMergeLine adds to the present count, so without this a reset would stack new rows on
    // those of the last game.
    _fieldGrid->COUNT_Y = 0;
    AddMergeLine(static_cast<int>(GameScene::Inst->Data->GetUpgradeValueOnStart(E_BuffType::AddMergeLine, 1)));
}

void MergeBoard::KillAllBoard() {
    // Auto-merge, the hint and the drag let go of their units before the pool takes these back.
    AutoMerge.StopAutoMerge();
    Effect_MergeInduce.Kill();
    OnInput_DragCancel();
    _unitPool.PushAll();
    _board = {};
}

void MergeBoard::AddMergeLine(int count) {
    if (count <= 0) return;
    // Raised first, because the tiles, the borders and the new array all take their size from it.
    _fieldGrid->COUNT_Y += count;
    LayOutCells();
    SetBorders();

    // The new array is complete before anybody hears of it, because stopping a tween can finish a merge.
    BoardArray<MergeUnit> grown(COUNT_X(), COUNT_Y());
    // This still walks the old array. Indexes stay valid, since new rows get higher y values.
    IterateMergeBoard([&](MergeUnit* unit) {
        grown.Set(unit->Index.x, unit->Index.y, unit);
        return false;
    });
    _board = std::move(grown);
    IterateMergeBoard([this](MergeUnit* unit) {
        // The index stays the same but the cell has moved: in a centred grid, one more row lowers
        // each cell by half of SIZE_Y.
        PutUnit(unit, unit->Index.x, unit->Index.y);
        unit->KillMove();
        return false;
    });
}

void MergeBoard::LayOutCells() {
    _cellPool.PushAll();
    _cells = {COUNT_X(), COUNT_Y()};
    for (int x = 0; x < COUNT_X(); ++x) {
        for (int y = 0; y < COUNT_Y(); ++y) {
            MergeCell* cell = _cellPool.Pop();
            _cells.Set(x, y, cell);
            // The sum x + y differs by one between side-by-side cells, so its parity alternates
            // like a chessboard.
            if (cell) cell->ResetCell(GetCellLocalPos(x, y), SIZE_X(), SIZE_Y(), x + y);
        }
    }
}

void MergeBoard::SetBorders() {
    if (_bgSprite_boardIn) _bgSprite_boardIn->GetNode()->SetSize(GridSize() + _boardSpriteInOffset);
    if (_bgSprite_boardOut) _bgSprite_boardOut->GetNode()->SetSize(GridSize() + _boardSpriteOutOffset);
}

Vec2 MergeBoard::GridSize() const {
    return {SIZE_X() * COUNT_X(), SIZE_Y() * COUNT_Y()};
}

void MergeBoard::GetArea(Vec2& position, Vec2& size) const {
    position = GetNode()->Position();
    size = GridSize();
}

Vec2 MergeBoard::GetCenterPos(int row) const {
    return GetNode()->Position() + Vec2{0, GetCellLocalPos(0, row).y};
}

bool MergeBoard::PutUnit(MergeUnit* unit, int x, int y) {
    // Outside the grid nothing changes and nobody is told, so a call with DEFAULT_INDEX has no
    // effect.
    if (!_board.Contains(x, y)) return false;
    _board.Set(x, y, unit);
    if (unit) {
        unit->SetIndex(x, y);
        unit->SetRootPos(_fieldGrid->GetGridPos(x, y));
    }
    if (MergeCell* cell = GetCell(x, y)) cell->SetCellColorByIndex(unit);
    // The stage rules hear of it last, when the array, the unit and the tile already agree.
    GameScene::Inst->StageModule->Module->OnPutUnit(x, y, unit);
    return true;
}

bool MergeBoard::IsOnBoard(const MergeUnit* unit) const {
    // The unit's own index is not enough, because another unit may have been put on that cell
    // since.
    return unit && GetUnit(unit->Index.x, unit->Index.y) == unit;
}

void MergeBoard::IterateMergeBoard(const FindMergeBoardDelegate& visitor) const {
    // Empty cells count as refused, so the visitor never receives null.
    Searcher.SearchInOrder([&](MergeUnit* unit, int, int) { return unit && visitor(unit); });
}

void MergeBoard::OnUnitInit(MergeUnit* unit) {
    unit->Init();
    unit->TweenSetting = &TweenSetting();
    unit->OnUnitDataSetEvent = std::bind_front(&MergeBoard::OnUnitDataSet, this);
    unit->OnUnitCookLevelChangeEvent = std::bind_front(&MergeBoard::OnUnitCookLevelChange, this);
    unit->OnUnitDisconnectEvent = std::bind_front(&MergeBoard::OnUnitDisconnect, this);
    unit->OnUnitKillEvent = std::bind_front(&MergeBoard::OnUnitKill, this);
    unit->OnUnitTweenStart = std::bind_front(&MergeBoard::OnUnitTweenStart, this);
    unit->OnUnitTweenEnd = std::bind_front(&MergeBoard::OnUnitTweenEnd, this);
}

void MergeBoard::OnUnitDataSet(MergeUnit* unit) {
    UpdateReqItem(unit);
    // A held unit with new data may match a different partner, so the guide is chosen again,
    // without a hinted pair.
    if (unit->IsHolding()) Effect_MergeGuide.Run(unit, std::nullopt);
}

void MergeBoard::OnUnitCookLevelChange(MergeUnit* unit) {
    if (MergeCell* cell = GetCell(unit->Index.x, unit->Index.y)) cell->SetCellColorByIndex(unit);
    UpdateReqItem(unit);
}

void MergeBoard::OnUnitDisconnect(MergeUnit* unit) {
    // The cell must be emptied while the index still names it. Once the index is DEFAULT_INDEX, a
    // later kill clears no cell that another unit may have taken.
    PutUnit(nullptr, unit->Index.x, unit->Index.y);
    unit->Index = DEFAULT_INDEX;
}

void MergeBoard::OnUnitKill(MergeUnit* unit) {
    unit->KillMove();
    // The cell is emptied before the pool takes the unit back, so the board does not go on listing
    // a pooled unit.
    PutUnit(nullptr, unit->Index.x, unit->Index.y);
    _unitPool.Push(unit);
    UpdateReqItem(unit);
}

void MergeBoard::OnUnitTweenStart(MergeUnit* unit) {
    // While a unit is in this set, the idle hint's wait keeps starting over. Being a set, it holds
    // a unit once even if its tween start is reported twice.
    Effect_MergeInduce.TweeningUnits.insert(unit);
}

void MergeBoard::OnUnitTweenEnd(MergeUnit* unit) {
    Effect_MergeInduce.TweeningUnits.erase(unit);
}

void MergeBoard::UpdateReqItem(MergeUnit* unit) const {
    if (SellArea* counter = _field->Sell()) counter->UpdateReqItem(unit);
}

void MergeBoard::Check(std::vector<std::string>& problems) const {
    for (auto spawner = _spawnerSetting.begin(); spawner != _spawnerSetting.end(); ++spawner) {
        // Positions count from 1, so with 5 columns x may be 1 to 5. Only x has an upper limit
        // here, as the number of rows changes with AddMergeLine.
        if (spawner->Pos.x < 1 || spawner->Pos.y < 1 || (_fieldGrid && spawner->Pos.x > COUNT_X())) {
            problems.push_back(fmt::format("spawner '{}' stands outside the grid", spawner->Title));
        }
        // A saved season board knows its spawners by type.
        const auto clashes = [&](const BoardSpawnerSetting& other) {
            return other.Pos == spawner->Pos || other.MergeType == spawner->MergeType;
        };
        // Compares with earlier entries only, so a clash between two spawners is reported once, at
        // the later one.
        if (spawner->MergeType != E_MergeType::None && std::any_of(_spawnerSetting.begin(), spawner, clashes)) {
            problems.push_back(fmt::format("spawner '{}' repeats the cell or type of another", spawner->Title));
        }
    }
}
