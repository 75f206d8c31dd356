#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ottra::ad {

/// What the ad service tells about one ad unit.
struct AdCallbacks {
    std::function<void()> onLoaded;
    std::function<void(int errorCode)> onLoadFailed;
    std::function<void(int errorCode)> onDisplayFailed;
    std::function<void()> onDisplayed;
    std::function<void()> onHidden;
    /// Rewarded units only: the countdown ran out before the player closed the ad.
    std::function<void()> onRewardReceived;
};

/// Stands in for the ad mediation of a phone. A loaded ad is a marked placeholder with a short countdown and a close
/// button; nothing is fetched. The deployment setting "ad_fill" set to false leaves every load unfilled.
/// Callbacks come on later frames, as the service's do; it lives on the ad manager's object.
class DesktopAdSdk final : public Component {
public:
    static constexpr int NO_FILL = 204;
    static constexpr int NOT_READY = -24;
    static constexpr float LOAD_SECONDS = 0.5f;

    void SetSdkKey(std::string key) { _sdkKey = std::move(key); }
    /// `onInitialized` runs on a later frame.
    void Initialize(std::function<void()> onInitialized);
    void SetCallbacks(std::string_view adUnitId, AdCallbacks callbacks);

    void Load(std::string_view adUnitId);
    bool IsReady(std::string_view adUnitId) const;
    /// Shows the placeholder; the outcome arrives through the unit's callbacks.
    void Show(std::string_view adUnitId, std::string_view placement);

private:
    struct Unit {
        AdCallbacks callbacks;
        bool isLoaded = false;
        bool isLoading = false;
    };

    Routine InitializeLater(std::function<void()> onInitialized);
    Routine LoadLater(std::string adUnitId);
    Routine DisplayLater(std::string adUnitId, std::string placement, bool wasLoaded);

    std::string _sdkKey;
    std::map<std::string, Unit, std::less<>> _units;
};

}  // namespace ottra::ad
