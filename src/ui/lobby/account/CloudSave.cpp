/*
 * Gives failed cloud work its one toast, which also answers a download that cannot be applied.
 */
#include "ui/lobby/account/CloudSave.h"

#include "ui/framework/UIManager.h"
#include "userdata/UserDataManager.h"

void CloudSave::ShowFailure() {
    UIManager::Inst->ShowToastMessage("fail");
}

void CloudSave::Apply(UserDataTexts download) {
    if (!UserDataManager::Inst->ApplyServerData(std::move(download))) ShowFailure();
}
