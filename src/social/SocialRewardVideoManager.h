#pragma once

#include <functional>
#include <memory>

#include "base/Lifetime.h"
#include "core/CoroutineManager.h"

namespace ottra::ad {

using dOnShowVideoComplete = std::function<void(bool isSuccess)>;

/// What a social network's page offers of rewarded videos.
class IRewardVideoHost {
public:
    virtual ~IRewardVideoHost() = default;

    virtual void PrepareRewardVideo(std::function<void(bool isSuccess)> clbk) = 0;
    virtual void ShowRewardVideo(std::function<void(bool isSuccess)> clbk) = 0;
};

class ISocialRewardVideoManager {
public:
    virtual ~ISocialRewardVideoManager() = default;

    virtual bool IsCanShowRewardVideo() const = 0;
    virtual void ShowRewardVideo(dOnShowVideoComplete onShowVideoComplete) = 0;
};

/// Rewarded videos of a game that runs on a social network's page. It asks the page to prepare one until it is
/// ready, pausing 1, 2, ... up to 10 seconds between attempts, and prepares the next after each show.
class SocialRewardVideoManager final : public ISocialRewardVideoManager, public Lifetime {
public:
    static constexpr float MAX_WAIT_SECONDS = 10;

    SocialRewardVideoManager(ICoroutineManager coroutineManager, std::shared_ptr<IRewardVideoHost> host);

    bool IsCanShowRewardVideo() const override { return _isCanShowRewardVideo; }
    void ShowRewardVideo(dOnShowVideoComplete onShowVideoComplete) override;

private:
    Routine Prepare();

    ICoroutineManager _coroutineManager;
    std::shared_ptr<IRewardVideoHost> _host;
    bool _isCanShowRewardVideo = false;
};

}  // namespace ottra::ad
