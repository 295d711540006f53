/*
 * Parses a prefab's text and rewrites the tree in place until no `use` is left. Each file is
 * marked with its places, gets its parameters filled in, and only then has its uses expanded,
 * children first. An included prefab goes through the same steps in a document of its own, and a
 * copy of its root takes the place of the element that used it. The stack of keys in `_including`
 * is shared by these nested runs and stops a prefab from including itself.
 */
#include "engine/scene/PrefabExpander.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

#include "engine/scene/Assets.h"
#include "engine/scene/Prefab.h"

namespace {

using Arguments = std::map<std::string, std::string, std::less<>>;

bool Is(pugi::xml_node element, std::string_view tag) {
    return element.name() == tag;
}

std::vector<pugi::xml_node> ChildrenOf(pugi::xml_node element) {
    return {element.begin(), element.end()};
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // An attribute that exists keeps its position and only changes its value.
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

void MarkPlaces(pugi::xml_node element, std::string_view file, const std::vector<ptrdiff_t>& lineEnds) {
    const auto line = std::ranges::lower_bound(lineEnds, element.offset_debug()) - lineEnds.begin() + 1;
    SetAttribute(element, PrefabExpander::PLACE, fmt::format("{}:{}", file, line));
    for (pugi::xml_node child : element) {
        if (child.type() != pugi::node_element) PrefabExpander::Fail(element, "text belongs in an attribute");
        MarkPlaces(child, file, lineEnds);
    }
}

// Fills in every "$name", and drops the elements whose `if` or `unless` says so.
void Substitute(pugi::xml_node element, const Arguments& arguments) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        std::string value = attribute.value();
        // In "w$n_x" with n = 12, the name ends at the underscore and the result is "w12_x". The
        // search goes on behind the inserted text, so a "$" inside an argument is not expanded
        // again.
        for (size_t start = 0; (start = value.find('$', start)) != std::string::npos;) {
            size_t end = start + 1;
            while (end < value.size() && std::isalnum(static_cast<unsigned char>(value[end]))) ++end;
            const auto argument = arguments.find(std::string_view(value).substr(start + 1, end - start - 1));
            if (argument == arguments.end()) PrefabExpander::Fail(element, "unknown parameter in \"" + value + '"');
            value.replace(start, end - start, argument->second);
            start += argument->second.size();
            attribute.set_value(value.c_str());
        }
    }
    const auto holds = [](std::string_view value) { return !value.empty() && value != "false" && value != "0"; };
    // Works on a copy of the list, since children are removed on the way. A child is substituted
    // before its condition is read, so if="$n" is judged by the value of n. A missing `if` keeps
    // the element, but an empty one drops it.
    for (pugi::xml_node child : ChildrenOf(element)) {
        Substitute(child, arguments);
        const bool isWanted = (!child.attribute("if") || holds(child.attribute("if").value())) &&
                              !holds(child.attribute("unless").value());
        child.remove_attribute("if");
        child.remove_attribute("unless");
        if (!isWanted) element.remove_child(child);
    }
}

// Goes depth first and never matches the root itself. Each part of a path may lie at any depth
// below the one before, so "a/b" also finds a "b" deeper inside "a".
pugi::xml_node FindNamed(pugi::xml_node root, std::string_view path) {
    const size_t slash = path.find('/');
    for (pugi::xml_node child : root) {
        pugi::xml_node found;
        if (PrefabExpander::IsNode(child) && child.attribute("name").as_string(child.name()) == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? child : FindNamed(child, path.substr(slash + 1));
        }
        if (found || (found = FindNamed(child, path))) return found;
    }
    return {};
}

// Attributes are applied in order, so an override goes to the end. Lists of names grow instead of being replaced.
void Override(pugi::xml_node target, pugi::xml_node source) {
    for (pugi::xml_attribute attribute : source.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "use" || name == "node") continue;
        std::string value = attribute.value();
        if (name == "field" || name == "with")
            value = fmt::format("{} {}", target.attribute(attribute.name()).value(), value);
        // Removed first, so that it is appended anew. If the target has anchor="center" fill="0",
        // a new anchor left in front would be undone by the fill, but at the end it cancels it.
        // The place is overridden as well, so messages then point to the overriding element.
        target.remove_attribute(attribute.name());
        SetAttribute(target, attribute.name(), value);
    }
}

}  // namespace

void PrefabExpander::Expand(std::string_view file, std::string_view xml, pugi::xml_document& result) {
    // The null user has no attributes, so all parameters keep their defaults.
    PrefabExpander().Parse(file, xml, result, {});
}

void PrefabExpander::Fail(pugi::xml_node element, std::string_view problem) {
    throw PrefabError(fmt::format("{}: <{}>: {}", element.attribute(PLACE).value(), element.name(), problem));
}

bool PrefabExpander::IsNode(pugi::xml_node element) {
    return std::isupper(static_cast<unsigned char>(element.name()[0]));
}

void PrefabExpander::Parse(std::string_view file, std::string_view xml, pugi::xml_document& document,
                           pugi::xml_node user) {
    std::vector<ptrdiff_t> lineEnds;
    for (size_t i = 0; (i = xml.find('\n', i)) != std::string_view::npos; ++i) lineEnds.push_back(i);
    if (const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
        const auto line = std::ranges::lower_bound(lineEnds, parsed.offset) - lineEnds.begin() + 1;
        throw PrefabError(fmt::format("{}:{}: {}", file, line, parsed.description()));
    }
    pugi::xml_node root = document.document_element();
    MarkPlaces(root, file, lineEnds);

    Arguments arguments;
    if (pugi::xml_node params = root.child("params")) {
        // Otherwise the place would count as a parameter and be taken from the user below.
        params.remove_attribute(PLACE);
        for (pugi::xml_attribute param : params.attributes()) {
            const pugi::xml_attribute given = user.attribute(param.name());
            arguments[param.name()] = (given ? given : param).value();
            // Used up here, so that Override doesn't copy it to the root as if it were a field.
            user.remove_attribute(param.name());
        }
        root.remove_child(params);
    }
    Substitute(root, arguments);
    // Comes after Substitute, so nested prefabs receive finished values and dropped elements are
    // never loaded.
    ExpandUses(root);

    // Read again, because a root with `use` has been replaced by another element.
    root = document.document_element();
    const std::string_view stem = file.substr(file.rfind('/') + 1);
    // "assets/prefabs/ui/Shop.xml" gives "Shop". A `name` on the using element still replaces it
    // later, in Override.
    SetAttribute(root, "name", std::string(stem.substr(0, stem.rfind('.'))));
}

void PrefabExpander::ExpandUses(pugi::xml_node element) {
    for (pugi::xml_node child : ChildrenOf(element)) ExpandUses(child);
    if (element.attribute("use")) Include(element);
}

void PrefabExpander::Include(pugi::xml_node user) {
    const std::string key = user.attribute("use").value();
    const std::optional<std::string> source = Assets::PrefabSource(key);
    if (!source) Fail(user, "there is no prefab " + key);
    // Only prefabs still being expanded are listed, so using one twice side by side is fine.
    if (std::ranges::count(_including, key)) Fail(user, key + " includes itself");

    pugi::xml_document included;
    _including.push_back(key);
    Parse("assets/prefabs/" + key + ".xml", *source, included, user);
    _including.pop_back();

    // Copied into the user's document first, since pugixml moves nodes only within one document.
    pugi::xml_node root = user.parent().insert_copy_before(included.document_element(), user);
    if (IsNode(user) && !Is(user, "Node")) root.set_name(user.name());
    Override(root, user);

    // Looked up before the user's children move in, so a slot among them isn't mistaken for this
    // one.
    pugi::xml_node slot = root.find_node([](pugi::xml_node element) { return Is(element, "slot"); });
    for (pugi::xml_node child : ChildrenOf(user)) {
        if (Is(child, "set")) {
            pugi::xml_node target = FindNamed(root, child.attribute("node").value());
            if (!target) Fail(child, fmt::format("{} has no node \"{}\"", key, child.attribute("node").value()));
            Override(target, child);
            for (pugi::xml_node added : ChildrenOf(child)) target.append_move(added);
        } else if (slot && (IsNode(child) || Is(child, "slot"))) {
            // Inserting before the slot keeps the children in order. A slot passed in this way
            // becomes the outer prefab's own.
            slot.parent().insert_move_before(child, slot);
        } else {
            root.append_move(child);
        }
    }
    // Goes even if nothing filled it. Without a slot these are null nodes, and the call does
    // nothing.
    slot.parent().remove_child(slot);
    user.parent().remove_child(user);
}
