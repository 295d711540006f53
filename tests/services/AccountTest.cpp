// Signing in and the cloud save.

#include "engine/platform/Sha256.h"
#include "services/Vaz_Auth.h"
#include "services/Vaz_UserDB.h"
#include "services/local/LocalIdentityProvider.h"
#include "tests/services/ServiceTest.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Goods.h"

namespace {

using enum Vaz_Auth::E_AuthType;

class AccountTest : public ServiceTest {
protected:
    // Waits for the chooser before tapping, so a call that opens it, such as Login or
    // DeleteAccount, must come first.
    void Pick(const std::string& button) { Run("await UI_Popup_Local_Account\ntap UI_Popup_Local_Account/" + button); }

    // Covers the successful case only. It empties `heard`, so a word still unread from an earlier
    // call would make the comparison with "in" fail.
    std::string SignIn(const std::string& account, Vaz_Auth::E_AuthType type = Google) {
        Vaz_Auth::Inst->Login(type, Note("in"), Note("fail"));
        Pick(account);
        EXPECT_EQ(Heard(), Texts{"in"});
        return Vaz_Auth::Inst->GetUID();
    }

    // Gives back what the callbacks said instead of judging it: "saved", or "fail" followed by the
    // reason, because Note appends each callback argument after a space.
    Texts Save() {
        Vaz_UserDB::Inst->SaveUserData(Note("saved"), Note("fail"));
        return Heard();
    }

    // Three outcomes can be told apart: "fail" with a reason when the load itself fails, "refused"
    // when the document loads but ApplyServerData rejects its texts, and "applied". The twelve
    // texts are expected even when the document holds fewer fields.
    Texts LoadAndApply() {
        const auto apply = [this](UserDataTexts texts) {
            EXPECT_EQ(texts.size(), 12u);
            heard.push_back(UserDataManager::Inst->ApplyServerData(texts) ? "applied" : "refused");
        };
        Vaz_UserDB::Inst->LoadUserData(apply, Note("fail"));
        return Heard();
    }

    static int Coins() { return UserDataManager::Inst->Goods->GetGoods(E_Item::Coin); }
    static void SetCoins(int amount) {
        UserDataManager::Inst->Goods->SetGoods(E_Item::Coin, E_ItemFeeType::Free, E_ItemQntType::Count, amount);
    }
    // Relative to the server folder. A debug build keeps its documents under users_dev instead, so
    // this path does not suit tests that set debugBuild.
    static std::string DocumentOf(const std::string& userId) { return "documents/users/" + userId + ".json"; }
};

TEST_F(AccountTest, TheUserSurvivesARestartUntilSignedOut) {
    Start();
    std::string seenInCallback;
    Vaz_Auth::Inst->Login(Google, Note("in"), Note("fail"));
    Pick("Cancel");
    EXPECT_EQ(Heard(), Texts{"fail"});
    EXPECT_FALSE(Vaz_Auth::Inst->IsLoggedInAfterOpen);

    // The id is read inside the callback because the user must already be set when the callback
    // runs, not some time after it.
    Vaz_Auth::Inst->Login(Google, [&] { seenInCallback = Vaz_Auth::Inst->GetUID(); }, nullptr);
    Pick("Mochi");
    // Called only for its half-second wait; this callback leaves no word behind.
    Heard();
    ASSERT_FALSE(seenInCallback.empty());

    Restart();
    EXPECT_EQ(Vaz_Auth::Inst->GetUID(), seenInCallback);
    EXPECT_EQ(Vaz_Auth::Inst->GetCurrentProviderType(), Google);
    // A session restored at start-up does not set the flag. Signing in does, and LogOut below
    // leaves it set, so it must not be read as "signed in now".
    EXPECT_FALSE(Vaz_Auth::Inst->IsLoggedInAfterOpen);

    // GPGS_Google and Google have to lead to one user for the same account, or a player would lose
    // progress by switching between them.
    EXPECT_EQ(SignIn("Mochi", GPGS_Google), seenInCallback);
    Vaz_Auth::Inst->LogOut();
    EXPECT_TRUE(Vaz_Auth::Inst->IsLoggedInAfterOpen);
    Restart();
    EXPECT_FALSE(Vaz_Auth::Inst->IsLoggedIn());
    Vaz_Auth::Inst->ReLogin(Note("in"), Note("fail"));
    // Reads `heard` directly, without stepping the game, so with no user remembered the failure
    // has to arrive before ReLogin returns.
    EXPECT_EQ(heard, Texts{"fail"});
}

TEST_F(AccountTest, BothAppleRoadsReachTheSameUser) {
    Start();
    const std::string userId = SignIn("Clover", Apple);

    // Settings take effect when a game is created, so the platform is changed before
    // SwitchToDevice restarts it. The new device has no session of its own, but the server folder
    // is the same.
    options.settings.platform = E_VazPlatform::APPLE;
    SwitchToDevice("other");
    EXPECT_EQ(SignIn("Clover", Apple), userId) << "after the quick login has failed";
    EXPECT_EQ(Vaz_Auth::Inst->GetCurrentProviderType(), Apple);
    // Nothing taps the chooser here, so the "in" can only come from a login that does not need it.
    Vaz_Auth::Inst->ReLogin(Note("in"), Note("fail"));
    EXPECT_EQ(Heard(), Texts{"in"}) << "by the quick login, with a new nonce";

    options.settings.platform = E_VazPlatform::NONE;
    Restart();
    Vaz_Auth::Inst->Login(Apple, Note("in"), Note("fail"));
    EXPECT_EQ(Heard(), Texts{"fail"});
}

// The time the player takes over the provider's own chooser is not a server's silence.
TEST_F(AccountTest, ASlowChoiceOfAccountStillSignsIn) {
    Start();
    Vaz_Auth::Inst->Login(Apple, Note("in"), Note("fail"));
    Run("await UI_Popup_Local_Account\nwait 20");
    EXPECT_EQ(heard, Texts{});
    Pick("Clover");
    EXPECT_EQ(Heard(), Texts{"in"});
}

// Issue is given the hash of the nonce and Redeem the raw value, which ties a token to whoever
// knows the raw one. The first two attempts each take a fresh token, so each refusal has a single
// cause: the hash passed in place of the raw nonce, then the wrong provider.
TEST(LocalIdentityProviderTest, ATokenIsGoodOnceForItsProviderAndNonce) {
    LocalIdentityProvider provider;
    const auto issue = [&] { return provider.Issue(ProviderId::APPLE, "mochi", Sha256("raw")); };
    EXPECT_FALSE(provider.Redeem({ProviderId::APPLE, issue(), Sha256("raw")}));
    EXPECT_FALSE(provider.Redeem({ProviderId::GOOGLE, issue(), "raw"}));
    const Credential credential{ProviderId::APPLE, issue(), "raw"};
    EXPECT_EQ(provider.Redeem(credential), "mochi");
    // The same credential has just succeeded, so only its earlier use can make it fail.
    EXPECT_FALSE(provider.Redeem(credential));
}

TEST_F(AccountTest, DeletingNeedsTheSameAccountAndLeavesTheDocument) {
    Start();
    // Clover is signed in beforehand so that the wrong choice below is a real account with a user
    // of its own.
    const std::string other = SignIn("Clover");
    const std::string own = SignIn("Mochi");
    Save();

    Vaz_Auth::Inst->DeleteAccount(Note("deleted"), Note("fail"));
    Pick("Clover");
    EXPECT_EQ(Heard(), Texts{"fail"});
    // Choosing another account ends the session but deletes neither user: both sign in again below
    // with the ids they had before.
    EXPECT_FALSE(Vaz_Auth::Inst->IsLoggedIn());
    EXPECT_EQ(SignIn("Clover"), other);
    EXPECT_EQ(SignIn("Mochi"), own);

    Vaz_Auth::Inst->DeleteAccount(Note("deleted"), Note("fail"));
    Pick("Mochi");
    EXPECT_EQ(Heard(), Texts{"deleted"});
    EXPECT_FALSE(Vaz_Auth::Inst->IsLoggedIn());
    EXPECT_TRUE(Files::Exists(server / DocumentOf(own)));
    // The account now gets a new id, which shows that the old user is gone, while the document
    // saved under the old id is still on the server.
    EXPECT_NE(SignIn("Mochi"), own);
}

TEST_F(AccountTest, ASaveTravelsToAnotherDevice) {
    Start();
    EXPECT_EQ(Save(), Texts{"fail NoAuth"});
    const std::string userId = SignIn("Mochi");
    EXPECT_EQ(LoadAndApply(), Texts{"fail NoServerData"});
    SetCoins(4321);
    // Puts a foreign field in the document first. A save that merged would leave thirteen fields;
    // the twelve counted below show that it replaces the whole document.
    server.Write(DocumentOf(userId), R"({"stray": "x"})");
    EXPECT_EQ(Save(), Texts{"saved"});
    EXPECT_EQ(LocalServer::ReadObject(server / DocumentOf(userId)).size(), 12u);

    SwitchToDevice("other");
    SignIn("Mochi");
    // A failed and a cancelled request must both reach the caller as the same Error.
    Run("fault store.get fail\nfault store.set cancel");
    EXPECT_EQ(LoadAndApply(), Texts{"fail Error"});
    EXPECT_EQ(Save(), Texts{"fail Error"});

    // The reply takes two seconds and LoadAndApply waits only half of one, so it returns no words
    // yet. The indicator has to stay up until the reply arrives and the texts are applied.
    Run("fault store.get 2");
    EXPECT_EQ(LoadAndApply(), Texts{});
    Run("expect UI_Common_SmallLoading\nwait 2\nexpect-no UI_Common_SmallLoading");
    EXPECT_EQ(Heard(), Texts{"applied"});
    EXPECT_EQ(Coins(), 4321);
}

TEST_F(AccountTest, ADamagedDocumentChangesNothing) {
    Start();
    const std::string document = DocumentOf(SignIn("Mochi"));
    SetCoins(55);
    // 200,000 nested brackets would exhaust the stack of a parser that recurses once per bracket.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // Damage to the document itself ends in "fail Error" from the load. Where the document can be
    // read but a field is broken or of the wrong type, the load succeeds and ApplyServerData
    // refuses.
    const std::pair<std::string, const char*> cases[] = {
        {"", "fail Error"},
        {"[]", "fail Error"},
        {R"({"userDataAccount": "{)", "fail Error"},
        {R"({"a": )" + deep + R"(, "b": 1})", "fail Error"},
        {R"({"userDataAccount": "{broken"})", "refused"},
        {R"({"userDataAccount": 7})", "refused"},
        {R"({"userDataAccount": "{\"a\": )" + deep + R"(, \"b\": broken}"})", "refused"},
    };
    for (const auto& [text, expected] : cases) {
        server.Write(document, text);
        EXPECT_EQ(LoadAndApply(), Texts{expected}) << text.substr(0, 40);
        // Checked after each case, since a refusal halfway through applying could already have
        // overwritten the coins.
        EXPECT_EQ(Coins(), 55);
    }
}

TEST_F(AccountTest, OnlyTheUsersOwnDocumentIsReachable) {
    // Sends documents to users_dev, which is why the check below lists that folder.
    options.settings.debugBuild = true;
    Start();
    const std::string other = SignIn("Clover");
    Save();
    const std::string own = SignIn("Mochi");
    Save();
    // Mochi is signed in, so Clover's id is refused and only Mochi's document goes. The words
    // arrive in the order of the calls.
    for (const std::string& userId : {other, own})
        Vaz_UserDB::Inst->DeleteUserData(userId, Note("deleted"), Note("fail"));
    EXPECT_EQ(Heard(), (Texts{"fail Error", "deleted"}));
    EXPECT_THAT(Files::List(server / "documents/users_dev"),
                testing::ElementsAre(server / "documents/users_dev" / (other + ".json")));
}

TEST_F(AccountTest, DevelopmentModeKeepsOneIdUntilItIsDeleted) {
    options.settings.editor = true;
    Start();
    Vaz_Auth::Inst->Login(None, Note("in"), Note("fail"));
    const std::string userId = Vaz_Auth::Inst->GetUID();
    EXPECT_THAT(userId, testing::MatchesRegex("EDITOR_[0-9a-f]{8}"));
    // The "in" of the login has not been read yet, so it comes out together with "saved".
    EXPECT_EQ(Save(), (Texts{"in", "saved"}));
    // An id containing a path must be refused, or it could lead out of its own collection.
    Vaz_UserDB::Inst->DeleteUserData("../users/" + userId, Note("deleted"), Note("fail"));
    EXPECT_EQ(Heard(), Texts{"fail Error"});

    Restart();
    EXPECT_TRUE(Vaz_Auth::Inst->IsLoggedIn());
    EXPECT_EQ(Vaz_Auth::Inst->GetUID(), userId);
    // Both callbacks may be null. A new id is there as soon as the call returns, without another
    // login.
    Vaz_Auth::Inst->DeleteAccount(nullptr, nullptr);
    EXPECT_NE(Vaz_Auth::Inst->GetUID(), userId);
}

TEST_F(AccountTest, WithoutTheCloudEverythingFailsThroughItsCallback) {
    // Written before Start because the cloud is checked during start-up.
    server.Write(LocalServer::FAULTS_FILE, R"({"cloud.check": "fail"})");
    Start();
    Vaz_Auth::Inst->Login(Google, Note("in"), Note("fail"));
    // The chooser still opens without the cloud; the login fails only after an account has been
    // picked.
    Pick("Mochi");
    EXPECT_EQ(Heard(), Texts{"fail"});
    Vaz_Auth::Inst->LogOut();

    options.settings.editor = true;
    Restart();
    // The answer is Error and not NoAuth, so it is the missing cloud that stops the save, not a
    // missing user.
    EXPECT_EQ(Save(), Texts{"fail Error"});
    EXPECT_EQ(LoadAndApply(), Texts{"fail Error"});
    Run("expect-no UI_Common_SmallLoading");
}

}  // namespace
