/*
 * Turns prefab text into member values and finds, checks and copies members by name. The
 * ParseField overloads report whether the text was valid. A FieldList holds pointers into a live
 * object, each with a table of operations for its type, so Find, Unset and CopyFrom work without
 * knowing the type and step into structs by listing their members afresh.
 */
#include "engine/scene/Fields.h"

#include "engine/core/Strings.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace {

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (std::string_view word : SplitWords(text)) {
        const auto number = ParseFloat(word);
        // One bad word empties the whole result, so the callers' checks on the count refuse the
        // text.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    // Failed parsing leaves the old value in place.
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

bool ParseField(std::string_view text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

bool ParseField(std::string_view text, int& value) {
    return Take(ParseInt(text), value);
}

bool ParseField(std::string_view text, float& value) {
    return Take(ParseFloat(text), value);
}

bool ParseField(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseField(std::string_view text, Vec2& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    if (numbers.size() != 1 && numbers.size() != 2) return false;
    // With a single number front and back are the same element, so "3" gives 3 and 3.
    value = {numbers.front(), numbers.back()};
    return true;
}

bool ParseField(std::string_view text, Insets& value) {
    const std::vector<float> numbers = ParseNumbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) return false;
    // The remainder repeats a short list: "10 5" gives 10, 5, 10, 5, and a lone number fills all
    // four sides.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

bool ParseField(std::string_view text, Color& value) {
    return Take(Color::Parse(text), value);
}

bool ParseField(std::string_view text, const Sprite*& value) {
    // Empty text is a valid way to say no sprite; a name that yields none is an error.
    value = text.empty() ? nullptr : Assets::FindSprite(text);
    return value || text.empty();
}

std::vector<std::string_view> FieldList::ParseNames(std::string_view arguments) {
    std::vector<std::string_view> names;
    for (std::string_view name : FieldTypes::SplitList(arguments)) {
        // Unwraps a marker such as Optional(_target): the bracket is at 8 of 17 characters, so 7
        // are taken from 9 on, and the underscore goes next, leaving "target".
        if (const size_t open = name.find('('); open != std::string_view::npos) {
            name = name.substr(open + 1, name.size() - open - 2);
        }
        if (name.starts_with('_')) name.remove_prefix(1);
        names.push_back(name);
    }
    return names;
}

// Resolves one step of the path and recurses on the rest. For "waves[2].delay" it takes index 2 of
// "waves", lists that element's members and looks for "delay" among them. The result points into
// the object itself, so growing or shrinking a list on the way can leave it dangling.
std::optional<Field> FieldList::Find(std::string_view path) const {
    const size_t dot = path.find('.');
    std::string_view name = path.substr(0, dot);
    std::optional<size_t> index;
    if (const size_t open = name.find('['); open != std::string_view::npos && name.ends_with(']')) {
        const auto number = ParseInt(name.substr(open + 1, name.size() - open - 2));
        if (!number || *number < 0) return std::nullopt;
        index = *number;
        name = name.substr(0, open);
    }
    const auto field = std::ranges::find(_fields, name, &Field::name);
    if (field == _fields.end()) return std::nullopt;
    // An element cannot be asked for as a whole, only a member of it.
    if (dot == std::string_view::npos) return index ? std::nullopt : std::optional(*field);

    FieldList members;
    if (index) {
        // The bound is checked here because listElement reads with at(), which throws when out of
        // range.
        if (!field->type->listElement || *index >= field->type->count(field->member)) return std::nullopt;
        field->type->listElement(field->member, *index, members);
    } else if (field->type->listMembers) {
        field->type->listMembers(field->member, members);
    } else {
        return std::nullopt;
    }
    return members.Find(path.substr(dot + 1));
}

std::optional<size_t> FieldList::Count(std::string_view path) const {
    const std::optional<Field> field = Find(path);
    if (!field || !field->type->count) return std::nullopt;
    return field->type->count(field->member);
}

std::vector<std::string> FieldList::Unset() const {
    std::vector<std::string> unset;
    for (const Field& field : _fields) {
        if (field.isOptional) continue;
        if (field.type->isUnset && field.type->isUnset(field.member)) unset.emplace_back(field.name);
        if (field.type->listMembers) {
            FieldList members;
            field.type->listMembers(field.member, members);
            // Members of a struct are reported with its name in front, as in "struct.member".
            for (const std::string& name : members.Unset()) unset.push_back(fmt::format("{}.{}", field.name, name));
        }
    }
    return unset;
}

// Fields are paired by position, so both lists must come from the same class. The copies map
// redirects references to cloned objects; other references keep their target.
void FieldList::CopyFrom(const FieldList& source, const CloneMap& copies) const {
    for (size_t i = 0; i < _fields.size(); ++i)
        _fields[i].type->copy(_fields[i].member, source._fields[i].member, copies);
}

std::vector<std::string_view> FieldTypes::SplitList(std::string_view text) {
    if (Trim(text).empty()) return {};
    std::vector<std::string_view> pieces = Split(text, ',');
    for (std::string_view& piece : pieces) piece = Trim(piece);
    return pieces;
}

Object* FieldTypes::FindOn(Node& node, bool (*accepts)(Object&)) {
    // The node is tried before its components, so a component is found only when the node itself
    // does not fit.
    if (accepts(node)) return &node;
    for (const auto& component : node.Components()) {
        if (accepts(*component)) return component.get();
    }
    return nullptr;
}
