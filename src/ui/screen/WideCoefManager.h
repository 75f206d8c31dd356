#pragma once

#include "base/Event.h"
#include "engine/Math.h"

namespace ottra {

/// How wide the screen is as one number, for blending between a layout's square and wide values.
class WideCoefManager final : public Lifetime {
public:
    static constexpr float WIDE_PHONE = 2.1653333f;  ///< 2436 : 1125.
    static constexpr float TABLET = 1.3333334f;      ///< 4 : 3.

    /// The limits are aspects, width over height.
    explicit WideCoefManager(float wideLimit = WIDE_PHONE, float squareLimit = TABLET);

    /// 0 at the square limit and in portrait, 1 from the wide limit on.
    float WideCoef() const;
    float SquareCoef() const { return 1 - WideCoef(); }
    bool IsWide() const { return WideCoef() > 0.5f; }

    float Interpolate(float wide, float square) const { return Lerp(square, wide, WideCoef()); }
    Vec2 Interpolate(Vec2 wide, Vec2 square) const { return Lerp(square, wide, WideCoef()); }
    Vec3 Interpolate(Vec3 wide, Vec3 square) const { return Lerp(square, wide, WideCoef()); }

    /// Raised at every change of the screen's size.
    const Event<>& OnUpdate() const;

private:
    static constexpr float EPSILON = 0.001f;

    float _wideLimit;
    float _squareLimit;
};

using IWideCoefManager = WideCoefManager;

}  // namespace ottra
