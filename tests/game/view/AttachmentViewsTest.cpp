/*
 * Checks the views of what can be attached to a card: bombs, cat clews and leaves. A test hands a
 * model snapshot to the card, which makes the matching view, and then drives that view through the
 * interface of its kind. Animations are checked by letting time run and reading scales and alphas,
 * and the fixture's model locker shows when one of them holds the model.
 */
#include "game/view/CardViewsFixture.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "support/LogCapture.h"

namespace ottra::game::view::test {
namespace {

class AttachmentViewsTest : public CardViewsFixture {
protected:
    AttachmentViewsTest() { _card = Normal(1, eCardFace::_7, eSuit::CLOVER); }

    // The snapshot must not be null, as it is dereferenced. The result is null when the card knows
    // no view for its type.
    Ref<IBloodsuckerView> Attach(const model::ModelBase::BloodsuckerViewPtr& snapshot) {
        return _card.As<ICardBloodsucker>()->CreateBloodsucker(*snapshot);
    }
    // The name must belong to a part of the view, since what is found is used unchecked.
    template <class T = Drawable>
    Ref<T> PartOf(const Ref<IBloodsuckerView>& view, std::string_view name) {
        return view.As<Component>()->Object().FindDescendant(name)->GetComponent<T>();
    }

    Ref<ICard> _card;
};

TEST_F(AttachmentViewsTest, EachKindIsMadeAtItsPlaceOnTheCard) {
    const Ref<IBloodsuckerView> bomb = Attach(std::make_shared<Views::BSBombView>(1, nullptr, 5));
    const Ref<IBloodsuckerView> clew = Attach(std::make_shared<Views::BSCatClewView>(2, nullptr, 1));
    const Ref<IBloodsuckerView> leaves = Attach(std::make_shared<Views::BSLeavesView>(3, nullptr));
    EXPECT_EQ(bomb->Type(), model::eBloodsucker::BOMB);
    EXPECT_EQ(clew->Type(), model::eBloodsucker::CAT_CLEW);
    EXPECT_EQ(leaves->Type(), model::eBloodsucker::LEAVES);
    EXPECT_EQ(PartOf<Label>(bomb, "Count")->Text(), "5");
    // Bombs and clews share one place on the card, while leaves sit at the card's own origin.
    const Vec2 marker(28, -77);
    EXPECT_EQ(bomb.As<Component>()->GetTransform().LocalPosition(), marker);
    EXPECT_EQ(clew.As<Component>()->GetTransform().LocalPosition(), marker);
    EXPECT_EQ(leaves.As<Component>()->GetTransform().LocalPosition(), Vec2());

    ottra::test::LogCapture log;
    // `_END` is no real kind: the card must answer with null and one warning, and not with a view
    // of some other kind.
    const model::ModelBase::BloodsuckerForViewBase unknown(4, model::eBloodsucker::_END, nullptr);
    const auto held = std::make_shared<model::ModelBase::BloodsuckerForViewBase>(unknown);
    EXPECT_FALSE(Attach(held));
    ASSERT_EQ(log.Warnings().size(), 1U);
    EXPECT_NE(log.Warnings()[0].find("Not found case label: _END"), std::string::npos);
}

TEST_F(AttachmentViewsTest, ANewCountPopsFromHalfItsSize) {
    const Ref<IBloodsuckerView> view = Attach(std::make_shared<Views::BSBombView>(1, nullptr, 5));
    const Ref<Label> count = PartOf<Label>(view, "Count");
    RunSeconds(0.5f);
    // The text and the scale of 0.5 are checked with no frame between, so both are set within the
    // call.
    view->To<IBloodsuckerBomb>()->SetStepsCount(0, 1);
    EXPECT_EQ(count->Text(), "0");
    EXPECT_FLOAT_EQ(count->GetTransform().LocalScale().x, 0.5f);
    RunSeconds(0.2f);
    view->To<IBloodsuckerBomb>()->SetStepsCount(9, 1);
    EXPECT_FLOAT_EQ(count->GetTransform().LocalScale().x, 0.5f) << "the second pop replaces the first";
    // Counted from the second pop, which began 0.2 s after the first and must have the scale back
    // at 1 by now.
    RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(count->GetTransform().LocalScale().x, 1);
}

// The burst falls between 1.7 s and 1.85 s after PlayBlow. Until then the model is locked and the
// bomb grows past 2.5 times its size; at the burst the callback runs once and the lock is freed,
// and by 2.2 s the scale is 0.
TEST_F(AttachmentViewsTest, ABombHoldsTheModelWhileItSwellsAndThenBursts) {
    const Ref<IBloodsuckerView> view = Attach(std::make_shared<Views::BSBombView>(1, nullptr, 0));
    RunSeconds(0.5f);
    int bursts = 0;
    view->To<IBloodsuckerBomb>()->PlayBlow(0, [&bursts] { ++bursts; });
    EXPECT_TRUE(_model.locker.IsLock());
    // The skull takes the place of the count as soon as the blow starts.
    EXPECT_FALSE(PartOf(view, "Count")->Object().IsActiveSelf());
    EXPECT_TRUE(PartOf(view, "Skull")->Object().IsActiveSelf());
    RunSeconds(1.7f);
    EXPECT_TRUE(_model.locker.IsLock());
    EXPECT_EQ(bursts, 0);
    EXPECT_GT(view.As<Component>()->GetTransform().LocalScale().x, 2.5f);
    RunSeconds(0.15f);
    EXPECT_FALSE(_model.locker.IsLock());
    EXPECT_EQ(bursts, 1);
    RunSeconds(0.35f);
    EXPECT_EQ(view.As<Component>()->GetTransform().LocalScale().x, 0);
    EXPECT_TRUE(view) << "it stays, unseen, until it is destroyed";
}

TEST_F(AttachmentViewsTest, ABombTakenAwayMidSwellLetsTheModelGoOn) {
    const Ref<IBloodsuckerView> view = Attach(std::make_shared<Views::BSBombView>(1, nullptr, 0));
    view->To<IBloodsuckerBomb>()->PlayBlow(0, {});
    RunSeconds(0.5f);
    // At 0.5 s the burst is still far off and will now never come, so the destroyed view has to
    // give its lock back, or the model would wait for good.
    view->Destroy();
    RunFrames();
    EXPECT_FALSE(_model.locker.IsLock());
}

TEST_F(AttachmentViewsTest, ADestroyWithATimeShrinksFirst) {
    const Ref<IBloodsuckerView> view = Attach(std::make_shared<Views::BSBombView>(1, nullptr, 3));
    RunSeconds(0.5f);
    view->Destroy(0.5f);
    RunSeconds(0.25f);
    ASSERT_TRUE(view);
    // Half of the 0.5 s has passed, so about half the size is left; the tolerance allows for the
    // length of a frame.
    EXPECT_NEAR(view.As<Component>()->GetTransform().LocalScale().x, 0.5f, 0.05f);
    RunSeconds(0.3f);
    // The reference turns false once the view is gone, 0.55 s after the call.
    EXPECT_FALSE(view);
}

TEST_F(AttachmentViewsTest, LeavesFadeInAndAFlyingClewLeavesItsThreads) {
    const Ref<IBloodsuckerView> leaves = Attach(std::make_shared<Views::BSLeavesView>(1, nullptr));
    leaves->To<IBloodsuckerLeaves>()->PlayCreation();
    EXPECT_EQ(PartOf(leaves, "Leaves")->Alpha(), 0);
    RunSeconds(0.35f);
    EXPECT_EQ(PartOf(leaves, "Leaves")->Alpha(), 1);

    const Ref<IBloodsuckerView> clew = Attach(std::make_shared<Views::BSCatClewView>(2, nullptr, 1));
    // The threads are hidden at once and only the ball stays visible for the flight.
    clew->To<IBloodsuckerCatClew>()->StartFly();
    EXPECT_FALSE(PartOf(clew, "Threads")->Object().IsActiveSelf());
    EXPECT_TRUE(PartOf(clew, "Ball")->Object().IsActiveSelf());
}

}  // namespace
}  // namespace ottra::game::view::test
