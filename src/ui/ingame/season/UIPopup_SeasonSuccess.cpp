/*
 * Lays out a group's dishes in a row and scrolls them in an endless loop. SetUnitList fills the
 * queue from a pool of pictures when the popup opens, and InfiniteScroll starts once the opening
 * has ended. The queue mirrors the order of the pictures on screen, so both must be changed
 * together.
 */
#include "ui/ingame/season/UIPopup_SeasonSuccess.h"

#include "app/Util.h"
#include "data/TableUtil.h"
#include "engine/core/Format.h"
#include "ui/framework/widgets/UIText.h"

REGISTER_COMPONENT(UIPopup_SeasonSuccess, UIPopup, _unitUIListBase, _unitUIListParent, _unitCountText, _scrollSpeed)

namespace {

constexpr int DISH_COUNT_STRING = 5030;
constexpr float UNITS_PER_SPEED = 0.01f;

}  // namespace

UIPopup_SeasonSuccess::UnitUIItem::UnitUIItem(Node* node) : Tr(node), Icon(Util::GetComponent<Image>(node, "Icon")) {}

void UIPopup_SeasonSuccess::OnUIInit() {
    UIPopup::OnUIInit();
    // The pictures already in the prefab start the pool; the first one also serves as the model
    // for clones.
    for (Node* child : _unitUIListParent->Children()) _unitUIPool.emplace_back(child);
}

void UIPopup_SeasonSuccess::OnUIOpenEnd() {
    _marquee = StartCoroutine(InfiniteScroll());
}

void UIPopup_SeasonSuccess::SetUnitList(int group) {
    // The coroutine reads the front of the queue each frame, so it must stop before the queue is
    // emptied.
    _marquee.Stop();
    _activeUIQueue.clear();
    if (_unitUIPool.empty()) return;

    for (const UnitUIItem& item : _unitUIPool) item.Tr->SetActive(false);
    for (const auto& [level, unit] : TableUtil::Merge_GetDataGroup(group)) {
        if (level == 0) continue;
        const size_t index = _activeUIQueue.size();
        if (index == _unitUIPool.size()) _unitUIPool.emplace_back(_unitUIPool.front().Tr->Clone(_unitUIListParent));
        const UnitUIItem& item = _activeUIQueue.emplace_back(_unitUIPool[index]);
        item.Tr->SetActive(true);
        // An earlier parade has left the pictures in another order than the queue's.
        item.Tr->SetAsLastSibling();
        TableUtil::Unit_SetSprite(item.Icon, E_CookLevel::Cook, unit->Icon);
    }
    _unitCountText->SetString(Format(Util::GetDes(DISH_COUNT_STRING), _activeUIQueue.size()));
}

Routine UIPopup_SeasonSuccess::InfiniteScroll() {
    // An empty queue has no front to read, and without a positive speed the row would never move
    // on.
    if (_activeUIQueue.empty() || _scrollSpeed <= 0) co_return;
    const float base = _unitUIListBase->AnchoredPosition().x;
    while (true) {
        _unitUIListParent->SetPosition(_unitUIListParent->Position() - Vec2{_scrollSpeed * UNITS_PER_SPEED, 0});

        // A copy, because pop_front destroys the queue's own element before it is pushed to the
        // back.
        const UnitUIItem first = _activeUIQueue.front();
        const float width = first.Tr->Size().x;
        // With a base of 20 and a width of 100 the limit is -120. At -121 the first picture goes
        // to the end and the row jumps to -21, making up for the width that left the front.
        if (const Vec2 position = _unitUIListParent->AnchoredPosition(); position.x <= -base - width) {
            _activeUIQueue.pop_front();
            _activeUIQueue.push_back(first);
            first.Tr->SetAsLastSibling();
            _unitUIListParent->SetAnchoredPosition(position + Vec2{width, 0});
        }
        co_await NextFrame();
    }
}
