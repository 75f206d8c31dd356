/*
 * Holds the backend's answers as plain structs, one for each type number. ServerToClientFactory
 * reads the number from an envelope, picks the struct whose ID equals it and lets Deserialize fill
 * it through its Fields. The outcome is a variant of these structs, or nothing. A missing or
 * broken list makes the whole message unusable, an absent optional stays empty, and any other
 * missing field warns and keeps the default given here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/messages/ConnectionFactory.h"
#include "base/EnumNames.h"

namespace ottra::backend {

/// The numbers go over the wire.
enum class eServerToClient {
    // A type is known by its position, from BOOL_RESULT at 0 to LOADED_USER_PROGRESS at 5. One put
    // in before LOADED_EVENTS would move that from 1 to 2, and a peer with the old numbers would
    // misread it, so new ones belong at the end.
    BOOL_RESULT,
    LOADED_EVENTS,
    SYNC_PROFILE_RESULT,
    LOADED_SUBSCRIBES,
    LOADED_USER_IDS,
    LOADED_USER_PROGRESS
};

constexpr auto EnumNames(eServerToClient) {
    // The names are paired by position, so they must follow the order of the enumerators.
    return NamesInOrder<eServerToClient>("BOOL_RESULT", "LOADED_EVENTS", "SYNC_PROFILE_RESULT", "LOADED_SUBSCRIBES",
                                         "LOADED_USER_IDS", "LOADED_USER_PROGRESS");
}

struct BoolResult {
    static constexpr auto ID = eServerToClient::BOOL_RESULT;
    static constexpr const char* FULL_NAME = "Nimbra.Game.ServerToClient.BoolResult";
    enum class eMsg { IS_SUCCESS };

    // When the field is missing this stays false, so such an answer reads as a failure.
    bool isSuccess = false;

    static void Fields(auto& self, auto field) { field(eMsg::IS_SUCCESS, self.isSuccess); }
};

/// The user's inbox.
struct LoadedEvents {
    static constexpr auto ID = eServerToClient::LOADED_EVENTS;
    static constexpr const char* FULL_NAME = "Nimbra.Game.ServerToClient.LoadedEvents";
    enum class eMsg { EVENTS };

    // A nested record needs eMsg and Fields but no ID, since the list that holds it already fixes
    // its type. Its keys count from 0 again without clashing with those of the outer message.
    struct Event {
        enum class eMsg { ID, USER_ID_FROM, DT_CREATION, DATA };

        std::uint64_t id = 0;
        std::optional<std::uint64_t> userIdFrom;  ///< Absent for an event from the backend itself.
        DateTime dtCreation;                      ///< UTC.
        // Bytes is exempt from the list rules: it travels as one value, and its absence warns and
        // leaves it empty without rejecting the message.
        Bytes data;

        static void Fields(auto& self, auto field) {
            field(eMsg::ID, self.id);
            field(eMsg::USER_ID_FROM, self.userIdFrom);
            field(eMsg::DT_CREATION, self.dtCreation);
            field(eMsg::DATA, self.data);
        }
    };

    std::vector<Event> events;

    static void Fields(auto& self, auto field) { field(eMsg::EVENTS, self.events); }
};

struct SyncProfileResult {
    static constexpr auto ID = eServerToClient::SYNC_PROFILE_RESULT;
    static constexpr const char* FULL_NAME = "Nimbra.Game.ServerToClient.SyncProfileResult";
    enum class eMsg { RESULT, REVISION, DEVICE_SIGNATURE, PROFILE, SWITCH_USER_ID_TOKEN };

    enum class eSyncResult {
        SUCCESS,
        SUCCESS_OLD_VERSION,  ///< The backend is behind, and wants the profile sent.
        CONFLICT_REVISION_OR_DEVICE_SIGNATURE,
        CONFLICT_FOUND_PROFILE,
    };

    eSyncResult result = eSyncResult::SUCCESS;
    // ReadCloudProfile takes the profile only together with this revision; one without the other
    // counts as unreadable.
    std::optional<std::uint64_t> revision;
    std::optional<std::string> deviceSignature;
    std::optional<Bytes> profile;  ///< The backend's copy, as in `SaveProfile`.
    std::optional<Bytes> switchUserIdToken;

    static void Fields(auto& self, auto field) {
        field(eMsg::RESULT, self.result);
        field(eMsg::REVISION, self.revision);
        field(eMsg::DEVICE_SIGNATURE, self.deviceSignature);
        field(eMsg::PROFILE, self.profile);
        field(eMsg::SWITCH_USER_ID_TOKEN, self.switchUserIdToken);
    }
};

struct LoadedSubscribes {
    static constexpr auto ID = eServerToClient::LOADED_SUBSCRIBES;
    static constexpr const char* FULL_NAME = "Nimbra.Game.ServerToClient.LoadedSubscribes";
    enum class eMsg { SUBSCRIBES };

    struct Subscribe {
        enum class eMsg { ID, SUBSCRIBE_ID, DT_CREATION, DT_END };

        // Signed, unlike the user and event ids. FromVal checks the stored value against the
        // field's type, so a change of type here changes what is expected from the wire.
        std::int64_t id = 0;
        std::string subscribeId;
        DateTime dtCreation;
        DateTime dtEnd;

        static void Fields(auto& self, auto field) {
            field(eMsg::ID, self.id);
            field(eMsg::SUBSCRIBE_ID, self.subscribeId);
            field(eMsg::DT_CREATION, self.dtCreation);
            field(eMsg::DT_END, self.dtEnd);
        }
    };

    std::vector<Subscribe> subscribes;

    static void Fields(auto& self, auto field) { field(eMsg::SUBSCRIBES, self.subscribes); }
};

struct LoadedUserIds {
    static constexpr auto ID = eServerToClient::LOADED_USER_IDS;
    static constexpr const char* FULL_NAME = "Nimbra.Game.ServerToClient.LoadedUserIds";
    enum class eMsg { USERS };

    struct User {
        enum class eMsg { USER_ID, SOCIAL_ID };

        std::uint64_t userId = 0;
        std::string socialId;

        static void Fields(auto& self, auto field) {
            field(eMsg::USER_ID, self.userId);
            field(eMsg::SOCIAL_ID, self.socialId);
        }
    };

    std::vector<User> users;

    static void Fields(auto& self, auto field) { field(eMsg::USERS, self.users); }
};

struct LoadedUserProgress {
    static constexpr auto ID = eServerToClient::LOADED_USER_PROGRESS;
    static constexpr const char* FULL_NAME = "Nimbra.Game.ServerToClient.LoadedUserProgress";
    enum class eMsg { USERS };

    struct User {
        enum class eMsg { USER_ID, LEVEL };

        std::uint64_t userId = 0;
        int level = 0;

        static void Fields(auto& self, auto field) {
            field(eMsg::USER_ID, self.userId);
            field(eMsg::LEVEL, self.level);
        }
    };

    // An empty array is a valid answer and gives no users, while a missing one rejects the
    // message.
    std::vector<User> users;

    static void Fields(auto& self, auto field) { field(eMsg::USERS, self.users); }
};

using ServerToClientFactory = ConnectionFactory<eServerToClient, BoolResult, LoadedEvents, SyncProfileResult,
                                                LoadedSubscribes, LoadedUserIds, LoadedUserProgress>;

}  // namespace ottra::backend
