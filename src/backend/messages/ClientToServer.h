#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/messages/ConnectionFactory.h"
#include "base/EnumNames.h"

namespace ottra::backend {

/// The numbers go over the wire.
enum class eClientToServer {
    PING,
    TRY_SYNC_PROFILE,
    SAVE_PROFILE,
    WRITE_SOCIAL_ID_OR_LOAD_ANOTHER_PROFILE,
    SEND_EVENT,
    LOAD_EVENTS,
    COMPLETE_EVENTS,
    SUBSCRIBES,
    LOAD_USER_IDS_BY_SOCIAL,
    WRITE_PROGRESS,
    LOAD_PROGRESS
};

constexpr auto EnumNames(eClientToServer) {
    return NamesInOrder<eClientToServer>(
        "PING", "TRY_SYNC_PROFILE", "SAVE_PROFILE", "WRITE_SOCIAL_ID_OR_LOAD_ANOTHER_PROFILE", "SEND_EVENT",
        "LOAD_EVENTS", "COMPLETE_EVENTS", "SUBSCRIBES", "LOAD_USER_IDS_BY_SOCIAL", "WRITE_PROGRESS", "LOAD_PROGRESS");
}

enum class eSocialType { FB, APPLE, GOOGLE, OK };

/// Keeps the login alive.
struct Ping {
    static constexpr auto ID = eClientToServer::PING;
    enum class eMsg {};

    static void Fields(auto& /*self*/, auto /*field*/) {}
};

/// Asks whether the backend's copy of the profile agrees with this device's.
struct TrySyncProfile {
    static constexpr auto ID = eClientToServer::TRY_SYNC_PROFILE;
    enum class eMsg { REVISION, DEVICE_SIGNATURE, IS_FORCED_LOAD, SOCIAL_TYPE, SOCIAL_ID };

    std::uint64_t revision = 0;
    std::string deviceSignature;
    Flag isForcedLoad;  ///< Send the backend's copy in any case.
    std::optional<eSocialType> socialType;
    std::optional<std::string> socialId;

    static void Fields(auto& self, auto field) {
        field(eMsg::REVISION, self.revision);
        field(eMsg::DEVICE_SIGNATURE, self.deviceSignature);
        field(eMsg::IS_FORCED_LOAD, self.isForcedLoad);
        field(eMsg::SOCIAL_TYPE, self.socialType);
        field(eMsg::SOCIAL_ID, self.socialId);
    }
};

struct SaveProfile {
    static constexpr auto ID = eClientToServer::SAVE_PROFILE;
    enum class eMsg { REVISION, DEVICE_SIGNATURE, PROFILE, IS_FORCED_WRITE };

    std::uint64_t revision = 0;
    std::string deviceSignature;
    Bytes profile;               ///< The gzip of its JSON text.
    bool isForcedWrite = false;  ///< Overwrite whatever the backend holds.

    static void Fields(auto& self, auto field) {
        field(eMsg::REVISION, self.revision);
        field(eMsg::DEVICE_SIGNATURE, self.deviceSignature);
        field(eMsg::PROFILE, self.profile);
        field(eMsg::IS_FORCED_WRITE, self.isForcedWrite);
    }
};

/// Ties a social account to this user, or finds that it is another's.
struct WriteSocialIdOrLoadAnotherProfile {
    static constexpr auto ID = eClientToServer::WRITE_SOCIAL_ID_OR_LOAD_ANOTHER_PROFILE;
    enum class eMsg { SOCIAL_TYPE, SOCIAL_ID };

    eSocialType socialType = eSocialType::FB;
    std::string socialId;

    static void Fields(auto& self, auto field) {
        field(eMsg::SOCIAL_TYPE, self.socialType);
        field(eMsg::SOCIAL_ID, self.socialId);
    }
};

/// Puts an event into another user's inbox.
struct SendEvent {
    static constexpr auto ID = eClientToServer::SEND_EVENT;
    enum class eMsg { TO_USER_ID, DATA };

    std::uint64_t toUserId = 0;
    Bytes data;

    static void Fields(auto& self, auto field) {
        field(eMsg::TO_USER_ID, self.toUserId);
        field(eMsg::DATA, self.data);
    }
};

struct LoadEvents {
    static constexpr auto ID = eClientToServer::LOAD_EVENTS;
    enum class eMsg {};

    static void Fields(auto& /*self*/, auto /*field*/) {}
};

/// Takes events out of the inbox.
struct CompleteEvents {
    static constexpr auto ID = eClientToServer::COMPLETE_EVENTS;
    enum class eMsg { IDS };

    std::vector<std::uint64_t> ids;

    static void Fields(auto& self, auto field) { field(eMsg::IDS, self.ids); }
};

/// Asks for the subscriptions bought on a social network's page.
struct Subscribes {
    static constexpr auto ID = eClientToServer::SUBSCRIBES;
    enum class eMsg {};

    static void Fields(auto& /*self*/, auto /*field*/) {}
};

struct LoadUserIdsBySocial {
    static constexpr auto ID = eClientToServer::LOAD_USER_IDS_BY_SOCIAL;
    enum class eMsg { SOCIAL_TYPE, SOCIAL_IDS };

    eSocialType socialType = eSocialType::FB;
    std::vector<std::string> socialIds;

    static void Fields(auto& self, auto field) {
        field(eMsg::SOCIAL_TYPE, self.socialType);
        field(eMsg::SOCIAL_IDS, self.socialIds);
    }
};

/// Publishes the level that friends see.
struct WriteProgress {
    static constexpr auto ID = eClientToServer::WRITE_PROGRESS;
    enum class eMsg { LEVEL };

    int level = 0;

    static void Fields(auto& self, auto field) { field(eMsg::LEVEL, self.level); }
};

struct LoadProgress {
    static constexpr auto ID = eClientToServer::LOAD_PROGRESS;
    enum class eMsg { IDS };

    std::vector<std::uint64_t> ids;  ///< User ids.

    static void Fields(auto& self, auto field) { field(eMsg::IDS, self.ids); }
};

using ClientToServerFactory =
    ConnectionFactory<eClientToServer, Ping, TrySyncProfile, SaveProfile, WriteSocialIdOrLoadAnotherProfile, SendEvent,
                      LoadEvents, CompleteEvents, Subscribes, LoadUserIdsBySocial, WriteProgress, LoadProgress>;

}  // namespace ottra::backend
