#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/EnumNames.h"
#include "base/Ref.h"
#include "engine/Math.h"
#include "engine/schema/FieldContext.h"

namespace ottra {

/// How a field of type `T` is written in data. A new field type specialises this with
///
///     static T Parse(std::string_view text, const FieldContext& context);
///
/// and calls `context.Fail` for a bad text. It may add `Read(T&, const DataNode&, const FieldContext&)` to be written
/// as an element with parts, and `Copy(const T&, T&, const CloneMap&)` if assignment is not how it is cloned.
template <class T>
struct FieldCodec;

/// The codecs whose `Parse` is in FieldCodec.cpp.
template <class T>
struct PlainCodec {
    static T Parse(std::string_view text, const FieldContext& context);
};

// clang-format off
template <> struct FieldCodec<bool> : PlainCodec<bool> {};
template <> struct FieldCodec<int> : PlainCodec<int> {};
template <> struct FieldCodec<std::int64_t> : PlainCodec<std::int64_t> {};
template <> struct FieldCodec<float> : PlainCodec<float> {};
template <> struct FieldCodec<double> : PlainCodec<double> {};
template <> struct FieldCodec<std::string> : PlainCodec<std::string> {};
template <> struct FieldCodec<Vec2> : PlainCodec<Vec2> {};    ///< "x y", or one number for both.
template <> struct FieldCodec<Vec3> : PlainCodec<Vec3> {};    ///< "x y z" or "x y".
template <> struct FieldCodec<Rect> : PlainCodec<Rect> {};    ///< "left bottom right top".
template <> struct FieldCodec<Color> : PlainCodec<Color> {};  ///< "#RRGGBB", "#RRGGBBAA", "r g b" or "r g b a".
// clang-format on

template <class T>
T ParseField(std::string_view text, const FieldContext& context) {
    if constexpr (requires { FieldCodec<T>::Parse(text, context); }) {
        return FieldCodec<T>::Parse(text, context);
    } else {
        static_assert(
            requires { sizeof(FieldCodec<T>); }, "No FieldCodec is known for this type (an event is a WiredEvent)");
        context.Fail("this field has parts: write it as an element");
    }
}

template <class T>
T ParseField(const DataAttribute& attribute) {
    return ParseField<T>(attribute.value, FieldContext(attribute.place));
}

/// The node's attribute of that name, if it has one.
template <class T>
T ParseFieldOr(const DataNode& node, std::string_view name, T fallback) {
    const DataAttribute* attribute = node.Find(name);
    return attribute ? ParseField<T>(*attribute) : fallback;
}

template <class T>
void ReadField(T& value, const DataNode& node, const FieldContext& context) {
    if constexpr (requires { FieldCodec<T>::Read(value, node, context); }) {
        FieldCodec<T>::Read(value, node, context.At(node.place));
    } else if (node.attributes.empty() && node.children.empty()) {
        value = ParseField<T>(node.text, context.At(node.place));
    } else {
        node.place.Fail("this element holds only a text");
    }
}

template <class T>
void CopyField(const T& from, T& to, const CloneMap& map) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, map); }) {
        FieldCodec<T>::Copy(from, to, map);
    } else {
        to = from;
    }
}

namespace detail {
/// Cuts at commas if there are any, else at white space unless the items hold some.
std::vector<std::string> SplitList(std::string_view text, bool itemsHoldSpaces);
}  // namespace detail

/// A member's name, in any case.
template <NamedEnum Enum>
struct FieldCodec<Enum> {
    static Enum Parse(std::string_view text, const FieldContext& context) {
        if (const auto value = ParseEnumIgnoringCase<Enum>(text)) {
            return *value;
        }
        std::string message = "'" + std::string(text) + "' is none of:";
        for (const auto& entry : ENUM_ENTRIES<Enum>) {
            message.append(" ").append(entry.name);
        }
        context.Fail(message);
    }
};

/// "@Path" of an object, "@" for the own one, the name of a layout to clone from, or "" for nothing.
template <class T>
struct FieldCodec<Ref<T>> {
    static Ref<T> Parse(std::string_view text, const FieldContext& context) {
        return text.empty() ? nullptr : dynamic_cast<T*>(&context.FindTarget(text, TargetType::Of<T>()));
    }
    static void Append(std::vector<Ref<T>>& list, std::string_view text, const FieldContext& context) {
        for (Lifetime* target : context.FindTargets(text, TargetType::Of<T>())) {
            list.emplace_back(dynamic_cast<T*>(target));
        }
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& map) {
        Lifetime* copy = from ? map.CopyOf(LifetimeOf(*from)) : nullptr;
        to = copy ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static std::optional<T> Parse(std::string_view text, const FieldContext& context) {
        return ParseField<T>(text, context);
    }
    static void Read(std::optional<T>& value, const DataNode& node, const FieldContext& context) {
        ReadField(value.emplace(), node, context);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& map) {
        from ? CopyField(*from, to.emplace(), map) : to.reset();
    }
};

/// "1 2 3" or "0 0, 10 5", or an element with one child for each item.
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text, const FieldContext& context) {
        constexpr bool HOLDS_SPACES = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Rect>;
        std::vector<T> list;
        for (const std::string& item : detail::SplitList(text, HOLDS_SPACES)) {
            if constexpr (requires { FieldCodec<T>::Append(list, item, context); }) {
                FieldCodec<T>::Append(list, item, context);
            } else {
                list.push_back(ParseField<T>(item, context));
            }
        }
        return list;
    }
    static void Read(std::vector<T>& list, const DataNode& node, const FieldContext& context) {
        list = Parse(node.text, context);
        for (const DataNode& child : node.children) {
            T item{};
            ReadField(item, child, context);
            list.push_back(std::move(item));
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.clear();
        for (const T& original : from) {
            T item{};
            CopyField(original, item, map);
            to.push_back(std::move(item));
        }
    }
};

}  // namespace ottra
