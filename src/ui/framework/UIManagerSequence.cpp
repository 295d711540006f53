// The UI manager's popup sequence.

#include "game/stage/tutorial/TutorialManager.h"
#include "ui/framework/UIManager.h"

// Wraps `onOpen`, which takes no argument, in a callback that drops the opened screen it is
// handed.
bool UIManager::AddPopupSequence(std::string name, E_UIDir folder, E_Content content, Params params, Action onClose,
                                 Action onOpen) {
    return AddPopupSequence<UIBase>(std::move(name), folder, content, std::move(params), std::move(onClose),
                                    [onOpen](UIBase*) { Invoke(onOpen); });
}

// False means that nothing was queued: the content's tutorial is not cleared yet, or a request of
// that name is already waiting. A popup that has left the queue can be queued again. True may mean
// that it opened within this call.
bool UIManager::Enqueue(ShowRequest request, E_Content content) {
    if (content != E_Content::None && !TutorialManager::Inst->IsClearTutorialContents(content)) return false;
    if (std::ranges::count(UISequenceQueue, request.name, &UIOpenMessage::UIName) > 0) return false;
    UISequenceQueue.push_back({request.name, [this, request] { ShowUI(request); }});
    PlayPopupSequence();
    return true;
}

void UIManager::PlayPopupSequence() {
    if (UISequenceQueue.empty() || !IsSequencePlayPossible()) return;
    // The entry leaves the queue before it opens, so whatever opening does to the queue cannot
    // touch it. One call opens at most one entry.
    const UIOpenMessage next = std::move(UISequenceQueue.front());
    UISequenceQueue.pop_front();
    next.OpenAction();
}

bool UIManager::IsSequencePlayPossible() const {
    const bool isTeaching = TutorialManager::Inst && TutorialManager::Inst->TutorialData();
    return _isPopupSequenceEnabled && !IsUILoading() && !IsPopupRunning() && !isTeaching;
}

void UIManager::EnablePopupSequence() {
    _isPopupSequenceEnabled = true;
    PlayPopupSequence();
}

// Entries added after this are still queued, but wait until EnablePopupSequence.
void UIManager::ResetPopupSequece() {
    _isPopupSequenceEnabled = false;
    UISequenceQueue.clear();
}
