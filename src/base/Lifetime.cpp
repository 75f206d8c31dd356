/*
 * A `Lifetime` shares one counted state with its tokens: its end only clears the flag, and the
 * last holder to go deletes the state.
 */
#include "base/Lifetime.h"

#include <stdexcept>

namespace ottra {

LifeToken::~LifeToken() {
    if (_state != nullptr && --_state->holders == 0) {
        delete _state;
    }
}

Lifetime::Lifetime() : _token(new LifeToken::State) {}

Lifetime::~Lifetime() {
    EndLifetime();
}

void Lifetime::EndLifetime() {
    _token._state->isAlive = false;
}

void detail::ThrowNoLifetime() {
    throw std::logic_error("An object that is referred to or owns a subscription must derive from Lifetime");
}

}  // namespace ottra
