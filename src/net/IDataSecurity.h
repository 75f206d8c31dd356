#pragma once

#include <optional>

#include "base/Bytes.h"

namespace ottra {

/// Seals a request's body and opens the reply's.
class IDataSecurity {
public:
    virtual ~IDataSecurity() = default;

    virtual Bytes Encode(ByteView payload) const = 0;
    /// Nothing for a body that is damaged or was sealed with other keys.
    virtual std::optional<Bytes> Decode(ByteView body) const = 0;
};

}  // namespace ottra
