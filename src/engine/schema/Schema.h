#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/schema/FieldCodec.h"
#include "engine/schema/TypeSchema.h"

namespace ottra {

template <class T>
const TypeSchema& SchemaOf();

template <class T>
inline const ValueOps VALUE_OPS{
    typeid(T),
    [](void* value, std::string_view text, const FieldContext& context) {
        *static_cast<T*>(value) = ParseField<T>(text, context);
    },
    [](void* value, const DataNode& node, const FieldContext& context) {
        ReadField(*static_cast<T*>(value), node, context);
    },
    [](const void* from, void* to, const CloneMap& map) {
        CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), map);
    },
    [] { return std::shared_ptr<void>(new T{}); },
};

/// Where a component, or a struct inside one, lists what data may set and call. Loading, cloning and checking all work
/// from this one list:
///
///     void BuyButton::Describe(Schema<BuyButton>& schema) {
///         schema.Inherit<PriceButton>();
///         schema.Required("caption", &BuyButton::_caption);
///         schema.Field("pulseTime", &BuyButton::_pulseTime);
///         schema.Handler("OnBuyClick", &BuyButton::OnBuyClick);
///     }
///
/// A class without a `Describe` of its own has its base's. FieldCodec.h has the field types.
template <class T>
class Schema {
public:
    explicit Schema(TypeSchema& schema) : _schema(schema) {}

    /// A field that keeps its initial value unless the data sets it.
    template <class Value, class Owner>
    Schema& Field(std::string name, Value Owner::* member) {
        const auto address = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        _schema.fields.push_back({std::move(name), &VALUE_OPS<Value>, address});
        return *this;
    }

    /// A field that the data must set.
    template <class Value, class Owner>
    Schema& Required(std::string name, Value Owner::* member) {
        Field(std::move(name), member);
        _schema.fields.back().isRequired = true;
        return *this;
    }

    /// A function that a layout may wire to a `WiredEvent`.
    template <class Result, class Owner>
    Schema& Handler(std::string name, Result (Owner::*function)()) {
        const auto call = [function](void* owner, const void*) { (static_cast<T*>(owner)->*function)(); };
        _schema.handlers.push_back({std::move(name), nullptr, call});
        return *this;
    }

    template <class Result, class Owner>
    Schema& Handler(std::string name, Result (Owner::*function)() const) {
        const auto call = [function](void* owner, const void*) { (static_cast<T*>(owner)->*function)(); };
        _schema.handlers.push_back({std::move(name), nullptr, call});
        return *this;
    }

    /// Its argument is the event's, or one written in the layout.
    template <class Result, class Owner, class Arg>
    Schema& Handler(std::string name, Result (Owner::*function)(Arg)) {
        using Value = std::remove_cvref_t<Arg>;
        const auto call = [function](void* owner, const void* argument) {
            (static_cast<T*>(owner)->*function)(*static_cast<const Value*>(argument));
        };
        _schema.handlers.push_back({std::move(name), &VALUE_OPS<Value>, call});
        return *this;
    }

    /// Runs once the fields have been read from data, to `context.Fail` on values that do not go together.
    Schema& Check(void (*check)(const T& value, const FieldContext& context)) {
        _schema.checks.push_back(
            [check](void* owner, const FieldContext& context) { check(*static_cast<T*>(owner), context); });
        return *this;
    }

    /// Takes over all that a base class lists.
    template <class Base>
    Schema& Inherit() {
        _schema.Inherit(SchemaOf<Base>(),
                        [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); });
        return *this;
    }

    /// Takes over all that a described struct held as a member lists, so that a layout sets its fields as this
    /// one's.
    template <class Part, class Owner>
    Schema& Embed(Part Owner::* member) {
        _schema.Inherit(SchemaOf<Part>(),
                        [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); });
        return *this;
    }

private:
    TypeSchema& _schema;
};

template <class T>
concept Described = requires { &T::Describe; };

namespace detail {
template <class T, class Describer>
void RunDescribe(Schema<T> schema, void (*describe)(Schema<Describer>&)) {
    if constexpr (std::same_as<T, Describer>) {
        describe(schema);
    } else {
        schema.template Inherit<Describer>();
    }
}
}  // namespace detail

template <class T>
const TypeSchema& SchemaOf() {
    static const TypeSchema schema = [] {
        TypeSchema listed;
        if constexpr (Described<T>) {
            detail::RunDescribe(Schema<T>(listed), &T::Describe);
        }
        return listed;
    }();
    return schema;
}

/// A struct with a `Describe` is written as an element, with its fields as attributes or children.
template <Described T>
struct FieldCodec<T> {
    static void Read(T& value, const DataNode& node, const FieldContext& context) {
        SchemaOf<T>().Read(&value, node, context);
    }
    static void Copy(const T& from, T& to, const CloneMap& map) { SchemaOf<T>().Copy(&from, &to, map); }
};

}  // namespace ottra
