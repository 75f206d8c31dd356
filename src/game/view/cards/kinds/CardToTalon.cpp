/*
 * Shows a count as "+n" and turns a square at intervals. Count changes go through ShowCount, which
 * keeps text and visibility in step. Spin and its pause restart each other for as long as the
 * interpolator runs.
 */
#include "game/view/cards/kinds/CardToTalon.h"

#include <fmt/format.h>

#include "base/Assert.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/schema/Schema.h"
#include "engine/text/Label.h"

namespace ottra::game::view {

void CardToTalon::Describe(Schema<CardToTalon>& schema) {
    schema.Inherit<CardAnimated>();
    schema.Required("square", &CardToTalon::_square);
    schema.Required("cardsCountText", &CardToTalon::_cardsCountText);
}

void CardToTalon::OnAwake() {
    CardAnimated::OnAwake();
    Assert::Check(static_cast<bool>(_square), "");
    Assert::Check(static_cast<bool>(_cardsCountText), "");
}

void CardToTalon::OnInit() {
    CardAnimated::OnInit();
    // Cards with different ids give their turns at different moments.
    _squareRotInterp.Timer(static_cast<float>(Id() % 10) / 10, [this] { Spin(); });
}

void CardToTalon::Spin() {
    // One turn and its pause take 1 + 5 = 6 seconds, the same for every card, so the first offsets
    // persist.
    _squareRotInterp.Interpolate(
        0.0f, 360.0f, SPIN_TIME, [this](float degrees) { _square->GetTransform().SetRotation(degrees); },
        [this] { _squareRotInterp.Timer(SPIN_PAUSE, [this] { Spin(); }); });
}

void CardToTalon::SetCardsCount(int count) {
    _count = count;
    ShowCount();
}

void CardToTalon::DecCounter() {
    // Stops at zero, where the label is hidden.
    if (_count > 0) {
        --_count;
    }
    ShowCount();
}

void CardToTalon::ShowCount() {
    _cardsCountText->SetText(fmt::format("+{}", _count));
    _cardsCountText->Object().SetActive(_count > 0);
}

void CardToTalon::SetSortingOrder(int sortingOrder) {
    CardAnimated::SetSortingOrder(sortingOrder);
    _square->SetSortingOrder(sortingOrder + 4);
    _cardsCountText->SetSortingOrder(sortingOrder + 5);
}

}  // namespace ottra::game::view
