/*
 * Sells wild cards through a button that displays a real card from the card factory. The manager's
 * events refresh the price and trigger the jump effect, while OnLateFrame keeps the card's
 * container over its interface marker. PlayUse gives the caller the old card's place and raises a
 * new card into the slot. The card may be absent at any time, so the methods that use it test
 * _card first.
 */
#include "game/view/hud/WildBtn.h"

#include <memory>

#include "base/Assert.h"
#include "engine/layout/CanvasGroup.h"
#include "engine/schema/Schema.h"
#include "game/managers/IGameWildManager.h"
#include "game/view/cards/ICard.h"
#include "game/view/cards/ICardFactory.h"
#include "game/view/cards/ICardFx.h"
#include "game/view/places/ITalon.h"
#include "game/view/places/sCardPosComplex.h"
#include "model/tripeaks/Snapshots.h"
#include "ui/buttons/QMButton.h"

namespace ottra::game {

void WildBtn::Describe(Schema<WildBtn>& schema) {
    schema.Inherit<PricedButton>();
    schema.Field("alphaGroup", &WildBtn::_alphaGroup);
    schema.Field("wildContainer", &WildBtn::_wildContainer);
    schema.Field("wildPositionMarker", &WildBtn::_wildPositionMarker);
    schema.Handler("OnClick", &WildBtn::OnClick);
}

void WildBtn::OnWake() {
    CheckReferences();
    Assert::Check(_alphaGroup && _wildContainer && _wildPositionMarker, "");
    if (_alphaGroup) {
        _alphaGroup->SetAlpha(0);
    }
}

void WildBtn::OnStart() {
    // The card is created before subscribing, so a jump event finds it in place.
    CreateCard();
    const IGameWildManager& manager = *_gameWildManager;
    manager.OnUpdateState().Subscribe(this, &WildBtn::UpdateState);
    manager.OnJumpWild().Subscribe(this, &WildBtn::OnJumpWild);
    UpdateState();
}

void WildBtn::OnDestroy() {
    // The card is a world object outside the button, so it goes separately.
    DestroyCard();
}

void WildBtn::UpdateState() {
    const IGameWildManager& manager = *_gameWildManager;
    const bool isAvailable = manager.IsAvailable();
    Fade(_alphaGroup, isAvailable);
    ShowState(isAvailable, manager.FreeCount(), manager.Cost());
}

void WildBtn::OnClick() {
    _gameWildManager->Use();
}

void WildBtn::OnJumpWild() {
    if (!_card) {
        return;
    }
    if (const Ref<view::ICardFx> fx = _card->To<view::ICardFx>()) {
        fx->PlayJumpWild();
    }
}

void WildBtn::CreateCard() {
    // Without a card factory the button still sells; it only shows no card.
    if (!_wildContainer || !_cardFactory) {
        return;
    }
    const auto snapshot = std::make_shared<model::ModelTriPeaks::WildCardView>(0, false);
    _card = _cardFactory->Create(*snapshot);
    if (!_card) {
        return;
    }
    _card->InsertTo(*_wildContainer, 0, std::nullopt, Vec2{}, {});
    // The card takes the talon's scale, so the two match in size.
    _card->SetScale(_talon->GetScale());
    _card->UpdateSortOrder(CARD_SORT_ORDER);
}

void WildBtn::DestroyCard() {
    if (_card) {
        _card->Destroy();
    }
    // Clearing the reference makes a second call harmless, as when OnDestroy follows Disable.
    _card = nullptr;
}

Vec2 WildBtn::RestingPos() const {
    return _wildContainer ? _wildContainer->Position() : Vec2{};
}

void WildBtn::OnLateFrame() {
    if (_wildContainer && _wildPositionMarker) {
        // The marker is on the interface and the container in the world, hence the conversion;
        // repeating it each frame follows layout changes.
        _wildContainer->SetPosition(_coordConverter->UIToMain(_wildPositionMarker->Position()));
    }
}

sCardPosComplex WildBtn::CardPos() const {
    return _card ? _card->PosComplex() : sCardPosComplex{};
}

sCardPosComplex WildBtn::PlayUse(float time) {
    if (!_card) {
        return {};
    }
    // The place is read before DestroyCard, since the old card cannot be asked afterwards.
    const sCardPosComplex handedOver = _card->PosComplex();
    DestroyCard();
    CreateCard();
    // Returning before the button is switched off matters here, as only the end of the slide
    // switches it on again.
    if (!_card) {
        return handedOver;
    }
    if (const Ref<view::ICardFx> fx = _card->To<view::ICardFx>()) {
        fx->PlayCreationTalon();
    }
    SetButtonActive(false);
    // The slide holds its own reference, so it keeps moving this card even if _card is replaced or
    // cleared meanwhile.
    const Ref<view::ICard> card = _card;
    _useInterp.Interpolate(
        0, 1, time,
        [this, card](float t) {
            if (card) {
                // The resting place is read at every step because the container can move during
                // the slide. At t = 0 the card is at height CARD_RISE_FROM_Y, at t = 1 at rest; x
                // is that of the resting place throughout.
                const Vec2 rest = RestingPos();
                card->SetPos(LerpUnclamped(Vec2{rest.x, CARD_RISE_FROM_Y}, rest, t));
            }
        },
        [this] { SetButtonActive(true); }, INTERPOLATE_TYPE_SIN_DECEL);
    return handedOver;
}

void WildBtn::Disable() {
    Object().SetActive(false);
    if (_gameWildManager) {
        _gameWildManager->OnUpdateState().Unsubscribe(this);
    }
    // With the card gone, a later OnJumpWild or PlayUse returns early.
    DestroyCard();
}

Vec2 WildBtn::Pos() const {
    // This is the card container's place in the world, not the button's own position.
    return RestingPos();
}

Vec2 WildBtn::Size() const {
    return _button ? _button->GetTransform().Size() : GetTransform().Size();
}

}  // namespace ottra::game
