/*
 * Seals a profile document by compressing it, putting a digest in front and encrypting the result,
 * and undoes this on reading. Reading tries the current form first and then the two older ones,
 * each with every pass phrase in turn, until one gives a JSON object.
 */
#include "backend/CryptoProfile.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "crypto/Aes.h"
#include "crypto/Digest.h"
#include "crypto/Zip.h"

namespace ottra::backend {

namespace {

using Utilities::Encryption::AES;

/// What follows the digest, if it matches.
std::optional<Bytes> Unseal(ByteView encrypted, const std::string& passPhrase) {
    const auto plain = AES::DecryptBinary(encrypted, passPhrase);
    // Content shorter than a digest is refused here, which also keeps the ranges below within the
    // buffer.
    if (!plain || plain->size() < MD5_SIZE) {
        return std::nullopt;
    }
    Bytes content(plain->begin() + MD5_SIZE, plain->end());
    // A mismatch shows a wrong pass phrase or damaged content.
    if (!std::ranges::equal(Md5(content), ByteView(*plain).first(MD5_SIZE))) {
        return std::nullopt;
    }
    return content;
}

}  // namespace

CryptoProfile::CryptoProfile(const std::string& key, std::optional<std::uint64_t> userId) {
    if (userId) {
        _passPhrases.push_back(key + std::to_string(*userId));
    }
    // With key "k" and user 42 the list is "k42", "k"; without a user the bare key is also the one
    // to write with.
    _passPhrases.push_back(key);
}

Bytes CryptoProfile::Serialize(const Json& json) const {
    const Bytes compressed = Zip::ZipData(AsBytes(WriteJson(json)));
    Bytes plain = Md5(compressed);
    Append(plain, compressed);
    return AES::EncryptBinary(plain, _passPhrases.front());
}

std::optional<Json> CryptoProfile::Deserialize(ByteView bytes, bool& isOldFormat) const {
    auto json = Read(bytes, true);
    // Set before the older forms are tried, so it is true even when nothing can be read.
    isOldFormat = !json;
    if (json) {
        return json;
    }
    if (const auto unzipped = Zip::UnZipData(bytes)) {
        json = Read(*unzipped, false);
    }
    if (json) {
        return json;
    }
    return Read(bytes, false);
}

std::optional<Json> CryptoProfile::Read(ByteView encrypted, bool isTextCompressed) const {
    for (const std::string& passPhrase : _passPhrases) {
        auto text = Unseal(encrypted, passPhrase);
        if (text && isTextCompressed) {
            text = Zip::UnZipData(*text);
        }
        if (!text) {
            continue;
        }
        // JSON of another kind, such as an array, counts as a failure and the next pass phrase is
        // tried.
        if (auto json = ParseJson(AsText(*text)); json && json->is_object()) {
            return json;
        }
    }
    return std::nullopt;
}

}  // namespace ottra::backend
