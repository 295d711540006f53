#pragma once

#include "userdata/StoredPart.h"

// A stored part whose record is a T. The bodies are instantiated once, in UserDataBase.cpp, to keep JSON out of this
// header.
template <class T>
class UserDataBase : public StoredPart {
public:
    // A cloud restore or a reset replaces the record's contents: read again, or copy, rather than keep a reference
    // into it.
    const T& GetData() const { return _data; }

    std::string FindProblem(std::string_view text) const override;
    std::string GetSaveData() const override;

protected:
    T _data;

private:
    void Read(std::string_view text) override;
};
