/*
 * Pushes lockers onto the coin and pearl panels on construction and pops them under the same key
 * on release. Both halves test the same stored options, so a locker that was not asked for is not
 * popped either.
 */
#include "windows/CounterLockers.h"

#include "map/CoinsPanel.h"
#include "map/MainPearlPanel.h"

namespace ottra::windows {

CounterLockers::CounterLockers(std::string key, Options options) : _key(std::move(key)), _options(options) {
    if (const Ref<map::CoinsPanel> coins = map::CoinsPanel::Inst()) {
        if (_options.coinsMoveUp) {
            // The test above asks whether the optional holds a value, not whether that value is
            // true, so a stored false is pushed too.
            coins->PushMoveLocker(_key, *_options.coinsMoveUp);
        }
        if (_options.lockCoinsClick) {
            coins->PushLockClick(_key);
        }
    }
    if (const Ref<map::MainPearlPanel> pearls = map::MainPearlPanel::Inst(); pearls && _options.pearlsMoveUp) {
        pearls->PushMoveLocker(_key, *_options.pearlsMoveUp);
    }
}

void CounterLockers::Release() {
    // The exchange clears the flag and yields its old value, so after a manual Release the
    // destructor's call returns here.
    if (!std::exchange(_isHeld, false)) {
        return;
    }
    if (const Ref<map::CoinsPanel> coins = map::CoinsPanel::Inst()) {
        if (_options.coinsMoveUp) {
            coins->PopMoveLocker(_key);
        }
        if (_options.lockCoinsClick) {
            coins->PopLockClick(_key);
        }
    }
    if (const Ref<map::MainPearlPanel> pearls = map::MainPearlPanel::Inst(); pearls && _options.pearlsMoveUp) {
        pearls->PopMoveLocker(_key);
    }
}

}  // namespace ottra::windows
