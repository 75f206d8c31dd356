#pragma once

#include <optional>
#include <vector>

#include "base/Assert.h"
#include "base/DateTime.h"
#include "netmessage/Msg.h"

// A backend message is a plain struct that lists its fields once, in wire order:
//
//     enum class eMsg { LEVEL };
//     static void Fields(auto& self, auto field) { field(eMsg::LEVEL, self.level); }
//
// A `std::optional` is written only when it is set, a `std::vector` as an array, and another such struct as a nested
// message. Everything else is stored as the `Val` that it converts to.

namespace ottra::backend {

/// A truth value that is written only when it is true.
struct Flag {
    bool isSet = false;
};

template <class T>
concept Record = requires { typename T::eMsg; };

template <Record T>
Msg<> Serialize(const T& record);

/// Nothing when a list is missing or malformed. Any other missing field warns and keeps its default.
template <Record T>
std::optional<T> Deserialize(const Msg<>& body);

namespace detail {

template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>> && !std::is_same_v<T, Bytes>;

template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
Val ToVal(const T& value) {
    if constexpr (Record<T>) {
        return Serialize(value);
    } else if constexpr (List<T>) {
        Arr array;
        for (const auto& element : value) {
            array.Add(ToVal(element));
        }
        return array;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.Ticks();
    } else {
        return value;
    }
}

template <class T>
bool FromVal(const Val& stored, T& value) {
    if constexpr (Record<T>) {
        const std::optional<Msg<>> body = stored.ToNetMessage();
        const std::optional<T> record = body ? Deserialize<T>(*body) : std::nullopt;
        value = record.value_or(T{});
        return record.has_value();
    } else if constexpr (List<T>) {
        bool isWhole = stored.IsType(eNetValueType::NET_ARRAY);
        for (const Val& element : stored.To<Arr>()) {
            isWhole = isWhole && FromVal(element, value.emplace_back());
        }
        return isWhole;
    } else if constexpr (Optional<T>) {
        return FromVal(stored, value.emplace());
    } else if constexpr (std::is_same_v<T, Flag>) {
        return FromVal(stored, value.isSet);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = DateTime(stored.ToLong());
        return true;
    } else {
        CheckNetValueType(stored, Val::TypeOf<T>());
        value = stored.To<T>();
        return true;
    }
}

}  // namespace detail

template <Record T>
Msg<> Serialize(const T& record) {
    Msg<typename T::eMsg> body;
    T::Fields(record, [&body]<class Field>(typename T::eMsg key, const Field& field) {
        if constexpr (detail::Optional<Field>) {
            if (field) {
                body.Set(key, detail::ToVal(*field));
            }
        } else if constexpr (std::is_same_v<Field, Flag>) {
            if (field.isSet) {
                body.Set(key, true);
            }
        } else {
            body.Set(key, detail::ToVal(field));
        }
    });
    return body;
}

template <Record T>
std::optional<T> Deserialize(const Msg<>& body) {
    T record{};
    bool isWhole = true;
    T::Fields(record, [&]<class Field>(typename T::eMsg key, Field& field) {
        if (const Val* stored = body.To<typename T::eMsg>().GetNetValue(key)) {
            isWhole = detail::FromVal(*stored, field) && isWhole;
        } else if constexpr (detail::List<Field>) {
            isWhole = false;
        } else if constexpr (!detail::Optional<Field> && !std::is_same_v<Field, Flag>) {
            Assert::Check(false, "Not found element: {}", static_cast<int>(key));
        }
    });
    return isWhole ? std::optional(std::move(record)) : std::nullopt;
}

}  // namespace ottra::backend
