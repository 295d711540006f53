/*
 * Builds node trees from an expanded prefab document, which the constructor prepares once and each
 * instance reads again. A Builder makes the nodes and components on a bench node in the workshop,
 * fills in their fields, and then links nodes to the ancestors that ask for them. Instantiate
 * moves the finished root to its new parent before the builder goes away, while Check leaves it on
 * the bench and collects its problems. Mistakes travel as PrefabError up to these two methods,
 * which turn them into a log entry or a message.
 */
#include "engine/scene/Prefab.h"

#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/PrefabExpander.h"
#include "engine/scene/World.h"

namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Y points up, so the top is 1. Entries with equal corners are points, and the others stretch
// along one axis.
constexpr NamedAnchor ANCHORS[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},         {"right", {1, 0.5f}, {1, 0.5f}},  {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},  {"bottom-right", {1, 0}, {1, 0}},
    {"top-edge", {0, 1}, {1, 1}},           {"bottom-edge", {0, 0}, {1, 0}},  {"left-edge", {0, 0}, {0, 1}},
    {"right-edge", {1, 0}, {1, 1}},         {"across", {0, 0.5f}, {1, 0.5f}}, {"down", {0.5f, 0}, {0.5f, 1}}};

bool ParseAnchor(std::string_view text, Vec2& min, Vec2& max) {
    if (const auto* named = std::ranges::find(ANCHORS, text, &NamedAnchor::name); named != std::end(ANCHORS)) {
        min = named->min;
        max = named->max;
        return true;
    }
    const std::vector<std::string_view> corners = Split(text, ',');
    // A single corner is both front and back, so "0.5,1" style text is split at its comma, and
    // text without a comma sets min and max alike.
    return corners.size() <= 2 && ParseField(corners.front(), min) && ParseField(corners.back(), max);
}

// The list refers to members of this very component, so it is of use only while the component
// lives.
FieldList FieldsOf(Component& component) {
    FieldList fields;
    component.ListFields(fields);
    return fields;
}

}  // namespace

// Makes one instance, outside the tree: first the nodes and components, then the fields, which may point anywhere in
// it.
class Prefab::Builder {
public:
    Builder() : _bench(Node::Create("", &World::Workshop())) {}
    // Takes whatever is still on the bench out of the workshop, also when an exception ends the
    // build halfway.
    ~Builder() { _bench->Detach(); }

    Node* Build(pugi::xml_node element) {
        Node* root = MakeNode(element, _bench);
        // A separate pass, because a reference may name a node that comes later in the document.
        for (Entry& entry : _entries) SetFields(entry);
        for (const Entry& entry : _entries) {
            // One node can be handed to several owners: field="a b" looks for an owner of "a" and
            // then, separately, for one of "b".
            for (std::string_view name : SplitWords(entry.element.attribute("field").value())) HandToOwner(entry, name);
        }
        // Comes last, so that a component sees its references and those of its neighbours already
        // filled in.
        for (Component* component : root->ComponentsInSubtree(true)) component->OnFieldsSet();
        return root;
    }

    // Needs a finished Build, since it walks the entries made there. The fields are listed afresh
    // from the components, and each component adds its own complaints to the unset ones.
    std::vector<std::string> Problems() const {
        std::vector<std::string> placed;
        for (const Entry& entry : _entries) {
            for (const auto& component : entry.node->Components()) {
                std::vector<std::string> problems;
                for (const std::string& name : FieldsOf(*component).Unset()) problems.push_back(name + " is not set");
                component->Check(problems);
                for (const std::string& problem : problems) {
                    placed.push_back(fmt::format("{}: <{}>: {}", entry.element.attribute(PrefabExpander::PLACE).value(),
                                                 component->ClassName(), problem));
                }
            }
        }
        return placed;
    }

private:
    struct Entry {
        pugi::xml_node element;
        Node* node;
        const Entry* parent;
        // Kept in the order of node->Components(), because FindField uses one index for both.
        std::vector<FieldList> fields;  // One list for each component.
    };

    // Adds a node's entry before those of its children, so `parent` refers to an entry that
    // already exists. Without a `name` attribute the tag serves as the name.
    Node* MakeNode(pugi::xml_node element, Node* parentNode, const Entry* parent = nullptr) {
        Node* node = Node::Create(element.attribute("name").as_string(element.name()), parentNode);
        Entry& entry = _entries.emplace_back(Entry{element, node, parent});

        std::vector<std::string_view> classes = SplitWords(element.attribute("with").value());
        // The tag is a component too, and the first one: <A with="B C"> gets A, B and C, while
        // <Node with="B C"> gets only B and C.
        if (element.name() != std::string_view("Node")) classes.insert(classes.begin(), element.name());
        for (std::string_view name : classes) {
            std::unique_ptr<Component> component = ComponentRegistry::Create(name);
            if (!component) PrefabExpander::Fail(element, fmt::format("there is no component {}", name));
            entry.fields.push_back(FieldsOf(*node->AddComponent(std::move(component))));
        }
        for (pugi::xml_node child : element) {
            if (PrefabExpander::IsNode(child)) MakeNode(child, node, &entry);
        }
        return node;
    }

    // `path` is "field", or "Class:field" to tell two components apart.
    static std::optional<Field> FindField(const Entry& entry, std::string_view path) {
        const size_t colon = path.find(':');
        for (size_t i = 0; i < entry.fields.size(); ++i) {
            if (colon != std::string_view::npos && entry.node->Components()[i]->ClassName() != path.substr(0, colon))
                continue;
            // Without a colon, npos + 1 wraps to 0 and the whole path is the field's name. The
            // first component that has the field wins.
            if (const auto field = entry.fields[i].Find(path.substr(colon + 1))) return field;
        }
        return std::nullopt;
    }

    void SetFields(Entry& entry) {
        // Held back until all attributes are read, because Fill works with the pivot, which may be
        // written after `fill`. It therefore also replaces what `at` and `size` have set, wherever
        // they stand.
        std::optional<Insets> margins;
        for (pugi::xml_attribute attribute : entry.element.attributes()) {
            const std::string_view name = attribute.name();
            // These are used elsewhere: by MakeNode, by HandToOwner and in messages.
            if (name == "name" || name == "with" || name == "field" || name == PrefabExpander::PLACE) continue;
            // Node values come first, so a component's own field called "size" is reached only as
            // "Class:size".
            if (const std::optional<bool> isValid = SetNodeValue(*entry.node, name, attribute.value(), margins)) {
                if (!*isValid) FailValue(entry.element, attribute);
            } else {
                SetField(FindField(entry, name), entry.element, attribute, *entry.node);
            }
        }
        if (margins) entry.node->_placement.Fill(*margins);

        for (pugi::xml_node child : entry.element) {
            // Child nodes have entries of their own, and a slot that nobody filled means nothing
            // here.
            if (!PrefabExpander::IsNode(child) && child.name() != std::string_view("slot")) {
                SetStruct(FindField(entry, child.name()), child, *entry.node);
            }
        }
    }

    // Whether the text is valid, or nothing when nodes have no value of this name.
    static std::optional<bool> SetNodeValue(Node& node, std::string_view name, std::string_view text,
                                            std::optional<Insets>& margins) {
        Placement& placement = node._placement;
        if (name == "at") return ParseField(text, placement.anchoredPosition);
        if (name == "size") return ParseField(text, placement.sizeDelta);
        if (name == "rotation") return ParseField(text, placement.rotation);
        if (name == "scale") return ParseField(text, placement.scale);
        // Both corners go to the same vector, so the pivot ends up as the second one.
        if (name == "pivot") return ParseAnchor(text, placement.pivot, placement.pivot);
        if (name == "fill") return ParseField(text, margins.emplace());
        if (name == "active") return ParseField(text, node._isActiveSelf);
        if (name == "ignoreLayout") return ParseField(text, node._ignoresLayout);
        if (name == "anchor") {
            // A later `anchor` cancels an earlier `fill`, and a later `fill` replaces the anchors.
            // This is why the order of attributes matters.
            margins.reset();
            return ParseAnchor(text, placement.anchorMin, placement.anchorMax);
        }
        return std::nullopt;
    }

    void SetField(const std::optional<Field>& field, pugi::xml_node element, pugi::xml_attribute attribute,
                  Node& node) {
        if (!field) PrefabExpander::Fail(element, fmt::format("there is no field {}", attribute.name()));
        if (field->type->refer) {
            // Each path is resolved and handed over by itself, and one that finds no node or a
            // node the field can't take fails the whole attribute.
            for (std::string_view path : FieldTypes::SplitList(attribute.value())) {
                Node* target = Resolve(node, path);
                if (!target || !field->type->refer(field->member, *target)) FailValue(element, attribute);
            }
        } else if (!field->type->parse || !field->type->parse(field->member, attribute.value())) {
            FailValue(element, attribute);
        }
    }

    void SetStruct(const std::optional<Field>& field, pugi::xml_node element, Node& node) {
        // A type that has `append` is opened through it, once for each element of that name;
        // otherwise `listMembers` opens the struct in place. A null field must be ruled out before
        // its type is read.
        const auto open = !field ? nullptr : field->type->append ? field->type->append : field->type->listMembers;
        if (!open) PrefabExpander::Fail(element, "there is no struct or list of this name");
        FieldList members;
        open(field->member, members);
        for (pugi::xml_attribute attribute : element.attributes()) {
            // The expander puts this on every element, so it is no member.
            if (attribute.name() == std::string_view(PrefabExpander::PLACE)) continue;
            SetField(members.Find(attribute.name()), element, attribute, node);
        }
        for (pugi::xml_node child : element) SetStruct(members.Find(child.name()), child, node);
    }

    // "." is the node itself; a name is looked for below it, then in ever wider circles around it.
    Node* Resolve(Node& from, std::string_view path) const {
        if (path == ".") return &from;
        // The bench is the last circle, which lets the root itself be found by name. Stopping
        // there keeps the search out of the rest of the workshop.
        for (Node* scope = &from; scope != _bench->_parent; scope = scope->_parent) {
            if (Node* found = scope->Find(path)) return found;
        }
        return nullptr;
    }

    // field="name": the nearest ancestor that has such a field gets this node.
    static void HandToOwner(const Entry& entry, std::string_view name) {
        // Starts at the parent, so a node never hands itself to its own components. A field of
        // that name that holds no reference is passed over, but a reference of another type ends
        // the search with an error.
        for (const Entry* owner = entry.parent; owner; owner = owner->parent) {
            const auto field = FindField(*owner, name);
            if (!field || !field->type->refer) continue;
            if (field->type->refer(field->member, *entry.node)) return;
            PrefabExpander::Fail(entry.element,
                                 fmt::format("{} of <{}> needs another type", name, owner->element.name()));
        }
        PrefabExpander::Fail(entry.element, fmt::format("no ancestor has a reference field {}", name));
    }

    [[noreturn]] static void FailValue(pugi::xml_node element, pugi::xml_attribute attribute) {
        PrefabExpander::Fail(element, fmt::format("\"{}\" is not a valid {}", attribute.value(), attribute.name()));
    }

    Node* _bench;
    // A deque, because growing it at the end leaves references to its entries intact. The `parent`
    // pointers and the entry that MakeNode holds during its recursion rely on that.
    std::deque<Entry> _entries;
};

Prefab::Prefab(std::string_view file, std::string_view xml) : _document(std::make_unique<pugi::xml_document>()) {
    PrefabExpander::Expand(file, xml, *_document);
}

// Defined here because the header only declares xml_document, and unique_ptr needs the complete
// type to delete it.
Prefab::~Prefab() = default;

Node* Prefab::Instantiate(Node* parent) const {
    try {
        Builder builder;
        Node* root = builder.Build(_document->document_element());
        // Has to happen while the builder lives, or the root would leave the workshop together
        // with the bench.
        root->SetParent(parent, Node::Keep::Local);
        return root;
    } catch (const PrefabError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

std::vector<std::string> Prefab::Check() const {
    try {
        Builder builder;
        // This is a real build, with components created and OnFieldsSet called. A PrefabError
        // stops it, so the result is then that one message instead of the full list.
        builder.Build(_document->document_element());
        return builder.Problems();
    } catch (const PrefabError& error) {
        return {error.what()};
    }
}
