/*
 * Moves a node onto the canvas for the length of a drag and puts it back afterwards. The saved
 * parent doubles as the drag flag: OnBeginDrag sets it, PutBack clears it, and the other handlers
 * do nothing without it.
 */
#include "ui/framework/widgets/UIDragObject.h"

#include "engine/canvas/Canvas.h"

REGISTER_COMPONENT(UIDragObject, Component, Optional(_targetRectTr))

void UIDragObject::OnCreate() {
    if (!_targetRectTr) _targetRectTr = GetNode();
    _canvas = GetNode()->GetComponentInParent<Canvas>();
}

void UIDragObject::OnDisable() {
    // Ends a drag cut short, without raising DragEndEvent.
    PutBack();
}

void UIDragObject::OnBeginDrag(const PointerEvent&) {
    if (_originalParent) return;
    _originalParent = _targetRectTr->Parent();
    _originalPosition = _targetRectTr->GetPlacement();
    _originalSiblingIndex = _targetRectTr->SiblingIndex();
    _targetRectTr->SetParent(_canvas->GetNode());
    Invoke(DragStartEvent, _targetRectTr->Position());
}

void UIDragObject::OnDrag(const PointerEvent& event) {
    if (!_originalParent) return;
    // At a scale factor of 2, a pointer delta of 10 moves the node by 5.
    _targetRectTr->SetAnchoredPosition(_targetRectTr->AnchoredPosition() + event.delta / _canvas->ScaleFactor());
}

void UIDragObject::OnEndDrag(const PointerEvent&) {
    if (!_originalParent) return;
    // Read before PutBack, which moves the node away from the drop point.
    const Vec2 droppedAt = _targetRectTr->Position();
    PutBack();
    Invoke(DragEndEvent, droppedAt);
}

void UIDragObject::PutBack() {
    const Handle<Node> parent = std::exchange(_originalParent, nullptr);
    if (!parent) return;
    _targetRectTr->SetParent(parent, Node::Keep::Local);
    _targetRectTr->SetSiblingIndex(_originalSiblingIndex);
    _targetRectTr->SetPlacement(_originalPosition);
}
