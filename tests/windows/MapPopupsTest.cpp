/*
 * Opens the map, museum and story popups over a small test configuration, presses their buttons
 * and checks texts, layout and answers. The fixtures replace the table of chapter 1 with rows of
 * their own, so the expected prizes can be worked out from the constructors. Answers gather in
 * `_answers`, where both a missing and a repeated one show up. The longest test plays the
 * cutscenes of the chapters from the story window and compares the input locks before and after.
 * Between a press and its check the tests let time run, since popups open, switch and close over
 * several frames.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Text.h"
#include "cutscene/CutSceneManager.h"
#include "cutscene/CutSceneText.h"
#include "engine/draw/Camera.h"
#include "engine/layout/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "ui/InputLock.h"
#include "ui/strings/StringManager.h"
#include "windows/PlayerTest.h"
#include "windows/map/MapPopups.h"
#include "windows/story/StorylineWindow.h"

namespace ottra::windows::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An exhibit with one effect of the given text.
class Exhibit final : public museum::IMuseumItem {
    class Effect final : public museum::IMuseumItemEffect {
    public:
        explicit Effect(std::string text) : _text(std::move(text)) {}
        // Does nothing, as these tests read the description and have no use for the effect on a
        // profile.
        void Apply(const museum::IProfileWritable& /*profile*/) override {}
        std::string Description() const override { return _text; }

    private:
        std::string _text;
    };

public:
    Exhibit(std::string id, std::string effect) : _id(std::move(id)) {
        // A filler without percentages. It comes first, so a text built from the wrong effect
        // would lack the expected figures.
        _effects.push_back(std::make_shared<Effect>("first"));
        _effects.push_back(std::make_shared<Effect>(std::move(effect)));
    }
    // Of these answers, the id and the effects are what the tests vary. The rest are constants
    // that complete the interface.
    std::string Id() const override { return _id; }
    // Returns a reference into the exhibit, so the list must not be used after the exhibit is
    // gone.
    const EffectList& Effects() const override { return _effects; }
    std::shared_ptr<IMuseumItem> Dependency() const override { return nullptr; }
    bool IsBought() const override { return true; }
    bool IsCanShow() const override { return false; }
    bool IsShowAtLevel(int /*levelId*/) const override { return true; }
    int ShowAtLevel() const override { return 1; }
    bool IsCanBuy() const override { return false; }
    bool IsCanBuyWithoutDependency() const override { return false; }
    int Room() const override { return 1; }
    int Cost() const override { return 1; }

private:
    std::string _id;
    EffectList _effects;
};

class MapPopupsTest : public PlayerTest {
protected:
    // The table's first row names the columns and their types, and the others are buildings. Undo
    // is handed out twice, 2 and 3, so the popup has to add them up to 5, and no row gives wild
    // cards or rounds.
    MapPopupsTest()
        : PlayerTest({{"chapter_1",
                       "id:string:unique|reward:string|count:int|pearls:int|dependency:string \n"
                       "A|Free_Undo|2|1| \n B|Free_Undo|3|1| \n C|Coins|1500|1|"}}) {}

    // Sets the balance rather than adding to it, so a test knows the exact number of pearls it
    // starts from.
    void GivePearls(int pearls) {
        const auto transaction = Edit();
        _goods.GetWritable(transaction).Pearls().SetValue(pearls);
    }
};

TEST_F(MapPopupsTest, TheBuildingPrizeShowsOnlyTheKindsThatItHandsOut) {
    std::vector<const conf::ConfBuilding*> buildings;
    for (const conf::ConfBuilding& building : _conf->Chapters().GetChapter(1)->Buildings()) {
        // The list holds pointers into the configuration, not copies, so `_conf` has to stay in
        // place while the popup uses them.
        buildings.push_back(&building);
    }
    GetMapPrizeWindow::Create(buildings, NoteClosed());
    Settle();
    EXPECT_FALSE(FindOnTop("Wild")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("Rounds")->IsActiveSelf());
    // The sum of rows A and B, 2 + 3. The coins below show the thousands set apart by a space.
    EXPECT_EQ(TextOnTop("Undo/Count"), "x5");
    EXPECT_EQ(TextOnTop("Coins/Count"), "x1 500");
    PressKey("Escape");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("closed"));
}

/// A chapter whose buildings hand out every kind of prize, the coins in a long number.
class MapPrizeRowTest : public PlayerTest {
protected:
    // One row for each of the four kinds, so all the prizes show at once and the row is at its
    // widest. The 1200 coins make the longest count.
    MapPrizeRowTest()
        : PlayerTest({{"chapter_1",
                       "id:string:unique|reward:string|count:int|pearls:int|dependency:string \n"
                       "A|Free_Wild_Cards|1|1| \n B|Free_Undo|2|1| \n C|Free_Rounds|2|1| \n"
                       "D|Coins|1200|1|"}}) {}
};

TEST_F(MapPrizeRowTest, FourPrizesSideBySideStayInsideTheirWell) {
    std::vector<const conf::ConfBuilding*> buildings;
    for (const conf::ConfBuilding& building : _conf->Chapters().GetChapter(1)->Buildings()) {
        buildings.push_back(&building);
    }
    GetMapPrizeWindow::Create(buildings, NoteClosed());
    Settle();
    // World bounds put the well and the prizes in the same coordinates, whatever their parents.
    // Just the horizontal edges are compared, as the prizes stand side by side.
    const auto well = FindOnTop("Well")->GetTransform().WorldBounds();
    for (const char* prize : {"Wild", "Undo", "Rounds", "Coins"}) {
        const auto bounds = FindOnTop(prize)->GetTransform().WorldBounds();
        EXPECT_GE(bounds.min.x, well.min.x) << prize;
        EXPECT_LE(bounds.max.x, well.max.x) << prize;
    }
}

TEST_F(MapPopupsTest, TheMuseumPrizeRaisesThePercentagesOfTheLastEffect) {
    // The percentages are raised one by one within the text: 170 becomes 200 and 100 becomes 140,
    // while " and " stays. The exhibit's id picks the wording, and for Museum_01 that wording
    // stands alone, without the effect's figure.
    EXPECT_EQ(GetMuseumPrizeWindow::Text(Exhibit("Museum_05", "170% and 100%")),
              GetString("WND_GMPW_ITEM_ANY") + "200% and 140%");
    EXPECT_EQ(GetMuseumPrizeWindow::Text(Exhibit("Museum_01", "170%")), GetString("WND_GMPW_ITEM_HOURLY_BONUS"));
}

TEST(HarvestCoinsText, StartsWithASpaceAndGroupsTheDigits) {
    // Digits are grouped in threes from the right, so seven digits give 1, 234 and 567. With three
    // digits no separator is added, but the leading space remains.
    EXPECT_EQ(HarvestWindow::CoinsText(1234567), " 1 234 567");
    EXPECT_EQ(HarvestWindow::CoinsText(999), " 999");
}

TEST_F(MapPopupsTest, TooFewPearlsLeadToTheSecondStateAndNeverAnswerUsePearls) {
    // One pearl short of the price of 6.
    GivePearls(5);
    NoWayWindow::Create(6, 1000000, Note<NoWayWindow::eResult>());
    Settle();
    TapOnTop("First/Pearls");
    RunSeconds(2);
    EXPECT_THAT(OpenPopups(), ElementsAre("NoWayWindow"));
    EXPECT_TRUE(FindOnTop("Second")->IsActiveSelf());
    // Switching to the second state is not an answer: the callback stays silent until the popup
    // really ends, here by Escape.
    EXPECT_THAT(_answers, IsEmpty());

    TapOnTop("Second/Coins");  // Too few coins as well: the popup stays.
    Settle();
    EXPECT_THAT(OpenPopups(), ElementsAre("NoWayWindow"));
    PressKey("Escape");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("CANCEL"));
}

TEST_F(MapPopupsTest, EnoughPearlsAnswerUsePearlsOnce) {
    // Exactly the price, the smallest balance that is enough.
    GivePearls(6);
    NoWayWindow::Create(6, 100, Note<NoWayWindow::eResult>());
    Settle();
    TapOnTop("First/Pearls");
    Settle();
    // Unlike the case with too few pearls, the popup answers at once and closes without a second
    // state.
    EXPECT_THAT(_answers, ElementsAre("USE_PEARLS"));
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(MapPopupsTest, WithPearlsEnoughNoButtonOffersTheBuildingsForNoCoinsAndThePanelClosesUp) {
    // The gaps of the popup that offers both: above the top button and below the bottom one.
    const auto gaps = [this](std::string_view bottomButton) {
        // Measures whichever popup is on top at the time of the call, so it has to be called after
        // Settle, when the panel has stopped moving.
        const Rect panel = FindOnTop("Panel")->GetTransform().WorldBounds();
        const Rect message = FindOnTop("First/Message")->GetTransform().WorldBounds();
        const Rect top = FindOnTop("First/Pearls")->GetTransform().WorldBounds();
        const Rect bottom = FindOnTop(bottomButton)->GetTransform().WorldBounds();
        // World y grows upwards, so each gap is the lower edge of the upper item minus the upper
        // edge of the lower one, or minus the panel's floor.
        return std::pair{message.min.y - top.max.y, bottom.min.y - panel.min.y};
    };
    GivePearls(6);
    NoWayWindow::Create(6, 100, Note<NoWayWindow::eResult>());
    Settle();
    const auto bothGaps = gaps("First/Coins");
    PressKey("Escape");
    Settle();

    // A coin price of 0 takes the coin button away.
    NoWayWindow::Create(6, 0, Note<NoWayWindow::eResult>());
    Settle();
    EXPECT_TRUE(FindOnTop("First/Pearls")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("First/Coins")->IsActiveSelf());
    // The pearl button is now both the top and the bottom one. If the panel had kept its old
    // height, the second gap would have grown by the room of the missing button.
    const auto pearlsGaps = gaps("First/Pearls");
    EXPECT_NEAR(pearlsGaps.first, bothGaps.first, 1);
    EXPECT_NEAR(pearlsGaps.second, bothGaps.second, 1);
    PressKey("Escape");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("CANCEL", "CANCEL"));
}

TEST_F(MapPopupsTest, BothCountersStandAboveTheBuildingsPopupInEitherStateUntilItGoes) {
    // The counters come from outside the popup, so they must exist before it opens for it to be
    // able to raise them.
    const auto [coins, pearls] = BuildMapCounters();
    GivePearls(5);
    NoWayWindow::Create(6, 1000000, Note<NoWayWindow::eResult>());
    Settle();
    EXPECT_TRUE(coins->OverridesSorting());
    EXPECT_TRUE(pearls->OverridesSorting());

    TapOnTop("First/Pearls");  // Too few: the second state takes over while the first goes.
    RunSeconds(2);
    EXPECT_TRUE(FindOnTop("Second")->IsActiveSelf());
    EXPECT_TRUE(coins->OverridesSorting());
    EXPECT_TRUE(pearls->OverridesSorting());

    PressKey("Escape");
    RunSeconds(2);
    // Once the popup has gone, the counters must drop back to their usual order, or they would
    // cover whatever opens next.
    EXPECT_FALSE(coins->OverridesSorting());
    EXPECT_FALSE(pearls->OverridesSorting());
}

TEST_F(MapPopupsTest, TheChapterPopupHandsOverThePictureOnceAndNamesTheChapter) {
    int answers = 0;
    // The callback counts its calls, because the popup must hand over the picture exactly once.
    ChapterCompleteWindow::Create(2, [&answers](const Transform& /*from*/) { ++answers; });
    Settle();
    EXPECT_EQ(TextOnTop("Title"), ReplaceAll(GetString("CCW_TEXT"), "[n]", "2"));
    EXPECT_EQ(TextOnTop("Message"), GetString("CCW_TEXT_3"));
    TapOnTop("Ok");
    // Pressed right after the tap, with no time run on purpose between the two: a second way of
    // closing must not bring a second answer.
    PressKey("Escape");
    Settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(MapPopupsTest, ALockedChapterStillOpensItsPanelOverThePageArrowsAndTheStoryClosesOnce) {
    StorylineWindow::Create(NoteClosed());
    Settle();
    // In chapter 1 the row rests at its start: there is no page to the left.
    EXPECT_FALSE(FindOnTop("Left")->IsActiveSelf());
    EXPECT_TRUE(FindOnTop("Right")->IsActiveSelf());
    const Ref<StorylineWindowItem> third = FindOnTop("Chapter3")->GetComponent<StorylineWindowItem>();
    EXPECT_EQ(third->State(), StorylineWindowItem::eState::LOCKED);
    EXPECT_EQ(FindOnTop("Chapter1")->GetComponent<StorylineWindowItem>()->State(),
              StorylineWindowItem::eState::IN_PROCESS);
    // Calls the click handler directly, so this step does not depend on whether the row has the
    // item in view.
    third->OnClickMe();
    Settle();
    EXPECT_TRUE(FindOnTop("Info")->IsActiveSelf());
    EXPECT_EQ(TextOnTop("Info/Caption"), GetString("CHAPTER_TITLE_3"));
    // The page arrows are wider apart than the panel: they would show at its sides.
    EXPECT_FALSE(FindOnTop("Left")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("Right")->IsActiveSelf());
    TapOnTop("Back");
    Settle();
    EXPECT_FALSE(FindOnTop("Info")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("Left")->IsActiveSelf());
    EXPECT_TRUE(FindOnTop("Right")->IsActiveSelf());
    // Paged right to the row's end: only the way back shows.
    for (int page = 0; page < 20 && FindOnTop("Right")->IsActiveSelf(); ++page) {
        // The limit of 20 pages in the loop makes a row that never ends fail the checks below
        // instead of hanging the test. The second of running time lets the row move before the
        // arrow is looked at again.
        TapOnTop("Right");
        RunSeconds(1);
    }
    EXPECT_TRUE(FindOnTop("Left")->IsActiveSelf());
    EXPECT_FALSE(FindOnTop("Right")->IsActiveSelf());
    EXPECT_GT(FindOnTop("Scroll")->GetComponent<ScrollView>()->HorizontalPosition(), 0.99f);
    // Two presses in a row, but the story window may report its closing just once.
    PressKey("Escape");
    PressKey("Escape");
    Settle();
    EXPECT_THAT(_answers, ElementsAre("closed"));
}

TEST_F(MapPopupsTest, EveryClosedChapterReplaysItsOpeningThenItsClosingAndSkippingBothReturnsToTheStory) {
    for (int chapter = 1; chapter <= 14; ++chapter) {
        // Adds the chapter number to a failure message, as the same checks run for 14 chapters.
        SCOPED_TRACE(chapter);
        // Only a chapter behind the player replays its closing too.
        Edit().GameProgress().CompleteCurrentChapterAndOpenNew();
        // Cleared on each pass, so the check at the end sees the answer of this chapter's window
        // alone.
        _answers.clear();
        StorylineWindow::Create(NoteClosed());
        Settle();
        FindOnTop(fmt::format("Chapter{}", chapter))->GetComponent<StorylineWindowItem>()->OnClickMe();
        Settle();
        // Takes the GUI and gesture locks as they are now, so comparing them with the later ones
        // reveals a lock that a skipped scene failed to give back, or one that it took away.
        const auto locks = [] { return std::pair(InputLock::GetAllGuiLocks(), InputLock::GetAllGestureLocks()); };
        const auto before = locks();
        TapOnTop("Watch");
        // Part 1 is the opening and part 2 the closing. Skipping the first has to bring up the
        // second without another press on Watch.
        for (const int part : {1, 2}) {
            const std::string name = fmt::format("CutScene_{}_{}", chapter, part);
            bool shown = false;
            // Polls every 0.1 s for up to 60 tries, about 6 seconds per part, because the scene
            // and its text turn up some time after the press.
            for (int tries = 0; tries < 60 && !shown; ++tries) {
                RunSeconds(0.1f);
                // Any link of this chain may still be missing while the scene starts, so each step
                // passes a null on, and the loop simply tries again.
                const Ref<SceneObject> object = SceneObject::Find(name);
                const Ref<CutSceneManager> scene = object ? object->GetComponent<CutSceneManager>() : nullptr;
                const Ref<CutSceneText> text = scene ? scene->CurrentText() : nullptr;
                const Ref<SceneObject> skip = text ? text->Object().FindDescendant("Skip") : nullptr;
                // The button must be visible and the GUI unlocked, otherwise the tap would be lost
                // and the scene would play on.
                if (skip && skip->IsActiveInHierarchy() && InputLock::IsGuiEnabled()) {
                    RunSeconds(0.5f);
                    // The position is projected by the camera of the button's own layer; another
                    // camera could put the same world point elsewhere on the screen.
                    Tap(Camera::ForLayer(skip->Layer())->WorldToScreen(skip->GetTransform().Position()));
                    shown = true;
                }
            }
            // Ends the test at the first scene that offers no skip button, naming it; the later
            // checks all rely on both scenes having been skipped.
            ASSERT_TRUE(shown) << name;
        }
        RunSeconds(3);
        EXPECT_FALSE(SceneObject::Find(fmt::format("CutScene_{}_1", chapter)));
        EXPECT_FALSE(SceneObject::Find(fmt::format("CutScene_{}_2", chapter)));
        EXPECT_THAT(OpenPopups(), ElementsAre("StorylineWindow"));
        // Equal to the locks noted before Watch was pressed, so neither scene has left one behind.
        EXPECT_EQ(locks(), before);
        EXPECT_TRUE(InputLock::IsGuiEnabled());
        // The player returns to the chapter's panel, not to the row, so Back has to come before
        // the Escape that closes the window.
        EXPECT_TRUE(FindOnTop("Info")->IsActiveSelf());
        TapOnTop("Back");
        Settle();
        PressKey("Escape");
        Settle();
        EXPECT_THAT(_answers, ElementsAre("closed"));
    }
}

TEST_F(MapPopupsTest, MissingPearlsSendThePlayerOffOrStay) {
    MuseumNeedPearlsWindow::Create(3, Note<MuseumNeedPearlsWindow::eResult>());
    Settle();
    TapOnTop("Yes");
    Settle();
    MuseumNeedPearlsWindow::Create(3, Note<MuseumNeedPearlsWindow::eResult>());
    Settle();
    PressKey("Escape");
    Settle();
    // The Yes button gives OK and Escape gives CANCEL, with one answer from each of the two
    // popups.
    EXPECT_THAT(_answers, ElementsAre("OK", "CANCEL"));
}

}  // namespace
}  // namespace ottra::windows::test
