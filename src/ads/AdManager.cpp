/*
 * Decides when an ad may show, keeps both kinds loading through the SDK component, and turns its
 * callbacks into reports and completion events. Init leads to OnSdkInitialized, which registers
 * the callbacks and starts the first loads; after that, a shown ad or a failure leads to the next
 * load. The IsCan methods judge the rules, while the TryToShow methods check only that an ad is
 * ready, so callers ask the first before the second. Either way an attempt comes out through
 * EndInterstitial or EndRewardedVideo.
 */
#include "ads/AdManager.h"

#include <algorithm>
#include <cmath>

#include "analytics/IAnalyticsAdCatcher.h"
#include "analytics/client/KVAnalytics.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"
#include "profile/ProfileManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/OfferManager.h"
#include "shop/IPurchaseManager.h"
#include "ui/sound/SoundManager.h"

namespace ottra::ad {
namespace {

// Looked up at each use and may be empty, in which case the callers skip the report and carry on.
Ref<analytics::IAnalyticsAdCatcher> AdCatcher() {
    return DI::Get<analytics::IAnalyticsAdCatcher>();
}

}  // namespace

Ref<AdManager> AdManager::Inst() {
    if (!_inst) {
        SceneObject& object = SceneObject::Create("AdManager");
        Engine::Get().Scenes().KeepAcrossLoads(object);
        object.AddComponent<DesktopAdSdk>();
        _inst = &object.AddComponent<AdManager>();
        // The SDK is linked only here, so the manager has to be made through Inst to be usable.
        _inst->_sdk = object.GetComponent<DesktopAdSdk>();
    }
    return _inst;
}

void AdManager::OnDestroy() {
    // Another instance going away must not clear the pointer to the registered one.
    if (_inst == this) {
        _inst = nullptr;
    }
}

void AdManager::Init() {
    if (_isInitComplete) {
        return;
    }
    // Set before the SDK starts, because its answer comes on a later frame and a second Init in
    // between must not start it again.
    _isInitComplete = true;
    const auto& deployment = platform::Current().deployment;
    _interstitial.unitId = deployment.Text("ad_unit_interstitial");
    _rewarded.unitId = deployment.Text("ad_unit_rewarded");
    _sdk->SetSdkKey(deployment.Text("ad_sdk_key"));
    _sdk->Initialize(Guard([this] { OnSdkInitialized(); }));
}

void AdManager::OnSdkInitialized() {
    _isSdkReady = true;
    // Callbacks go in before the load: the SDK skips unset ones, and a failed load would then
    // never be retried.
    _sdk->SetCallbacks(
        _interstitial.unitId,
        {.onLoaded = Guard([this] { OnLoaded(_interstitial); }),
         .onLoadFailed = Guard([this](int code) { OnLoadFailed(_interstitial, code, &AdManager::LoadInterstitial); }),
         .onDisplayFailed = Guard([this](int code) {
             Log::Info("Interstitial failed to display with error code: {}", code);
             EndInterstitial(false);
             LoadInterstitial();
         }),
         .onDisplayed = [] {},
         .onHidden = Guard([this] {
             // Showing used up the loaded ad, so the next one is requested as soon as this one has
             // been reported.
             EndInterstitial(true);
             LoadInterstitial();
         })});
    LoadInterstitial();
    _sdk->SetCallbacks(
        _rewarded.unitId,
        {.onLoaded = Guard([this] { OnLoaded(_rewarded); }),
         .onLoadFailed = Guard([this](int code) { OnLoadFailed(_rewarded, code, &AdManager::LoadRewardedAd); }),
         .onDisplayFailed = Guard([this](int) {
             EndRewardedVideo(false);
             LoadRewardedAd();
         }),
         .onDisplayed = [] {},
         .onHidden = Guard([this] {
             Log::Info("*** OnRewardedAdDismissedEvent");
             // True even when the player closed early; whether the reward was earned is in
             // _isRewardSuccess. The SDK reports a reward before it reports hiding, so the flag is
             // settled by now.
             EndRewardedVideo(true);
             LoadRewardedAd();
         }),
         .onRewardReceived = Guard([this] {
             Log::Info("*** OnRewardedAdReceivedRewardEvent");
             _isRewardSuccess = true;
         })});
    LoadRewardedAd();
}

void AdManager::OnLoaded(Kind& kind) {
    Log::Info("{}", kind.loadedText);
    // The next failure starts again from the shortest wait.
    kind.retryAttempt = 0;
}

void AdManager::OnLoadFailed(Kind& kind, int errorCode, void (AdManager::*load)()) {
    Log::Info("{}{}", kind.loadFailedText, errorCode);
    ++kind.retryAttempt;
    // The wait doubles with each failure: attempt 4 gives 16, attempt 5 gives 32, which is cut to
    // 30. Capping the exponent at 6 keeps the power small however long the failures go on.
    const float seconds =
        std::min(std::pow(2.0f, static_cast<float>(std::min(kind.retryAttempt, 6))), MAX_RETRY_SECONDS);
    StartRoutine(RetryLoad(seconds, load));
}

Routine AdManager::RetryLoad(float seconds, void (AdManager::*load)()) {
    // Real time, so a paused or slowed game does not hold back the reload.
    co_await UnscaledSeconds{seconds};
    (this->*load)();
}

// Any missing service means no, as do a paying player, an active subscription, too low a level or
// an install time outside the configured range.
bool AdManager::IsCanShowInterstitial() {
    const auto conf = DI::Get<conf::IConf>();
    const auto profile = DI::Get<profile::IProfile>();
    const auto progress = DI::Get<profile::IGameProgressManager>();
    if (!conf || !profile || !progress || profile->IsPayer()) {
        return false;
    }
    const auto offers = DI::Get<profile::IOfferManager>();
    if (!offers || !offers->IsCanShowAD()) {
        return false;
    }
    const auto purchases = DI::Get<iap::IPurchaseManager>();
    if (!purchases || purchases->IsAnySubscriptionActive()) {
        return false;
    }
    const auto& rules = conf->AD();
    if (!rules.IsActive() || progress->MaxOpenedLevelId() < rules.FromLevel()) {
        return false;
    }
    if (!rules.IsInRange(kvanalytics::KVAnalytics::Inst()->InstallTime())) {
        return false;
    }
    // The frequency comes with downloaded data, and a value below 1 would divide by nothing.
    const int frequency = rules.StartLevelFrequency();
    if (!Assert::Check(frequency >= 1, "AdManager.IsCanShowInterstitial: frequency {} is below 1", frequency)) {
        return false;
    }
    // With a frequency of 3, counts 0, 3, 6 and so on qualify. Zero passes as well, so whether
    // IncLevelStart is called before or after this question changes the answer.
    return _levelStartCount % frequency == 0 && _sdk->IsReady(_interstitial.unitId);
}

// Unlike interstitials, these have no frequency and no check for subscriptions; the profile's own
// ad state can forbid them.
bool AdManager::IsCanShowRewardedVideo() {
    const auto profile = DI::Get<profile::IProfile>();
    const auto offers = DI::Get<profile::IOfferManager>();
    const auto progress = DI::Get<profile::IGameProgressManager>();
    const auto conf = DI::Get<conf::IConf>();
    if (!profile || !offers || !progress || !conf || profile->IsPayer() || !profile->Ad().IsRewardVideoAvailable() ||
        !offers->IsCanShowAD()) {
        return false;
    }
    return progress->MaxOpenedLevelId() >= conf->AD().RewardedVideoFromLevel() && _sdk->IsReady(_rewarded.unitId);
}

bool AdManager::TryToShowInterstitial(std::string_view placement) {
    // Stored before the readiness check because a refused attempt is reported with its placement
    // too. It is a copy, since the view may be gone when the ad closes.
    _lastInterstitialPlacement = placement;
    if (!_isSdkReady || !_sdk->IsReady(_interstitial.unitId)) {
        // Listeners hear of the failure before the caller gets its false.
        EndInterstitial(false);
        return false;
    }
    if (const auto catcher = AdCatcher()) {
        catcher->SendInterstitialPlayStarted(_lastInterstitialPlacement);
    }
    // Held until EndInterstitial, which runs when the ad is hidden or fails to display.
    SoundManager::LockMusic(std::string(LOCK));
    _sdk->Show(_interstitial.unitId, placement);
    return true;
}

bool AdManager::TryToShowRewardedVideo(std::string_view placement) {
    _lastRewardedVideoPlacement = placement;
    if (!_isSdkReady || !_sdk->IsReady(_rewarded.unitId)) {
        EndRewardedVideo(false);
        return false;
    }
    if (const auto catcher = AdCatcher()) {
        catcher->SendRewardedVideoPlayStarted(_lastRewardedVideoPlacement);
    }
    SoundManager::LockMusic(std::string(LOCK));
    // Cleared for each video, so a reward from the one before cannot count for this one.
    _isRewardSuccess = false;
    _sdk->Show(_rewarded.unitId, placement);
    return true;
}

void AdManager::EndInterstitial(bool isSuccess) {
    if (const auto catcher = AdCatcher()) {
        if (isSuccess) {
            catcher->SendInterstitial();
        }
        catcher->SendInterstitialPlayComplete(_lastInterstitialPlacement, isSuccess ? "watched" : "fail");
    }
    SoundManager::UnLockMusic(std::string(LOCK));
    // Raised last, so listeners run after the report is sent and the music lock is released.
    _onInsterstitialComplete.Raise(isSuccess);
}

void AdManager::EndRewardedVideo(bool isSuccess) {
    if (const auto catcher = AdCatcher()) {
        if (isSuccess) {
            catcher->SendRewardVideo();
        }
        // Not shown is "fail", shown with the reward received is "watched", and closed before that
        // is "cancel".
        catcher->SendRewardedVideoPlayComplete(_lastRewardedVideoPlacement, !isSuccess         ? "fail"
                                                                            : _isRewardSuccess ? "watched"
                                                                                               : "cancel");
    }
    SoundManager::UnLockMusic(std::string(LOCK));
    _onRewardedVideoComplete.Raise(isSuccess);
}

}  // namespace ottra::ad
