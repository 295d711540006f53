/*
 * Turns window events into handler calls on scene nodes, with its state in variables shared by the
 * whole program. A pointer going down hit-tests the scene and records a press; moves and the
 * release then go to the nodes recorded, whatever lies under the pointer by then. Handlers may
 * call back into this code, so a press is copied or taken out of the map before they run. Keys go
 * first to the selected node, and a key press it leaves unused is remembered until EndFrame.
 */
#include "engine/canvas/Input.h"

#include <map>
#include <set>

#include "engine/canvas/Canvas.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Screen.h"

namespace {

// What one pointer holds. The two nodes are searched for separately on the way up from the hit, so
// they can differ, as with a button inside something draggable.
struct Press {
    PointerEvent event;
    InputEvent::Button button;
    Handle<Node> pressed;
    Handle<Node> dragged;
    bool isDragging = false;
};

std::map<int, Press> presses;
std::set<std::string, std::less<>> keysPressed;
Handle<Node> selected;
Handle<Node> textTarget;

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && !node->GetComponent<Handler>()) node = node->Parent();
    return node;
}

// Calls every handler of this kind on a node that is shown.
template <class Handler, class... Parameters, class... Args>
void Send(const Handle<Node>& node, void (Handler::*method)(Parameters...), const Args&... args) {
    // The conditions are tested again before each handler, since the previous one may have hidden
    // the node or changed its components.
    for (size_t i = 0; node && node->IsActiveInTree() && i < node->Components().size(); ++i) {
        if (auto* handler = dynamic_cast<Handler*>(node->Components()[i].get())) {
            Guarded([&] { (handler->*method)(args...); });
        }
    }
}

Vec2 ScreenPointOf(const InputEvent& event) {
    return Screen::ToWindow().Inverse().Point(event.position);
}

Node* TopNodeAt(Vec2 screenPoint) {
    const std::vector<Visual*> hits = Input::Raycast(screenPoint);
    return hits.empty() ? nullptr : hits.front()->GetNode();
}

void MoveTo(PointerEvent& event, Vec2 screenPoint) {
    event.delta = screenPoint - event.position;
    event.position = screenPoint;
    event.worldPosition = Camera::ScreenToWorldPoint(screenPoint);
}

void Release(const Press& press) {
    // Decided before the handlers run, as they could change what lies under the pointer. A release
    // over a child still counts if the nearest press handler is the same node.
    const bool isClick = !press.event.isCancelled && !press.isDragging && press.pressed &&
                         NearestWith<IPressHandler>(TopNodeAt(press.event.position)) == press.pressed;
    Send(press.pressed, &IPressHandler::OnPointerUp, press.event);
    if (isClick) Send(press.pressed, &IPressHandler::OnPointerClick, press.event);
    if (press.isDragging) Send(press.dragged, &IDragHandler::OnEndDrag, press.event);
}

void OnDown(const InputEvent& input) {
    // A second button on a held pointer is ignored, and OnUp compares buttons so that its release
    // does not end the first press.
    if (presses.contains(input.pointer)) return;
    const Vec2 point = ScreenPointOf(input);
    PointerEvent event{input.pointer, input.button == InputEvent::Button::Left, point, point};
    MoveTo(event, point);

    Node* const hit = TopNodeAt(point);
    const Press press{event, input.button, NearestWith<IPressHandler>(hit),
                      event.isPrimary ? NearestWith<IDragHandler>(hit) : nullptr};
    // Stored before any handler runs, so that IsPressing and CancelPresses already take this press
    // into account.
    presses[input.pointer] = press;
    Input::Select(NearestWith<ISelectHandler>(hit));
    Send(press.pressed, &IPressHandler::OnPointerDown, event);
}

void OnMove(const InputEvent& input) {
    const auto found = presses.find(input.pointer);
    if (found == presses.end() || !found->second.dragged) return;
    Press& held = found->second;
    const Vec2 point = ScreenPointOf(input);
    const bool begins = !held.isDragging;
    // At a pixel scale of 2 the pointer must travel 20 to start a drag. Until then the event stays
    // at the press point, so the first delta carries the whole distance.
    if (begins && Distance(point, held.event.pressPosition) < Input::DRAG_THRESHOLD * Screen::PixelScale()) return;

    MoveTo(held.event, point);
    held.isDragging = true;
    // A handler that cancels the presses destroys the entry behind `held`, so only this copy is
    // used once handlers run.
    const Press press = held;
    // A separate pressed node gets its up now and is forgotten, or the release would send it a
    // second one.
    if (begins && press.pressed != press.dragged) {
        held.pressed = nullptr;
        Send(press.pressed, &IPressHandler::OnPointerUp, press.event);
    }
    if (begins) Send(press.dragged, &IDragHandler::OnBeginDrag, press.event);
    Send(press.dragged, &IDragHandler::OnDrag, press.event);
}

void OnUp(const InputEvent& input) {
    const auto found = presses.find(input.pointer);
    if (found == presses.end() || found->second.button != input.button) return;
    // Taken out first, so that a handler calling CancelPresses cannot release this press twice.
    Press press = presses.extract(found).mapped();
    MoveTo(press.event, ScreenPointOf(input));
    Release(press);
}

void OnKeyboard(const InputEvent& input) {
    auto* handler = selected && selected->IsActiveInTree() ? selected->GetComponent<ISelectHandler>() : nullptr;
    bool isUsed = false;
    if (handler) Guarded([&] { isUsed = handler->OnKeyboard(input); });
    if (!isUsed && input.type == InputEvent::Type::KeyDown && !input.repeat) keysPressed.insert(input.key);
}

}  // namespace

void Input::Dispatch(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown:
            return OnDown(event);
        case PointerMove:
            return OnMove(event);
        case PointerUp:
            return OnUp(event);
        case Wheel:
            return Send(NearestWith<IWheelHandler>(TopNodeAt(ScreenPointOf(event))), &IWheelHandler::OnWheel,
                        event.wheel);
        case KeyDown:
        case Text:
        case Composition:
            return OnKeyboard(event);
        default:
            return;
    }
}

void Input::EndFrame() {
    keysPressed.clear();
}

void Input::CancelPresses() {
    // The map is emptied before the loop, so presses changed by handlers do not disturb it.
    for (auto& [pointer, press] : std::exchange(presses, {})) {
        press.event.isCancelled = true;
        Release(press);
    }
}

std::vector<Visual*> Input::Raycast(Vec2 screenPoint) {
    if (!Rect{{}, Screen::Size()}.Contains(screenPoint)) return {};
    DrawOrder order;
    order.Collect();
    const Vec2 world = Camera::ScreenToWorldPoint(screenPoint);
    const std::vector<Visual*> all = order.HitsAt(world);

    std::vector<Visual*> hits;
    const auto canvasOf = [](Visual* hit) { return hit->GetNode()->GetComponentInParent<Canvas>(); };
    // Neighbouring hits of one canvas form a run that goes through that canvas's filter. A canvas
    // whose hits are split by another's is filtered once per run.
    for (auto first = all.begin(); first != all.end();) {
        Canvas* const canvas = canvasOf(*first);
        const auto last = std::find_if(first, all.end(), [&](Visual* hit) { return canvasOf(hit) != canvas; });
        std::vector<Visual*> onCanvas(first, last);
        if (auto* filter = canvas ? canvas->GetComponent<IHitFilter>() : nullptr) filter->FilterHits(world, onCanvas);
        hits.insert(hits.end(), onCanvas.begin(), onCanvas.end());
        first = last;
    }
    return hits;
}

bool Input::IsPressing() {
    return !presses.empty();
}

bool Input::WasKeyPressed(std::string_view key) {
    return keysPressed.contains(key);
}

Node* Input::Selected() {
    return selected;
}

void Input::Select(Node* node) {
    if (node == selected) return;
    // The new node is already in place when the old one hears of it, so Selected gives the new one
    // there.
    Send(std::exchange(selected, node), &ISelectHandler::OnDeselect);
    Send(selected, &ISelectHandler::OnSelect);
}

Node* Input::TextTarget() {
    // A hidden target is not forgotten; it counts again when its node is shown.
    return textTarget && textTarget->IsActiveInTree() ? textTarget.Get() : nullptr;
}

void Input::SetTextTarget(Node* node) {
    textTarget = node;
}
