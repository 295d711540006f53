#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/modules/SeasonStageModule.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/IUITop.h"
#include "ui/framework/UIManager.h"
#include "ui/ingame/hud/UIBase_SeasonGame.h"

namespace {

Node* TopBarSlot(E_Item kind) {
    const IUITop* topBar = UIManager::Inst->UIBase_Main_Top();
    const bool isUnlocked = topBar && TutorialManager::Inst->IsClearTutorialContents(E_Content::None);
    return isUnlocked ? topBar->GetGoodsTransform(kind) : nullptr;
}

Node* RefrigeratorArea() {
    SeasonStageModule* season = nullptr;
    if (!GameScene::Inst || !GameScene::Inst->StageModule->TryGetModule(season)) return nullptr;
    return season->SeasonUI() ? season->SeasonUI()->FrigeArea() : nullptr;
}

}  // namespace

Node* TableUtil::GetGoodsFlyDestination(const Table_Item_Data* item) {
    if (!item) return nullptr;
    switch (item->UI) {
        case E_UIType::Heart:
        case E_UIType::Coin:
        case E_UIType::Gem:
        case E_UIType::Energy:
            return TopBarSlot(item->Type);
        case E_UIType::SeasonFride:
            return RefrigeratorArea();
        default:
            return nullptr;
    }
}
