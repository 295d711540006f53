// One part's stored record, as it is read from the preferences at start-up or from a cloud save. The first byte picks
// the part. A text that is refused leaves the part as it was; one that is read saves back into a text that reads to
// the same record.

#include "tests/fuzz/Fuzz.h"
#include "userdata/UserData_Account.h"
#include "userdata/UserData_Bank.h"
#include "userdata/UserData_CondPackage.h"
#include "userdata/UserData_Costume.h"
#include "userdata/UserData_Goods.h"
#include "userdata/UserData_Mission.h"
#include "userdata/UserData_MonthReward.h"
#include "userdata/UserData_Season.h"
#include "userdata/UserData_Shop.h"
#include "userdata/UserData_ThemeReward.h"
#include "userdata/UserData_Time.h"
#include "userdata/UserData_Upgrade.h"

namespace {

std::vector<std::unique_ptr<StoredPart>> parts;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    parts.push_back(std::make_unique<UserData_Account>());
    parts.push_back(std::make_unique<UserData_Bank>());
    parts.push_back(std::make_unique<UserData_CondPackage>());
    parts.push_back(std::make_unique<UserData_Costume>());
    parts.push_back(std::make_unique<UserData_Goods>());
    parts.push_back(std::make_unique<UserData_Mission>());
    parts.push_back(std::make_unique<UserData_MonthReward>());
    parts.push_back(std::make_unique<UserData_Season>());
    parts.push_back(std::make_unique<UserData_Shop>());
    parts.push_back(std::make_unique<UserData_ThemeReward>());
    parts.push_back(std::make_unique<UserData_Time>());
    parts.push_back(std::make_unique<UserData_Upgrade>());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    StoredPart& part = *parts[data[0] % parts.size()];
    const std::string_view text = Fuzz::Text(data + 1, size - 1);

    const std::string before = part.GetSaveData();
    const bool isRead = part.Parse(text);
    Fuzz::Require(isRead == part.FindProblem(text).empty(), "a text has a problem exactly when it is refused");
    if (!isRead) {
        Fuzz::Require(part.GetSaveData() == before, "a refused text leaves the record as it was");
        return 0;
    }

    const std::string saved = part.GetSaveData();
    Fuzz::Require(part.Parse(saved), "a saved record reads");
    Fuzz::Require(part.GetSaveData() == saved, "a saved record reads the same");
    return 0;
}
