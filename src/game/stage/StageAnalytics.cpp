/*
 * Turns stage and tutorial progress into named cloud log events. The state and step handlers go
 * through SendOnce, the win and miss handlers through Send; the two differ only in the flag they
 * pass to the log. Many names are built from stage, theme or step numbers, so renumbering those in
 * the tables changes the names too.
 */
#include "game/stage/StageAnalytics.h"

#include "data/TableUtil.h"
#include "game/stage/tutorial/TutorialManager.h"
#include "services/Vaz_Log.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Account.h"

namespace {

constexpr int LAST_FUNNEL_STAGE = 15;
constexpr int FIRST_MAIN_THEME = 201;
constexpr int LAST_STAGE_OF_THEME = 50;

constexpr std::pair<E_Content, const char*> LESSON_EVENTS[] = {
    {E_Content::AutoServe, "m_tutorial_new_click_autoserve"},
    {E_Content::MassUnit, "m_tutorial_new_click_massive"},
    {E_Content::Combo, "m_tutorial_new_click_combo"},
    {E_Content::KeepCombo, "m_tutorial_new_click_comboboost"},
    {E_Content::MergeStep, "m_tutorial_new_click_mergeup"},
    {E_Content::RemoveAutoServe, "m_tutorial_new_autoserve_end"},
    {E_Content::AddCustomerTime, "m_tutorial_new_click_customertime"},
};

void Send(const std::string& event) {
    Vaz_Log::Inst->Log_Cloud(event, false);
}

void SendOnce(const std::string& event) {
    Vaz_Log::Inst->Log_Cloud(event, true);
}

// Stage 15 still sends its step, as `m_tutorial_new_level15_end`, and stage 16 sends nothing.
void SendFunnelStep(int stageNo, std::string_view step) {
    if (stageNo <= LAST_FUNNEL_STAGE) SendOnce(fmt::format("m_tutorial_new_level{0}_{1}", stageNo, step));
}

}  // namespace

void StageAnalytics::OnStateChange(const Table_Stage_Data& stage, E_GameType gameType, E_GameState state) {
    if (gameType != E_GameType::Main && gameType != E_GameType::Tutorial) return;
    const bool isMain = gameType == E_GameType::Main;

    if (state == E_GameState::START) {
        SendFunnelStep(stage.StageNo, "enter");
        for (const auto& [content, event] : LESSON_EVENTS) {
            // The first lesson in progress, in the order of the list, ends the handler, so a start
            // sends at most one lesson event.
            if (isMain && TutorialManager::Inst->IsProgressTutorialContents(content)) return SendOnce(event);
        }
    } else if (state == E_GameState::END) {
        SendFunnelStep(stage.StageNo, "end");
        if (isMain && stage.StageNo == 1) SendOnce("m_tutorial_money1_end");
        // The RemoveAutoServe lesson uses this name too; being sent once, it marks whichever comes
        // first.
        if (isMain && stage.StageNo == 4) SendOnce("m_tutorial_new_autoserve_end");
    }
}

void StageAnalytics::OnTutorialStepEnd(const Table_Tutorial_Data& step) {
    if (step.Type == E_TutorialType::SelectSeasonButton) SendOnce("m_tutorial_new_click_bakeryseason");
    if (step.Type == E_TutorialType::SelectPlayButton)
        SendFunnelStep(UserDataManager::Inst->Account->CurrentLevel(), "enter");
    if (step.Type == E_TutorialType::Chat) SendOnce("m_tutorial_new_start");

    const Table_TutorialCtrl_Data* control = TableUtil::GetTutorialCtrlData(step.Group);
    // Stage 1 with step index 3 gives `m_tutorial_1Level_3`; a group without a control row sends
    // nothing here.
    if (control && control->Stage <= 1) SendOnce(fmt::format("m_tutorial_{0}Level_{1}", control->Stage, step.Index));
}

void StageAnalytics::OnStageWon(const Table_Stage_Data& stage) {
    // Stage 50 of theme 201 sends both `m_201_50_stage_clear` and `m_201_stage_clear`; stage 50 of
    // another theme sends only the second.
    if (stage.Theme == FIRST_MAIN_THEME) Send(fmt::format("m_{0}_{1}_stage_clear", stage.Theme, stage.StageNo));
    if (stage.StageNo == LAST_STAGE_OF_THEME) Send(fmt::format("m_{0}_stage_clear", stage.Theme));
}

void StageAnalytics::OnMissionMissed(const Table_Stage_Data& stage) {
    if (stage.Theme == FIRST_MAIN_THEME) Send(fmt::format("m_{0}_{1}_stage_fail", stage.Theme, stage.StageNo));
}
