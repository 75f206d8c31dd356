/*
 * Turns the text of an event field into wires, each a target component, one of its handlers and
 * perhaps a constant. Parsing cuts the text into pieces, searches the object tree for the one
 * component that fits, and checks the argument type, so that a later `Call` can pass untyped
 * addresses. Cloning repeats none of this: it carries the target over through the clone map and
 * keeps the handler.
 */
#include "engine/schema/WiredEvent.h"

#include <fmt/format.h>

#include <optional>

#include "base/Text.h"
#include "base/TypeName.h"
#include "engine/Engine.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra {
namespace {

/// The pieces of "@Path:Component.Handler(constant)". Only the handler must be there.
struct WireText {
    std::optional<std::string_view> path;
    std::string_view component;
    std::string_view handler;
    std::optional<std::string_view> constant;
};

WireText Dissect(std::string_view text, const FieldContext& context) {
    WireText wire;
    // The constant comes off first, so that a dot or colon inside it is not taken for a separator:
    // "Bubble.Show(1.5)" leaves "Bubble.Show" and "1.5".
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        wire.constant = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    if (text.starts_with('@')) {
        const std::size_t colon = text.find(':');
        if (colon == text.npos) {
            context.Fail(fmt::format("'{}' is not of the form '@Path:Component.Handler'", text));
        }
        wire.path = text.substr(1, colon - 1);
        text = text.substr(colon + 1);
    }
    const std::size_t dot = text.find('.');
    // An empty component lets `CollectTargets` accept whichever one has the handler.
    wire.component = dot != text.npos ? text.substr(0, dot) : "";
    wire.handler = dot != text.npos ? text.substr(dot + 1) : text;
    return wire;
}

// A component given by name matches on its type alone, even if it lacks the handler; `ParseOne`
// reports that case.
void CollectTargets(const SceneObject& object, const WireText& wire, std::vector<Component*>& targets) {
    for (Component& component : object.Components()) {
        const ComponentType* type = Engine::Get().Registry().FindTypeOf(component);
        if (type && (wire.component.empty() ? type->schema().FindHandler(wire.handler) != nullptr
                                            : type->name == wire.component)) {
            targets.push_back(&component);
        }
    }
}

std::vector<Component*> FindTargets(const WireText& wire, const FieldContext& context) {
    std::vector<Component*> targets;
    if (wire.path) {
        CollectTargets(context.FindObject(*wire.path), wire, targets);
        return targets;
    }
    // The search stops at the first level with a match, so a nearer component hides those further
    // up. Two matches on one level are both kept, and `ParseOne` then rejects the text as
    // ambiguous.
    for (const SceneObject* object = &context.Holder(); object && object != &context.Scope() && targets.empty();
         object = object->Parent()) {
        CollectTargets(*object, wire, targets);
    }
    if (targets.empty()) {
        CollectTargets(context.Scope(), wire, targets);
    }
    // The widest search comes last, as it may find matches in unrelated branches.
    if (targets.empty()) {
        context.Scope().Walk([&](const SceneObject& object) { CollectTargets(object, wire, targets); });
    }
    return targets;
}

Wire ParseOne(std::string_view text, const std::type_info* argumentType, const FieldContext& context) {
    const WireText written = Dissect(text, context);
    const std::vector<Component*> targets = FindTargets(written, context);
    if (targets.size() != 1) {
        context.Fail(targets.empty() ? fmt::format("no component here takes '{}'", text)
                                     : fmt::format("several components could take '{}': put '@Path:' before it", text));
    }

    const ComponentType& type = Engine::Get().Registry().TypeOf(*targets.front());
    Wire wire{targets.front(), type.schema().FindHandler(written.handler)};
    if (!wire.handler) {
        context.Fail(fmt::format("{} has no handler '{}'", type.name, written.handler));
    }
    const ValueOps* argument = wire.handler->argument;
    if (written.constant && !argument) {
        context.Fail(fmt::format("'{}' takes no argument", written.handler));
    }
    // A constant replaces the event's argument, so the two types need not agree. Without one, the
    // handler must take exactly the event's type or nothing at all.
    if (written.constant) {
        wire.constant = argument->create();
        argument->parse(wire.constant.get(), *written.constant, context);
    } else if (argument && (!argumentType || *argumentType != argument->type)) {
        context.Fail(fmt::format("'{}' needs an argument of type {}", written.handler, TypeName(argument->type)));
    }
    return wire;
}

}  // namespace

std::vector<Wire> Wire::Parse(std::string_view text, const std::type_info* argumentType, const FieldContext& context) {
    std::vector<Wire> wires;
    // Semicolons divide the text before anything else, so a constant cannot contain one. Blank
    // pieces, as after a trailing semicolon, are passed over.
    for (const std::string& piece : Split(text, ";")) {
        if (!Trim(piece).empty()) {
            wires.push_back(ParseOne(Trim(piece), argumentType, context));
        }
    }
    return wires;
}

Wire Wire::Cloned(const CloneMap& map) const {
    Wire copy{{}, handler};
    CopyField(target, copy.target, map);
    // The clone gets a constant of its own, copied with the map, rather than a share in the
    // original's.
    if (constant) {
        copy.constant = handler->argument->create();
        handler->argument->copy(constant.get(), copy.constant.get(), map);
    }
    return copy;
}

// The target must still exist; the codec's `Copy` tests it before it connects a clone.
const Lifetime& Wire::Owner() const {
    return *target;
}

void Wire::Call(const void* argument) const {
    handler->call(SchemaOwner(*target), constant ? constant.get() : argument);
}

}  // namespace ottra
