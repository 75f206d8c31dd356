#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/GameRequests.h"
#include "base/Event.h"
#include "core/DI.h"
#include "core/SceneSingleton.h"
#include "profile/managers/IGameProgressManager.h"
#include "social/host/ISocial.h"

namespace ottra::friends {

/// The player or a friend: who they are on the network and at the backend, and how far they have come.
class IUser {
public:
    virtual ~IUser() = default;

    /// 0 until the backend has named them.
    virtual std::uint64_t UserId() const = 0;
    virtual const std::string& SocialId() const = 0;
    /// The highest level opened.
    virtual int Level() const = 0;
    virtual const std::string& FirstName() const = 0;
    virtual const std::string& LastName() const = 0;
    /// The picture's address, or a built-in avatar's name; empty until known.
    virtual const std::string& AvatarUrl() const = 0;
    virtual const Event<>& OnUpdateLevel() const = 0;
};

/// A user whose facts are set from outside.
class User final : public IUser {
public:
    std::uint64_t UserId() const override { return userId; }
    const std::string& SocialId() const override { return socialId; }
    int Level() const override { return level; }
    const std::string& FirstName() const override { return firstName; }
    const std::string& LastName() const override { return lastName; }
    const std::string& AvatarUrl() const override { return avatarUrl; }
    const Event<>& OnUpdateLevel() const override { return onUpdateLevel; }

    /// Raises `OnUpdateLevel` only for a new level.
    void TryUpdateLevel(int newLevel);

    std::uint64_t userId = 0;
    std::string socialId;
    int level = 1;
    std::string firstName;
    std::string lastName;
    std::string avatarUrl;
    Event<> onUpdateLevel;
};

using UserList = std::vector<std::shared_ptr<const IUser>>;

/// Who the player is and which of their friends play, for the map.
class IFriendsManager {
public:
    virtual ~IFriendsManager() = default;

    virtual UserList Friends() const = 0;
    virtual const IUser& Me() const = 0;
    /// The list, or a friend's level, changed.
    virtual const Event<>& OnUpdateFriends() const = 0;
    virtual void Init(std::shared_ptr<social::ISocial> social, Ref<backend::IGameRequests> gameRequests) = 0;
};

/// The game away from a social page: no friends, and a player at level 1 without a picture.
class FriendsManagerFake final : public IFriendsManager {
public:
    UserList Friends() const override { return {}; }
    const IUser& Me() const override { return _me; }
    const Event<>& OnUpdateFriends() const override { return _onUpdateFriends; }
    void Init(std::shared_ptr<social::ISocial> /*social*/, Ref<backend::IGameRequests> /*gameRequests*/) override {}

private:
    User _me;
    Event<> _onUpdateFriends;  ///< Never raised.
};

/// The game on a social page: the player's and the friends' names and pictures come from the page, the friends'
/// backend ids and levels from the backend, and the player's level goes to the backend each time it rises.
class FriendsManagerSocial final : public SceneSingleton<FriendsManagerSocial>, public IFriendsManager {
public:
    static void Describe(Schema<FriendsManagerSocial>& schema);

    UserList Friends() const override;
    const IUser& Me() const override { return *_me; }
    const Event<>& OnUpdateFriends() const override { return _onUpdateFriends; }
    void Init(std::shared_ptr<social::ISocial> social, Ref<backend::IGameRequests> gameRequests) override;

private:
    using Users = std::vector<std::shared_ptr<User>>;

    Routine LoadFriends();
    Routine LoadMe();
    /// Asks the page until it answers without an error, waiting longer after each failure.
    Routine RequestFriendsInGame(std::shared_ptr<std::optional<social::FriendList>> result);
    Routine RequestSmallAvatars(std::shared_ptr<std::optional<social::AvatarMap>> result);
    void SyncLevels(const Users& users, std::function<void()> clbk);
    void OnMaxOpenedLevel(int level);

    DIVar<profile::IGameProgressManager> _gameProgressManager;
    std::shared_ptr<social::ISocial> _social;
    Ref<backend::IGameRequests> _gameRequests;
    std::shared_ptr<User> _me = std::make_shared<User>();
    Event<> _onUpdateFriends;
    std::optional<Users> _friends;  ///< Absent until the first load has finished.
};

}  // namespace ottra::friends
