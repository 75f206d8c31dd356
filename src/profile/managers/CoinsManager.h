#pragma once

#include <functional>
#include <utility>

#include "base/Event.h"
#include "base/Lifetime.h"
#include "base/Ref.h"
#include "core/DI.h"
#include "core/UpdatableValue.h"
#include "profile/ConsDecCategory.h"
#include "profile/ProfileManager.h"

namespace ottra::profile {

/// What happens when the player cannot pay. The shop implements it by opening.
class INoMoneyBehaviour {
public:
    virtual ~INoMoneyBehaviour() = default;

    virtual void BuyMoney() = 0;
};

/// The player's coins. The operations that open a transaction of their own do nothing while another is open.
class CoinsManager final : public Lifetime {
public:
    /// Adds the caller's own changes to a transaction.
    using OnOpenTransaction = std::function<void(const IProfileWritable& profile)>;

    CoinsManager();

    void SetNoMoneyBehaviour(Ref<INoMoneyBehaviour> behaviour) { _noMoneyBehaviour = std::move(behaviour); }

    const IUpdatableValue<int>& Coins() const { return _coins; }
    /// Raised after every payment, with its amount.
    const Event<int, eConsDecCategory>& OnConsDec() const { return _onConsDec; }

    void CoinsInc(int value, const IProfileWritable& profile);
    void CoinsIncAndOpenTransaction(bool isSaveProfile, int value,
                                    const OnOpenTransaction& onOpenTransaction = nullptr);

    /// Pays, or answers false and offers the shop.
    bool CoinsTryDec(int value, eConsDecCategory category, const IProfileWritable& profile);
    /// Pays and saves, together with whatever `onOpenTransaction` hands over for the price; or answers false.
    bool CoinsTryDecAndOpenTransaction(int value, eConsDecCategory category,
                                       const OnOpenTransaction& onOpenTransaction = nullptr,
                                       bool isUseNoMoneyBehaviour = true);

private:
    bool CanPay(int price, bool isUseNoMoneyBehaviour);
    bool IncInOwnTransaction(bool isSaveProfile, int value, const OnOpenTransaction& onOpenTransaction);

    DIVar<IProfileManager> _profileManager;
    UpdatableValueInt _coins;
    Ref<INoMoneyBehaviour> _noMoneyBehaviour;
    Event<int, eConsDecCategory> _onConsDec;
};

using ICoinsManager = const CoinsManager;
using ICoinsManagerWritable = CoinsManager;

}  // namespace ottra::profile
