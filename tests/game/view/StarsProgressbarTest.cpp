/*
 * Drives three star bars through onStarProgressChanged and reads back their widths, stars and
 * sprites as time runs. One progress number covers all the bars: its whole part counts full bars
 * and its fraction fills the next, so 2.25 means two full bars and a quarter of the third.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Text.h"
#include "engine/draw/Image.h"
#include "game/view/HudTestBed.h"

namespace ottra::game {
namespace {

// "{0}" is replaced as plain text for each bar, giving Bar1 to Bar3, the names that the panel's
// references use.
constexpr const char* BAR = R"(<object name="Bar{0}" size="200 48">
    <StarsProgressbar progressbar="@Fill" smallStar="@Won" filledProgressbar="ProgressFillGold"/>
    <object name="Fill" anchor="left" pivot="left" size="200 48"><Image sprite="ProgressFill"/></object>
    <object name="Won" active="false"><Image sprite="Star"/></object></object>)";

class StarsProgressbarTest : public test::HudTestBed {
protected:
    void ShowPanel() {
        std::string bars;
        for (const char* index : {"1", "2", "3"}) {
            bars += ReplaceAll(BAR, "{0}", index);
        }
        panel = &Show(R"(<object><StarsProgressbarPanel progressbars="@Bar1 @Bar2 @Bar3"/>)" + bars + "</object>");
    }

    // Counts a hidden fill as width 0, so a test need not care how an empty bar is drawn. A full
    // bar is 200 wide.
    float Width(int bar) const {
        const Ref<SceneObject> fill = panel->FindChild(fmt::format("Bar{}/Fill", bar));
        return fill->IsActiveSelf() ? fill->GetTransform().Size().x : 0.0f;
    }
    bool IsWon(int bar) const { return panel->FindChild(fmt::format("Bar{}/Won", bar))->IsActiveSelf(); }
    std::string SpriteOf(int bar) const {
        return panel->FindChild(fmt::format("Bar{}/Fill", bar))->GetComponent<Image>()->GetSprite()->name;
    }

    // Null until ShowPanel runs; the helpers above dereference it.
    SceneObject* panel = nullptr;
};

TEST_F(StarsProgressbarTest, RisesAStarASecondAndFallsFourTimesAsFast) {
    ShowPanel();
    visuals->onStarProgressChanged.Raise(0.5f);
    RunSeconds(1);
    visuals->onStarProgressChanged.Raise(2.25f);

    // From 0.5 to 2.25 takes 1.75 s at one star a second. After 1.7 s the value is 2.2 and bar 3
    // is 40 wide; by 1.8 s it has stopped at 0.25 * 200 = 50.
    RunSeconds(1.7f);
    EXPECT_LT(Width(3), 50);
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(Width(1), 200);
    EXPECT_FLOAT_EQ(Width(2), 200);
    EXPECT_FLOAT_EQ(Width(3), 50);

    visuals->onStarProgressChanged.Raise(2.0f);
    // Falling 0.25 at four stars a second takes 0.0625 s, so 0.1 s is enough.
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(Width(3), 0);
    EXPECT_TRUE(IsWon(2));
}

TEST_F(StarsProgressbarTest, OnlyAFullBarShowsItsStarAndTheFullSprite) {
    ShowPanel();
    visuals->onStarProgressChanged.Raise(0.999f);
    RunSeconds(2);
    EXPECT_FALSE(IsWon(1));
    EXPECT_EQ(SpriteOf(1), "ProgressFill");

    visuals->onStarProgressChanged.Raise(1.0f);
    RunSeconds(1);
    EXPECT_TRUE(IsWon(1));
    EXPECT_EQ(SpriteOf(1), "ProgressFillGold");
}

}  // namespace
}  // namespace ottra::game
