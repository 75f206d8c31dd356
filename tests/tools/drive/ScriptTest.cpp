#include <gmock/gmock.h>

#include <sstream>

#include "base/Text.h"
#include "drive/Script.h"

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
    return {hasPassed, Split(Trim(answers.str()), "\n")};
}

TEST(ScriptTest, AnswersEachCommandWithOneLine) {
    const Outcome outcome = Play("# A comment\n\nshow kit/Toggle  # and another\nlook\nstats\nframes 7\nstats\n");
    EXPECT_TRUE(outcome.hasPassed);
    ASSERT_EQ(outcome.answers.size(), 5U);
    EXPECT_EQ(outcome.answers[0], R"({"ok":true})");
    EXPECT_THAT(outcome.answers[1],
                AllOf(HasSubstr(R"("scene":"Workbench")"), HasSubstr(R"([{"name":"Toggle","x":640,"y":360}])")));
    EXPECT_THAT(outcome.answers[4], HasSubstr(R"("frames":7,)"));
}

TEST(ScriptTest, TheFirstFailureIsTheLastAnswer) {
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
        const Outcome outcome = Play(script + "\nframes 1\n");
        EXPECT_FALSE(outcome.hasPassed) << script;
        EXPECT_THAT(outcome.answers.back(), AllOf(HasSubstr(R"("ok":false)"), HasSubstr(error)));
    }
}

}  // namespace
}  // namespace ottra::drive
