#pragma once

#include "base/DateTime.h"

namespace ottra::kvanalytics {

/// Where the analytics client keeps its counts of sessions and events.
class ISession {
public:
    virtual ~ISession() = default;

    virtual bool IsInstallEventSent() const = 0;
    virtual void SetIsInstallEventSent(bool isSent) = 0;

    virtual int SessionNumber() const = 0;
    virtual void IncSessionNumber() = 0;

    virtual int EventsCount() const = 0;
    virtual void IncEventsCount() = 0;

    /// UTC. Reported as the time of installation.
    virtual DateTime FirstSessionTime() const = 0;
};

}  // namespace ottra::kvanalytics
