/*
 * Takes a lock under its id on construction and undoes it with the unlock call that matches its
 * kind. A non-empty id is the one sign that something is held, so a move empties the source's id
 * and its destructor then unlocks nothing.
 */
#include "tutorial/TutorialInputLock.h"

#include <utility>

#include "ui/InputLock.h"

namespace ottra::tutorial {

TutorialInputLock::TutorialInputLock(std::string id, eKind kind) : _id(std::move(id)), _kind(kind) {
    if (_kind == eKind::ALL) {
        InputLock::LockAll(_id, InputLock::eBackground::NONE);
    } else {
        InputLock::LockKeyInput(_id);
    }
}

TutorialInputLock::TutorialInputLock(TutorialInputLock&& other) noexcept
    : _id(std::exchange(other._id, {})), _kind(other._kind) {}

TutorialInputLock& TutorialInputLock::operator=(TutorialInputLock&& other) noexcept {
    if (this != &other) {
        // The old lock goes first, because undoing it needs the id and kind that are overwritten
        // next.
        Release();
        _id = std::exchange(other._id, {});
        _kind = other._kind;
    }
    return *this;
}

TutorialInputLock::~TutorialInputLock() {
    Release();
}

void TutorialInputLock::Release() {
    if (_id.empty()) {
        return;
    }
    if (_kind == eKind::ALL) {
        InputLock::UnLockAll(_id);
    } else {
        InputLock::UnLockKeyInput(_id);
    }
    _id.clear();
}

}  // namespace ottra::tutorial
