#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/DateTime.h"
#include "base/Json.h"
#include "conf/table/ColHeader.h"

namespace ottra::conf {

struct sIntRange {
    int From = 0;
    int To = 0;

    bool operator==(const sIntRange&) const = default;
};

/// One cell of a table. Any accessor works on any cell: that of another type than the column's warns, and converts
/// as well as it can. An empty cell reads as zero, false or the empty text.
class Val {
public:
    /// JSON null is the empty cell. Throws `ConfError` for a date, list or range that is none.
    Val(const Json& json, const ColHeader& column, int rowIndex);

    eType Type() const { return _column->Type(); }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(_value); }

    int Int() const;
    bool Bool() const;
    std::string Str() const;
    float Float() const;
    /// A number is taken as ticks, and throws `ConfError` when no date has that many.
    ottra::DateTime DateTime() const;
    std::vector<int> IntArr() const;
    sIntRange IntRange() const;

private:
    template <class T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }

    /// The value of an int, float or bool cell, without loss.
    std::optional<double> Number() const;
    void WarnUnless(eType type) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    const ColHeader* _column;
    int _rowIndex;
    std::variant<std::monostate, int, bool, std::string, float, ottra::DateTime, std::vector<int>, sIntRange> _value;
};

using IVal = Val;

}  // namespace ottra::conf
