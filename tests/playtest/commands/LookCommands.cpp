// Commands that wait for, check and show what is on the screen.

#include <fmt/ranges.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "tests/playtest/Command.h"
#include "tests/playtest/Target.h"
#include "ui/framework/UIBase.h"

namespace {

// Shown, on a screen that has finished opening, and not hidden by the loading screen unless it shares its canvas.
bool IsSettled(std::string_view target) {
    // The loading screen's grandparent is taken as its canvas: a node within that counts as
    // visible even while loading shows, and a node elsewhere does not. One settled match is
    // enough, and a node under no UIBase has no opening to wait for.
    const std::vector<Node*> loading = Target::FindAll("UI_Popup_Common_Loading");
    return std::ranges::any_of(Target::FindAll(target), [&](const Node* node) {
        const UIBase* screen = node->GetComponentInParent<UIBase>();
        const bool isBehindLoading = !loading.empty() && !node->IsWithin(loading.front()->Parent()->Parent());
        return (!screen || !screen->IsBusy()) && !isBehindLoading;
    });
}

// A text's letters as they are drawn, in reference pixels: shrunk to fit its box, and scaled with its node.
float DrawnTextSize(const Node& node, Text& text) {
    // The length of the transformed y axis is the number of screen pixels per unit of the node,
    // with all parent scales and the camera in it. A fitted size of 40 at 1.5 pixels per unit and
    // a PixelScale of 2 gives 40 * 1.5 / 2 = 30.
    const Affine toScreen = Camera::WorldToScreen() * node.WorldTransform();
    return text.Block().FittedSize(node.Size()) * toScreen.yAxis.Length() / Screen::PixelScale();
}

// Prints one line per node and then goes down into its active children, each two spaces further
// in. It does not check the node it is given, so the caller has to leave out inactive ones.
void PrintTree(const Node& node, int depth) {
    const Rect world = node.WorldRect();
    // World y points up, so the top left corner is made of the smallest x and the largest y.
    const Vec2 corner = Camera::WorldToScreenPoint({world.min.x, world.max.y});
    const Vec2 size = Camera::WorldToScreen().Vector(world.Size()) / Screen::PixelScale();
    // The empty string padded to depth * 2 makes the indent. Subtracting y from the screen height
    // measures from the top, as script targets do: height 1280, corner at 1000 and PixelScale 2
    // print 140.
    fmt::print("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}", "", depth * 2, node.Name(), corner.x / Screen::PixelScale(),
               (Screen::Size().y - corner.y) / Screen::PixelScale(), size.x, size.y);
    if (Text* text = node.GetComponent<Text>()) {
        fmt::print(" \"{}\"", text->GetText());
        if (!text->GetText().empty()) fmt::print(" {:.1f}px", DrawnTextSize(node, *text));
    }
    if (const Image* image = node.GetComponent<Image>(); image && image->GetSprite()) {
        fmt::print(" [{}]", image->GetSprite()->name);
    }
    fmt::print("\n");
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) PrintTree(*child, depth + 1);
    }
}

// What a node's subtree shows: its texts, and its sprites as "[Folder/Name]".
std::vector<std::string> ContentOf(const std::vector<Node*>& nodes) {
    // The nodes' contents are joined into one list, so a text may come from any of them, and twice
    // if one matching node lies within another.
    std::vector<std::string> content;
    for (const Node* node : nodes) {
        std::ranges::copy(Target::TextsOf(*node), std::back_inserter(content));
        for (const Image* image : node->GetComponentsInChildren<Image>()) {
            if (image->GetSprite()) content.push_back("[" + image->GetSprite()->name + "]");
        }
    }
    return content;
}

const Command WAIT("wait", [](Playtest& game, const Arguments& arguments) { game.Wait(arguments.Number(0)); });

const Command AWAIT("await", [](Playtest& game, const Arguments& arguments) {
    game.Await([&] { return IsSettled(arguments.Word(0)); }, "it to show", arguments.Number(1, 10));
});

const Command AWAIT_NO("await-no", [](Playtest& game, const Arguments& arguments) {
    // Any shown match keeps this waiting, even one behind the loading screen or on a screen still
    // closing, which IsSettled would not accept.
    game.Await([&] { return Target::FindAll(arguments.Word(0)).empty(); }, "it to go", arguments.Number(1, 10));
});

const Command EXPECT("expect", [](Playtest&, const Arguments& arguments) {
    // Looks once and does not wait, so a script puts "await" before it when the target may still
    // be on its way.
    const std::vector<Node*> nodes = Target::FindAll(arguments.Word(0));
    if (nodes.empty()) throw PlaytestFailure("it is not shown");
    const std::vector<std::string> content = ContentOf(nodes);
    // The rest of the line must equal one whole entry of the content, not a part of it. Without
    // it, being shown is enough.
    if (arguments.Has(1) && std::ranges::count(content, arguments.Rest(1)) == 0) {
        throw PlaytestFailure(fmt::format("it shows {}", content));
    }
});

const Command EXPECT_NO("expect-no", [](Playtest&, const Arguments& arguments) {
    const std::vector<Node*> nodes = Target::FindAll(arguments.Word(0));
    if (!nodes.empty()) throw PlaytestFailure(nodes.front()->Path() + " is shown");
});

const Command EXPECT_LOG("expect-log", [](Playtest& game, const Arguments& arguments) {
    if (!game.HasLogged(arguments.Rest(0))) throw PlaytestFailure("no such line was logged");
});

const Command ALLOW_ERROR("allow-error",
                          [](Playtest& game, const Arguments& arguments) { game.AllowError(arguments.Rest(0)); });

const Command TREE("tree", [](Playtest&, const Arguments& arguments) {
    for (const Node* node : arguments.Has(0) ? Target::FindAll(arguments.Word(0)) : World::Root().Children()) {
        // Matters for the top-level nodes, which are listed whether active or not. PrintTree makes
        // the same check for children only.
        if (node->IsActiveSelf()) PrintTree(*node, 0);
    }
});

const Command SHOT("shot", [](Playtest& game, const Arguments& arguments) { game.Screenshot(arguments.Word(0)); });

}  // namespace
