#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "ui/motion/CoroutineInterpolator.h"
#include "windows/CounterLockers.h"
#include "windows/shopitems/ShopItem.h"
#include "windows/shopwindows/ShopWindows.h"

namespace ottra {
class CanvasGroup;
class Label;
enum class eSwipeDirection;
}  // namespace ottra

namespace ottra::windows {

/// What the two timed-offer popups share: the discount, the coins, both prices and the countdown. They close by
/// themselves when the offer ends.
class OfferPopup : public Component {
public:
    enum class eResult { BUY, CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("BUY", "CLOSE"); }

    static void Describe(Schema<OfferPopup>& schema);

    /// The price before the discount: `price` with its number replaced when it holds `number` exactly once, else the
    /// amount with two decimals, a space and the currency code.
    static std::string UndiscountedPrice(const std::string& price, const std::string& number, float oldPrice,
                                         const std::string& currency);

    void OnBuyClick();
    void OnCloseClick();

protected:
    void Open(std::function<void(eResult)> clbk);
    virtual void FillGoods(const ShopItem& /*item*/) {}

private:
    void OnDestroy() override;
    void ShowTime();
    void OnOfferChange();
    void Answer(eResult result);

    Ref<Label> _remainingTime;
    Ref<Label> _discountText;
    Ref<Label> _coinsText;
    Ref<Label> _costText;
    Ref<Label> _unDiscountText;
    std::function<void(eResult)> _clbk;
    bool _isCloseInProcess = false;
};

/// The timed offer of coins.
class OfferWindow final : public OfferPopup {
public:
    static void Describe(Schema<OfferWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

private:
    void Init(std::function<void(eResult)> clbk) { Open(std::move(clbk)); }
};

/// The timed offer of a pack.
class SpecialOfferWindow final : public OfferPopup {
public:
    static void Describe(Schema<SpecialOfferWindow>& schema);
    static void Create(std::function<void(eResult)> clbk);

private:
    void Init(std::function<void(eResult)> clbk) { Open(std::move(clbk)); }
    void FillGoods(const ShopItem& item) override;

    Ref<Label> _wildText;
    Ref<Label> _addCardsText;
    Ref<Label> _freeText;
    Ref<Label> _undoText;
};

/// Lets the opener close the subscription popup once a restore has found a subscription.
class ISubscribeWindow : public virtual Lifetime {
public:
    virtual void Close() = 0;
};

/// A subscription product.
class SubscribeWindowItem final : public ShopWindowTile {
public:
    static void Describe(Schema<SubscribeWindowItem>& schema);

private:
    void Show(const ShopItem& item) override;
    /// Even while the store is not ready: the store then tells the player.
    bool TakesTaps() const override { return true; }

    Ref<Label> _price;
    Ref<SceneObject> _discountPanel;
    Ref<Label> _discountValue;
    Ref<Label> _price2;
};

/// The features of the subscription, one tab at a time, turning by themselves and by swipes.
class SubscribeWindowCarousel final : public Component {
public:
    static constexpr float AUTO_SWITCH_TIME = 4;
    static constexpr float FADE_TIME = 0.4f;

    static void Describe(Schema<SubscribeWindowCarousel>& schema);

    void OnSwipe(eSwipeDirection direction);
    int CurrentTab() const { return _currentTab; }

private:
    void OnWake() override;
    void OnStart() override;
    Routine SwitchTo(int index, float time, std::function<void()> then);
    Routine AutoSwitch();
    void StartAutoSwitch();

    std::vector<Ref<SceneObject>> _tabs;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Component> _swipeController;
    std::unique_ptr<CoroutineInterpolator> _alphaInterpolator;
    bool _isLocked = false;
    int _currentTab = 0;
};

/// The subscription offer.
class SubscribeWindow final : public Component, public ISubscribeWindow {
public:
    enum class eResult { RESTORE_SUBSCRIPTION, BUY, CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("RESTORE_SUBSCRIPTION", "BUY", "CLOSE"); }
    using dClbk = std::function<void(eResult, std::shared_ptr<ShopItem>, Ref<ISubscribeWindow>)>;

    static constexpr const char* SUBSCRIBE_MOVE_UP_LOCKER = "SUBSCRIBE_WINDOW";

    static void Describe(Schema<SubscribeWindow>& schema);
    static void Create(dClbk clbk);

    void Close() override;

    void OnRestoreSubscriptionClick();
    void OnCancelClick();
    void OnTermsOfServiceClick();
    void OnPrivacyPolicyClick();
    void OnBuyClick(std::shared_ptr<ShopItem> item);

private:
    void Init(dClbk clbk);
    void Answer(eResult result, std::shared_ptr<ShopItem> item);

    std::vector<Ref<SceneObject>> _windowItems;
    Ref<SceneObject> _fullPanel;
    Ref<SceneObject> _reducedPanel;
    std::vector<std::string> _subscriptions;
    std::vector<std::string> _subscriptionsOk;
    Ref<Label> _subscriptionDescription;
    std::optional<CounterLockers> _counters;
    dClbk _clbk;
    bool _isClosed = false;
};

/// The thanks for a subscription.
class SubscribeSuccessfullWindow final : public Component {
public:
    static void Describe(Schema<SubscribeSuccessfullWindow>& schema);
    static void Create(std::function<void()> clbk);

    void OnOkClick();

private:
    void Init(std::function<void()> clbk) { _clbk = std::move(clbk); }

    std::function<void()> _clbk;
};

}  // namespace ottra::windows
