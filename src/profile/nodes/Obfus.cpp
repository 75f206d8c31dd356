/*
 * Converts the profile's values, lists and maps to JSON and back. A single value is read through
 * `ReadValue`, which yields nothing for unusable JSON. Lists and maps create each child through
 * `CreateElement` and hand it its own piece of JSON, so nested containers load recursively, and
 * one child that fails makes every container around it return false.
 */
#include "profile/nodes/Obfus.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "base/Numbers.h"
#include "base/Parse.h"

namespace ottra::profile {

namespace {

template <class T>
std::optional<T> ReadValue(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.is_boolean() ? std::optional(json.get<bool>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.is_string() ? std::optional(json.get<std::string>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const auto ticks = ReadValue<std::int64_t>(json);
        // The range is checked on the raw ticks, before a `DateTime` is built from them.
        return ticks && *ticks >= 0 && *ticks <= DateTime::MAX_TICKS ? std::optional(DateTime(*ticks)) : std::nullopt;
    } else {
        return json.is_string() ? Parse<T>(json.get_ref<const std::string&>()) : std::nullopt;
    }
}

}  // namespace

template <class T>
Json ObfusVal<T>::Serialize() const {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return _val;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        // A time beyond the calendar would not read back, and would take the whole profile with it.
        return std::to_string(std::clamp<std::int64_t>(_val.Ticks(), 0, DateTime::MAX_TICKS));
    } else if constexpr (std::is_same_v<T, float>) {
        // Seven significant digits can round a float: 16777216 is written as 1.677722E+07.
        return fmt::format("{:.7G}", _val);
    } else {
        return std::to_string(_val);
    }
}

template <class T>
bool ObfusVal<T>::Deserialize(const Json& json) {
    const auto value = ReadValue<T>(json);
    if (value) {
        _val = *value;
    }
    return value.has_value();
}

// The member bodies are visible only in this file, so a value type without a line here would fail
// to link.
template class ObfusVal<bool>;
template class ObfusVal<int>;
template class ObfusVal<std::uint32_t>;
template class ObfusVal<std::int64_t>;
template class ObfusVal<std::uint64_t>;
template class ObfusVal<float>;
template class ObfusVal<std::string>;
template class ObfusVal<DateTime>;

void Increase(ObfusInt& counter, int amount) {
    counter.SetValue(WrappingAdd(counter.Value(), amount));
}

Json ObfusArrBase::Serialize() const {
    Json json = Json::array();
    for (const auto& element : _arr) {
        json.push_back(element->Serialize());
    }
    return json;
}

bool ObfusArrBase::Deserialize(const Json& json) {
    if (!json.is_array()) {
        return false;
    }
    // The old elements go only once the JSON is known to be an array. If the third of five items
    // then fails, the list holds the first two new ones and none of the old.
    Clear();
    for (const Json& item : json) {
        // The element starts from its default constructor, so whatever its JSON does not set keeps
        // the default.
        auto element = CreateElement();
        if (!element->Deserialize(item)) {
            return false;
        }
        _arr.push_back(std::move(element));
    }
    return true;
}

Json ObfusMapBase::Serialize() const {
    Json json = Json::object();
    for (const auto& [key, element] : _map) {
        json[key] = element->Serialize();
    }
    return json;
}

bool ObfusMapBase::Deserialize(const Json& json) {
    if (!json.is_object()) {
        return false;
    }
    _map.clear();
    for (const auto& [key, item] : json.items()) {
        auto element = CreateElement();
        if (!element->Deserialize(item)) {
            return false;
        }
        // An entry is stored only after it has been read, so the key that failed is absent from
        // the map.
        _map.Set(key, std::move(element));
    }
    return true;
}

}  // namespace ottra::profile
