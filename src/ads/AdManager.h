#pragma once

#include <string>

#include "ads/DesktopAdSdk.h"
#include "ads/IAdManager.h"
#include "engine/scene/Component.h"

namespace ottra::ad {

/// Shows interstitials and rewarded videos by their rules, and keeps one of each loaded. There is one for the
/// process; it asks for the profile, progress and configuration afresh at each use, so that after a restart it judges
/// by the new ones.
class AdManager final : public Component, public IAdManager {
public:
    /// The music lock while an ad shows.
    static constexpr std::string_view LOCK = "AD_MANAGER";
    /// Reloads after a failure wait 2, 4, 8, 16 and then 30 seconds.
    static constexpr float MAX_RETRY_SECONDS = 30;

    /// Made on first use, on an object of its own that outlives scene loads.
    static Ref<AdManager> Inst();
    static bool IsDestroyed() { return !_inst; }

    void Init() override;
    bool IsCanShowInterstitial() override;
    bool IsCanShowRewardedVideo() override;
    bool TryToShowInterstitial(std::string_view placement) override;
    bool TryToShowRewardedVideo(std::string_view placement) override;
    const Event<bool>& OnInsterstitialComplete() const override { return _onInsterstitialComplete; }
    const Event<bool>& OnRewardedVideoComplete() const override { return _onRewardedVideoComplete; }
    void IncLevelStart() override { ++_levelStartCount; }

private:
    /// One kind of ad: its unit, its retries and its texts.
    struct Kind {
        std::string unitId;
        int retryAttempt = 0;
        const char* loadedText;
        const char* loadFailedText;
    };

    void OnDestroy() override;

    void OnSdkInitialized();
    void LoadInterstitial() { _sdk->Load(_interstitial.unitId); }
    void LoadRewardedAd() { _sdk->Load(_rewarded.unitId); }
    void OnLoaded(Kind& kind);
    void OnLoadFailed(Kind& kind, int errorCode, void (AdManager::*load)());
    Routine RetryLoad(float seconds, void (AdManager::*load)());
    void EndInterstitial(bool isSuccess);
    void EndRewardedVideo(bool isSuccess);

    inline static Ref<AdManager> _inst;

    Ref<DesktopAdSdk> _sdk;
    Kind _interstitial{.loadedText = "Interstitial loaded",
                       .loadFailedText = "Interstitial failed to load with error code: "};
    Kind _rewarded{.loadedText = "*** Rewarded ad loaded",
                   .loadFailedText = "*** Rewarded ad failed to load with error code: "};
    bool _isInitComplete = false;
    bool _isSdkReady = false;
    int _levelStartCount = 0;
    bool _isRewardSuccess = false;
    std::string _lastInterstitialPlacement;
    std::string _lastRewardedVideoPlacement;
    Event<bool> _onInsterstitialComplete;
    Event<bool> _onRewardedVideoComplete;
};

}  // namespace ottra::ad
