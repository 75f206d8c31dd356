#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace ottra::conf {

/// The player's group in each A/B test. Stored, and sent by the A/B service, as a JSON object of test and group names.
class ABTestProfile {
public:
    static constexpr std::string_view SETTINGS_KEY = "AB_TEST_PROF";

    /// Nothing when the text is no JSON object.
    static std::optional<ABTestProfile> TryToLoadFromBifurcaAnswer(std::string_view answer);

    /// Whether the player has a group in that test.
    bool IsTestActive(const std::string& testName) const;
    std::optional<std::string> GetTestGroup(const std::string& testName) const;
    void SetTestGroup(const std::string& testName, std::string groupName);

    void SerializeToSettings(std::string_view key) const;
    /// Answers false, and leaves the profile empty, when nothing readable is stored.
    bool TryToDeserializeFromSettings(std::string_view key);

private:
    OrderedMap<std::string, std::string> _groups;
};

using IABTestProfile = ABTestProfile;

}  // namespace ottra::conf
