#pragma once

#include <string>
#include <string_view>

#include "net/IDataSecurity.h"

namespace ottra::backend {

/// The seal on a login's request and reply: AES(payload, MD5(payload, MD5(salt))).
class DataSecurity final : public IDataSecurity {
public:
    DataSecurity(std::string aesKey, std::string_view signingSalt);

    Bytes Encode(ByteView payload) const override;
    std::optional<Bytes> Decode(ByteView body) const override;

private:
    Bytes TagOf(ByteView payload) const;

    std::string _aesKey;
    Bytes _signingDigest;
};

}  // namespace ottra::backend
