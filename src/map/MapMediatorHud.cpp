/*
 * Answers taps on the map's buttons, mostly by opening a window or the shop and leaving the rest
 * to it. Only the museum harvest changes the profile here: it locks the coin counter, books the
 * gold in a save transaction, and then lets the coins fly, which unlocks the counter. Each way out
 * after the lock must release it, or the counter would stay frozen.
 */
#include "map/CoinsPanel.h"
#include "map/MapMediator.h"
#include "ui/sound/SoundManager.h"
#include "windows/shopwindows/ShopWindows.h"
#include "windows/story/StorylineWindow.h"
#include "windows/system/MenuWindow.h"
#include "windows/system/SettingsWindow.h"
#include "windows/system/SocialWindows.h"

// What the map's buttons do.

namespace ottra::map {

void MapMediator::OnMenuBtnClick() {
    windows::MenuWindow::Create(Guard([this](windows::MenuWindow::eResult result) {
        if (result == windows::MenuWindow::eResult::SHOP) {
            _shopManager->BuyMoney(nullptr);
        } else if (result == windows::MenuWindow::eResult::SETTINGS) {
            windows::SettingsWindow::Create([](windows::SettingsWindow::eResult) {});
        }
    }));
}

void MapMediator::OnMuseumHarvestBtnClick() {
    if (!_harvestingManager->IsCanHarvest()) {
        return;
    }
    // The counter stays at the old gold until the coins have flown into it.
    const Ref<CoinsPanel> panel = CoinsPanel::Inst();
    if (panel) {
        panel->LockUpdate(HARVESTING);
    }
    // Both numbers are read before the harvest is booked: with 500 coins and a harvest of 40, the
    // animation gets 500 and 40.
    const int before = _coinsManager->Coins().Value();
    const int harvest = _harvestingManager->CalcCoins();
    {
        profile::IProfileTransaction transaction = _profileManager->CreateSaveTransaction(true);
        if (!transaction) {
            // Nothing was paid, so no coins fly.
            if (panel) {
                panel->UnlockUpdate(HARVESTING);
            }
            return;
        }
        // The transaction closes with this block, before the animation starts.
        _harvestingManager->GetWritable(transaction)->Harvest();
    }
    if (panel) {
        // Without a harvest button in the scene the coins start from the default position.
        const Vec2 from = _harvestBtn ? _harvestBtn->GetTransform().Position() : Vec2();
        panel->AnimateAddingCoinsAndUnlockUpdate(HARVESTING, before, harvest, from);
    }
    SoundManager::PlaySound("HarvestDisappear");
}

void MapMediator::OnFacebookBtnClick() {
    windows::FacebookConnectWindow::Create([](windows::FacebookConnectWindow::eResult) {});
}

void MapMediator::OnFreeCoinsBtnClick() {
    windows::RewardedVideoWindow::OfferCoins();
}

void MapMediator::OnStorylineBtnClick() {
    windows::StorylineWindow::Create(nullptr);
}

}  // namespace ottra::map
