#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

// Turns a prefab's text into one plain tree of elements, with every `use`, `param`, `slot` and `set` resolved. Each
// element is left with an attribute that tells where it was written.
class PrefabExpander {
public:
    static constexpr const char* PLACE = "written-at";

    // Throws PrefabError.
    static void Expand(std::string_view file, std::string_view xml, pugi::xml_document& result);

    [[noreturn]] static void Fail(pugi::xml_node element, std::string_view problem);

    // Elements with a capital are nodes; the others are data of a component.
    static bool IsNode(pugi::xml_node element);

private:
    void Parse(std::string_view file, std::string_view xml, pugi::xml_document& document, pugi::xml_node user);
    void ExpandUses(pugi::xml_node element);
    void Include(pugi::xml_node user);

    std::vector<std::string> _including;
};
