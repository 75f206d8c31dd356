/*
 * Runs the effect templates of the "game/hud/TableEffects" layout and checks how their copies
 * look, move, call back and disappear. An effect's Create puts a copy under the "Copies" object,
 * and that copy is expected to be gone once its time is over. The finish tape and the ladder count
 * are used in place, without copies. A stub field supplies the one card position that the tape
 * needs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Instantiate.h"
#include "game/view/HudTestBed.h"
#include "game/view/hud/EffectTemplates.h"
#include "game/view/hud/FinishTape.h"
#include "game/view/hud/LadderIndicator.h"
#include "game/view/places/IField.h"

namespace ottra::game {
namespace {

struct EmptyField final : IField {
    std::optional<Vec2> TryGetCardPos(int) const override { return {}; }
    void ForcedHide() override {}
    // The one answer that a test can change, through `lastCard`; FinishTape is placed by it.
    std::optional<Vec2> GetTheLeftestCardPosition() const override { return lastCard; }
    std::optional<Vec2> GetLeftCardPosition() const override { return {}; }
    float Scale() const override { return 0.774f; }
    std::vector<Ref<view::ICard>> FindCardsByType(model::eCard) const override { return {}; }
    std::vector<Ref<view::ICard>> FindCardsByBloodsucker(model::eBloodsucker) const override { return {}; }
    Ref<view::ICard> FindCardsById(int) const override { return {}; }

    std::optional<Vec2> lastCard;
};

/// The shipped templates.
class TableEffectsTest : public test::HudTestBed {
protected:
    // The templates are made first and the field is bound after them, but before the first frames
    // run.
    TableEffectsTest() : effects(Instantiate("game/hud/TableEffects")) {
        DI::Bind<IField>(field);
        RunFrames();
    }

    // Returns the template itself, which the test then copies by Create or uses directly. Both the
    // child and its component must exist, as neither is checked.
    template <class T>
    T& Template(std::string_view name) const {
        return *effects.FindChild(name)->GetComponent<T>();
    }
    // Counts by walking the children; zero means that each effect started so far has cleaned up
    // after itself.
    int Copies() const {
        int count = 0;
        for ([[maybe_unused]] const SceneObject& copy : effects.FindChild("Copies")->Children()) {
            ++count;
        }
        return count;
    }
    // Gives the first child, so it is only valid while at least one copy lives. The reference must
    // not be used once the effect's time has run out.
    const SceneObject& OnlyCopy() const { return *effects.FindChild("Copies")->Children().begin(); }

    std::shared_ptr<EmptyField> field = std::make_shared<EmptyField>();
    SceneObject& effects;
};

TEST_F(TableEffectsTest, ASuitsBurstShowsOnlyThatSuitAndIsGoneAfterTwoSeconds) {
    Template<fx::CardBaseFx>("CardBaseFx").Create({10, 20}, model::eSuit::PIKE, 500);
    RunFrames();
    ASSERT_EQ(Copies(), 1);
    // A copy holds the groups of all four suits, and Create is expected to leave just the
    // requested one active.
    for (const auto& [group, isShown] :
         {std::pair{"Hearts", false}, {"Diamonds", false}, {"Clubs", false}, {"Spades", true}}) {
        EXPECT_EQ(OnlyCopy().FindChild(group)->IsActiveSelf(), isShown) << group;
    }
    EXPECT_EQ(OnlyCopy().GetTransform().Position(), Vec2(10, 20));

    RunSeconds(2.1f);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(TableEffectsTest, AnEndComboFlightCallsBackOnArrivalBeforeItsIconGoes) {
    bool isIconShownAtCallback = false;
    bool isCalled = false;
    Template<fx::EndComboFx>("EndComboFx").Create(false, 0.5f, {0, 0}, {300, 400}, [&] {
        isCalled = true;
        // Recorded inside the callback, because by the time RunSeconds returns the icon is already
        // hidden and the order could no longer be seen.
        isIconShownAtCallback = OnlyCopy().FindChild("Icon")->IsActiveSelf();
    });
    // 1.5 s in all, just short of the arrival, which falls within the next 0.2 s. The 0.5 in the
    // sum is the same value that Create is given.
    RunSeconds(0.1f + 0.5f + 0.9f);
    EXPECT_FALSE(isCalled);

    RunSeconds(0.2f);
    EXPECT_TRUE(isCalled);
    EXPECT_TRUE(isIconShownAtCallback);
    EXPECT_EQ(OnlyCopy().GetTransform().Position(), Vec2(300, 400));
    EXPECT_FALSE(OnlyCopy().FindChild("Icon")->IsActiveSelf());

    // The copy outlives its icon: it is still there at 1.7 s and has to be gone by 4.8 s.
    RunSeconds(3.1f);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(TableEffectsTest, TheFinishTapeStandsPastTheLastCardAndStaysOffWithoutCards) {
    FinishTape& tape = Template<FinishTape>("FinishTape");
    SceneObject& table = Build("<object name=\"Table\"/>");
    EXPECT_FALSE(tape.Object().IsActiveSelf());

    // With `lastCard` still empty there is nothing to stand behind, so activating leaves the tape
    // switched off.
    tape.Activate(table.GetTransform());
    EXPECT_FALSE(tape.Object().IsActiveSelf());

    field->lastCard = Vec2{1200, 40};
    tape.Activate(table.GetTransform());
    EXPECT_TRUE(tape.Object().IsActiveSelf());
    // The tape stands 256 to the right of the card, at 1456 here.
    EXPECT_FLOAT_EQ(tape.GetTransform().Position().x, 1200 + 256);
}

TEST_F(TableEffectsTest, NoLadderLeftShowsTheFinishInsteadOfTheCount) {
    LadderIndicator& ladders = Template<LadderIndicator>("Ladders");
    // Zero swaps the icon and the number for the finish sign. Going back to 2 must undo that, so
    // the parts are set on each call and not just once.
    ladders.SetLaddersCount(0);
    EXPECT_TRUE(ladders.Object().FindChild("Finish")->IsActiveSelf());
    EXPECT_FALSE(ladders.Object().FindChild("Icon")->IsActiveSelf());
    EXPECT_FALSE(ladders.Object().FindChild("Count")->IsActiveSelf());

    ladders.SetLaddersCount(2);
    EXPECT_FALSE(ladders.Object().FindChild("Finish")->IsActiveSelf());
    EXPECT_TRUE(ladders.Object().FindChild("Count")->IsActiveSelf());
    // Show starts the fade and returns its length, so that a caller can wait for it. The 0.3 s
    // that follow are enough for full opacity.
    EXPECT_FLOAT_EQ(ladders.Show(), LadderIndicator::FADE_TIME);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(ladders.Alpha(), 1);
}

TEST_F(TableEffectsTest, TheDoveMeetsItsLetterInASecondAndCarriesItOff) {
    int calls = 0;
    Template<fx::DoveFx>("DoveFx").Create({-600, 300}, {200, -100}, [&calls] { ++calls; });
    // The callback must come between 0.9 and 1.1 s, and once only; a counter instead of a flag
    // would also catch a second call.
    RunSeconds(0.9f);
    EXPECT_EQ(calls, 0);

    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    const SceneObject& copy = OnlyCopy();
    EXPECT_EQ(copy.FindChild("Dove")->GetTransform().Position(), Vec2(200, -100));
    // Finding the letter under the beak shows that it was moved there at the meeting, and so
    // travels with the dove from then on.
    EXPECT_TRUE(copy.FindChild("Dove/Flight/Beak/Letter"));

    RunSeconds(3.9f);
    EXPECT_EQ(Copies(), 0);
}

}  // namespace
}  // namespace ottra::game
