#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Bytes.h"

namespace ottra::platform {

enum class eHttpMethod { GET, POST, PUT };

/// Names and values, in the order in which they are sent or came.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    eHttpMethod method = eHttpMethod::GET;
    std::string url{};  ///< http or https. Anything else, and the empty address, fails at once without traffic.
    HttpHeaders headers{};
    Bytes body{};
    double timeout = 30;  ///< Real seconds for the whole exchange.
};

struct HttpReply {
    int status = 0;  ///< 0 when no response came.
    HttpHeaders headers;
    Bytes body;
    /// Empty on success. A status of 400 or more is an error too, and keeps its headers and body.
    /// Never holds the address, so it is safe to log.
    std::string error;
    /// No response came, or it broke off; an error status is not a network error.
    bool isNetworkError = false;

    /// Whatever the name's case. A header that came empty is not absent.
    std::optional<std::string> Header(std::string_view name) const;
    std::string Text() const { return ToText(body); }
};

/// A request under way. Letting go of the last pointer to it abandons the request.
struct HttpCall {
    bool isDone = false;
    HttpReply reply;  ///< Complete once `isDone`.
};

/// Runs requests side by side without ever blocking a frame. Certificates are verified.
class Http {
public:
    /// A longer reply fails, so that no server can fill the memory.
    static constexpr std::size_t MAX_REPLY_BYTES = std::size_t{64} << 20;

    Http();
    ~Http();

    [[nodiscard]] std::shared_ptr<const HttpCall> Send(HttpRequest request);

    /// Moves every request on; the engine calls it once a frame. Waits at most `seconds` for traffic.
    void Poll(double seconds = 0);
    /// Whether any request is still under way.
    bool IsBusy() const;

private:
    class Transfers;
    std::unique_ptr<Transfers> _transfers;  ///< Made by the first real request: an offline game never pays for it.
};

}  // namespace ottra::platform
