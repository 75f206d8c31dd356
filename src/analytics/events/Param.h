#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "base/DateTime.h"
#include "base/Decimal.h"
#include "base/EnumNames.h"

namespace ottra::analytics::events {

/// One named value of an analytics event. The value is kept as text beside its kind; the getters read the text as
/// any kind, so that an INT of "5" reads as the long 5 too.
class Param {
public:
    enum class EParamType : std::uint8_t { STRING, LONG, DOUBLE, INT, BOOL, FLOAT, DATETIME, DECIMAL };

    friend constexpr auto EnumNames(EParamType) {
        return NamesInOrder<EParamType>("STRING", "LONG", "DOUBLE", "INT", "BOOL", "FLOAT", "DATETIME", "DECIMAL");
    }

    Param(std::string key, std::string value);
    Param(std::string key, const char* value);
    Param(std::string key, int value);
    Param(std::string key, std::int64_t value);
    Param(std::string key, double value);
    Param(std::string key, float value);
    Param(std::string key, bool value);
    Param(std::string key, DateTime value);
    /// As "4.99".
    Param(std::string key, Decimal value);

    const std::string& Key() const { return _key; }
    EParamType ValueType() const { return _paramType; }
    const std::string& ValueString() const { return _value; }
    using Value = std::variant<std::string, std::int64_t, double, int, bool, float, DateTime, Decimal>;
    /// The value as its own kind: the text for a STRING. A text that does not read as the kind gives its zero and a
    /// warning.
    Value ValueObject() const;
    /// As "key: level, type: INT, val: 3".
    std::string ToString() const;

    // A text that does not read as the getter's kind gives that kind's zero, and a warning unless the parameter is of
    // that kind itself.
    std::int64_t ValueLong() const;
    double ValueDouble() const;
    int ValueInt() const;
    bool ValueBool() const;
    float ValueFloat() const;
    DateTime ValueDateTime() const;
    Decimal ValueDecimal() const;

private:
    template <class T>
    T Read(EParamType ownType, std::string_view getter) const;

    std::string _key;
    std::string _value;
    EParamType _paramType;
};

}  // namespace ottra::analytics::events
