#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// What a script points at:
//
//     Close                  a shown node of this name
//     Panel/Close            one anywhere under a Panel
//     Cell[2]/Buy            the third shown Cell, counting in tree order
//     text=Claim             a node that shows exactly this text
//     120,640                reference pixels from the top left
//     cell:1,1               a kind of point that a PointKind has added
namespace Target {

// The shown nodes that match, in tree order.
std::vector<Node*> FindAll(std::string_view target);

// The screen point of a target. Fails when it is hidden, or, for one that must be touched, covered.
Vec2 PointOf(std::string_view target, bool mustBeReachable = true);

// Whether a touch on the node's centre gets to it.
bool IsReachable(const Node& node);

// The first shown node that matches and that a touch gets to, on no screen that is still opening or closing.
Node* FindTouchable(std::string_view target);
Vec2 CenterOf(const Node& node);

// The texts that a node and its subtree show.
std::vector<std::string> TextsOf(const Node& node);

// Defining one at file scope adds targets of the form "prefix:argument". `locate` gives a world position.
struct PointKind {
    PointKind(std::string prefix, std::function<Vec2(std::string_view)> locate);
};

}  // namespace Target
