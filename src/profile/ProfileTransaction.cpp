/*
 * Ties the right to change the profile to one state that all its copies share, so ending the
 * transaction cuts them off together.
 */
#include "profile/ProfileTransaction.h"

#include <stdexcept>
#include <utility>

#include "base/Log.h"

namespace ottra::profile {

Profile& ProfileWritable::Root() const {
    if (!*this) {
        throw std::logic_error("The profile was changed outside a save transaction");
    }
    return *_state->profile;
}

ProfileTransaction::ProfileTransaction(std::shared_ptr<Profile> profile, std::function<void(bool)> onEnd) {
    _state = std::make_shared<State>(std::move(profile), std::move(onEnd));
}

ProfileTransaction& ProfileTransaction::operator=(ProfileTransaction&& other) {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

ProfileTransaction::~ProfileTransaction() {
    RunGuarded("Ending a save transaction", [this] { Dispose(); });
}

void ProfileTransaction::End(bool isAbandoned) {
    if (!*this) {
        return;
    }
    // The shared state is emptied before the callback, so a repeated or nested end finds nothing
    // open and `onEnd` runs once.
    const State state = std::exchange(*_state, {});
    state.onEnd(isAbandoned);
}

}  // namespace ottra::profile
