#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class Node;
class FieldList;
struct Sprite;

// A component lists the members that a prefab can set once, in REGISTER_COMPONENT. That one list serves loading,
// cloning and checking. A member may be
//   - a value with a ParseField overload, or a vector of them (comma-separated in the file);
//   - a Handle to a node or a component, or a vector of them;
//   - a struct that lists its own members with FIELDS, or a vector of them.
// In a prefab a field goes by its member's name without the leading underscore.

bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, std::string& value);
bool ParseField(std::string_view text, Vec2& value);    // "x y", or one number for both.
bool ParseField(std::string_view text, Insets& value);  // "left top right bottom", "sides ends" or one number.
bool ParseField(std::string_view text, Color& value);
bool ParseField(std::string_view text, const Sprite*& value);  // "Folder/Name", or nothing.

template <NamedEnum E>
bool ParseField(std::string_view text, E& value) {
    const auto parsed = ParseEnum<E>(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// Maps the nodes and components of a subtree to their copies.
using CloneMap = std::unordered_map<const Object*, Object*>;

// What can be done with a member of one C++ type; an operation that does not apply is null.
struct FieldType {
    bool (*parse)(void* member, std::string_view text) = nullptr;
    bool (*refer)(void* member, Node& target) = nullptr;
    bool (*isUnset)(const void* member) = nullptr;
    void (*copy)(void* to, void* from, const CloneMap& copies) = nullptr;
    void (*listMembers)(void* member, FieldList& fields) = nullptr;
    void (*append)(void* member, FieldList& fieldsOfNewElement) = nullptr;
    // For a list: how many it holds, and for a list of structs the members of one of them.
    size_t (*count)(const void* member) = nullptr;
    void (*listElement)(void* member, size_t index, FieldList& fields) = nullptr;
};

struct Field {
    std::string_view name;
    void* member;
    const FieldType* type;
    bool isOptional;
};

// Marks a reference that a prefab may leave out. The content check insists on all others.
template <class T>
struct Optional {
    explicit Optional(T& member) : member(member) {}
    T& member;
};

// The fields of one object.
class FieldList {
public:
    // The names in the text of a macro's arguments.
    static std::vector<std::string_view> ParseNames(std::string_view arguments);

    template <class... Members>
    void Add(const std::vector<std::string_view>& names, Members&&... members) {
        [[maybe_unused]] size_t index = 0;
        (AddOne(names[index++], members), ...);
    }

    // `path` is a field's name, "struct.member", or "structs[2].member" for one of a list of structs.
    std::optional<Field> Find(std::string_view path) const;

    // How many the list at `path` holds, or nothing when there is no list there.
    std::optional<size_t> Count(std::string_view path) const;

    // The references that are neither set nor optional.
    std::vector<std::string> Unset() const;

    // `source` lists the fields of another object of the same class.
    void CopyFrom(const FieldList& source, const CloneMap& copies) const;

private:
    template <class T>
    void AddOne(std::string_view name, T& member, bool isOptional = false);

    template <class T>
    void AddOne(std::string_view name, Optional<T>& optional) {
        AddOne(name, optional.member, true);
    }

    std::vector<Field> _fields;
};

#define ADD_FIELDS(list, ...)                                           \
    static const auto fieldNames = FieldList::ParseNames(#__VA_ARGS__); \
    list.Add(fieldNames __VA_OPT__(, ) __VA_ARGS__)

// Lists the members of a plain struct or class, in its public part.
#define FIELDS(...)                      \
    void ListFields(FieldList& fields) { \
        ADD_FIELDS(fields, __VA_ARGS__); \
    }                                    \
    static_assert(true)

namespace FieldTypes {

template <class T>
concept Struct = requires(T& value, FieldList& fields) { value.ListFields(fields); };

std::vector<std::string_view> SplitList(std::string_view text);

// The node itself or the first of its components that `accepts`.
Object* FindOn(Node& node, bool (*accepts)(Object&));

template <class T>
T* FindOn(Node& node) {
    return dynamic_cast<T*>(FindOn(node, [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }));
}

template <class T>
void Copy(T& to, T& from, const CloneMap& copies) {
    if constexpr (Struct<T>) {
        FieldList toFields, fromFields;
        to.ListFields(toFields);
        from.ListFields(fromFields);
        toFields.CopyFrom(fromFields, copies);
    } else {
        to = from;
    }
}

template <class T>
void Copy(Handle<T>& to, Handle<T>& from, const CloneMap& copies) {
    const auto copy = copies.find(dynamic_cast<const Object*>(from.Get()));
    to = copy == copies.end() ? from.Get() : dynamic_cast<T*>(copy->second);
}

template <class T>
void Copy(std::vector<T>& to, std::vector<T>& from, const CloneMap& copies) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], copies);
}

template <class T>
constexpr void Describe(FieldType& type, T*) {
    if constexpr (Struct<T>) {
        type.listMembers = [](void* member, FieldList& fields) { static_cast<T*>(member)->ListFields(fields); };
    } else {
        type.parse = [](void* member, std::string_view text) { return ParseField(text, *static_cast<T*>(member)); };
    }
}

template <class T>
constexpr void Describe(FieldType& type, Handle<T>*) {
    type.refer = [](void* member, Node& target) {
        return (*static_cast<Handle<T>*>(member) = FindOn<T>(target)) != nullptr;
    };
    type.isUnset = [](const void* member) { return !*static_cast<const Handle<T>*>(member); };
}

template <class T>
constexpr void Describe(FieldType& type, std::vector<Handle<T>>*) {
    using List = std::vector<Handle<T>>;
    type.refer = [](void* member, Node& target) {
        return static_cast<List*>(member)->emplace_back(FindOn<T>(target)) != nullptr;
    };
    type.isUnset = [](const void* member) { return static_cast<const List*>(member)->empty(); };
    type.count = [](const void* member) { return static_cast<const List*>(member)->size(); };
}

template <class T>
constexpr void Describe(FieldType& type, std::vector<T>*) {
    type.count = [](const void* member) { return static_cast<const std::vector<T>*>(member)->size(); };
    if constexpr (Struct<T>) {
        type.append = [](void* member, FieldList& fields) {
            static_cast<std::vector<T>*>(member)->emplace_back().ListFields(fields);
        };
        type.listElement = [](void* member, size_t index, FieldList& fields) {
            static_cast<std::vector<T>*>(member)->at(index).ListFields(fields);
        };
    } else {
        type.parse = [](void* member, std::string_view text) {
            auto& values = *static_cast<std::vector<T>*>(member);
            values.clear();
            for (std::string_view piece : SplitList(text)) {
                if (!ParseField(piece, values.emplace_back())) return false;
            }
            return true;
        };
    }
}

template <class T>
inline constexpr FieldType OF = [] {
    FieldType type;
    type.copy = [](void* to, void* from, const CloneMap& copies) {
        Copy(*static_cast<T*>(to), *static_cast<T*>(from), copies);
    };
    Describe(type, static_cast<T*>(nullptr));
    return type;
}();

}  // namespace FieldTypes

template <class T>
void FieldList::AddOne(std::string_view name, T& member, bool isOptional) {
    _fields.push_back({name, &member, &FieldTypes::OF<T>, isOptional});
}
