#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/client/EventsToFileSystemPacker.h"
#include "analytics/client/ISession.h"
#include "analytics/client/ServerConnection.h"
#include "base/Json.h"
#include "engine/scene/Component.h"

namespace ottra::kvanalytics {

/// The client of the maker's own analytics server. Each event becomes a signed line in a numbered file of the data
/// folder, where it stays until the server has taken it, across restarts and outages; an upload run sends the files
/// oldest first, one a second. It also counts sessions, events and play time for the events' common properties.
///
/// There is one for the process, started once; a restart of the game keeps it.
class KVAnalytics final : public Component {
public:
    enum class eState : std::uint8_t { NOT_INIT, INIT_IN_PROCESS, INIT_COMPLETE };

    friend constexpr auto EnumNames(eState) {
        return NamesInOrder<eState>("NOT_INIT", "INIT_IN_PROCESS", "INIT_COMPLETE");
    }

    /// An absence at least this long, in seconds, begins a new session.
    static constexpr double LOST_FOCUS_TIME_TO_START_NEW_SESSION = 300;
    static constexpr std::string_view PROFILE_PREFIX = "KV_ANALYTICS_";
    /// Play time is stored at least this often, in seconds of play.
    static constexpr float TIME_TO_SAVE_SEC = 10;
    static constexpr std::string_view IN_GAME_TIME_KEY = "KV_ANALYTICS_IN_GAME_TIME";
    /// How long the start waits for the advertising id, in seconds.
    static constexpr double AD_ID_WAIT_SECONDS = 2;

    /// Made on first use, on an object of its own that outlives scene loads.
    static Ref<KVAnalytics> Inst();

    /// Makes the client inert: it counts nothing, stores and sends no event, and `Init` only calls back. The game
    /// does not use it; a tool that must not touch the player's analytics can.
    void CreateFakeBehaviour();
    bool IsInit() const { return _state == eState::INIT_COMPLETE; }
    /// Counts sessions with `session` instead of in the settings store. Only before `Init`.
    void SetCustomSessionStrategy(std::shared_ptr<ISession> session) { _customSession = std::move(session); }
    /// Starts the client, once: a second call is refused and its `onComplete` never runs. An empty `serverUrl`
    /// keeps the counts but stores and sends no event. An empty `token` sends no token; without `customUserId` the
    /// device's id is the user's. `onComplete` runs within about 2 s, perhaps before this returns.
    void Init(std::string appId, std::string serverUrl, std::string token, const std::string& hashPrivateKey,
              std::optional<std::string> customUserId, std::function<void()> onComplete);
    /// `value` may be null. Dropped with a warning before `Init` has completed.
    void LogEvent(const std::string& eventName, const Json* value);

    /// UTC: the first session's, also before the start.
    DateTime InstallTime() const;
    /// Whole seconds of play since the install.
    int TotalInGameTimeSec() const;
    /// Whole seconds of play in this session.
    int SessionTimeSec() const { return _isFakeBehaviour ? 0 : static_cast<int>(_sessionTime); }
    int SessionNum() const;
    /// Events logged since the install.
    int EventsCount() const;
    const std::string& UserId() const { return _userId; }

private:
    void OnDestroy() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;

    Routine InitProc(std::function<void()> onComplete);
    void StartNewSession();
    void SendLaunchEvent();
    void TryToStartUpload();
    Routine SendEventsToServer();
    std::string EventLine(const std::string& eventName, const Json* value) const;

    inline static Ref<KVAnalytics> _inst;

    float _inGameTime = 0;  ///< Seconds of play not yet stored.
    bool _isFakeBehaviour = false;
    eState _state = eState::NOT_INIT;
    bool _isSending = false;
    bool _isAdIdCallback = false;
    std::string _appId;
    std::string _userId;
    std::string _adId;
    std::shared_ptr<ISession> _session;
    std::unique_ptr<ServerConnection> _serverConnection;  ///< Null without a server.
    std::unique_ptr<EventsToFileSystemPacker> _eventsToFilesPacker;
    std::shared_ptr<ISession> _customSession;
    float _sessionTime = 0;                    ///< Seconds.
    std::optional<DateTime> _lostFocusMarker;  ///< UTC.
};

using IKVAnalytics = KVAnalytics;

}  // namespace ottra::kvanalytics
