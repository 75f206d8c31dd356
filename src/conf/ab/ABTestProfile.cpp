/*
 * Keeps the player's group for each test and converts the whole set to and from a JSON object such
 * as {"test": "group"}. The service's answer and the stored settings share this format, so both
 * are read by TryToLoadFromBifurcaAnswer, and whatever SerializeToSettings writes must stay
 * readable by it.
 */
#include "conf/ab/ABTestProfile.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "base/Assert.h"
#include "base/Json.h"
#include "platform/Platform.h"

namespace ottra::conf {

std::optional<ABTestProfile> ABTestProfile::TryToLoadFromBifurcaAnswer(std::string_view answer) {
    const auto json = ParseJson(answer);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }

    ABTestProfile profile;
    for (const auto& [test, group] : json->items()) {
        // A group that is no string counts as empty. Such an entry fails the check and is left
        // out, while the rest of the answer is still used.
        const std::string groupName = group.is_string() ? group.get<std::string>() : "";
        if (Assert::Check(!groupName.empty(), "ABTestProfile: testValue is invalid")) {
            profile.SetTestGroup(test, groupName);
        }
    }
    return profile;
}

bool ABTestProfile::IsTestActive(const std::string& testName) const {
    return _groups.Contains(testName);
}

std::optional<std::string> ABTestProfile::GetTestGroup(const std::string& testName) const {
    const std::string* group = _groups.Find(testName);
    return group != nullptr ? std::optional(*group) : std::nullopt;
}

void ABTestProfile::SetTestGroup(const std::string& testName, std::string groupName) {
    _groups.Set(testName, std::move(groupName));
}

void ABTestProfile::SerializeToSettings(std::string_view key) const {
    Json json = Json::object();
    for (const auto& [test, group] : _groups) {
        json[test] = group;
    }
    platform::Current().settings.SetString(key, WriteJson(json));
}

// Replaces the whole profile rather than merging, so groups set earlier do not survive, even when
// reading fails.
bool ABTestProfile::TryToDeserializeFromSettings(std::string_view key) {
    const auto stored = TryToLoadFromBifurcaAnswer(platform::Current().settings.GetString(key));
    *this = stored.value_or(ABTestProfile());
    return stored.has_value();
}

}  // namespace ottra::conf
