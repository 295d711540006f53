// Shortcuts for looking at one screen or prefab without playing the way to it.

#include "engine/core/Strings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"
#include "tests/playtest/Command.h"
#include "ui/framework/UIManager.h"

namespace {

// open FOLDER NAME [KEY=VALUE...]; a value is an integer, true, false or a text.
const Command OPEN("open", [](Playtest& game, const Arguments& arguments) {
    const auto folder = ParseEnum<E_UIDir>(arguments.Word(0));
    if (!folder) throw PlaytestFailure("there is no such folder");
    Params params;
    for (size_t i = 2; arguments.Has(i); ++i) {
        const std::vector<std::string_view> pair = Split(arguments.Word(i), '=');
        const std::string_view value = pair.back();
        const bool isFlag = value == "true" || value == "false";
        params.Set(std::string(pair.front()), ParseInt(value) ? Param(*ParseInt(value))
                                              : isFlag        ? Param(value == "true")
                                                              : Param(value));
    }
    const auto shown = UIManager::Inst->ShowPopupUI(arguments.Word(1), *folder, params);
    game.Await([&] { return shown.IsDone() && shown.Result() && !shown.Result()->IsBusy(); }, "it to open");
});

// spawn KEY [X Y]: an instance at the top level.
const Command SPAWN("spawn", [](Playtest& game, const Arguments& arguments) {
    const Prefab* prefab = Assets::LoadPrefab(arguments.Word(0));
    if (Node* node = prefab ? prefab->Instantiate(nullptr) : nullptr) {
        node->SetPosition({arguments.Number(1, 0), arguments.Number(2, 0)});
    }
    game.Step();
});

}  // namespace
