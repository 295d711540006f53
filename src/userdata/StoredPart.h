#pragma once

#include <string>
#include <string_view>

#include "data/Enums.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"

// Record texts by their parts' preference keys or cloud fields. A missing or empty text stands for a new record.
using UserDataTexts = OrderedMap<std::string, std::string>;

// One part of the player's save: a record kept whole, as JSON text, under one key of the preferences. A part saves
// itself whenever it changes, and the preferences reach the disk once a frame, so a spend and its grant are stored
// together or not at all. A part that was never loaded has no key: it can hold a copy, and never saves.
class StoredPart : public Object {
public:
    // An unreadable stored text is kept under the part's key with this added.
    static constexpr const char* UNREADABLE_SUFFIX = "_Unreadable";

    // Empty until the part is loaded.
    const std::string& LocalKey() const { return _userDataName; }

    // Reads the record and joins the manager's events. An unreadable text is logged and set aside, and the part starts
    // empty.
    Task<> LoadAsync(std::string key);

    void Save();
    // Removes the stored text and starts a new record, which is not saved.
    void Delete();

    // These replace the record without saving. An unreadable text changes nothing and gives false.
    bool Parse(std::string_view text);
    bool ParseFromDictionary(const UserDataTexts& texts) { return ParseFromDictionary(_userDataName, texts); }
    bool ParseFromDictionary(const std::string& key, const UserDataTexts& texts);

    // What is wrong with a text; empty if Parse would accept it.
    virtual std::string FindProblem(std::string_view text) const = 0;
    virtual std::string GetSaveData() const = 0;

protected:
    // Saves, then has the badges of that kind look again.
    void SaveAndRefresh(E_ReddotType badge);

private:
    // Throws RecordError.
    virtual void Read(std::string_view text) = 0;
    bool IsStored() const;

    std::string _userDataName;
};
