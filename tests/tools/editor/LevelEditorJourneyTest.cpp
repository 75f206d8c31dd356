#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/DI.h"
#include "drive/Script.h"
#include "editor/LevelEditorSetup.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/view/cards/skins/SkinManager.h"
#include "level/Level.h"
#include "platform/FileStore.h"
#include "profile/Profile.h"
#include "profile/managers/IGameProgressManager.h"
#include "support/ScriptedServer.h"
#include "support/TempFolder.h"

namespace ottra::editor {
namespace {

/// What is done to a new card, once its kind is chosen, before it is dragged to its place.
struct CardStep {
    const char* kind;
    const char* commands;
    int x;  ///< Window pixels from the top left, at 1280 x 720.
    int y;
};

constexpr CardStep CARDS[] = {
    {"NORMAL",
     "tap Normal/Values/Suit\ntap HEART\ntap Normal/Values/Face\ntap _7\ntap Normal/Back\ntap InsBomb\n"
     "tap Bomb/Steps\ntype 7\nkey Return\n",
     470, 250},
    {"WILD", "tap InsClew\ntap Clew/Cat\ntype 4\nkey Return\n", 535, 250},
    {"CARDS_TO_TALON", "tap ToTalon/Count\ntype 3\nkey Return\ntap InsLeaves\n", 600, 250},
    {"DOUBLE_NOMINAL", "tap DoubleNominal/Faces\ntap RED_KQ\ntap DoubleNominal/Back\n", 665, 250},
    {"CHANGE_NOMINAL",
     "tap ChangeNominal/Values/Suit\ntap PIKE\ntap ChangeNominal/Values/Face\ntap _Q\n"
     "tap ChangeNominal/Flags/Back\ntap ChangeNominal/Flags/Up\n",
     730, 250},
    {"CAT", "tap Cat/Id\ntype 2\nkey Return\ntap Cat/Count\ntype 3\nkey Return\n", 795, 250},
    {"LADDER", "", 470, 480},
    {"GOLDEN", "tap Golden/Face\ntap _K\n", 535, 480},
    // Text that does not parse changes nothing: the angle stays 0 until a number comes.
    {"QUEST_ITEM",
     "tap Quest/Item\ntap ITEM_4\ntap Rot/Angle\ntype 1e99\nkey Return\ntap Rot/Angle\ntype 30\nkey Return\n", 620,
     480},
    {"DOVE", "", 705, 480},
    {"LETTER", "tap Letter/Back\n", 770, 480},
    {"LOCK", "tap AddPart\ntap Lock/Parts/Template/Part\ntap Lock_symbol_Heart\n", 850, 480},
};

/// Every command gets a few frames, so that lists open and popups settle.
std::string Paced(const std::string& script) {
    std::string paced;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        paced += line + "\n" + (line.starts_with("frames") || line.starts_with("wait") ? "" : "frames 3\n");
    }
    return paced;
}

std::string Script() {
    std::string script =
        "wait scene LevelEditor\nwait Number/Input\n"
        "tap Number/Input\ntype 275\nkey Return\nframes 20\nexpect texts 275\n"
        "tap Clear\n";
    for (const CardStep& card : CARDS) {
        // A new card lies in the middle of the view, on top, where a tap selects it.
        script += std::string("tap Add\ntap 640 360\ntap Type/List\ntap ") + card.kind + "\n" + card.commands +
                  "drag 640 360 " + std::to_string(card.x) + " " + std::to_string(card.y) + "\n";
    }
    script +=
        // The band from left to right takes the six cards of the upper row; they are mirrored and moved together.
        "tap 600 320\ndrag 430 200 850 300\nexpect texts Selected: 6\ntap MirrorX\ndrag 470 250 470 160\n"
        "tap 1000 650\n"
        // A count below 1 shows no talon rows, and one past what the editor takes is put back like letters; then
        // three, of which the first is fixed.
        "tap Order\ntap Talon/Count\ntype -2\nkey Return\ntap Talon/Count\ntype abc\nkey Return\nexpect texts -2\n"
        "tap Talon/Count\ntype 2000000000\nkey Return\nexpect texts -2\n"
        "tap Talon/Count\ntype 3\nkey Return\n"
        "tap TalonOrder/Viewport/Rows/Template/Suit\ntap HEART\n"
        "tap TalonOrder/Viewport/Rows/Template/Face\ntap _K\ntap Order\n"
        "tap Mode/List\ntap SCROLL\n"
        "tap Save\nframes 20\n"
        // A copy may not go onto its own number, goes at once onto a free one, and asks before it overwrites. The
        // level server answers in its own time, and the editor takes no taps until it has: each tap waits for that.
        "wait Clone\ntap Clone\ntap CloneTo/Panel/Number\ntype 275\ntap Export\nexpect texts Incorrect level "
        "number\nframes 200\n"
        "wait Clone\ntap Clone\ntap CloneTo/Panel/Number\ntype 276\ntap Export\nframes 20\n"
        "wait Clone\ntap Clone\ntap CloneTo/Panel/Number\ntype 276\ntap Export\nframes 20\n"
        "expect texts Level 276 is already exist\ntap ConfirmButton\nframes 20\n"
        "wait Next\ntap Next\nframes 20\nexpect texts 276\nwait Prev\ntap Prev\nframes 20\nexpect texts 275\n"
        "wait PlayButton\ntap PlayButton\nwait scene Game\nwait Ok\ntap Ok\nframes 300\nexpect cards QUEST_ITEM\n"
        // Back in the editor the held level shows at once, and its edits reach only the new scene's panels.
        "load LevelEditor\nwait Number/Input\nexpect texts 275\n"
        "drag 430 110 850 210\nexpect texts Selected: 6\ntap MirrorY\ntap Order\ntap Talon/Count\ntype -1\nkey Return\n"
        "tap Add\nexpect texts Selected: 6\n";
    return script;
}

/// Runs `script` in the editor over a folder that holds level 275, paced as above, and answers the stored level.
std::shared_ptr<ottra::level::Level> RunOnLevel275(const std::string& script) {
    const test::TempFolder levels;
    std::filesystem::copy_file("data/levels/275.json", levels.Path() / "275.json");
    drive::DriverOptions options;
    options.platform.window = {.width = 1280, .height = 720};
    const LevelEditorSetup setup(options.platform, levels.Path());
    options.tool = setup.Entry();
    std::istringstream lines(Paced(script));
    std::ostringstream answers;
    EXPECT_TRUE(drive::RunScript(options, lines, answers)) << answers.str();
    const auto text = platform::ReadWholeFile(levels.Path() / "275.json");
    return text ? ottra::level::ParseLevel(275, *text) : nullptr;
}

TEST(LevelEditorJourney, ALevelOfEveryKindIsLaidOutByMouseAndKeyboardStoredLoadedAgainAndPlayed) {
    const test::TempFolder levels;
    std::filesystem::copy_file("data/levels/275.json", levels.Path() / "275.json");
    drive::DriverOptions options;
    options.platform.window = {.width = 1280, .height = 720};
    const LevelEditorSetup setup(options.platform, levels.Path());
    options.tool = setup.Entry();

    std::istringstream script(Paced(Script()));
    std::ostringstream answers;
    ASSERT_TRUE(drive::RunScript(options, script, answers)) << answers.str().substr(answers.str().rfind("{\"ok\""));

    const auto text = platform::ReadWholeFile(levels.Path() / "275.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(platform::ReadWholeFile(levels.Path() / "276.json"), text);
    const auto saved = ottra::level::ParseLevel(275, *text);
    ASSERT_TRUE(saved);
    std::set<model::eCard> kinds;
    std::set<model::eBloodsucker> attachments;
    for (const auto& card : saved->Cards()) {
        kinds.insert(card->Type());
        for (const auto& attached : card->Bloodsuckers()) {
            attachments.insert(attached.BloodsuckerType());
        }
    }
    EXPECT_EQ(kinds.size(), std::size(CARDS));
    EXPECT_EQ(attachments.size(), 3U);
    EXPECT_EQ(saved->LevelMode(), ottra::level::eLevelMode::SCROLLING_TO_RIGHT);
    EXPECT_EQ(saved->TalonCardsCount(), 3);
    EXPECT_EQ(saved->GetTalonCard(0), (ottra::level::sTalonCard{model::eSuit::HEART, model::eCardFace::_K}));

    const auto& cards = saved->Cards();
    const auto of = [&cards](model::eCard kind) {
        return *std::ranges::find_if(cards, [kind](const auto& card) { return card->Type() == kind; });
    };
    EXPECT_EQ(of(model::eCard::QUEST_ITEM)->Rot(), 30);
    EXPECT_EQ(of(model::eCard::CAT)->Cat().NeededClewsCount(), 3);
    EXPECT_EQ(of(model::eCard::LOCK)->Lock().Parts().size(), 2U);
    EXPECT_EQ(of(model::eCard::NORMAL)->Bloodsuckers().front().To<ottra::level::BloodsuckerBomb>()->StepsCount, 7);
    // Mirrored in x, the row's ends swapped; dragged by one of them, the whole row went up by 250 in steps of 10.
    EXPECT_GT(of(model::eCard::NORMAL)->PosX(), of(model::eCard::CAT)->PosX());
    EXPECT_EQ(of(model::eCard::NORMAL)->PosY(), 520);
    EXPECT_EQ(of(model::eCard::CAT)->PosY(), 520);
}

TEST(LevelEditorJourney, AGroupIsNeverMovedOrTurnedPastWhatTheLevelFileCanHold) {
    // The card in the middle of the view is made a group; the first move takes it to the edge of the float range.
    const auto saved = RunOnLevel275(
        "wait scene LevelEditor\nwait Number/Input\ntap Number/Input\ntype 275\nkey Return\nframes 20\n"
        "tap Clear\ntap Add\ntap 640 360\ndrag 540 250 740 470\nexpect texts Selected: 1\n"
        // Turned once it keeps its place; turned again from an angle as large, it would need more than a float.
        "tap Move/Angle\ntype 3e38\ntap Rotate\ntap Rot/Angle\ntype 3e38\nkey Return\ntap Rotate\n"
        "expect texts Error\ntap Move/X\ntype 3e38\ntap MoveX\ntap MoveX\n"
        "tap Save\nframes 20\n");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->Cards().size(), 1U);
    const auto& card = *saved->Cards().front();
    EXPECT_TRUE(std::isfinite(card.PosX()) && card.PosX() > 1e38f) << card.PosX();
    EXPECT_TRUE(std::isfinite(card.PosY()) && std::isfinite(card.Rot())) << card.PosY() << " " << card.Rot();
}

TEST(LevelEditorJourney, AGroupTurnsAboutItsCentreAndItsCopiesLieAboveAndAside) {
    // Card A at (0, 0) turned 170, card B at (100, 0) above it; the band takes both.
    const auto saved = RunOnLevel275(
        "wait scene LevelEditor\nwait Number/Input\ntap Number/Input\ntype 275\nkey Return\nframes 20\ntap Clear\n"
        "tap Add\ntap 640 360\ntap Pos/X\ntype 0\nkey Return\ntap Pos/Y\ntype 0\nkey Return\n"
        "tap Rot/Angle\ntype 170\nkey Return\n"
        "tap Add\ntap 640 360\ntap Pos/X\ntype 100\nkey Return\ntap Pos/Y\ntype 0\nkey Return\n"
        "drag 700 280 860 410\nexpect texts Selected: 2\nexpect texts CPos: 50, 0\n"
        // A quarter turn, then copies of both, of which the pair is mirrored top to bottom.
        "tap Move/Angle\ntype 90\ntap Rotate\ntap Duplicate\nexpect texts Selected: 2\ntap MirrorY\n"
        "tap Save\nframes 20\n");
    ASSERT_TRUE(saved);
    struct Expected {
        const char* name;
        float x, y, rot;
    };
    // In the order of their layers, lowest first.
    constexpr Expected CARDS[] = {
        {"A", 50, -50, -100}, {"B", 50, 50, 90}, {"copy of A", 100, 100, 100}, {"copy of B", 100, 0, -90}};
    std::vector<const ottra::level::Card*> cards;
    for (const auto& card : saved->Cards()) {
        cards.push_back(card.get());
    }
    ASSERT_EQ(cards.size(), std::size(CARDS));
    std::ranges::sort(cards, {}, &ottra::level::Card::OrderInLayer);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        EXPECT_NEAR(cards[i]->PosX(), CARDS[i].x, 1e-3) << CARDS[i].name;
        EXPECT_NEAR(cards[i]->PosY(), CARDS[i].y, 1e-3) << CARDS[i].name;
        EXPECT_NEAR(cards[i]->Rot(), CARDS[i].rot, 1e-3) << CARDS[i].name;
    }
}

TEST(LevelEditorJourney, APlayTestRunsTheLevelUnderItsNumberInTheFirstChapterAndLeavesTheProfileAlone) {
    // Level 275 lies in the last chapter, whose card backs are not the first chapter's. The boost chosen comes along.
    const test::TempFolder levels;
    std::filesystem::copy_file("data/levels/275.json", levels.Path() / "275.json");
    drive::DriverOptions options;
    options.platform.window = {.width = 1280, .height = 720};
    const LevelEditorSetup setup(options.platform, levels.Path());
    options.tool = setup.Entry();
    const drive::LogWatch log;
    drive::Driver driver(options, log);
    std::istringstream script(
        Paced("wait scene LevelEditor\nwait Number/Input\ntap Number/Input\ntype 275\nkey Return\nframes 20\n"
              "tap Cut\ntap PlayButton\nwait scene Game\nwait Ok\n"));
    for (std::string line; std::getline(script, line);) {
        try {
            drive::RunCommand(driver, line);
        } catch (const std::exception& error) {
            FAIL() << line << ": " << error.what();
        }
    }

    const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
    EXPECT_THAT(progress->ActiveBoosts(), testing::ElementsAre(model::eBoost::CUT));
    const profile::ILevelsProgressLevel& level = progress->CurrentLevel();
    EXPECT_EQ(level.LevelId(), 275);
    EXPECT_EQ(level.ChapterId(), 1);
    const Ref<game::view::SkinManager> skins = Engine::Get().Scenes().FindComponent<game::view::SkinManager>();
    ASSERT_TRUE(skins);
    EXPECT_EQ(skins->GetShirt()->name, "CardBack_01");
    EXPECT_EQ(DI::Get<profile::IProfile>()->GameProgress().CurrentLevel().LevelId(), 1);
}

TEST(LevelEditorJourney, AServerThatCannotBeReachedIsShownFromTheStartOnAndOnEverySave) {
    const test::TempFolder folder;
    drive::DriverOptions options;
    options.platform.window = {.width = 1280, .height = 720};
    options.platform.settingsFile = folder.Path() / "settings.json";
    ASSERT_TRUE(
        platform::FileStore(folder.Path())
            .WriteText("settings.json", R"({"level_server": ")" + test::ScriptedServer::RefusingAddress() + R"("})"));
    const LevelEditorSetup setup(options.platform, folder.Path() / "levels");
    ASSERT_FALSE(setup.OwnServer());
    options.tool = setup.Entry();
    std::istringstream script(
        Paced("wait scene LevelEditor\nwait Message\nframes 10\nexpect texts Load error\nframes 200\n"
              "tap Add\ntap Save\nwait Message\nframes 10\nexpect texts Save error\n"));
    std::ostringstream answers;
    EXPECT_TRUE(drive::RunScript(options, script, answers)) << answers.str();
}

}  // namespace
}  // namespace ottra::editor
