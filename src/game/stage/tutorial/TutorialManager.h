#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/BaseManager.h"
#include "data/tables/TableEnums.h"

class CustomerAsset;
class UI_Common_TutorialSelect;
struct Table_Tutorial_Data;

// Runs the tutorial's lessons (groups of steps in the Tutorial table) and says which features are unlocked. A lesson
// starts when one of its locations is reached at its stage number, may cross scenes, and is saved when it ends. The
// player touches only the overlay: each step's effect is an action that its screen, or the field, has registered.
class TutorialManager : public BaseManager<TutorialManager> {
public:
    // Once per scene load.
    Task<> InitializeAsync();
    // Reads again from the account whether the tutorial is over, after the user data has been replaced.
    void OnUserDataReplaced();

    // The locations are "MainScene", "GameEnter" and "StartGame".
    void StartTutorial(std::string_view location, E_GameType gameType = E_GameType::None);
    // Blocks the stage if a lesson is about to start there, or goes on there from the lobby.
    void BlockUITutorial(std::string_view location);
    void OnOffTutorialBlockObject(bool isOn);

    // A step is loaded, whether or not it is on screen.
    bool IsProgressTutorial() const { return _tutorialData != nullptr; }
    const Table_Tutorial_Data* TutorialData() const { return _tutorialData; }
    bool IsTutoFinish() const { return _isTutoFinish; }

    // What a step points at. The first target of a key stays for as long as it exists.
    void AddTutorialTrans(E_TutorialType type, Node* target);
    void AddChatTutorialTrans(const std::string& name, Node* target);
    const std::map<E_TutorialType, Handle<Node>>& TutorialTrans() const { return _tutorialTrans; }
    const std::map<std::string, Handle<Node>>& TutorialChatTrans() const { return _tutorialChatTrans; }

    // The player acted on the step. A shown step is acted on once.
    void OnClickTutorial(const Table_Tutorial_Data* step);

    // The signals that let a loaded step be shown: at once, and after a delay in real time. They are ignored while a
    // step is on screen or ending.
    void WaitTutorial(E_TutorialType type, bool isWait);
    Task<> WaitTutorial(int milliseconds, bool isInvoke = false);

    // The player's stage number has reached, or is exactly, the one that opens the content.
    bool IsClearTutorialContents(E_Content content) const;
    bool IsProgressTutorialContents(E_Content content) const;
    void ActiveMainUI(Node* object, E_Content content) const;

    // The steps of the running lesson, and those of them that cook for an order.
    std::vector<const Table_Tutorial_Data*> GetGroupTutorialList() const;
    std::vector<const Table_Tutorial_Data*> GetTutorialOrderList() const;

    // The first customer who walks in during a lesson is the one whose mood it plays with; later ones are ignored.
    void SetCustomerAsset(CustomerAsset* figure);
    bool HasCustomerAsset() const { return _customerAsset != nullptr; }

    // What each type of step does. The manager outlives the scenes, so Bind each action to its owner.
    std::map<E_TutorialType, Action> TutorialEvents;

private:
    const Table_Tutorial_Data* FindOpeningStep(std::string_view location) const;
    Routine RunProgressLoop();
    void StopProgress();
    void Act(const Table_Tutorial_Data& step);
    Task<> EndStep(const Table_Tutorial_Data* step);
    void EndGroup(const Table_Tutorial_Data& lastStep, bool isLastGroup);

    std::map<E_TutorialType, Handle<Node>> _tutorialTrans;
    std::map<std::string, Handle<Node>> _tutorialChatTrans;
    std::map<int, std::vector<const Table_Tutorial_Data*>> _tutorialGroupList;
    bool _isTutoRunning = false;  // A step is on screen and has not been acted on.
    bool _isTutoEnding = false;   // It has been acted on, and the next one is not loaded yet.
    bool _isTutoNext = false;     // The loop may go on to the next step.
    bool _isTutoFinish = false;
    Handle<UI_Common_TutorialSelect> _tutorialUI;
    const Table_Tutorial_Data* _tutorialData = nullptr;
    Handle<CustomerAsset> _customerAsset;
    Task<> _progressLoop;
    Task<> _stepEnd;
};
