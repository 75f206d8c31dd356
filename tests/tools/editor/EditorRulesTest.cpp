/*
 * Pins the small rules behind the level editor: snapping, group moves, band selection, angle and
 * number handling, list entries, boosts, grid lines and camera limits. The tests call these
 * helpers directly with fixed numbers, with no window, server or level file. They share no state,
 * so each can run alone and in any order.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "editor/level/CardDragRounding.h"
#include "editor/level/CardGroupDragger.h"
#include "editor/level/EditorCameraController.h"
#include "editor/level/EditorLevelSettings.h"
#include "editor/level/FieldGrid.h"
#include "editor/level/GroupEditPanel.h"
#include "editor/level/MultiDraggerSelector.h"
#include "editor/level/TextFields.h"

namespace ottra::editor::level {
namespace {

TEST(EditorRules, PositionsSnapToTheNearestStepWithTiesToTheEvenOne) {
    struct Case {
        eCardDragRounding rounding;
        Vec2 pos;
        Vec2 snapped;
    };
    for (const Case& c :
         {Case{eCardDragRounding::_10, {24, 25}, {20, 20}}, Case{eCardDragRounding::_10, {35, -25}, {40, -20}},
          Case{eCardDragRounding::_10, {-35, 0}, {-40, 0}}, Case{eCardDragRounding::_20, {31, -49}, {40, -40}},
          Case{eCardDragRounding::_5, {2.5f, 7.5f}, {0, 10}}, Case{eCardDragRounding::_1, {0.5f, 1.5f}, {0, 2}},
          Case{eCardDragRounding::NONE, {31, -49}, {31, -49}}}) {
        EXPECT_EQ(CardDragRounding::Round(c.pos, CardDragRounding::StepOf(c.rounding)), c.snapped)
            << ToString(c.rounding) << " " << c.pos.x << " " << c.pos.y;
    }
}

TEST(EditorRules, AGroupKeepsItsOffsetsWhileTheGrabbedCardSnaps) {
    const auto left = std::make_shared<ottra::level::Card>();
    const auto middle = std::make_shared<ottra::level::Card>();
    const auto right = std::make_shared<ottra::level::Card>();
    left->SetPosX(-33);
    right->SetPosX(47);
    right->SetPosY(5);
    // Without a snap service the grabbed card follows the pointer exactly.
    CardGroupDragger dragger(nullptr);
    for (const auto& card : {left, middle, right}) {
        dragger.Ins(card);
    }
    // The offsets count from the card given to Start, here at (0, 0). Moving it to (13, 4) takes
    // left from -33 to -20 and right from (47, 5) to (60, 9).
    dragger.Start(*middle);
    dragger.SetPos({13, 4});
    EXPECT_EQ(Vec2(left->PosX(), left->PosY()), Vec2(-20, 4));
    EXPECT_EQ(Vec2(right->PosX(), right->PosY()), Vec2(60, 9));
    EXPECT_EQ(dragger.Pos(), Vec2(13, 4));
}

TEST(EditorRules, ABandDrawnRightToLeftTakesWhatItTouchesAndOneDrawnLeftToRightOnlyWhatItHolds) {
    ottra::level::Card card;  // 129.6 x 198.4 about (100, 0).
    card.SetPosX(100);
    const Vec2 corner(100 + 64.8f, 99.2f);
    // Covers the two left corners only.
    const Vec2 low(0, -150);
    const Vec2 high(150, 150);
    // The order of the two points carries the direction, so the same area gives both answers. The
    // card spans 35.2 to 164.8 in x, and a band ending at 150 touches it but does not hold its
    // right corners.
    EXPECT_FALSE(MultiDraggerSelector::IsSelected(card, low, high));
    EXPECT_TRUE(MultiDraggerSelector::IsSelected(card, {high.x, low.y}, {low.x, high.y}));
    // A corner lying exactly on the band's edge still counts as held.
    EXPECT_TRUE(MultiDraggerSelector::IsSelected(card, {0, -150}, corner));
    EXPECT_FALSE(MultiDraggerSelector::IsSelected(card, {500, 500}, {400, 400}));

    card.SetRot(90);  // Now 198.4 wide: its corners stand out of a band 150 wide.
    // Unturned, the card would fit this band, with 35.2 to 164.8 inside 20 to 180. Turned, it
    // spans 0.8 to 199.2, so the test must use the turned corners.
    EXPECT_FALSE(MultiDraggerSelector::IsSelected(card, {20, -120}, {180, 120}));
}

TEST(EditorRules, AnglesComeIntoTheHalfTurnsEitherWayByRemainder) {
    struct Case {
        float angle;
        float normal;
    };
    // Both 180 and -180 are in range and keep their sign: 540 less one turn is 180, and -540 plus
    // one turn is -180. Past the half turn the sign flips, as 190 - 360 = -170.
    for (const Case& c : {Case{180, 180}, Case{-180, -180}, Case{540, 180}, Case{-540, -180}, Case{190, -170},
                          Case{-190, 170}, Case{-30, -30}, Case{900, 180}, Case{361, 1}}) {
        EXPECT_FLOAT_EQ(GroupEditPanel::NormalizeAngle(c.angle), c.normal) << c.angle;
    }
    // Near 1e30 neighbouring floats lie far more than 360 apart, so taking off 360 again and again
    // would change nothing and a loop doing so would not end.
    const float huge = GroupEditPanel::NormalizeAngle(1e30f);
    EXPECT_TRUE(huge >= -180 && huge <= 180) << huge;
}

TEST(EditorRules, TypedNumbersParseWholeAndFinite) {
    EXPECT_EQ(fields::ParseInt("-3"), -3);
    // 3000000000 is a whole number but lies above the int maximum of 2147483647, so it is refused
    // and not wrapped.
    for (const char* text : {"abc", "1.5", "", "3000000000"}) {
        EXPECT_FALSE(fields::ParseInt(text)) << text;
    }
    EXPECT_EQ(fields::ParseFloat("-430.8"), -430.8f);
    // 1e40 is past the float range, 12a has text left over after the number, and a comma is no
    // decimal point.
    for (const char* text : {"inf", "nan", "1e40", "12a", "1,5"}) {
        EXPECT_FALSE(fields::ParseFloat(text)) << text;
    }
    // The float nearest to -430.8 is not exactly that value, yet the text shown is the short one
    // that was typed.
    EXPECT_EQ(fields::Show(-430.8f), "-430.8");
}

TEST(EditorRules, TheUnknownSuitAndFaceAreTheListsLastEntries) {
    // Entries count from 0, so with five suit names the last one is 4. Both directions are
    // checked, because a choice in the list has to come back as the same value.
    EXPECT_EQ(fields::SuitEntry(model::eSuit::UNKNOWN), 4);
    EXPECT_EQ(fields::SuitOfEntry(4), model::eSuit::UNKNOWN);
    EXPECT_EQ(fields::SuitOfEntry(3), model::eSuit::PIKE);
    EXPECT_EQ(fields::FaceEntry(model::eCardFace::UNKNOWN), 13);
    EXPECT_EQ(fields::FaceOfEntry(13), model::eCardFace::UNKNOWN);
    EXPECT_EQ(fields::SuitNames().size(), 5U);
    EXPECT_EQ(fields::FaceNames().back(), "UNKNOWN");
}

TEST(EditorRules, BoostsListThoseSwitchedOnInTheOrderFirstSet) {
    EditorLevelSettings settings;
    EXPECT_FALSE(settings.IsShowGrig());
    EXPECT_EQ(settings.CardDragRounding(), eCardDragRounding::_10);
    settings.SetBoost(model::eBoost::CUT, true);
    settings.SetBoost(model::eBoost::WILD_CARDS, true);
    // Switching a boost off takes it out of the list, even though CUT was set first. One that was
    // never set reads as off.
    settings.SetBoost(model::eBoost::CUT, false);
    EXPECT_THAT(settings.Boosts(), testing::ElementsAre(model::eBoost::WILD_CARDS));
    EXPECT_FALSE(settings.GetBoost(model::eBoost::WIND_MILL));
}

TEST(EditorRules, GridLinesStandEveryTwentyUnitsFromTheCentre) {
    // Half of 1450 is 725, so the last line is at 720. Each side has 37 lines counting its own 0,
    // which gives 74 in all and the centre twice.
    const std::vector<float> offsets = GameEditor::FieldGrid::GridOffsets(1450);
    EXPECT_EQ(std::ranges::count(offsets, 0.0f), 2);
    EXPECT_EQ(std::ranges::max(offsets), 720);
    EXPECT_EQ(std::ranges::min(offsets), -720);
    EXPECT_EQ(offsets.size(), 74U);  // 0 to 720 and 0 to -720.
    // Half of 600 is exactly 300, and a line there is left out, so the last one is at -280.
    EXPECT_EQ(GameEditor::FieldGrid::GridOffsets(600).back(), -280);
}

TEST(EditorRules, TheCameraZoomsWithinItsLimitsAndPansByTheViewsHeightOnBothAxes) {
    using GameEditor::EditorCameraController;
    EXPECT_FLOAT_EQ(EditorCameraController::Zoomed(1000, 0.1f), 900);
    // A full step in from 600 stops at the lower limit of 512, and a full step out from 3000 stops
    // at the upper limit of 3072.
    EXPECT_EQ(EditorCameraController::Zoomed(600, 1), 512);
    EXPECT_EQ(EditorCameraController::Zoomed(3000, -1), 3072);
    // Half a view at size 800 is 0.5 * 2 * 800 = 800, taken off both axes: 10 - 800 = -790 and 20
    // - 800 = -780.
    EXPECT_EQ(EditorCameraController::Panned({10, 20}, {0.5f, 0.5f}, 800), Vec2(-790, -780));
}

}  // namespace
}  // namespace ottra::editor::level
