/*
 * Fills, copies and combines objects through lists of named fields, without knowing the types
 * involved. Each entry pairs a function that finds the field within an owner with the operations
 * for its type, and `Read` and `Copy` join the two. `Inherit` folds in the lists of a part, whose
 * entries then work like the rest.
 */
#include "engine/schema/TypeSchema.h"

#include <fmt/format.h>

#include <algorithm>

namespace ottra {

// The pointer leads into `fields`, so it dangles once that list grows. Of two fields with one
// name, the first is found.
const FieldInfo* TypeSchema::FindField(std::string_view name) const {
    const auto found = std::ranges::find(fields, name, &FieldInfo::name);
    return found != fields.end() ? &*found : nullptr;
}

const HandlerInfo* TypeSchema::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(handlers, name, &HandlerInfo::name);
    return found != handlers.end() ? &*found : nullptr;
}

const FieldInfo& TypeSchema::RequireField(std::string_view name, std::string_view typeName,
                                          const DataPlace& asker) const {
    if (const FieldInfo* field = FindField(name)) {
        return *field;
    }
    std::string known;
    for (const FieldInfo& field : fields) {
        known += " " + field.name;
    }
    asker.Fail(fmt::format("{} has no field '{}'; it has:{}", typeName, name, known.empty() ? " none" : known));
}

void TypeSchema::Read(void* owner, const DataNode& node, const FieldContext& context, std::string_view ignored) const {
    if (!node.text.empty()) {
        node.place.Fail(fmt::format("<{}> holds the stray text '{}'", node.tag, node.text));
    }
    for (const DataAttribute& attribute : node.attributes) {
        if (attribute.name != ignored) {
            const FieldInfo& field = RequireField(attribute.name, node.tag, attribute.place);
            field.ops->parse(field.address(owner), attribute.value, context.At(attribute.place));
        }
    }
    // Children come after the attributes, so a field given both ways is read from the child last.
    for (const DataNode& child : node.children) {
        const FieldInfo& field = RequireField(child.tag, node.tag, child.place);
        field.ops->read(field.address(owner), child, context);
    }
    for (const FieldInfo& field : fields) {
        if (field.isRequired && std::ranges::count(node.children, field.name, &DataNode::tag) == 0) {
            node.Require(field.name);
        }
    }
    // Last, so that a check sees the fields already set.
    for (const auto& check : checks) {
        check(owner, context);
    }
}

void TypeSchema::Copy(const void* from, void* to, const CloneMap& map) const {
    for (const FieldInfo& field : fields) {
        field.ops->copy(field.address(const_cast<void*>(from)), field.address(to), map);
    }
}

// `part` must be another schema, since the loops append to this one while they read it. Each entry
// is a changed copy that sends the owner through `toPart` first; for parts within parts these
// steps chain from the outermost object inwards.
void TypeSchema::Inherit(const TypeSchema& part, std::function<void*(void* owner)> toPart) {
    for (FieldInfo field : part.fields) {
        field.address = [toPart, inPart = field.address](void* owner) { return inPart(toPart(owner)); };
        fields.push_back(std::move(field));
    }
    for (HandlerInfo handler : part.handlers) {
        handler.call = [toPart, inPart = handler.call](void* owner, const void* argument) {
            inPart(toPart(owner), argument);
        };
        handlers.push_back(std::move(handler));
    }
    for (const auto& check : part.checks) {
        checks.push_back([toPart, check](void* owner, const FieldContext& context) { check(toPart(owner), context); });
    }
}

}  // namespace ottra
