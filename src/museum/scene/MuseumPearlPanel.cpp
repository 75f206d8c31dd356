/*
 * Keeps the pearl counter in step with the player's balance.
 */
#include "museum/scene/MuseumPearlPanel.h"

#include "engine/schema/Schema.h"
#include "ui/widgets/AnimatedCounter.h"

namespace ottra::museum {

void MuseumPearlPanel::Describe(Schema<MuseumPearlPanel>& schema) {
    schema.Required("counter", &MuseumPearlPanel::_counter);
}

void MuseumPearlPanel::OnStart() {
    // The subscription ends with this panel.
    _manager->Pearls().OnUpdate().Subscribe(this, [this](int pearls) { _counter->SetValue(pearls); });
    // Sets the present balance directly, so the counter is right before the pearls first change.
    _counter->SetValue(_manager->Pearls().Value());
}

}  // namespace ottra::museum
