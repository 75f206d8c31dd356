#pragma once

#include "game/view/places/ITalon.h"
#include "game/view/places/Placement.h"

namespace ottra::game {

/// The face-down draw pile: the top card on the place's origin, each below it 4 units further left, down to 14 steps.
class Talon final : public Placement, public ITalon {
public:
    model::eCardPlace CardPlace() const override { return model::eCardPlace::TALON; }

    std::optional<Vec2> GetTopCardPosition() const override;
    Vec2 GetPosition() const override { return GetTransform().Position(); }
    float GetScale() const override { return GetCardScale().value_or(1.0f); }
    void AnimateCards(std::function<void(Vec2)> onRemoved, std::function<void()> onEnd,
                      std::function<float()> timeScale) override;

protected:
    std::optional<Vec2> GetOffsetByIndex(int index, int totalCards) const override;
    std::optional<float> GetRot() const override { return 0.0f; }
    void OnIsertCard(view::ICard& card) override;

private:
    static constexpr int CARDS_OFFSET_COUNT = 14;
    static constexpr float TALON_CARD_OFFSET = 4.0f;
    static constexpr float FLY_OFF_PAUSE = 0.5f;  ///< Seconds between two cards.
    static constexpr float FLY_OFF_RISE = 130;    ///< Units.
    static constexpr float FLY_OFF_TIME = 0.4f;   ///< Seconds.
    static constexpr float FLY_OFF_FADE = 0.2f;   ///< Seconds.

    Routine FlyOff(std::function<void(Vec2)> onRemoved, std::function<void()> onEnd, std::function<float()> timeScale);
};

/// The open pile that cards are played on.
class TalonUsed final : public Placement {
public:
    model::eCardPlace CardPlace() const override { return model::eCardPlace::TALON_USED; }

protected:
    std::optional<Vec2> GetOffsetByIndex(int /*index*/, int /*totalCards*/) const override { return Vec2(0, 0); }
    std::optional<float> GetRot() const override { return 0.0f; }
    void OnIsertCard(view::ICard& card) override;
};

/// The quest items taken in this level: they shrink to nothing and stay where they landed.
class Inventory final : public Placement {
public:
    model::eCardPlace CardPlace() const override { return model::eCardPlace::TAKED_QUEST_ITEMS; }

protected:
    std::optional<float> GetRot() const override { return 0.0f; }
    std::optional<float> GetCardScale() const override { return 0.0f; }
    void OnIsertCard(view::ICard& card) override;
};

}  // namespace ottra::game
