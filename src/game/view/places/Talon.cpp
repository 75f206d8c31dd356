/*
 * Lays out the draw pile and plays its fly-off, and enables the cards that enter the talon, the
 * used pile and the inventory. AnimateCards only starts the FlyOff routine, which sends off one
 * card per pause while separate interpolations carry each card's rise and fade.
 */
#include "game/view/places/Talon.h"

#include <algorithm>

#include "game/view/cards/ICard.h"

namespace ottra::game {

std::optional<Vec2> Talon::GetOffsetByIndex(int index, int totalCards) const {
    // With 20 cards the top one stands at 0, index 5 at -56, and those below it share -56.
    return Vec2(TALON_CARD_OFFSET * static_cast<float>(std::max(index + 1 - totalCards, -CARDS_OFFSET_COUNT)), 0);
}

void Talon::OnIsertCard(view::ICard& card) {
    card.SetCardEnable(view::eCardEnable::ENABLE);
}

std::optional<Vec2> Talon::GetTopCardPosition() const {
    if (Cards().empty()) {
        return std::nullopt;
    }
    return GetTransform().Position() + *GetOffsetByIndex(CardsCount() - 1, CardsCount());
}

void Talon::AnimateCards(std::function<void(Vec2)> onRemoved, std::function<void()> onEnd,
                         std::function<float()> timeScale) {
    StartRoutine(FlyOff(std::move(onRemoved), std::move(onEnd), std::move(timeScale)));
}

Routine Talon::FlyOff(std::function<void(Vec2)> onRemoved, std::function<void()> onEnd,
                      std::function<float()> timeScale) {
    // A copy, because the talon's list may change while the routine waits between cards.
    const std::vector<Ref<view::ICard>> cards = Cards();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        const float pause = timeScale ? FLY_OFF_PAUSE * timeScale() : FLY_OFF_PAUSE;
        if (*card) {
            const Ref<view::ICard> flying = *card;
            const Vec2 from = flying->Pos();
            if (onRemoved) {
                onRemoved(from);
            }
            // Rise and fade take 0.6 s together and ignore `timeScale`, so at the plain 0.5 s
            // pause the next card leaves while this one is still fading.
            CoroutineInterpolator::InterpolateUnmanaged(
                this, from, from + Vec2(0, FLY_OFF_RISE), FLY_OFF_TIME,
                [flying](Vec2 position) {
                    if (flying) {
                        flying->SetPos(position);
                    }
                },
                [this, flying] {
                    CoroutineInterpolator::InterpolateUnmanaged(this, 1.0f, 0.0f, FLY_OFF_FADE, [flying](float alpha) {
                        if (flying) {
                            flying->SetColor(Color(1, 1, 1, alpha));
                        }
                    });
                });
        }
        // An empty entry costs a pause too. The wait after the last card delays `onEnd`, which at
        // the plain pause still comes before that card's fade is over.
        co_await Seconds{pause};
    }
    if (onEnd) {
        onEnd();
    }
}

void TalonUsed::OnIsertCard(view::ICard& card) {
    card.SetCardEnable(view::eCardEnable::ENABLE);
}

void Inventory::OnIsertCard(view::ICard& card) {
    card.SetCardEnable(view::eCardEnable::ENABLE);
}

}  // namespace ottra::game
