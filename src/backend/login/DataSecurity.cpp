/*
 * Appends a keyed MD5 tag to a payload and encrypts both, and on the way back returns the payload
 * only if the tag matches. `Encode` and `Decode` share `TagOf`, so a change there affects both
 * directions.
 */
#include "backend/login/DataSecurity.h"

#include <algorithm>
#include <utility>

#include "crypto/Aes.h"
#include "crypto/Digest.h"

namespace ottra::backend {

using Utilities::Encryption::AES;

DataSecurity::DataSecurity(std::string aesKey, std::string_view signingSalt)
    : _aesKey(std::move(aesKey)), _signingDigest(Md5(AsBytes(signingSalt))) {}

Bytes DataSecurity::Encode(ByteView payload) const {
    Bytes plain(payload.begin(), payload.end());
    Append(plain, TagOf(payload));
    return AES::EncryptBinary(plain, _aesKey);
}

std::optional<Bytes> DataSecurity::Decode(ByteView body) const {
    const std::optional<Bytes> plain = AES::DecryptBinary(body, _aesKey);
    // Keeps the subtraction below within the buffer. From 20 plain bytes, 4 are payload and 16 are
    // tag; exactly 16 mean an empty payload.
    if (!plain || plain->size() < MD5_SIZE) {
        return std::nullopt;
    }
    Bytes payload(plain->begin(), plain->end() - MD5_SIZE);
    const bool isGenuine = std::ranges::equal(ByteView(*plain).last(MD5_SIZE), TagOf(payload));
    return isGenuine ? std::optional(std::move(payload)) : std::nullopt;
}

Bytes DataSecurity::TagOf(ByteView payload) const {
    Bytes salted(payload.begin(), payload.end());
    Append(salted, _signingDigest);
    return Md5(salted);
}

}  // namespace ottra::backend
