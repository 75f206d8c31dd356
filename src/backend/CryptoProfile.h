#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Json.h"

namespace ottra::backend {

/// Turns a profile document into the bytes of "profile.data" and back.
///
/// The file is AES(MD5(z), z), where z is the gzip of the compact JSON and the pass phrase is the key followed by the
/// user id. Earlier versions wrote AES(MD5(text), text), and the gzip of that; both are still read.
class CryptoProfile {
public:
    CryptoProfile(const std::string& key, std::optional<std::uint64_t> userId);

    Bytes Serialize(const Json& json) const;
    /// Nothing when no form yields a JSON object. `isOldFormat` is false only when the current form was read.
    std::optional<Json> Deserialize(ByteView bytes, bool& isOldFormat) const;

private:
    std::optional<Json> Read(ByteView encrypted, bool isTextCompressed) const;

    /// The one to write with, then the bare key, which files from before the first login have.
    std::vector<std::string> _passPhrases;
};

using ICryptoProfile = CryptoProfile;

}  // namespace ottra::backend
