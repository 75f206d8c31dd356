#pragma once

#include <string_view>

#include "base/Lifetime.h"
#include "core/DI.h"
#include "profile/ProfileManager.h"
#include "profile/managers/IGameProgressManager.h"
#include "shop/IPurchaseManager.h"
#include "social/ISpinWheelManager.h"
#include "windows/shopitems/IShopManager.h"
#include "windows/wheel/WheelWindows.h"

namespace ottra::managers {

/// Sells one more spin of the wheel after the free one, and grants it: the waiting paid wheel spins once the store
/// confirms. A spin that the store reports with no wheel waiting, such as one left over from an earlier run, gets a
/// wheel of its own.
class SpinWheelManager final : public ISpinWheelManager, public iap::IPurchaseWorker, public Lifetime {
public:
    static constexpr std::string_view LOCK = "SPIN_WHEEL_LOCK";
    static constexpr std::string_view WHEEL_ITEM = "wheel";

    Ref<iap::IPurchaseWorker> Worker() override { return this; }
    void BuySpin(int levelId, std::function<void(std::vector<windows::WheelReward>)> clbk) override;

    bool Purchase(const iap::IPurchaseProduct& product) override;
    void Fail(const iap::IPurchaseProduct& /*product*/, iap::ePurchaseFailReason /*reason*/) override {}

private:
    DIVar<profile::IProfileManager> _profileManager;
    DIVar<iap::IPurchaseManager> _purchaseManager;
    DIVar<profile::IGameProgressManager> _gameProgressManager;
    DIVar<windows::IShopManager> _shopItems;
    /// The paid wheel that waits for a bought spin.
    Ref<windows::IPurchaseWheelWindow> _window;
};

}  // namespace ottra::managers
