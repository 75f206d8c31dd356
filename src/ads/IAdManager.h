#pragma once

#include <string>
#include <string_view>

#include "base/Event.h"

namespace ottra::ad {

/// Interstitials between levels and rewarded videos for coins. A request that cannot be served ends at once through
/// its completion event with false, so nobody waits for an ad that never comes.
class IAdManager {
public:
    virtual ~IAdManager() = default;

    /// Starts the ad service; later calls do nothing.
    virtual void Init() = 0;
    /// Whether this level start may show an interstitial.
    virtual bool IsCanShowInterstitial() = 0;
    virtual bool IsCanShowRewardedVideo() = 0;
    /// Placements are such as "start_level" and "free_coins". False when none was ready.
    virtual bool TryToShowInterstitial(std::string_view placement) = 0;
    virtual bool TryToShowRewardedVideo(std::string_view placement) = 0;
    /// With whether it was shown.
    virtual const Event<bool>& OnInsterstitialComplete() const = 0;
    /// With whether it was shown and closed, earned or not.
    virtual const Event<bool>& OnRewardedVideoComplete() const = 0;
    /// Counts one level start of this run.
    virtual void IncLevelStart() = 0;
};

}  // namespace ottra::ad
