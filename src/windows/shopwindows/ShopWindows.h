#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"
#include "windows/CounterLockers.h"
#include "windows/shopitems/ShopItem.h"

namespace ottra {
class CanvasGroup;
class Image;
class Label;
}  // namespace ottra

namespace ottra::windows {

using dOnShopItemBuy = std::function<void(std::shared_ptr<ShopItem>)>;

/// A product tile: it shows an item of the store and hands it to its window when tapped.
class IShopWindowItem : public virtual Lifetime {
public:
    /// The item's name in the configuration, set in the layout.
    virtual const std::string& Name() const = 0;
    virtual const std::shared_ptr<ShopItem>& Item() const = 0;
    virtual void Fill(std::shared_ptr<ShopItem> item, dOnShopItemBuy onBuy) = 0;
};

/// What every product tile keeps: its name, the item it was filled with and where a tap on it goes.
class ShopWindowTile : public Component, public IShopWindowItem {
public:
    static void Describe(Schema<ShopWindowTile>& schema);

    const std::string& Name() const final { return _name; }
    const std::shared_ptr<ShopItem>& Item() const final { return _item; }
    /// Shows the item, unless there is none.
    void Fill(std::shared_ptr<ShopItem> item, dOnShopItemBuy onBuy) final;

    void OnBuyClick();

protected:
    virtual void Show(const ShopItem& item) = 0;
    /// Whether a tap goes on to the window now: by default once the store is ready to sell.
    virtual bool TakesTaps() const;

private:
    std::string _name;
    std::shared_ptr<ShopItem> _item;
    dOnShopItemBuy _clbk;
};

/// Fills each tile among the objects with its item from the lookup. A tile whose item the configuration lacks is
/// hidden; the others fill as usual.
void FillShopTiles(const std::vector<Ref<SceneObject>>& objects, const dOnShopItemBuy& onBuy);

/// Shows the panel, with the item's discount put for the placeholder into the text of that id, when the item has a
/// discount of 1% or more.
void ShowDiscount(const ShopItem& item, const Ref<SceneObject>& panel, const Ref<Label>& value,
                  const std::string& textId, const std::string& placeholder);

/// A pack of coins.
class ShopWindowItemGold final : public ShopWindowTile {
public:
    static void Describe(Schema<ShopWindowItemGold>& schema);

private:
    void Show(const ShopItem& item) override;

    Ref<Label> _goldAmount;
    Ref<Label> _price;
    Ref<SceneObject> _discountPanel;
    Ref<Label> _discountValue;
};

/// Coins with undos, extra cards, free rounds and wild cards.
class ShopWindowItemPack final : public ShopWindowTile {
public:
    static void Describe(Schema<ShopWindowItemPack>& schema);

private:
    void Show(const ShopItem& item) override;

    Ref<Label> _coinsAmount;
    Ref<Label> _undoAmount;
    Ref<Label> _cardsAmount;
    Ref<Label> _freeLvlAmount;
    Ref<Label> _wildAmount;
    Ref<Label> _price;
};

/// Coins for watching a video.
class ShopWindowItemFreeCoins final : public Component {
public:
    static void Describe(Schema<ShopWindowItemFreeCoins>& schema);

    void OnFreeCoinsClick();

private:
    void OnStart() override;
    int Coins() const;

    Ref<Label> _coinsValue;
};

/// The timed offer: what is left of its time and its discount.
class ShopWindowOffer final : public Component {
public:
    static void Describe(Schema<ShopWindowOffer>& schema);

private:
    void OnWake() override;
    void ShowTime();

    Ref<Label> _remainingTime;
    Ref<Label> _discountText;
};

/// Fades its tile in when it first starts and when the shop turns its page.
class ShopWindowItemAnimation final : public Component {
public:
    static void Describe(Schema<ShopWindowItemAnimation>& schema);

    void FadeIn();
    void FadeOut();

private:
    void OnWake() override;
    void OnStart() override;
    void Fade(float from, float to);

    float _timeOffset = 0;
    Ref<CanvasGroup> _canvasGroup;
};

/// The shop. It buys nothing itself: a tapped product goes back to its opener, while the shop stays open.
class ShopWindow final : public Component {
public:
    enum class eResult { BUY, CLOSE };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("BUY", "CLOSE"); }
    using dClbk = std::function<void(eResult, std::shared_ptr<ShopItem>)>;

    static constexpr const char* CURRENCY_PANEL_MOVE_UP_LOCKER = "SHOP_WINDOW";

    static void Describe(Schema<ShopWindow>& schema);
    static void Create(dClbk clbk);

    void OnCancelClick();
    void OnMoreItemsClick();
    void OnVipAccessClick();
    void OnOfferClick();
    void OnBuyClick(std::shared_ptr<ShopItem> item);

    /// Shows and fills what the player's state calls for.
    void Refresh();

private:
    void Init(dClbk clbk);
    Routine SwitchPanes();

    Ref<SceneObject> _defaultItems;
    Ref<SceneObject> _moreItems;
    std::vector<Ref<SceneObject>> _windowItems;
    std::vector<Ref<SceneObject>> _vipItems;
    std::vector<Ref<SceneObject>> _lantreeOfferItems;
    std::vector<Ref<SceneObject>> _specialOfferItems;
    std::vector<Ref<SceneObject>> _freeCoinsItems;
    std::vector<Ref<SceneObject>> _replaceItems;
    Ref<SceneObject> _freeCoinsPanel;
    Ref<SceneObject> _moreButton;
    std::optional<CounterLockers> _counters;
    dClbk _clbk;
    bool _moreItemsIsLocked = false;
    bool _isClosed = false;
};

/// The view of what a purchase brought: coins alone, or a pack.
class IResourceWindowItem : public virtual Lifetime {
public:
    virtual void Fill(const ShopItem& item) = 0;
};

class GetResourcesWindowItemGold final : public Component, public IResourceWindowItem {
public:
    static void Describe(Schema<GetResourcesWindowItemGold>& schema);
    void Fill(const ShopItem& item) override;

private:
    Ref<Label> _goldAmount;
    /// Shows the bag that the shop's tile of the bought pack shows: `pictures[i]` belongs to the store product
    /// `storeIds[i]`. A product not listed keeps the layout's picture.
    Ref<Image> _icon;
    std::vector<std::string> _storeIds;
    std::vector<std::string> _pictures;
};

class GetResourcesWindowItemPack final : public Component, public IResourceWindowItem {
public:
    static void Describe(Schema<GetResourcesWindowItemPack>& schema);
    void Fill(const ShopItem& item) override;

private:
    Ref<Label> _coinsAmount;
    Ref<Label> _undoAmount;
    Ref<Label> _cardsAmount;
    Ref<Label> _freeLvlAmount;
    Ref<Label> _wildAmount;
};

/// What a purchase has just brought.
class GetResourcesWindow final : public Component {
public:
    static void Describe(Schema<GetResourcesWindow>& schema);
    static void Create(std::shared_ptr<ShopItem> item, std::function<void()> clbk);
    /// Whether the item brings coins and nothing else.
    static bool IsGoldOnly(const ShopItem& item);

    void OnOkClick();

private:
    void Init(std::shared_ptr<ShopItem> item, std::function<void()> clbk);

    Ref<SceneObject> _goldItem;
    Ref<SceneObject> _packItem;
    std::function<void()> _clbk;
};

/// Coins for watching a video. It grants nothing itself.
class RewardedVideoWindow final : public Component {
public:
    enum class eResult { SUCCESS, CANCEL };
    friend constexpr auto EnumNames(eResult) { return NamesInOrder<eResult>("SUCCESS", "CANCEL"); }

    static void Describe(Schema<RewardedVideoWindow>& schema);
    static void Create(int coins, std::function<void(eResult)> clbk);
    /// Offers the configuration's coins for a video, and grants them with the video counted once it has been watched.
    static void OfferCoins();

    void OnWatchClick();
    /// The cross, the backdrop and the back key: no video, so no coins.
    void OnCloseClick();

private:
    void Init(int coins, std::function<void(eResult)> clbk);
    void OnVideoComplete(bool isSuccess);
    void Answer(eResult result);

    Ref<Label> _message;
    std::function<void(eResult)> _clbk;
    Subscription _videoSubscription;
    bool _isWaiting = false;
    bool _isAnswered = false;
};

}  // namespace ottra::windows
