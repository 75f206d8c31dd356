/*
 * Holds one table cell, converted from JSON to its column's type on construction, and hands it out
 * through a getter per type. Reading a cell as another type usually warns, then converts as far as
 * it can and falls back to a default such as 0 or an empty list. Malformed dates, lists and ranges
 * throw, as do tick counts out of range.
 */
#include "conf/table/Val.h"

#include <fmt/format.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "conf/ConfError.h"

namespace ottra::conf {

namespace {

double NumberOrZero(const Json& json) {
    return json.is_number() ? json.get<double>() : 0;
}

int IntOrZero(const Json& json) {
    return TruncateToInt(NumberOrZero(json));
}

}  // namespace

Val::Val(const Json& json, const ColHeader& column, int rowIndex) : _column(&column), _rowIndex(rowIndex) {
    // A null cell keeps no value and the getters then give their defaults, so null passes even for
    // dates and lists, which are otherwise strict.
    if (json.is_null()) {
        return;
    }

    switch (Type()) {
        // Plain values are lenient: a string or boolean in an INT column becomes 0.
        case eType::INT: _value = IntOrZero(json); break;
        case eType::BOOL: _value = json.is_boolean() && json.get<bool>(); break;
        case eType::FLOAT: _value = static_cast<float>(NumberOrZero(json)); break;
        case eType::STRING:
            if (json.is_string()) {
                _value = json.get<std::string>();
            }
            break;
        case eType::DATETIME: {
            const auto time = json.is_string() ? DateTime::ParseIso(json.get<std::string>()) : std::nullopt;
            if (!time) {
                Fail("is no date");
            }
            _value = *time;
            break;
        }
        case eType::INT_ARRAY: {
            if (!json.is_array()) {
                Fail("is no list");
            }
            auto& numbers = _value.emplace<std::vector<int>>();
            for (const Json& element : json) {
                numbers.push_back(IntOrZero(element));
            }
            break;
        }
        case eType::INT_RANGE:
            // Elements after the second are ignored, and the order of the two is not checked.
            if (!json.is_array() || json.size() < 2) {
                Fail("is no pair of numbers");
            }
            _value = sIntRange{IntOrZero(json[0]), IntOrZero(json[1])};
            break;
    }
}

int Val::Int() const {
    WarnUnless(eType::INT);
    if (const auto* text = As<std::string>()) {
        return Parse<int>(*text).value_or(0);
    }
    // The fraction is dropped, so 2.9 gives 2. Dates and lists have no Number and give 0.
    return TruncateToInt(Number().value_or(0));
}

bool Val::Bool() const {
    WarnUnless(eType::BOOL);
    if (const auto* text = As<std::string>()) {
        return Parse<bool>(*text).value_or(false);
    }
    return Number().value_or(0) != 0;
}

std::string Val::Str() const {
    WarnUnless(eType::STRING);
    // The dereferences below rely on the constructor, which stores either nothing or a value of
    // the column's own type.
    switch (Type()) {
        case eType::STRING: return IsEmpty() ? "" : *As<std::string>();
        case eType::INT: return IsEmpty() ? "0" : std::to_string(*As<int>());
        case eType::BOOL: return !IsEmpty() && *As<bool>() ? "True" : "False";
        case eType::FLOAT: return IsEmpty() ? "0.0" : fmt::to_string(*As<float>());
        case eType::DATETIME: return IsEmpty() ? "" : As<ottra::DateTime>()->ToIso();
        default: return "";
    }
}

float Val::Float() const {
    // Lists give 0 without the warning that other mismatched types cause.
    if (Type() == eType::INT_ARRAY || Type() == eType::INT_RANGE) {
        return 0;
    }
    WarnUnless(eType::FLOAT);
    if (const auto* text = As<std::string>()) {
        return Parse<float>(*text).value_or(0);
    }
    return static_cast<float>(Number().value_or(0));
}

DateTime Val::DateTime() const {
    WarnUnless(eType::DATETIME);
    if (const auto* time = As<ottra::DateTime>()) {
        return *time;
    }
    if (const auto* text = As<std::string>()) {
        return DateTime::ParseIso(*text).value_or(ottra::DateTime());
    }
    // Keeps flags from being read as 0 or 1 ticks.
    if (Type() == eType::BOOL) {
        return {};
    }

    // Numbers count as ticks. An empty cell or a list has no Number, so it becomes tick 0 and
    // passes the range check.
    const auto ticks = TruncateToInt<std::int64_t>(Number().value_or(0));
    if (ticks < 0 || ticks > DateTime::MAX_TICKS) {
        Fail("is no date");
    }
    return ottra::DateTime(ticks);
}

std::vector<int> Val::IntArr() const {
    WarnUnless(eType::INT_ARRAY);
    if (const auto* numbers = As<std::vector<int>>()) {
        return *numbers;
    }
    // A lone number becomes a list of one: 2.7 gives {2} and true gives {1}, while text gives an
    // empty list.
    if (const auto number = Number()) {
        return {TruncateToInt(*number)};
    }
    return {};
}

sIntRange Val::IntRange() const {
    WarnUnless(eType::INT_RANGE);
    const auto* range = As<sIntRange>();
    return range != nullptr ? *range : sIntRange();
}

std::optional<double> Val::Number() const {
    if (const auto* number = As<int>()) {
        return *number;
    }
    if (const auto* number = As<float>()) {
        return *number;
    }
    if (const auto* flag = As<bool>()) {
        return *flag ? 1 : 0;
    }
    // Nothing, rather than 0, lets IntArr tell the number 0 from no number at all.
    return std::nullopt;
}

void Val::WarnUnless(eType type) const {
    // Compares the column's type, not the value held, so an empty cell of the right type does not
    // warn.
    Assert::Check(Type() == type, "Incorrect type for table: {}, col: {}, row: {}", _column->TableName(),
                  _column->Key(), _rowIndex);
}

void Val::Fail(std::string_view problem) const {
    throw ConfError({_column->TableName(), _rowIndex}, fmt::format("{} {}", _column->Key(), problem));
}

}  // namespace ottra::conf
