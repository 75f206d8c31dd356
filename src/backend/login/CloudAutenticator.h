#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/connection/IAuthenticateGenerator.h"
#include "net/JsonLoader.h"

namespace ottra::backend {

/// Logs this device in by its UDID, with one sealed JSON request.
class CloudAutenticator final : public IAuthenticateGenerator {
public:
    struct Options {
        std::string url;  ///< When empty, every login fails at once and quietly.
        std::string gameKey;
        std::string device;
        std::string os = "android";  ///< The only platform that the backend knows.
        std::string osVersion;
    };

    CloudAutenticator(Options options, Ref<IJsonLoader> jsonLoader, std::shared_ptr<const IDataSecurity> dataSecurity);

    void Generate(OnGenerate onGenerate) override;

    /// Nothing unless the status is "ok" and every field can be read.
    static std::optional<IAuthenticateObj> ReadReply(const Json& reply);

private:
    Options _options;
    Ref<IJsonLoader> _jsonLoader;
    std::shared_ptr<const IDataSecurity> _dataSecurity;
};

}  // namespace ottra::backend
