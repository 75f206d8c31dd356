#pragma once

#include <string>
#include <utility>

#include "base/Json.h"

namespace ottra::backend {

/// Signs a JSON object with a shared secret. The order of its members does not count.
class JsonSignatureCalculator {
public:
    static constexpr const char* SIG_KEY = "sig";

    explicit JsonSignatureCalculator(std::string privateKey) : _privateKey(std::move(privateKey)) {}

    void WriteSignature(Json& object) const;
    bool CheckSignature(const Json& object) const;

private:
    std::string CalcSignature(const Json& object) const;

    std::string _privateKey;
};

using IJsonSignatureCalculator = JsonSignatureCalculator;

}  // namespace ottra::backend
