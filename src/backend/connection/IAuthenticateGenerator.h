#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Bytes.h"

namespace ottra::backend {

/// What one login yields.
struct AuthenticateObj {
    Bytes token;          ///< Good for one request; each reply brings the next.
    std::string address;  ///< Where requests go.
    std::string aesKey;   ///< The pass phrase of requests and replies.
    std::uint64_t userId = 0;
    int tokenLifeTime_s = 0;
    int pingPeriod_s = 0;
};

using IAuthenticateObj = AuthenticateObj;

class IAuthenticateGenerator {
public:
    using OnGenerate = std::function<void(std::optional<IAuthenticateObj> login)>;

    virtual ~IAuthenticateGenerator() = default;

    /// Tries one login and calls back exactly once, at once or later; with nothing when it failed.
    virtual void Generate(OnGenerate onGenerate) = 0;
};

}  // namespace ottra::backend
