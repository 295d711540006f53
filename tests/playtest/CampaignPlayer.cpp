/*
 * Plays the campaign through its screens up to a given level and prints a line for each attempt
 * and each upgrade. PlayThrough glances at the game again and again: AnswerScreen deals with
 * whatever is in front, and when only the lobby is left the loop starts a stage, waits for a heart
 * or finishes. PlayAttempt records the outcome in _lastWon, _losses and _lastAttemptEnd, by which
 * the loop knows that it is done or stuck. It also clears _hasShopped, which allows one round of
 * upgrades between attempts.
 */
#include "tests/playtest/CampaignPlayer.h"

#include "app/ManagerRoot.h"
#include "data/TableManager.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "game/stage/GameScene.h"
#include "game/stage/StageProcess.h"
#include "game/stage/modules/MainStageModule.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "tests/playtest/StagePlayer.h"
#include "tests/playtest/Target.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Goods.h"

namespace {

constexpr float GLANCE_SECONDS = 0.3f;
// Longer than the lobby's pause before its popups.
constexpr float QUIET_SECONDS = 3;
// Counted from the end of the last attempt, so a long attempt is not held against the player.
constexpr float STUCK_SECONDS = 180;
constexpr int MAX_LOSSES = 25;
constexpr int PACE_SPREAD_PERCENT = 15;

constexpr std::string_view START = "UI_Base_Main_Lobby/Start";
constexpr std::string_view PLAY = "UI_Popup_Game_Enter/Play";

bool HasHeart() {
    return UserDataManager::Inst->Goods->HasGoods(E_Item::Heart, 1);
}

int Level() {
    return UserDataManager::Inst->Account->CurrentLevel();
}

struct UpgradeOffer {
    const Node* button;
    std::string name;
    int coins;
};

// The cheapest row of the upgrade popup that coins alone can buy.
std::optional<UpgradeOffer> CheapestUpgrade() {
    std::optional<UpgradeOffer> cheapest;
    for (int i = 0;; ++i) {
        const auto part = [i](std::string_view name) -> const Node* {
            // FindAll is used because a row that is scrolled out of sight must still be compared;
            // ScrollTo brings it into reach later.
            const std::vector<Node*> nodes = Target::FindAll(fmt::format("UI_Popup_Upgrade/Upgrade[{}]/{}", i, name));
            return nodes.empty() ? nullptr : nodes.front();
        };
        // The first index without a Buy button marks the end of the list, so every row before it
        // must have one.
        if (!part("Buy")) return cheapest;
        // Rows that are locked, cost gems or show no coin price are passed over.
        if (part("Lock") || part("Gems") || !part("Coins")) continue;
        const int coins = ParseInt(Target::TextsOf(*part("Coins")).at(0)).value();
        // Only a lower price replaces the offer, so of two equal prices the earlier row is kept.
        if (!cheapest || coins < cheapest->coins) cheapest = {part("Buy"), Target::TextsOf(*part("Name")).at(0), coins};
    }
}

}  // namespace

// The seed must be set, as it is dereferenced unchecked. The same seed draws the same sequence of
// paces.
CampaignPlayer::CampaignPlayer(Playtest& game, float secondsPerMove)
    : _game(game), _secondsPerMove(secondsPerMove), _random(*Platform::Get().GetOptions().seed) {}

void CampaignPlayer::PlayThrough(int level) {
    _game.Await([] { return ManagerRoot::IsLoaded; }, "start-up");
    _lastAttemptEnd = Time::UnscaledElapsed();

    // Quiet time adds up only while the goal is reached and nothing asks for an answer. At 0.3
    // seconds a glance that takes about ten glances in a row, and a late popup sets it back to
    // zero.
    for (float quiet = 0; quiet < QUIET_SECONDS; _game.Wait(GLANCE_SECONDS)) {
        if (Time::UnscaledElapsed() - _lastAttemptEnd > STUCK_SECONDS)
            throw PlaytestFailure(fmt::format("stuck at level {}", Level()));

        if (AnswerScreen() || !Target::FindTouchable(START)) {
            quiet = 0;
        } else if (std::max(_lastWon, Level() - 1) >= level) {  // The last level stays current once it is won.
            // The current level counts as well as the last win: if level 20 is asked for and the
            // account already stands at 21, nothing more is played.
            quiet += GLANCE_SECONDS;
        } else if (HasHeart()) {
            TapAny({START});
        } else {
            // Stays away for the time that one heart takes to recharge. The next glance then finds
            // the heart and starts the stage.
            _game.Run(fmt::format("away {}", TableManager::Config_Setting->HeartChargeTime));
        }
    }
}

// Makes at most one response for each call and returns false when nothing on the screen wants one.
// A lesson is looked for first, because it has to be followed before anything else can be used.
bool CampaignPlayer::AnswerScreen() {
    if (TutorialManager::Inst->TutorialData()) {
        // A stage's lesson is part of the attempt, which follows it.
        if (GameScene::Inst && GameScene::Inst->GetCurrentGameType() != E_GameType::Season) {
            PlayAttempt();
        } else {
            StagePlayer(_game).FollowTutorial();
        }
    } else if (GameScene::Inst && GameScene::Inst->GetCurrentGameType() != E_GameType::Season &&
               (GameScene::Inst->GameState() == E_GameState::START ||
                GameScene::Inst->GameState() == E_GameState::RUN)) {
        PlayAttempt();
    } else if (Target::FindTouchable(PLAY)) {
        EnterStage();
    } else {
        // Retry is tried only with a heart in hand; without one the search goes on to the other
        // buttons. The claiming buttons stand before Close so that a reward is taken and not
        // dismissed.
        return (HasHeart() && TapAny({"UI_Popup_Game_Fail/Retry"})) ||
               TapAny({"UI_Popup_Game_Success/Claim", "UI_Popup_MenuInfo/Claim", "UI_Popup_RewardConfirm/Take",
                       "UI_Popup_DailyBonus/Claim", "UI_Popup_Season_AllRecive/Claim", "UI_Popup_Season_Reward/Claim",
                       "UI_Popup_Local_HouseAd/Done", "UI_Popup_Local_Review/Later", "Close",
                       "UI_Base_SeasonGame/Exit"});
    }
    return true;
}

// The order of the targets is their priority, and only the first touchable one is tapped.
bool CampaignPlayer::TapAny(std::initializer_list<std::string_view> targets) {
    for (std::string_view target : targets) {
        if (const Node* node = Target::FindTouchable(target)) {
            _game.Tap(Target::CenterOf(*node));
            return true;
        }
    }
    return false;
}

// A person has good and bad tries. At one fixed pace a stage's score hardly varies, and a retry would only lose again.
float CampaignPlayer::DrawPace() {
    // With a spread of 15 this gives 85 plus 0 to 30, so 85 to 115 percent: a pace of 1 second
    // varies from 0.85 to 1.15.
    const int percent = 100 - PACE_SPREAD_PERCENT + static_cast<int>(_random() % (2 * PACE_SPREAD_PERCENT + 1));
    return _secondsPerMove * static_cast<float>(percent) / 100;
}

void CampaignPlayer::PlayAttempt() {
    const Table_Stage_Data& stage = *GameScene::Inst->StageData;
    StagePlayer(_game).Begin();
    const double start = Time::UnscaledElapsed();
    StagePlayer(_game).Play(DrawPace(), 600);
    const double seconds = Time::UnscaledElapsed() - start;
    // Read as soon as play stops, before the result popup is awaited. It later tells a stage
    // failed by its rules from one that merely fell short.
    const E_GameState state = GameScene::Inst->GameState();

    // Coins that are still in the air count.
    _game.Await(
        [] {
            // Each of the three popups settles the attempt. An offered continue counts as a loss,
            // since only the Claim button means a win.
            return Target::FindTouchable("UI_Popup_Game_Success/Claim") ||
                   Target::FindTouchable("UI_Popup_Game_Continue/Close") ||
                   Target::FindTouchable("UI_Popup_Game_Fail/Retry");
        },
        fmt::format("the result of level {}", stage.StageNo), 30);
    const bool isWon = Target::FindTouchable("UI_Popup_Game_Success/Claim");
    MainStageModule* module = nullptr;
    if (!GameScene::Inst->StageModule->TryGetModule(module)) throw PlaytestFailure("this stage has no mission");
    const GameMission& mission = module->Mission;
    const std::string_view outcome = isWon ? "won" : state == E_GameState::CONTINUE_FAIL ? "failed" : "short";
    fmt::print("level {} difficulty {} {} {}/{} in {:.0f} s for {} coins\n", stage.StageNo, stage.StageDifficult,
               outcome, mission.GetMissionCount(), stage.MissionValue, seconds,
               mission.GetMissionCount(E_StageMissionType::Money));

    if (isWon) _lastWon = stage.StageNo;
    // Counts losses in a row. A win clears the count, and the 25th loss without a win ends the
    // campaign with an error.
    _losses = isWon ? 0 : _losses + 1;
    if (_losses == MAX_LOSSES) throw PlaytestFailure(fmt::format("level {} cannot be won", stage.StageNo));
    _hasShopped = false;
    _lastAttemptEnd = Time::UnscaledElapsed();
}

void CampaignPlayer::EnterStage() {
    const bool canShop = TutorialManager::Inst->IsClearTutorialContents(E_Content::Upgrade);
    // The exchange marks the shopping as done and returns the old mark, so only the first entry
    // after an attempt goes to the upgrades. While upgrades are still locked the mark is left
    // alone.
    if (canShop && !std::exchange(_hasShopped, true)) return BuyUpgrades();
    // Without a heart the popup is closed, so that PlayThrough gets back to the lobby and can wait
    // for one there.
    TapAny({HasHeart() ? PLAY : "UI_Popup_Game_Enter/Close"});
}

void CampaignPlayer::BuyUpgrades() {
    _game.Run("tap UI_Popup_Game_Enter/Upgrade \n await UI_Popup_Upgrade");
    const auto purse = [] { return UserDataManager::Inst->Goods->GetGoods(E_Item::Coin); };
    // The offers are searched anew after each purchase, because prices and rows may have changed.
    // Shopping ends when the cheapest offer costs more than the purse holds, since the others cost
    // no less.
    for (auto offer = CheapestUpgrade(); offer && offer->coins <= purse(); offer = CheapestUpgrade()) {
        // Worked out before the tap: 500 coins and a price of 300 must leave 200. Waiting for that
        // exact sum keeps the next round from reading the purse too early.
        const int left = purse() - offer->coins;
        ScrollTo(*offer->button);
        _game.Tap(Target::CenterOf(*offer->button));
        _game.Await([&] { return purse() == left; }, "the upgrade to be paid");
        _game.Wait(GLANCE_SECONDS);
        fmt::print("upgrade before {} for {} leaving {}: {}\n", Level(), offer->coins, left, offer->name);
    }
}

void CampaignPlayer::ScrollTo(const Node& row) {
    constexpr std::string_view LIST = "UI_Popup_Upgrade/Rows";
    // Gives up quietly after 50 turns, even if the row is still out of reach.
    for (int turns = 0; turns < 50 && !Target::IsReachable(row); ++turns) {
        // Greater y is higher on the screen, so a row above the list's own point is reached by
        // turning the wheel up and others by turning it down.
        const bool isAbove = Target::CenterOf(row).y > Target::PointOf(LIST, false).y;
        _game.Run(fmt::format("wheel {} {} \n wait 0.2", LIST, isAbove ? 2 : -2));
    }
}
