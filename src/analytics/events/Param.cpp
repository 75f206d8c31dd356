/*
 * Turns typed values into text at construction and back into typed values on request. Each
 * constructor fixes the text and the kind together, and neither is changed by the getters. The
 * typed getters go through `Read`, while `ValueObject` picks the type by the stored kind; both
 * parse with `ReadAs`, so the text has to stay in a form that `ReadAs` takes back.
 */
#include "analytics/events/Param.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "base/Assert.h"
#include "base/Parse.h"

namespace ottra::analytics::events {
namespace {

// Picks the parser at compile time: the two library types have parsers of their own, and the rest
// share `Parse`. An empty result means that the text does not read as `T`.
template <class T>
std::optional<T> ReadAs(const std::string& text) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return DateTime::ParseIso(text);
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return Decimal::Parse(text);
    } else {
        return Parse<T>(text);
    }
}

}  // namespace

Param::Param(std::string key, std::string value)
    : _key(std::move(key)), _value(std::move(value)), _paramType(EParamType::STRING) {}

// Without this overload a string literal would choose the `bool` constructor, because a pointer
// converts to `bool` by a standard conversion, which beats the conversion to `std::string`. A null
// pointer becomes an empty text.
Param::Param(std::string key, const char* value) : Param(std::move(key), std::string(value != nullptr ? value : "")) {}

Param::Param(std::string key, int value)
    : _key(std::move(key)), _value(std::to_string(value)), _paramType(EParamType::INT) {}

Param::Param(std::string key, std::int64_t value)
    : _key(std::move(key)), _value(std::to_string(value)), _paramType(EParamType::LONG) {}

Param::Param(std::string key, double value)
    : _key(std::move(key)), _value(fmt::format("{}", value)), _paramType(EParamType::DOUBLE) {}

// Formatted as a float and not widened first: 0.1f is kept as "0.1", where the widened double
// would give a long tail of digits.
Param::Param(std::string key, float value)
    : _key(std::move(key)), _value(fmt::format("{}", value)), _paramType(EParamType::FLOAT) {}

Param::Param(std::string key, bool value)
    : _key(std::move(key)), _value(value ? "True" : "False"), _paramType(EParamType::BOOL) {}

Param::Param(std::string key, DateTime value)
    : _key(std::move(key)), _value(value.ToIso()), _paramType(EParamType::DATETIME) {}

Param::Param(std::string key, Decimal value)
    : _key(std::move(key)), _value(value.ToString()), _paramType(EParamType::DECIMAL) {}

std::string Param::ToString() const {
    return fmt::format("key: {}, type: {}, val: {}", _key, _paramType, _value);
}

template <class T>
T Param::Read(EParamType ownType, std::string_view getter) const {
    if (const std::optional<T> value = ReadAs<T>(_value)) {
        return *value;
    }
    Assert::Check(_paramType == ownType, "{} incorrect parse value expected {}, real: {}", getter, ownType, _paramType);
    return T{};
}

// The lambda's argument only selects `T`; its value is not used. For an INT of "5",
// `parsed(int{})` reads the text as an int and the variant holds the int 5, not the long.
Param::Value Param::ValueObject() const {
    const auto parsed = [this]<class T>(T /*zero*/) -> Value {
        if (const std::optional<T> value = ReadAs<T>(_value)) {
            return *value;
        }
        Assert::Check(false, "incorrect parse value: {} by type: {}", _value, _paramType);
        return T{};
    };
    switch (_paramType) {
        case EParamType::STRING: return _value;
        case EParamType::LONG: return parsed(std::int64_t{});
        case EParamType::DOUBLE: return parsed(double{});
        case EParamType::INT: return parsed(int{});
        case EParamType::BOOL: return parsed(bool{});
        case EParamType::FLOAT: return parsed(float{});
        case EParamType::DATETIME: return parsed(DateTime{});
        case EParamType::DECIMAL: return parsed(Decimal{});
    }
    // Reached only when `_paramType` holds none of the enumerators, since each case above returns.
    Assert::Check(false, "not found case label: {}", static_cast<int>(_paramType));
    return _value;
}

std::int64_t Param::ValueLong() const {
    return Read<std::int64_t>(EParamType::LONG, "ValueLong");
}

double Param::ValueDouble() const {
    return Read<double>(EParamType::DOUBLE, "ValueDouble");
}

int Param::ValueInt() const {
    return Read<int>(EParamType::INT, "ValueInt");
}

bool Param::ValueBool() const {
    return Read<bool>(EParamType::BOOL, "ValueBool");
}

float Param::ValueFloat() const {
    return Read<float>(EParamType::FLOAT, "ValueFloat");
}

DateTime Param::ValueDateTime() const {
    return Read<DateTime>(EParamType::DATETIME, "ValueDateTime");
}

Decimal Param::ValueDecimal() const {
    return Read<Decimal>(EParamType::DECIMAL, "ValueDecimal");
}

}  // namespace ottra::analytics::events
