/*
 * Draws one scene with many drawing features at three window sizes, checks its batches and saves a
 * picture of each. The scene comes from an XML file, and the code adds a sunburst of lines and
 * bends a label into an arch.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/draw/Camera.h"
#include "engine/draw/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

class Sunburst final : public Drawable {
    void Draw(Painter& painter) override {
        for (int step = 0; step < 12; ++step) {
            painter.DrawLine({}, Direction(30.0f * step) * 100.0f, Color::WHITE, Color::FromRgb(0xE0A437),
                             1 + step % 3);
        }
    }
};

void BendOverArch(Label& label, float radius) {
    for (std::size_t i = 0; i < label.Layout().characters.size(); ++i) {
        auto quad = label.Layout().characters[i].quad;
        const float x = (quad[0].x + quad[2].x) / 2;
        for (Vec2& corner : quad) {
            // The character is moved to the middle, raised by the radius, turned about the origin
            // and lowered again, so its distance along the line becomes one along the arc. With a
            // radius of 360, a character at x = 90 turns by 0.25 rad, about 14 degrees.
            corner = Rotated(corner + Vec2(-x, radius), -x / radius * RAD_TO_DEG) - Vec2(0, radius);
        }
        label.SetCharacterQuad(i, quad);
    }
}

using ShowcaseTest = test::EngineTest;

// The pictures are left in <build>/shots, to be looked at after a change to the drawing.
TEST_F(ShowcaseTest, EveryFeatureIsDrawnInAFewBatchesAtEverySize) {
    ProvideScene("Showcase", platform::ReadWholeFile("tests/engine/drawing/Showcase.xml").value());
    LoadScene("Showcase");
    SceneObject::Find("Lines")->AddComponent<Sunburst>();
    BendOverArch(*SceneObject::Find("Bent")->GetComponent<Label>(), 360);
    RunSeconds(0.5f);

    const auto folder = _platform.builtData.parent_path() / "shots";
    std::filesystem::create_directories(folder);
    for (const auto& [width, height] : {std::pair(1280, 720), {2560, 1440}, {810, 1440}}) {
        // Half the height is set so that the width stays 2048 units: 576 for 1280x720, about 1820
        // for 810x1440.
        Camera::Main()->SetOrthographicSize(1024.0f * height / width);
        Resize(width, height);
        RunFrames(2);
        Renderer& renderer = _engine.GetRenderer();
        EXPECT_LE(renderer.Batches(), 4);
        EXPECT_TRUE(renderer.Screenshot().SavePng(folder / fmt::format("showcase-{}x{}.png", width, height)));
    }
}

}  // namespace
}  // namespace ottra
