/*
 * Stores its own copies of the ids, so a caller's view need not outlive the call.
 */
#include "game/IModelLocker.h"

namespace ottra::game {

void ModelLocker::Lock(std::string_view id) {
    _locks.emplace(id);
}

void ModelLocker::Unlock(std::string_view id) {
    if (const auto it = _locks.find(std::string(id)); it != _locks.end()) {
        _locks.erase(it);
    }
}

}  // namespace ottra::game
