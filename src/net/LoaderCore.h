#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Event.h"
#include "engine/scene/Routine.h"
#include "platform/Http.h"

namespace ottra {

/// The address as it may be logged: with "***" for the parameter "token" and for the data server's token.
std::string HideTokens(std::string_view url);

/// What the byte loader and the JSON loader share: one exchange with a time-out, and how its failure is reported.
class LoaderCore {
public:
    using Headers = platform::HttpHeaders;
    /// Given the reply's header "Error", or else the transport's own text, or "TimeOut".
    using OnError = std::function<void(const std::string& text)>;

    /// Seconds of scaled time.
    static constexpr float WEB_REQUEST_TIMEOUT_S = 5;

    /// Whether any load without an error callback has ever failed.
    bool IsNetworkError() const { return _isNetworkError; }
    /// Raised for each failed load that had no error callback.
    const Event<>& OnNetworkError() const { return _onNetworkError; }
    /// Scaled seconds; counted from the loader's making until a load succeeds.
    float TimeFromLastSuccessLoading() const;

protected:
    struct Exchange {
        std::string url;
        std::optional<Bytes> postData;  ///< Absent for a GET.
        Headers headers;                ///< Sent only with a POST.
        float timeout = WEB_REQUEST_TIMEOUT_S;
        std::function<void(const Bytes& body)> onReply;
        OnError onError;
    };

    explicit LoaderCore(std::string_view logName);
    ~LoaderCore() = default;

    Routine Run(Exchange exchange);
    void MarkSuccess();
    void LogFailure(const std::string& url, const std::string& text) const;
    void ReportFailure(const OnError& onError, const std::string& text);

private:
    std::string_view _logName;
    bool _isNetworkError = false;
    Event<> _onNetworkError;
    double _successTimeMarker;
};

}  // namespace ottra
