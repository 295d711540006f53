/*
 * Runs a small scene inside the whole game to check what BaseScene does around a scene's own code:
 * the order of its steps, its parameters, the version check, the first hearts, the camera and the
 * restored settings. ProbeScene appends each step to one shared string, and MoveWith returns that
 * string after a move. Several tests destroy the game and start it again, so that only what was
 * stored can carry over.
 */
#include "app/BaseScene.h"

#include "app/ManagerRoot.h"
#include "app/PlayerPrefsManager.h"
#include "app/SoundManager.h"
#include "app/Util.h"
#include "data/TableManager.h"
#include "data/tables/Table_Config_Setting.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "services/local/LocalServer.h"
#include "tests/support/GameTest.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

std::string steps;

// Notes its steps, and loads as the parameter "Load" says.
class ProbeScene : public BaseScene<ProbeScene> {
    COMPONENT(ProbeScene)

    void Init() override { steps += "init "; }
    void OnSceneOpen() override { steps += "open "; }

    Task<bool> LoadSceneAsync() override {
        steps += "load ";
        // Puts the result on a later frame, so that stopping and throwing are tested after the
        // load has really been suspended.
        co_await NextFrame();
        std::string load;
        TryGetParam("Load", load);
        if (load == "throw") throw std::runtime_error("the oven is on fire");
        co_return load != "stop";
    }

    Routine SceneShowProcess() override {
        co_await Seconds(0.2f);
        steps += "show ";
    }
};

REGISTER_COMPONENT(ProbeScene, SceneRoot)

class BaseSceneTest : public GameTest {
protected:
    std::string MoveWith(Params params) {
        // Starts a game only when none is running, so a test can change the options or reset the
        // game first and have the move pick that up.
        if (!game) Start();
        Assets::DefineScene("GameScene", R"(<ProbeScene use="Kit/Scene"/>)");
        steps.clear();
        SceneMoveManager::Inst->MoveScene(SceneMoveManager::E_SceneType::Game, std::move(params));
        game->Wait(1);
        return steps;
    }

    static int Hearts() { return UserDataManager::Inst->Goods->GetGoods(E_Item::Heart); }
};

TEST_F(BaseSceneTest, AMoveRunsTheStepsAndCarriesItsOwnParameters) {
    EXPECT_EQ(MoveWith({{"StageIndex", 7}, {"SceneLoadCallback", [] { steps += "callback "; }}}),
              "init load callback open show ");
    EXPECT_TRUE(ProbeScene::Inst->IsOpen());
    int stage = 0;
    EXPECT_TRUE(ProbeScene::Inst->TryGetParam("StageIndex", stage) && stage == 7);

    // A load that returns false ends the move before the scene opens. The stage given to the
    // previous move must be gone as well.
    EXPECT_EQ(MoveWith({{"Load", "stop"}}), "init load ");
    EXPECT_FALSE(ProbeScene::Inst->IsOpen());
    EXPECT_FALSE(ProbeScene::Inst->TryGetParam("StageIndex", stage));

    // An exception ends the move as false does, but is also logged; the test has to announce the
    // error beforehand.
    game->AllowError("the oven is on fire");
    EXPECT_EQ(MoveWith({{"Load", "throw"}}), "init load ");
    EXPECT_TRUE(game->HasLogged("the oven is on fire"));
    EXPECT_EQ(World::FindAll<ManagerRoot>().size(), 1u);
}

TEST_F(BaseSceneTest, OnlyANewerRequiredVersionStopsTheScene) {
    options.platform.appVersion = "1.2";
    options.settings.serverFolder = home.Path() / "server";
    // The installed version is 1.2. "1.2.0" counts as newer because it has a part more, and "1.10"
    // because 10 is above 2 as a number, though not as text. A text that is no version stops
    // nobody.
    for (const auto& [required, stops] : {std::pair("1.2.0", true), {"1.2", false}, {"1.10", true}, {"soon", false}}) {
        SCOPED_TRACE(required);
        Util::SaveTextFile(options.settings.serverFolder, LocalServer::REMOTE_CONFIG_FILE,
                           fmt::format(R"({{"Game_Version_Update_AOS": "{}"}})", required));
        // The next move then starts a new game, which meets the configuration just written.
        game.reset();
        EXPECT_EQ(MoveWith({}), stops ? "init load " : "init load open show ");
        Run(stops ? "expect UI_Popup_Common_VerUpdate" : "expect-no UI_Popup_Common_VerUpdate");
    }
}

TEST_F(BaseSceneTest, OnlyAFreshAccountIsGivenHearts) {
    Start();
    const int maxHearts = TableManager::Config_Setting->MaxHeart;
    EXPECT_EQ(Hearts(), maxHearts);
    // One heart tells a kept account from a refilled one: after the restart it must still be 1.
    UserDataManager::Inst->Goods->SetGoods(E_Item::Heart, E_ItemFeeType::Free, E_ItemQntType::Count, 1);
    game.reset();
    MoveWith({{"Load", "stop"}});
    EXPECT_EQ(Hearts(), 1);

    steps.clear();
    UserDataManager::Inst->DeleteLocalData();
    // The last move carried "Load" as "stop". Only because the reload drops it does the scene get
    // as far as opening, and Init is not run a second time.
    ProbeScene::Inst->ReLoadScene();
    game->Wait(1);
    EXPECT_EQ(steps, "load open show ") << "a reload clears the parameters";
    EXPECT_EQ(Hearts(), maxHearts);
}

TEST_F(BaseSceneTest, TheCameraKeepsTheReferenceScreenInView) {
    MoveWith({});
    const Object listener;
    // Starts at a value that the event would not give, so the next check proves that adding a
    // handler calls it at once.
    Vec2 extra{-1, -1};
    ProbeScene::Inst->AddCameraUpdateEvent(&listener, [&](Vec2 size) { extra = size; });
    EXPECT_EQ(extra, Vec2());

    Run("resize 1080 2340");
    // At size 12.1814 this screen shows 11.2444 by 24.3628 units, against 9.2308 by 20 at size 10.
    // The handler receives the difference, 2.0136 by 4.3628. The wider screen below needs no
    // growth, so its size stays 10 and the extra is zero.
    EXPECT_NEAR(Camera::Main()->OrthographicSize(), 12.1814f, 0.001f);
    EXPECT_LT(Distance(extra, {2.0136f, 4.3628f}), 0.001f);
    Run("resize 1536 2048");
    EXPECT_EQ(Camera::Main()->OrthographicSize(), 10);
    EXPECT_EQ(extra, Vec2());
}

TEST_F(BaseSceneTest, StartUpRestoresThePlayersSettings) {
    Start();
    SoundManager::Inst->MuteBGM(true);
    PlayerPrefsManager::Inst->FPS_Save(true);
    PlayerPrefsManager::Inst->Language_Save(E_Language::Ja);
    // Ends the game, so the values checked below must come from what was saved.
    game.reset();
    Start();
    SoundManager::Inst->OnLoaded([] {
        SoundManager::Inst->PlayBGM("bgm_lobby");
        SoundManager::Inst->PlaySFX("ui_button_click");
    });
    game->Step(2);

    const AudioMixer& mixer = Platform::Get().GetAudio();
    ASSERT_TRUE(mixer.Music());
    // Muted music goes on playing at volume 0, while sound effects keep their 0.5.
    EXPECT_EQ(mixer.MusicVolume(), 0);
    EXPECT_EQ(mixer.RecentOneShots().back().volume, 0.5f);
    EXPECT_EQ(game->GetEngine().TargetFrameRate(), 30);
    EXPECT_EQ(PlayerPrefsManager::Inst->CurrentLanguage, E_Language::Ja);
    SoundManager::Inst->MuteBGM(false);
    EXPECT_EQ(mixer.MusicVolume(), 0.5f);
}

TEST_F(BaseSceneTest, TheDevicesLanguageServesUntilOneIsChosen) {
    options.platform.language = "ms-MY";
    Start();
    PlayerPrefsManager& prefs = *PlayerPrefsManager::Inst;
    EXPECT_EQ(prefs.CurrentLanguage, E_Language::MS);
    // Following the device must not be stored as if the player had chosen it.
    EXPECT_FALSE(prefs.HasKey("UserLangauge"));
    for (const auto& [stored, language] : {std::pair("th", E_Language::En), std::pair("en", E_Language::MS)}) {
        prefs.SetString("UserLangauge", stored);
        prefs.Language_Load();
        EXPECT_EQ(prefs.CurrentLanguage, language);
        // Loading leaves the stored text alone whichever language it settles on: En for "th", the
        // device's MS for "en".
        EXPECT_EQ(prefs.GetString("UserLangauge"), stored);
    }
}

}  // namespace
