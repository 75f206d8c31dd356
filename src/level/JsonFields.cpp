/*
 * Reads typed members out of one JSON object. The scalar readers go through Value, which reports a
 * missing key and lets them fall back to a default, while Object and Array throw, since a level
 * cannot be read without its structure.
 */
#include "level/JsonFields.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "base/Numbers.h"

namespace ottra::level {

JsonFields::JsonFields(const Json& json) : _json(json) {
    if (!json.is_object()) {
        throw BadLevel(fmt::format("found {} where an object belongs", json.type_name()));
    }
}

bool JsonFields::Has(std::string_view key) const {
    return FindMember(_json, key) != nullptr;
}

float JsonFields::Float(std::string_view key) const {
    // Converting a double beyond float's range is undefined, so it is clamped first: 1e300 becomes
    // the largest float, about 3.4e38.
    constexpr double LIMIT = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(Number(key), -LIMIT, LIMIT));
}

int JsonFields::Int(std::string_view key) const {
    return TruncateToInt(Number(key));
}

bool JsonFields::Bool(std::string_view key) const {
    const Json& value = Value(key);
    return value.is_boolean() && value.get<bool>();
}

std::string JsonFields::Text(std::string_view key) const {
    const Json& value = Value(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

const Json& JsonFields::Object(std::string_view key) const {
    const Json* member = FindMember(_json, key);
    if (member == nullptr || !member->is_object()) {
        throw BadLevel(fmt::format("\"{}\" must be an object", key));
    }
    return *member;
}

const Json& JsonFields::Array(std::string_view key) const {
    const Json* member = FindMember(_json, key);
    if (member == nullptr || !member->is_array()) {
        throw BadLevel(fmt::format("\"{}\" must be an array", key));
    }
    return *member;
}

const Json& JsonFields::Value(std::string_view key) const {
    // Static, so the returned reference stays valid. It is a JSON null, which is no boolean,
    // string or number, and so each reader falls through to its default.
    static const Json NOTHING;
    const Json* member = FindMember(_json, key);
    return Assert::Check(member != nullptr, "Level: the key \"{}\" is missing", key) ? *member : NOTHING;
}

double JsonFields::Number(std::string_view key) const {
    const Json& value = Value(key);
    return value.is_number() ? value.get<double>() : 0;
}

}  // namespace ottra::level
