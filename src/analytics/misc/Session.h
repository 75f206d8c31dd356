#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "core/RealTimeSystem.h"
#include "core/SceneSingleton.h"

namespace ottra::analytics::misc {

/// The analytics' own session: it counts the launches and says when the game gains and loses the focus. Apart from
/// the client's sessions, which begin anew after a long absence.
class Session final : public SceneSingleton<Session> {
public:
    static constexpr std::string_view SESSION = "SESSION";
    /// Seconds.
    static constexpr std::string_view TIME_IN_GAME = "TIME_IN_GAME";

    /// The launches counted so far.
    int SessionCount() const;
    /// Whole seconds of play since the install.
    int TimeInGame() const;
    /// Whole seconds since the game last gained the focus, or since `Init`.
    int FocusSessionTime() const;
    /// Once per launch, with the clock that the rest goes by. Counts the launch.
    void Init(Ref<IRealTimeSystem> clock);

    const Event<>& OnFocusSessionStart() const { return _onFocusSessionStart; }
    const Event<>& OnFocusSessionEnd() const { return _onSessionEnd; }

private:
    void OnFocus(bool hasFocus) override;
    DateTime Now() const { return _realTimeSystem->TimeUtc(); }

    Ref<IRealTimeSystem> _realTimeSystem;
    DateTime _focusStartSessionMarker;  ///< UTC.
    /// UTC: the play time up to here is in the store already.
    DateTime _storedTimeMarker;
    Event<> _onFocusSessionStart;
    Event<> _onSessionEnd;
    /// Kept beside the counters above, though nothing numbers the events.
    [[maybe_unused]] int _eventNumber = 0;
    bool _isInit = false;
};

using ISession = Session;

}  // namespace ottra::analytics::misc
