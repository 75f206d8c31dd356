#include "engine/schema/LayoutMerge.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "base/Text.h"

namespace ottra {
namespace {

bool IsObjectNamed(const DataNode& node, std::string_view name) {
    return node.tag == "object" && node.Value("name") == name;
}

struct Found {
    DataNode* parent = nullptr;
    DataNode* node = nullptr;
};

/// The nearest object of that name at any depth.
Found FindBelow(DataNode& top, std::string_view name, const DataPlace& asker) {
    Found found;
    // Holds the parents whose children are looked at next. The exchange hands over the current
    // level while the loop collects the following one.
    std::vector<DataNode*> level{&top};
    while (!found.node && !level.empty()) {
        for (DataNode* parent : std::exchange(level, {})) {
            for (DataNode& child : parent->children) {
                level.push_back(&child);
                // The exchange returns the previous match, so a non-null node here means a second
                // object of that name on the same level.
                if (IsObjectNamed(child, name) && std::exchange(found, {parent, &child}).node) {
                    asker.Fail(fmt::format("several objects are named '{}': write 'Parent/{}'", name, name));
                }
            }
        }
    }
    if (!found.node) {
        asker.Fail(fmt::format("there is no object '{}' in '{}'", name, top.Value("name")));
    }
    return found;
}

// Each name is searched for below the object found for the one before. The pointers in the result
// hold only until the `children` they point into change.
Found FindPath(DataNode& top, const DataAttribute& path) {
    Found found{nullptr, &top};
    for (const std::string& name : Split(path.value, "/")) {
        found = FindBelow(*found.node, name, path.place);
    }
    return found;
}

void SetAttribute(DataNode& node, const DataAttribute& attribute) {
    std::erase_if(node.attributes, [&](const DataAttribute& old) { return old.name == attribute.name; });
    node.attributes.push_back(attribute);
}

/// A field is replaced as a whole, whichever way either side wrote it.
void MergeFields(DataNode& component, const DataNode& changes) {
    for (const DataAttribute& attribute : changes.attributes) {
        // The field may stand in the kit as a child element, so that form has to go too, or the
        // component would carry both.
        std::erase_if(component.children, [&](const DataNode& old) { return old.tag == attribute.name; });
        SetAttribute(component, attribute);
    }
    for (const DataNode& field : changes.children) {
        std::erase_if(component.attributes, [&](const DataAttribute& old) { return old.name == field.tag; });
        std::erase_if(component.children, [&](const DataNode& old) { return old.tag == field.tag; });
        component.children.push_back(field);
    }
    // Text is replaced even by an empty one, and the place becomes that of the change.
    component.text = changes.text;
    component.place = changes.place;
}

/// The n-th component of a kind that is written changes the n-th that is there, or else is new.
void MergeComponent(DataNode& object, const DataNode& component, int ordinal) {
    for (DataNode& existing : object.children) {
        if (existing.tag == component.tag && ordinal-- == 0) {
            MergeFields(existing, component);
            return;
        }
    }
    object.children.push_back(component);
}

// `before` is matched against direct children only; without it the child goes last. Inserting may
// move the other children, so pointers to them must not be kept across this call.
void AddChild(DataNode& object, DataNode child, const DataAttribute* before) {
    auto place = object.children.end();
    if (before) {
        place = std::ranges::find_if(object.children,
                                     [before](const DataNode& node) { return IsObjectNamed(node, before->value); });
        if (place == object.children.end()) {
            before->place.Fail(fmt::format("there is no sibling '{}'", before->value));
        }
    }
    object.children.insert(place, std::move(child));
}

void Remove(DataNode& object, const DataNode& order) {
    if (const DataAttribute* component = order.Find("component")) {
        // Takes away every component of that tag on this object, not just the first; removing none
        // is an error.
        if (std::erase_if(object.children, [&](const DataNode& node) { return node.tag == component->value; }) == 0) {
            component->place.Fail(fmt::format("there is no {} to remove", component->value));
        }
        return;
    }
    const auto [parent, node] = FindPath(object, order.Require("name"));
    // The node's offset from the start of the array gives its iterator: for the third child it is
    // 2.
    parent->children.erase(parent->children.begin() + (node - parent->children.data()));
}

void RejectKitTwin(const DataNode& object, const DataNode& child) {
    const std::string_view name = child.Value("name");
    const auto isTwin = [&](const DataNode& old) {
        // The file tells kit and user apart: ExpandObject stamps each object with the place where
        // it was written, so siblings from one file may share a name. Unnamed objects never clash.
        return IsObjectNamed(old, name) && old.place.file != child.place.file;
    };
    if (!name.empty() && std::ranges::any_of(object.children, isTwin)) {
        child.place.Fail(fmt::format("the kit has a '{0}' already: change it with <edit name=\"{0}\">", name));
    }
}

/// `changes` is an `<object>` or an `<edit>`.
void Apply(DataNode& object, const DataNode& changes, const KitLookup& findKit) {
    const auto isForMerging = [&changes](const std::string& name) {
        return changes.tag == "edit" ? name == "name" : name == "from" || name == "before";
    };
    for (const DataAttribute& attribute : changes.attributes) {
        if (!isForMerging(attribute.name)) {
            SetAttribute(object, attribute);
        }
    }

    std::map<std::string_view, int> componentCounts;
    for (const DataNode& child : changes.children) {
        if (child.tag == "object") {
            RejectKitTwin(object, child);
            // `before` is read from the child as written, because the expanded copy no longer has
            // it.
            AddChild(object, ExpandObject(child, findKit), child.Find("before"));
        } else if (child.tag == "edit") {
            Apply(*FindPath(object, child.Require("name")).node, child, findKit);
        } else if (child.tag == "remove") {
            Remove(object, child);
        } else {
            MergeComponent(object, child, componentCounts[child.tag]++);
        }
    }
}

}  // namespace

DataNode ExpandObject(const DataNode& object, const KitLookup& findKit) {
    const DataAttribute* from = object.Find("from");
    // A copy, so the kit that `findKit` returns stays unchanged for its other users. Without
    // `from`, the same merge fills an empty object, which still expands the children.
    DataNode expanded = from ? findKit(*from) : DataNode{.tag = "object"};
    expanded.place = object.place;
    Apply(expanded, object, findKit);
    return expanded;
}

}  // namespace ottra
