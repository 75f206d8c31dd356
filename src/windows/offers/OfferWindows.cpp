/*
 * Runs the popups that sell timed offers and the subscription, and reports the player's choice
 * through a callback. Both offer windows share OfferPopup, which fills in the offer's texts,
 * follows its countdown and closes when the offer ends; the special one adds counts for its goods.
 * The subscription window fills shop tiles and a description with store prices, and may answer
 * more than once, since restoring leaves it open. Its carousel turns pages on a timer or by swipe,
 * with a lock so that fades never overlap.
 */
#include "windows/offers/OfferWindows.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "platform/Platform.h"
#include "profile/managers/OfferManager.h"
#include "shop/IPurchaseManager.h"
#include "ui/gestures/PointerControllers.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"
#include "ui/window/Window.h"
#include "windows/Popup.h"
#include "windows/ShopAccess.h"
#include "windows/shopitems/IShopManager.h"

namespace ottra::windows {
namespace {

/// Counts beside the goods' icons carry a small "x".
std::string SmallTimes(int count) {
    return ReplaceAll("<size=70%>x<size=100%>[c]", "[c]", std::to_string(count));
}

}  // namespace

// Timed offers

void OfferPopup::Describe(Schema<OfferPopup>& schema) {
    schema.Required("remainingTime", &OfferPopup::_remainingTime);
    schema.Required("discountText", &OfferPopup::_discountText);
    schema.Required("coinsText", &OfferPopup::_coinsText);
    schema.Required("costText", &OfferPopup::_costText);
    schema.Required("unDiscountText", &OfferPopup::_unDiscountText);
    schema.Handler("OnBuyClick", &OfferPopup::OnBuyClick);
    schema.Handler("OnCloseClick", &OfferPopup::OnCloseClick);
}

// Writes the old price in the store's own format by swapping the number inside the localized
// price. "$4.99" with the number "4.99" and an old price of 9.98 gives "$9.98". If the number
// can't be placed for certain, the result is the old price and the currency, as in "9.98 EUR".
std::string OfferPopup::UndiscountedPrice(const std::string& price, const std::string& number, float oldPrice,
                                          const std::string& currency) {
    const std::string old = fmt::format("{:.2f}", oldPrice);
    const std::size_t first = price.find(number);
    // The number must occur exactly once. "4,99 €" does not contain "4.99", so it takes the plain
    // form below. Searching on from first + 1 also finds overlapping repeats, and the empty test
    // is needed because an empty number would match at position 0.
    if (!number.empty() && first != std::string::npos && price.find(number, first + 1) == std::string::npos) {
        return price.substr(0, first) + old + price.substr(first + number.size());
    }
    return old + " " + currency;
}

// Looks up the current offer, subscribes to its changes and fills in the texts. The callback is
// stored first because the early exit already answers through it.
void OfferPopup::Open(std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>();
    const Ref<IShopManager> shop = DI::Get<IShopManager>();
    // An item can only come from both managers together, so past the check below offers is known
    // to be set.
    const std::shared_ptr<ShopItem> item = offers && shop ? shop->GetOffer(offers->OfferType()) : nullptr;
    if (!item) {
        // Nothing to sell: the popup leaves as its cross would.
        OnCloseClick();
        return;
    }
    offers->OnUpdateRemainingTime().Subscribe(this, [this] { ShowTime(); });
    // Shown at once, so the label does not keep its prefab text until the first update arrives.
    ShowTime();
    offers->OnOfferChangeState().Subscribe(this, [this] { OnOfferChange(); });

    _discountText->SetText(fmt::format("{}%", item->Discount()));
    // An offer without coins shows 0.
    _coinsText->SetText(BigNumberFormatter::Format(item->Count(eShopResource::COINS).value_or(0)));
    FillGoods(*item);

    if (const std::shared_ptr<iap::IPurchaseProduct> product = FindStoreProduct(item.get())) {
        const std::string price = product->LocalizedPriceString();
        _costText->SetText(price);
        const auto local = static_cast<float>(product->LocalizedPrice().ToDouble());
        // The store's price divided by PriceUse gives the factor that carries UnDiscountPriceUsd
        // over to the store's currency. A local price of 10 with PriceUse 5 gives 2, so an old
        // price of 9 becomes 18. A PriceUse of 0 would divide by zero, so the factor is then 1.
        const float rate = item->PriceUse() > 0 ? local / item->PriceUse() : 1.0f;
        // Without a stored old price the current local price stands in for it.
        const float oldPrice = item->UnDiscountPriceUsd() ? *item->UnDiscountPriceUsd() * rate : local;
        _unDiscountText->SetText(
            UndiscountedPrice(price, product->LocalizedPrice().ToString(), oldPrice, product->Currency()));
    } else {
        // With no store product there is no local price to scale, so the old price is left blank.
        _costText->SetText(PRICE_LOADING);
        _unDiscountText->SetText("");
    }
}

// The handlers hold a plain pointer to this popup, so they must be gone before it is. This also
// runs when Open left early, before subscribing.
void OfferPopup::OnDestroy() {
    if (const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>()) {
        offers->OnUpdateRemainingTime().Unsubscribe(this);
        offers->OnOfferChangeState().Unsubscribe(this);
    }
}

void OfferPopup::ShowTime() {
    if (const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>()) {
        _remainingTime->SetText(FormatCountdown(offers->RemainingTime(), eCountdown::HOURS));
    }
}

// Closes the popup when the offer runs out while it is open. Other state changes, with the offer
// still active, are ignored.
void OfferPopup::OnOfferChange() {
    const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>();
    if (offers && !offers->IsOfferActive()) {
        Answer(eResult::CLOSE);
    }
}

// A tap before the store is ready is dropped without using up the answer, so the popup stays open
// and the player can tap again.
void OfferPopup::OnBuyClick() {
    if (IsStoreReady()) {
        Answer(eResult::BUY);
    }
}

void OfferPopup::OnCloseClick() {
    Answer(eResult::CLOSE);
}

// The buy button, the cross and the offer's end all come through here, and the first one wins. If
// the offer runs out just after a buy tap, the late CLOSE is dropped.
void OfferPopup::Answer(eResult result) {
    if (std::exchange(_isCloseInProcess, true)) {
        return;
    }
    CloseAndAnswer(*this, _clbk, result);
}

void OfferWindow::Describe(Schema<OfferWindow>& schema) {
    schema.Inherit<OfferPopup>();
}

void OfferWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<OfferWindow>("OfferWindow", &OfferWindow::Init, std::move(clbk));
}

void SpecialOfferWindow::Describe(Schema<SpecialOfferWindow>& schema) {
    schema.Inherit<OfferPopup>();
    schema.Required("wildText", &SpecialOfferWindow::_wildText);
    schema.Required("addCardsText", &SpecialOfferWindow::_addCardsText);
    schema.Required("freeText", &SpecialOfferWindow::_freeText);
    schema.Required("undoText", &SpecialOfferWindow::_undoText);
}

void SpecialOfferWindow::Create(std::function<void(eResult)> clbk) {
    OpenPopup<SpecialOfferWindow>("SpecialOfferWindow", &SpecialOfferWindow::Init, std::move(clbk));
}

void SpecialOfferWindow::FillGoods(const ShopItem& item) {
    const std::pair<Ref<Label>, eShopResource> goods[] = {{_wildText, eShopResource::WILD},
                                                          {_addCardsText, eShopResource::ADD_5_CARDS},
                                                          {_freeText, eShopResource::FREE_ROUNDS},
                                                          {_undoText, eShopResource::UNDO}};
    for (const auto& [label, kind] : goods) {
        // A label whose resource is not part of the offer keeps the text from its prefab.
        if (const std::optional<int> count = item.Count(kind)) {
            label->SetText(SmallTimes(*count));
        }
    }
}

// The subscription

void SubscribeWindowItem::Describe(Schema<SubscribeWindowItem>& schema) {
    schema.Inherit<ShopWindowTile>();
    schema.Required("price", &SubscribeWindowItem::_price);
    schema.Required("discountPanel", &SubscribeWindowItem::_discountPanel);
    schema.Required("discountValue", &SubscribeWindowItem::_discountValue);
    schema.Field("price2", &SubscribeWindowItem::_price2);
}

// Three cases for the price: a loading text while the store isn't ready, the localized price once
// the product is found, and no change if the store is ready but lacks the product. The discount is
// shown in all three.
void SubscribeWindowItem::Show(const ShopItem& item) {
    if (!IsStoreReady()) {
        _price->SetText(PRICE_LOADING);
    } else if (const std::shared_ptr<iap::IPurchaseProduct> product = FindStoreProduct(&item)) {
        const std::string price = product->LocalizedPriceString();
        _price->SetText(price);
        if (_price2) {
            // The second text's string key is built from the object's name, so renaming the object
            // changes the key looked up: "month" leads to "WND_SSW_MONTH".
            std::string id = "WND_SSW_" + Name();
            // std::toupper is undefined for negative values other than EOF, which a plain char
            // could yield, hence the unsigned parameter.
            std::ranges::transform(id, id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            _price2->SetText(ReplaceAll(GetString(id), "[price]", price));
        }
    }
    ShowDiscount(item, _discountPanel, _discountValue, "WND_SSW_DISCOUNT", "[discount]");
}

void SubscribeWindowCarousel::Describe(Schema<SubscribeWindowCarousel>& schema) {
    schema.Required("tabs", &SubscribeWindowCarousel::_tabs);
    schema.Required("canvasGroup", &SubscribeWindowCarousel::_canvasGroup);
    schema.Field("swipeController", &SubscribeWindowCarousel::_swipeController);
}

void SubscribeWindowCarousel::OnWake() {
    // The swipe object is optional; without it the pages turn by the timer alone.
    if (const Ref<SwipeController> swipes =
            _swipeController ? _swipeController->GetComponent<SwipeController>() : Ref<SwipeController>()) {
        swipes->OnSwipe().Subscribe(this, [this](eSwipeDirection direction) { OnSwipe(direction); });
    }
    _alphaInterpolator = std::make_unique<CoroutineInterpolator>(this);
}

void SubscribeWindowCarousel::OnStart() {
    // A time of 0 shows the first tab without a fade, and the timer starts once that is done.
    StartRoutine(SwitchTo(0, 0, [this] { StartAutoSwitch(); }));
}

// A swipe to the right goes back a page and one to the left goes on; other directions do nothing.
// Each completed swipe restarts the timer, so the page just chosen stays for a full interval.
void SubscribeWindowCarousel::OnSwipe(eSwipeDirection direction) {
    if (direction == eSwipeDirection::RIGHT) {
        StartRoutine(SwitchTo(_currentTab - 1, FADE_TIME, [this] { StartAutoSwitch(); }));
    } else if (direction == eSwipeDirection::LEFT) {
        StartRoutine(SwitchTo(_currentTab + 1, FADE_TIME, [this] { StartAutoSwitch(); }));
    }
}

// Fades out for half the time, swaps the tab while nothing is visible and fades in for the other
// half. A call made during another switch, or with no tabs, returns at once and does not run
// `then`.
Routine SubscribeWindowCarousel::SwitchTo(int index, float time, std::function<void()> then) {
    if (_isLocked || _tabs.empty()) {
        co_return;
    }
    _isLocked = true;
    const Ref<CanvasGroup> group = _canvasGroup;
    const auto setAlpha = [group](float alpha) { group->SetAlpha(alpha); };
    if (time > 0) {
        co_await CoroutineInterpolator::InterpolateUnmanaged<float>(this, 1, 0, time / 2, setAlpha);
    }
    const int count = static_cast<int>(_tabs.size());
    // The pages wrap round: with three tabs, index 3 becomes 0 and -1 becomes 2.
    _currentTab = index < 0 ? count - 1 : (index >= count ? 0 : index);
    for (int i = 0; i < count; ++i) {
        _tabs[i]->SetActive(i == _currentTab);
    }
    if (time > 0) {
        co_await CoroutineInterpolator::InterpolateUnmanaged<float>(this, 0, 1, time / 2, setAlpha);
    } else {
        // With no fade the alpha is set outright, so the page is fully visible whatever the group
        // held before.
        group->SetAlpha(1);
    }
    // Unlocked before `then` runs, so that the follow-up may start another switch.
    _isLocked = false;
    if (then) {
        then();
    }
}

void SubscribeWindowCarousel::StartAutoSwitch() {
    // Ends the previous timer loop; otherwise each swipe would add another and the pages would
    // turn ever faster. This is reached from the tail of SwitchTo, which has nothing left to do
    // after `then`.
    StopAllRoutines();
    // A switch stopped halfway would never reach its own unlocking, and the carousel would then
    // refuse every later switch.
    _isLocked = false;
    StartRoutine(AutoSwitch());
}

Routine SubscribeWindowCarousel::AutoSwitch() {
    for (;;) {
        co_await Seconds{AUTO_SWITCH_TIME};
        // No follow-up is passed, as this loop carries on by itself. If a swipe is fading at that
        // moment, the call returns at once, and the swipe restarts the timer when it ends.
        co_await SwitchTo(_currentTab + 1, FADE_TIME, nullptr);
    }
}

void SubscribeWindow::Describe(Schema<SubscribeWindow>& schema) {
    schema.Required("windowItems", &SubscribeWindow::_windowItems);
    schema.Required("fullPanel", &SubscribeWindow::_fullPanel);
    schema.Required("reducedPanel", &SubscribeWindow::_reducedPanel);
    schema.Field("subscriptions", &SubscribeWindow::_subscriptions);
    schema.Field("subscriptionsOk", &SubscribeWindow::_subscriptionsOk);
    schema.Required("subscriptionDescription", &SubscribeWindow::_subscriptionDescription);
    schema.Handler("OnRestoreSubscriptionClick", &SubscribeWindow::OnRestoreSubscriptionClick);
    schema.Handler("OnCancelClick", &SubscribeWindow::OnCancelClick);
    schema.Handler("OnTermsOfServiceClick", &SubscribeWindow::OnTermsOfServiceClick);
    schema.Handler("OnPrivacyPolicyClick", &SubscribeWindow::OnPrivacyPolicyClick);
}

void SubscribeWindow::Create(dClbk clbk) {
    OpenPopup<SubscribeWindow>("SubscribeWindow", &SubscribeWindow::Init, std::move(clbk));
}

void SubscribeWindow::Init(dClbk clbk) {
    // The coins stay below the popup and take no taps there.
    _counters.emplace(SUBSCRIBE_MOVE_UP_LOCKER,
                      CounterLockers::Options{.coinsMoveUp = false, .lockCoinsClick = true, .pearlsMoveUp = {}});
    // Tied to the window's close event rather than to the buttons, so the counters are released
    // whichever way the window closes.
    GetComponent<Window>()->ev_OnWindowClose().Subscribe(this, [this] { _counters.reset(); });
    _clbk = std::move(clbk);
    FillShopTiles(_windowItems, [this](std::shared_ptr<ShopItem> tapped) { OnBuyClick(std::move(tapped)); });
    const Ref<IShopManager> shop = DI::Get<IShopManager>();
    _fullPanel->SetActive(false);
    _reducedPanel->SetActive(true);
    std::string description = _subscriptionDescription->Text();
    // The label's own text is the template: "[price1]" takes the price of the first entry in
    // _subscriptions, "[price2]" that of the second. The placeholders are gone once the text is
    // set, so this works only once per window.
    for (std::size_t i = 0; i < _subscriptions.size(); ++i) {
        // With no shop the item is null, and StorePriceText supplies the text for that case too.
        const std::shared_ptr<ShopItem> item = shop ? shop->GetShopItem(_subscriptions[i]) : nullptr;
        description = ReplaceAll(description, fmt::format("[price{}]", i + 1), StorePriceText(item.get()));
    }
    _subscriptionDescription->SetText(description);
}

// Closes without answering. Setting the flag makes any later tap on buy, restore or cancel do
// nothing.
void SubscribeWindow::Close() {
    _isClosed = true;
    CloseOwnWindow(*this);
}

// Closes first and answers afterwards, so the callback runs with the window already told to close.
// The flag is shared with OnCancelClick, and only the first of the two gets through.
void SubscribeWindow::OnBuyClick(std::shared_ptr<ShopItem> item) {
    if (std::exchange(_isClosed, true)) {
        return;
    }
    CloseOwnWindow(*this);
    Answer(eResult::BUY, std::move(item));
}

// Leaves the flag and the window as they are, so the player can still buy, cancel or restore
// again. The callback must therefore stay usable after this answer.
void SubscribeWindow::OnRestoreSubscriptionClick() {
    if (!_isClosed) {
        Answer(eResult::RESTORE_SUBSCRIPTION, nullptr);
    }
}

void SubscribeWindow::OnCancelClick() {
    if (std::exchange(_isClosed, true)) {
        return;
    }
    CloseOwnWindow(*this);
    Answer(eResult::CLOSE, nullptr);
}

void SubscribeWindow::OnTermsOfServiceClick() {
    // Without a configuration there is no address to open, and the tap has no effect.
    if (const Ref<conf::IConf> conf = DI::Get<conf::IConf>()) {
        platform::Current().OpenAddress(conf->Global().TermsURL());
    }
}

void SubscribeWindow::OnPrivacyPolicyClick() {
    if (const Ref<conf::IConf> conf = DI::Get<conf::IConf>()) {
        platform::Current().OpenAddress(conf->Global().PrivacyURL());
    }
}

// The callback also receives this window, which matters after a restore, when the window is still
// open. A missing callback is allowed.
void SubscribeWindow::Answer(eResult result, std::shared_ptr<ShopItem> item) {
    if (_clbk) {
        _clbk(result, std::move(item), Ref<ISubscribeWindow>(this));
    }
}

void SubscribeSuccessfullWindow::Describe(Schema<SubscribeSuccessfullWindow>& schema) {
    schema.Handler("OnOkClick", &SubscribeSuccessfullWindow::OnOkClick);
}

void SubscribeSuccessfullWindow::Create(std::function<void()> clbk) {
    OpenPopup<SubscribeSuccessfullWindow>("SubscribeSuccessfullWindow", &SubscribeSuccessfullWindow::Init,
                                          std::move(clbk));
}

void SubscribeSuccessfullWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk);
}

}  // namespace ottra::windows
