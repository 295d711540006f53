/*
 * Each click on an add button builds an entry with a numbered message and a random height and
 * appends it to the scroll view. UITestItem then takes the entry's height and message when the
 * view passes it one.
 */
#include "ui/framework/scroll/UITest.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Random.h"

REGISTER_COMPONENT(UITest, Component, _view, _statusText, _addButtons)
REGISTER_COMPONENT(UITestItem, Component, _messageText)

void UITest::OnStart() {
    _view->Init(24, 0);
    _statusText->SetText("시작 된 것임");
    // The kind is copied into the handler, which runs long after the loop's reference is gone.
    for (const AddButton& add : _addButtons)
        add.button->Clicked.Subscribe(this, [this, kind = add.kind] { OnClick_Add(kind); });
}

void UITest::OnClick_Add(int kind) {
    if (kind == ANY_KIND) kind = Random::Range(0, 3);
    const auto entry = std::make_shared<MyInfo>(kind, Random::Range(100, 310));
    entry->_Message = fmt::format("{0} : {1}", ++_count, entry->GetHeight());
    _view->AddLast(entry);
}

void UITestItem::OnPop(const std::shared_ptr<UIDynamicScrollViewIrregular::Info>& info, int itemWidth) {
    Item::OnPop(info, itemWidth);
    // A width of 0 keeps the node's current width.
    GetNode()->SetSize({itemWidth != 0 ? itemWidth : GetNode()->Size().x, static_cast<float>(info->GetHeight())});
    if (const auto* entry = dynamic_cast<const UITest::MyInfo*>(info.get())) _messageText->SetText(entry->_Message);
}
