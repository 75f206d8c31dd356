#pragma once

#include <functional>
#include <vector>

#include "base/Ref.h"
#include "shop/IPurchaseManager.h"
#include "windows/wheel/WheelReward.h"

namespace ottra::managers {

/// Sells one more spin of the fortune wheel for real money.
class ISpinWheelManager {
public:
    virtual ~ISpinWheelManager() = default;

    /// Grants the bought spin.
    virtual Ref<iap::IPurchaseWorker> Worker() = 0;
    /// Offers the paid wheel of the level; `clbk` gets every reward won, none when nothing was bought or the store
    /// does not sell the spin now. The rewards are the caller's to grant.
    virtual void BuySpin(int levelId, std::function<void(std::vector<windows::WheelReward>)> clbk) = 0;
};

}  // namespace ottra::managers
