#pragma once

#include "analytics/events/Event.h"
#include "base/Json.h"

namespace ottra::analytics::events {

/// The JSON form of events for outputs other than the maker's client, which has its own.
struct ParamJson {
    /// A number, a boolean or a text by the value's kind; a date-time stays text. Null for an unknown kind.
    static Json ToJsonValue(const Param& param);
};

struct EvenetJson {
    /// One member per value, in order; a later key replaces an earlier one.
    static Json SerializeToJson(const IEvent& evenet);
};

}  // namespace ottra::analytics::events
