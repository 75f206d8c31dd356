/*
 * Notes the time when focus is lost and, when it returns, reloads the game if the absence was too
 * long.
 */
#include "core/LostFocusGameReloader.h"

#include "core/loading/Loading.h"

namespace ottra {

void LostFocusGameReloader::Init(Ref<IRealTimeSystem> realTimeSystem, float timeToReload) {
    _realTimeSystem = std::move(realTimeSystem);
    _timeToReload = timeToReload;
}

void LostFocusGameReloader::OnFocus(bool hasFocus) {
    if (!_realTimeSystem) {
        return;
    }
    const DateTime now = _realTimeSystem->TimeUtc();
    // The limit itself does not count: with 300 seconds set, an absence of exactly 300 does
    // nothing and one of 301 reloads.
    if (!hasFocus) {
        _lostFocusMarker = now;
    } else if (_lostFocusMarker && (now - *_lostFocusMarker).TotalSeconds() > _timeToReload) {
        Loading::ReloadGame();
    }
}

}  // namespace ottra
