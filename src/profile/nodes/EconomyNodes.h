#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "conf/areas/Purchases.h"
#include "conf/areas/Services.h"
#include "model/special/Vocabulary.h"
#include "profile/nodes/ProfileSerialize.h"

// What the player owns, and what the economy remembers between launches. Times are UTC.

namespace ottra::profile {

/// Change these through `CoinsManager` and `VirtualGoodsManager`, which tell the counters on screen.
class VirtualGoodsProfile final : public ProfileSerialize {
public:
    explicit VirtualGoodsProfile(const conf::ConfDefaultVirtualGoods& start) : _start(start) {}

    int Gold() const { return _gold.Value(); }
    void SetGold(int value) { _gold.SetValue(value); }
    int Pearls() const { return _pearls.Value(); }
    void SetPearls(int value) { _pearls.SetValue(value); }
    int FreeUndo() const { return _freeUndo.Value(); }
    void SetFreeUndo(int value) { _freeUndo.SetValue(value); }
    int FreeWilds() const { return _freeWilds.Value(); }
    void SetFreeWilds(int value) { _freeWilds.SetValue(value); }
    int FreeCards() const { return _freeCards.Value(); }
    void SetFreeCards(int value) { _freeCards.SetValue(value); }
    int BoostCut() const { return _boostCut.Value(); }
    void SetBoostCut(int value) { _boostCut.SetValue(value); }
    int BoostWindMill() const { return _boostWindMill.Value(); }
    void SetBoostWindMill(int value) { _boostWindMill.SetValue(value); }
    int BoostWildCards() const { return _boostWildCards.Value(); }
    void SetBoostWildCards(int value) { _boostWildCards.SetValue(value); }
    int FreeRounds() const { return _freeRounds.Value(); }
    void SetFreeRounds(int value) { _freeRounds.SetValue(value); }
    int DoubleCredits() const { return _doubleCredits.Value(); }
    void SetDoubleCredits(int value) { _doubleCredits.SetValue(value); }
    int DoubleCreditsUsed() const { return _doubleCreditsUsed.Value(); }
    void SetDoubleCreditsUsed(int value) { _doubleCreditsUsed.SetValue(value); }

private:
    const conf::ConfDefaultVirtualGoods& _start;
    ObfusInt& _gold = Ins<ObfusInt>("_gold", _start.Gold());
    ObfusInt& _pearls = Ins<ObfusInt>("_pearls", _start.Pearls());
    ObfusInt& _freeUndo = Ins<ObfusInt>("_freeUndo", _start.FreeUndo());
    ObfusInt& _freeWilds = Ins<ObfusInt>("_freeWilds", _start.FreeWilds());
    ObfusInt& _freeCards = Ins<ObfusInt>("_freeCards", _start.FreeCards());
    ObfusInt& _boostCut = Ins<ObfusInt>("_boostCut", _start.BoostCut());
    ObfusInt& _boostWindMill = Ins<ObfusInt>("_boostWindMill", _start.BoostWindMill());
    ObfusInt& _boostWildCards = Ins<ObfusInt>("_boostWildCards", _start.BoostWildCards());
    ObfusInt& _freeRounds = Ins<ObfusInt>("_freeRounds", _start.FreeRonds());
    ObfusInt& _doubleCredits = Ins<ObfusInt>("_doubleCredits", _start.DoubleCredits());
    ObfusInt& _doubleCreditsUsed = Ins<ObfusInt>("_doubleCreditsUsed");
};

/// The golden cards kept for later levels.
class GoldenCardsProfile final : public ProfileSerialize {
public:
    /// In the order in which they were won.
    std::vector<model::eCardFace> Cards() const;
    void AddCard(model::eCardFace card);
    /// Removes the first card of that face, if there is one.
    void RemoveCard(model::eCardFace card);

    int LevelStartCount() const { return _levelStartCount.Value(); }
    void IncLevelStart() { Increase(_levelStartCount); }

private:
    ObfusArr<ObfusString>& _cards = Ins<ObfusArr<ObfusString>>("_cards");
    ObfusInt& _levelStartCount = Ins<ObfusInt>("_levelStartCount");
};

/// The timed offer; see `OfferManager`.
class OfferProfile final : public ProfileSerialize {
public:
    explicit OfferProfile(DateTime now) : _lifeToDt(Ins<ObfusTime>("_lifeToDt", now)) {}

    /// Some offer has ended, by running out or by being bought.
    bool IsWorked() const { return _isWorked.Value(); }
    void SetIsWorked(bool value) { _isWorked.SetValue(value); }
    /// The same, not counting the first offer.
    bool IsSpecialOfferWorked() const { return _isSpecialOfferWorked.Value(); }
    void SetIsSpecialOfferWorked(bool value) { _isSpecialOfferWorked.SetValue(value); }
    bool IsActive() const { return _isActive.Value(); }
    void SetIsActive(bool value) { _isActive.SetValue(value); }
    /// The planned end of the running or the last offer.
    DateTime LifeToDt() const { return _lifeToDt.Value(); }
    void SetLifeToDt(DateTime value) { _lifeToDt.SetValue(value); }
    /// The name of an `eOfferType`; empty until the first special offer.
    const std::string& OfferType() const { return _offerType.Value(); }
    void SetOfferType(std::string value) { _offerType.SetValue(std::move(value)); }

private:
    ObfusBool& _isWorked = Ins<ObfusBool>("_isWorked");
    ObfusBool& _isActive = Ins<ObfusBool>("_isActive");
    ObfusTime& _lifeToDt;
    ObfusString& _offerType = Ins<ObfusString>("_offerType");
    ObfusBool& _isSpecialOfferWorked = Ins<ObfusBool>("_isSpecialOfferWorked");
};

/// The subscription bought last, by the store's ids.
class SubscriptionProfile final : public ProfileSerialize {
public:
    const std::string& TransactionId() const { return _transactionId.Value(); }
    void SetTransactionId(std::string value) { _transactionId.SetValue(std::move(value)); }
    const std::string& PackageId() const { return _packageId.Value(); }
    void SetPackageId(std::string value) { _packageId.SetValue(std::move(value)); }
    bool IsActive() const { return _isActive.Value(); }
    void SetIsActive(bool value) { _isActive.SetValue(value); }

private:
    ObfusString& _transactionId = Ins<ObfusString>("_transactionId");
    ObfusString& _packageId = Ins<ObfusString>("_packageId");
    ObfusBool& _isActive = Ins<ObfusBool>("_isActive");
};

/// The fortune wheels already taken.
class WheelsProfile final : public ProfileSerialize {
public:
    bool IsWheelComplete(int wheelId) const { return _completedWheels.Contains(wheelId); }
    void CompleteWheel(int wheelId);

private:
    ObfusArr<ObfusInt>& _completedWheels = Ins<ObfusArr<ObfusInt>>("_completedWheels");
};

/// Rations the rewarded videos.
class AdProfile final : public ProfileSerialize {
public:
    explicit AdProfile(const conf::ConfAD& rules) : _rules(rules) {}

    bool IsRewardVideoAvailable() const;
    /// Books one as watched just now.
    void ShowRewardVideo();

private:
    const conf::ConfAD& _rules;
    ObfusArr<ObfusTime>& _lastVideosDate = Ins<ObfusArr<ObfusTime>>("_lastVideosDate");  ///< Newest first.
};

/// The one reward for connecting a social account.
class FacebookProfile final : public ProfileSerialize {
public:
    bool ReceivedConnectionReward() const { return _receivedReward.Value(); }
    void ReceiveReward() { _receivedReward.SetValue(true); }

private:
    ObfusBool& _receivedReward = Ins<ObfusBool>("_receivedReward");
};

/// The timers of the visitors' harvest.
class HarvestingProfile final : public ProfileSerialize {
public:
    static constexpr DateTime NEVER{DateTime::UNIX_EPOCH_TICKS};

    /// The start of the current period; `NEVER` until the harvest is switched on.
    DateTime Time() const { return _time.Value(); }
    void SetTime(DateTime value) { _time.SetValue(value); }
    /// The end of the bonus.
    DateTime BonusTime() const { return _bonusTime.Value(); }
    void SetBonusTime(DateTime value) { _bonusTime.SetValue(value); }

private:
    ObfusTime& _time = Ins<ObfusTime>("_time", NEVER);
    ObfusTime& _bonusTime = Ins<ObfusTime>("_bonusTime", NEVER);
};

class MuseumProfile final : public ProfileSerialize {
public:
    bool IsBought(std::string_view id) const { return _boughtItems.Contains(id); }
    void BuyItem(std::string id) { _boughtItems.Add(std::move(id)); }

    /// The popup of the first visit.
    bool IsFirstWindowShowed() const { return _isFirstWindowShowed.Value(); }
    void MarkFirstWindowAsShowed() { _isFirstWindowShowed.SetValue(true); }

private:
    ObfusArr<ObfusString>& _boughtItems = Ins<ObfusArr<ObfusString>>("_boughtItems");
    ObfusBool& _isFirstWindowShowed = Ins<ObfusBool>("_isFirstWindowShowed");
};

using IVirtualGoodsProfile = const VirtualGoodsProfile;
using IVirtualGoodsProfileWritable = VirtualGoodsProfile;
using IGoldenCardsProfile = const GoldenCardsProfile;
using IGoldenCardsProfileWritable = GoldenCardsProfile;
using IOfferProfile = const OfferProfile;
using IOfferProfileWritable = OfferProfile;
using ISubscriptionProfile = const SubscriptionProfile;
using ISubscriptionProfileWritable = SubscriptionProfile;
using IWheelsProfile = const WheelsProfile;
using IWheelsProfileWritable = WheelsProfile;
using IAdProfile = const AdProfile;
using IAdProfileWritable = AdProfile;
using IFacebookProfile = const FacebookProfile;
using IFacebookProfileWritable = FacebookProfile;
using IHarvestingProfile = const HarvestingProfile;
using IHarvestingProfileWritable = HarvestingProfile;
using IMuseumProfile = const MuseumProfile;
using IMuseumProfileWritable = MuseumProfile;

}  // namespace ottra::profile
