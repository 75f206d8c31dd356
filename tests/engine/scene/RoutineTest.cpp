/*
 * A component and the routine it starts write to one log, and the order of the words shows when
 * each wait resumes: an end-of-frame wait after that frame's late callback, a next-frame wait
 * between the next frame's two callbacks.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace ottra {
namespace {

class Steps final : public Component {
public:
    explicit Steps(std::vector<std::string>& log) : _log(log) {}

    void OnFrame() override {
        _log.push_back("frame");
        // Without the flag the second frame would start another routine and put its "first step"
        // into the log.
        if (!_hasStarted) {
            _hasStarted = true;
            StartRoutine(WaitsForTheEnd());
        }
    }
    void OnLateFrame() override { _log.push_back("late"); }

private:
    Routine WaitsForTheEnd() {
        _log.push_back("first step");
        co_await EndOfFrame{};
        _log.push_back("end of frame");
        co_await NextFrame{};
        _log.push_back("next frame");
    }

    std::vector<std::string>& _log;
    bool _hasStarted = false;
};

using RoutineTest = test::EngineTest;

TEST_F(RoutineTest, TheFirstStepRunsAtOnceAndAnEndOfFrameWaitFromAnUpdateEndsThatSameFrame) {
    std::vector<std::string> log;
    Build("<object/>").AddComponent<Steps>(log);
    RunFrames();
    EXPECT_THAT(log, testing::ElementsAre("frame", "first step", "late", "end of frame"));
    log.clear();
    RunFrames();
    EXPECT_THAT(log, testing::ElementsAre("frame", "next frame", "late"));
}

}  // namespace
}  // namespace ottra
