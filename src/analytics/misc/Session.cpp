/*
 * Keeps play time as a stored total plus the span since `_storedTimeMarker`. `Init` must come
 * first, as it sets the clock that `Now` reads; until then focus changes are ignored.
 */
#include "analytics/misc/Session.h"

#include "platform/Platform.h"

namespace ottra::analytics::misc {
namespace {

platform::SettingsStore& Store() {
    return platform::Current().settings;
}

int WholeSeconds(TimeSpan span) {
    return static_cast<int>(span.Ticks() / TimeSpan::TICKS_PER_SECOND);
}

}  // namespace

int Session::SessionCount() const {
    return Store().GetInt(SESSION);
}

// With 100 seconds stored and the marker 30 seconds back, this gives 130.
int Session::TimeInGame() const {
    return _isInit ? Store().GetInt(TIME_IN_GAME) + WholeSeconds(Now() - _storedTimeMarker)
                   : Store().GetInt(TIME_IN_GAME);
}

int Session::FocusSessionTime() const {
    return _isInit ? WholeSeconds(Now() - _focusStartSessionMarker) : 0;
}

void Session::Init(Ref<IRealTimeSystem> clock) {
    _realTimeSystem = std::move(clock);
    _focusStartSessionMarker = Now();
    _storedTimeMarker = _focusStartSessionMarker;
    Store().SetInt(SESSION, SessionCount() + 1);
    _isInit = true;
}

void Session::OnFocus(bool hasFocus) {
    if (!_isInit) {
        return;
    }
    if (hasFocus) {
        _focusStartSessionMarker = Now();
        _storedTimeMarker = _focusStartSessionMarker;  // The time away was no play.
        _onFocusSessionStart.Raise();
    } else {
        // The total is stored before the marker moves; the other way round, the span just played
        // would be lost. Moving it afterwards keeps that span from being counted twice.
        Store().NoteInt(TIME_IN_GAME, TimeInGame());
        _storedTimeMarker = Now();
        _onSessionEnd.Raise();
    }
}

}  // namespace ottra::analytics::misc
