#pragma once

#include <vector>

#include "game/view/containers/CardContainer.h"

namespace ottra::game {

/// Moves its cards as one: position, rotation and scale each on a motion of its own.
class CardContainerMove final : public CardContainer, public ICardContainerMove {
public:
    void MoveTo(sCardPosComplex pos, float time, Callback clbk,
                eInterpolation interpolation = INTERPOLATE_TYPE_LINEAR) override;
};

/// Holds its cards still while their place moves them.
class CardContainerWait final : public CardContainer, public ICardContainerWait {};

/// Holds a card that hands out talon cards; those slide out from under it.
class CardContainerAddToTalon final : public CardContainer, public ICardContainerAddToTalon {
public:
    void PlayToCentre(float time, Callback clbk) override;
    void PlayPulse(float time, Callback clbk) override;

protected:
    int GetMinSortOrder() const override { return LOW_SORT_ORDER; }

private:
    static constexpr float PULSE_SCALE = 1.1f;

    CoroutineInterpolator _interpPulse{this};
};

class CardContainerBoostCut final : public CardContainer, public ICardContainerBoostCut {
public:
    void PlayCut(Callback clbk) override;

private:
    static constexpr float GATHER_TIME = 0.5f;  ///< Seconds to the table's centre.
    static constexpr float SLICE_TIME = 0.5f;   ///< Seconds.
};

/// Throws a used-pile card onto leaves and away to one side of the table, to one of the markers on that side.
class CardContainerDestroyLeaves final : public CardContainer, public ICardContainerDestroyLeaves {
public:
    static void Describe(Schema<CardContainerDestroyLeaves>& schema);

    void PlayToCard(Vec2 pos, Callback clbk) override;
    void PlayFromField(Callback clbk) override;

protected:
    int GetMinSortOrder() const override { return LOW_SORT_ORDER; }

private:
    static constexpr float TO_CARD_TIME = 0.5f;  ///< Seconds.
    static constexpr float AWAY_TIME = 1.0f;     ///< Seconds.
    static constexpr float JUMP_TIME = 0.5f;     ///< Seconds.

    std::vector<Ref<Transform>> _leftMarkers;
    std::vector<Ref<Transform>> _rightMarkers;
    CoroutineInterpolator _interp{this};
};

/// Brings a dove and a letter together: the second card flies onto the first.
class CardContainerDoveAndLetterMix final : public CardContainer, public ICardContainerDoveAndLetterMix {
public:
    void PlayMix(Callback clbk) override;
    void PlayDisappear(Callback clbk) override;

protected:
    int GetMinSortOrder() const override { return LOW_SORT_ORDER; }

private:
    static constexpr float MIX_TIME = 0.86f;       ///< Seconds.
    static constexpr float DISAPPEAR_TIME = 0.3f;  ///< Seconds.

    CoroutineInterpolator _interp{this};
};

}  // namespace ottra::game
