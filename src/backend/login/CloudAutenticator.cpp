/*
 * Performs a login by posting the device's details as JSON and turning the answer into an
 * `AuthenticateObj`. `Generate` hands the loader one handler for a reply and one for an error;
 * both end in `onGenerate`, with nothing on failure. `ReadReply` does the checking and keeps no
 * state.
 */
#include "backend/login/CloudAutenticator.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "backend/login/UdidGenerator.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Parse.h"
#include "crypto/BaseN.h"

namespace ottra::backend {

CloudAutenticator::CloudAutenticator(Options options, Ref<IJsonLoader> jsonLoader,
                                     std::shared_ptr<const IDataSecurity> dataSecurity)
    : _options(std::move(options)), _jsonLoader(std::move(jsonLoader)), _dataSecurity(std::move(dataSecurity)) {}

void CloudAutenticator::Generate(OnGenerate onGenerate) {
    const Json request = {
        {"game_key", _options.gameKey}, {"udid", UdidGenerator::Inst()->Udid()},
        {"device", _options.device},    {"os", _options.os},
        {"os_ver", _options.osVersion},
    };
    // Captures the callback but not `this`, so a late reply does not need this object to be alive.
    const auto onReply = [onGenerate](const Json& reply) {
        std::optional<IAuthenticateObj> login = ReadReply(reply);
        if (login) {
            Log::Info("Nimbra UserId: {}", login->userId);
        }
        onGenerate(std::move(login));
    };
    const auto onError = [onGenerate](const std::string& /*text*/) { onGenerate(std::nullopt); };
    _jsonLoader->Load(_options.url, ToBytes(WriteJson(request)), {{"Content-Type", "application/json"}}, onReply,
                      onError, _dataSecurity);
}

std::optional<IAuthenticateObj> CloudAutenticator::ReadReply(const Json& reply) {
    try {
        // `at` throws on a missing key and `get` on a wrong type; the catch below turns both into
        // a failed login.
        const auto text = [&reply](const char* key) { return reply.at(key).get<std::string>(); };
        const auto seconds = [&reply](const char* key) { return TruncateToInt(reply.at(key).get<double>()); };
        // Checked first, so a refusal need not carry the other fields.
        if (text("status") != "ok") {
            return std::nullopt;
        }

        const std::optional<Bytes> token = FromBase64(text("token"));
        // The id has to arrive as a JSON string: "42" is read, while a bare 42 makes `get` throw.
        const std::optional<std::uint64_t> userId = Parse<std::uint64_t>(text("user_id"));
        if (!token || !userId) {
            return std::nullopt;
        }
        return AuthenticateObj{
            *token, text("address"), text("aes_key"), *userId, seconds("token_life_time_s"), seconds("ping_period_s")};
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace ottra::backend
