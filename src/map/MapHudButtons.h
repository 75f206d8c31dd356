#pragma once

#include "core/DI.h"
#include "engine/scene/Component.h"
#include "profile/managers/OfferManager.h"
#include "profile/managers/VirtualGoodsManager.h"
#include "shop/IShopManager.h"

namespace ottra {
class Label;
}

// The map's buttons and panels that come and go with what the game can offer: coins for an advert, the double rewards
// left, and the timed offer. Each sits on a holder that stays active and shows or hides what is seen.

namespace ottra::map {

/// Shows the free-coins button only while an advert is ready to be watched. The map's layout has the button offer the
/// advert (`MapMediator.OnFreeCoinsBtnClick`); `OnClickMe` is there for a layout that sends it to the coin shop.
class MapFreeCoinsBtn final : public Component {
public:
    static constexpr float AFTER_VIDEO_DELAY = 0.1f;  ///< Seconds before an advert's end is looked at again.

    static void Describe(Schema<MapFreeCoinsBtn>& schema);

    /// Opens the coin shop.
    void OnClickMe();

private:
    void OnStart() override;
    void Refresh();

    Ref<SceneObject> _button;
    Ref<Label> _coins;
    DIVar<managers::IShopManager> _purchaseManager;
};

/// A developer's button, out of sight in the game: it hides itself as it wakes, and a press does nothing.
class MapCheatBtn final : public Component {
public:
    static void Describe(Schema<MapCheatBtn>& schema);

    void OnClick() {}

private:
    void OnWake() override { Object().SetActive(false); }
};

/// How many of the player's wins still pay double, while some do.
class MainDoubleRewardsPanel final : public Component {
public:
    static void Describe(Schema<MainDoubleRewardsPanel>& schema);

private:
    void OnStart() override;
    void Apply(int left);

    Ref<SceneObject> _panel;
    Ref<Label> _text;
    DIVar<profile::IVirtualGoodsManager> _virtualGoodsManager;
};

/// The button of the timed offer, with the time that it has left. One serves the lantern offer, another the special
/// offers.
class OfferRewards final : public Component {
public:
    static void Describe(Schema<OfferRewards>& schema);

    void OnOfferClick();

private:
    void OnWake() override;
    void ShowTime();
    void ShowState();

    Ref<SceneObject> _button;
    Ref<Label> _remainingTime;
    bool _isLantreeOffer = false;
    DIVar<profile::IOfferManager> _offerManager;
    DIVar<managers::IShopManager> _shopManager;
};

}  // namespace ottra::map
