#pragma once

#include <cstdint>
#include <memory>

#include "base/Lifetime.h"
#include "profile/nodes/EconomyNodes.h"
#include "profile/nodes/HistoryNodes.h"
#include "profile/nodes/LegacyNodes.h"
#include "profile/nodes/ProgressNodes.h"

namespace ottra::conf {
class Conf;
}

namespace ottra::profile {

/// Everything that the game remembers of a player. To change it, ask `ProfileManager` for a transaction.
class Profile final : public ProfileSerialize, public Lifetime {
public:
    /// A new player, as of this moment and this version of the game.
    explicit Profile(std::shared_ptr<const conf::Conf> conf);

    /// Counts the transactions; the backend tells copies apart by it.
    std::uint64_t Revision() const { return _revision.Value(); }
    void SetRevision(std::uint64_t revision) { _revision.SetValue(revision); }

    /// Once set, the game starts on the map instead of in the first level.
    bool IsShowIntro() const { return _isShowIntro.Value(); }
    /// The consent popup has been answered.
    bool IsShowGDPR() const { return _isShowGDPR.Value(); }
    bool IsRestored() const { return _isRestored.Value(); }
    bool IsRestoredGold() const { return _isRestoredGold.Value(); }
    /// Has bought something in the store.
    bool IsPayer() const { return _isPayer.Value(); }

    const VirtualGoodsProfile& VirtualGoods() const { return _virtualGoods; }
    const FacebookProfile& Facebook() const { return _facebook; }
    const ProfileTutorial& Tutorial() const { return _tutorial; }
    const DifficultyProfile& Difficulty() const { return _difficulty; }
    const profile::MuseumProfile& MuseumProfile() const { return _museum; }
    const GoldenCardsProfile& GoldenCards() const { return _goldenCards; }
    const HarvestingProfile& Harvesting() const { return _harvesting; }
    const WheelsProfile& Wheels() const { return _wheels; }
    const AdProfile& Ad() const { return _ad; }
    const SessionProfile& Session() const { return _sessionProfile; }
    const SubscriptionProfile& Subscription() const { return _subscription; }
    const OfferProfile& Offer() const { return _offer; }
    const GameProgressProfile& GameProgress() const { return _gameProgressProfile; }
    const AddCardsDifficultyProfile& AddCardsDifficulty() const { return _addCardsDifficulty; }
    const GameLogProfile& GameLog() const { return _gameLog; }

private:
    friend class ProfileWritable;

    void OnDeserializeComplete() override;
    void CheckFirstVersion();
    void MigrateLevelProgress();

    std::shared_ptr<const conf::Conf> _conf;

    ObfusULong& _revision = Ins<ObfusULong>("_revision");
    ObfusBool& _isShowIntro = Ins<ObfusBool>("_isShowIntro");
    ObfusBool& _isShowGDPR = Ins<ObfusBool>("_isShowGDPR");
    ObfusBool& _isRestored = Ins<ObfusBool>("_isRestored");
    ObfusBool& _isRestoredGold = Ins<ObfusBool>("_isRestoredGold");
    ObfusBool& _isProgressMigrated = Ins<ObfusBool>("_isGameMigratedFromLevelProgressToGameProgress");
    ObfusBool& _isGameLogVersionChecked = Ins<ObfusBool>("_isGameLogVersionChecked");
    ObfusBool& _isPayer = Ins<ObfusBool>("_isPayer");

    VirtualGoodsProfile& _virtualGoods;
    LevelsProgressProfile& _levelProgress;
    FacebookProfile& _facebook;
    ProfileTutorial& _tutorial;
    DifficultyProfile& _difficulty;
    [[maybe_unused]] ChaptersProfile& _chapters;  ///< Only carried from file to file.
    profile::MuseumProfile& _museum;
    GoldenCardsProfile& _goldenCards;
    HarvestingProfile& _harvesting;
    WheelsProfile& _wheels;
    AdProfile& _ad;
    SessionProfile& _sessionProfile;
    SubscriptionProfile& _subscription;
    OfferProfile& _offer;
    GameProgressProfile& _gameProgressProfile;
    AddCardsDifficultyProfile& _addCardsDifficulty;
    GameLogProfile& _gameLog;
};

using IProfile = const Profile;
using IProfileInternal = Profile;

}  // namespace ottra::profile
