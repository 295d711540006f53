/*
 * Shows a customer wearing one costume, with its buffs, the customer's other costumes and a button
 * to wear or go and buy it. Each opening reads the costume row and the opener's callbacks, sets
 * the texts and the equip button at once, then leaves the figure and the cells to a coroutine that
 * waits for loading. Taps on cells and arrows go back to the opener, which picks the next costume.
 */
#include "ui/lobby/costume/UIPopup_CostumeFittingRoom.h"

#include "app/SoundManager.h"
#include "app/Util.h"
#include "data/TableUtil.h"
#include "data/tables/Records.h"
#include "engine/animation/Animator.h"
#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"
#include "userdata/UserData_Costume.h"

namespace {

constexpr int TO_THE_BOUTIQUE = 5004;
constexpr int WEAR = 6006;
constexpr int WEARING = 6007;
constexpr float CHANGE_SECONDS = 0.6f;

}  // namespace

REGISTER_COMPONENT(UIPopup_CostumeFittingRoom, UIPopup, leftButton, rightButton, infoButton, equipButton,
                   costumeInfoText, customerCostume, costumeElements, dimObject)

void UIPopup_CostumeFittingRoom::OnUIInit() {
    UIPopup::OnUIInit();
    ConfigureButtons();
}

// A popup that is still opening cannot be opened again, so a tap then would change nothing on the screen.
void UIPopup_CostumeFittingRoom::ConfigureButtons() {
    leftButton->Clicked.Subscribe(this, WhileOpened(this, [this] { OnClick_Arrow(true); }));
    rightButton->Clicked.Subscribe(this, WhileOpened(this, [this] { OnClick_Arrow(false); }));
    infoButton->Clicked.Subscribe(this, WhileOpened(this, [this] { OnClick_Info(); }));
    equipButton->SetListener(WhileOpened(this, [this] { OnClick_Equip(); }));
}

void UIPopup_CostumeFittingRoom::OnUIOpen() {
    // An earlier opening may still be waiting for its figure. Left running, it would go on filling
    // the popup alongside the new fill.
    _filling.Stop();
    TryGetParam("CostumeData", _costumeData);
    TryGetParam("SwapCostumeCB", _swapCostumeCB);
    TryGetParam("ChangeCostumeCB", _changeCostumeCB);
    if (!_costumeData) return CloseWhenOpened();

    _uiAnimator.GetAnimator()->SetActive(false);
    SetEquipButtonState();
    const std::vector<std::string> buffs = TableUtil::GetCostumeBuffName(_costumeData);
    // Texts without a buff show a dash: with two buffs and three texts, the third reads "-". Buffs
    // beyond the last text are dropped.
    for (size_t i = 0; i < costumeInfoText.size(); ++i)
        costumeInfoText[i]->SetString(i < buffs.size() ? buffs[i] : "-");
    _filling = StartCoroutine(Fill());
}

// The dimming goes last, so it covers both the wait for the figure and the redrawing of the cells.
Routine UIPopup_CostumeFittingRoom::Fill() {
    co_await DisplayCustomerCostume(TableUtil::GetCostumePath(_costumeData));
    DisplayCostumeElements(TableUtil::GetCustomerCostume(_costumeData->Customer));
    ActiveDimObject(false);
}

// The path is taken by value, so the coroutine keeps its own copy across the waits, and the
// spawning lambda can refer to it.
Routine UIPopup_CostumeFittingRoom::DisplayCustomerCostume(std::string path) {
    co_await NextFrame();
    _uiAnimator.GetAnimator()->SetActive(true);
    SoundManager::Inst->PlaySFX("sfx_fitting");
    // A figure still loading from an earlier opening is waited for, so that the hiding below comes
    // after its arrival.
    co_await Until([this] { return !_customerList.IsLoading(); });
    ToggleCostumesVisibility(false);

    const Handle<Node> figure = co_await _customerList.GetOrSpawn(
        path, [&] { return customerCostume->SpawnCustomerCostume(path, _costumeData, nullptr); });
    // Without a figure the customer's place stays empty, but Fill still goes on to the cells and
    // lifts the dimming.
    if (!figure) co_return;
    figure->SetActive(true);
    customerCostume->InitCustomer(figure, _costumeData);
}

void UIPopup_CostumeFittingRoom::DisplayCostumeElements(const std::vector<const Table_Costume_Data*>& costumes) {
    const auto onClick = [this](const Table_Costume_Data* costume, CostumeElements* cell) {
        OnClick_Costume(costume, cell);
    };
    for (size_t i = 0; i < costumeElements.size(); ++i) {
        i < costumes.size() ? costumeElements[i]->SetUI(_costumeData, costumes[i], onClick)
                            : costumeElements[i]->UpdateUIVisibility(false);
    }
}

bool UIPopup_CostumeFittingRoom::IsOwned() const {
    return _costumeData->IsDefault || UserDataManager::Inst->Costume->IsPurchasedCostume(_costumeData->Index);
}

// Worn is tested first because it implies owned. A costume not owned leaves the button enabled,
// since the tap then leads to the boutique.
void UIPopup_CostumeFittingRoom::SetEquipButtonState() {
    const bool isOwned = IsOwned();
    const bool isWorn =
        isOwned && UserDataManager::Inst->Costume->IsEquipedCostume(_costumeData->Customer, _costumeData->Index);
    equipButton->SetEnabled(!isWorn);
    equipButton->SetColor(isWorn ? E_ButtonColor::DISABLE : isOwned ? E_ButtonColor::GREEN : E_ButtonColor::YELLOW);
    equipButton->ButtonText()->SetString(Util::GetDes(isWorn ? WEARING : isOwned ? WEAR : TO_THE_BOUTIQUE));
}

Task<> UIPopup_CostumeFittingRoom::OnClick_Costume(const Table_Costume_Data* costume, Handle<CostumeElements> cell) {
    if (_isChangingCostume || costume == _costumeData) co_return;
    // Set before the first wait, so a second tap in the same frame is already turned down.
    _isChangingCostume = true;
    co_await NextFrame();

    // Changing would bring back a popup that has been closed meanwhile.
    if (UIState() == E_UIState::Opened) {
        ActiveDimObject(true);
        if (_tempLayout) _tempLayout->SelectUI(false);
        _tempLayout = cell;
        cell->SelectUI(true);
        Invoke(_changeCostumeCB, costume);
        co_await Seconds(CHANGE_SECONDS);
    }
    // Cleared on both paths; otherwise the cells would ignore taps the next time the popup is
    // open.
    _isChangingCostume = false;
    ActiveDimObject(false);
}

void UIPopup_CostumeFittingRoom::OnClick_Equip() {
    if (IsOwned()) {
        UserDataManager::Inst->Costume->EquipedCostume(_costumeData->Customer, _costumeData->Index);
        // The opener is told of the same costume again so that the popup can be redrawn as worn.
        // OnClick_Costume would turn that costume down.
        Invoke(_changeCostumeCB, _costumeData);
        return;
    }
    // The figures must go first, or they would be drawn over the boutique.
    ToggleCostumesVisibility(false);
    CloseUI();
    UIManager::Inst->ShowPopupUI("UI_Popup_Boutique", E_UIDir::Main, {{"ShopCategory", E_Shop_Category::Package}});
}

void UIPopup_CostumeFittingRoom::OnClick_Info() {
    // The figure is drawn above every popup.
    customerCostume->SetActive(false);
    UIManager::Inst->ShowPopupUI("UI_Popup_CostumeFittingRoom_Info", E_UIDir::Main,
                                 {{"CustomerCostume", _costumeData}, {"BuffAll", true}},
                                 Bind(this, [this] { customerCostume->SetActive(true); }));
}

void UIPopup_CostumeFittingRoom::OnClick_Arrow(bool isForward) {
    if (!_swapCostumeCB) return;
    CloseUI();
    Invoke(_swapCostumeCB, _costumeData, isForward);
}
