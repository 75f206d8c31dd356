#pragma once

#include <string>
#include <vector>

#include "base/Lifetime.h"

namespace ottra {

/// Named caps on the music's volume; the lowest one counts. Each lock needs its own unlock.
class MusicMaxVolume final : public Lifetime {
public:
    void LockMaxVolume(std::string id, float maxVolume);
    void UnLockMaxVolume(const std::string& id);

private:
    struct Lock {
        std::string id;
        float maxVolume;
    };

    void Apply() const;

    std::vector<Lock> _locks;
};

using IMusicMaxVolume = MusicMaxVolume;

}  // namespace ottra
