#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ottra::backend {

/// What this installation remembers of the backend between runs.
struct LocalDataStorage {
    static std::optional<std::uint64_t> UserId();
    static void SetUserId(std::optional<std::uint64_t> userId);

    /// Made on first use, and the same ever after.
    static std::string DeviceSignature();
    static std::string ReGenerateSignature();
};

}  // namespace ottra::backend
