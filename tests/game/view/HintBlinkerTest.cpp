/*
 * Samples an image's alpha over 40 frames while the hint blinker runs on it, to check the number
 * and depth of the dips, the full alpha at the end and that the blinker removes itself.
 */
#include <gtest/gtest.h>

#include "engine/draw/Image.h"
#include "game/view/HudTestBed.h"
#include "game/view/hud/HintBlinker.h"

namespace ottra::game {
namespace {

class HintBlinkerTest : public test::HudTestBed {};

TEST_F(HintBlinkerTest, DipsTwiceToHalfAndLeavesThePictureWhole) {
    SceneObject& hint = Show(R"(<object><Image/><HintBlinker sprite="@"/></object>)");
    const Ref<Image> image = hint.GetComponent<Image>();
    float lowest = 1;
    int dips = 0;
    bool wasFalling = false;
    float last = image->GetColor().a;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        const float alpha = image->GetColor().a;
        // A level step keeps the way that the alpha was going.
        if (wasFalling && alpha > last) {
            // A dip counts where falling turns to rising: 1, 0.7, 0.5, 0.7 adds one, at the last
            // value.
            ++dips;
        }
        if (alpha != last) {
            wasFalling = alpha < last;
        }
        last = alpha;
        lowest = std::min(lowest, alpha);
    }
    EXPECT_EQ(dips, 2);
    EXPECT_NEAR(lowest, HintBlinker::BLINK_MIN_INTENCITY, 0.02f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    EXPECT_FALSE(hint.GetComponent<HintBlinker>());
}

}  // namespace
}  // namespace ottra::game
