/*
 * Sells a paid spin and performs it once the store confirms. The wheel opened by BuySpin leaves
 * its window in _window, where Purchase picks it up and spins it; the rewards then go to the
 * caller of BuySpin. When no window is held, Purchase opens a wheel and takes the rewards into the
 * profile itself.
 */
#include "shop/SpinWheelManager.h"

#include "ui/InputLock.h"

namespace ottra::managers {

void SpinWheelManager::BuySpin(int levelId, std::function<void(std::vector<windows::WheelReward>)> clbk) {
    using eResult = windows::PurchaseWheelWindow::eResult;
    const std::shared_ptr<windows::ShopItem> item = _shopItems->GetShopItem(WHEEL_ITEM);
    const std::optional<iap::Purchase> purchase =
        item ? std::optional(iap::Purchase(item->StoreId(), item->ProductType())) : std::nullopt;
    // Without a product to sell no wheel opens, and the caller is answered at once with an empty
    // list of rewards.
    if (!purchase || !_purchaseManager->IsPurchaseAvailable(*purchase)) {
        if (clbk) {
            clbk({});
        }
        return;
    }
    windows::PurchaseWheelWindow::Create(
        levelId, true,
        [this, purchase = *purchase, clbk = std::move(clbk)](Ref<windows::IPurchaseWheelWindow> window, eResult result,
                                                             std::vector<windows::WheelReward> rewards) {
            // Stored on every event of the wheel, so it is in place before Buy can lead to
            // Purchase.
            _window = window;
            if (result == eResult::CLOSE) {
                _window = nullptr;
                if (clbk) {
                    clbk(std::move(rewards));
                }
            } else if (result == eResult::SPIN) {
                // Locked before Buy, whose callback may run at once.
                InputLock::LockAll(LOCK, InputLock::eBackground::BACKGROUND_LOADING_ICON);
                _purchaseManager->Buy(purchase, [] { InputLock::UnLockAll(LOCK); });
            }
        });
}

bool SpinWheelManager::Purchase(const iap::IPurchaseProduct& /*product*/) {
    using eResult = windows::PurchaseWheelWindow::eResult;
    // Taking the window out of the field keeps one wheel from being spun again by the next
    // confirmed sale, unless it has reported another event since.
    if (const Ref<windows::IPurchaseWheelWindow> window = std::exchange(_window, nullptr)) {
        window->Spin();
        return true;
    }
    windows::PurchaseWheelWindow::Create(
        _gameProgressManager->CurrentLevel().LevelId() + 1, false,
        [this](Ref<windows::IPurchaseWheelWindow> window, eResult result, std::vector<windows::WheelReward> rewards) {
            // This wheel is already paid for, so it spins as soon as it opens.
            if (result == eResult::OPEN) {
                if (window) {
                    window->Spin();
                }
            } else if (result == eResult::CLOSE) {
                // One transaction covers all the rewards of the spin.
                if (const auto transaction = _profileManager->CreateSaveTransaction(true)) {
                    for (const windows::WheelReward& reward : rewards) {
                        reward.TakeReward(transaction);
                    }
                }
            }
        });
    return true;
}

}  // namespace ottra::managers
