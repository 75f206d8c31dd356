#pragma once

#include <functional>
#include <memory>

#include "profile/Profile.h"

namespace ottra::profile {

/// The right to change the profile, which lasts as long as the transaction that gave it. A copy is the same right.
/// Using it afterwards throws; so don't keep the nodes that it hands out, either.
class ProfileWritable {
public:
    /// Whether the transaction is open.
    explicit operator bool() const { return _state && _state->profile; }

    bool IsShowIntro() const { return Root().IsShowIntro(); }
    void SetIsShowIntro(bool value) const { Root()._isShowIntro.SetValue(value); }
    bool IsShowGDPR() const { return Root().IsShowGDPR(); }
    void SetIsShowGDPR(bool value) const { Root()._isShowGDPR.SetValue(value); }
    bool IsRestored() const { return Root().IsRestored(); }
    void SetIsRestored(bool value) const { Root()._isRestored.SetValue(value); }
    bool IsRestoredGold() const { return Root().IsRestoredGold(); }
    void SetIsRestoredGold(bool value) const { Root()._isRestoredGold.SetValue(value); }
    bool IsPayer() const { return Root().IsPayer(); }
    void SetIsPayer(bool value) const { Root()._isPayer.SetValue(value); }

    VirtualGoodsProfile& VirtualGoods() const { return Root()._virtualGoods; }
    FacebookProfile& Facebook() const { return Root()._facebook; }
    ProfileTutorial& Tutorial() const { return Root()._tutorial; }
    DifficultyProfile& Difficulty() const { return Root()._difficulty; }
    profile::MuseumProfile& MuseumProfile() const { return Root()._museum; }
    GoldenCardsProfile& GoldenCards() const { return Root()._goldenCards; }
    HarvestingProfile& Harvesting() const { return Root()._harvesting; }
    WheelsProfile& Wheels() const { return Root()._wheels; }
    AdProfile& Ad() const { return Root()._ad; }
    SessionProfile& Session() const { return Root()._sessionProfile; }
    SubscriptionProfile& Subscription() const { return Root()._subscription; }
    OfferProfile& Offer() const { return Root()._offer; }
    GameProgressProfile& GameProgress() const { return Root()._gameProgressProfile; }
    AddCardsDifficultyProfile& AddCardsDifficulty() const { return Root()._addCardsDifficulty; }
    GameLogProfile& GameLog() const { return Root()._gameLog; }

protected:
    struct State {
        std::shared_ptr<Profile> profile;  ///< Null once the transaction has ended.
        std::function<void(bool isAbandoned)> onEnd;
    };

    std::shared_ptr<State> _state;

private:
    Profile& Root() const;
};

/// One change of the profile, ended by `Dispose` or by going out of scope:
///
///     if (const auto transaction = _profileManager->CreateSaveTransaction(true)) {
///         _coins->CoinsInc(100, transaction);
///     }
///
/// Changes show at once and are never rolled back. False when it was refused, and once it has ended.
class [[nodiscard]] ProfileTransaction final : public ProfileWritable {
public:
    ProfileTransaction() = default;
    ProfileTransaction(std::shared_ptr<Profile> profile, std::function<void(bool isAbandoned)> onEnd);
    ProfileTransaction(ProfileTransaction&&) noexcept = default;
    /// Disposes of the transaction held before.
    ProfileTransaction& operator=(ProfileTransaction&& other);
    ~ProfileTransaction();

    /// Ends it, and saves if it was opened to. Does nothing the second time.
    void Dispose() { End(false); }
    /// Ends it without saving, for work that was cut off halfway.
    void Abandon() { End(true); }

private:
    void End(bool isAbandoned);
};

using IProfileWritable = ProfileWritable;
using IProfileTransaction = ProfileTransaction;

}  // namespace ottra::profile
