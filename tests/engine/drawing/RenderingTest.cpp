/*
 * Draws small scenes into a small window and compares single pixels, batches and texture pages
 * with what is expected. The fixture builds the camera, and the tests add objects through Build or
 * Show. ColorAt runs a frame before it reads the screen, so a change made just before the call is
 * seen. The rectangle packer is tested on its own, without an engine.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

SpritePtr SpriteOf(std::shared_ptr<const Picture> picture) {
    return std::make_shared<Sprite>(Sprite{.size = picture->Size(), .picture = picture});
}

SpritePtr SolidSprite(int side, Color color) {
    return SpriteOf(Picture::FromBitmap(Bitmap::Filled(side, side, color)));
}

/// A window of 200 by 100 pixels, one to a unit, with the world's origin in its middle.
class RenderingTest : public test::EngineTest {
protected:
    // The camera's size is half its height, so 50 fills the 100 pixels. It sees only the layer
    // "Default"; things on "other" need a camera of their own.
    RenderingTest() : EngineTest({}, {.window = {.width = 200, .height = 100}}) {
        Build(R"(<object><Camera size="50" layers="Default"/></object>)");
    }

    /// As "rrggbb", in a new frame.
    std::string ColorAt(int x, int y) {
        RunFrames();
        const Bitmap shot = _renderer.Screenshot();
        // The bitmap's rows run down while the world's y runs up: (0, 0) is column 100 of row 49,
        // the pixel just right of and above the origin. Three bytes leave out the alpha.
        return ToHex({shot.At(100 + x, 49 - y), 3});
    }

    SpriteRenderer& Show(SpritePtr sprite, Vec2 position = {}) {
        auto& renderer = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    Renderer& _renderer = _engine.GetRenderer();
};

TEST_F(RenderingTest, TheRightThingEndsUpOnTop) {
    const auto square = [](std::string_view color, std::string_view more = "") {
        return fmt::format(R"(<object size="20"><Image color="#{}" {}/></object>)", color, more);
    };
    const std::string red = square("ff0000");
    const std::string green = square("00ff00");
    // In each case green must win. The orders 2000000000 and -2000000000 lie further apart than a
    // 32-bit int can hold, so comparing them by subtraction would overflow.
    const std::pair<std::string_view, std::string> cases[] = {
        {"later sibling", red + green},
        {"higher order", square("00ff00", R"(order="2000000000")") + square("ff0000", R"(order="-2000000000")")},
        {"layer over order", square("00ff00", R"(sortingLayer="1")") + square("ff0000", R"(order="9")")},
        {"a group holds its orders in",
         "<object><SortingGroup/>" + square("ff0000", R"(order="9")") + "</object>" + green},
        {"a group lifts its own object",
         R"(<object size="20"><Image color="#00ff00"/><SortingGroup order="1"/></object>)" + red},
        {"an overriding canvas breaks out",
         R"(<object><SortingGroup/><object><Canvas overrideSorting="true" order="5"/>)" + green + "</object></object>" +
             square("ff0000", R"(order="4")")},
        {"inactive and disabled",
         green + R"(<object active="false">)" + red + "</object>" + square("ff0000", R"(enabled="false")")},
        {"unseen layer", green + R"(<object layer="other">)" + red + "</object>"},
        {"deeper camera", R"(<object layer="other"><Camera size="50" depth="1" layers="other"/>)" + green +
                              "</object>" + square("ff0000", R"(order="9")")},
    };
    for (const auto& [name, objects] : cases) {
        SceneObject& root = Build("<object>" + objects + "</object>");
        EXPECT_EQ(ColorAt(0, 0), "00ff00") << name;
        // The cases share one world, so an object left active would show in the next case.
        root.SetActive(false);
    }
}

TEST_F(RenderingTest, ColoursBlendAddAndTurnGrey) {
    Build(R"(<object size="20"><Image color="#0000ff"/></object>)");
    SpriteRenderer& red = Show(SolidSprite(20, Color::FromRgb(0xFF0000)));
    red.SetAlpha(0.2f);
    // 0.2 * 255 = 51 = 0x33 of red over 0.8 * 255 = 204 = 0xcc of blue. Additive drawing leaves
    // the blue at 0xff.
    EXPECT_EQ(ColorAt(0, 0), "3300cc");
    red.SetAdditive(true);
    EXPECT_EQ(ColorAt(0, 0), "3300ff");

    red.SetAdditive(false);
    red.SetAlpha(1);
    const MaterialPtr material = Resources::SharedMaterial("chapter");
    red.SetSharedMaterial(Resources::SharedMaterial("chapter"));
    // The same name gives the same material, so a change through this pointer shows on the sprite.
    // The full effect turns red into 0.299 * 255 = 76 = 0x4c, its usual share of brightness.
    material->effectAmount = 1;
    EXPECT_EQ(ColorAt(0, 0), "4c4c4c");
    material->color.a = 0;
    EXPECT_EQ(ColorAt(0, 0), "0000ff");
}

TEST_F(RenderingTest, NestedGroupsMultiplyTheirAlpha) {
    Build(
        R"(<object><CanvasGroup alpha="0.5"/><object size="20"><Image/><CanvasGroup alpha="0.4"/></object></object>)");
    // 0.5 * 0.4 * 255 = 51 = 0x33 of white over black.
    EXPECT_EQ(ColorAt(0, 0), "333333");
}

TEST_F(RenderingTest, NestedMasksLeaveOnlyTheirOverlap) {
    Build(R"(<object size="40"><RectMask/>
               <object at="20 0" size="40"><RectMask/><object size="500"><Image/></object></object>
               <object at="80 0" size="20"><RectMask/><object size="500"><Image/></object></object>
             </object>)");
    // The outer mask spans -20 to 20 and the second 0 to 40, so the pixels 0 to 19 are left. The
    // third, from 70 to 90, misses the outer one and shows nothing.
    EXPECT_EQ(ColorAt(-1, 0), "000000");
    EXPECT_EQ(ColorAt(0, 0), "ffffff");
    EXPECT_EQ(ColorAt(19, 19), "ffffff");
    EXPECT_EQ(ColorAt(20, 0), "000000");
    EXPECT_EQ(ColorAt(80, 0), "000000");
}

TEST_F(RenderingTest, AFilledImageShowsItsShare) {
    Image& image = *Build(R"(<object size="80"><Image fillAmount="0.3"/></object>)").GetComponent<Image>();
    // A share of 0.3 of 80 is 24 units: from the left that is -40 to -16, with -18 inside and -14
    // outside. Clockwise it is 108 degrees from the top; (30, -6) lies at about 101 and (30, -14)
    // at about 115.
    const std::tuple<eFill, glm::ivec2, glm::ivec2> cases[] = {
        {eFill::FROM_LEFT, {-18, 0}, {-14, 0}},   {eFill::FROM_RIGHT, {18, 0}, {14, 0}},
        {eFill::FROM_BOTTOM, {0, -18}, {0, -14}}, {eFill::FROM_TOP, {0, 18}, {0, 14}},
        {eFill::CLOCKWISE, {30, -6}, {30, -14}},  {eFill::ANTICLOCKWISE, {-30, -6}, {-30, -14}},
    };
    for (const auto& [fill, inside, outside] : cases) {
        image.SetFill(fill);
        EXPECT_EQ(ColorAt(inside.x, inside.y), "ffffff") << ToString(fill);
        EXPECT_EQ(ColorAt(outside.x, outside.y), "000000") << ToString(fill);
    }
}

TEST_F(RenderingTest, ANineSliceKeepsItsBordersAndStandsUpright) {
    Bitmap bitmap = Bitmap::Filled(30, 30, Color::WHITE);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            bitmap.At(x, y)[2] = 0;  // A yellow top left corner.
        }
    }
    Sprite sliced = *SpriteOf(Picture::FromBitmap(bitmap));
    // The border of 12 holds the whole yellow patch of 10, which is therefore not stretched: it
    // covers x from -100 to -90 and y from 40 to 50.
    sliced.border = {{12, 12}, {12, 12}};
    Show(std::make_shared<Sprite>(sliced)).SetSize({200, 100});
    EXPECT_EQ(ColorAt(-91, 40), "ffff00");
    EXPECT_EQ(ColorAt(-90, 40), "ffffff");
    EXPECT_EQ(ColorAt(-91, 39), "ffffff");
}

TEST_F(RenderingTest, NeighboursInTheAtlasNeverBleedIntoASprite) {
    Show(SolidSprite(64, Color::FromRgb(0xFF0000)), {-80, 0}).GetTransform().SetLocalScale(0.1f);
    SpriteRenderer& green = Show(SolidSprite(64, Color::FromRgb(0x00FF00)));
    Show(SolidSprite(64, Color::FromRgb(0xFF0000)), {80, 0}).GetTransform().SetLocalScale(0.1f);
    // Stretched, at its own size and shrunk, the green is read at two opposite corners, where a
    // neighbour's red would show first.
    for (const int side : {100, 64, 16, 4}) {
        green.SetSize(Vec2(side));
        EXPECT_EQ(ColorAt(-side / 2, -side / 2), "00ff00") << side;
        EXPECT_EQ(ColorAt(side / 2 - 1, side / 2 - 1), "00ff00") << side;
    }
    EXPECT_EQ(_renderer.Batches(), 1);
}

TEST_F(RenderingTest, ATurnedSpriteHasSmoothEdges) {
    Show(SolidSprite(60, Color::WHITE)).GetTransform().SetLocalRotation(3);
    EXPECT_EQ(ColorAt(0, 0), "ffffff");
    const Bitmap shot = _renderer.Screenshot();
    std::set<int> shadesAlongTheTop;
    // Row 20 lies along the top edge, which at 3 degrees climbs one row in about 19 pixels, so the
    // coverage passes through many shades. A hard edge would give only two.
    for (int x = 80; x < 120; ++x) {
        shadesAlongTheTop.insert(*shot.At(x, 20));
    }
    EXPECT_GT(shadesAlongTheTop.size(), 10U);
}

TEST_F(RenderingTest, AFrameLikeTheLastIsNotDrawn) {
    SpriteRenderer& sprite = Show(SolidSprite(8, Color::WHITE));
    const auto presents = [this] {
        RunFrames();
        return _renderer.Present();
    };
    EXPECT_TRUE(presents());
    EXPECT_FALSE(presents());
    sprite.SetAlpha(0.5f);
    EXPECT_TRUE(presents());
    // A changed window is presented once more, though the picture is the same.
    _platform.virtualWindow->Push(platform::WindowChanged{});
    EXPECT_TRUE(presents());
    EXPECT_FALSE(presents());
}

TEST_F(RenderingTest, ALargePictureIsLoadedNearTheViewAndFreedBehindIt) {
    Transform& picture = Show(SolidSprite(1100, Color::WHITE), {2000, 0}).GetTransform();
    const auto pagesAfterMoveTo = [&](float x) {
        picture.SetPosition({x, 0});
        RunSeconds(1);
        return _renderer.Textures().Pages().size();
    };
    EXPECT_EQ(pagesAfterMoveTo(2000), 0U);
    // At 680 the left edge is 680 - 550 = 130, still beyond the view's edge at 100: the page is
    // loaded, but nothing is drawn yet.
    EXPECT_EQ(pagesAfterMoveTo(680), 1U);
    EXPECT_EQ(_renderer.Batches(), 0);
    EXPECT_EQ(pagesAfterMoveTo(0), 1U);
    EXPECT_EQ(ColorAt(0, 0), "ffffff");
    EXPECT_EQ(pagesAfterMoveTo(-2000), 0U);
}

TEST_F(RenderingTest, AStreamOfNewPicturesDoesNotPileUpInTheAtlas) {
    // The slides are clear and cover the window, and old ones have to go to stay within 3 pages.
    // This small sprite is in use throughout and must still be drawn at the end.
    Show(SolidSprite(8, Color::FromRgb(0x00FF00)), {90, 0}).SetSortingOrder(1);
    SpriteRenderer& slide = Show(nullptr);
    for (int i = 0; i < 40; ++i) {
        slide.SetSprite(SolidSprite(1000, Color::CLEAR));
        RunFrames();
        EXPECT_LE(_renderer.Textures().Pages().size(), 3U);
    }
    EXPECT_EQ(ColorAt(90, 0), "00ff00");
}

TEST_F(RenderingTest, ADrawableHearsWhenItEntersAndLeavesTheView) {
    SpriteRenderer& sprite = Show(SolidSprite(8, Color::WHITE), {500, 0});
    sprite.SetAlpha(0);
    std::vector<bool> notices;
    sprite.OnViewChanged().Subscribe(&sprite, [&notices](bool isInView) { notices.push_back(isInView); });
    // At 100 the sprite spans 96 to 104 and so reaches into the view; moving on to 0 raises no
    // second notice. At -110 it is outside. Its alpha of 0 makes no difference.
    for (const float x : {500.0f, 100.0f, 0.0f, -110.0f, 0.0f}) {
        sprite.GetTransform().SetPosition({x, 0});
        RunFrames();
    }
    sprite.Object().SetActive(false);
    RunFrames(2);
    EXPECT_THAT(notices, ElementsAre(true, false, true, false));
}

TEST_F(RenderingTest, ACameraConvertsBetweenWorldViewportAndScreen) {
    Camera& camera = *Camera::Main();
    camera.GetTransform().SetPosition({1000, 0});
    camera.SetOrthographicSize(100);
    camera.SetViewport({{0.5f, 0}, {1, 1}});
    // The camera draws to the right half of the window, 100 by 100 pixels for 200 by 200 units, so
    // x from 900 to 1100 maps to 100 to 200. Viewport values count within that half: (1050 - 900)
    // / 200 = 0.75.
    EXPECT_EQ(camera.WorldToScreen({1100, 100}), Vec2(200, 100));
    EXPECT_EQ(camera.ScreenToWorld({100, 50}), Vec2(900, 0));
    EXPECT_EQ(camera.WorldToViewport({1050, -100}), Vec2(0.75f, 0));
}

TEST_F(RenderingTest, AMissingResourceIsAnErrorWithItsLine) {
    for (const char* component : {R"(<Image sprite="Nope"/>)", R"(<Label font="Nope"/>)",
                                  R"(<AudioSource clip="Nope"/>)", R"(<ClipPlayer file="Nope"/>)"}) {
        EXPECT_THAT([&] { Build(fmt::format("<object>\n\n{}</object>", component)); },
                    testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr(":3: "), HasSubstr("'Nope"))));
    }
}

TEST(SkylinePackerTest, FillsMostOfTheSquareWithoutOverlap) {
    platform::Random random(7);
    SkylinePacker packer(512);
    std::vector<Rect> taken;
    float area = 0;
    // The pieces add up to several times the square, so many are refused. Allocate then gives
    // nothing and the loop goes on, as a smaller piece may still fit.
    for (int i = 0; i < 2000; ++i) {
        const glm::ivec2 size{random.Range(1, 60), random.Range(1, 60)};
        if (const auto corner = packer.Allocate(size)) {
            const Rect rect = Rect::FromSize(*corner, size);
            ASSERT_EQ(rect.Intersection({{0, 0}, {512, 512}}), rect);
            ASSERT_TRUE(
                std::ranges::all_of(taken, [&](const Rect& other) { return rect.Intersection(other).IsEmpty(); }));
            taken.push_back(rect);
            area += rect.Width() * rect.Height();
        }
    }
    EXPECT_GT(area, 0.75f * 512 * 512);
}

}  // namespace
}  // namespace ottra
