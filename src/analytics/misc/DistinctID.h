#pragma once

#include <cstdint>
#include <string>

namespace ottra::analytics::misc {

/// An id of this device for the analytics, kept in the settings store once made: the MD5 of the device's id and a
/// salt of the deployment settings, in hexadecimal.
class DistinctID {
public:
    static constexpr std::string_view DISTINCT_ID = "DISTINCT_ID";

    static DistinctID& Inst();

    /// 32 lower-case hexadecimal digits.
    const std::string& ID() const { return _id; }
    /// The CRC-32 of `ID`.
    std::uint32_t UserID() const { return _userId; }

private:
    DistinctID();

    std::string _id;
    std::uint32_t _userId;
};

using IDistinctID = DistinctID;

}  // namespace ottra::analytics::misc
