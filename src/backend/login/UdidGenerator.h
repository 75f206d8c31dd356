#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/Ref.h"

namespace ottra::backend {

/// Makes the UDID by which the backend knows a device: the Base32 of a salted hash of the device's identifier, behind
/// a keyed checksum. The same device always gets the same one, and the identifier cannot be read back from it.
class UdidGenerator : public virtual Lifetime {
public:
    /// The one installed last; empty before that.
    static Ref<UdidGenerator> Inst() { return _inst.get(); }

    /// Whether this game made the UDID, on whatever device.
    static bool TestUdid(std::string_view udid);

    /// The stored one, or a new one if that fails the test.
    std::string Udid();
    /// Eight hexadecimal digits, different at every moment. They tell apart two installations on one device.
    std::string GenerateDeviceSignature();

protected:
    static void Install(std::unique_ptr<UdidGenerator> generator) { _inst = std::move(generator); }

private:
    virtual std::string DeviceUniqueIdentifier() const = 0;
    virtual std::string SavedUdid() const = 0;
    virtual void SetSavedUdid(const std::string& udid) = 0;

    std::string Generate() const;

    inline static std::unique_ptr<UdidGenerator> _inst;
};

using IUdidGenerator = UdidGenerator;

/// From the machine's identifier; kept in the settings store.
class UdidGeneratorDevice final : public UdidGenerator {
public:
    static constexpr std::string_view SPECIAL_USER_UDID = "SPECIAL_USER_UDID";

    static void Create() { Install(std::make_unique<UdidGeneratorDevice>()); }

private:
    std::string DeviceUniqueIdentifier() const override;
    std::string SavedUdid() const override;
    void SetSavedUdid(const std::string& udid) override;
};

/// From a social network's user id; kept in memory only.
class UdidGeneratorSocial final : public UdidGenerator {
public:
    explicit UdidGeneratorSocial(std::string socialId) : _socialId(std::move(socialId)) {}

    static void Create(std::string socialId) { Install(std::make_unique<UdidGeneratorSocial>(std::move(socialId))); }

private:
    std::string DeviceUniqueIdentifier() const override { return _socialId; }
    std::string SavedUdid() const override { return _savedUdid; }
    void SetSavedUdid(const std::string& udid) override { _savedUdid = udid; }

    std::string _socialId;
    std::string _savedUdid;
};

}  // namespace ottra::backend
