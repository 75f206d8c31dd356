/*
 * Runs the shop popup with its tiles, the popup that shows what a purchase brought and the one
 * that pays coins for a video. On a refresh the shop looks up an item by each tile's name and
 * hands it to the tile with a callback; a tap sends that item back to the shop and on to the
 * opener. Offer changes, finished videos and the end of the show animation bring further
 * refreshes, which read the services anew. The popups report to their openers through the callback
 * given at creation.
 */
#include "windows/shopwindows/ShopWindows.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/IAdManager.h"
#include "base/Text.h"
#include "conf/Conf.h"
#include "core/DI.h"
#include "engine/draw/Image.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/resources/Resources.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"
#include "profile/ProfileManager.h"
#include "profile/managers/CoinsManager.h"
#include "profile/managers/OfferManager.h"
#include "shop/IPurchaseManager.h"
#include "shop/IShopManager.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "ui/strings/NumberFormat.h"
#include "ui/strings/StringManager.h"
#include "ui/window/Window.h"
#include "windows/Popup.h"
#include "windows/ShopAccess.h"
#include "windows/shopitems/IShopManager.h"

namespace ottra::windows {
namespace {

constexpr float PANE_SWITCH_TIME = 0.26f;
constexpr float FADE_TIME = 0.25f;
// Added to the fade time for each unit of a tile's time offset, so tiles with larger offsets
// finish later.
constexpr float FADE_STEP = 0.04f;
constexpr float AFTER_VIDEO_DELAY = 0.1f;
constexpr const char* FREE_COINS_PLACEMENT = "free_coins";

// An item that lists no coins is formatted as 0.
std::string Coins(const ShopItem& item) {
    return BigNumberFormatter::Format(item.Count(eShopResource::COINS).value_or(0));
}

// A count of 3 reads "x3"; a resource that the item doesn't list reads "x0".
std::string Times(const ShopItem& item, eShopResource kind) {
    return "x" + std::to_string(item.Count(kind).value_or(0));
}

/// The four goods of a pack beside its coins, into labels that may be absent.
void FillPackGoods(const ShopItem& item, const Ref<Label>& undo, const Ref<Label>& cards, const Ref<Label>& freeLvl,
                   const Ref<Label>& wild) {
    // The table points at the caller's label references, which need to live only as long as this
    // call.
    const std::pair<const Ref<Label>*, eShopResource> goods[] = {{&undo, eShopResource::UNDO},
                                                                 {&cards, eShopResource::ADD_5_CARDS},
                                                                 {&freeLvl, eShopResource::FREE_ROUNDS},
                                                                 {&wild, eShopResource::WILD}};
    for (const auto& [label, kind] : goods) {
        if (*label) {
            (*label)->SetText(Times(item, kind));
        }
    }
}

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool isShown) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(isShown);
    }
}

/// Subscriptions to it end with their owners, so a shop that outlives the adverts needs no check of its own.
Ref<ad::IAdManager> Adverts() {
    return DI::Get<ad::IAdManager>();
}

}  // namespace

// Tiles

void ShopWindowTile::Describe(Schema<ShopWindowTile>& schema) {
    schema.Required("name", &ShopWindowTile::_name);
    schema.Handler("OnBuyClick", &ShopWindowTile::OnBuyClick);
}

// Filling again replaces both the item and the callback. A null item makes later taps do nothing,
// but the labels keep their last text because Show is skipped.
void ShopWindowTile::Fill(std::shared_ptr<ShopItem> item, dOnShopItemBuy onBuy) {
    _item = std::move(item);
    _clbk = std::move(onBuy);
    if (_item) {
        Show(*_item);
    }
}

// The default rule; a tile that must answer taps before the store is ready overrides it.
bool ShopWindowTile::TakesTaps() const {
    return IsStoreReady();
}

void ShopWindowTile::OnBuyClick() {
    // Asks about readiness at the moment of the tap, so a tile filled before the store was ready
    // starts working without another fill.
    if (_item && _clbk && TakesTaps()) {
        _clbk(_item);
    }
}

void FillShopTiles(const std::vector<Ref<SceneObject>>& objects, const dOnShopItemBuy& onBuy) {
    const Ref<IShopManager> shop = DI::Get<IShopManager>();
    for (const Ref<SceneObject>& object : objects) {
        const Ref<IShopWindowItem> tile = object->GetComponent<IShopWindowItem>();
        // Objects without a tile component are passed over and keep their visibility.
        if (!tile) {
            continue;
        }
        std::shared_ptr<ShopItem> item = shop ? shop->GetShopItem(tile->Name()) : nullptr;
        // Must come before the move below, which empties the pointer. A tile without an item is
        // hidden, and it is still filled with null so that it drops the item of an earlier fill.
        object->SetActive(item != nullptr);
        tile->Fill(std::move(item), onBuy);
    }
}

void ShowDiscount(const ShopItem& item, const Ref<SceneObject>& panel, const Ref<Label>& value,
                  const std::string& textId, const std::string& placeholder) {
    // A discount of 30 puts "30" in place of the placeholder. Below 1 neither the panel nor its
    // text is touched, so the panel keeps the state it had.
    if (item.Discount() >= 1) {
        panel->SetActive(true);
        value->SetText(ReplaceAll(GetString(textId), placeholder, std::to_string(item.Discount())));
    }
}

void ShopWindowItemGold::Describe(Schema<ShopWindowItemGold>& schema) {
    schema.Inherit<ShopWindowTile>();
    schema.Required("goldAmount", &ShopWindowItemGold::_goldAmount);
    schema.Required("price", &ShopWindowItemGold::_price);
    schema.Required("discountPanel", &ShopWindowItemGold::_discountPanel);
    schema.Required("discountValue", &ShopWindowItemGold::_discountValue);
}

void ShopWindowItemGold::Show(const ShopItem& item) {
    _goldAmount->SetText(Coins(item));
    _price->SetText(StorePriceText(&item));
    ShowDiscount(item, _discountPanel, _discountValue, "WND_SW_DISCOUNT", "[count]");
}

void ShopWindowItemPack::Describe(Schema<ShopWindowItemPack>& schema) {
    schema.Inherit<ShopWindowTile>();
    schema.Required("coinsAmount", &ShopWindowItemPack::_coinsAmount);
    // The four goods labels are optional, and FillPackGoods skips those that a layout leaves out.
    schema.Field("undoAmount", &ShopWindowItemPack::_undoAmount);
    schema.Field("cardsAmount", &ShopWindowItemPack::_cardsAmount);
    schema.Field("freeLvlAmount", &ShopWindowItemPack::_freeLvlAmount);
    schema.Field("wildAmount", &ShopWindowItemPack::_wildAmount);
    schema.Required("price", &ShopWindowItemPack::_price);
}

void ShopWindowItemPack::Show(const ShopItem& item) {
    _coinsAmount->SetText(Coins(item));
    FillPackGoods(item, _undoAmount, _cardsAmount, _freeLvlAmount, _wildAmount);
    _price->SetText(StorePriceText(&item));
}

void ShopWindowItemFreeCoins::Describe(Schema<ShopWindowItemFreeCoins>& schema) {
    schema.Required("coinsValue", &ShopWindowItemFreeCoins::_coinsValue);
    schema.Handler("OnFreeCoinsClick", &ShopWindowItemFreeCoins::OnFreeCoinsClick);
}

// Inside this class the name hides the free function Coins, which formats an item's coins. Without
// a configuration the reward is 0.
int ShopWindowItemFreeCoins::Coins() const {
    const Ref<conf::IConf> conf = DI::Get<conf::IConf>();
    return conf ? conf->AD().RewardVideoCoins() : 0;
}

void ShopWindowItemFreeCoins::OnStart() {
    _coinsValue->SetText(fmt::format("+{}", Coins()));
}

void ShopWindowItemFreeCoins::OnFreeCoinsClick() {
    // The popup reads the reward again for itself, so the label on this tile has no part in what
    // is paid.
    RewardedVideoWindow::OfferCoins();
}

void ShopWindowOffer::Describe(Schema<ShopWindowOffer>& schema) {
    schema.Required("remainingTime", &ShopWindowOffer::_remainingTime);
    schema.Required("discountText", &ShopWindowOffer::_discountText);
}

void ShopWindowOffer::OnWake() {
    const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>();
    if (!offers) {
        return;
    }
    // Later updates change only the countdown; the discount is read once, on waking.
    offers->OnUpdateRemainingTime().Subscribe(this, [this] { ShowTime(); });
    // Fills the label at once, without waiting for the first update.
    ShowTime();
    std::shared_ptr<ShopItem> item;
    if (const Ref<IShopManager> shop = DI::Get<IShopManager>()) {
        item = shop->GetOffer(offers->OfferType());
    }
    // Without an item for the offer, the discount stays empty.
    _discountText->SetText(item ? fmt::format("{}%", item->Discount()) : "");
}

void ShopWindowOffer::ShowTime() {
    if (const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>()) {
        _remainingTime->SetText(FormatCountdown(offers->RemainingTime(), eCountdown::HOURS));
    }
}

void ShopWindowItemAnimation::Describe(Schema<ShopWindowItemAnimation>& schema) {
    schema.Field("timeOffset", &ShopWindowItemAnimation::_timeOffset);
}

void ShopWindowItemAnimation::OnWake() {
    // Has to be cached before the first fade, since Fade does nothing while the group is unset.
    _canvasGroup = GetComponent<CanvasGroup>();
}

void ShopWindowItemAnimation::OnStart() {
    FadeIn();
}

void ShopWindowItemAnimation::FadeIn() {
    Fade(0, 1);
}

void ShopWindowItemAnimation::FadeOut() {
    Fade(1, 0);
}

void ShopWindowItemAnimation::Fade(float from, float to) {
    if (!_canvasGroup) {
        return;
    }
    // The callback holds its own reference to the group and doesn't go through this component's
    // field.
    const Ref<CanvasGroup> group = _canvasGroup;
    // Sets the starting alpha right away, whatever the moment of the interpolator's first step.
    group->SetAlpha(from);
    // An offset of 0 fades in 0.25 seconds and an offset of 3 in 0.25 + 3 * 0.04 = 0.37 seconds.
    CoroutineInterpolator::InterpolateUnmanaged<float>(this, from, to, FADE_TIME + FADE_STEP * _timeOffset,
                                                       [group](float alpha) { group->SetAlpha(alpha); });
}

// The shop

void ShopWindow::Describe(Schema<ShopWindow>& schema) {
    schema.Required("defaultItems", &ShopWindow::_defaultItems);
    schema.Required("moreItems", &ShopWindow::_moreItems);
    schema.Required("windowItems", &ShopWindow::_windowItems);
    // From here on the fields are optional. The lists may be empty, and the single references are
    // tested for null before use.
    schema.Field("vipItems", &ShopWindow::_vipItems);
    schema.Field("lantreeOfferItems", &ShopWindow::_lantreeOfferItems);
    schema.Field("specialOfferItems", &ShopWindow::_specialOfferItems);
    schema.Field("freeCoinsItems", &ShopWindow::_freeCoinsItems);
    schema.Field("replaceItems", &ShopWindow::_replaceItems);
    schema.Field("freeCoinsPanel", &ShopWindow::_freeCoinsPanel);
    schema.Field("moreButton", &ShopWindow::_moreButton);
    schema.Handler("OnCancelClick", &ShopWindow::OnCancelClick);
    schema.Handler("OnMoreItemsClick", &ShopWindow::OnMoreItemsClick);
    schema.Handler("OnVipAccessClick", &ShopWindow::OnVipAccessClick);
    schema.Handler("OnOfferClick", &ShopWindow::OnOfferClick);
}

void ShopWindow::Create(dClbk clbk) {
    OpenPopup<ShopWindow>("ShopWindow", &ShopWindow::Init, std::move(clbk));
}

void ShopWindow::Init(dClbk clbk) {
    // The coins rise above the shop and take no taps there; the pearls stay below it.
    _counters.emplace(CURRENCY_PANEL_MOVE_UP_LOCKER,
                      CounterLockers::Options{.coinsMoveUp = true, .lockCoinsClick = true, .pearlsMoveUp = false});
    _clbk = std::move(clbk);
    const Ref<Window> window = GetComponent<Window>();
    // Dropping the counters ends their hold on the currency panel when the window closes, by
    // whichever way it is closed.
    window->ev_OnWindowClose().Subscribe(this, [this] { _counters.reset(); });
    window->ev_OnAnimComplate().Subscribe(this, [this](eWindowAnimationMode mode) {
        if (mode == eWindowAnimationMode::SHOW) {
            Refresh();
        }
    });
    // Fills the tiles at once, so the window doesn't animate in with unfilled ones; the handler
    // above repeats this when the animation ends.
    Refresh();
    if (const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>()) {
        offers->OnOfferChangeState().Subscribe(this, [this] { Refresh(); });
    }
    if (const Ref<ad::IAdManager> adverts = Adverts()) {
        // Whether the video was watched makes no difference here: the refresh only asks again if
        // another one can be shown.
        adverts->OnRewardedVideoComplete().Subscribe(this, [this](bool /*isWatched*/) {
            CoroutineInterpolator::TimerUnmanaged(this, AFTER_VIDEO_DELAY, [this] { Refresh(); });
        });
    }
}

void ShopWindow::Refresh() {
    // Goes first, because it switches tiles on and off by their items alone. The steps below then
    // override that visibility, and the last loop reads the items set here.
    FillShopTiles(_windowItems, [this](std::shared_ptr<ShopItem> tapped) { OnBuyClick(std::move(tapped)); });

    const Ref<iap::IPurchaseManager> store = DI::Get<iap::IPurchaseManager>();
    const Ref<managers::ISubscriptionManager> subscriptions = DI::Get<managers::ISubscriptionManager>();
    // The subscription tile needs a player without an active subscription who has reached the
    // level and can buy one. A missing store counts as no active subscription, while a missing
    // subscription manager hides the tile.
    const bool vip = !(store && store->IsAnySubscriptionActive()) && subscriptions &&
                     subscriptions->IsSubscriptionLevelReached() && subscriptions->IsCanBuySubscription();
    const Ref<profile::IOfferManager> offers = DI::Get<profile::IOfferManager>();
    // Without an active offer isLantree is false as well, so the special offer's items must test
    // the offer flag too.
    const bool offer = offers && offers->IsOfferActive();
    const bool isLantree = offer && offers->OfferType() == profile::eOfferType::LANTREE_OFFER;
    const Ref<ad::IAdManager> adverts = Adverts();
    const bool free = adverts && adverts->IsCanShowRewardedVideo();

    if (_freeCoinsPanel) {
        _freeCoinsPanel->SetActive(false);
    }
    ShowAll(_freeCoinsItems, free);
    ShowAll(_vipItems, vip);
    ShowAll(_lantreeOfferItems, offer && isLantree);
    ShowAll(_specialOfferItems, offer && !isLantree);
    // Each special tile on show takes the place of one ordinary tile from the front of the replace
    // list. With the subscription and the free coins on and no offer, the sum is 2: entries 0 and
    // 1 hide, and entries from 2 on may show.
    const int special = int{vip} + int{offer} + int{free};
    for (std::size_t j = 0; j < _replaceItems.size(); ++j) {
        const Ref<IShopWindowItem> tile = _replaceItems[j]->GetComponent<IShopWindowItem>();
        // An object that isn't a tile has no item to lack, so only its position decides. A tile
        // without an item stays hidden even when its place is free.
        const bool hasItem = !tile || tile->Item();
        _replaceItems[j]->SetActive(static_cast<int>(j) >= special && hasItem);
    }
}

// Leaves the window open and sets no flag, so the opener may hear of several purchases before the
// one CLOSE answer.
void ShopWindow::OnBuyClick(std::shared_ptr<ShopItem> item) {
    if (_clbk && item) {
        _clbk(eResult::BUY, std::move(item));
    }
}

void ShopWindow::OnCancelClick() {
    if (_isClosed) {
        return;
    }
    // Set before answering, so a second tap on cancel can't reach the callback again.
    _isClosed = true;
    CloseAndAnswer(*this, _clbk, eResult::CLOSE, nullptr);
}

void ShopWindow::OnMoreItemsClick() {
    // The first tap takes the lock and nothing here releases it, so the panes switch once in the
    // life of the window.
    if (std::exchange(_moreItemsIsLocked, true)) {
        return;
    }
    StartRoutine(SwitchPanes());
}

Routine ShopWindow::SwitchPanes() {
    for (const Ref<ShopWindowItemAnimation>& tile : _defaultItems->GetComponentsInChildren<ShopWindowItemAnimation>()) {
        tile->FadeOut();
    }
    if (_moreButton) {
        _moreButton->SetActive(false);  // There is no way back.
    }
    // Lets the old tiles fade before their pane goes off: a tile with offset 0 needs 0.25 seconds
    // of these 0.26.
    co_await Seconds{PANE_SWITCH_TIME};
    _defaultItems->SetActive(false);
    _moreItems->SetActive(true);
    // The new pane is switched on first, so its tiles fade in while it is active.
    for (const Ref<ShopWindowItemAnimation>& tile : _moreItems->GetComponentsInChildren<ShopWindowItemAnimation>()) {
        tile->FadeIn();
    }
}

void ShopWindow::OnVipAccessClick() {
    if (const Ref<managers::ISubscriptionManager> subscriptions = DI::Get<managers::ISubscriptionManager>()) {
        // Bypasses the shop's own callback, so the opener gets no BUY answer for a subscription
        // started here.
        subscriptions->BuySubscription(nullptr);
    }
}

void ShopWindow::OnOfferClick() {
    // This is the store's own shop, not the item lookup of the same name that fills the tiles.
    if (const Ref<managers::IShopManager> shop = DI::Get<managers::IShopManager>()) {
        shop->OpenOfferWindow(nullptr);
    }
}

// What a purchase brought

void GetResourcesWindowItemGold::Describe(Schema<GetResourcesWindowItemGold>& schema) {
    schema.Required("goldAmount", &GetResourcesWindowItemGold::_goldAmount);
    schema.Required("icon", &GetResourcesWindowItemGold::_icon);
    schema.Field("storeIds", &GetResourcesWindowItemGold::_storeIds);
    schema.Field("pictures", &GetResourcesWindowItemGold::_pictures);
    schema.Check([](const GetResourcesWindowItemGold& view, const FieldContext& context) {
        // Fill uses the position found in one list as an index into the other, so unequal lengths
        // could lead it past the end.
        if (view._storeIds.size() != view._pictures.size()) {
            context.Fail("a GetResourcesWindowItemGold needs one picture for each of its storeIds");
        }
    });
}

void GetResourcesWindowItemGold::Fill(const ShopItem& item) {
    _goldAmount->SetText(Coins(item));
    const auto found = std::ranges::find(_storeIds, item.StoreId());
    // A product that isn't listed keeps the icon that the layout gave it.
    if (found != _storeIds.end()) {
        _icon->SetSprite(Resources::GetSprite(_pictures[static_cast<std::size_t>(found - _storeIds.begin())]));
    }
}

void GetResourcesWindowItemPack::Describe(Schema<GetResourcesWindowItemPack>& schema) {
    schema.Required("coinsAmount", &GetResourcesWindowItemPack::_coinsAmount);
    schema.Field("undoAmount", &GetResourcesWindowItemPack::_undoAmount);
    schema.Field("cardsAmount", &GetResourcesWindowItemPack::_cardsAmount);
    schema.Field("freeLvlAmount", &GetResourcesWindowItemPack::_freeLvlAmount);
    schema.Field("wildAmount", &GetResourcesWindowItemPack::_wildAmount);
}

void GetResourcesWindowItemPack::Fill(const ShopItem& item) {
    _coinsAmount->SetText(Coins(item));
    FillPackGoods(item, _undoAmount, _cardsAmount, _freeLvlAmount, _wildAmount);
}

void GetResourcesWindow::Describe(Schema<GetResourcesWindow>& schema) {
    schema.Required("goldItem", &GetResourcesWindow::_goldItem);
    schema.Required("packItem", &GetResourcesWindow::_packItem);
    schema.Handler("OnOkClick", &GetResourcesWindow::OnOkClick);
}

void GetResourcesWindow::Create(std::shared_ptr<ShopItem> item, std::function<void()> clbk) {
    OpenPopup<GetResourcesWindow>("GetResourcesWindow", &GetResourcesWindow::Init, std::move(item), std::move(clbk));
}

bool GetResourcesWindow::IsGoldOnly(const ShopItem& item) {
    // Coins alone count as gold. Coins with a wild make a pack, and so does a single resource of
    // another kind, whose coin label then shows a count of 0.
    return item.Resources().size() == 1 && item.Resources().Contains(eShopResource::COINS);
}

void GetResourcesWindow::Init(std::shared_ptr<ShopItem> item, std::function<void()> clbk) {
    _clbk = std::move(clbk);
    const bool isGold = item && IsGoldOnly(*item);
    _goldItem->SetActive(isGold);
    // Exactly one of the two views is on. A null item selects the pack view and leaves it
    // unfilled.
    _packItem->SetActive(!isGold);
    if (item) {
        (isGold ? _goldItem : _packItem)->GetComponent<IResourceWindowItem>()->Fill(*item);
    }
}

void GetResourcesWindow::OnOkClick() {
    CloseAndAnswer(*this, _clbk);
}

// Coins for a video

void RewardedVideoWindow::Describe(Schema<RewardedVideoWindow>& schema) {
    schema.Required("message", &RewardedVideoWindow::_message);
    schema.Handler("OnWatchClick", &RewardedVideoWindow::OnWatchClick);
    schema.Handler("OnCloseClick", &RewardedVideoWindow::OnCloseClick);
}

void RewardedVideoWindow::Create(int coins, std::function<void(eResult)> clbk) {
    OpenPopup<RewardedVideoWindow>("RewardedVideoWindow", &RewardedVideoWindow::Init, coins, std::move(clbk));
}

void RewardedVideoWindow::OfferCoins() {
    // The reward is read now: the grant pays what the popup promised.
    const Ref<conf::IConf> conf = DI::Get<conf::IConf>();
    const int coins = conf ? conf->AD().RewardVideoCoins() : 0;
    // The callback captures only the number of coins, so it doesn't depend on the popup still
    // being there when the answer comes.
    Create(coins, [coins](eResult result) {
        if (result != eResult::SUCCESS) {
            return;
        }
        const Ref<profile::IProfileManager> profiles = DI::Get<profile::IProfileManager>();
        const Ref<profile::ICoinsManagerWritable> wallet = DI::Get<profile::ICoinsManagerWritable>();
        // Both services are checked before the transaction is opened, so nothing is recorded when
        // either is absent.
        if (!profiles || !wallet) {
            return;
        }
        // The coins and the note of the shown video go through the same transaction, which lives
        // until the callback returns.
        const profile::IProfileTransaction transaction = profiles->CreateSaveTransaction(true);
        wallet->CoinsInc(coins, transaction);
        transaction.Ad().ShowRewardVideo();
    });
}

void RewardedVideoWindow::Init(int coins, std::function<void(eResult)> clbk) {
    _clbk = std::move(clbk);
    _message->SetText(ReplaceAll(GetString("WND_RVW_MESSAGE"), "[x]", std::to_string(coins)));
}

void RewardedVideoWindow::OnWatchClick() {
    const Ref<ad::IAdManager> adverts = Adverts();
    // A tap is ignored after an answer, during a video or when no video can be shown; the popup
    // then stays open.
    if (_isAnswered || _isWaiting || !adverts || !adverts->IsCanShowRewardedVideo()) {
        return;
    }
    _isWaiting = true;
    // Subscribes before the video is requested, so a completion reported during that request is
    // still heard.
    _videoSubscription =
        adverts->OnRewardedVideoComplete().Subscribe(this, [this](bool isSuccess) { OnVideoComplete(isSuccess); });
    adverts->TryToShowRewardedVideo(FREE_COINS_PLACEMENT);
}

void RewardedVideoWindow::OnVideoComplete(bool isSuccess) {
    // The popup listens for one completion only; later videos must not reach it.
    _videoSubscription.Cancel();
    _isWaiting = false;
    // A video that fails or is broken off closes the popup too, with CANCEL and so without coins.
    Answer(isSuccess ? eResult::SUCCESS : eResult::CANCEL);
}

void RewardedVideoWindow::OnCloseClick() {
    // While a video runs the close button does nothing, because the completion will bring the
    // answer. Closing here would settle on CANCEL and lose the reward.
    if (!_isWaiting) {
        Answer(eResult::CANCEL);
    }
}

void RewardedVideoWindow::Answer(eResult result) {
    // Both the video and the close button end here, and the flag lets only the first of them
    // through, so the reward can't be paid twice.
    if (std::exchange(_isAnswered, true)) {
        return;
    }
    CloseAndAnswer(*this, _clbk, result);
}

}  // namespace ottra::windows
