#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "backend/messages/ClientToServer.h"
#include "backend/messages/ServerToClient.h"
#include "server/Database.h"

namespace ottra::server {

/// The backend's users with their profiles, inboxes and published levels, and the answer to each request message.
///
/// A profile belongs to the installation that wrote it last. That one may save any revision that is not older; any
/// other gets a conflict, until it forces its save.
class Players {
public:
    using UserId = std::uint64_t;

    struct Profile {
        std::uint64_t revision = 0;
        std::string deviceSignature;
        Bytes data;  ///< The gzip of its JSON text.
    };

    explicit Players(Database& database);

    /// Makes the user on first sight.
    UserId UserOf(const std::string& udid);
    std::optional<Profile> ProfileOf(UserId user);
    /// False when there is no such user.
    bool PostEvent(UserId to, std::optional<UserId> from, const Bytes& data);

    backend::ServerToClientFactory::IConnectionObj Answer(
        UserId user, const backend::ClientToServerFactory::IConnectionObj& request);

private:
    backend::BoolResult On(UserId user, const backend::Ping& request);
    backend::SyncProfileResult On(UserId user, const backend::TrySyncProfile& request);
    backend::SyncProfileResult On(UserId user, const backend::SaveProfile& request);
    backend::SyncProfileResult On(UserId user, const backend::WriteSocialIdOrLoadAnotherProfile& request);
    backend::BoolResult On(UserId user, const backend::SendEvent& request);
    backend::LoadedEvents On(UserId user, const backend::LoadEvents& request);
    backend::BoolResult On(UserId user, const backend::CompleteEvents& request);
    backend::LoadedSubscribes On(UserId user, const backend::Subscribes& request);
    backend::LoadedUserIds On(UserId user, const backend::LoadUserIdsBySocial& request);
    backend::BoolResult On(UserId user, const backend::WriteProgress& request);
    backend::LoadedUserProgress On(UserId user, const backend::LoadProgress& request);

    std::optional<UserId> OwnerOf(backend::eSocialType network, const std::string& socialId);

    Database& _database;
};

}  // namespace ottra::server
