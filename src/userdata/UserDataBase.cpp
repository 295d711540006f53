/*
 * Supplies the JSON side of a stored part for each record type: text becomes a T through
 * RecordJson, and a T becomes text again. StoredPart decides when that happens and handles the
 * errors that Read throws.
 */
#include "userdata/UserDataBase.h"

#include "userdata/records/RecordJson.h"
#include "userdata/records/UserJson_Account.h"
#include "userdata/records/UserJson_Bank.h"
#include "userdata/records/UserJson_CondPackage.h"
#include "userdata/records/UserJson_Costume.h"
#include "userdata/records/UserJson_Goods.h"
#include "userdata/records/UserJson_Mission.h"
#include "userdata/records/UserJson_MonthReward.h"
#include "userdata/records/UserJson_Season.h"
#include "userdata/records/UserJson_Shop.h"
#include "userdata/records/UserJson_ThemeReward.h"
#include "userdata/records/UserJson_Timer.h"
#include "userdata/records/UserJson_Upgrade.h"

// Parses into a temporary that is thrown away, so a text can be tested without touching the
// current record.
template <class T>
std::string UserDataBase<T>::FindProblem(std::string_view text) const {
    try {
        RecordJson::FromText<T>(text);
        return {};
    } catch (const RecordError& error) {
        return error.what();
    }
}

template <class T>
std::string UserDataBase<T>::GetSaveData() const {
    return RecordJson::ToText(RecordJson::Write(_data));
}

template <class T>
void UserDataBase<T>::Read(std::string_view text) {
    // If FromText throws, the assignment never happens and the old record stays whole. Parse
    // depends on this to leave the record unchanged on failure.
    _data = RecordJson::FromText<T>(text);
}

// The member bodies are visible only here, so a new record type needs its own line in this list,
// or its part will not link.
template class UserDataBase<UserJson_Account>;
template class UserDataBase<UserJson_Bank>;
template class UserDataBase<UserJson_CondPackage>;
template class UserDataBase<UserJson_Costume>;
template class UserDataBase<UserJson_Goods>;
template class UserDataBase<UserJson_Mission>;
template class UserDataBase<UserJson_MonthReward>;
template class UserDataBase<UserJson_Season>;
template class UserDataBase<UserJson_Shop>;
template class UserDataBase<UserJson_ThemeReward>;
template class UserDataBase<UserJson_Timer>;
template class UserDataBase<UserJson_Upgrade>;
