/*
 * Checks how a label breaks, shrinks, styles and rasterises its text. Each test builds a label
 * from XML, then reads the computed layout or, after running frames, the renderer's vertices and
 * texture slots. The string source is static and so shared by all labels, which is why the fixture
 * clears it after each test.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

using testing::ElementsAre;

class LabelTest : public test::EngineTest {
protected:
    ~LabelTest() override { Label::SetStringSource({}); }

    Label& MakeLabel(std::string_view size, std::string_view fields) {
        const std::string xml = fmt::format(R"(<object size="{}"><Label size="50" {}/></object>)", size, fields);
        return *Build(xml).GetComponent<Label>();
    }

    // Blanks and line breaks stay in the line they end, and a sprite appears as U+FFFC. The at()
    // throws if a character names a line beyond lineCount.
    static std::vector<std::string> LinesOf(const Label& label) {
        std::vector<std::string> lines(label.Layout().lineCount);
        for (const TextCharacter& character : label.Layout().characters) {
            lines.at(character.line) += EncodeUtf8({&character.code, 1});
        }
        return lines;
    }
};

TEST_F(LabelTest, WrapsAtBlanksHyphensAndLineBreaksBeforeItSplitsAWord) {
    Label& label = MakeLabel("0 0", "shrinkTo='1'");
    // The box is exactly as wide as "mm mm". A trailing blank does not count against the width, so
    // "mm mm " fits on one line. In "mmm -mm" the break falls at the blank, not after the hyphen
    // that begins a word.
    label.GetTransform().SetSize({label.Measure("mm mm", 0).x, 0});
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"mm mm mm", {"mm mm ", "mm"}}, {"mm-mmm", {"mm-", "mmm"}}, {"mmm -mm", {"mmm ", "-mm"}},
        {"m\n\nm", {"m\n", "\n", "m"}}, {"mmmmmm", {"mmmm", "mm"}}, {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        label.SetText(text);
        EXPECT_EQ(LinesOf(label), lines);
        // A line is 60 high at size 50, so three lines give 180 and an empty text gives 0.
        EXPECT_FLOAT_EQ(label.PreferredSize().y, 60.0f * lines.size());
    }
    label.GetTransform().SetSize({1, 0});
    label.SetText("mm");
    EXPECT_THAT(LinesOf(label), ElementsAre("m", "m"));
}

TEST_F(LabelTest, ShrinksUntilItFitsButMeasuresAtFullSize) {
    Label& label = MakeLabel("300 130", "text='The tide comes in and the tide goes out'");
    const TextLayout& layout = label.Layout();
    EXPECT_LT(layout.characters.front().size, 50);
    EXPECT_GT(layout.size.y, 100);
    for (const TextCharacter& character : layout.characters) {
        // The ink may stick out by 2 units on either side, hence 304 for a box of 300, but not
        // above or below.
        EXPECT_TRUE(!character.IsVisible() ||
                    Rect::FromCenter({}, {304, 130}).Intersection(character.ink) == character.ink);
    }
    EXPECT_GT(label.PreferredSize().y, 130);

    label.GetTransform().SetSize(label.PreferredSize());
    EXPECT_EQ(label.Layout().characters.front().size, 50);
}

TEST_F(LabelTest, TagsStyleTheTextAndAnythingElseStaysText) {
    Label& label = MakeLabel("0 0", "sprites='Coin'");
    label.SetText("a<size=70%>b<size=-40>c</size>d</size></size><color=#FF0000>e</color><sprite index=0>");
    const auto& characters = label.Layout().characters;
    EXPECT_THAT(LinesOf(label), ElementsAre("abcde\uFFFC"));
    std::vector<float> sizes;
    std::ranges::transform(characters, std::back_inserter(sizes), &TextCharacter::size);
    // The offset is taken from the label's own 50, not from the enclosing tag: 50 * 0.7 = 35, then
    // 50 - 40 = 10. Closing a tag returns to the size before it, and the surplus closing tag is
    // dropped.
    EXPECT_THAT(sizes, ElementsAre(50, 35, 10, 35, 50, 50));
    EXPECT_EQ(characters[4].color, Color::FromRgb(0xFF0000));
    EXPECT_EQ(characters[5].sprite->name, "Coin");

    for (const char* text : {"1 < 2 > 0", "<size=big>", "<size=>", "<sprite index=1>", "<color=#12>", "<size=9"}) {
        label.SetText(text);
        EXPECT_THAT(LinesOf(label), ElementsAre(text));
    }
}

TEST_F(LabelTest, FollowsItsStringUntilATextIsSet) {
    const auto speak = [](std::string word) {
        Label::SetStringSource(
            [word](std::string_view id) { return id == "HELLO" ? std::optional(word) : std::nullopt; });
    };
    speak("Ahoy");
    Label& label = MakeLabel("0 0", "string='HELLO'");
    EXPECT_THAT(LinesOf(label), ElementsAre("Ahoy"));
    speak("Moin");
    EXPECT_THAT(LinesOf(label), ElementsAre("Moin"));
    // A text set by hand cuts the tie to the string, so a later change of source no longer reaches
    // the label.
    label.SetText("Mine");
    speak("Ahoy");
    EXPECT_EQ(label.Text(), "Mine");
    EXPECT_ANY_THROW(MakeLabel("0 0", "string='NOPE'"));
}

TEST_F(LabelTest, MovedQuadsAreDrawnUntilTheTextChanges) {
    Build(R"(<object><Camera size="360"/></object>)");
    Label& label = MakeLabel("0 0", "text='A'");
    int notices = 0;
    label.OnVerticesChanged().Subscribe(&label, [&notices] { ++notices; });
    const auto drawnX = [this] {
        RunFrames();
        return _engine.GetRenderer().List().vertices.at(0).position.x;
    };
    const float straight = drawnX();

    auto quad = label.Layout().characters[0].quad;
    for (Vec2& corner : quad) {
        corner.x += 100;
    }
    label.ResetQuads();
    label.SetCharacterQuad(0, quad);
    EXPECT_NEAR(drawnX(), straight + 100, 0.01f);
    EXPECT_EQ(notices, 0);

    // The text ends as it began, so the vertex can only return to its old place if the moved quad
    // was dropped.
    label.SetText("B");
    label.SetText("A");
    EXPECT_NEAR(drawnX(), straight, 0.01f);
    EXPECT_GT(notices, 0);
}

TEST_F(LabelTest, AGrowingLabelIsRasterisedInFewStepsAndExactlyOnceItRests) {
    Build(R"(<object><Camera size="360"/></object>)");
    Label& label = MakeLabel("0 0", "text='A'");
    // The scale runs from 0 to 60 / 40 = 1.5 over 61 frames, yet may leave at most 6 pictures.
    for (int frame = 0; frame <= 60; ++frame) {
        label.GetTransform().SetLocalScale(static_cast<float>(frame) / 40);
        RunFrames();
    }
    RunFrames();
    const auto& slots = _engine.GetRenderer().Textures().Pages().at(0)->Slots();
    EXPECT_LE(slots.size(), 6U);
    const auto& vertices = _engine.GetRenderer().List().vertices;
    // Once the scale has rested for a frame, the drawn quad is as tall as the last picture, so the
    // glyph is not stretched.
    EXPECT_NEAR(vertices[2].position.y - vertices[0].position.y, slots.back().pictureSize.y, 0.01f);
}

}  // namespace
}  // namespace ottra
