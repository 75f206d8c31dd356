/*
 * Shows the map's adverts, rewards and timed offers as they become available, and passes presses
 * on to the shop. The components that show state read it once as they start or wake and again when
 * a manager raises an event, so nothing is polled here each frame. Managers reached through a null
 * check are optional, and without them a button stays hidden or a press does nothing.
 */
#include "map/MapHudButtons.h"

#include <fmt/format.h>

#include <string>

#include "ads/IAdManager.h"
#include "base/Text.h"
#include "conf/Conf.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"

namespace ottra::map {

void MapFreeCoinsBtn::Describe(Schema<MapFreeCoinsBtn>& schema) {
    schema.Required("button", &MapFreeCoinsBtn::_button);
    schema.Field("coins", &MapFreeCoinsBtn::_coins);
    schema.Handler("OnClickMe", &MapFreeCoinsBtn::OnClickMe);
}

void MapFreeCoinsBtn::OnClickMe() {
    if (_purchaseManager) {
        _purchaseManager->BuyMoney(nullptr);
    }
}

void MapCheatBtn::Describe(Schema<MapCheatBtn>& schema) {
    schema.Handler("OnClick", &MapCheatBtn::OnClick);
}

void MapFreeCoinsBtn::OnStart() {
    if (const Ref<ad::IAdManager> adverts = DI::Get<ad::IAdManager>()) {
        // Refreshes whether or not the advert was watched to its end, and asks the manager only
        // after the delay, not from within its own event.
        adverts->OnRewardedVideoComplete().Subscribe(this, [this](bool /*isWatched*/) {
            CoroutineInterpolator::TimerUnmanaged(this, AFTER_VIDEO_DELAY, [this] { Refresh(); });
        });
    }
    if (const Ref<conf::IConf> conf = DI::Get<conf::IConf>(); conf && _coins) {
        // A reward of 50 coins reads "+50" followed by the coin sprite.
        _coins->SetText(fmt::format("+{} <sprite name=Coin>", conf->AD().RewardVideoCoins()));
    }
    Refresh();
}

void MapFreeCoinsBtn::Refresh() {
    // Looked up anew at each refresh; with no advert manager the button is hidden.
    const Ref<ad::IAdManager> adverts = DI::Get<ad::IAdManager>();
    _button->SetActive(adverts && adverts->IsCanShowRewardedVideo());
}

void MainDoubleRewardsPanel::Describe(Schema<MainDoubleRewardsPanel>& schema) {
    schema.Required("panel", &MainDoubleRewardsPanel::_panel);
    schema.Required("text", &MainDoubleRewardsPanel::_text);
}

void MainDoubleRewardsPanel::OnStart() {
    _virtualGoodsManager->DoubleCredits().OnUpdate().Subscribe(this, [this](int left) { Apply(left); });
    // The subscription tells only of later updates, so the present value is applied by hand.
    Apply(_virtualGoodsManager->DoubleCredits().Value());
}

void MainDoubleRewardsPanel::Apply(int left) {
    _panel->SetActive(left > 0);
    // The text shows used rounds out of the total, and the total is worked out: 3 left and 2 used
    // give 2 for [x] and 5 for [y].
    const int used = _virtualGoodsManager->DoubleCreditsUsed().Value();
    const std::string text = ReplaceAll(GetString("MAIN_DOUBLE_ROUNDS"), "[x]", std::to_string(used));
    _text->SetText(ReplaceAll(text, "[y]", std::to_string(left + used)));
}

void OfferRewards::Describe(Schema<OfferRewards>& schema) {
    schema.Required("button", &OfferRewards::_button);
    schema.Required("remainingTime", &OfferRewards::_remainingTime);
    schema.Field("isLantreeOffer", &OfferRewards::_isLantreeOffer);
    schema.Handler("OnOfferClick", &OfferRewards::OnOfferClick);
}

void OfferRewards::OnWake() {
    // Nothing is subscribed in this case, so `ShowTime` and `ShowState` run only with a manager
    // and need no check.
    if (!_offerManager) {
        _button->SetActive(false);
        return;
    }
    _offerManager->OnUpdateRemainingTime().Subscribe(this, [this] { ShowTime(); });
    _offerManager->OnOfferChangeState().Subscribe(this, [this] { ShowState(); });
    ShowTime();
    ShowState();
}

void OfferRewards::ShowTime() {
    _remainingTime->SetText(FormatCountdown(_offerManager->RemainingTime(), eCountdown::HOURS));
}

void OfferRewards::ShowState() {
    const bool isLantree = _offerManager->OfferType() == profile::eOfferType::LANTREE_OFFER;
    // The flag has to match in both directions: an active offer of another type shows the button
    // whose flag is false and hides the lantern one.
    _button->SetActive(_offerManager->IsOfferActive() && isLantree == _isLantreeOffer);
}

void OfferRewards::OnOfferClick() {
    if (_shopManager) {
        _shopManager->OpenOfferWindow(nullptr);
    }
}

}  // namespace ottra::map
