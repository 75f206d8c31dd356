/*
 * Holds settings as text under their keys and parses them at each reading. Load checks a JSON file
 * and stores its values through Set, which replaces the value of a key already held, so later
 * files win.
 */
#include "platform/Deployment.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Parse.h"
#include "platform/FileStore.h"
#include "platform/StartupError.h"

namespace ottra::platform {

void Deployment::Load(const std::filesystem::path& file) {
    const auto text = ReadWholeFile(file);
    if (!text) {
        throw StartupError(fmt::format("Cannot read the settings file {}.", file.string()));
    }
    // Text that is not JSON becomes null here and is refused by the object check below.
    const auto settings = ParseJson(*text).value_or(Json());
    if (!settings.is_object()) {
        throw StartupError(fmt::format("The settings file {} is not a JSON object.", file.string()));
    }
    for (const auto& [key, value] : settings.items()) {
        if (value.is_structured() || value.is_null()) {
            throw StartupError(
                fmt::format("\"{}\" in {} must be a text, a number, true or false.", key, file.string()));
        }
        // dump would put quotes round a string; a number or switch it writes plainly, such as 1.5
        // or true.
        Set(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void Deployment::Set(std::string_view key, std::string_view value) {
    _values[std::string(key)] = value;
}

std::string Deployment::Text(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? found->second : std::string();
}

bool Deployment::Flag(std::string_view key, bool fallback) const {
    // A value that does not parse as a bool gives the fallback without any complaint.
    return Parse<bool>(Text(key)).value_or(fallback);
}

double Deployment::Number(std::string_view key, double fallback) const {
    return Parse<double>(Text(key)).value_or(fallback);
}

}  // namespace ottra::platform
