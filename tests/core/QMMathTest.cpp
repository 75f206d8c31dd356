/*
 * Checks the angle and rotation helpers with vectors whose results are known by hand, allowing for
 * float rounding.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "core/QMMath.h"

namespace ottra {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

TEST(QMMath, AnglesRunAnticlockwiseFromTheXAxisAndNeverGoNegative) {
    struct Case {
        float x, y, radians;
    };
    // Directions below the x axis must come out above PI: (1, -1) is -PI/4 by atan2 and 7*PI/4
    // here. Length has no effect, as (-3, 0) shows.
    for (const Case& c : {Case{1, 0, 0}, Case{0, 1, PI / 2}, Case{-3, 0, PI}, Case{0, -1, 3 * PI / 2},
                          Case{1, -1, 7 * PI / 4}, Case{-2, -2, 5 * PI / 4}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_NEAR(QMMath::GetRotationAngle(c.x, c.y), c.radians, 1e-6f);
    }
    EXPECT_NEAR(QMMath::GetRotationAngle_deg(0, 1), 90, 1e-4f);
    EXPECT_NEAR(QMMath::GetRotationAngle_deg(0, -1), 270, 1e-4f);
}

TEST(QMMath, RotatingAQuarterTurnTakesTheXAxisToTheYAxis) {
    const Vec2 turned = QMMath::GetVectorRotateOnAngle(Vec2(2, 0), PI / 2);
    EXPECT_NEAR(turned.x, 0, 1e-6f);
    EXPECT_NEAR(turned.y, 2, 1e-6f);
}

}  // namespace
}  // namespace ottra
