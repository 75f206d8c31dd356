/*
 * Converts a value to other kinds, to text and to bytes by dispatching on the alternative that its
 * variant holds. Numbers all go through `ToNumber`, which parses text, truncates floating point
 * and casts the rest. Text goes through `TextForm`, which recurses into messages and arrays by
 * wrapping their shared storage in a handle.
 */
#include "netmessage/Val.h"

#include <fmt/format.h>

#include <utility>

#include "base/Parse.h"
#include "netmessage/MessageCodec.h"
#include "netmessage/Msg.h"

namespace ottra {
namespace {

/// Toward zero, keeping the low bits like an integer cast. What fits no 64-bit integer gives 0.
template <class To>
To Truncate(double number) {
    // The ranges are checked first because casting a double that does not fit is undefined
    // behaviour. Going through 64 bits keeps the low bits: 4294967297.0 read as an INT gives 1.
    // NaN fails every comparison and ends as 0.
    if (number >= 0 && number < 0x1p64) {
        return static_cast<To>(static_cast<std::uint64_t>(number));
    }
    return number < 0 && number >= -0x1p63 ? static_cast<To>(static_cast<std::int64_t>(number)) : To{};
}

template <class Number>
Number ParseOrZero(const std::string& text) {
    return Parse<Number>(text).value_or(Number{});
}

template <>
NetValueByte ParseOrZero(const std::string& text) {
    // Parsed as an int and then checked for range, so the text "300" gives 0, whereas an INT of
    // 300 is cast and gives 44.
    const int number = ParseOrZero<int>(text);
    return std::in_range<NetValueByte>(number) ? static_cast<NetValueByte>(number) : 0;
}

// The plain overloads win over the generic one where both match, so only numbers and text reach
// `fmt`.
struct TextForm {
    std::string operator()(const auto& plain) const { return fmt::to_string(plain); }
    std::string operator()(NetValueBool flag) const { return flag ? "True" : "False"; }
    std::string operator()(NetValueEnum member) const { return std::to_string(static_cast<int>(member)); }
    std::string operator()(const NetValueByteArray& bytes) const { return ToHex(bytes); }
    std::string operator()(const NetValueNetMessage& entries) const { return Msg<>(entries).ToString(); }
    std::string operator()(const NetValueNetArray& elements) const { return Arr(elements).ToString(); }
};

}  // namespace

// Defined here because the header only declares `Arr`, and its storage can't be reached before the
// full type is known.
Val::Val(const Arr& array) : _payload(array._elements) {}

std::optional<Val> Val::ParseValueFromData(ByteView bytes, std::size_t offset, std::size_t& readBytes) {
    Val value;
    readBytes = MessageCodec::Read(bytes, offset, value);
    return readBytes > 0 ? std::optional(std::move(value)) : std::nullopt;
}

Bytes Val::GetTypeSpecificator() const {
    return {static_cast<std::uint8_t>(GetValueType())};
}

Bytes Val::SerializeToByteArray() const {
    return MessageCodec::WritePayload(*this);
}

template <class Number>
Number Val::ToNumber() const {
    return std::visit(
        []<class From>(const From& from) -> Number {
            if constexpr (std::is_same_v<From, std::string>) {
                return ParseOrZero<Number>(from);
            } else if constexpr (std::is_floating_point_v<From> && std::is_integral_v<Number> &&
                                 !std::is_same_v<Number, bool>) {
                return Truncate<Number>(from);
            } else if constexpr (std::is_arithmetic_v<From> || std::is_enum_v<From>) {
                return static_cast<Number>(from);
            } else {
                // Messages, arrays and byte arrays have no number form.
                return Number{};
            }
        },
        _payload);
}

// The body of `ToNumber` is visible only in this file, so each number type that `To` may ask for
// is instantiated here. A new one needs its own line or it will not link.
template NetValueInt Val::ToNumber() const;
template NetValueUInt Val::ToNumber() const;
template NetValueLong Val::ToNumber() const;
template NetValueULong Val::ToNumber() const;
template NetValueFloat Val::ToNumber() const;
template NetValueDouble Val::ToNumber() const;
template NetValueBool Val::ToNumber() const;
template NetValueByte Val::ToNumber() const;

std::string Val::ToString() const {
    return std::visit(TextForm{}, _payload);
}

std::optional<Msg<>> Val::ToNetMessage() const {
    return ToMsg<eEmptyNetMessageType>();
}

std::optional<Arr> Val::ToNetArray() const {
    const auto* elements = std::get_if<NetValueNetArray>(&_payload);
    // The returned handle shares its elements with this value, unlike `ToByteArray`, which copies
    // the bytes.
    return elements ? std::optional(Arr(*elements)) : std::nullopt;
}

std::optional<Bytes> Val::ToByteArray() const {
    const auto* bytes = std::get_if<NetValueByteArray>(&_payload);
    return bytes ? std::optional(*bytes) : std::nullopt;
}

}  // namespace ottra
