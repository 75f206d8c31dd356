#include "windows/start/StartAdvert.h"

#include <memory>

#include "ads/IAdManager.h"
#include "core/DI.h"

namespace ottra::windows {
namespace {

constexpr auto PLACEMENT = "start_level";

}  // namespace

void StartLevelAfterAdvert(Component& popup, bool levelWillStart, std::function<void()> then) {
    const auto start = [then = std::move(then)] {
        if (const Ref<ad::IAdManager> ads = DI::Get<ad::IAdManager>()) {
            ads->IncLevelStart();
        }
        then();
    };
    const Ref<ad::IAdManager> ads = DI::Get<ad::IAdManager>();
    if (!ads || !ads->IsCanShowInterstitial() || !levelWillStart) {
        start();
        return;
    }
    // The manager answers through its event: at once when no advert is ready, else when the advert has gone.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = ads->OnInsterstitialComplete().Subscribe(&popup, [subscription, start](bool /*isShown*/) {
        subscription->Cancel();
        start();
    });
    ads->TryToShowInterstitial(PLACEMENT);
}

}  // namespace ottra::windows
