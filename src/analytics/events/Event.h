#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analytics/events/Param.h"

namespace ottra::analytics::events {

/// A named analytics event with its values in order.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual const std::string& EventName() const = 0;
    /// Built afresh at each call, from the event's present values.
    virtual std::vector<Param> Params() const = 0;
};

/// The base of the events of the catalogue, which only list their values.
class Event : public IEvent {
public:
    explicit Event(std::string eventName) : _eventName(std::move(eventName)) {}

    const std::string& EventName() const final { return _eventName; }

private:
    std::string _eventName;
};

/// An event with the player's common properties put in front of its own values.
class SuperProperties final : public IEvent {
public:
    SuperProperties(std::shared_ptr<const IEvent> evenet, std::vector<Param> superProperties)
        : _evenet(std::move(evenet)), _superProperties(std::move(superProperties)) {}

    const std::string& EventName() const override { return _evenet->EventName(); }
    /// The common properties first, then the event's own values.
    std::vector<Param> Params() const override;

private:
    std::shared_ptr<const IEvent> _evenet;
    std::vector<Param> _superProperties;
};

}  // namespace ottra::analytics::events
