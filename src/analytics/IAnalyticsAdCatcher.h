/*
 * Carries reports about ads from the code that shows them to whoever subscribes. A caller uses a
 * Send method, which raises the private event behind it, and listeners reach that same event
 * through the On accessor of the same name. The catcher keeps no record of past reports and does
 * not pair a start with its completion.
 */
#pragma once

#include <string>

#include "base/Event.h"

namespace ottra::analytics {

using dOnInterstitialPlayStarted = Event<const std::string&>;
using dOnInterstitialPlayComplete = Event<const std::string&, const std::string&>;
using dOnRewardedVideoPlayStarted = Event<const std::string&>;
using dOnRewardedVideoPlayComplete = Event<const std::string&, const std::string&>;

/// Where the ads report what they showed. Each report raises its event at once. A result is "watched", "cancel"
/// (a rewarded video closed early) or "fail".
class IAnalyticsAdCatcher {
public:
    virtual ~IAnalyticsAdCatcher() = default;

    // Carries no placement or result; SendInterstitialPlayStarted and SendInterstitialPlayComplete
    // raise events of their own, and none of the three triggers another.
    virtual void SendInterstitial();
    virtual void SendRewardVideo();
    virtual void SendInterstitialPlayStarted(const std::string& placement);
    // Both texts are passed on by reference, so a listener that keeps them must copy them.
    virtual void SendInterstitialPlayComplete(const std::string& placement, const std::string& result);
    virtual void SendRewardedVideoPlayStarted(const std::string& placement);
    virtual void SendRewardedVideoPlayComplete(const std::string& placement, const std::string& result);

    // The accessors return references into this object, so they must not be used after the catcher
    // is gone, for instance across a restart that builds a new one.
    const Event<>& OnInterstitial() const { return _onInterstitial; }
    const Event<>& OnRewardVideo() const { return _onRewardVideo; }
    const dOnInterstitialPlayStarted& OnInterstitialPlayStarted() const { return _onInterstitialPlayStarted; }
    const dOnInterstitialPlayComplete& OnInterstitialPlayComplete() const { return _onInterstitialPlayComplete; }
    const dOnRewardedVideoPlayStarted& OnRewardedVideoPlayStarted() const { return _onRewardedVideoPlayStarted; }
    const dOnRewardedVideoPlayComplete& OnRewardedVideoPlayComplete() const { return _onRewardedVideoPlayComplete; }

private:
    Event<> _onInterstitial;
    Event<> _onRewardVideo;
    dOnInterstitialPlayStarted _onInterstitialPlayStarted;
    dOnInterstitialPlayComplete _onInterstitialPlayComplete;
    dOnRewardedVideoPlayStarted _onRewardedVideoPlayStarted;
    dOnRewardedVideoPlayComplete _onRewardedVideoPlayComplete;
};

}  // namespace ottra::analytics
