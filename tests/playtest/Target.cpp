/*
 * Turns the text that names a target into nodes or a screen point, and tells whether a touch there
 * would arrive. FindAll walks the active nodes below the world's root, one part of the path at a
 * time. PointOf tries the target as a point first and as a path after that, and throws if neither
 * gives a place to touch. IsReachable compares a node with what a raycast at its centre hits.
 */
#include "tests/playtest/Target.h"

#include <map>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "tests/playtest/Playtest.h"
#include "ui/framework/UIBase.h"

namespace Target {
namespace {

auto& PointKinds() {
    // Local, so that a PointKind at file scope can register before this file's own statics are set
    // up. std::less<> lets find take a string_view without making a string.
    static std::map<std::string, std::function<Vec2(std::string_view)>, std::less<>> kinds;
    return kinds;
}

bool Matches(const Node& node, std::string_view name) {
    if (!name.starts_with("text=")) return node.Name() == name;
    Text* text = node.GetComponent<Text>();
    // The whole text has to be equal, not just a part of it.
    return text && text->Block().PlainText() == name.substr(name.find('=') + 1);
}

void Gather(const Node& under, std::string_view name, std::vector<Node*>& found) {
    for (Node* child : under.Children()) {
        // An inactive node hides everything below it, so the search does not go in.
        if (!child->IsActiveSelf()) continue;
        // Scopes can lie inside one another, and a node below both is then met twice. Listing it
        // once keeps the numbers in brackets right.
        if (Matches(*child, name) && std::ranges::count(found, child) == 0) found.push_back(child);
        Gather(*child, name, found);
    }
}

Node* TopNodeAt(Vec2 point) {
    const std::vector<Visual*> hits = Input::Raycast(point);
    return hits.empty() ? nullptr : hits.front()->GetNode();
}

std::optional<Vec2> ParsePoint(std::string_view target) {
    // The part before the colon picks the kind and the rest goes to its function, which returns a
    // world position.
    if (const auto kind = PointKinds().find(target.substr(0, target.find(':'))); kind != PointKinds().end()) {
        return Camera::WorldToScreenPoint(kind->second(target.substr(target.find(':') + 1)));
    }
    const std::vector<std::string_view> numbers = Split(target, ',');
    const auto x = ParseFloat(numbers.front());
    const auto y = ParseFloat(numbers.back());
    if (numbers.size() != 2 || !x || !y) return std::nullopt;
    // Plain numbers count from the top left, while screen points have y growing upwards. With a
    // scale of 2 and a screen 1334 high, "120,40" becomes 240 and 1334 - 80 = 1254.
    return Vec2{*x * Screen::PixelScale(), Screen::Size().y - *y * Screen::PixelScale()};
}

}  // namespace

std::vector<Node*> FindAll(std::string_view target) {
    std::vector<Node*> scopes{&World::Root()};
    for (std::string_view name : Split(target, '/')) {
        std::optional<int> index;
        if (const size_t bracket = name.rfind('['); name.ends_with(']') && bracket != std::string_view::npos) {
            // In "Row[2]" the bracket is at 3 and the size is 6, so one character is read from
            // position 4, and the name becomes "Row".
            index = ParseInt(name.substr(bracket + 1, name.size() - bracket - 2));
            name = name.substr(0, bracket);
        }
        std::vector<Node*> found;
        for (const Node* scope : scopes) Gather(*scope, name, found);
        // The index counts from 0 over the matches in all scopes together. One out of range leaves
        // no scope, and so an empty result.
        if (index)
            found = *index >= 0 && *index < std::ssize(found) ? std::vector{found[*index]} : std::vector<Node*>{};
        scopes = std::move(found);
    }
    return scopes;
}

Vec2 PointOf(std::string_view target, bool mustBeReachable) {
    if (const std::optional<Vec2> point = ParsePoint(target)) return *point;
    const std::vector<Node*> nodes = FindAll(target);
    if (nodes.empty()) throw PlaytestFailure(fmt::format("{} is not shown", target));
    for (const Node* node : nodes) {
        // Of several matches the first that can be touched wins, so a covered one does not hide
        // another further on.
        if (!mustBeReachable || IsReachable(*node)) return CenterOf(*node);
    }
    const Node* cover = TopNodeAt(CenterOf(*nodes.front()));
    throw PlaytestFailure(cover ? fmt::format("{} is covered by {}", target, cover->Path())
                                : fmt::format("{} is out of sight or takes no touches", target));
}

bool IsReachable(const Node& node) {
    const Node* top = TopNodeAt(CenterOf(node));
    if (!top) return false;
    // A hit on something inside the node, such as a button's label, counts as a hit on the node.
    if (top->IsWithin(&node)) return true;

    // A button that lies outside its scroll area's clip is not reached through that area.
    if (node.IsWithin(top)) return !node.GetComponent<IPressHandler>();
    // With both off any canvas, a hit on another node is accepted. A canvas over a world node
    // still blocks it.
    return !node.GetComponentInParent<Canvas>() && !top->GetComponentInParent<Canvas>();
}

Node* FindTouchable(std::string_view target) {
    for (Node* node : FindAll(target)) {
        const UIBase* screen = node->GetComponentInParent<UIBase>();
        // A node on a busy screen is passed over even if nothing covers it.
        if (!(screen && screen->IsBusy()) && IsReachable(*node)) return node;
    }
    return nullptr;
}

Vec2 CenterOf(const Node& node) {
    return Camera::WorldToScreenPoint(node.WorldRect().Center());
}

std::vector<std::string> TextsOf(const Node& node) {
    std::vector<std::string> texts;
    for (Text* text : node.GetComponentsInChildren<Text>()) texts.push_back(text->Block().PlainText());
    return texts;
}

PointKind::PointKind(std::string prefix, std::function<Vec2(std::string_view)> locate) {
    // The prefix is registered without its colon. A second kind with the same prefix is ignored,
    // as emplace keeps the first.
    PointKinds().emplace(std::move(prefix), std::move(locate));
}

}  // namespace Target
