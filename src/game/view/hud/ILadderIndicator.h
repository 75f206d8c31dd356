#pragma once

namespace ottra::game {

struct sCardPosComplex;

/// The count of ladders left on the table, or a finish tape when none is.
class ILadderIndicator {
public:
    virtual ~ILadderIndicator() = default;

    /// The ladder icon's pose, at the field's scale.
    virtual sCardPosComplex PosComplex() const = 0;
    /// Both answer the fade's length in seconds, so that the caller can wait for it.
    virtual float Show() = 0;
    virtual float Hide() = 0;
    virtual void SetLaddersCount(int count) = 0;
    /// A short pop when a ladder has been taken.
    virtual void PlayTake() = 0;
};

}  // namespace ottra::game
