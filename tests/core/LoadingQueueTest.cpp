/*
 * Runs the loading queue inside a test engine and reads back a journal of what was shown and what
 * ran, each entry stamped with its frame. Test commands write to the journal and queue further
 * commands, while a recording manager notes the descriptions it is given. The progress bar is
 * tested alone, without an engine.
 */
#include <gmock/gmock.h>

#include "core/loading/LoadingManagerBase.h"
#include "engine/schema/ComponentRegistry.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace ottra {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::FloatEq;

/// Notes what the queue shows and when each command runs.
class Journal {
public:
    std::vector<std::string> entries;

    // Appends the current frame after an "@", for example "runs a@7", which the order test splits
    // again.
    void Note(const std::string& what) { entries.push_back(what + "@" + std::to_string(Time::Frame())); }
};

// Global because the manager is created by the engine from scene text and cannot be handed a
// journal.
inline Journal journal;

class RecordingManager final : public LoadingManagerBase {
    void SetLoadingProgress_w(float /*progress*/) override {}
    void AddCommandDescription(const std::string& text) override { journal.Note("shows " + text); }
};

/// Runs, notes itself, queues its followers and completes at once.
class NoteCmd final : public LoadingCmd {
public:
    explicit NoteCmd(std::string name, std::vector<std::shared_ptr<NoteCmd>> followers = {})
        : LoadingCmd(nullptr), _name(std::move(name)), _followers(std::move(followers)) {}

private:
    std::string GetName_w() const override { return _name; }
    void Exec_w() override {
        journal.Note("runs " + _name);
        // Followers are queued before completion is signalled, so they are already waiting when
        // this command ends.
        for (auto& follower : _followers) {
            pr_LoadingManager().PushCommand(follower);
        }
        CompleteCommand();
    }

    std::string _name;
    std::vector<std::shared_ptr<NoteCmd>> _followers;
};

class LoadingQueueTest : public test::EngineTest {
protected:
    LoadingQueueTest()
        : EngineTest([](ComponentRegistry& registry) { registry.Add<RecordingManager>("RecordingManager"); }) {
        // The journal outlives each test, so entries from an earlier one are dropped here.
        journal = {};
        ProvideScene("Loading", R"(<scene><object name="Queue"><RecordingManager/></object></scene>)");
    }

    // Kept out of the constructor so that a test can fill or clear the queue before the manager's
    // scene loads.
    void Start() { _engine.Scenes().Load("Loading"); }
};

TEST_F(LoadingQueueTest, CommandsRunOneAFrameInOrderAndTheirCodeShowsAFrameAhead) {
    // "a" queues "c" while it runs, so "c" comes after "b", which was queued before.
    auto a = std::make_shared<NoteCmd>("a", std::vector{std::make_shared<NoteCmd>("c")});
    LoadingManagerBase::Exec(std::make_shared<NoteCmd>("setup", std::vector{a, std::make_shared<NoteCmd>("b")}));
    Start();
    RunFrames(20);

    std::vector<std::string> order;
    int lastRun = -1;
    // Entries come in pairs, "shows" then "runs". A command shown in frame 1 must run in frame 2,
    // and the next may be shown in frame 3 at the earliest. Starting `lastRun` at -1 lets the
    // first be shown in frame 0.
    for (std::size_t i = 0; i + 1 < journal.entries.size(); i += 2) {
        const std::string& shows = journal.entries[i];
        const std::string& runs = journal.entries[i + 1];
        const int shownAt = std::stoi(shows.substr(shows.find('@') + 1));
        const int ranAt = std::stoi(runs.substr(runs.find('@') + 1));
        EXPECT_EQ(ranAt, shownAt + 1) << runs;
        EXPECT_GT(shownAt, lastRun) << "a command that completes as it runs lets the next begin only a frame later";
        lastRun = ranAt;
        order.push_back(runs.substr(0, runs.find('@')));
    }
    EXPECT_THAT(order, ElementsAre("runs setup", "runs a", "runs b", "runs c"));
}

TEST(LoadingProgress, TheBarWeighsItsPartsAndNeverPassesTheEnd) {
    LoadingProgress bar;
    EXPECT_EQ(bar.pr_GlobalProgress(), 0) << "no part, no progress";

    bar.CreateLoadingPart(0)->SetProgress(1);
    std::vector<std::shared_ptr<LoadingProgressObj>> parts;
    for (int i = 0; i < 15; ++i) {
        parts.push_back(bar.CreateLoadingPart(1));
    }
    EXPECT_EQ(bar.pr_GlobalProgress(), 0) << "a part of weight 0 moves nothing";
    parts[0]->SetProgress(1);
    EXPECT_THAT(bar.pr_GlobalProgress(), FloatEq(1.0f / 15));
    for (const auto& part : parts) {
        // Progress beyond 1 must not push the bar past its end. The check below is exact, so
        // rounding over fifteen equal shares may not leave it slightly off 1 either.
        part->SetProgress(2);
    }
    EXPECT_EQ(bar.pr_GlobalProgress(), 1);
}

TEST_F(LoadingQueueTest, AnEmptyQueueIsReported) {
    test::LogCapture log;
    LoadingManagerBase::ClearLoadingQueue();
    Start();
    RunFrames(3);
    // Three frames pass but exactly one warning is expected, so it must not repeat every frame.
    EXPECT_THAT(log.Warnings(), ElementsAre(EndsWith("Always must be at least one command!")));
}

}  // namespace
}  // namespace ottra
