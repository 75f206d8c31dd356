/*
 * Checks how a line of dialog is cut up for display: into sentences, into words, and into pages
 * that fit the box. The splitter tests need only strings, while the page tests measure text with
 * the label of a real dialog box, so their results depend on its font and size. The last test runs
 * the game's whole script through the page splitter and compares the scripts with the string
 * table.
 */
#include <gmock/gmock.h>

#include "cutscene/CutSceneScript.h"
#include "cutscene/CutSceneTest.h"
#include "cutscene/CutSceneText.h"
#include "engine/text/Label.h"
#include "ui/strings/StringManager.h"

namespace ottra {
namespace {

using Sentences = std::vector<std::string>;

Sentences ReadSentences(const std::string& text) {
    CutSceneText::SentenceSplitter splitter(text);
    Sentences sentences;
    while (splitter.IsNextSentenceExist()) {
        sentences.push_back(splitter.NextSentence());
    }
    return sentences;
}

TEST(SentenceSplitterTest, EndsAfterPunctuationOrAtABarButNeverAfterMrOrMrs) {
    // A blank after a stop opens the next sentence, so the sentences joined give the text back
    // without its bars. In "Dove || on the sill." the first bar ends a sentence and the second,
    // with nothing before it, is dropped; "||" alone therefore gives no sentence at all.
    const std::pair<std::string, Sentences> cases[] = {
        {"Roof leaks. Bucket's full!", {"Roof leaks.", " Bucket's full!"}},
        {"Mr. Orlish and Mrs. Orlish, both.", {"Mr. Orlish and Mrs. Orlish,", " both."}},
        {"Mend what you find | draw what you see", {"Mend what you find ", " draw what you see"}},
        {"Mr.|Holcroft.", {"Mr.Holcroft."}},
        // A bar with nothing before it in its sentence is passed over, so the rest of the line still shows.
        {"|Dove on the sill.", {"Dove on the sill."}},
        {"Dove.| On the sill.", {"Dove.", " On the sill."}},
        {"Dove || on the sill.", {"Dove ", " on the sill."}},
        {"||", {}},
        {"", {}},
    };
    for (const auto& [text, sentences] : cases) {
        EXPECT_EQ(ReadSentences(text), sentences) << text;
    }
}

TEST(WordSplitterTest, KeepsTheBlankThatEndsEachWord) {
    CutSceneText::WordSplitter splitter(" Two\tfathoms\nand a hand.");
    Sentences words;
    while (splitter.IsNextWordExist()) {
        words.push_back(splitter.NextWord());
    }
    EXPECT_THAT(words, testing::ElementsAre(" ", "Two\t", "fathoms\n", "and ", "a ", "hand."));
}

class DialogPagesTest : public test::CutSceneTest {
protected:
    DialogPagesTest() {
        SceneObject& canvas = Instantiate("kit/Canvas");
        _box = Instantiate<CutSceneText>("cutscenes/DialogBox", &canvas);
        RunFrames();
        _label = _box->Object().FindChild("Text")->GetComponent<Label>();
    }

    // Measures at the label's own width, so the text wraps as it would in the box.
    float Height(const std::string& text) const { return _label->Measure(text, _label->GetTransform().Size().x).y; }

    Ref<CutSceneText> _box;
    Ref<Label> _label;
};

TEST_F(DialogPagesTest, AClauseThatWouldOverflowStartsTheNextPageAndACommaThereBecomesAnEllipsis) {
    const CutSceneText::SentencesSplitter pages(*_label, CutSceneText::LINES_PER_PAGE);
    ASSERT_GT(pages.Height(), Height("One line."));
    std::string first = "The lighthouse";
    while (Height(first + " burns again,") <= pages.Height()) {
        first += " burns";
    }
    // The loop stops when one more " burns" would overflow. Taking the last one off again leaves
    // room for the three dots that replace the comma.
    first.erase(first.rfind(' '));
    first += ",";
    const std::string second = " and the whole harbour has gone gold.";
    // If both clauses fitted on one page there would be no break to test.
    ASSERT_GT(Height(first + second), pages.Height());

    EXPECT_THAT(pages.Split(first + second),
                testing::ElementsAre(first.substr(0, first.size() - 1) + "...", "..." + second));
    EXPECT_THAT(pages.Split("Roof leaks."), testing::ElementsAre("Roof leaks."));
    // Empty text gives no page, not one blank page.
    EXPECT_TRUE(pages.Split("").empty());
}

TEST_F(DialogPagesTest, EveryLineOfEveryScenePagesWithinTheBoxAndTheLastOneHasNoSuccessor) {
    const CutSceneText::SentencesSplitter pages(*_label, CutSceneText::LINES_PER_PAGE);
    const StringManager& strings = StringManager::Inst();
    int lines = 0;
    for (const SceneScript& script : SceneScript::All()) {
        const std::string prefix = script.TextPrefix();
        for (int line = 1; line <= script.LineCount(); ++line) {
            const std::string id = prefix + std::to_string(line);
            ASSERT_TRUE(strings.IsStringExist(id)) << id;
            for (const std::string& page : pages.Split(strings.GetString(id))) {
                EXPECT_LE(Height(page), pages.Height()) << id << ": " << page;
            }
            ++lines;
        }
        // Ids count from 1, so a scene of five lines has strings 1 to 5 and must have no 6. A line
        // added to the strings but not to the script fails here.
        EXPECT_FALSE(strings.IsStringExist(prefix + std::to_string(script.LineCount() + 1))) << prefix;
        for (const SceneScript::Speaker& speaker : script.cast) {
            EXPECT_TRUE(strings.IsStringExist("CUT_SCENE_NAME_" + speaker.key)) << speaker.key;
        }
    }
    // The totals catch a scene or line that drops out of both places at once, and have to be
    // updated whenever the script grows.
    EXPECT_EQ(lines, 229);
    EXPECT_EQ(SceneScript::All().size(), 28U);
}

}  // namespace
}  // namespace ottra
