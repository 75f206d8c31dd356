#pragma once

#include "conf/Conf.h"
#include "engine/scene/Component.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/ModelEvents.h"
#include "profile/ConsDecCategory.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "profile/managers/MetaCoins.h"
#include "profile/managers/VirtualGoodsManager.h"

namespace ottra::game {

/// What the undo, the wild card and the extra cards share: a use takes one of the player's free units, or else is
/// bought with coins, and then runs its action on the model.
class InLevelPurchase : public Component {
public:
    /// What tells the three apart.
    struct Good {
        const IUpdatableValue<int>& (profile::IVirtualGoodsManager::*freeUnits)() const;
        IUpdatableValueWritable<int>& (profile::IVirtualGoodsManagerWritable::*writableFreeUnits)();
        int (conf::ConfLevel::*baseCost)() const;
        profile::eConsDecCategory category;
        void (profile::IMetaCoinsContainer::*spendRecord)(int count, int coins);
        bool isFreeUseSaved;
        bool isPriceRising;  ///< With each coin purchase in the level.
    };

protected:
    explicit InLevelPurchase(const Good& good) : _good(good) {}

    int FreeUnits() const { return ((*_virtualGoodsManager).*_good.freeUnits)().Value(); }
    /// The base price for the first coin purchase in the level, half as much again for the second, then double.
    int NextCost() const;
    /// Pays for one use and answers whether it was paid; without the coins the shop opens.
    bool Pay();
    const conf::ConfLevel& Level() const;

    /// Also told that the free units changed.
    virtual void RaiseUpdateState() = 0;
    /// Adds to the payment's transaction.
    virtual void OnPaid(const profile::IProfileWritable& /*transaction*/, bool /*isWithCoins*/) {}

    void OnStart() override;

    DIVar<model::IEventManager> _eventManager;
    DIVar<IViewModelWrapper> _viewModelWrapper;
    DIVar<profile::IProfileManager> _profileManager;
    DIVar<conf::IConf> _conf;
    DIVar<profile::IVirtualGoodsManager> _virtualGoodsManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<profile::ICoinsManagerWritable> _coinsManager;
    DIVar<profile::IMetaCoinsGlobalContainer> _metaCoinsGlobalContainer;

private:
    void Record(int coins) const;

    const Good& _good;
    int _buyCount = 0;
};

}  // namespace ottra::game
