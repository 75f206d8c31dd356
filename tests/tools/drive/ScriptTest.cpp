/*
 * Runs scripts for the driven game and checks their answers, then checks the jump to a later level
 * without a script. Play starts in the Workbench scene and cuts the output into one answer a line,
 * while the play-to test calls RunScript itself, with the default options. The last test steps a
 * Driver until the progress manager exists, calls Progress directly and reads the result from that
 * manager.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "base/Text.h"
#include "core/DI.h"
#include "drive/Arguments.h"
#include "drive/Progress.h"
#include "drive/Script.h"
#include "profile/managers/IGameProgressManager.h"

namespace ottra::drive {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Outcome {
    bool hasPassed;
    std::vector<std::string> answers;
};

Outcome Play(const std::string& text) {
    std::istringstream script(text);
    std::ostringstream answers;
    const bool hasPassed = RunScript({.firstScene = "Workbench"}, script, answers);
    // Trimmed before it is split, so that the line break after the last answer does not count as
    // one more.
    return {hasPassed, Split(Trim(answers.str()), "\n")};
}

TEST(ScriptTest, AnswersEachCommandWithOneLine) {
    // Seven lines give five answers, because the comment and the blank line are passed over. Index
    // 4 is thus the second "stats", whose count is that of the "frames 7" before it.
    const Outcome outcome = Play("# A comment\n\nshow kit/Toggle  # and another\nlook\nstats\nframes 7\nstats\n");
    EXPECT_TRUE(outcome.hasPassed);
    ASSERT_EQ(outcome.answers.size(), 5U);
    EXPECT_EQ(outcome.answers[0], R"({"ok":true})");
    EXPECT_THAT(outcome.answers[1],
                AllOf(HasSubstr(R"("scene":"Workbench")"), HasSubstr(R"([{"name":"Toggle","x":640,"y":360}])")));
    EXPECT_THAT(outcome.answers[4], HasSubstr(R"("frames":7,)"));
}

TEST(ScriptTest, TheFirstFailureIsTheLastAnswer) {
    // Each script fails at its last line, and the second text is a part of the error it must give.
    // The toggle can't be tapped because the button shown after it lies over it. The answers are
    // JSON, so quotes inside an error arrive with a backslash.
    const std::pair<std::string, std::string> CASES[] = {
        {"dance", "no such command"},
        {"frames many", "not a whole number"},
        {"frames 1 2", "Too many arguments"},
        {"resize 0 0", "that size"},
        {"tap Nothing", "is shown"},
        {"show kit/Toggle\nshow kit/Button\ntap Toggle", "covered"},
        {"wait scene Nowhere", "in vain"},
        {"expect scene Map", R"(saw \"Workbench\")"},
        {"expect colour red", "no member"},
        {"show NoSuchLayout", "no file"},
        {"monkey 1", "no input"},
    };
    for (const auto& [script, error] : CASES) {
        // The added command would succeed and answer, so finding the error in the last place shows
        // that the script stopped there.
        const Outcome outcome = Play(script + "\nframes 1\n");
        EXPECT_FALSE(outcome.hasPassed) << script;
        EXPECT_THAT(outcome.answers.back(), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(error)));
    }
}

TEST(ScriptTest, PlayToReportsTheWholeScriptChapterByChapter) {
    // The first line wins levels 1 and 2, the second level 3, and only the second asks for a
    // report. It must still count three wins and name level 4 as next.
    std::istringstream script("play-to 3\nplay-to 4 report\n");
    std::ostringstream answers;
    ASSERT_TRUE(RunScript({}, script, answers)) << answers.str();
    const Json report = Json::parse(Split(Trim(answers.str()), "\n").back());
    ASSERT_EQ(report["chapters"].size(), 1U) << report;
    const Json& chapter = report["chapters"][0];
    EXPECT_EQ(chapter["chapter"], 1);
    EXPECT_EQ(chapter["won"], 3) << "Both stretches count";
    EXPECT_EQ(report["seen"]["WinLevelWindow"], 3);
    // Three wins at one to three stars each give between 3 and 9.
    EXPECT_GE(chapter["stars"].get<int>(), 3);
    EXPECT_LE(chapter["stars"].get<int>(), 9);
    EXPECT_GT(chapter["coins_earned"].get<int>(), 0);
    EXPECT_EQ(report["level"], 4);
}

TEST(ProgressTest, EveryLevelBeforeTheTargetIsWonWithThreeStarsAndTheTargetIsNext) {
    // Made before the driver that takes it, and so destroyed after it.
    const LogWatch log;
    Driver driver({}, log);
    // The manager is not there from the start, so the driver has to run until it can be had.
    ASSERT_TRUE(driver.RunUntil([] { return static_cast<bool>(DI::Get<profile::IGameProgressManager>()); }));
    Arguments arguments("25");
    Json answer;
    Progress(driver, arguments, answer);
    const Ref<profile::IGameProgressManager> progress = DI::Get<profile::IGameProgressManager>();
    EXPECT_EQ(progress->MaxOpenedLevelId(), 25);
    EXPECT_EQ(progress->CurrentLevel().LevelId(), 25);
    // With 25 as the target, levels 1 to 24 must have a record, while 25 is open but not
    // completed.
    for (int level = 1; level < 25; ++level) {
        const auto* record = progress->TryGetCompletedLevel(level);
        ASSERT_TRUE(record) << level;
        EXPECT_EQ(record->StarsCount(), 3) << level;
    }
    EXPECT_FALSE(progress->TryGetCompletedLevel(25));
}

}  // namespace
}  // namespace ottra::drive
