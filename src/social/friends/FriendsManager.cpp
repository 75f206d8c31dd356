/*
 * Builds the player's own record and the list of friends from the social network and the backend.
 * Init starts two independent coroutines: one fills the player's record, the other gets friends,
 * avatars, backend ids and levels in that order, then publishes the list with one event. Callback
 * answers come back through shared holders that the coroutines poll. When the player opens a new
 * level it is written to the backend, and the reply starts another sync of the friends' levels.
 */
#include "social/friends/FriendsManager.h"

#include <map>

#include "backend/connection/FailTimeManagement.h"
#include "base/Assert.h"
#include "engine/schema/Schema.h"
#include "social/friends/SocialInitializer.h"

namespace ottra::friends {

void User::TryUpdateLevel(int newLevel) {
    if (level != newLevel) {
        level = newLevel;
        onUpdateLevel.Raise();
    }
}

void FriendsManagerSocial::Describe(Schema<FriendsManagerSocial>& /*schema*/) {}

UserList FriendsManagerSocial::Friends() const {
    // Empty until LoadFriends has finished, so a caller cannot tell loading from having no friends
    // by this list.
    if (!_friends) {
        return {};
    }
    return {_friends->begin(), _friends->end()};
}

void FriendsManagerSocial::Init(std::shared_ptr<social::ISocial> social, Ref<backend::IGameRequests> gameRequests) {
    // Both members are set before the coroutines start, because these read them.
    _social = std::move(social);
    _gameRequests = std::move(gameRequests);
    _gameProgressManager->OnUpdateMaxOpenedLevelId().Subscribe(this, &FriendsManagerSocial::OnMaxOpenedLevel);
    StartRoutine(LoadFriends());
    StartRoutine(LoadMe());
}

Routine FriendsManagerSocial::LoadMe() {
    // Known locally, so it is set before the waits below.
    _me->level = _gameProgressManager->MaxOpenedLevelId();
    // The instance is looked up again on each poll, as it may not exist yet.
    co_await Until{[] {
        const Ref<social::SocialInitializer> initializer = social::SocialInitializer::GetInst();
        return initializer && initializer->IsInitComplete();
    }};
    if (const social::MyInfoPtr info = social::SocialInitializer::GetInst()->GetMyInfo()) {
        _me->socialId = info->GetId();
        _me->firstName = info->GetFirstName();
        _me->lastName = info->GetLastName();
        _me->avatarUrl = info->GetPicture();
    }
    // The backend's id has a wait of its own, so the names and picture are filled in without
    // waiting for it.
    co_await Until{[this] { return _gameRequests && _gameRequests->UserId().has_value(); }};
    _me->userId = *_gameRequests->UserId();
}

Routine FriendsManagerSocial::LoadFriends() {
    // RequestFriendsInGame returns only after filling this optional, which is why it is
    // dereferenced below without a check.
    const auto infos = std::make_shared<std::optional<social::FriendList>>();
    co_await RequestFriendsInGame(infos);
    const auto avatars = std::make_shared<std::optional<social::AvatarMap>>();
    // This also retries until it succeeds, so the list is not published before the avatars are
    // answered.
    co_await RequestSmallAvatars(avatars);

    std::map<std::string, std::shared_ptr<User>> bySocialId;
    std::vector<std::string> socialIds;
    for (const social::FriendInfoPtr& info : **infos) {
        auto user = std::make_shared<User>();
        user->socialId = info->GetId();
        user->firstName = info->GetFirstName();
        user->lastName = info->GetLastName();
        const auto small = (*avatars)->find(info->GetId());
        // A friend missing from the small avatars falls back to the picture in the friend's own
        // info.
        user->avatarUrl = small != (*avatars)->end() ? small->second : info->GetPicture();
        bySocialId[user->socialId] = user;
        socialIds.push_back(user->socialId);
    }

    Users finished;
    // With no friends or no backend both requests are skipped, and an empty list is still
    // published, so listeners learn that loading has ended.
    if (!socialIds.empty() && _gameRequests) {
        const auto known = std::make_shared<std::optional<std::vector<backend::LoadedUserIds::User>>>();
        _gameRequests->LoadUserIdsBySocial(
            {backend::eSocialType::OK, socialIds}, [known](const std::optional<backend::LoadedUserIds>& reply) {
                // A reply of another kind counts as one that names nobody.
                *known = reply ? reply->users : std::vector<backend::LoadedUserIds::User>{};
            });
        co_await Until{[known] { return known->has_value(); }};
        for (const backend::LoadedUserIds::User& found : **known) {
            // Just the friends the backend names enter the list: SyncLevels finds users by backend
            // id, and the others have none.
            if (const auto user = bySocialId.find(found.socialId); user != bySocialId.end()) {
                user->second->userId = found.userId;
                finished.push_back(user->second);
            }
        }
        const auto isSynced = std::make_shared<bool>(false);
        // Levels are requested before the list is published, so that listeners do not first see
        // friends without them.
        SyncLevels(finished, [isSynced] { *isSynced = true; });
        co_await Until{[isSynced] { return *isSynced; }};
    }
    _friends = std::move(finished);
    _onUpdateFriends.Raise();
}

Routine FriendsManagerSocial::RequestFriendsInGame(std::shared_ptr<std::optional<social::FriendList>> result) {
    backend::FailTimeManagement failures;
    for (;;) {
        // A new holder for each attempt: a reused one would still contain the failed answer and
        // end the wait at once.
        const auto answer = std::make_shared<std::optional<std::pair<social::FriendList, bool>>>();
        _social->GetFriendsInGame([answer](std::optional<social::FriendList> friends, bool isError) {
            *answer = std::pair(friends.value_or(social::FriendList{}), isError);
        });
        co_await Until{[answer] { return answer->has_value(); }};
        // The error flag alone decides on a retry; a missing list without an error is taken as no
        // friends.
        if (!(*answer)->second) {
            *result = std::move((*answer)->first);
            co_return;
        }
        co_await Seconds{failures.FailWaitForNext()};
    }
}

Routine FriendsManagerSocial::RequestSmallAvatars(std::shared_ptr<std::optional<social::AvatarMap>> result) {
    backend::FailTimeManagement failures;
    for (;;) {
        const auto answer = std::make_shared<std::optional<std::pair<social::AvatarMap, bool>>>();
        _social->GetFriendsInGameSmallAvatars([answer](std::optional<social::AvatarMap> avatars, bool isError) {
            *answer = std::pair(avatars.value_or(social::AvatarMap{}), isError);
        });
        co_await Until{[answer] { return answer->has_value(); }};
        // As with the friends, a missing map without an error is accepted as empty.
        if (!(*answer)->second) {
            *result = std::move((*answer)->first);
            co_return;
        }
        co_await Seconds{failures.FailWaitForNext()};
    }
}

void FriendsManagerSocial::SyncLevels(const Users& users, std::function<void()> clbk) {
    if (users.empty() || !_gameRequests) {
        // The callback has to run here too, since LoadFriends waits for it before going on.
        clbk();
        return;
    }
    // The reply is matched by id, so its order and any users it leaves out do not matter. The map
    // moves into the callback, and its shared pointers keep the users alive until the reply comes.
    std::map<std::uint64_t, std::shared_ptr<User>> byUserId;
    std::vector<std::uint64_t> ids;
    for (const auto& user : users) {
        byUserId[user->userId] = user;
        ids.push_back(user->userId);
    }
    _gameRequests->LoadProgress({ids}, [byUserId = std::move(byUserId), clbk = std::move(clbk)](
                                           const std::optional<backend::LoadedUserProgress>& reply) {
        // A reply of another kind changes no level, but the callback still runs.
        for (const auto& found : reply ? reply->users : std::vector<backend::LoadedUserProgress::User>{}) {
            if (const auto user = byUserId.find(found.userId); user != byUserId.end()) {
                user->second->TryUpdateLevel(found.level);
            }
        }
        clbk();
    });
}

void FriendsManagerSocial::OnMaxOpenedLevel(int level) {
    // Done before the backend check, so the player's own record follows even when the request
    // cannot be sent.
    _me->TryUpdateLevel(level);
    if (!Assert::Check(_gameRequests && _gameRequests->IsInit(), "Not init GameRequests")) {
        return;
    }
    _gameRequests->WriteProgress({_gameProgressManager->MaxOpenedLevelId()},
                                 Guard([this](const std::optional<backend::BoolResult>& /*isSuccess*/) {
                                     // Before the list exists there is nothing to sync, and
                                     // LoadFriends asks for the levels itself.
                                     if (_friends) {
                                         SyncLevels(*_friends, Guard([this] { _onUpdateFriends.Raise(); }));
                                     }
                                 }));
}

}  // namespace ottra::friends
