/*
 * Turns game events into lines on disk and uploads them in the background. Init sets up the
 * session and, given a server, the connection and the packer; InitProc then opens the way for
 * LogEvent, which writes a line, counts the event and wakes the upload routine. That routine zips
 * and sends the oldest pack and removes its file after a good answer, so an unsent event outlives
 * a restart. `_state` decides whether events are accepted, `_isSending` keeps the upload to a
 * single routine.
 */
#include "analytics/client/KVAnalytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "analytics/client/DeviceInfo.h"
#include "analytics/client/Session.h"
#include "base/Assert.h"
#include "base/Log.h"
#include "crypto/Zip.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/SceneManager.h"
#include "platform/Platform.h"

namespace ottra::kvanalytics {
namespace {

// Caps what one frame adds to play time: after a stall of 40 s the counters grow by 1 s.
constexpr float MAX_FRAME_SECONDS = 1;
constexpr float PAUSE_BETWEEN_UPLOADS_SECONDS = 1;

void AddValueToJson(Json& json, const char* key, Json value) {
    // The first value of a key stays; a second one is reported and dropped.
    if (Assert::Check(!json.contains(key), "KVAnalytics.AddvalueToJson: key already exist {}", key)) {
        json[key] = std::move(value);
    }
}

double Ticks(DateTime time) {
    return static_cast<double>(time.Ticks());
}

}  // namespace

Ref<KVAnalytics> KVAnalytics::Inst() {
    if (!_inst) {
        SceneObject& object = SceneObject::Create("KVAnalytics");
        Engine::Get().Scenes().KeepAcrossLoads(object);
        _inst = &object.AddComponent<KVAnalytics>();
    }
    return _inst;
}

void KVAnalytics::OnDestroy() {
    // An object that is not the registered one must not clear the reference. Once it is cleared,
    // Inst makes a new client.
    if (_inst == this) {
        _inst = nullptr;
    }
}

void KVAnalytics::CreateFakeBehaviour() {
    // The state reads complete although `_session` may still be null, so methods must test this
    // flag before they touch the session.
    _isFakeBehaviour = true;
    _state = eState::INIT_COMPLETE;
}

void KVAnalytics::Init(std::string appId, std::string serverUrl, std::string token, const std::string& hashPrivateKey,
                       std::optional<std::string> customUserId, std::function<void()> onComplete) {
    if (_isFakeBehaviour) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    if (!Assert::Check(_state == eState::NOT_INIT, "KVAnalytics.Init: state {}", _state)) {
        return;
    }
    _appId = std::move(appId);
    _state = eState::INIT_IN_PROCESS;
    // Making the default Session already counts this launch, so InitProc sends the launch event
    // without raising the number again. A custom session is used as it stands.
    _session = _customSession ? _customSession : std::make_shared<Session>(std::string(PROFILE_PREFIX));
    // Without a server every event would leave a file behind that nothing ever sends.
    if (!serverUrl.empty()) {
        // The connection and the packer exist together or not at all: TryToStartUpload tests the
        // first, and SendEventsToServer then uses the second unchecked.
        _serverConnection = std::make_unique<ServerConnection>(std::move(serverUrl), std::move(token), hashPrivateKey);
        _eventsToFilesPacker = std::make_unique<EventsToFileSystemPacker>(hashPrivateKey);
    }
    const platform::Device& device = platform::Current().device;
    _userId = customUserId ? std::move(*customUserId) : device.uniqueId;
    // The desktop answers at once.
    if (!device.advertisingId.empty()) {
        _adId = device.advertisingId;
        _isAdIdCallback = true;
    }
    StartRoutine(InitProc(std::move(onComplete)));
}

Routine KVAnalytics::InitProc(std::function<void()> onComplete) {
    const double start = platform::Current().clock.Seconds();
    // Passed at once when Init found an advertising id; otherwise the wait runs its full 2 s and
    // `_adId` stays empty.
    while (platform::Current().clock.Seconds() - start < AD_ID_WAIT_SECONDS && !_isAdIdCallback) {
        co_await NextFrame{};
    }
    // Must come before the install event, because LogEvent refuses any other state.
    _state = eState::INIT_COMPLETE;
    if (!_session->IsInstallEventSent()) {
        LogEvent("install", nullptr);
        // Marked after the event is logged: if the process dies between the two, the next start
        // logs the event again instead of losing it.
        _session->SetIsInstallEventSent(true);
    }
    SendLaunchEvent();
    TryToStartUpload();
    if (onComplete) {
        onComplete();
    }
}

void KVAnalytics::LogEvent(const std::string& eventName, const Json* value) {
    if (_isFakeBehaviour) {
        return;
    }
    if (!Assert::Check(_state == eState::INIT_COMPLETE, "KVAnalytics.LogEvent: not initialized")) {
        return;
    }
    // Without a server no line is written, yet the event still counts below.
    if (_eventsToFilesPacker) {
        _eventsToFilesPacker->PushEvent(EventLine(eventName, value));
    }
    _session->IncEventsCount();
    TryToStartUpload();
}

std::string KVAnalytics::EventLine(const std::string& eventName, const Json* value) const {
    const platform::Device& device = platform::Current().device;
    Json line = Json::object();
    AddValueToJson(line, "install_time", Ticks(InstallTime()));
    AddValueToJson(line, "event_time", Ticks(platform::Current().clock.UtcNow()));
    AddValueToJson(line, "event_name", eventName);
    if (value != nullptr) {
        AddValueToJson(line, "event_value", *value);
        static constexpr std::pair<const char*, const char*> REVENUE[] = {
            {"af_revenue", "event_revenue"},
            {"af_revenue_usd", "event_revenue_usd"},
            {"af_currency", "event_revenue_currency"},
        };
        // Copies the purchase fields to the top level under a second name and leaves them in
        // "event_value" too: an "af_revenue" of 4.99 also appears as "event_revenue" 4.99. A field
        // the event lacks adds no key.
        for (const auto& [from, to] : REVENUE) {
            if (const Json* member = FindMember(*value, from)) {
                AddValueToJson(line, to, *member);
            }
        }
    }
    AddValueToJson(line, "wifi", device.isNetworkReachable);
    AddValueToJson(line, "language", DeviceInfo::LanguageName(device.language));
    AddValueToJson(line, "appsflyer_id", _userId);
    AddValueToJson(line, "advertising_id", _adId);
    AddValueToJson(line, "device_type", device.model);
    AddValueToJson(line, "device_category",
                   DeviceInfo::GetDeviceType() == DeviceInfo::eDeviceType::TABLET ? "tablet" : "phone");
    AddValueToJson(line, "platform", "android");
    AddValueToJson(line, "os_version", device.operatingSystem);
    AddValueToJson(line, "app_version", device.applicationVersion);
    AddValueToJson(line, "app_id", _appId);
    AddValueToJson(line, "bundle_id", device.applicationId);
    AddValueToJson(line, "app_name", device.productName);
    return WriteJson(line);
}

DateTime KVAnalytics::InstallTime() const {
    if (_isFakeBehaviour) {
        return platform::Current().clock.LocalNow();
    }
    if (_session) {
        return _session->FirstSessionTime();
    }
    // Before the start, a first session that has not been noted yet is this one.
    return Session::StoredFirstSessionTime(PROFILE_PREFIX).value_or(platform::Current().clock.UtcNow());
}

int KVAnalytics::TotalInGameTimeSec() const {
    if (_isFakeBehaviour) {
        return 0;
    }
    // The stored seconds plus the part not yet stored, cut to whole seconds: 120 stored and 7.8
    // pending give 127.
    return platform::Current().settings.GetInt(IN_GAME_TIME_KEY) + static_cast<int>(_inGameTime);
}

int KVAnalytics::SessionNum() const {
    return _isFakeBehaviour ? 0 : _session ? _session->SessionNumber() : 0;
}

int KVAnalytics::EventsCount() const {
    return _isFakeBehaviour ? 0 : _session ? _session->EventsCount() : 0;
}

void KVAnalytics::OnFrame() {
    if (_isFakeBehaviour) {
        return;
    }
    const float delta = std::min(Time::UnscaledDelta(), MAX_FRAME_SECONDS);
    _inGameTime += delta;
    _sessionTime += delta;
    if (_inGameTime > TIME_TO_SAVE_SEC) {
        // Moves only whole seconds to the store and keeps the fraction: 10.4 adds 10 and leaves
        // 0.4. Repeated saves thus lose no time, and TotalInGameTimeSec reads the same before and
        // after.
        const int whole = static_cast<int>(_inGameTime);
        platform::SettingsStore& store = platform::Current().settings;
        store.NoteInt(IN_GAME_TIME_KEY, store.GetInt(IN_GAME_TIME_KEY) + whole);
        _inGameTime -= static_cast<float>(whole);
    }
}

void KVAnalytics::OnFocus(bool hasFocus) {
    if (_isFakeBehaviour) {
        return;
    }
    const DateTime now = platform::Current().clock.UtcNow();
    if (!hasFocus) {
        _lostFocusMarker = now;
        return;
    }
    // An absence of 299 s continues the session, one of 300 s begins a new one. The marker is
    // cleared then, so that a second report of focus cannot begin another.
    if (_lostFocusMarker && (now - *_lostFocusMarker).TotalSeconds() >= LOST_FOCUS_TIME_TO_START_NEW_SESSION) {
        _lostFocusMarker.reset();
        StartNewSession();
    }
}

void KVAnalytics::StartNewSession() {
    // The start counts and reports its own session, so a return during it adds none; before Init
    // there is no `_session` to count with.
    if (_state != eState::INIT_COMPLETE) {
        return;
    }
    _sessionTime = 0;
    // Raised before the launch event, which reports the new number.
    _session->IncSessionNumber();
    SendLaunchEvent();
}

void KVAnalytics::SendLaunchEvent() {
    const Json value = {{"in_game_time", TotalInGameTimeSec()}, {"session", SessionNum()}};
    LogEvent("launch", &value);
}

void KVAnalytics::TryToStartUpload() {
    // A call during a run needs no second routine: the running one takes files until none is left
    // and so reaches the new event as well.
    if (_serverConnection && !_isSending) {
        StartRoutine(SendEventsToServer());
    }
}

Routine KVAnalytics::SendEventsToServer() {
    _isSending = true;
    Log::Info("KVAnalytics: start");
    std::optional<EventsPack> pack;
    std::optional<Bytes> zipped;
    while (true) {
        if (!pack) {
            pack = _eventsToFilesPacker->TryToPopEvents();
            if (!pack) {
                break;
            }
        }
        if (!zipped) {
            zipped = Zip::ZipData(pack->Data);  // Once: every retry sends the same bytes under the same signature.
        }
        _serverConnection->Send(*zipped);
        while (_serverConnection->State() == eServerConnectionState::IN_PROCESS) {
            co_await NextFrame{};
        }
        const eServerConnectionState state = _serverConnection->State();
        // `pack` and `zipped` stay set, so the next turn sends the same file again. During an
        // outage this repeats with a pause of 1 s, and later files wait behind it.
        if (state == eServerConnectionState::FAIL) {
            co_await UnscaledSeconds{PAUSE_BETWEEN_UPLOADS_SECONDS};
        } else if (state == eServerConnectionState::COMPETE) {
            // The whole file goes. No line can have joined it since it was read, as each event
            // starts a file of its own.
            _eventsToFilesPacker->RemovePackFromFileSystem(*pack);
            pack.reset();
            zipped.reset();
            co_await UnscaledSeconds{PAUSE_BETWEEN_UPLOADS_SECONDS};
        } else {
            // EMPTY is the one state left here. The run ends with the file still on disk, and the
            // next logged event starts another run.
            Assert::Check(false, "KVAnalytics.SendEventsToServer: incorrect state: {}", state);
            break;
        }
    }
    // Each way out of the loop must reach this line, or TryToStartUpload would never start a run
    // again.
    _isSending = false;
    Log::Info("KVAnalytics: end");
}

}  // namespace ottra::kvanalytics
