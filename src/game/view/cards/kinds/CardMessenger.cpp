/*
 * Runs the particle glow and the back skin shared by the messenger cards. The glow is driven from
 * outside through SetReadyEffect, while OnUpdateView skins only the back and leaves the front to
 * the base.
 */
#include "game/view/cards/kinds/CardMessenger.h"

#include "engine/draw/Drawable.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/schema/Schema.h"
#include "game/view/cards/ISkinManager.h"

namespace ottra::game::view {

void CardMessengerBase::Describe(Schema<CardMessengerBase>& schema) {
    schema.Inherit<CardAnimated>();
    schema.Required("psFx", &CardMessengerBase::_psFx);
    schema.Field("psSortingOreder", &CardMessengerBase::_psSortingOreder);
}

void CardMessengerBase::SetReadyEffect(bool isShow) {
    // Acts only on a change, so repeating the same request neither restarts a playing effect nor
    // stops an idle one.
    if (isShow && !_psFx->IsPlaying()) {
        _psFx->Object().SetActive(true);
        _psFx->Play();
    } else if (!isShow && _psFx->IsPlaying()) {
        _psFx->Object().SetActive(false);
        _psFx->Stop();
    }
}

void CardMessengerBase::DisableEffect() {
    _psFx->Object().SetActive(false);
}

void CardMessengerBase::OnUpdateView(MeshRenderer& backMesh, MeshRenderer& frontMesh, bool isShirt) {
    CardAnimated::OnUpdateView(backMesh, frontMesh, isShirt);
    _skinManager->ApplyShirt(backMesh);
}

void CardMessengerBase::SetSortingOrder(int sortingOrder) {
    CardAnimated::SetSortingOrder(sortingOrder);
    for (int i = 0; i < static_cast<int>(_psSortingOreder.size()); ++i) {
        // List order is drawing order: with the card at 10, three drawables get 11, 12 and 13.
        _psSortingOreder[i]->SetSortingOrder(sortingOrder + 1 + i);
    }
}

}  // namespace ottra::game::view
