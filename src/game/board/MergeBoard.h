#pragma once

#include "app/CommonPool.h"
#include "data/tables/TableEnums.h"
#include "game/board/FieldGrid.h"
#include "game/board/MBEffect_MergeGuide.h"
#include "game/board/MBEffect_MergeInduce.h"
#include "game/board/MBFuncSearcher.h"
#include "game/board/MBFunc_AutoMerge.h"
#include "game/board/MBFunc_SearchEmpty.h"
#include "game/board/MBFunc_SearchMergable.h"
#include "game/board/MergeCell.h"
#include "game/board/MergeUnit.h"
#include "game/stage/IGameStateListener.h"

class GameField;
class SpriteRenderer;

// The grid on which raw units and their spawners stand. Whenever a unit arrives, leaves or changes, the board keeps
// the unit's index, the tile under it and the counter's order items in step, and tells the stage rules. It carries out
// merges and spawns; what they yield is for the stage rules to say.
class MergeBoard : public Component {
    COMPONENT(MergeBoard)

public:
    using E_MergePriority = ::E_MergePriority;
    using MergableCombi = ::MergableCombi;

    // Returns true to stop the visit.
    using FindMergeBoardDelegate = std::function<bool(MergeUnit*)>;

    struct BoardSpawnerSetting {
        std::string Title;
        E_MergeType MergeType = E_MergeType::None;  // The stage rules skip None.
        Vec2Int Pos;                                // Counted from 1.

        FIELDS(Title, MergeType, Pos);
    };

    // The index of a unit that stands on no cell.
    static constexpr Vec2Int DEFAULT_INDEX{-1, -1};

    // The grid. It has no rows until the first reset.
    Task<> Init();
    void InitModules() {}
    void OnReset();
    void KillAllBoard();

    // Adds rows at the top. The grid stays centred, so everything on it moves down.
    void AddMergeLine(int count);

    // Null empties the cell. The unit's body stays where it is, and its former cell is not cleared.
    bool PutUnit(MergeUnit* unit, int x, int y);

    MergeUnit* GetUnit(int x, int y) const { return _board.Get(x, y); }
    MergeCell* GetCell(int x, int y) const { return _cells.Get(x, y); }

    // Row by row from the bottom, left to right. The visitor may add and remove units.
    void IterateMergeBoard(const FindMergeBoardDelegate& visitor) const;

    int COUNT_X() const { return _fieldGrid->COUNT_X; }
    int COUNT_Y() const { return _fieldGrid->COUNT_Y; }
    float SIZE_X() const { return _fieldGrid->SIZE_X; }
    float SIZE_Y() const { return _fieldGrid->SIZE_Y; }
    Vec2 GetCellLocalPos(int x, int y) const { return _fieldGrid->GetGridLocalPos(x, y); }
    void GetArea(Vec2& position, Vec2& size) const;
    Vec2 GetCenterPos(int row) const;

    const std::vector<BoardSpawnerSetting>& SpawnerSetting() const { return _spawnerSetting; }
    const MergeTweenSetting& TweenSetting() const;

    // Merging and spawning. In a merge the target stays and rises a level; the other unit flies into it.
    bool TryMerge(MergeUnit* target, MergeUnit* other);
    void CancelDragMerge();

    // Does nothing unless the cell lies in the grid and is empty.
    void PutNewUnit(const Table_Merge_Data* data, int x, int y, E_CookLevel cookLevel, bool withJump = false,
                    Vec2 jumpStart = {});
    void PutSpawnerUnit(int x, int y, E_MergeType type);
    const Table_Merge_Data* GetSpawnerData(E_MergeType type) const;
    void AddUnitFromSpawner(E_MergeType type, Vec2 jumpStart);

    // A step down splits the unit, so that its worth is kept.
    bool TryLevelChange(MergeUnit* unit, int change);

    // The board's side of the field's input. Positions are world points.
    void OnInput_OnStateChange(E_GameState state);
    MergeUnit* OnInput_TryGetUnit(Vec2 position) const;
    bool OnInput_Click(MergeUnit* unit);
    bool OnInput_DragStart(MergeUnit* unit);
    void OnInput_Drag(MergeUnit* unit, Vec2 position);
    void OnInput_DragEnd(Vec2 position, MergeUnit* unit);
    void OnInput_DragCancel();

    // As if `unit` had been dragged from its cell and were now held over `other`.
    void HoverOver(MergeUnit* unit, const MergeUnit* other);

    void Check(std::vector<std::string>& problems) const override;

private:
    static constexpr float AUTO_MERGE_SPEED = 5;

    void OnUnitInit(MergeUnit* unit);
    void OnUnitDataSet(MergeUnit* unit);
    void OnUnitCookLevelChange(MergeUnit* unit);
    void OnUnitDisconnect(MergeUnit* unit);
    void OnUnitKill(MergeUnit* unit);
    void OnUnitTweenStart(MergeUnit* unit);
    void OnUnitTweenEnd(MergeUnit* unit);
    void UpdateReqItem(MergeUnit* unit) const;

    void LayOutCells();
    void SetBorders();
    Vec2 GridSize() const;

    bool IsOnBoard(const MergeUnit* unit) const;
    bool IsFreeToMerge(const MergeUnit* unit) const;
    Routine IDragMerge(MergeUnitRef held, MergeUnitRef hovered);
    void Drop(MergeUnit* unit, Vec2Int cell);

    // Null empties the cell.
    void SlideTo(MergeUnit* unit, Vec2Int cell);

    Handle<SpriteRenderer> _bgSprite_boardIn;
    Handle<SpriteRenderer> _bgSprite_boardOut;
    Vec2 _boardSpriteInOffset;
    Vec2 _boardSpriteOutOffset;
    Handle<FieldGrid> _fieldGrid;
    Handle<Node> _cellParent;
    Handle<Node> _unitParent;
    std::vector<BoardSpawnerSetting> _spawnerSetting;

    // The theme's tile colours, for the tile template.
    Color _firstColor;
    Color _secondColor;
    Color _spawnerColor;

    Handle<GameField> _field;
    BoardArray<MergeCell> _cells;
    BoardArray<MergeUnit> _board;
    CommonPool<MergeUnit> _unitPool;
    CommonPool<MergeCell> _cellPool;

    float _dragMergeStayTime = 0.7f;
    Task<> _dragMergeRoutine;
    Vec2Int _dragStayIndex = DEFAULT_INDEX;

public:
    MBFuncSearcher Searcher{_board};
    MBFunc_SearchMergable Func_SearhMergable{Searcher};
    MBFunc_SearchEmpty Func_SearchEmpty{Searcher};
    MBFunc_AutoMerge AutoMerge{*this, AUTO_MERGE_SPEED};
    MBEffect_MergeGuide Effect_MergeGuide{*this};
    MBEffect_MergeInduce Effect_MergeInduce{*this};
};
