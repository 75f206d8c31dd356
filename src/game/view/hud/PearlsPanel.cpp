/*
 * Keeps the pearl counter in step with the pearl manager, but lets gains arrive late so that they
 * match the flying pearls. The counter is set outright at start; after that each update event
 * either starts a timed count-up or sets the total directly.
 */
#include "game/view/hud/PearlsPanel.h"

#include "base/Assert.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "game/managers/IGamePearlManager.h"
#include "ui/widgets/AnimatedCounter.h"

namespace ottra::game {

void PearlsPanel::Describe(Schema<PearlsPanel>& schema) {
    schema.Field("counter", &PearlsPanel::_counter);
}

void PearlsPanel::OnStart() {
    Assert::Check(static_cast<bool>(_counter), "");
    if (!_pearlManager->IsActive()) {
        Object().SetActive(false);
        // An inactive pearl manager leaves the panel hidden and without a subscription.
        return;
    }
    if (_counter) {
        _counter->ForceSetValue(_pearlManager->PearlAmount());
    }
    _pearlManager->OnUpdateState().Subscribe(this, &PearlsPanel::OnUpdateState);
}

void PearlsPanel::OnUpdateState(int delta) {
    if (delta >= 1) {
        // The manager's amount already includes the gain, so the count starts below it: 12 pearls
        // after a gain of 5 count from 7, showing 8 to 12.
        StartRoutine(CountUp(_pearlManager->PearlAmount() - delta, delta));
        return;
    }
    // Pearls taken back: a count-up still under way would carry the counter past what is left.
    if (delta < 0) {
        StopAllRoutines();
    }
    if (_counter) {
        _counter->SetValue(_pearlManager->PearlAmount());
    }
}

Routine PearlsPanel::CountUp(int base, int delta) {
    co_await Seconds{PEARL_FLIGHT_TIME};
    for (int k = 1; k <= delta; ++k) {
        if (_counter) {
            _counter->SetValue(base + k);
        }
        // Dividing by the gain keeps each burst to the same length: 5 pearls step every 0.14 s.
        co_await Seconds{BURST_TIME / static_cast<float>(delta)};
    }
}

Vec2 PearlsPanel::Pos() const {
    return _counter ? _counter->GetTransform().Position() : GetTransform().Position();
}

void PearlsPanel::Disable() {
    Object().SetActive(false);
}

Ref<IPearlsPanelCloned> PearlsPanel::CloneTo(Transform& parent) {
    const Ref<PearlsPanel> copy = Clone(*this, parent);
    // Position and scale are set in world terms after cloning, because the new parent may have a
    // different transform.
    copy->GetTransform().SetPosition(GetTransform().Position());
    copy->GetTransform().SetWorldScale(GetTransform().WorldScale());
    return Ref<IPearlsPanelCloned>(copy);
}

}  // namespace ottra::game
