#pragma once

#include <functional>
#include <optional>

#include "base/Event.h"
#include "engine/resources/Sprite.h"

namespace ottra::managers {

/// When the running timed offer's popup opens by itself. Each operation that takes a callback runs it exactly once:
/// at once when no popup opens, else when the popup has been answered.
class IOfferPopupManager {
public:
    using Callback = std::function<void()>;

    virtual ~IOfferPopupManager() = default;

    virtual void Init() = 0;
    virtual void EnterToLevel(int levelId) = 0;
    virtual void CompleteLevel(bool isWin) = 0;
    /// The player wants to play a lost level again.
    virtual void LvlClickReplay(Callback clbk) = 0;
    virtual void EnterToMap() = 0;
    virtual void TryShowOnMap(Callback clbk) = 0;
    virtual void TryShowOnMapAfterCompleteLevel(int maxOpenedLevelId, Callback clbk) = 0;
};

struct sGameReward {
    int Coins = 0;
    int Pearls = 0;
};

/// At most one pending reward of coins and pearls.
class IGameRewardManager {
public:
    virtual ~IGameRewardManager() = default;

    virtual bool HasReward() const = 0;
    virtual void Clear() = 0;
    /// Replaces any earlier one.
    virtual void MakeReward(int coins, int pearls) = 0;
    virtual std::optional<sGameReward> GetReward() const = 0;
};

/// Sharing a won level or a closed chapter. This game offers none.
class IShareManager {
public:
    using Callback = std::function<void()>;

    virtual ~IShareManager() = default;

    virtual bool IsShareAvailable() const = 0;
    /// The player's choice on the level-won popup.
    virtual bool ShareLevelEnd() const = 0;
    virtual void SetShareLevelEnd(bool value) = 0;
    /// The callbacks run only while sharing is available.
    virtual void ShareWin(int level, int stars, Callback clbk) = 0;
    virtual void ShareChapter(int chapter, Callback clbk) = 0;
};

/// Connecting a social account, which grants a one-time reward of coins. No network login takes place.
class IFacebookManager {
public:
    virtual ~IFacebookManager() = default;

    virtual bool IsConnected() const = 0;
    virtual bool IsRewardReceived() const = 0;
    /// `clbk` is told once whether it succeeded. May be null.
    virtual void LogIn(std::function<void(bool)> clbk) = 0;
    virtual void LogOut() = 0;
    /// The account's own picture. No account is ever connected here, so `clbk` never runs.
    virtual void GetProfilePicture(std::function<void(const SpritePtr& picture)> clbk) = 0;
    virtual const Event<>& OnConnected() const = 0;
};

}  // namespace ottra::managers
