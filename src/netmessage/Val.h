#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Bytes.h"
#include "base/EnumNames.h"
#include "base/OrderedMap.h"

namespace ottra {

/// The kinds of value. The numbers are the type bytes of the stored format.
enum class eNetValueType : std::int32_t {
    INT,
    UINT,
    LONG,
    ULONG,
    FLOAT,
    DOUBLE,
    STRING,
    BOOL,
    BYTE,
    NET_MESSAGE,
    NET_ARRAY,
    ENUM,
    BYTE_ARRAY,
};

constexpr auto EnumNames(eNetValueType) {
    return NamesInOrder<eNetValueType>("INT", "UINT", "LONG", "ULONG", "FLOAT", "DOUBLE", "STRING", "BOOL", "BYTE",
                                       "NET_MESSAGE", "NET_ARRAY", "ENUM", "BYTE_ARRAY");
}

/// The key type of a message whose keys are not known yet.
enum class eEmptyNetMessageType : std::int32_t {};

template <class TEnum = eEmptyNetMessageType>
class Msg;
class Arr;
class Val;

using MsgEntries = OrderedMap<std::int32_t, Val>;
using ArrElements = std::vector<Val>;

// What a value of each kind holds.
using NetValueInt = std::int32_t;
using NetValueUInt = std::uint32_t;
using NetValueLong = std::int64_t;
using NetValueULong = std::uint64_t;
using NetValueFloat = float;
using NetValueDouble = double;
using NetValueString = std::string;
using NetValueBool = bool;
using NetValueByte = std::uint8_t;
using NetValueNetMessage = std::shared_ptr<MsgEntries>;
using NetValueNetArray = std::shared_ptr<ArrElements>;
enum class NetValueEnum : std::int32_t {};
using NetValueByteArray = Bytes;

template <class T, class Variant>
concept AlternativeOf =
    []<class... Ts>(std::variant<Ts...>*) { return (std::is_same_v<T, Ts> || ...); }(static_cast<Variant*>(nullptr));

/// One value of a message tree. It is made implicitly from whatever it can hold, and reads back as any kind: numbers
/// by a cast, text by parsing, and what cannot be converted as 0. A copy shares a nested message or array.
class Val {
public:
    /// The alternatives stand in the order of `eNetValueType`.
    using Payload = std::variant<NetValueInt, NetValueUInt, NetValueLong, NetValueULong, NetValueFloat, NetValueDouble,
                                 NetValueString, NetValueBool, NetValueByte, NetValueNetMessage, NetValueNetArray,
                                 NetValueEnum, NetValueByteArray>;

    Val() = default;
    template <AlternativeOf<Payload> T>
    Val(T value) : _payload(std::in_place_type<T>, std::move(value)) {}
    template <class T>
        requires(std::is_enum_v<T> && !std::is_same_v<T, NetValueEnum>)
    Val(T member) : _payload(static_cast<NetValueEnum>(member)) {}
    Val(const char* text) : _payload(std::string(text)) {}
    Val(std::string_view text) : _payload(std::string(text)) {}
    template <class TEnum>
    Val(const Msg<TEnum>& message) : _payload(message._entries) {}
    Val(const Arr& array);

    /// Reads a type byte and its payload. Gives nothing, and 0 in `readBytes`, for malformed bytes.
    static std::optional<Val> ParseValueFromData(ByteView bytes, std::size_t offset, std::size_t& readBytes);

    /// The kind under which a `T` is stored.
    template <class T>
    static eNetValueType TypeOf() {
        return Val(T{}).GetValueType();
    }

    const Payload& GetPayload() const { return _payload; }
    eNetValueType GetValueType() const { return static_cast<eNetValueType>(_payload.index()); }
    bool IsType(eNetValueType type) const { return GetValueType() == type; }
    /// The type byte alone.
    Bytes GetTypeSpecificator() const;
    /// The payload's bytes, without the type byte.
    Bytes SerializeToByteArray() const;

    /// `T` is a kind's number type, text, an enumeration, or (empty when the kind differs) `Msg`, `Arr` or `Bytes`.
    template <class T>
    T To() const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(ToNumber<std::int32_t>());
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ToNumber<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ToString();
        } else if constexpr (std::is_same_v<T, Val>) {
            return *this;
        } else if constexpr (std::is_same_v<T, Bytes>) {
            return ToByteArray().value_or(Bytes{});
        } else {
            const auto* shared = std::get_if<typename T::Storage>(&_payload);
            return shared ? T(*shared) : T{};
        }
    }

    std::int32_t ToInt() const { return To<std::int32_t>(); }
    std::uint32_t ToUInt() const { return To<std::uint32_t>(); }
    std::int64_t ToLong() const { return To<std::int64_t>(); }
    std::uint64_t ToULong() const { return To<std::uint64_t>(); }
    float ToFloat() const { return To<float>(); }
    double ToDouble() const { return To<double>(); }
    bool ToBool() const { return To<bool>(); }
    std::uint8_t ToByte() const { return To<std::uint8_t>(); }
    std::string ToString() const;
    template <class T>
    T ToEnum() const {
        return To<T>();
    }

    // These four convert nothing: any other kind gives nothing.
    std::optional<Msg<>> ToNetMessage() const;
    std::optional<Arr> ToNetArray() const;
    std::optional<Bytes> ToByteArray() const;
    template <class T>
    std::optional<Msg<T>> ToMsg() const {
        const auto* entries = std::get_if<NetValueNetMessage>(&_payload);
        return entries ? std::optional(Msg<T>(*entries)) : std::nullopt;
    }

    Val CloneMe() const { return *this; }

private:
    template <class Number>
    Number ToNumber() const;

    Payload _payload;
};

}  // namespace ottra
