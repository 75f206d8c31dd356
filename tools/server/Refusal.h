#pragma once

#include <stdexcept>
#include <string>

namespace ottra::server {

/// Thrown to turn a request down. It becomes the HTTP status, with the reason in the header "Error".
class Refusal final : public std::runtime_error {
public:
    enum eStatus { BAD_REQUEST = 400, FORBIDDEN = 403, NOT_FOUND = 404 };

    Refusal(eStatus status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    eStatus status;
};

inline void Demand(bool condition, Refusal::eStatus status, const std::string& reason) {
    if (!condition) {
        throw Refusal(status, reason);
    }
}

}  // namespace ottra::server
