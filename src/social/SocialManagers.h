#pragma once

#include <optional>

#include "base/Lifetime.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "core/SceneSingleton.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/OfferManager.h"
#include "shop/IShopManager.h"
#include "social/ISocialManagers.h"

namespace ottra::managers {

/// Opens the running offer's popup by itself: at the first map entry of a run while an offer runs, after so many
/// lost levels in a row, and once when the offer's level is reached. Its counters restart with the process.
class OfferPopupManager final : public SceneSingleton<OfferPopupManager>, public IOfferPopupManager {
public:
    void Init() override {}
    void EnterToLevel(int) override {}
    void CompleteLevel(bool isWin) override;
    void LvlClickReplay(Callback clbk) override;
    void EnterToMap() override;
    void TryShowOnMap(Callback clbk) override;
    void TryShowOnMapAfterCompleteLevel(int maxOpenedLevelId, Callback clbk) override;

private:
    bool IsActive() { return _offerManager && _offerManager->IsOfferActive(); }
    /// Opens the popup after enough lost levels; else runs `clbk`.
    void TryFailRule(Callback clbk);
    void Open(Callback clbk);

    int _mapEnterCounter = 0;
    int _failLevelCounter = 0;
    std::optional<profile::eOfferType> _lastShownOffer;
    DIVar<profile::IOfferManager> _offerManager;
    DIVar<IShopManager> _shopManager;
};

class GameRewardManager final : public IGameRewardManager, public Lifetime {
public:
    bool HasReward() const override { return _reward.has_value(); }
    void Clear() override { _reward.reset(); }
    void MakeReward(int coins, int pearls) override { _reward = sGameReward{coins, pearls}; }
    std::optional<sGameReward> GetReward() const override { return _reward; }

private:
    std::optional<sGameReward> _reward;
};

/// This game shares nothing; it keeps only the player's choice of the level-won popup.
class ShareManager final : public IShareManager, public Lifetime {
public:
    bool IsShareAvailable() const override { return false; }
    bool ShareLevelEnd() const override { return _shareLevelEnd; }
    void SetShareLevelEnd(bool value) override { _shareLevelEnd = value; }
    void ShareWin(int level, int stars, Callback clbk) override;
    void ShareChapter(int chapter, Callback clbk) override;

private:
    bool _shareLevelEnd = true;
};

/// Connecting grants the configured coins once for each profile. Nothing goes over the network.
class FacebookManager final : public IFacebookManager, public Lifetime {
public:
    static constexpr std::string_view AUTO_LOGIN_KEY = "FacebookAutoLogin";

    bool IsConnected() const override { return false; }
    bool IsRewardReceived() const override { return _profile->Facebook().ReceivedConnectionReward(); }
    void LogIn(std::function<void(bool)> clbk) override;
    void LogOut() override;
    void GetProfilePicture(std::function<void(const SpritePtr&)> /*clbk*/) override {}
    const Event<>& OnConnected() const override { return _onConnected; }

private:
    DIVar<profile::ICoinsManagerWritable> _coinsManager;
    DIVar<conf::IConf> _config;
    DIVar<profile::IProfileManager> _profileManager;
    DIVar<profile::IProfile> _profile;
    Event<> _onConnected;
};

}  // namespace ottra::managers
