#include "backend/login/LocalDataStorage.h"

#include "backend/login/UdidGenerator.h"
#include "base/Parse.h"
#include "platform/Platform.h"

namespace ottra::backend {
namespace {

constexpr std::string_view USER_ID_KEY = "LDS_USER_ID";
constexpr std::string_view DEVICE_SIGNATURE_KEY = "LDS_DEVICE_SIGNATURE";

}  // namespace

std::optional<std::uint64_t> LocalDataStorage::UserId() {
    return Parse<std::uint64_t>(platform::Current().settings.GetString(USER_ID_KEY));
}

void LocalDataStorage::SetUserId(std::optional<std::uint64_t> userId) {
    platform::SettingsStore& settings = platform::Current().settings;
    // The profile file is encrypted under this id, so one that did not reach the disk must not be used: the next run
    // could not read the file.
    if (!settings.SetString(USER_ID_KEY, userId ? std::to_string(*userId) : "")) {
        settings.DeleteKey(USER_ID_KEY);
    }
}

std::string LocalDataStorage::DeviceSignature() {
    const std::string stored = platform::Current().settings.GetString(DEVICE_SIGNATURE_KEY);
    return stored.empty() ? ReGenerateSignature() : stored;
}

std::string LocalDataStorage::ReGenerateSignature() {
    std::string signature = UdidGenerator::Inst()->GenerateDeviceSignature();
    platform::Current().settings.SetString(DEVICE_SIGNATURE_KEY, signature);
    return signature;
}

}  // namespace ottra::backend
