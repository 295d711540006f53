#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "services/local/LocalServer.h"
#include "tests/support/GameTest.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/common/UIPopup_Loading.h"

// The game on a server folder that outlasts restarts and changes of device.
class ServiceTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    ServiceTest() { options.settings.serverFolder = server.Path(); }
    ~ServiceTest() override { game.reset(); }

    // With the small loading indicator, which the lobby otherwise provides.
    void Start() {
        GameTest::Start();
        const auto shown = UIManager::Inst->ShowStaticUI<UIPopup_Loading>("UI_Common_SmallLoading", E_UIDir::Common,
                                                                          E_UILayer::UI_Base);
        game->Await([&] { return shown.IsDone(); }, "the indicator");
        UIManager::SetCommonSmallLoading(shown.Result());
        UIManager::CloseSmallLoading();
    }

    void Restart() {
        game.reset();
        Start();
    }

    void SwitchToDevice(const std::string& name) {
        options.platform.home = home / name;
        Restart();
    }

    // A callback that adds a word to `heard`.
    auto Note(std::string word) {
        return [this, word](auto... details) { heard.push_back((word + ... + fmt::format(" {}", details))); };
    }

    // What the callbacks have been told since the last look, once things have come to rest.
    Texts Heard() {
        game->Wait(0.5f);
        return std::exchange(heard, {});
    }

    std::vector<LocalServer::Json> Records(const char* file) const {
        std::vector<LocalServer::Json> records;
        const std::string text = Files::Read(server / file).value_or("");
        for (std::string_view line : Split(text, '\n')) {
            if (!line.empty()) records.push_back(LocalServer::Json::parse(line));
        }
        return records;
    }

    Texts Attributed() const {
        Texts identifiers;
        for (const auto& record : Records(LocalServer::ATTRIBUTION_FILE)) identifiers.push_back(record["identifier"]);
        return identifiers;
    }

    TemporaryFolder server;
    Texts heard;
};
