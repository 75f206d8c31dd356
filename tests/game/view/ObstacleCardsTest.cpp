/*
 * Exercises the cards that obstruct or alter play: locks, clouded areas, cats, cards that go to
 * the talon and quest items. A test makes a card from a view snapshot, drives it through its card
 * interface or by raising model events, runs the clock and reads the resulting scene objects. Many
 * checks sit just before and just after a moment in an animation, so the run times add up within a
 * test and belong together. Quest item flights also hold the model's locker, which has to be
 * released however the flight ends.
 */
#include <algorithm>
#include <functional>

#include "game/view/CardViewsFixture.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/locks/CardLockPart.h"

namespace ottra::game::view::test {
namespace {

class ObstacleCardsTest : public CardViewsFixture {
protected:
    Ref<ICard> Lock(std::vector<model::ILockPart> parts) {
        return Make(std::make_shared<Views::LockView>(
            1, std::make_shared<const std::vector<model::ILockPart>>(std::move(parts))));
    }
    static std::vector<float> Heights(const Ref<ICard>& card) {
        std::vector<float> heights;
        for (const Ref<CardLockPart>& part : card.As<Component>()->Object().GetComponentsInChildren<CardLockPart>()) {
            // A removed part can still turn up among the children, so those marked destroyed are
            // left out.
            if (!part->Object().IsDestroyed()) {
                heights.push_back(part->GetTransform().LocalPosition().y);
            }
        }
        // Sorted from the top down, so that the expected lists do not depend on the order of the
        // children.
        std::ranges::sort(heights, std::greater());
        return heights;
    }
    static int Count(const Ref<ICard>& card, std::string_view name) {
        int count = 0;
        card.As<Component>()->Object().Walk(
            [&](const SceneObject& object) { count += object.Name() == name && !object.IsDestroyed() ? 1 : 0; });
        return count;
    }
};

TEST_F(ObstacleCardsTest, ALockColumnStandsCentredAndClosesUpAsPartsGoAndCome) {
    const Ref<ICard> card = Lock({model::LockPartSuit(eSuit::PIKE)});
    const Ref<ICardLock> lock = card->To<ICardLock>();
    // One condition stands between two caps, 92.25 apart and centred on the card, hence three
    // heights.
    EXPECT_EQ(Heights(card), (std::vector<float>{92.25f, 0, -92.25f}));
    // Indices count conditions from 0, and one past the last means the bottom cap. Anything
    // beyond, here 2, gives the zero vector.
    EXPECT_EQ(lock->GetPartPos(0), card->Pos());
    EXPECT_EQ(lock->GetPartPos(1), card->Pos() + Vec2(0, -92.25f)) << "the bottom cap";
    EXPECT_EQ(lock->GetPartPos(2), Vec2());

    lock->RemovePart(1, 0.25f);  // The model names only conditions that remain.
    // With one condition, index 1 names none and takes nothing away, while index 0 removes the
    // condition. The two caps close up to half a step either side: 92.25 / 2 = 46.125.
    lock->RemovePart(0, 0.25f);
    RunSeconds(0.3f);
    EXPECT_EQ(Heights(card), (std::vector<float>{46.125f, -46.125f}));

    // The new condition pushes the caps apart again, back to the first three heights.
    lock->InsertPart(model::LockPartFace(eCardFace::_10), 0, 0.25f);
    RunSeconds(0.3f);
    EXPECT_EQ(Heights(card), (std::vector<float>{92.25f, 0, -92.25f}));
}

TEST_F(ObstacleCardsTest, ALockPartShowsTheSymbolOfItsCondition) {
    struct Case {
        model::ILockPart part;
        const char* icon;  ///< Null when the face symbol shows instead.
        // Null when the icon shows instead; an empty string means that the face object is active
        // but has no sprite.
        const char* face;
    };
    const Case cases[] = {
        {model::LockPartColor(model::eColor::RED), "Lock_symbol_Red", nullptr},
        {model::LockPartColor(model::eColor::BLACK), "Lock_symbol_Black", nullptr},
        {model::LockPartSuit(eSuit::DIAMOND), "Lock_symbol_Diamond", nullptr},
        {model::LockPartSuit(eSuit::PIKE), "Lock_symbol_Spade", nullptr},
        {model::LockPartFace(eCardFace::_10), nullptr, "Lock_symbol_10"},
        {model::LockPartFace(eCardFace::_Q), nullptr, "Lock_symbol_Q"},
        {model::LockPartFace(eCardFace::UNKNOWN), nullptr, ""},
    };
    for (const Case& view : cases) {
        const Ref<ICard> card = Lock({view.part});
        // Element 1 is the condition, between the two caps. Going up from its icon gives the
        // object under which both symbols are found.
        SceneObject& part = *card.As<Component>()
                                 ->Object()
                                 .GetComponentsInChildren<CardLockPart>()[1]
                                 ->Object()
                                 .FindChild("Icon")
                                 ->Parent();
        const Ref<SpriteRenderer> icon = part.FindChild("Icon")->GetComponent<SpriteRenderer>();
        const Ref<SpriteRenderer> face = part.FindChild("Face")->GetComponent<SpriteRenderer>();
        // Exactly one of the two symbols is active in each case.
        EXPECT_EQ(icon->Object().IsActiveSelf(), view.icon != nullptr);
        EXPECT_EQ(face->Object().IsActiveSelf(), view.face != nullptr);
        if (view.icon) {
            EXPECT_EQ(icon->GetSprite()->name, view.icon);
        } else {
            // A missing sprite reads as an empty name, which is what the unknown face expects.
            EXPECT_EQ(face->GetSprite() ? face->GetSprite()->name : "", view.face);
        }
    }
}

TEST_F(ObstacleCardsTest, CloudsFillTheLockedAreaOnAGridAndFadeAwayWithIt) {
    struct Case {
        float width;
        float height;
        int clouds;
    };
    // The count follows both sides, from three clouds for 450 by 150 to nine for 400 by 400. An
    // area of zero size still gets one cloud, and a negative side gets none.
    for (const Case area : {Case{450, 150, 3}, Case{400, 400, 9}, Case{0, 0, 1}, Case{-1, 100, 0}}) {
        const Ref<ICard> card = Make(std::make_shared<Views::LockedAreaView>(1, area.width, area.height));
        EXPECT_EQ(Count(card, "Cloud"), area.clouds) << area.width << " x " << area.height;
    }
    const Ref<ICard> card = Make(std::make_shared<Views::LockedAreaView>(2, 200, 0));
    // Asks for five seconds on purpose: the clouds must be gone after 0.6 regardless.
    card.As<ICardFx>()->PlayLevelLose(5);
    RunSeconds(0.6f);
    EXPECT_EQ(Count(card, "Cloud"), 0) << "gone in half a second, whatever time was asked";
}

TEST_F(ObstacleCardsTest, ACatCountsTheClewsStillWanted) {
    const Ref<ICard> card = Make(std::make_shared<Views::CatCardView>(1, false, 1, 3, 3));
    const Ref<ICardCat> cat = card->To<ICardCat>();
    EXPECT_EQ(Part<Label>(card, "Count")->Text(), "3");
    // The label shows the first argument. At 0 the text is emptied and the badge hidden, so no "0"
    // is ever displayed.
    cat->UpdateCounter(1, 3);
    EXPECT_EQ(Part<Label>(card, "Count")->Text(), "1");
    EXPECT_TRUE(IsShown(card, "Badge"));
    cat->UpdateCounter(0, 3);
    EXPECT_EQ(Part<Label>(card, "Count")->Text(), "");
    EXPECT_FALSE(IsShown(card, "Badge"));
}

TEST_F(ObstacleCardsTest, AClewFliesIntoTheBasketInASecondAndTheBasketGives) {
    const Ref<ICard> card = Make(std::make_shared<Views::CatCardView>(1, false, 1, 1, 1));
    const Ref<ICard> carrier = Normal(2, eCardFace::_7, eSuit::CLOVER);
    card->SetPos({0, 300});
    carrier->SetPos({-400, 0});
    const auto snapshot = std::make_shared<Views::BSCatClewView>(9, nullptr, 1);
    const Ref<IBloodsuckerView> clew = carrier.As<ICardBloodsucker>()->CreateBloodsucker(*snapshot);
    // The carrier gives up clew 9, but the object itself lives on, and the cat takes it over
    // below.
    carrier.As<ICardBloodsucker>()->RemoveBloodsucker(9);
    const Vec2 from = clew->Pos();
    // The basket lies 60 units below the origin of `Base`. Both ends of the flight are noted
    // before it begins, because the clew moves and `Base` gives on landing.
    const Vec2 basket = Part(card, "Base")->GetTransform().LocalToWorld({0, -60});
    bool isLanded = false;
    card->To<ICardCat>()->FlyClew(clew.As<IBloodsuckerCatClew>(), [&isLanded] { isLanded = true; });
    EXPECT_FALSE(IsShown(carrier, "Threads") && clew->Pos() != from);

    RunSeconds(0.5f);
    // The reference turns false once its object is gone, so this stops the test before the
    // position is read.
    ASSERT_TRUE(clew);
    // Half of the one-second flight has passed: the clew is near the middle in x and higher than
    // both ends.
    EXPECT_GT(clew->Pos().y, std::max(from.y, basket.y)) << "over the top of its arc";
    EXPECT_NEAR(clew->Pos().x, (from.x + basket.x) / 2, 10);
    RunSeconds(0.52f);
    // At 1.02 s the clew is already destroyed but the callback is still due. It comes within the
    // next 0.1 s, when `Base` is back in its place.
    EXPECT_FALSE(clew);
    EXPECT_FALSE(isLanded);
    RunSeconds(0.1f);
    EXPECT_TRUE(isLanded);
    EXPECT_EQ(Part(card, "Base")->GetTransform().LocalPosition(), Vec2());
}

TEST_F(ObstacleCardsTest, TheToTalonCountGoesDownToNothing) {
    const Ref<ICard> card = Make(std::make_shared<Views::CardsToTalonView>(23, false, 5));
    const Ref<ICardToTalon> toTalon = card->To<ICardToTalon>();
    const Ref<Label> count = Part<Label>(card, "Count");
    EXPECT_EQ(count->Text(), "+5");
    for (const char* shown : {"+4", "+3", "+2", "+1"}) {
        toTalon->DecCounter();
        EXPECT_EQ(count->Text(), shown);
        EXPECT_TRUE(count->Object().IsActiveSelf());
    }
    // The first call takes +1 to nothing and hides the label; the second finds the count used up
    // and must leave it hidden.
    toTalon->DecCounter();
    toTalon->DecCounter();
    EXPECT_FALSE(count->Object().IsActiveSelf());
}

TEST_F(ObstacleCardsTest, TheToTalonSquareTurnsAtAMomentOfItsOwnAndThenEverySixSeconds) {
    const Ref<ICard> card = Make(std::make_shared<Views::CardsToTalonView>(23, false, 5));
    // Reads the rotation afresh on each call, so that values taken at different times can be
    // compared.
    const auto turn = [&card] { return Part(card, "Square")->GetTransform().Rotation(); };
    RunSeconds(0.25f);
    EXPECT_EQ(turn(), 0);
    RunSeconds(0.3f);
    EXPECT_GT(turn(), 0) << "23 waits three tenths of a second";
    RunSeconds(1);
    const float rest = turn();
    // The clock reaches 6.05 s here and 6.75 s after the next run. A first turn at 0.3 s puts the
    // second at 6.3 s, between the two checks.
    RunSeconds(4.5f);
    EXPECT_EQ(turn(), rest);
    RunSeconds(0.7f);
    EXPECT_NE(turn(), rest);
}

TEST_F(ObstacleCardsTest, EveryParcelFliesOutWhenAQuestItemIsTakenAndHoldsTheModelMeanwhile) {
    const Ref<ICard> first = Make(std::make_shared<Views::QuestItemCardView>(1, false, model::eQuestItem::ITEM_1));
    const Ref<ICard> second = Make(std::make_shared<Views::QuestItemCardView>(2, false, model::eQuestItem::ITEM_2));
    // Lets both cards start before the model events are raised.
    RunFrames();
    const auto taken = std::make_shared<Views::QuestItemCardView>(1, false, model::eQuestItem::ITEM_1);
    const auto other = std::make_shared<Views::NormalCardView>(3, false, FaceSuit{});
    // Two near misses: an ordinary card that goes to the quest pile, and a quest item that goes
    // elsewhere. Neither may lock the model.
    _model.events.OnCardMove.Raise(other, model::eCardPlace::FIELD, model::eCardPlace::TAKED_QUEST_ITEMS, {});
    _model.events.OnCardMove.Raise(taken, model::eCardPlace::FIELD, model::eCardPlace::TALON_USED, {});
    EXPECT_FALSE(_model.locker.IsLock());

    _model.events.OnCardMove.Raise(taken, model::eCardPlace::FIELD, model::eCardPlace::TAKED_QUEST_ITEMS, {});
    EXPECT_TRUE(_model.locker.IsLock());
    EXPECT_EQ(SceneObject::Find("QuestItemFlight") != nullptr, true);
    // The lock still holds at 0.9 s and is gone by 1.1 s, together with the flight object.
    RunSeconds(0.9f);
    EXPECT_TRUE(_model.locker.IsLock());
    RunSeconds(0.2f);
    EXPECT_FALSE(_model.locker.IsLock());
    EXPECT_FALSE(SceneObject::Find("QuestItemFlight"));
    EXPECT_TRUE(first && second) << "the cards themselves stay for the controller to move";
}

TEST_F(ObstacleCardsTest, AParcelTakenAwayMidFlightLetsTheModelGoOn) {
    const Ref<ICard> card = Make(std::make_shared<Views::QuestItemCardView>(1, false, model::eQuestItem::ITEM_1));
    RunFrames();
    const auto taken = std::make_shared<Views::QuestItemCardView>(1, false, model::eQuestItem::ITEM_1);
    _model.events.OnCardMove.Raise(taken, model::eCardPlace::FIELD, model::eCardPlace::TAKED_QUEST_ITEMS, {});
    RunSeconds(0.3f);
    // At 0.3 s the flight is under way and holds the lock. Destroying the card has to release it,
    // or the model would wait for a landing that never comes.
    card->Destroy();
    RunFrames(2);
    EXPECT_FALSE(_model.locker.IsLock());
    EXPECT_FALSE(SceneObject::Find("QuestItemFlight"));
}

}  // namespace
}  // namespace ottra::game::view::test
