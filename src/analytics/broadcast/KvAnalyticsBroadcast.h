#pragma once

#include "analytics/AnalyticsSystem.h"
#include "base/Json.h"

namespace ottra::analytics {

/// Hands every event to the maker's analytics client, its values as one JSON object.
class KvAnalyticsBroadcast final : public IBroadcast {
public:
    void Send(const std::shared_ptr<const events::IEvent>& ev) override;

    /// One member per value, in order, typed by its kind; a key met again keeps its place and takes the later value.
    static Json ToJson(const events::IEvent& ev);
};

}  // namespace ottra::analytics
