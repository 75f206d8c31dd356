/*
 * Wraps nlohmann/json so that malformed text, missing members and wrong types are answered with an
 * empty result instead of an exception.
 */
#include "base/Json.h"

#include <nlohmann/json.hpp>

namespace ottra {
namespace {

constexpr int MAX_DEPTH = 128;

// Counts open brackets outside strings before any tree is built, and stops at the first one past
// the limit.
bool IsNestedTooDeeply(std::string_view text) {
    int depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            // Skips the character after a backslash, so that an escaped quote does not seem to end
            // the string.
            i += c == '\\' ? 1 : 0;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth > MAX_DEPTH;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (IsNestedTooDeeply(text)) {
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    // `Json` converts to and from many types, so `std::in_place` states plainly that this value
    // becomes the content.
    return std::optional<Json>(std::in_place, std::move(json));
}

std::string WriteJson(const Json& json) {
    return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& json, std::string_view key) {
    const auto found = json.find(key);
    return found != json.end() ? &*found : nullptr;
}

std::string TextMember(const Json& json, std::string_view key) {
    const Json* member = FindMember(json, key);
    return member != nullptr && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace ottra
