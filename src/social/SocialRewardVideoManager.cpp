/*
 * Keeps a rewarded video prepared: a coroutine started at construction asks the host until it
 * succeeds, and a finished show starts it again.
 */
#include "social/SocialRewardVideoManager.h"

#include <algorithm>
#include <utility>

namespace ottra::ad {

SocialRewardVideoManager::SocialRewardVideoManager(ICoroutineManager coroutineManager,
                                                   std::shared_ptr<IRewardVideoHost> host)
    : _coroutineManager(std::move(coroutineManager)), _host(std::move(host)) {
    _coroutineManager.StartCoroutine(Prepare());
}

Routine SocialRewardVideoManager::Prepare() {
    float wait = 1;
    _isCanShowRewardVideo = false;
    while (true) {
        // Shared with the callback, so the host may answer during the call or frames later.
        auto isComplete = std::make_shared<bool>(false);
        _host->PrepareRewardVideo(Guard([this, isComplete](bool isSuccess) {
            _isCanShowRewardVideo = isSuccess;
            *isComplete = true;
        }));
        co_await Until{[isComplete] { return *isComplete; }};
        if (_isCanShowRewardVideo) {
            co_return;
        }
        co_await Seconds{wait};
        wait = std::min(wait + 1, MAX_WAIT_SECONDS);
    }
}

void SocialRewardVideoManager::ShowRewardVideo(dOnShowVideoComplete onShowVideoComplete) {
    _host->ShowRewardVideo(Guard([this, onShowVideoComplete = std::move(onShowVideoComplete)](bool isSuccess) {
        // The flag is true only once a preparation has succeeded, so a show that ends while
        // Prepare is still retrying does not start a second loop beside it.
        if (_isCanShowRewardVideo) {
            _coroutineManager.StartCoroutine(Prepare());
        }
        if (onShowVideoComplete) {
            onShowVideoComplete(isSuccess);
        }
    }));
}

}  // namespace ottra::ad
