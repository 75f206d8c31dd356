/*
 * Answers the game's request messages out of four tables: users, profiles, social ids and events.
 * `Answer` picks the overload of `On` for the message's type and hands it the id of the user who
 * sent it. The handlers keep nothing in memory between calls, so the order of requests matters
 * only through the rows they leave. Loading and saving a profile share one rule for conflicts,
 * `Clashes`.
 */
#include "server/Players.h"

#include <ctime>

namespace ottra::server {

using namespace backend;
using eSyncResult = SyncProfileResult::eSyncResult;

namespace {

// Sends the stored profile along, for a forced load and for the conflicts. The other answers to
// these messages give the result alone.
SyncProfileResult WithProfile(eSyncResult result, const Players::Profile& stored) {
    return {.result = result,
            .revision = stored.revision,
            .deviceSignature = stored.deviceSignature,
            .profile = stored.data};
}

// With revision 5 stored, the same device passes with 5 or 6 and clashes with 4, while another
// device clashes with any revision. True implies that `stored` has a value, and the callers
// dereference it on the strength of that.
bool Clashes(const std::optional<Players::Profile>& stored, const auto& request) {
    return stored && (stored->deviceSignature != request.deviceSignature || stored->revision > request.revision);
}

}  // namespace

Players::Players(Database& database) : _database(database) {
    // `level` stays NULL until the user's first `WriteProgress`, which is how `LoadProgress` tells
    // who has published one.
    _database.Run("CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, udid UNIQUE, level)");
    _database.Run("CREATE TABLE IF NOT EXISTS profiles (user PRIMARY KEY, revision, device_signature, data)");
    _database.Run("CREATE TABLE IF NOT EXISTS social_ids (network, social_id, user, PRIMARY KEY (network, social_id))");
    // AUTOINCREMENT keeps the ids of deleted events from being used again, so a repeated
    // `CompleteEvents` can't hit a newer event.
    _database.Run("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, user, sender, time, data)");
}

Players::UserId Players::UserOf(const std::string& udid) {
    // Leans on `udid` being UNIQUE: a known one is ignored here and keeps its id, and the SELECT
    // then finds a row for old and new users alike.
    _database.Run("INSERT OR IGNORE INTO users (udid) VALUES (?)", {udid});
    return _database.Find("SELECT id FROM users WHERE udid = ?", {udid})->at(0).Id();
}

std::optional<Players::Profile> Players::ProfileOf(UserId user) {
    const auto row = _database.Find("SELECT revision, device_signature, data FROM profiles WHERE user = ?", {user});
    return row ? std::optional(Profile{row->at(0).Id(), row->at(1).Text(), row->at(2).Blob()}) : std::nullopt;
}

bool Players::PostEvent(UserId to, std::optional<UserId> from, const Bytes& data) {
    const bool isKnown = _database.Find("SELECT id FROM users WHERE id = ?", {to}).has_value();
    if (isKnown) {
        // No sender is stored as NULL, which `LoadEvents` turns back into an empty optional.
        _database.Run("INSERT INTO events (user, sender, time, data) VALUES (?, ?, ?, ?)",
                      {to, from ? Database::Cell(*from) : Database::Cell(), std::time(nullptr), data});
    }
    return isKnown;
}

ServerToClientFactory::IConnectionObj Players::Answer(UserId user,
                                                      const ClientToServerFactory::IConnectionObj& request) {
    // The overloads return different types, and `std::visit` needs a single one, so each answer is
    // wrapped in the reply variant. A new message type won't compile until it has its own `On`.
    return std::visit([&](const auto& typed) { return ServerToClientFactory::IConnectionObj(On(user, typed)); },
                      request);
}

BoolResult Players::On(UserId /*user*/, const Ping& /*request*/) {
    return {true};
}

SyncProfileResult Players::On(UserId user, const TrySyncProfile& request) {
    std::optional<Profile> stored = ProfileOf(user);
    if (stored && request.isForcedLoad.isSet) {
        // Hands the profile over to this installation, so that its next save passes `Clashes`. It
        // has to come before that check, which would otherwise report the change of device as a
        // conflict.
        _database.Run("UPDATE profiles SET device_signature = ? WHERE user = ?", {request.deviceSignature, user});
        return WithProfile(eSyncResult::SUCCESS, *stored);
    }
    if (Clashes(stored, request)) {
        return WithProfile(eSyncResult::CONFLICT_REVISION_OR_DEVICE_SIGNATURE, *stored);
    }
    // No stored profile counts as revision 0. With 3 stored, a request with 5 is told that the
    // server's version is old, and one with 3 gets plain success. A request below 3 has already
    // left as a conflict.
    const bool isBehind = request.revision > (stored ? stored->revision : 0);
    return {isBehind ? eSyncResult::SUCCESS_OLD_VERSION : eSyncResult::SUCCESS};
}

SyncProfileResult Players::On(UserId user, const SaveProfile& request) {
    if (const std::optional<Profile> stored = ProfileOf(user); !request.isForcedWrite && Clashes(stored, request)) {
        return WithProfile(eSyncResult::CONFLICT_REVISION_OR_DEVICE_SIGNATURE, *stored);
    }
    // Replaces the whole row, signature included, so whoever saves becomes the profile's owner. A
    // forced write may also take the revision back to a lower number.
    _database.Run("REPLACE INTO profiles VALUES (?, ?, ?, ?)",
                  {user, request.revision, request.deviceSignature, request.profile});
    return {eSyncResult::SUCCESS};
}

SyncProfileResult Players::On(UserId user, const WriteSocialIdOrLoadAnotherProfile& request) {
    // An id that nobody has linked counts as the user's own and goes straight on to be linked.
    const UserId owner = OwnerOf(request.socialType, request.socialId).value_or(user);
    // Another owner stands in the way only if there is a profile to offer. In that case nothing is
    // written; an owner without a profile loses the id to this user.
    if (const std::optional<Profile> another = owner != user ? ProfileOf(owner) : std::nullopt) {
        return WithProfile(eSyncResult::CONFLICT_FOUND_PROFILE, *another);
    }
    _database.Run("REPLACE INTO social_ids VALUES (?, ?, ?)",
                  {static_cast<int>(request.socialType), request.socialId, user});
    return {eSyncResult::SUCCESS};
}

BoolResult Players::On(UserId user, const SendEvent& request) {
    return {PostEvent(request.toUserId, user, request.data)};
}

// Reading leaves the events where they are. They come again with each load until `CompleteEvents`
// names them.
LoadedEvents Players::On(UserId user, const LoadEvents& /*request*/) {
    LoadedEvents inbox;
    for (const auto& row :
         _database.Run("SELECT id, sender, time, data FROM events WHERE user = ? ORDER BY id", {user})) {
        const auto sender = row[1].IsNull() ? std::nullopt : std::optional(row[1].Id());
        inbox.events.push_back({row[0].Id(), sender, DateTime::FromUnixSeconds(row[2].Int()), row[3].Blob()});
    }
    return inbox;
}

BoolResult Players::On(UserId user, const CompleteEvents& request) {
    for (const std::uint64_t id : request.ids) {
        // The condition on `user` limits a client to its own inbox. An id that matches nothing is
        // passed over, so the same message can be repeated.
        _database.Run("DELETE FROM events WHERE id = ? AND user = ?", {id, user});
    }
    return {true};
}

LoadedSubscribes Players::On(UserId /*user*/, const Subscribes& /*request*/) {
    return {};  // This server sells nothing.
}

// Ids without an owner are left out, so the answer can be shorter than the question, and each
// entry carries its social id to match the two up.
LoadedUserIds Players::On(UserId /*user*/, const LoadUserIdsBySocial& request) {
    LoadedUserIds found;
    for (const std::string& socialId : request.socialIds) {
        if (const std::optional<UserId> owner = OwnerOf(request.socialType, socialId)) {
            found.users.push_back({*owner, socialId});
        }
    }
    return found;
}

BoolResult Players::On(UserId user, const WriteProgress& request) {
    _database.Run("UPDATE users SET level = ? WHERE id = ?", {request.level, user});
    return {true};
}

LoadedUserProgress Players::On(UserId /*user*/, const LoadProgress& request) {
    LoadedUserProgress found;
    for (const UserId id : request.ids) {
        // Leaves out unknown users and those without a published level alike.
        if (const auto row = _database.Find("SELECT level FROM users WHERE id = ? AND level NOT NULL", {id})) {
            found.users.push_back({id, static_cast<int>(row->at(0).Int())});
        }
    }
    return found;
}

// The network is stored as the number of its enum value, so renumbering `eSocialType` would detach
// the links in existing databases.
std::optional<Players::UserId> Players::OwnerOf(eSocialType network, const std::string& socialId) {
    const auto row = _database.Find("SELECT user FROM social_ids WHERE network = ? AND social_id = ?",
                                    {static_cast<int>(network), socialId});
    return row ? std::optional(row->at(0).Id()) : std::nullopt;
}

}  // namespace ottra::server
