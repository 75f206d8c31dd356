/*
 * Passes the lowest of the held caps to `SoundManager` after each lock or unlock.
 */
#include "ui/sound/MusicMaxVolume.h"

#include <algorithm>

#include "ui/sound/SoundManager.h"

namespace ottra {

void MusicMaxVolume::LockMaxVolume(std::string id, float maxVolume) {
    _locks.push_back({std::move(id), maxVolume});
    Apply();
}

void MusicMaxVolume::UnLockMaxVolume(const std::string& id) {
    if (const auto found = std::ranges::find(_locks, id, &Lock::id); found != _locks.end()) {
        _locks.erase(found);
    }
    Apply();
}

void MusicMaxVolume::Apply() const {
    // Without locks the music returns to full volume, and no lock can raise it above 1.
    float cap = 1;
    for (const Lock& lock : _locks) {
        cap = std::min(cap, lock.maxVolume);
    }
    SoundManager::SetMaxMusicVolume(cap);
}

}  // namespace ottra
