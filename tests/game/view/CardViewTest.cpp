#include <cmath>

#include "engine/draw/Material.h"
#include "engine/draw/SortingGroup.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/view/CardViewsFixture.h"
#include "game/view/cards/IBloodsuckerView.h"
#include "game/view/cards/locks/CardLockPart.h"
#include "game/view/places/sCardPosComplex.h"
#include "support/LogCapture.h"

namespace ottra::game::view::test {
namespace {

class CardViewTest : public CardViewsFixture {
protected:
    // The flip squeezes this part rather than the card's root, so a turn can be followed without
    // touching the scale that placement sets on the card.
    static Transform& Body(const Ref<ICard>& card) {
        return card.As<Component>()->Object().FindDescendant("Body")->GetTransform();
    }
    // Builds a new empty object on each call, to serve as the parent that InsertTo needs.
    Transform& Place() { return Build("<object/>").GetTransform(); }
};

TEST_F(CardViewTest, TheFactoryMakesEveryKindWithItsOwnData) {
    const auto locks = std::make_shared<const std::vector<model::ILockPart>>(
        std::vector<model::ILockPart>{model::LockPartColor(model::eColor::RED)});
    struct Case {
        model::ModelBase::CardViewPtr snapshot;
        bool isAnimated;
    };
    // Ids run from 1 to 14 in row order, and the lookups below rely on it. Five kinds are not
    // animated: cat, lock, locked area, ladder and quest item.
    const Case cases[] = {
        {std::make_shared<Views::NormalCardView>(1, false, FaceSuit{eCardFace::_Q, eSuit::HEART}), true},
        {std::make_shared<Views::WildCardView>(2, false), true},
        {std::make_shared<Views::CardsToTalonView>(3, false, 3), true},
        {std::make_shared<Views::WindMillCardView>(4, false), true},
        {std::make_shared<Views::DoubleNominalCardView>(5, false, FaceSuit{eCardFace::_K, eSuit::PIKE},
                                                        FaceSuit{eCardFace::_Q, eSuit::CLOVER}),
         true},
        {std::make_shared<Views::ChangeNominalCardView>(6, false, true, FaceSuit{eCardFace::_5, eSuit::DIAMOND}), true},
        {std::make_shared<Views::CatCardView>(7, false, 1, 2, 3), false},
        {std::make_shared<Views::LockView>(8, locks), false},
        {std::make_shared<Views::LockedAreaView>(9, 200, 0), false},
        {std::make_shared<Views::LadderCardView>(10), false},
        {std::make_shared<Views::GoldCardView>(11, false, eCardFace::_9), true},
        {std::make_shared<Views::QuestItemCardView>(12, false, model::eQuestItem::ITEM_4), false},
        {std::make_shared<Views::DoveCardView>(13, false), true},
        {std::make_shared<Views::LetterCardView>(14, false), true},
    };
    std::vector<Ref<ICard>> made;
    for (const Case& kind : cases) {
        SCOPED_TRACE(ToString(kind.snapshot->CardType()));
        const Ref<ICard> card = Make(kind.snapshot);
        // Stops the test on a null card, since the checks that follow dereference it.
        ASSERT_TRUE(card);
        EXPECT_EQ(card->Type(), kind.snapshot->CardType());
        EXPECT_EQ(card->Id(), kind.snapshot->Id());
        EXPECT_EQ(card->IsAnimated(), kind.isAnimated);
        made.push_back(card);
    }
    // Fourteen cards give fourteen registrations of each sort, so even kinds such as the ladder
    // register once for clicks and once for drags.
    EXPECT_EQ(_input.clickRegistrations, 14);
    EXPECT_EQ(_input.dragRegistrations, 14);
    RunFrames();

    // Ids start at 1 and the vector at 0, so the card with id 5 is made[4].
    const auto front = [&made](int id) { return SpriteName(Part<MeshRenderer>(made[id - 1], "Front")); };
    EXPECT_EQ(front(1), "Q_Hearts");
    EXPECT_EQ(SpriteName(Part<MeshRenderer>(made[0], "Back")), "CardBack_01");
    // Pikes and clovers are both black, so one colour word covers the two faces, followed by both
    // nominals in the order given: K, then Q.
    EXPECT_EQ(front(5), "DoubleNominal_Black_KQ");
    EXPECT_EQ(SpriteName(Part<MeshRenderer>(made[4], "Back")), "CardBackDouble_01");
    EXPECT_EQ(front(6), "5_Diamonds");
    EXPECT_EQ(front(11), "Wild_9");
    EXPECT_EQ(Part<Label>(made[2], "Count")->Text(), "+3");
    // Of the cat's numbers 1, 2 and 3 the label shows the middle one. Three different values make
    // a mix-up visible.
    EXPECT_EQ(Part<Label>(made[6], "Count")->Text(), "2");
    EXPECT_EQ(made[11]->To<ICardQuestItem>()->Item(), model::eQuestItem::ITEM_4);
    // The snapshot lists a single red part, yet the view holds three CardLockPart components, so
    // their number does not follow the length of the list.
    EXPECT_EQ(made[7].As<Component>()->Object().GetComponentsInChildren<CardLockPart>().size(), 3U);
}

TEST_F(CardViewTest, AKindThatDoesNotExistMakesNoCard) {
    ottra::test::LogCapture log;
    // A valid kind goes first, to show that the factory works and that the one warning counted
    // below comes from the unknown kind alone.
    EXPECT_FALSE(Make(std::make_shared<Views::WildCardView>(1, false)) == nullptr);
    const auto unknown = std::make_shared<model::ModelBase::CardForViewBase>(2, eCard::_END, false);
    EXPECT_FALSE(_factory->Create(*unknown));
    ASSERT_EQ(log.Warnings().size(), 1U);
    EXPECT_NE(log.Warnings()[0].find("Not found case label: _END"), std::string::npos);
}

TEST_F(CardViewTest, ACardShowsTheSideItWasMadeWithOrTheForcedOne) {
    const Ref<ICard> up = Normal(1, eCardFace::_7, eSuit::CLOVER);
    const Ref<ICard> down = Normal(2, eCardFace::UNKNOWN, eSuit::UNKNOWN, true);
    // The second argument of Make overrides the side in the snapshot. Card 3 is made back up but
    // forced to its face, card 4 the other way round.
    const Ref<ICard> forcedUp = Make(std::make_shared<Views::NormalCardView>(3, true, FaceSuit{}), false);
    const Ref<ICard> forcedDown =
        Make(std::make_shared<Views::NormalCardView>(4, false, FaceSuit{eCardFace::_7, eSuit::CLOVER}), true);
    RunFrames(3);
    EXPECT_TRUE(IsShown(up, "Front"));
    EXPECT_FALSE(IsShown(up, "Back"));
    EXPECT_TRUE(IsShown(down, "Back"));
    // A card whose face is not known yet still gets a sprite on its hidden front, one meant for an
    // unknown suit and nominal.
    EXPECT_EQ(SpriteName(Part<MeshRenderer>(down, "Front")), "Card_UnknownSuit_UnknownNominal");
    EXPECT_FALSE(forcedUp->IsShirt());
    EXPECT_TRUE(IsShown(forcedUp, "Front"));
    EXPECT_TRUE(forcedDown->IsShirt());
    EXPECT_TRUE(IsShown(forcedDown, "Back"));

    // Revealed later, the face gets its picture.
    down->To<ICardNormal>()->UpdateSuit(eSuit::HEART, eCardFace::_A);
    // The picture changes at once, without a frame in between and while the card still lies back
    // up, so it is ready before any flip shows it.
    EXPECT_EQ(SpriteName(Part<MeshRenderer>(down, "Front")), "A_Hearts");
}

TEST_F(CardViewTest, AFlipPlaysOnlyWhenTheOtherSideIsAskedForAndAlwaysCallsBack) {
    const Ref<ICard> card = Normal(1, eCardFace::_7, eSuit::CLOVER);
    RunFrames(3);
    int calls = 0;
    // The face is already up, so there is nothing to turn, but the callback must still come. A
    // caller waiting for it would otherwise hang.
    card.As<ICardFx>()->RotateTo(false, eCardRotate::DEFAULT, 0.25f, [&calls] { ++calls; });
    RunSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(IsShown(card, "Front"));

    for (const eCardRotate rotate : {eCardRotate::DEFAULT, eCardRotate::DECK}) {
        card.As<ICardFx>()->RotateTo(true, rotate, 0.25f, [&calls] { ++calls; });
        // The logical side changes as soon as the flip starts, well before the back can be seen.
        EXPECT_TRUE(card->IsShirt());
        RunSeconds(0.11f);
        // The body narrows towards the middle of the turn at 0.125 s and widens again after it. At
        // 0.11 s it must be under half its width, and by the end it is back to 1.
        EXPECT_LT(Body(card).LocalScale().x, 0.5f) << "nearly halfway through the turn";
        RunSeconds(0.25f);
        EXPECT_TRUE(IsShown(card, "Back"));
        EXPECT_FALSE(IsShown(card, "Front"));
        EXPECT_NEAR(Body(card).LocalScale().x, 1, 1e-4);
        // Turning back passes no callback, which must be allowed. That makes the total 3: one from
        // the call with nothing to turn and one from each of the two styles.
        card.As<ICardFx>()->RotateTo(false, rotate, 0.25f);
        RunSeconds(0.35f);
        EXPECT_TRUE(IsShown(card, "Front"));
    }
    EXPECT_EQ(calls, 3);
}

TEST_F(CardViewTest, OnlyAnEnabledCardInAPlacePassesItsTapsOn) {
    const Ref<ICard> card = Normal(7, eCardFace::_7, eSuit::CLOVER);
    const auto tap = [&card] {
        card.As<IEventObjectBehaviourClick>()->OnMeClick();
        card.As<IEventObjectBehaviourDrag>()->OnDragBegin();
    };
    tap();  // Held by no place yet.
    // The last argument is where taps are passed on to, so before this call the card has no
    // receiver and the first tap must be dropped quietly.
    card->InsertTo(Place(), 10, model::eCardPlace::FIELD, std::nullopt, Ref<ICardDragBehaviour>(&_input));
    for (const eCardEnable enable : {eCardEnable::DISABLE, eCardEnable::DISABLE_NON_AREA, eCardEnable::ENABLE}) {
        card->SetCardEnable(enable);
        tap();
    }
    // Four taps were made, but only the one under ENABLE counts. A single 7 in each list also
    // shows that blocked taps are not kept and delivered later.
    EXPECT_EQ(_input.clicked, std::vector<int>{7});
    EXPECT_EQ(_input.dragged, std::vector<int>{7});
}

TEST_F(CardViewTest, OnlyACardOutsideTheVisibleAreaLooksDimmed) {
    const Ref<ICard> card = Normal(1, eCardFace::_7, eSuit::CLOVER);
    const Ref<Drawable> face = Part(card, "Front");
    // A plain DISABLE blocks taps without changing the look; the face must still be white after
    // half a second. Only DISABLE_NON_AREA darkens it, and ENABLE brings the white back.
    card->SetCardEnable(eCardEnable::DISABLE);
    RunSeconds(0.5f);
    EXPECT_EQ(face->GetColor(), Color::WHITE);
    card->SetCardEnable(eCardEnable::DISABLE_NON_AREA);
    RunSeconds(0.5f);
    EXPECT_LT(face->GetColor().r, 0.8f);
    card->SetCardEnable(eCardEnable::ENABLE);
    RunSeconds(0.5f);
    EXPECT_EQ(face->GetColor(), Color::WHITE);
}

TEST_F(CardViewTest, EachLayerAndAttachmentIsDrawnAtItsStepAboveTheCard) {
    const Ref<ICard> card = Normal(1, eCardFace::_7, eSuit::CLOVER);
    const Views::BSBombView bomb(50, nullptr, 4);
    const auto made = std::make_shared<Views::BSBombView>(bomb);
    card.As<ICardBloodsucker>()->CreateBloodsucker(*made);
    // Called after the attachment was added, so the new base must reach it too: the bomb lands on
    // 100 + 8 = 108, level with Light.
    card->UpdateSortOrder(100);
    EXPECT_EQ(card->SortingOrder(), 100);
    EXPECT_EQ(Part(card, "Shadow")->SortingOrder(), 100);
    EXPECT_EQ(Part(card, "Back")->SortingOrder(), 101);
    EXPECT_EQ(Part(card, "Front")->SortingOrder(), 102);
    // The slice shares the step of the face. The two do not compete, because the body is hidden
    // while the slices are shown.
    EXPECT_EQ(Part(card, "Left")->SortingOrder(), 102);
    EXPECT_EQ(Part(card, "Gloss")->SortingOrder(), 103);
    EXPECT_EQ(Part(card, "Light")->SortingOrder(), 108);
    EXPECT_EQ(Part(card, "Icon")->SortingOrder(), 109);
    EXPECT_EQ(Part(card, "Count")->SortingOrder(), 110);
    EXPECT_EQ(card.As<ICardBloodsucker>()->TryGetBloodsucker(50)->SortingOrder(), 108);

    const Ref<ICard> changing =
        Make(std::make_shared<Views::ChangeNominalCardView>(2, false, true, FaceSuit{eCardFace::_5, eSuit::HEART}));
    changing->UpdateSortOrder(200);
    // The arrow is a sorting group, so it is read through another component than the plain parts,
    // at 200 + 5.
    EXPECT_EQ(Part<SortingGroup>(changing, "RedUp")->SortingOrder(), 205);
    const Ref<ICard> golden = Make(std::make_shared<Views::GoldCardView>(3, false, eCardFace::_2));
    golden->UpdateSortOrder(300);
    // The frame is the one part checked here that lies below its card's own order: 300 - 1 = 299.
    EXPECT_EQ(Part(golden, "Frame")->SortingOrder(), 299);
    const Ref<ICard> dove = Make(std::make_shared<Views::DoveCardView>(4, false));
    dove->UpdateSortOrder(400);
    EXPECT_EQ(Part(dove, "Ready")->SortingOrder(), 401);
    EXPECT_EQ(Part(dove, "Halo")->SortingOrder(), 402);
}

TEST_F(CardViewTest, AnAttachmentIdIsHeldOnceAndFoundByIdOrKind) {
    ottra::test::LogCapture log;
    const Ref<ICard> card = Normal(1, eCardFace::_7, eSuit::CLOVER);
    const Ref<ICardBloodsucker> holder = card.As<ICardBloodsucker>();
    const auto leaves = std::make_shared<Views::BSLeavesView>(5, nullptr);
    const auto clew = std::make_shared<Views::BSCatClewView>(3, nullptr, 1);
    ASSERT_TRUE(holder->CreateBloodsucker(*leaves));
    ASSERT_TRUE(holder->CreateBloodsucker(*clew));
    // The id is already taken, so the call returns null and warns. The lookup by kind below still
    // finds the first attachment with id 5.
    EXPECT_FALSE(holder->CreateBloodsucker(*leaves));
    ASSERT_EQ(log.Warnings().size(), 1U);
    EXPECT_NE(log.Warnings()[0].find("Bloodsucker has been already added. ID: 5"), std::string::npos);

    EXPECT_EQ(holder->TryGetBloodsucker(model::eBloodsucker::LEAVES)->Id(), 5);
    EXPECT_EQ(holder->TryGetBloodsucker(model::eBloodsucker::CAT_CLEW)->Id(), 3);
    EXPECT_FALSE(holder->TryGetBloodsucker(model::eBloodsucker::BOMB));
    const Ref<IBloodsuckerView> removed = holder->RemoveBloodsucker(5);
    ASSERT_TRUE(removed) << "taken out, but not destroyed";
    EXPECT_FALSE(holder->TryGetBloodsucker(5));
    EXPECT_FALSE(holder->RemoveBloodsucker(5));
    // Gives a pending destruction time to happen. A reference to a destroyed object turns false,
    // so one that still holds proves that the attachment was only detached and now belongs to the
    // caller.
    RunFrames();
    EXPECT_TRUE(removed);
}

TEST_F(CardViewTest, ABlastShovesEachAnimatedCardWhenItArrivesAndLetsItBack) {
    const Ref<ICard> far = Normal(1, eCardFace::_7, eSuit::CLOVER);
    const Ref<ICard> near = Normal(2, eCardFace::_8, eSuit::CLOVER);
    const Ref<ICard> cat = Make(std::make_shared<Views::CatCardView>(3, false, 1, 1, 1));
    far->SetPos({350, 0});
    near->SetPos({0, 0});
    // The result is the time until the card is at rest again: 0.1 s for the blast to cover 350
    // units, plus 0.15 s for the shove. At the epicentre only the 0.15 s remains, and a card that
    // is not animated returns 0.
    EXPECT_FLOAT_EQ(far.As<ICardFx>()->PlayBombExplosionEffect({0, 0}), 0.1f + 0.15f);
    EXPECT_FLOAT_EQ(near.As<ICardFx>()->PlayBombExplosionEffect({0, 0}), 0.15f);
    EXPECT_EQ(cat.As<ICardFx>()->PlayBombExplosionEffect({0, 0}), 0);
    // The wait ends halfway through the far card's shove, 0.1 + 0.15 / 2 = 0.175 s after the
    // blast, when it should be well out of place.
    RunSeconds(0.1f + 0.075f);
    EXPECT_GT(far->Pos().x, 355) << "pushed out along the line from the blast";
    EXPECT_NEAR(far->Pos().y, 0, 1e-3);
    EXPECT_EQ(near->Pos(), Vec2(0, 0)) << "no way to push from the epicentre itself";
    // By 0.375 s the shove, over at 0.25 s, must have left no lasting offset.
    RunSeconds(0.2f);
    EXPECT_NEAR(far->Pos().x, 350, 1e-3);
}

TEST_F(CardViewTest, ALostLevelSendsAnimatedCardsOffAndFadesTheOthers) {
    const Ref<ICard> card = Normal(1, eCardFace::_7, eSuit::CLOVER);
    const Ref<ICard> centre = Normal(2, eCardFace::_8, eSuit::CLOVER);
    const Ref<ICard> ladder = Make(std::make_shared<Views::LadderCardView>(3));
    card->SetPos({0, 100});
    card->SetRot(10);
    // The ladder is shown first, so that an alpha of 0 later on means it has faded.
    ladder->To<ICardLadder>()->Show();
    card.As<ICardFx>()->PlayLevelLose(1);
    centre.As<ICardFx>()->PlayLevelLose(1);
    ladder.As<ICardFx>()->PlayLevelLose(3);
    RunSeconds(0.55f);
    EXPECT_EQ(Part(ladder, "Ladder")->Alpha(), 0) << "in half a second, whatever the time asked";
    RunSeconds(0.5f);
    EXPECT_NEAR(card->Pos().x, 0, 1e-2);
    // The card leaves along the line from the centre through its position, so x stays 0 and y
    // grows by 2048, from 100 to 2148.
    EXPECT_NEAR(card->Pos().y, 2148, 1e-2);
    // The turn is 500 degrees from the starting angle of 10. The absolute value leaves the
    // direction open.
    EXPECT_NEAR(std::abs(card->Rot() - 10), 500, 1e-2);
    // At the exact centre there is no direction to fly in, so the card only spins. Dividing by its
    // zero distance would have spoilt the position.
    EXPECT_EQ(centre->Pos(), Vec2(0, 0));
    EXPECT_NEAR(std::abs(centre->Rot()), 500, 1e-2);
}

TEST_F(CardViewTest, APoseSetsOnlyThePartsItHas) {
    const Ref<ICard> card = Normal(1, eCardFace::_7, eSuit::CLOVER);
    card->SetPosComplex({.Pos = Vec2(10, 20), .Rot = 30, .Scale = 0.5f});
    // Only the scale is given, so position and rotation must keep the values from the call before.
    card->SetPosComplex({.Scale = 2});
    EXPECT_EQ(card->PosComplex(), (sCardPosComplex{.Pos = Vec2(10, 20), .Rot = 30, .Scale = 2}));
    card.As<Component>()->GetTransform().SetLocalScale({3, 4});
    // Scale() is a single number and reads x, so an uneven (3, 4) gives 3.
    EXPECT_EQ(card->Scale(), 3);
}

TEST_F(CardViewTest, TheScissorsCutTheSideThatShows) {
    const Ref<ICard> up = Normal(1, eCardFace::_7, eSuit::CLOVER);
    const Ref<ICard> down = Normal(2, eCardFace::_8, eSuit::CLOVER, true);
    up.As<ICardFx>()->PlayBoostCut();
    down.As<ICardFx>()->PlayBoostCut();
    // Each slice must carry the sprite of the side facing the player: the front for the first card
    // and the back for the second. Otherwise the picture would jump when the slices replace the
    // body.
    for (const auto& [card, side] : {std::pair(up, "Front"), std::pair(down, "Back")}) {
        for (const char* slice : {"Left", "Right"}) {
            const MaterialPtr& material = Part(card, slice)->SharedMaterial();
            ASSERT_TRUE(material);
            EXPECT_EQ(material->texture, Part<MeshRenderer>(card, side)->GetSprite());
        }
    }
    RunSeconds(0.2f);
    EXPECT_TRUE(IsShown(up, "Slices"));
    EXPECT_FALSE(IsShown(up, "Body"));
}

TEST_F(CardViewTest, AChangingCardPointsItsWayOnlyWhileItsFaceShowsOffThePile) {
    struct Case {
        eSuit suit;
        bool isUp;
        bool isBack;
        std::optional<model::eCardPlace> place;
        const char* shown;
    };
    // The suit gives the colour and the flag the direction, with an unknown suit treated as black.
    // The last two rows must show no arrow: one card lies back up, the other is on the used talon.
    // A card in no place at all still shows its arrow.
    const Case cases[] = {
        {eSuit::HEART, true, false, model::eCardPlace::FIELD, "RedUp"},
        {eSuit::DIAMOND, false, false, std::nullopt, "RedDown"},
        {eSuit::CLOVER, false, false, model::eCardPlace::FIELD, "BlackDown"},
        {eSuit::UNKNOWN, true, false, model::eCardPlace::FIELD, "BlackUp"},
        {eSuit::HEART, true, true, model::eCardPlace::FIELD, nullptr},
        {eSuit::HEART, true, false, model::eCardPlace::TALON_USED, nullptr},
    };
    int id = 0;
    for (const Case& view : cases) {
        const Ref<ICard> card = Make(std::make_shared<Views::ChangeNominalCardView>(
            ++id, view.isBack, view.isUp, FaceSuit{eCardFace::_5, view.suit}));
        card->InsertTo(Place(), 10, view.place, std::nullopt, nullptr);
        RunFrames(2);
        for (const char* arrow : {"RedUp", "RedDown", "BlackUp", "BlackDown"}) {
            // All four arrows are checked in each row, so a second one left on is caught too. The
            // null test has to come first, because comparing a string_view with a null pointer is
            // undefined.
            EXPECT_EQ(IsShown(card, arrow), view.shown != nullptr && std::string_view(arrow) == view.shown)
                << "case " << id << ", " << arrow;
        }
    }
    const Ref<ICard> card =
        Make(std::make_shared<Views::ChangeNominalCardView>(9, false, true, FaceSuit{eCardFace::_5, eSuit::PIKE}));
    // The last argument is the new direction. The card was made pointing up, so BlackDown shows
    // that an update turns the arrow as well as changing the face.
    card->To<ICardChangeNominal>()->UpdateSuit(eSuit::PIKE, eCardFace::_6, false);
    RunFrames(2);
    EXPECT_TRUE(IsShown(card, "BlackDown"));
}

TEST_F(CardViewTest, AGoldenCardWearsItsFrameOnlyInTheGoldenRowAndADoubleCardGrowsOnTheField) {
    const Ref<ICard> golden = Make(std::make_shared<Views::GoldCardView>(1, false, eCardFace::_2));
    Transform& here = Place();
    EXPECT_FALSE(IsShown(golden, "Frame"));
    golden->InsertTo(here, 0, model::eCardPlace::GOLD_CARDS_CONTAINER, std::nullopt, nullptr);
    // Read straight after InsertTo with no frame in between, so the frame must be switched by the
    // insertion itself and not by a later update.
    EXPECT_TRUE(IsShown(golden, "Frame"));
    golden->InsertTo(here, 0, model::eCardPlace::TALON_USED, std::nullopt, nullptr);
    EXPECT_FALSE(IsShown(golden, "Frame"));

    const Ref<ICard> twin = Make(std::make_shared<Views::DoubleNominalCardView>(2, false, FaceSuit{}, FaceSuit{}));
    EXPECT_EQ(twin->GetPlacementScaleMul(model::eCardPlace::FIELD), 1.25f);
    // An empty optional means that the card has no multiplier of its own for that place, which
    // differs from returning 1.
    EXPECT_EQ(twin->GetPlacementScaleMul(model::eCardPlace::TALON_USED), std::nullopt);
    EXPECT_EQ(golden->GetPlacementScaleMul(model::eCardPlace::FIELD), std::nullopt);
}

TEST_F(CardViewTest, ADoveLightsUpOnlyWhenAskedAndGoesDarkWhenTold) {
    const Ref<ICard> dove = Make(std::make_shared<Views::DoveCardView>(1, false));
    const Ref<ParticleEmitter> sparks = Part<ParticleEmitter>(dove, "Ready");
    const Ref<ICardDove> light = dove->To<ICardDove>();
    EXPECT_FALSE(sparks->Object().IsActiveSelf());
    light->SetReadyEffect(true);
    RunFrames();
    EXPECT_TRUE(sparks->IsPlaying());
    // Asking twice must leave the effect on; a version that toggled would switch it off here.
    light->SetReadyEffect(true);
    EXPECT_TRUE(sparks->Object().IsActiveSelf());
    light->SetReadyEffect(false);
    EXPECT_FALSE(sparks->Object().IsActiveSelf());
    light->SetReadyEffect(true);
    // The effect is lit again first, so that DisableEffect has something to put out. It must leave
    // the same state as SetReadyEffect(false).
    light->DisableEffect();
    EXPECT_FALSE(sparks->Object().IsActiveSelf());
}

TEST_F(CardViewTest, ADestroyedCardLeavesTheInputSystem) {
    const Ref<ICard> card = Normal(1, eCardFace::_7, eSuit::CLOVER);
    EXPECT_EQ(_input.clickRegistrations, 1);
    card->Destroy();
    // The reference and the counters are read only after frames have run, so the card may leave
    // the scene and the input system at the end of a frame. A registration left behind would point
    // at a card that is gone.
    RunFrames();
    EXPECT_FALSE(card);
    EXPECT_EQ(_input.clickRegistrations, 0);
    EXPECT_EQ(_input.dragRegistrations, 0);
}

}  // namespace
}  // namespace ottra::game::view::test
