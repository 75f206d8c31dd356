#pragma once

#include <string>

#include "core/SceneSingleton.h"

namespace ottra::analytics::misc {

/// The device's advertising id, asked of the platform once the first of these wakes. Nothing reads it.
class AdvertisingIdentifier final : public SceneSingleton<AdvertisingIdentifier> {
public:
    /// Empty until the platform has answered with one.
    const std::string& ID() const { return _id; }

private:
    void OnWakeAsInstance() override;

    std::string _id;
};

using IAdvertisingIdentifier = AdvertisingIdentifier;

}  // namespace ottra::analytics::misc
