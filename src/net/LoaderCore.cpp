/*
 * Runs one HTTP request as a coroutine that polls for the reply once a frame, then passes the body
 * to `onReply` or logs the failure and reports it. `Run` does not restart the success clock, so a
 * deriving loader has to call `MarkSuccess` for `TimeFromLastSuccessLoading` to start again from
 * 0.
 */
#include "net/LoaderCore.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "core/CheatsDefine.h"
#include "engine/Time.h"
#include "platform/Platform.h"

namespace ottra {

std::string HideTokens(std::string_view url) {
    constexpr std::string_view MASK = "***";
    const std::string dataToken = CheatsDefine::DATA_CACHE_MANAGER_TOKEN();
    std::string safe = dataToken.empty() ? std::string(url) : ReplaceAll(url, dataToken, MASK);

    for (const std::string_view parameter : {"?token=", "&token="}) {
        for (auto at = safe.find(parameter); at != std::string::npos; at = safe.find(parameter, at)) {
            // Stepping past the name keeps the next search from finding the same match for ever.
            // With no "&" after it, `find` gives npos and `min` cuts at the end of the text:
            // "?token=abc" becomes "?token=***".
            at += parameter.size();
            safe.replace(at, std::min(safe.find('&', at), safe.size()) - at, MASK);
        }
    }
    return safe;
}

LoaderCore::LoaderCore(std::string_view logName) : _logName(logName), _successTimeMarker(Time::Now()) {}

float LoaderCore::TimeFromLastSuccessLoading() const {
    return static_cast<float>(Time::Now() - _successTimeMarker);
}

Routine LoaderCore::Run(Exchange exchange) {
    platform::HttpRequest request{.url = exchange.url};
    request.timeout += exchange.timeout;  // The transport's own limit must not strike first.
    if (exchange.postData) {
        request.method = platform::eHttpMethod::POST;
        request.headers = std::move(exchange.headers);
        request.body = std::move(*exchange.postData);
    }

    const auto call = platform::Current().http.Send(std::move(request));
    // A call that is already done skips the loop, so its callback runs with no frame in between.
    // While `Time::Delta()` is 0 the time-out does not advance.
    for (float timer = 0; !call->isDone && timer <= exchange.timeout;) {
        timer += Time::Delta();
        co_await NextFrame{};
    }

    // Asks the call again rather than the timer, so a reply that arrives on the last frame still
    // counts.
    if (call->isDone && call->reply.error.empty()) {
        exchange.onReply(call->reply.body);
    } else {
        const std::string text = call->isDone ? call->reply.Header("Error").value_or(call->reply.error) : "TimeOut";
        LogFailure(exchange.url, text);
        ReportFailure(exchange.onError, text);
    }
}

void LoaderCore::MarkSuccess() {
    _successTimeMarker = Time::Now();
}

void LoaderCore::LogFailure(const std::string& url, const std::string& text) const {
    // No address means that the game is meant to run without this server.
    if (!url.empty()) {
        Log::Error("{} [{}]: {}", _logName, HideTokens(url), text);
    }
}

void LoaderCore::ReportFailure(const OnError& onError, const std::string& text) {
    if (onError) {
        onError(text);
    } else {
        _isNetworkError = true;
        _onNetworkError.Raise();
    }
}

}  // namespace ottra
