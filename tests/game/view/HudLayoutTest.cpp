/*
 * Runs the whole HUD with fakes in place of the game's services, and checks how its panels,
 * buttons, talon tab, dove plate and award flights move, layer and fit the screen. The fixture
 * binds the services before it lets the HUD run a frame. A test then raises an event, changes a
 * fake or calls a HUD component, lets engine time pass where something is animated, and reads
 * transforms, texts, draw order or a fake's counter. The tests that change the screen size compare
 * against live bounds or converted points, not fixed pixels.
 */
#include <gtest/gtest.h>

#include "conf/Conf.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Drawable.h"
#include "engine/scene/Instantiate.h"
#include "game/IGameMediator.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameCoinManager.h"
#include "game/managers/IGameStateManager.h"
#include "game/managers/IGameWildManager.h"
#include "game/view/HudTestBed.h"
#include "game/view/cards/ICardFactory.h"
#include "game/view/hud/DoveStatus.h"
#include "game/view/hud/GameAwardVisualManager.h"
#include "game/view/hud/GameUI.h"
#include "game/view/hud/UIPositionMarkerManager.h"
#include "game/view/hud/WildBtn.h"
#include "game/view/places/IField.h"
#include "game/view/places/ITalon.h"
#include "game/view/places/sCardPosComplex.h"
#include "model/engine/EventManager.h"
#include "support/ModelStandIn.h"
#include "support/TestConf.h"
#include "ui/buttons/QMButton.h"
#include "ui/screen/CoordConverter.h"

namespace ottra::game {
namespace {

// The getters that return none share one event, so raising it would reach the listeners of all of
// them. An event that a test wants to raise alone needs a field of its own, as onStartComplete
// has.
struct QuietMediator final : Lifetime, IGameMediator {
    const Event<>& OnLevelStart() const override { return none; }
    const Event<>& OnLevelStartComplete() const override { return onStartComplete; }
    const Event<>& OnLevelComplete() const override { return none; }
    const Event<>& OnLevelLose() const override { return none; }
    const Event<>& OnUIAppear() const override { return none; }
    const Event<>& OnUIDisappear() const override { return none; }
    const Event<model::eBoost>& OnBoostAppear() const override { return boost; }
    const Event<int, int, bool>& OnLevelFinished() const override { return finished; }
    const Event<>& OnStartedEndingCutScene() const override { return none; }
    const Event<>& OnStartedLoadingNextScene() const override { return none; }
    const Event<int, int, int>& OnLevelRestarted() const override { return restarted; }

    Event<> none;
    Event<> onStartComplete;
    Event<model::eBoost> boost;
    Event<int, int, bool> finished;
    Event<int, int, int> restarted;
};

// Adds just the jump event; the Update call and the use counter that tests rely on come from the
// base.
struct WildManager final : test::FakePaidManager<IGameWildManager> {
    const Event<>& OnJumpWild() const override { return onJumpWild; }
    Event<> onJumpWild;
};

struct StateManager final : Lifetime, IGameStateManager {
    bool IsGameComplete() const override { return false; }
    bool IsWin() const override { return false; }
    int StarsCount() const override { return 0; }
    int FieldCardsCount() const override { return 0; }
    const Event<eGameComplete>& OnGameComplete() const override { return onGameComplete; }
    // Counts the request and ends nothing, so a test can tell that the button asked.
    void ForcedCompleteLevel() override { ++forced; }

    Event<eGameComplete> onGameComplete;
    int forced = 0;
};

struct CoinManager final : Lifetime, IGameCoinManager {
    int CollectedCoins() const override { return 0; }
    int LevelClearedCoins() const override { return 0; }
    void CalculateResult() override {}
    const Event<const TalonReward&>& OnTalonReward() const override { return onTalonReward; }
    const Event<int, int>& OnCardPickup() const override { return onCardPickup; }
    const Event<int>& OnSoundCombo() const override { return onSoundCombo; }

    Event<const TalonReward&> onTalonReward;
    Event<int, int> onCardPickup;
    Event<int> onSoundCombo;
};

// One object plays both the talon and the field. Its fixed top card position and scale are used
// again as plain numbers in the test of the end-combo card's corner, so change them together.
struct TablePlaces final : ITalon, IField {
    std::optional<Vec2> GetTopCardPosition() const override { return Vec2{-240, -576}; }
    Vec2 GetPosition() const override { return {-240, -576}; }
    float GetScale() const override { return 0.774f; }
    // Moves no card and calls onEnd within the same call, so a caller waiting for the cards goes
    // on at once. onEnd must not be empty, since calling an empty std::function throws.
    void AnimateCards(std::function<void(Vec2)>, std::function<void()> onEnd, std::function<float()>) override {
        onEnd();
    }
    std::optional<Vec2> TryGetCardPos(int) const override { return {}; }
    void ForcedHide() override {}
    std::optional<Vec2> GetTheLeftestCardPosition() const override { return {}; }
    std::optional<Vec2> GetLeftCardPosition() const override { return {}; }
    float Scale() const override { return 0.774f; }
    std::vector<Ref<view::ICard>> FindCardsByType(model::eCard) const override { return {}; }
    std::vector<Ref<view::ICard>> FindCardsByBloodsucker(model::eBloodsucker) const override { return {}; }
    Ref<view::ICard> FindCardsById(int) const override { return {}; }
};

/// Makes no cards: the wild button then shows none.
struct NoCards final : view::ICardFactory {
    Ref<view::ICard> Create(const model::ModelBase::ICardForView&, std::optional<bool>) const override { return {}; }
};

/// The shipped HUD, started in a scene with its services.
class HudLayoutTest : public test::HudTestBed {
protected:
    HudLayoutTest() {
        DI::Bind<IViewModelWrapper>(model);
        DI::Bind<IGameMediator>(mediator);
        DI::Bind<IGameWildManager>(wild);
        DI::Bind<IGameStateManager>(state);
        DI::Bind<IGameCoinManager>(coins);
        // Both casts share ownership of the one places object, so the talon and the field cannot
        // disagree.
        DI::Bind<ITalon>(std::static_pointer_cast<ITalon>(places));
        DI::Bind<IField>(std::static_pointer_cast<IField>(places));
        DI::Bind<view::ICardFactory>(std::make_shared<NoCards>());
        // The cameras differ in layer and size, so a table point has other coordinates on the
        // interface and has to pass through the converter.
        SceneObject& cameras = Build(R"(<object><CoordConverter mainCamera="@Main" uiCamera="@Ui"/>
            <object name="Main"><Camera layers="Default" size="768"/></object>
            <object name="Ui"><Camera layers="UI" size="1024"/></object></object>)");
        DI::Bind<ICoordConverter>(cameras.GetComponent<CoordConverter>());
        DI::Bind<conf::Conf>(test::MakeConf());
        // The marker manager is a component of the HUD, so it can be bound only after this call,
        // while the services above are bound before it.
        hud = &Instantiate("game/hud/Hud");
        // As the scene's context binds it, before anything in the HUD starts.
        const Ref<UIPositionMarkerManager> markers = hud->GetComponent<UIPositionMarkerManager>();
        DI::Bind<IUIPositionMarkerManager>(Ref<IUIPositionMarkerManager>(markers));
        DI::Bind<IUIPositionMarkerManagerWritable>(Ref<IUIPositionMarkerManagerWritable>(markers));
        RunFrames(2);
    }

    // Measured from the panel's anchor, so a panel at rest reads (0, 0) where its world position
    // would depend on the screen.
    Vec2 PanelPos(std::string_view path) const { return hud->FindChild(path)->GetTransform().AnchoredPosition(); }

    // The fakes are shared with the container, and the tests keep these pointers to drive and
    // inspect them.
    std::shared_ptr<test::ModelStandIn> model = std::make_shared<test::ModelStandIn>();
    std::shared_ptr<QuietMediator> mediator = std::make_shared<QuietMediator>();
    std::shared_ptr<WildManager> wild = std::make_shared<WildManager>();
    std::shared_ptr<StateManager> state = std::make_shared<StateManager>();
    std::shared_ptr<CoinManager> coins = std::make_shared<CoinManager>();
    std::shared_ptr<TablePlaces> places = std::make_shared<TablePlaces>();
    // Not owned here; it points at the instantiated object and is set before any test body runs.
    SceneObject* hud = nullptr;
};

TEST_F(HudLayoutTest, SlidesItsPanelsOutAndBackIn) {
    IGameUI& ui = *hud->GetComponent<GameUI>();
    // A duration of 0 puts the panels outside at once, so no frame is needed before the check.
    ui.Hide(0);
    EXPECT_EQ(PanelPos("Canvas/Top/TopRow"), Vec2(0, 360));
    EXPECT_EQ(PanelPos("Canvas/Bottom/BottomRow"), Vec2(0, -420));

    ui.Show(0.5f);
    // Half of the 0.5 s slide, so the row is still on its way; the next 0.3 s carries it past the
    // end.
    RunSeconds(0.25f);
    EXPECT_GT(PanelPos("Canvas/Top/TopRow").y, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(PanelPos("Canvas/Top/TopRow"), Vec2(0, 0));
    EXPECT_EQ(PanelPos("Canvas/Bottom/BottomRow"), Vec2(0, 0));
}

TEST_F(HudLayoutTest, TheEndButtonWaitsForTheFirstTurnAndEndsALevelWithoutPearlsAtOnce) {
    const auto x = [this] {
        return hud->FindChild("Canvas/Bottom/BottomRow/EndGame/Body")->GetTransform().LocalPosition().x;
    };
    // The button is held back only by the missing turn: the same update is sent again below, after
    // a turn has ended, and then the button comes out.
    leftCards->Update(0, 0, true);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(x(), -360);

    model->events.OnTurnEnd.Raise();
    leftCards->Update(0, 0, true);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(x(), 0);

    hud->FindChild("Canvas/Bottom/BottomRow/EndGame/Body")->GetComponent<QMButton>()->ForcedSendClick();
    // No frame runs after the click, so the request must arrive within the click itself.
    EXPECT_EQ(state->forced, 1);
}

TEST_F(HudLayoutTest, TheEndComboButtonRisesOnlyWhileAComboRuns) {
    // The world position also takes in any movement of the card's parents.
    const auto y = [this] { return hud->FindChild("Canvas/EndCombo/Card")->GetTransform().Position().y; };
    const float hidden = y();
    combo->Set(1);
    combo->Set(2);
    RunSeconds(0.4f);
    EXPECT_GT(y(), hidden + 100);

    combo->Set(-3, true);
    // The card lingers after the combo: it is still up at 0.2 s and back at its hidden height by
    // 0.7 s.
    RunSeconds(0.2f);
    EXPECT_GT(y(), hidden + 100);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(y(), hidden);
}

TEST_F(HudLayoutTest, ATurnedScreenPutsTheEndComboButtonWhereItsStateWantsIt) {
    // The card and the screen are both read in world space, so their edges compare directly.
    const auto card = [this] { return hud->FindChild("Canvas/EndCombo/Card")->GetTransform().WorldBounds(); };
    const auto screen = [this] { return hud->FindChild("Canvas")->GetTransform().WorldBounds(); };
    // The screens of the checks, ending on the tallest.
    const auto turn = [this] {
        for (const auto& [width, height] : {std::pair{1280, 720}, {2048, 1536}, {2436, 1125}, {810, 1440}}) {
            Resize(width, height);
            // Each size gets just 0.1 s, so the card has to be in place soon after the turn.
            RunSeconds(0.1f);
        }
    };
    turn();
    EXPECT_LT(card().max.y, screen().min.y) << "a hidden button stays below the taller screen";

    combo->Set(1);
    RunSeconds(0.4f);
    // Taken on 810x1440, the last size of the first turn. The second turn ends on the same size,
    // so the centre has to match again to within 1 unit.
    const Vec2 open = card().Center();
    turn();
    EXPECT_NEAR(card().Center().x, open.x, 1);
    EXPECT_NEAR(card().Center().y, open.y, 1);
}

TEST_F(HudLayoutTest, TheEndComboCardSharesTheTalonCardsLowerRightCornerWhereTheCountSits) {
    combo->Set(1);
    // The fake talon's top card: its centre, and half its size at the cards' scale.
    const Vec2 corner = Vec2{-240, -576} + Vec2{168, -262} * (0.774f / 2);
    for (const auto& [width, height] : {std::pair{1280, 720}, {2048, 1536}, {2436, 1125}, {810, 1440}}) {
        Resize(width, height);
        // On the first size this also covers the card's rise, as no time has passed since the
        // combo was set.
        RunSeconds(0.5f);
        const Rect card = hud->FindChild("Canvas/EndCombo/Card")->GetTransform().WorldBounds();
        // Converted anew for each size, because the relation between the two cameras may change
        // with the screen.
        const Vec2 onInterface = DI::Get<ICoordConverter>()->MainToUI(corner);
        EXPECT_NEAR(card.max.x, onInterface.x, 1) << width << "x" << height;
        EXPECT_NEAR(card.min.y, onInterface.y, 1) << width << "x" << height;
    }
}

TEST_F(HudLayoutTest, TheTalonTabDropsAwayWhenTheTalonIsSpentAndComesBackOnUndo) {
    const auto tabY = [this] { return hud->FindChild("Canvas/TalonCount/Tab")->GetTransform().LocalPosition().y; };
    // The first argument is the count the tab shows: 1 keeps the tab in place and 0 sends it 360
    // down.
    model->events.OnGameState.Raise(1, 20, true, true);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(tabY(), 0);
    EXPECT_EQ(TextOf(*hud, "Canvas/TalonCount/Tab/Count"), "1");

    model->events.OnGameState.Raise(0, 19, true, false);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(tabY(), -360);

    // The count going from 0 back to 1 is enough to bring the tab up again.
    model->events.OnGameState.Raise(1, 20, true, true);
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(tabY(), 0);
}

TEST_F(HudLayoutTest, TheTalonCountIsDrawnOverTheEndComboCard) {
    model->events.OnGameState.Raise(12, 20, true, true);
    combo->Set(1);
    RunSeconds(0.4f);
    // Gives the object's place in the gathered draw order, where a later entry is painted over an
    // earlier one, or -1 if the object is not drawn.
    const auto drawnAt = [this](std::string_view path) {
        const Ref<SceneObject> object = hud->FindChild(path);
        DrawOrder order;
        const std::vector<DrawOrder::Entry>& entries = order.Gather(Engine::Get().Scenes());
        for (size_t i = 0; i < entries.size(); ++i) {
            if (&entries[i].drawable->Object() == object.Get()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    const int card = drawnAt("Canvas/EndCombo/Card");
    const int count = drawnAt("Canvas/TalonCount/Tab/Count");
    // Without this a card that is not drawn, at -1, would let both comparisons below pass for any
    // drawn tab and count.
    ASSERT_GE(card, 0);
    EXPECT_GT(drawnAt("Canvas/TalonCount/Tab"), card);
    EXPECT_GT(count, card);
}

TEST_F(HudLayoutTest, AfterAWinTheTalonTabCountsDownTheCardsThatFlyOffToPay) {
    const auto tabY = [this] { return hud->FindChild("Canvas/TalonCount/Tab")->GetTransform().LocalPosition().y; };
    // Starts the tab at 2. No further game state follows, so the removed-card events alone take it
    // to 1, where it stays up, and then to 0, where it leaves.
    model->events.OnGameState.Raise(2, 0, true, true);
    RunSeconds(0.4f);

    visuals->onTalonCardRemoved.Raise();
    RunSeconds(0.4f);
    EXPECT_EQ(TextOf(*hud, "Canvas/TalonCount/Tab/Count"), "1");
    EXPECT_FLOAT_EQ(tabY(), 0);

    visuals->onTalonCardRemoved.Raise();
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(tabY(), -360) << "the paid talon is empty on the screen";
}

TEST_F(HudLayoutTest, TheDovePlateSlidesInAndIsSwitchedOffOnceHidden) {
    IDoveStatus& dove = *hud->FindChild("Canvas/Top/TopRow/Dove")->GetComponent<DoveStatus>();
    const SceneObject& plate = *hud->FindChild("Canvas/Top/TopRow/Dove/Plate");
    EXPECT_FALSE(plate.IsActiveSelf());

    dove.Show();
    EXPECT_TRUE(plate.IsActiveSelf());
    RunSeconds(0.3f);
    EXPECT_EQ(plate.GetTransform().LocalPosition(), Vec2(0, 0));

    dove.Hide();
    RunSeconds(0.1f);
    // Shown again 0.1 s into the hiding, the plate must stay on: the switch-off due at the end of
    // the broken-off slide may not take effect later.
    dove.Show();
    RunSeconds(0.3f);
    EXPECT_TRUE(plate.IsActiveSelf());

    dove.Hide();
    RunSeconds(0.3f);
    // Switched off only after the slide, so the plate is also expected to rest at the hidden
    // offset.
    EXPECT_FALSE(plate.IsActiveSelf());
    EXPECT_EQ(plate.GetTransform().LocalPosition(), DoveStatus::HIDE_OFFSET);
}

TEST_F(HudLayoutTest, AWildButtonWithoutACardHandsOverAnEmptyPose) {
    IWildBtn& wildBtn = *hud->FindChild("Canvas/Bottom/BottomRow/Wild")->GetComponent<WildBtn>();
    // The card factory of this fixture returns empty references, so the button has no card whose
    // pose it could report; both calls must cope with that and give a default pose.
    EXPECT_EQ(wildBtn.PlayUse(0.4f), sCardPosComplex{});
    EXPECT_EQ(wildBtn.CardPos(), sCardPosComplex{});
}

TEST_F(HudLayoutTest, ATapOnTheWildCardForSaleBuysItOnlyWhileTheButtonIsAvailable) {
    const SceneObject& spot = *hud->FindChild("Canvas/Bottom/BottomRow/Wild/CardSpot");
    const auto tapCard = [this, &spot] {
        // The spot is turned into a screen point by the camera that draws its layer, so the tap
        // takes the way of real input and does not call the button directly.
        Tap(Camera::ForLayer(spot.Layer())->WorldToScreen(spot.GetTransform().Position()));
        RunFrames(2);
    };
    // No free uses and a price of 300 put the card up for sale; the tap raises the use count to 1.
    wild->Update(0, 300, true);
    RunSeconds(0.4f);
    tapCard();
    EXPECT_EQ(wild->uses, 1);

    // Only the availability changes, so a count that stays at 1 shows that the second tap was
    // ignored.
    wild->Update(0, 300, false);
    RunSeconds(0.4f);
    tapCard();
    EXPECT_EQ(wild->uses, 1);
}

TEST_F(HudLayoutTest, NothingIsCutOffOrOverlapsOnAnyScreen) {
    // The parts that stay on screen while the level is played, each with everything drawn below it.
    const std::vector<std::string> parts = {
        "Canvas/Top/TopRow/Pearls",     "Canvas/Top/TopRow/Stars",         "Canvas/Top/TopRow/Combo",
        "Canvas/Top/TopRow/Menu",       "Canvas/Bottom/BottomRow/EndGame", "Canvas/Bottom/BottomRow/AddCards",
        "Canvas/Bottom/BottomRow/Undo", "Canvas/Bottom/BottomRow/Wild",
    };
    const auto bounds = [this](const std::string& path) {
        Rect box = hud->FindChild(path)->GetTransform().WorldBounds();
        // The price hangs either on the button or on its Body, and may reach beyond the button's
        // own box. Whichever exists widens the box; a part without a price keeps its own bounds.
        for (const std::string price : {"/Cost", "/Body/Cost"}) {
            if (const Ref<SceneObject> pill = hud->FindChild(path + price)) {
                const Rect pillBox = pill->GetTransform().WorldBounds();
                box = {Min(box.min, pillBox.min), Max(box.max, pillBox.max)};
            }
        }
        return box;
    };
    // With an empty talon every button is out.
    model->events.OnTurnEnd.Raise();
    leftCards->Update(0, 0, true);
    for (const auto& [width, height] : {std::pair{1280, 720}, {2048, 1536}, {2436, 1125}, {810, 1440}}) {
        Resize(width, height);
        // On the first size this also gives the buttons time to finish sliding in.
        RunSeconds(0.4f);
        const Rect screen = hud->FindChild("Canvas")->GetTransform().WorldBounds();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect box = bounds(parts[i]);
            // The boxes are upright, so two opposite corners inside the screen mean that the whole
            // box is inside.
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max))
                << width << "x" << height << " " << parts[i];
            // Starting after i checks each pair once and no part against itself: 28 pairs for the
            // eight parts on each screen.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(box.Overlaps(bounds(parts[j])))
                    << width << "x" << height << " " << parts[i] << " and " << parts[j];
            }
        }
    }
}

TEST_F(HudLayoutTest, AwardsFlyFromTheirTemplatesAndAreGoneOnceLanded) {
    // An award in flight is a child of this object and is gone from it after landing, so the
    // number of children is the number of flights.
    const auto flying = [this] {
        int count = 0;
        for ([[maybe_unused]] const SceneObject& award : hud->FindChild("World/Rewards")->Children()) {
            ++count;
        }
        return count;
    };
    visuals->onCombo.Raise(12);
    // Late enough for all 22 awards to have set off and early enough that none has landed.
    RunSeconds(0.75f);
    // Twelve pearls, and ten stars for a combo of ten or more.
    EXPECT_EQ(flying(), 12 + 10);

    // The amount of 15 adds a single flying coin, which makes 23, not 37.
    visuals->onCoinSpawned.Raise({100, 0}, 15);
    RunSeconds(0.3f);
    EXPECT_EQ(flying(), 12 + 10 + 1);

    visuals->onStarSpawned.Raise({0, 0}, GameAwardVisualManager::HURRIED_TIME_SCALE);
    // By now the pearls, the stars of the combo, the coin and the hurried star must all have
    // landed.
    RunSeconds(2.1f);
    EXPECT_EQ(flying(), 0);
}

}  // namespace
}  // namespace ottra::game
