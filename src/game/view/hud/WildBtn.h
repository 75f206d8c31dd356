#pragma once

#include "core/DI.h"
#include "game/view/hud/IWildBtn.h"
#include "game/view/hud/PricedButton.h"
#include "ui/screen/CoordConverter.h"

namespace ottra {
class CanvasGroup;
}

namespace ottra::game {

class IGameWildManager;
class ITalon;

namespace view {
class ICard;
class ICardFactory;
}  // namespace view

/// Sells a wild card onto the used pile. The card for sale lies on the button: a world card that follows a marker on
/// the interface, and is handed to the table when a purchase is played.
class WildBtn final : public PricedButton, public IWildBtn {
public:
    static constexpr int CARD_SORT_ORDER = 16000;
    static constexpr float CARD_RISE_FROM_Y = -1024;  ///< World y from which a fresh card rises onto the button.

    static void Describe(Schema<WildBtn>& schema);

    sCardPosComplex CardPos() const override;
    sCardPosComplex PlayUse(float time) override;
    void Disable() override;
    Vec2 Pos() const override;
    Vec2 Size() const override;
    void Click() override { OnClick(); }

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void UpdateState();
    void OnClick();
    void OnJumpWild();
    void CreateCard();
    void DestroyCard();
    /// Where the card on the button rests, in the world.
    Vec2 RestingPos() const;

    Ref<CanvasGroup> _alphaGroup;
    Ref<Transform> _wildContainer;
    Ref<Transform> _wildPositionMarker;
    DIVar<IGameWildManager> _gameWildManager;
    DIVar<ICoordConverter> _coordConverter;
    DIVar<view::ICardFactory> _cardFactory;
    DIVar<ITalon> _talon;
    /// Apart from the fade's, so that bringing a card up does not stop a fade.
    CoroutineInterpolator _useInterp{this};
    Ref<view::ICard> _card;
};

}  // namespace ottra::game
