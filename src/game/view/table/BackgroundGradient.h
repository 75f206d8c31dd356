#pragma once

#include "ui/screen/ResolutionManager.h"

namespace ottra::game {

/// Fits the shade over the table's background to the screen's aspect: it slides in from the right and narrows as the
/// screen widens, so the table's edge stays shaded on every screen from 4:3 to the widest phone.
class BackgroundGradient final : public ScreenFitter {
public:
    static void Describe(Schema<BackgroundGradient>& schema);

    /// 1 on a 4:3 screen, 0 on the widest, linear in the aspect between.
    static float SquareCoef(float aspect);
    /// The shade's local x for that coefficient: 1151 on 4:3, 896 on the widest.
    static float LocalX(float squareCoef);
    /// The shade's width factor: 1 on 4:3, 0.875 on the widest.
    static float Width(float squareCoef);

private:
    static constexpr float TABLET_RATIO = 1.3333334f;
    static constexpr float PHONE_RATIO = 2.1653333f;

    void Fit(const IResolutionManager& screen) override;
};

}  // namespace ottra::game
