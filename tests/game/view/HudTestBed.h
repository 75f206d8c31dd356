/*
 * Gives interface tests hand-driven managers in place of a running level, and a base fixture that
 * binds them and builds layouts against them. A test sets a fake's public fields or calls its
 * driver methods, and the fake raises the event that a HUD component listens to. Calls made in the
 * other direction are merely recorded, in counters such as `completions` and `uses`, so nothing
 * answers unless the test does it. State that a panel reads while starting has to be in place
 * before `Show`, which runs the starting frame.
 */
#pragma once

#include <memory>
#include <string>

#include "app/Components.h"
#include "base/Event.h"
#include "core/DI.h"
#include "game/IViewModelWrapper.h"
#include "game/managers/IGameComboManager.h"
#include "game/managers/IGameLeftCardsManager.h"
#include "game/managers/IGamePearlManager.h"
#include "game/managers/IGameStarManager.h"
#include "game/managers/IGameUndoManager.h"
#include "game/view/hud/IGameAwardVisualManager.h"
#include "support/EngineTest.h"

// Stand-ins for the level's managers, which the HUD only reads and calls.

namespace ottra::test {

struct FakeComboManager final : Lifetime, game::IGameComboManager {
    // Sets the flag without raising an event, so a listener learns of it only by asking
    // `IsDisabled`.
    void Disable() override { isDisabled = true; }
    bool IsDisabled() const override { return isDisabled; }
    // Active from 1 upwards: the initial -3 and a run of 0 both read as no combo.
    bool IsComboActive() const override { return combo >= 1; }
    int Combo() const override { return combo; }
    const Event<bool>& OnComboUpdate() const override { return onComboUpdate; }
    // Counts the request and raises nothing. A test that needs the completion to go through raises
    // `onCompleteCombo` itself.
    void CompleteCombo() override { ++completions; }
    const Event<int>& OnCompleteCombo() const override { return onCompleteCombo; }
    const Event<int>& OnUnCompleteCombo() const override { return onUnCompleteCombo; }

    /// Sets the run and raises the update.
    void Set(int value, bool isEndCombo = false) {
        // Stored before the raise, because the event carries just the end flag and a handler has
        // to read the new run from `Combo()`.
        combo = value;
        onComboUpdate.Raise(isEndCombo);
    }

    bool isDisabled = false;
    int combo = -3;
    int completions = 0;
    Event<bool> onComboUpdate;
    Event<int> onCompleteCombo;
    Event<int> onUnCompleteCombo;
};

struct FakePearlManager final : Lifetime, game::IGamePearlManager {
    bool IsActive() const override { return isActive; }
    int PearlAmount() const override { return amount; }
    void PearlsInc(int value) override {
        // The total changes first and the event then carries the difference: from 10,
        // `PearlsInc(4)` leaves 14 and raises 4.
        amount += value;
        onUpdateState.Raise(value);
    }
    void PearlsDec(int value) override {
        // A loss travels through the same event as a negative difference: from 14, `PearlsDec(4)`
        // leaves 10 and raises -4. There is no floor at zero.
        amount -= value;
        onUpdateState.Raise(-value);
    }
    const Event<int>& OnUpdateState() const override { return onUpdateState; }

    bool isActive = true;
    int amount = 0;
    Event<int> onUpdateState;
};

/// What the undo and the extra-cards managers share.
template <class Interface>
struct FakePaidManager : Lifetime, Interface {
    int FreeCount() const override { return freeCount; }
    int Cost() const override { return cost; }
    bool IsAvailable() const override { return isAvailable; }
    const Event<>& OnUpdateState() const override { return onUpdateState; }
    const Event<>& OnUse() const override { return onUse; }
    // Spends neither the free count nor coins and leaves `onUse` silent; the test follows up with
    // `Update` or raises the event.
    void Use() override { ++uses; }

    // Writes all three values before the single raise, so that a handler never sees a new count
    // beside an old cost.
    void Update(int free, int coins, bool available) {
        freeCount = free;
        cost = coins;
        isAvailable = available;
        onUpdateState.Raise();
    }

    int freeCount = 0;
    int cost = 0;
    bool isAvailable = false;
    int uses = 0;
    Event<> onUpdateState;
    Event<> onUse;
};

struct FakeUndoManager final : FakePaidManager<game::IGameUndoManager> {};

struct FakeLeftCardsManager final : FakePaidManager<game::IGameLeftCardsManager> {
    int Count() const override { return 5; }
};

struct FakeStarManager final : Lifetime, game::IGameStarManager {
    int StarPoints() const override { return 0; }
    // Cut down from the same field as the progress, so the two cannot disagree: a progress of 2.7
    // gives 2 stars.
    int Stars() const override { return static_cast<int>(progress); }
    float StarsProgress() const override { return progress; }
    const Event<>& OnUpdateState() const override { return onUpdateState; }

    // Assigning it notifies nobody; raise `onUpdateState` afterwards.
    float progress = 0;
    Event<> onUpdateState;
};

struct FakeAwardVisuals final : Lifetime, game::IGameAwardVisualManager {
    bool IsEnd() const override { return false; }
    const Event<float>& OnStarProgressChanged() const override { return onStarProgressChanged; }
    const Event<Vec2, float>& OnStarSpawned() const override { return onStarSpawned; }
    const Event<Vec2, int>& OnCoinSpawned() const override { return onCoinSpawned; }
    const Event<int>& OnCombo() const override { return onCombo; }
    const Event<>& OnTalonCardRemoved() const override { return onTalonCardRemoved; }

    // The fake raises none of these events by itself. They are public so that a test can play the
    // award animation's part.
    Event<float> onStarProgressChanged;
    Event<Vec2, float> onStarSpawned;
    Event<Vec2, int> onCoinSpawned;
    Event<int> onCombo;
    Event<> onTalonCardRemoved;
};

/// The real interface kit and the whole game's components, with the managers above bound.
class HudTestBed : public EngineTest {
protected:
    explicit HudTestBed(const Registration& moreComponents = {});
    void BindFakes() {
        // Bound under the interface type, by which game code asks, while the test keeps the
        // concrete fake through its own member.
        DI::Bind<game::IGameComboManager>(combo);
        DI::Bind<game::IGamePearlManager>(pearls);
        DI::Bind<game::IGameUndoManager>(undo);
        DI::Bind<game::IGameLeftCardsManager>(leftCards);
        DI::Bind<game::IGameStarManager>(stars);
        DI::Bind<game::IGameAwardVisualManager>(visuals);
    }
    // Drops every binding, so the next test cannot pick up this one's managers. The body runs
    // before the members below are destroyed.
    ~HudTestBed() override { DI::UnBindAll(); }

    /// Builds a layout on the interface canvas and runs the frame in which it starts.
    SceneObject& Show(std::string xml);

    /// The text of the label on that object, searched from `root`.
    static std::string TextOf(const SceneObject& root, std::string_view path);

    // Member initialisers run ahead of the constructor's body, so the fakes already exist when
    // `BindFakes` is called from there.
    std::shared_ptr<FakeComboManager> combo = std::make_shared<FakeComboManager>();
    std::shared_ptr<FakePearlManager> pearls = std::make_shared<FakePearlManager>();
    std::shared_ptr<FakeUndoManager> undo = std::make_shared<FakeUndoManager>();
    std::shared_ptr<FakeLeftCardsManager> leftCards = std::make_shared<FakeLeftCardsManager>();
    std::shared_ptr<FakeStarManager> stars = std::make_shared<FakeStarManager>();
    std::shared_ptr<FakeAwardVisuals> visuals = std::make_shared<FakeAwardVisuals>();

private:
    Ref<SceneObject> _canvas;
};

}  // namespace ottra::test
