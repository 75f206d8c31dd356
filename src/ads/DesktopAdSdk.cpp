/*
 * Answers ad requests the way a service would, with each unit's callbacks and load state held in
 * one map. Each request starts a routine that replies on a later frame. Load marks the unit ready
 * after a short wait; Show spends that ad and opens a placeholder, whose closing brings the last
 * callbacks.
 */
#include "ads/DesktopAdSdk.h"

#include <utility>

#include "ads/AdPlaceholder.h"
#include "platform/Platform.h"

namespace ottra::ad {

void DesktopAdSdk::Initialize(std::function<void()> onInitialized) {
    StartRoutine(InitializeLater(std::move(onInitialized)));
}

Routine DesktopAdSdk::InitializeLater(std::function<void()> onInitialized) {
    co_await NextFrame{};
    platform::Current().recorder.Note("ads", "initialize");
    onInitialized();
}

void DesktopAdSdk::SetCallbacks(std::string_view adUnitId, AdCallbacks callbacks) {
    // Creates the unit on first mention; for a known one only the callbacks change and its load
    // state stays.
    _units[std::string(adUnitId)].callbacks = std::move(callbacks);
}

void DesktopAdSdk::Load(std::string_view adUnitId) {
    Unit& unit = _units[std::string(adUnitId)];
    // One load at a time for each unit, and none while an ad is waiting to be shown.
    if (!unit.isLoaded && !unit.isLoading) {
        unit.isLoading = true;
        StartRoutine(LoadLater(std::string(adUnitId)));
    }
}

// Takes the id as its own string, because the routine outlives the caller's view.
Routine DesktopAdSdk::LoadLater(std::string adUnitId) {
    co_await UnscaledSeconds{LOAD_SECONDS};
    Unit& unit = _units[adUnitId];
    // Cleared before the callbacks, so that a new Load made from one of them is accepted.
    unit.isLoading = false;
    if (!platform::Current().deployment.Flag("ad_fill", true)) {
        if (unit.callbacks.onLoadFailed) {
            unit.callbacks.onLoadFailed(NO_FILL);
        }
        co_return;
    }
    unit.isLoaded = true;
    if (unit.callbacks.onLoaded) {
        unit.callbacks.onLoaded();
    }
}

bool DesktopAdSdk::IsReady(std::string_view adUnitId) const {
    const auto found = _units.find(adUnitId);
    return found != _units.end() && found->second.isLoaded;
}

void DesktopAdSdk::Show(std::string_view adUnitId, std::string_view placement) {
    Unit& unit = _units[std::string(adUnitId)];
    const bool wasLoaded = std::exchange(unit.isLoaded, false);  // An ad is shown once.
    StartRoutine(DisplayLater(std::string(adUnitId), std::string(placement), wasLoaded));
}

Routine DesktopAdSdk::DisplayLater(std::string adUnitId, std::string placement, bool wasLoaded) {
    co_await NextFrame{};
    // Copied, so the placeholder's closing does not depend on the map entry later.
    const AdCallbacks callbacks = _units[adUnitId].callbacks;
    const auto shown = wasLoaded ? AdPlaceholder::Show([callbacks](bool isWatched) {
        // The reward must come before onHidden, where the manager reads whether it was earned.
        if (isWatched && callbacks.onRewardReceived) {
            callbacks.onRewardReceived();
        }
        if (callbacks.onHidden) {
            callbacks.onHidden();
        }
    })
                                 : nullptr;
    // An ad that was not loaded and a placeholder that could not open end the same way.
    if (!shown) {
        if (callbacks.onDisplayFailed) {
            callbacks.onDisplayFailed(NOT_READY);
        }
        co_return;
    }
    platform::Current().recorder.Note("ads", "show", {{"unit", adUnitId}, {"placement", placement}});
    if (callbacks.onDisplayed) {
        callbacks.onDisplayed();
    }
}

}  // namespace ottra::ad
