/*
 * Packs an event as its class id plus its own data, and rebuilds it by looking the id up among the
 * registered creators. A class must be registered before `Deserialize` meets it.
 */
#include "backend/events/EventsFactory.h"

#include "base/Assert.h"

namespace ottra::backend {

Msg<> EventsFactory::Serialize(const events::Event& event) {
    Msg<eMsg> envelope;
    envelope.Set(eMsg::ID, event.Id());
    envelope.Set(eMsg::DATA, event.Serialize());
    return envelope;
}

std::shared_ptr<const events::Event> EventsFactory::Deserialize(const Msg<>& envelope) const {
    const std::string id = envelope.To<eMsg>().GetString(eMsg::ID);
    const std::optional<Msg<>> data = envelope.To<eMsg>().GetNetMessage(eMsg::DATA);
    const auto create = _events.find(id);
    // Missing data also gives null, but only an unknown id fails the assertion.
    if (!Assert::Check(create != _events.end(), "Not found factory for Event ID: {}", id) || !data) {
        return nullptr;
    }
    const std::shared_ptr<events::Event> event = create->second();
    event->Deserialize(*data);
    return event;
}

}  // namespace ottra::backend
