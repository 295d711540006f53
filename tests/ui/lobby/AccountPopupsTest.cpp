/*
 * Tests signing in, saving, loading and deleting an account against the local server, whose
 * documents are plain files that a test can read and damage. StartSignedIn makes a first upload
 * and notes the path of the user's document; Diverge builds on it to leave cloud and device with
 * different progress. Faults set by script make requests fail, hang or answer late. After each
 * failure the tests compare level, coins, stamp or document with their earlier state, since a
 * failed request must leave them alone.
 */
#include <nlohmann/json.hpp>

#include "app/TimeManager.h"
#include "data/TableManager.h"
#include "data/TableUtil.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "services/Vaz_Auth.h"
#include "services/local/LocalServer.h"
#include "tests/ui/lobby/LobbyTest.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Upgrade.h"

namespace {

class AccountPopupsTest : public LobbyTest {
protected:
    void SignIn() { Run("tap Options\nawait Account\ntap Account\nawait Google\ntap Google\nawait Mochi\ntap Mochi"); }
    void OpenAccount() { Run("tap Options\nawait Account\ntap Account\nawait UserId"); }

    // Leaves the account popup open over a first upload.
    void StartSignedIn(int level) {
        StartAt(level);
        Run("give Coin 700\ngive Gem 30");
        SignIn();
        Run("await UserId");
        // The path contains the user's id, which is empty until the sign-in has succeeded.
        document = LocalServer::Folder() / "documents/users" / (Vaz_Auth::Inst->GetUID() + ".json");
    }

    // The cloud has level 30 and 700 coins; the device is signed out, at `level`, with 705.
    void Diverge(int level) {
        StartSignedIn(30);
        // The first upload leaves no save stamp, so an explicit save follows before signing out.
        // The 5 coins come after it and make the device's 705 differ from the cloud's 700.
        Run(fmt::format("tap Save/Button\nawait Message\ntap SignOut\nawait-no Message\ngive Coin 5\nreach-level {}",
                        level));
    }

    nlohmann::json Document() const { return nlohmann::json::parse(Files::Read(document).value()); }

    void Damage(const std::string& field) const {
        // The fields are themselves strings of saved data. Cutting one short keeps the document as
        // a whole readable, so the damage shows only when that field is parsed. at() throws on an
        // unknown name, so a misspelt field cannot pass unnoticed.
        nlohmann::json fields = Document();
        fields.at(field) = "{\"cut";
        ASSERT_TRUE(Files::Replace(document, fields.dump()));
    }

    // Waits until the message has gone as well, so that it cannot cover the next tap or be taken
    // for a later one.
    void ExpectFailure() { Run("await Message\nexpect Message fail\nawait-no Message"); }
    static int Level() { return User().Account->CurrentLevel(); }
    static int Coins() { return User().Goods->GetGoods(E_Item::Coin); }

    std::filesystem::path document;
};

TEST_F(AccountPopupsTest, AFirstSignInUploadsWithoutAStamp) {
    StartSignedIn(10);
    EXPECT_EQ(Document().size(), 12u);
    // The minimum date stands for never saved: the upload at sign-in does not count as a save by
    // the player.
    EXPECT_EQ(TimeManager::Inst->GetLastDBSaveTime(), DateTime::MinValue());
    Run("expect-no UI_Popup_Main_Option\nexpect-no UI_Popup_Main_AccountLogin\ntap Copy");
    EXPECT_EQ(Platform::Get().GetDesktop().GetClipboard(), Vaz_Auth::Inst->GetUID());
}

TEST_F(AccountPopupsTest, ABeginnerTakesTheCloudSaveUnasked) {
    // Level 3 still counts as a beginner, while level 4 gets the comparison in a later test. The
    // 705 coins on the device are replaced by the cloud's 700 without a question.
    Diverge(3);
    SignIn();
    Run("await-no UI_Popup_Main_AccountLogin\nawait Start\nexpect Start \"Level 30\"");
    EXPECT_EQ(Coins(), 700);
}

TEST_F(AccountPopupsTest, EqualLevelsUploadUnasked) {
    Diverge(30);
    const auto before = Document();
    SignIn();
    Run("await UserId");
    // The device's 705 coins have replaced the older save, so the document must have changed.
    EXPECT_NE(Document(), before);
    EXPECT_EQ(Coins(), 705);
}

TEST_F(AccountPopupsTest, TheComparisonShowsBothSavesAndCanTakeTheClouds) {
    Diverge(4);
    SignIn();
    Run(R"(await Cloud/Keep
           expect Device/Level 4
           expect Device/Coins 705
           expect Cloud/Level 30
           expect Cloud/Coins 700
           expect Cloud/Gems 30
           expect Cloud/Date 2027-03-10
           tap UI_Popup_Main_AccountCompare/Close
           await-no Cloud/Keep)");
    // Closing the comparison chooses neither save. The login popup is still there, so the sign-in
    // can be repeated from its button.
    EXPECT_EQ(Level(), 4);

    Run("tap Google\nawait Mochi\ntap Mochi\nawait Cloud/Keep\ntap Cloud/Keep\nawait Start\nexpect Start \"Level 30\"");
    EXPECT_EQ(Coins(), 700);
}

TEST_F(AccountPopupsTest, ADamagedCloudSaveCannotBeTakenButCanBeReplaced) {
    Diverge(20);
    Damage("userDataShop");
    SignIn();
    // The unreadable save is chosen on purpose. It must be refused before anything on the device
    // is overwritten.
    Run("await Cloud/Keep\ntap Cloud/Keep");
    ExpectFailure();
    EXPECT_EQ(Level(), 20);
    EXPECT_EQ(Coins(), 705);

    Run("tap Google\nawait Mochi\ntap Mochi\nawait Device/Keep\ntap Device/Keep\nawait UserId");
    // Keeping the device's save writes a complete new document over the damaged one.
    EXPECT_EQ(Document().at("userDataAccount"), User().Account->GetSaveData());
}

TEST_F(AccountPopupsTest, AFailedDownloadAtSignInUploadsNothing) {
    // Equal levels normally upload without asking. If a failed download passed for an empty or
    // equal cloud save, the document would be overwritten here.
    Diverge(30);
    const auto before = Document();
    Run("fault store.get fail");
    SignIn();
    ExpectFailure();
    Run("expect Google");
    EXPECT_EQ(Document(), before);
}

TEST_F(AccountPopupsTest, LoadBringsBackEverythingOrNothing) {
    StartSignedIn(30);
    const Table_Merge_Data* dough = TableManager::Merge->Find(70101);
    // Upgrade, season board, coins and level all enter the save, and each is changed again below,
    // so that a load that restores just some of them is noticed.
    User().Upgrade->UpdateUpgrade(201, 1, 1);
    User().Season->OnSeasonGameEnter(701);
    User().Season->SaveBoardStatus(0, 0, dough);
    Run("tap Save/Button\nawait Message\nawait-no Message");
    const int upgrade = User().Upgrade->GetUpgradeLv(201, 1);
    const auto saved = Document();

    User().Upgrade->UpdateUpgrade(201, 1, 1);
    User().Costume->PurchaseCostume(505701);
    User().Season->SaveBoardStatus(1, 0, dough);
    Run("give Coin 5\nreach-level 35");
    OpenAccount();

    Run("fault store.get fail\ntap Load/Button");
    ExpectFailure();
    // The download now succeeds but one field cannot be read. Level 35 and 705 coins must survive,
    // so the fields that can be read may not be applied on their own.
    Damage("userDataShop");
    Run("fault store.get clear\ntap Load/Button");
    ExpectFailure();
    EXPECT_EQ(Level(), 35);
    EXPECT_EQ(Coins(), 705);

    // Puts the undamaged document back, so that the same button now succeeds.
    ASSERT_TRUE(Files::Replace(document, saved.dump()));
    Run("tap Load/Button\nawait-no UserId\nawait Start\nexpect Start \"Level 30\"");
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(User().Upgrade->GetUpgradeLv(201, 1), upgrade);
    // The costume was bought after the save and must be gone, as must the second board cell,
    // leaving one.
    EXPECT_FALSE(User().Costume->IsPurchasedCostume(505701));
    EXPECT_EQ(User().Season->GetSeasonBoardStatus().size(), 1u);
}

TEST_F(AccountPopupsTest, AFailedSaveTakesItsStampBack) {
    StartSignedIn(10);
    Run("tap Save/Button\nawait Message\nawait-no Message");
    const DateTime stamp = TimeManager::Inst->GetLastDBSaveTime();
    // Without a real stamp the comparison at the end would also hold for a save that had never
    // worked.
    ASSERT_NE(stamp, DateTime::MinValue());

    Run("fault store.set fail\ntap Save/Button");
    ExpectFailure();
    EXPECT_EQ(TimeManager::Inst->GetLastDBSaveTime(), stamp);
}

// The small loading indicator covers every screen while a request waits, so one that is never answered must fail.
TEST_F(AccountPopupsTest, ACloudRequestThatIsNeverAnsweredFailsAndFreesTheScreens) {
    StartSignedIn(10);
    Run("tap Save/Button\nawait Message\nawait-no Message");
    const DateTime stamp = TimeManager::Inst->GetLastDBSaveTime();
    for (const std::string request : {"store.set", "store.get"}) {
        SCOPED_TRACE(request);
        // After 10 seconds the request must still be waiting under the indicator, and the failure
        // must come within the next 10.
        Run("fault " + request + " hang\ntap " + (request == "store.set" ? "Save" : "Load") + "/Button\nwait 10");
        Run("expect UI_Common_SmallLoading\nawait Message 10\nexpect Message fail\nawait-no Message");
        // The fault is cleared before the next round, or it would still be in force for the other
        // request.
        Run("expect-no UI_Common_SmallLoading\nfault " + request + " clear");
    }
    EXPECT_EQ(TimeManager::Inst->GetLastDBSaveTime(), stamp);
    EXPECT_EQ(Level(), 10);
    // Closing the popup by a tap proves that the indicator no longer blocks input.
    Run("tap UI_Popup_Main_Account/Close\nawait-no UserId");
}

// Once the player has been told that a request failed, its reply must change nothing when it comes after all.
TEST_F(AccountPopupsTest, AReplyAfterTheTimeOutIsDropped) {
    StartAt(10);
    // The reply takes 20 seconds, but the failure must be shown within 16. The further wait of 10
    // carries the test past the moment of the reply, and still nobody may be signed in.
    Run("fault auth.signin 20");
    SignIn();
    Run("await Message 16\nexpect Message fail\nawait-no Message\nwait 10");
    EXPECT_EQ(Vaz_Auth::Inst->GetUID(), "");

    Run("fault auth.signin clear\ntap Google\nawait Mochi\ntap Mochi\nawait UserId");
    // This test starts without StartSignedIn, so it has to note the document's path itself.
    document = LocalServer::Folder() / "documents/users" / (Vaz_Auth::Inst->GetUID() + ".json");
    Run("tap Save/Button\nawait Message\nawait-no Message\ngive Coin 5\nfault store.set 20\ntap Save/Button");
    Run("await Message 16\nexpect Message fail\nawait-no Message");
    // Read after the failure was shown, so that whatever the late reply brings would appear as a
    // difference.
    const nlohmann::json before = Document();
    Run("wait 10");
    EXPECT_EQ(Document(), before);
}

TEST_F(AccountPopupsTest, DeletionNeedsTheWordAndTheSameAccount) {
    StartSignedIn(10);
    // Lower case is refused, so the word must match exactly. The right word still asks for a
    // sign-in, and choosing another account there fails and deletes nothing.
    Run(R"(tap Delete
           await Entry
           tap Entry
           type delete
           tap Confirm
           await Message
           expect Message "That isn't the right word."
           await-no Message
           tap Cancel
           await-no Entry
           tap Delete
           await Entry
           tap Entry
           type DELETE
           tap Confirm
           await Clover
           tap Clover)");
    ExpectFailure();
    EXPECT_EQ(Level(), 10);

    Run("tap Cancel\nawait-no Entry\ntap SignOut\nawait-no UserId");
    SignIn();
    Run("await UserId\ntap Delete\nawait Entry\ntap Entry\ntype DELETE\ntap Confirm\nawait Mochi\ntap Mochi");
    // The scene's instance is null once the lobby has gone. The checks on the fresh start may only
    // follow that.
    game->Await([] { return !MainScene::Inst; }, "the lobby to be left");
    Run("follow-tutorial 1");
    EXPECT_FALSE(User().Account->IsTutoStageCleared());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(User().Goods->GetGoods(E_Item::Heart), 5);
    EXPECT_FALSE(Vaz_Auth::Inst->IsLoggedIn());
    // The cloud document is still there afterwards; what starts over is the data on the device.
    EXPECT_TRUE(Files::Exists(document));
}

}  // namespace
