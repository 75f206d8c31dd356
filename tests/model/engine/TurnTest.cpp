/*
 * Drives a toy model through turns, undo and restore, and checks which hooks run in what order and
 * which misplaced calls are refused with a warning. A test pushes steps into a turn, Finish calls
 * Exec until it answers false, and TakeJournal hands over the names written since it was last
 * taken. The last test checks separately how one object is registered under two types.
 */
#include <gmock/gmock.h>

#include "model/engine/EventManager.h"
#include "model/engine/ToyModel.h"
#include "support/LogCapture.h"

namespace ottra::model {

namespace {

using test::ToyModel;
using namespace testing;
using Step = ToyModel::Step;
using Names = std::vector<std::string>;

/// The number of calls that it took.
int Finish(ToyModel& model) {
    // The Exec that answers false counts too, since it does work of its own: it is the one that
    // writes "end".
    int calls = 1;
    while (model.Exec()) {
        ++calls;
    }
    return calls;
}

void Play(ToyModel& model, const Names& commands) {
    model.CreateAndExecuteTurn([&commands](ModelBase::Turn& turn) {
        for (const std::string& name : commands) {
            turn.Push<Step>(name);
        }
    });
    Finish(model);
}

// Takes the journal first to drop what earlier turns wrote, so the answer holds the names from the
// undo alone.
Names Undo(ToyModel& model) {
    model.TakeJournal();
    EXPECT_TRUE(model.CreateUndo({}));
    Finish(model);
    return model.TakeJournal();
}

TEST(Turn, RunsOneHookPerStep) {
    ToyModel model;
    model.Start();
    model.CreateAndExecuteTurn([](ModelBase::Turn& turn) { turn.Push<Step>("p", Names{"a", "b"}, 2); });
    EXPECT_THAT(model.TakeJournal(), IsEmpty());

    // Three p+, two hooks for each of a and b, then p++ and end make nine.
    EXPECT_EQ(Finish(model), 9);
    EXPECT_THAT(model.TakeJournal(), ElementsAre("p+", "p+", "p+", "a+", "a++", "b+", "b++", "p++", "end"));
}

TEST(Turn, UndoesOnlyWhatCanBeUndoneNewestFirstAlsoAfterARestore) {
    ToyModel played;
    played.Start();
    Play(played, {"A"});
    played.CreateAndExecuteTurn([](ModelBase::Turn& turn) {
        // Steps x and y leave nothing in the undo below, while p comes back as the frame around B
        // and C, which can be undone.
        turn.Push<Step>("p", Names{"B", "x", "C"});
        turn.Push<Step>("y");
        turn.Push<Step>("D");
    });
    Finish(played);
    // A turn that holds nothing to undo is not recorded, so the first undo goes straight to the
    // turn before it.
    Play(played, {"z"});

    ToyModel restored;
    // The restored model gets no Start call; Deserialize leaves it ready to undo and play.
    ASSERT_TRUE(restored.Deserialize(played.Serialize()));
    for (ToyModel* model : {&played, &restored}) {
        EXPECT_THAT(Undo(*model), ElementsAre("D-", "D--", "p-", "C-", "C--", "B-", "B--", "p--", "end"));
        Play(*model, {"E"});
        EXPECT_THAT(Undo(*model), ElementsAre("E-", "E--", "end"));
        EXPECT_THAT(Undo(*model), ElementsAre("A-", "A--", "end"));
        EXPECT_FALSE(model->IsCanUndo());
    }
}

TEST(Turn, RecordsNothingOnceUndoIsSwitchedOff) {
    ToyModel model;
    model.Start();
    model.CreateAndExecuteTurn([](ModelBase::Turn& turn) {
        turn.ForcedDisableUndo();
        turn.Push<Step>("A");
    });
    Finish(model);
    EXPECT_FALSE(model.IsCanUndo());
}

TEST(Turn, ASkipEndsItInTheSameStep) {
    struct Skipper final : ModelBase::Command {
        explicit Skipper(ModelBase::Turn& turn) : turn(turn) {}
        ModelBase::eCommandResult Exec_beforeChilds(ModelBase::Context&) override {
            turn.SkipTurn();
            return ModelBase::eCommandResult::SUCCESS;
        }
        // Answers true, so the missing undo at the end comes from the skip and not from this
        // command.
        bool IsCanUndoSelf() const override { return true; }
        ModelBase::Turn& turn;
    };
    ToyModel model;
    model.Start();
    model.CreateAndExecuteTurn([](ModelBase::Turn& turn) {
        turn.Push<Skipper>(turn);
        turn.Push<Step>("A");
    });

    EXPECT_EQ(Finish(model), 1);
    EXPECT_THAT(model.TakeJournal(), ElementsAre("end"));
    EXPECT_FALSE(model.IsCanUndo());
}

TEST(Turn, CallsOutOfOrderAreReportedAndRefused) {
    test::LogCapture log;
    ToyModel model;
    EXPECT_FALSE(model.CreateUndo({}));
    // This turn is set up before Start. Exec refuses to run it but keeps it, and while it waits
    // the next three calls are refused.
    EXPECT_TRUE(model.CreateAndExecuteTurn({}));
    EXPECT_FALSE(model.Exec());
    EXPECT_FALSE(model.CreateAndExecuteTurn({}));
    EXPECT_FALSE(model.CreateUndo({}));
    EXPECT_FALSE(model.Deserialize(model.Serialize()));
    model.Start();
    EXPECT_EQ(Finish(model), 1);
    EXPECT_FALSE(model.Exec());

    EXPECT_THAT(log.Warnings(),
                ElementsAre(HasSubstr("CreateUndo: can't undo"), HasSubstr("Exec: init == false"),
                            HasSubstr("CreateAndExecuteTurn: turn != null"), HasSubstr("CreateUndo: turn != null"),
                            HasSubstr("Deserialize: turn != null"), HasSubstr("Exec: turn == null")));
}

TEST(EventManager, FindsOneGroupUnderBothItsTypesAndReportsMistakes) {
    struct Listening {
        virtual ~Listening() = default;
    };
    struct Raising {
        virtual ~Raising() = default;
    };
    struct Group : Listening, Raising {};
    test::LogCapture log;
    EventManager events;

    // A plain Listening is no Raising, so it is turned down with one warning, and the Get that
    // follows adds another.
    events.Register<Listening, Raising>(std::make_shared<Listening>());
    EXPECT_EQ(events.Get<Listening>(), nullptr);
    events.Register<Listening, Raising>(std::make_shared<Group>());
    const auto second = std::make_shared<Group>();
    // The second group replaces the first under both types, with one warning for each.
    events.Register<Listening, Raising>(second);

    EXPECT_EQ(events.Get<Listening>(), second.get());
    EXPECT_EQ(events.Get<Raising>(), second.get());
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("Error convert to external"), HasSubstr("not contains"),
                                            HasSubstr("already contains"), HasSubstr("already contains")));
}

}  // namespace

}  // namespace ottra::model
