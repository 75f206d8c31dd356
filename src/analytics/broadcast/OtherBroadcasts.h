#pragma once

#include <string>

#include "analytics/AnalyticsSystem.h"
#include "platform/Http.h"

// Outputs that the start-up does not push: the log, the attribution service and a JSON endpoint.

namespace ottra::analytics {

/// Writes each event to the log as one entry: its name, then each value on a line.
class ConsoleBroadcast final : public IBroadcast {
public:
    void Send(const std::shared_ptr<const events::IEvent>& ev) override;
};

/// Hands each event to the attribution service, its values as texts.
class AttributionBroadcast final : public IBroadcast {
public:
    void Send(const std::shared_ptr<const events::IEvent>& ev) override;
};

/// Posts each event to an address as a JSON array of one object. Failures and time-outs are dropped: nothing is sent
/// again.
class HTTPBroadcast final : public SceneSingleton<HTTPBroadcast>, public IBroadcast {
public:
    /// Seconds of game time that a post may take.
    static constexpr float TIMEOUT = 10;
    /// How often a post that took too long is tried again: never.
    static constexpr int MAX_RETRY_AMOUNT = 0;

    void Init(std::string url) { _url = std::move(url); }
    void Send(const std::shared_ptr<const events::IEvent>& ev) override;

private:
    Routine SendProc(std::string url, std::string body, int attempt);

    std::string _url;
};

using IHTTPBroadcast = HTTPBroadcast;

/// Waits until the request is done, or, for a `timeout` above 0, until that many seconds of game time have passed.
Routine WaitForWWW(std::shared_ptr<const platform::HttpCall> request, float timeout);

}  // namespace ottra::analytics
