/*
 * Runs the start-up request for the player's groups and writes a usable answer to the settings.
 * TryToInit passes the reply to OnInit, which updates both flags and may enable reporting, before
 * the caller's callback runs, so the callback sees the new state. Both flags describe this start
 * only.
 */
#include "conf/ab/BifurcaManager.h"

#include <cstdint>
#include <utility>

#include "base/DateTime.h"
#include "base/Parse.h"
#include "conf/ab/ABTestProfile.h"
#include "conf/ab/Bifurca.h"
#include "platform/Platform.h"

namespace ottra::conf {

namespace {

/// The analytics client keeps the ticks of the first session here.
constexpr std::string_view FIRST_SESSION_KEY = "KV_ANALYTICS_FIRST_SESSION";

bool StoreGroups(const std::string& reply) {
    const auto groups = ABTestProfile::TryToLoadFromBifurcaAnswer(reply);
    if (groups) {
        groups->SerializeToSettings(ABTestProfile::SETTINGS_KEY);
    }
    return groups.has_value();
}

}  // namespace

// The temporary profile serves only to learn whether stored groups can be read.
BifurcaManager::BifurcaManager()
    : _isUserWithoutAnyBifurcaData(!ABTestProfile().TryToDeserializeFromSettings(ABTestProfile::SETTINGS_KEY)) {}

// A first session that is missing or is not a number counts as a new player.
bool BifurcaManager::IsOldUser() const {
    const DateTime testsBegan = DateTime::FromDate(2021, 4, 28);
    const auto firstSession = Parse<std::int64_t>(platform::Current().settings.GetString(FIRST_SESSION_KEY));
    return firstSession && DateTime(*firstSession) <= testsBegan;
}

void BifurcaManager::TryToInit(std::function<void()> clbk) {
    const auto onInit = [this, clbk = std::move(clbk)](bool isSuccess, const std::string& reply) {
        OnInit(isSuccess, reply);
        if (clbk) {
            clbk();
        }
    };
    // A late reply goes straight to StoreGroups, so it is stored but changes neither flag.
    Bifurca::Inst()->Init(platform::Current().device.uniqueId, Guard(onInit), StoreGroups);
}

void BifurcaManager::OnInit(bool isSuccess, const std::string& reply) {
    // Reports from a player who is in no group would only blur the results.
    if (isSuccess || !_isUserWithoutAnyBifurcaData) {
        Bifurca::Inst()->EnableLogging();
    }
    // A request can succeed with text that is no JSON object. Then the stored groups and both
    // flags stay as they are.
    if (isSuccess && StoreGroups(reply)) {
        _isUserWithoutAnyBifurcaData = false;
        _isDataReceived = true;
    }
}

}  // namespace ottra::conf
