#include "bake/art/Drawings.h"

#include <fmt/format.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Strings.h"

namespace fs = std::filesystem;

namespace {

// Drawings in here serve as parts for others. They are not sprites themselves, and data-same-as
// may not point at them.
constexpr std::string_view LIBRARY_FOLDER = "Shared/";
constexpr std::string_view ENDING = ".svg";
constexpr float MAX_SIDE = 4096;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Visits children before their parent, so a visitor may append children to its element without
// having them visited. ResolveLinks needs this: the <use> that InlineImage adds already holds a
// rewritten link, which would fail a second check.
void ForEachElement(pugi::xml_node node, const std::function<void(pugi::xml_node)>& visit) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) ForEachElement(child, visit);
    }
    visit(node);
}

// An id that stays unique when several drawings are copied into one document. The empty id is the drawing as a whole.
std::string GlobalId(std::string drawing, std::string_view id) {
    // "Kit/Panel" with the id "edge" gives "_Kit.Panel--edge", and with the empty id
    // "_Kit.Panel--".
    std::ranges::replace(drawing, '/', '.');
    return fmt::format("_{}--{}", drawing, id);
}

// Empty unless the text is exactly `count` numbers.
std::vector<float> Numbers(std::string_view text, size_t count) {
    std::vector<float> numbers;
    for (std::string_view word : SplitWords(text)) {
        const std::optional<float> number = ParseFloat(word);
        // One bad word empties the whole result, so callers need only test for empty.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers.size() == count ? numbers : std::vector<float>();
}

// Makes an <image> a group that shows the borrowed drawing's shapes through a viewport of the same place and size.
void InlineImage(pugi::xml_node image, pugi::xml_node borrowed, const std::string& link) {
    // Renaming in place keeps the image's other attributes, such as a transform, on the group.
    image.set_name("g");
    pugi::xml_node viewport = image.append_child("svg");
    for (const char* name : {"x", "y", "width", "height", "preserveAspectRatio"}) {
        // The image's own value wins, and the borrowed root fills in what is absent. The attribute
        // then moves to the viewport, so that it does not stay on the group.
        if (const auto value = image.attribute(name) ? image.attribute(name) : borrowed.attribute(name)) {
            viewport.append_copy(value);
        }
        image.remove_attribute(name);
    }
    // Stands in for an absent viewBox: a borrowed drawing of 32 by 24 gets "0 0 32 24", so its
    // shapes scale with the viewport.
    const std::string whole =
        fmt::format("0 0 {} {}", borrowed.attribute("width").value(), borrowed.attribute("height").value());
    viewport.append_attribute("viewBox") = borrowed.attribute("viewBox").as_string(whole.c_str());
    viewport.append_child("use").append_attribute("href") = link.c_str();
}

}  // namespace

Drawings::Drawings(const Baker& baker) : _baker(baker) {
    for (const fs::path& file : baker.Sources("art", ENDING)) {
        // Files whose names start with a dot are passed over.
        if (file.filename().string().starts_with('.')) continue;
        // The key is the path below art without its ending, so "assets/art/Kit/Panel.svg" is filed
        // as "Kit/Panel".
        Drawing& drawing = _drawings[file.lexically_relative(baker.Assets() / "art").replace_extension()];
        drawing.file = file;
        drawing.document = std::make_unique<pugi::xml_document>();
        const std::string text = ReadText(file);
        if (const auto result = drawing.document->load_buffer(text.data(), text.size()); !result) {
            const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, result.offset), '\n');
            throw BakeError(fmt::format("{}:{}: {}", baker.PlaceOf(file), line, result.description()));
        }
        // `ids` keeps the ids as written in the file. Links are checked against these even after
        // ResolveLinks has renamed them in the document.
        ForEachElement(drawing.document->document_element(), [&](pugi::xml_node element) {
            if (const auto id = element.attribute("id")) drawing.ids.insert(id.value());
        });
    }
    // A second pass, because a link may point to a drawing that comes later in the map.
    for (auto& [name, drawing] : _drawings) ResolveLinks(name, drawing);
}

// Defined here because the header only declares xml_document, and unique_ptr needs the complete
// type to delete it.
Drawings::~Drawings() = default;

// Checks every link, and rewrites ids and links so that drawings can be copied into one another as they are.
void Drawings::ResolveLinks(const std::string& name, Drawing& drawing) {
    const auto targetOf = [&](std::string_view link) {
        const std::string_view file = link.substr(0, link.find('#'));
        if (file.empty()) return name;
        const std::string target(file.substr(0, file.rfind(ENDING)));
        // The name is cut to 80 characters, since an href can hold an entire embedded picture.
        if (!_drawings.contains(target)) throw ErrorIn(name, fmt::format("there is no drawing \"{:.80}\"", file));
        return Follow(target);
    };
    const auto resolve = [&](std::string_view link) {
        const std::string target = targetOf(link);
        const size_t hash = link.find('#');
        const std::string id(hash == link.npos ? "" : link.substr(hash + 1));
        if (!id.empty() && !_drawings.at(target).ids.contains(id)) {
            throw ErrorIn(name, fmt::format("\"{}\" points at nothing", link));
        }
        // Holds direct loans only; CollectBorrowed adds the indirect ones.
        if (target != name) drawing.borrowsFrom.insert(target);
        return "#" + GlobalId(target, id);
    };

    ForEachElement(drawing.document->document_element(), [&](pugi::xml_node element) {
        std::string link;
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view key = attribute.name();
            const std::string_view value = attribute.value();
            if (key == "id") {
                attribute = GlobalId(name, value).c_str();
            } else if (key == "href" || key == "xlink:href") {
                // Copied before the attribute is overwritten, as `value` points into its text. The
                // original link is also needed again below the loop.
                link = value;
                attribute.set_name("href");
                attribute = resolve(link).c_str();
            } else if (value.find("url(") != value.npos) {
                std::string text(value);
                for (size_t at = 0; (at = text.find("url(", at)) != text.npos;) {
                    // Skips "url(" and an opening quote or spaces. In "url('#glow')" the link
                    // starts at 5 and is 5 long, and in the drawing Fx/Spark it becomes
                    // "url('#_Fx.Spark--glow')". If no end is found, the length runs past the
                    // text, and replace and substr clip it.
                    at = std::min(text.find_first_not_of("'\" ", at + 4), text.size());
                    const size_t length = text.find_first_of("'\" )", at) - at;
                    text.replace(at, length, resolve(text.substr(at, length)));
                }
                attribute = text.c_str();
            }
        }
        // Done after the loop, because InlineImage removes attributes from this element.
        if (std::string_view(element.name()) == "image" && !link.empty()) {
            InlineImage(element, _drawings.at(targetOf(link)).document->document_element(), resolve(link));
        }
    });
}

std::vector<Sprite> Drawings::Sprites() const {
    std::vector<Sprite> sprites;
    for (const auto& [name, drawing] : _drawings) {
        if (!name.starts_with(LIBRARY_FOLDER) && Follow(name) == name) sprites.push_back(Describe(name));
    }
    return sprites;
}

Sprite Drawings::Describe(const std::string& name) const {
    const pugi::xml_node root = _drawings.at(name).document->document_element();
    const Vec2 size{ParseFloat(root.attribute("width").value()).value_or(0),
                    ParseFloat(root.attribute("height").value()).value_or(0)};
    // A missing width or height counts as 0 and is refused here. Written as a negation, the test
    // refuses NaN as well.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= MAX_SIDE && size.y <= MAX_SIDE)) {
        throw ErrorIn(name, fmt::format("width and height must be plain numbers from 1 to {}", MAX_SIDE));
    }
    Sprite sprite{.name = name, .size = {std::round(size.x), std::round(size.y)}};
    if (const auto attribute = root.attribute("data-pivot")) {
        const std::vector<float> pivot = Numbers(attribute.value(), 2);
        if (pivot.empty()) throw ErrorIn(name, "data-pivot must be \"x y\"");
        // The file measures from the top left, while the pivot is a fraction with y counted from
        // the bottom. In a drawing of 32 by 64, "16 48" becomes 0.5 and 0.25.
        sprite.pivot = {pivot[0] / size.x, 1 - pivot[1] / size.y};
    }
    if (const auto attribute = root.attribute("data-border")) {
        const std::vector<float> border = Numbers(attribute.value(), 4);
        // The test for empty must come first, since min needs at least one element. Opposite
        // borders may meet but not overlap.
        if (border.empty() || std::ranges::min(border) < 0 || border[0] + border[2] > size.x ||
            border[1] + border[3] > size.y) {
            throw ErrorIn(name, "data-border must be \"left top right bottom\" and fit inside the drawing");
        }
        sprite.border = {border[0], border[1], border[2], border[3]};
    }
    return sprite;
}

std::string Drawings::Follow(const std::string& name) const {
    std::string current = name;
    // A chain without a circle visits each drawing at most once, so it ends within this many
    // steps.
    for (size_t steps = 0; steps <= _drawings.size(); ++steps) {
        const auto next = _drawings.at(current).document->document_element().attribute("data-same-as");
        if (!next) return current;
        if (!_drawings.contains(next.value()) || std::string_view(next.value()).starts_with(LIBRARY_FOLDER)) {
            throw ErrorIn(current, fmt::format("there is no sprite \"{}\"", next.value()));
        }
        current = next.value();
    }
    throw ErrorIn(name, "data-same-as goes round in a circle");
}

std::map<std::string, std::string> Drawings::Aliases() const {
    std::map<std::string, std::string> aliases;
    for (const auto& [name, drawing] : _drawings) {
        if (std::string original = Follow(name); original != name) aliases[name] = std::move(original);
    }
    // A same-as.txt lends its folder the sprites of the folder it names. If the one in Kit/Dark
    // says "Kit/Light", then Kit/Light/Panel also goes by Kit/Dark/Panel.
    for (const fs::path& file : _baker.Sources("art", ".txt")) {
        if (file.filename() != "same-as.txt") continue;
        const std::string folder = file.parent_path().lexically_relative(_baker.Assets() / "art").string() + "/";
        // The slash at the end keeps "Kit/Light" from matching "Kit/Lighter/Panel". An empty file
        // gives just "/", which matches nothing and ends in the error below.
        const std::string other = std::string(Trim(ReadText(file))) + "/";
        bool found = false;
        for (const auto& [name, drawing] : _drawings) {
            if (!name.starts_with(other) || name.starts_with(LIBRARY_FOLDER)) continue;
            found = true;
            const std::string alias = folder + name.substr(other.size());
            // A drawing that exists under the alias's name takes precedence over the borrowed one.
            if (!_drawings.contains(alias)) aliases[alias] = Follow(name);
        }
        if (!found) throw BakeError(fmt::format("{}: there are no sprites in \"{}\"", _baker.PlaceOf(file), other));
    }
    return aliases;
}

void Drawings::CollectBorrowed(const std::string& name, std::set<std::string>& found) const {
    // Stopping at names already found also ends the recursion when drawings borrow from each other
    // in a circle. The starting name is part of the result.
    if (!found.insert(name).second) return;
    for (const std::string& other : _drawings.at(name).borrowsFrom) CollectBorrowed(other, found);
}

std::set<fs::path> Drawings::FilesOf(const std::string& name) const {
    std::set<std::string> names;
    CollectBorrowed(name, names);
    std::set<fs::path> files;
    for (const std::string& each : names) files.insert(_drawings.at(each).file);
    return files;
}

std::string Drawings::Flatten(const std::string& name) const {
    std::set<std::string> borrowed;
    CollectBorrowed(name, borrowed);
    // The drawing itself is the root of the new document, and a second copy would duplicate its
    // ids.
    borrowed.erase(name);

    pugi::xml_document whole;
    pugi::xml_node definitions =
        whole.append_copy(_drawings.at(name).document->document_element()).append_child("defs");
    for (const std::string& other : borrowed) {
        pugi::xml_node copy = definitions.append_copy(_drawings.at(other).document->document_element());
        // As a group, the borrowed root no longer sets up a viewport of its own. The id with the
        // empty last part is the one that links to the whole drawing use.
        copy.set_name("g");
        copy.remove_attribute("id");
        copy.append_attribute("id") = GlobalId(other, "").c_str();
    }
    std::ostringstream text;
    // Raw output adds no line breaks or indentation, which could show as spaces within text.
    whole.save(text, "", pugi::format_raw);
    return text.str();
}

BakeError Drawings::ErrorIn(const std::string& name, std::string_view problem) const {
    // The name must be a known drawing, or at() throws std::out_of_range instead.
    return BakeError(fmt::format("{}: {}", _baker.PlaceOf(_drawings.at(name).file), problem));
}
