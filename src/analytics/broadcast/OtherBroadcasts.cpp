/*
 * Implements three outputs for finished events: a log entry, a call to the attribution SDK and an
 * HTTP POST. The first two finish inside Send. The HTTP one checks that Init has set an address,
 * turns the event into text and starts a routine that posts it and waits through WaitForWWW.
 */
#include "analytics/broadcast/OtherBroadcasts.h"

#include <nlohmann/json.hpp>

#include "analytics/events/ParamJson.h"
#include "analytics/sdk/MobileAnalytics.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "engine/Time.h"
#include "platform/Platform.h"

namespace ottra::analytics {

void ConsoleBroadcast::Send(const std::shared_ptr<const events::IEvent>& ev) {
    std::string text = "EVENT: " + ev->EventName() + "\n";
    for (const events::Param& param : ev->Params()) {
        text += param.ToString() + "\n";
    }
    // The text goes in as an argument, not as the format, so braces inside a value are not read as
    // placeholders.
    Log::Info("{}", text);
}

void AttributionBroadcast::Send(const std::shared_ptr<const events::IEvent>& ev) {
    // A list of pairs keeps repeated keys, unlike the JSON object of KvAnalyticsBroadcast, where
    // the later value wins.
    std::vector<std::pair<std::string, std::string>> values;
    for (const events::Param& param : ev->Params()) {
        values.emplace_back(param.Key(), param.ValueString());
    }
    sdk::Attribution::LogEvent(ev->EventName(), values);
}

void HTTPBroadcast::Send(const std::shared_ptr<const events::IEvent>& ev) {
    if (!Assert::Check(!_url.empty(), "HTTPBroadcast Not init")) {
        return;
    }
    // The body is built before the routine starts, so the routine does not need the event to stay
    // alive.
    StartRoutine(SendProc(_url, WriteJson(Json::array({events::EvenetJson::SerializeToJson(*ev)})), 0));
}

// Url and body are taken by value because the routine outlives the Send call that started it;
// references would dangle after the first wait.
Routine HTTPBroadcast::SendProc(std::string url, std::string body, int attempt) {
    std::shared_ptr<const platform::HttpCall> request =
        platform::Current().http.Send({.method = platform::eHttpMethod::POST,
                                       .url = url,
                                       .headers = {{"Content-Type", "application/json"}},
                                       .body = ToBytes(body),
                                       .timeout = TIMEOUT});
    // Whatever the answer, it is not looked into; one that takes too long is abandoned here.
    co_await WaitForWWW(request, TIMEOUT);
    // True only for a call still unfinished after the wait, so an error answer would not count.
    // With MAX_RETRY_AMOUNT at 0 the test 0 < 0 fails and the post is not repeated.
    if (request && !request->isDone && attempt < MAX_RETRY_AMOUNT) {
        StartRoutine(SendProc(std::move(url), std::move(body), attempt + 1));
    }
}

Routine WaitForWWW(std::shared_ptr<const platform::HttpCall> request, float timeout) {
    if (!request) {
        co_return;
    }
    const double deadline = Time::Now() + timeout;
    // The lambda holds its own share of the request, which keeps it alive while waiting. Begun at
    // 100 with a timeout of 10, the wait ends at the first check after 110; with a timeout of 0 it
    // ends only when the request is done.
    co_await Until{[request, timeout, deadline] { return request->isDone || (timeout > 0 && Time::Now() > deadline); }};
}

}  // namespace ottra::analytics
