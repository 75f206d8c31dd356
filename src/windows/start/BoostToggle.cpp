/*
 * Keeps one boost button on the start popup in step with the player's stock of that boost and with
 * whether it is chosen. OnStart decides if the boost is offered and subscribes to the stock
 * counter; from then on stock changes and taps both end in Refresh, which draws the button. A tap
 * flips the choice while there is stock, and otherwise opens BuyBoostWindow, whose BUY answer
 * leads to Buy.
 */
#include "windows/start/BoostToggle.h"

#include <string>

#include "analytics/IAnalyticsPurchaseCatcher.h"
#include "engine/draw/Image.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "ui/buttons/QMButtonCompanions.h"
#include "windows/start/BuyBoostWindow.h"

namespace ottra::windows {

void StartLevelWindowWithBoosts_Base::Describe(Schema<StartLevelWindowWithBoosts_Base>& schema) {
    schema.Required("selfImage", &StartLevelWindowWithBoosts_Base::_selfImage);
    schema.Required("blueSprite", &StartLevelWindowWithBoosts_Base::_blueSprite);
    schema.Required("greenSprite", &StartLevelWindowWithBoosts_Base::_greenSprite);
    schema.Required("blueDownSprite", &StartLevelWindowWithBoosts_Base::_blueDownSprite);
    schema.Required("greenDownSprite", &StartLevelWindowWithBoosts_Base::_greenDownSprite);
    schema.Required("doneIcon", &StartLevelWindowWithBoosts_Base::_doneIcon);
    schema.Required("boostCountIcon", &StartLevelWindowWithBoosts_Base::_boostCountIcon);
    schema.Required("boostsCount", &StartLevelWindowWithBoosts_Base::_boostsCount);
    schema.Required("buyBoost", &StartLevelWindowWithBoosts_Base::_buyBoost);
    schema.Required("activeBoost", &StartLevelWindowWithBoosts_Base::_activeBoost);
    schema.Required("unactiveBoost", &StartLevelWindowWithBoosts_Base::_unactiveBoost);
    schema.Handler("OnClickMe", &StartLevelWindowWithBoosts_Base::OnClickMe);
}

// No value means that the boost is not offered, either because a manager is missing or because the
// configuration gives no cost. The cost depends on the highest level opened so far, not on the
// level about to start.
std::optional<int> StartLevelWindowWithBoosts_Base::Cost() const {
    if (!_conf || !_gameProgressManager) {
        return std::nullopt;
    }
    return _conf->Boosts().GetBoostCost(_gameProgressManager->MaxOpenedLevelId(), BoostType());
}

void StartLevelWindowWithBoosts_Base::OnStart() {
    const bool isOffered = Cost().has_value();
    _activeBoost->SetActive(isOffered);
    _unactiveBoost->SetActive(!isOffered);
    const IUpdatableValue<int>* counter = _virtualGoods ? _virtualGoods->GetBoost(BoostType()) : nullptr;
    if (!isOffered || counter == nullptr) {
        _isSelected = false;
        return;
    }
    // The subscription covers later changes, such as a bought pack; the direct Refresh below draws
    // the stock as it stands now.
    counter->OnUpdate().Subscribe(this, [this](int count) { Refresh(count); });
    Refresh(counter->Value());
}

// Exactly one of three marks is on: the buy mark at a count of 0, the done icon when chosen, the
// count icon otherwise. Running out of stock also drops the choice, so an empty boost cannot stay
// selected.
void StartLevelWindowWithBoosts_Base::Refresh(int count) {
    _boostsCount->SetText(std::to_string(count));
    if (count == 0) {
        _isSelected = false;
    }
    _buyBoost->SetActive(count == 0);
    _doneIcon->SetActive(count != 0 && _isSelected);
    _boostCountIcon->SetActive(count != 0 && !_isSelected);

    const bool isGreen = count != 0 && _isSelected;
    _selfImage->SetSprite(isGreen ? _greenSprite : _blueSprite);
    // The button companion holds its own normal and pressed sprites, so it gets the same colour as
    // the image.
    if (const auto button = _selfImage->GetComponent<QMButtonChangeImage>()) {
        button->SetNormalSprite(isGreen ? _greenSprite : _blueSprite);
        button->SetDownSprite(isGreen ? _greenDownSprite : _blueDownSprite);
    }
}

void StartLevelWindowWithBoosts_Base::OnClickMe() {
    const IUpdatableValue<int>* counter = _virtualGoods ? _virtualGoods->GetBoost(BoostType()) : nullptr;
    const int count = counter != nullptr ? counter->Value() : 0;
    // With a stock of 2, a tap chooses the boost and the next one puts it back; the count stays 2
    // throughout. With 0 the tap falls through to the offer, which needs a cost.
    if (_isSelected || count >= 1) {
        _isSelected = !_isSelected;
        Refresh(count);
        return;
    }
    if (const std::optional<int> cost = Cost()) {
        BuyBoostWindow::Create(BoostType(), *cost, Guard([this](BuyBoostWindow::eResult result) {
                                   if (result == BuyBoostWindow::eResult::BUY) {
                                       Buy();
                                   }
                               }));
    }
}

void StartLevelWindowWithBoosts_Base::Buy() {
    // The cost is worked out again here, not carried over from the popup's answer.
    const std::optional<int> cost = Cost();
    if (!cost || !_coinsManager) {
        return;
    }
    _coinsManager->CoinsTryDecAndOpenTransaction(
        *cost, profile::eConsDecCategory::ENTRY_BOOSTS,
        [this, cost = *cost](const profile::IProfileWritable& profile) {
            // Set before the stock grows, so that a Refresh caused by the increase, say from 0 to
            // 3, already draws the boost as chosen. Choice, stock and analytics all sit in this
            // callback, so none of them happens unless the coins manager runs it.
            _isSelected = true;
            profile::IVirtualGoodsManagerWritable goods = _virtualGoods->GetWritable(profile);
            if (auto* counter = goods.GetBoost(BoostType())) {
                counter->Increase(BOOSTS_COUNT);
            }
            if (const auto purchases = DI::Get<analytics::IAnalyticsPurchaseCatcher>()) {
                purchases->SendBuyBooster(_gameProgressManager->CurrentLevel().LevelId(), ToString(BoostType()), cost,
                                          BOOSTS_COUNT);
            }
        },
        true);
}

}  // namespace ottra::windows
