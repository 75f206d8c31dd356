/*
 * Derives a device's UDID, stores it and tests it. `Udid` returns the saved one if `TestUdid`
 * accepts it, and otherwise generates and saves another. The subclass supplies the device id and
 * the storage.
 */
#include "backend/login/UdidGenerator.h"

#include <algorithm>

#include "base/Text.h"
#include "core/CheatsDefine.h"
#include "crypto/BaseN.h"
#include "crypto/Crc.h"
#include "crypto/Digest.h"
#include "platform/Platform.h"

namespace ottra::backend {
namespace {

constexpr std::size_t CHECK_SIZE = 4;
constexpr std::size_t HASH_SIZE = 26;  ///< With the check, 48 Base32 digits and no padding.

Bytes CheckOf(ByteView hash) {
    return Crc32::CalculateBytes(ToText(hash) + ToAscii(CheatsDefine::UDID_CRC_KEY()), Crc32::START);
}

}  // namespace

bool UdidGenerator::TestUdid(std::string_view udid) {
    // Text that is not Base32 becomes an empty buffer, which the size test rejects before `first`
    // and `subspan` are reached.
    const Bytes bytes = FromBase32(udid).value_or(Bytes());
    const ByteView view = bytes;
    return view.size() >= CHECK_SIZE && std::ranges::equal(view.first(CHECK_SIZE), CheckOf(view.subspan(CHECK_SIZE)));
}

std::string UdidGenerator::Udid() {
    std::string udid = SavedUdid();
    if (!TestUdid(udid)) {
        udid = Generate();
        SetSavedUdid(udid);
    }
    return udid;
}

std::string UdidGenerator::GenerateDeviceSignature() {
    // The time goes into the checksum, so signatures made at different moments normally differ.
    // Four CRC bytes give 8 hex digits.
    const std::int64_t ticks = platform::Current().clock.UtcNow().Ticks();
    return ToHex(Crc32::CalculateBytes(Udid() + std::to_string(ticks), Crc32::START));
}

std::string UdidGenerator::Generate() const {
    Bytes hash = Sha256(AsBytes(ToAscii(DeviceUniqueIdentifier() + CheatsDefine::UDID_GEN_KEY())));
    // Cuts the 32-byte SHA-256 to 26; with 4 check bytes in front that is 30 bytes, or 240 bits,
    // at 5 bits a digit.
    hash.resize(HASH_SIZE);
    Bytes udid = CheckOf(hash);
    Append(udid, hash);
    return ToBase32(udid);
}

std::string UdidGeneratorDevice::DeviceUniqueIdentifier() const {
    return platform::Current().device.uniqueId;
}

std::string UdidGeneratorDevice::SavedUdid() const {
    return platform::Current().settings.GetString(SPECIAL_USER_UDID);
}

void UdidGeneratorDevice::SetSavedUdid(const std::string& udid) {
    platform::Current().settings.SetString(SPECIAL_USER_UDID, udid);
}

}  // namespace ottra::backend
