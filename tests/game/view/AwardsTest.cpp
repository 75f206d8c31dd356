/*
 * Checks the awards shown during play and after a win, with fakes for the coin manager, the talon
 * and the field. A test raises an event of the fake coin manager; for a win,
 * GameAwardVisualManager has the talon count off its cards and announces a star for each, with the
 * time scale of that moment. The fixture collects those scales, which show both how many cards
 * were paid and how fast. The names of the pearl sounds are checked on their own, without a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/schema/ComponentRegistry.h"
#include "game/managers/IGameCoinManager.h"
#include "game/view/HudTestBed.h"
#include "game/view/hud/AwardSpawner.h"
#include "game/view/hud/GameAwardVisualManager.h"
#include "game/view/places/IField.h"
#include "game/view/places/ITalon.h"

namespace ottra::game {
namespace {

// The events are public so that a test can raise them; the manager under test sees them only
// through the interface.
struct FakeCoinManager final : Lifetime, IGameCoinManager {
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

/// Counts its cards off as the real talon does: one at a time, waiting 0.5 s times the scale after each.
struct FakeTalon final : Component, ITalon {
    std::optional<Vec2> GetTopCardPosition() const override { return {}; }
    Vec2 GetPosition() const override { return {}; }
    float GetScale() const override { return 0.774f; }
    void AnimateCards(std::function<void(Vec2)> onRemoved, std::function<void()> onEnd,
                      std::function<float()> timeScale) override {
        StartRoutine(Count(std::move(onRemoved), std::move(onEnd), std::move(timeScale)));
    }
    // The functions are taken by value because the routine goes on after AnimateCards has
    // returned, and references to its arguments would dangle.
    Routine Count(std::function<void(Vec2)> onRemoved, std::function<void()> onEnd, std::function<float()> timeScale) {
        for (int card = cards; card > 0; --card) {
            onRemoved({0, static_cast<float>(card)});
            // The scale is asked for anew at each card, so a change takes effect from the next
            // pause and leaves the current one as it is.
            co_await Seconds{0.5f * timeScale()};
        }
        onEnd();
    }

    int cards = 0;
};

struct FakeField final : IField {
    std::optional<Vec2> TryGetCardPos(int) const override {
        ++lookups;
        return Vec2{10, 20};
    }
    void ForcedHide() override {}
    std::optional<Vec2> GetTheLeftestCardPosition() const override { return {}; }
    std::optional<Vec2> GetLeftCardPosition() const override { return {}; }
    float Scale() const override { return 0.774f; }
    std::vector<Ref<view::ICard>> FindCardsByType(model::eCard) const override { return {}; }
    std::vector<Ref<view::ICard>> FindCardsByBloodsucker(model::eBloodsucker) const override { return {}; }
    Ref<view::ICard> FindCardsById(int) const override { return {}; }

    // Counts the position lookups; mutable because TryGetCardPos is const.
    mutable int lookups = 0;
};

class GameAwardVisualManagerTest : public test::HudTestBed {
protected:
    GameAwardVisualManagerTest()
        : HudTestBed([](ComponentRegistry& registry) { registry.Add<FakeTalon>("FakeTalon"); }) {
        // The coin manager and the field are bound before the scene is shown. The talon is a
        // component of that scene, so it can be bound only afterwards, and the frames run once all
        // three are there.
        DI::Bind<IGameCoinManager>(coins);
        DI::Bind<IField>(field);
        SceneObject& root = Show("<object><FakeTalon/><GameAwardVisualManager/></object>");
        talon = root.GetComponent<FakeTalon>();
        DI::Bind<ITalon>(talon);
        manager = root.GetComponent<GameAwardVisualManager>();
        RunFrames();
        manager->OnStarSpawned().Subscribe(manager.Get(), [this](Vec2, float scale) { starScales.push_back(scale); });
    }

    // The number of cards has to be set before the event is raised, as the talon may start to
    // count within that call. The pay of 7 is arbitrary, since no test reads it.
    void Win(int talonCards) {
        talon->cards = talonCards;
        coins->onTalonReward.Raise([] { return 7; });
    }

    std::shared_ptr<FakeCoinManager> coins = std::make_shared<FakeCoinManager>();
    std::shared_ptr<FakeField> field = std::make_shared<FakeField>();
    Ref<FakeTalon> talon;
    Ref<GameAwardVisualManager> manager;
    std::vector<float> starScales;
};

TEST_F(GameAwardVisualManagerTest, AWinWithAnEmptyTalonEndsAtOnce) {
    Win(0);
    // No frame runs after Win: with no card to count, the talon's loop is skipped and its end is
    // reported within the call.
    EXPECT_TRUE(manager->IsEnd());
    EXPECT_TRUE(starScales.empty());
}

TEST_F(GameAwardVisualManagerTest, ATapHurriesEveryLaterTalonCard) {
    Win(8);
    RunSeconds(0.6f);
    // The cards leave at 0 s and 0.5 s, so two are gone at 0.6 s and the second pause has 0.4 s
    // left.
    EXPECT_EQ(starScales.size(), 2U);

    Press({640, 360});
    Release({640, 360});
    // The pause under way runs out as it began; the later ones last 0.11 s.
    RunSeconds(0.4f + 6 * 0.11f + 0.1f);
    EXPECT_TRUE(manager->IsEnd());
    ASSERT_EQ(starScales.size(), 8U);
    EXPECT_FLOAT_EQ(starScales[0], 1);
    EXPECT_FLOAT_EQ(starScales.back(), GameAwardVisualManager::HURRIED_TIME_SCALE);
}

TEST_F(GameAwardVisualManagerTest, OnlyACombosValueAboveZeroShowsAndPickupsLookUpOnlyWhenWatched) {
    std::vector<int> shown;
    manager->OnCombo().Subscribe(manager.Get(), [&shown](int value) { shown.push_back(value); });
    combo->onCompleteCombo.Raise(0);
    combo->onCompleteCombo.Raise(3);
    // The combo of 0 is dropped and only the 3 is passed on.
    EXPECT_EQ(shown, std::vector<int>{3});

    coins->onCardPickup.Raise(5, 10);
    EXPECT_EQ(field->lookups, 0);
    // Even an empty handler counts as a watcher, so the same pickup now asks the field for the
    // card's position.
    manager->OnCoinSpawned().Subscribe(manager.Get(), [] {});
    coins->onCardPickup.Raise(5, 10);
    EXPECT_EQ(field->lookups, 1);
}

// The index starts at 0 and is used as the number, held between 1 and 10: 0 and 1 both give
// "pearl1", 2 gives "pearl2", and 11 stays at "pearl10".
TEST(AwardSpawnerTest, PearlSoundsRiseFromTheSecondPearlAndStopAtTen) {
    std::vector<std::string> names;
    for (int i = 0; i < 12; ++i) {
        names.push_back(AwardSpawner::PearlSoundName(i));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"pearl1", "pearl1", "pearl2", "pearl3", "pearl4", "pearl5", "pearl6",
                                               "pearl7", "pearl8", "pearl9", "pearl10", "pearl10"}));
}

}  // namespace
}  // namespace ottra::game
