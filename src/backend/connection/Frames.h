#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Bytes.h"
#include "netmessage/Msg.h"

// The HTTP bodies of a request and its reply. Numbers are little-endian.
//
//     request = token length (4), token, sealed message
//     reply   = result (1), then only after SUCCESS and REPEAT: sealed `ServerToClientLowLvlResponse`
//     sealed  = CRC-32 of the plain bytes (4), their AES under the login's pass phrase

namespace ottra::backend {

/// A reply's first byte.
enum class eResultTypeServerSide : std::uint8_t {
    SUCCESS,
    ERROR_INCORRECT_TOKEN,
    REPEAT,
    ERROR_INVALID_TOKEN_TIME,
    ERROR_INVALID_TOKEN_REVISION,
    ERROR_INVALID_REVISION_NOT_FOUND_USER,
};

/// What the client makes of a reply.
enum class eResultType {
    SUCCESS,
    REPEAT,
    ERROR_INVALID_TOKEN_TIME,
    ERROR_INVALID_TOKEN_REVISION,
    ERROR_INVALID_REVISION_NOT_FOUND_USER,
    ERROR_INCORRECT_TOKEN,
    UNKNOWN,     ///< The sealed part does not open.
    FIRST_BYTE,  ///< No result byte, or none that we know.
};

struct ServerToClientLowLvlResponse {
    enum class eMsg { RESPONSE, NEXT_TOKEN };

    std::optional<Msg<>> response;
    Bytes nextToken;

    Msg<> Serialize() const;
};

struct Reply {
    eResultType result = eResultType::UNKNOWN;
    ServerToClientLowLvlResponse content;  ///< Filled for SUCCESS and REPEAT.
};

Bytes Seal(const Msg<>& message, std::string_view aesKey);
/// Nothing when the bytes are cut off, damaged or sealed under another key.
std::optional<Msg<>> Unseal(ByteView sealed, std::string_view aesKey);

Bytes CreateRequest(const Msg<>& message, ByteView token, std::string_view aesKey);
/// Takes any bytes at all.
Reply GetResponse(ByteView body, std::string_view aesKey);

}  // namespace ottra::backend
