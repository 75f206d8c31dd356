#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ottra {

/// Keeps members in their order. Only declared here: a source file that uses it includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Absent for a malformed text, and for one nested too deeply to be copied or written safely.
std::optional<Json> ParseJson(std::string_view text);

/// Compact, and never throws: malformed UTF-8 in a string is replaced.
std::string WriteJson(const Json& json);

/// Null when `json` is no object or lacks that member.
const Json* FindMember(const Json& json, std::string_view key);

/// Empty when that member is missing or is no string.
std::string TextMember(const Json& json, std::string_view key);

}  // namespace ottra
