/*
 * Works the options popup of a level-10 lobby through playtest commands, then reads the result
 * from the sound manager, the engine, the account and the desktop's list of opened links. The
 * setup waits for Account, so every test starts with the popup on screen.
 */
#include "app/SoundManager.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Platform.h"
#include "tests/ui/lobby/LobbyTest.h"
#include "userdata/UserData_Account.h"

namespace {

class OptionsTest : public LobbyTest {
protected:
    void SetUp() override {
        StartAt(10);
        Run("tap Options\nawait Account");
    }
};

TEST_F(OptionsTest, EachSwitchChangesItsOwnSetting) {
    Run("tap Music/Switch\ntap PowerSaver/Switch");
    EXPECT_TRUE(SoundManager::Inst->IsBGMMuted());
    EXPECT_FALSE(SoundManager::Inst->IsSFXMuted());
    EXPECT_EQ(game->GetEngine().TargetFrameRate(), 30);
}

TEST_F(OptionsTest, ARefusedNicknameGivesWayToTheStoredOne) {
    // The field keeps "admi" after the save, so End and "n" make "admin". Its refusal must leave
    // "admi" stored and take the typed text off the screen.
    Run(R"(tap SetName
           await Message
           expect Message "Enter a nickname"
           tap Nickname
           type admi
           tap SetName
           expect Message "Nickname saved!"
           tap Nickname
           key End
           type n
           tap ChangeName
           expect Message "That nickname can't be used."
           expect-no text=admin)");
    EXPECT_EQ(User().Account->GetNickname(), "admi");
}

TEST_F(OptionsTest, LinksFollowTheLanguageAndTheMailIsEscaped) {
    Run("tap Terms\ntap Language\nawait Languages");
    EXPECT_EQ(Target::FindAll("Languages/Label").size(), 12u);
    Run("tap text=한국어\nawait-no Languages\ntap Terms\ntap Privacy\ntap Support");

    // Links are kept in tap order: Terms was tapped once before the switch to Korean, which gives
    // /en, and the other three taps came after it.
    const std::vector<std::string>& links = Platform::Get().GetDesktop().OpenedLinks();
    ASSERT_EQ(links.size(), 4u);
    EXPECT_TRUE(links[0].ends_with("/terms/en"));
    EXPECT_TRUE(links[1].ends_with("/terms/kr"));
    EXPECT_TRUE(links[2].ends_with("/privacy/kr"));
    EXPECT_TRUE(links[3].starts_with("mailto:support@example.com?subject=Pairfait%20"));
    EXPECT_EQ(links[3].find_first_of(" \n"), std::string::npos);
}

}  // namespace
