/*
 * Builds request bodies and takes reply bodies apart. `CreateRequest` puts the token in front of a
 * message closed by `Seal`; `GetResponse` reads the result byte and, where content follows, passes
 * the rest through `OpenReply` to `Unseal`. Bad input comes back as a result code or an empty
 * optional.
 */
#include "backend/connection/Frames.h"

#include "crypto/Aes.h"
#include "crypto/Crc.h"

namespace ottra::backend {
namespace {

using Utilities::Encryption::AES;

constexpr std::size_t CRC_SIZE = 4;

Reply OpenReply(eResultType result, ByteView sealed, std::string_view aesKey) {
    using eMsg = ServerToClientLowLvlResponse::eMsg;

    const std::optional<Msg<>> message = Unseal(sealed, aesKey);
    const std::optional<Bytes> nextToken = message ? message->To<eMsg>().GetByteArray(eMsg::NEXT_TOKEN) : std::nullopt;
    // The result byte alone is not enough: without a next token the client could not go on, so
    // even a SUCCESS becomes UNKNOWN. A missing response is allowed.
    if (!nextToken) {
        return {eResultType::UNKNOWN};
    }
    return {result, {message->To<eMsg>().GetNetMessage(eMsg::RESPONSE), *nextToken}};
}

}  // namespace

Msg<> ServerToClientLowLvlResponse::Serialize() const {
    Msg<eMsg> message;
    message.Set(eMsg::NEXT_TOKEN, nextToken);
    if (response) {
        message.Set(eMsg::RESPONSE, *response);
    }
    return message;
}

Bytes Seal(const Msg<>& message, std::string_view aesKey) {
    const Bytes plain = message.ToByteArray();
    Bytes sealed = Crc32::CalculateBytes(plain, Crc32::START);
    Append(sealed, AES::EncryptBinary(plain, aesKey));
    return sealed;
}

std::optional<Msg<>> Unseal(ByteView sealed, std::string_view aesKey) {
    // `subspan` needs at least this many bytes; a shorter view would be undefined behaviour.
    if (sealed.size() < CRC_SIZE) {
        return std::nullopt;
    }
    const std::optional<Bytes> plain = AES::DecryptBinary(sealed.subspan(CRC_SIZE), aesKey);
    // The checksum covers the plain bytes, so it can only be compared after decryption. It also
    // catches a wrong key whose output still passes as decrypted.
    if (!plain || Crc32::Calculate(*plain, Crc32::START) != ReadLittleEndian<std::uint32_t>(sealed)) {
        return std::nullopt;
    }
    return Msg<>::CreateBaseMessage(*plain);
}

Bytes CreateRequest(const Msg<>& message, ByteView token, std::string_view aesKey) {
    Bytes body;
    // A 16-byte token gives 10 00 00 00 and then the token, so the sealed message starts at offset
    // 20.
    AppendLittleEndian(body, static_cast<std::int32_t>(token.size()));
    Append(body, token);
    Append(body, Seal(message, aesKey));
    return body;
}

Reply GetResponse(ByteView body, std::string_view aesKey) {
    if (body.empty()) {
        return {eResultType::FIRST_BYTE};
    }
    // Any byte converts to the enum, even one without an enumerator: 9 matches no case and ends as
    // FIRST_BYTE, while 2 is REPEAT.
    switch (eResultTypeServerSide{body.front()}) {
        case eResultTypeServerSide::SUCCESS: return OpenReply(eResultType::SUCCESS, body.subspan(1), aesKey);
        case eResultTypeServerSide::REPEAT: return OpenReply(eResultType::REPEAT, body.subspan(1), aesKey);
        case eResultTypeServerSide::ERROR_INCORRECT_TOKEN: return {eResultType::ERROR_INCORRECT_TOKEN};
        case eResultTypeServerSide::ERROR_INVALID_TOKEN_TIME: return {eResultType::ERROR_INVALID_TOKEN_TIME};
        case eResultTypeServerSide::ERROR_INVALID_TOKEN_REVISION: return {eResultType::ERROR_INVALID_TOKEN_REVISION};
        case eResultTypeServerSide::ERROR_INVALID_REVISION_NOT_FOUND_USER:
            return {eResultType::ERROR_INVALID_REVISION_NOT_FOUND_USER};
    }
    return {eResultType::FIRST_BYTE};
}

}  // namespace ottra::backend
