/*
 * Keeps one shared cache of friends and lets any number of callers wait on a single load. A
 * request is answered from the cache after a success; otherwise its callback joins a list, and the
 * first caller also starts a `FriendsInfoLoader`. When the loader ends, its results are copied
 * into the cache and the waiting callbacks run. A failed load is reported but not remembered as
 * done, so the next request tries again.
 */
#include "social/friends/SocialFriends.h"

#include <algorithm>

#include "base/Assert.h"
#include "social/host/FBFlashManager.h"

namespace ottra::social {

SocialFriends& SocialFriends::GetInst() {
    static SocialFriends instance(Social::GetInst());
    return instance;
}

bool SocialFriends::JoinLoad() {
    if (m_CurLoader) {
        return true;
    }
    if (m_IsLoadedSuccess) {
        return false;
    }
    // The callback holds a plain `this`, so the cache must outlive its loader.
    m_CurLoader = std::make_shared<FriendsInfoLoader>(
        [this](const FriendsInfoLoader& loader) { OnFriendsLoadingComplete(loader); });
    // Joined before it starts, since a stand-in answers inside `Start`.
    return true;
}

void SocialFriends::GetFriendsInGame(dOnFriends onComplete) {
    if (!onComplete) {
        return;
    }
    // Must be worked out before `JoinLoad`, which creates the loader and would make this false for
    // the very caller that has to start it.
    const bool isStarting = !m_CurLoader && !m_IsLoadedSuccess;
    if (!JoinLoad()) {
        onComplete(m_FriendsInGame, true);
        return;
    }
    m_InGameListeners.push_back(std::move(onComplete));
    if (isStarting) {
        // The temporary copy keeps the loader alive through `Start`: when the answers come at
        // once, `OnFriendsLoadingComplete` drops `m_CurLoader` before `Start` returns.
        std::shared_ptr<FriendsInfoLoader>(m_CurLoader)->Start(*_social);
    }
}

void SocialFriends::GetFriendsNotInGame(dOnFriends onComplete) {
    if (!onComplete) {
        return;
    }
    const bool isStarting = !m_CurLoader && !m_IsLoadedSuccess;
    if (!JoinLoad()) {
        onComplete(m_FriendsNotInGame, true);
        return;
    }
    m_NotInGameListeners.push_back(std::move(onComplete));
    if (isStarting) {
        std::shared_ptr<FriendsInfoLoader>(m_CurLoader)->Start(*_social);
    }
}

void SocialFriends::LoadFriendsIfHavePermission(Action onComplete) {
    if (!onComplete) {
        return;
    }
    // Same order as in the two methods above, but this callback is not told whether the load
    // succeeded.
    const bool isStarting = !m_CurLoader && !m_IsLoadedSuccess;
    if (!JoinLoad()) {
        onComplete();
        return;
    }
    m_OnCompleteLoading.push_back(std::move(onComplete));
    if (isStarting) {
        std::shared_ptr<FriendsInfoLoader>(m_CurLoader)->Start(*_social);
    }
}

void SocialFriends::OnFriendsLoadingComplete(const FriendsInfoLoader& loader) {
    // Cleared before any callback runs, so that one asking again after a failure can start a new
    // load. The loader itself is still held by the network callback that is finishing it.
    m_CurLoader.reset();
    m_FriendsInGame = loader.m_InGameFriends;
    m_FriendsNotInGame = loader.m_NotInGameFriends;
    m_FriendsInGameSmallAvatarCache = loader.m_FriendsInGameSmallAvatars;
    m_IsLoadedSuccess = loader.m_IsLoadedSuccess;
    // The lists are emptied before they are walked, because a callback may add a listener. Such a
    // newcomer waits for the next load and does not disturb these loops.
    const auto plain = std::exchange(m_OnCompleteLoading, {});
    const auto inGame = std::exchange(m_InGameListeners, {});
    const auto notInGame = std::exchange(m_NotInGameListeners, {});
    for (const Action& callback : plain) {
        callback();
    }
    for (const dOnFriends& callback : inGame) {
        callback(m_FriendsInGame, m_IsLoadedSuccess);
    }
    for (const dOnFriends& callback : notInGame) {
        callback(m_FriendsNotInGame, m_IsLoadedSuccess);
    }
}

FriendInfoPtr SocialFriends::GetInGameFriend(const std::string& fbId) const {
    const auto found =
        std::ranges::find_if(m_FriendsInGame, [&](const FriendInfoPtr& info) { return info->GetId() == fbId; });
    return found == m_FriendsInGame.end() ? nullptr : *found;
}

std::string SocialFriends::GetInGameFriendSmallUrl(const std::string& fbId) const {
    const auto found = m_FriendsInGameSmallAvatarCache.find(fbId);
    return found == m_FriendsInGameSmallAvatarCache.end() ? std::string() : found->second;
}

SocialFriends::FriendsInfoLoader::FriendsInfoLoader(dOnComplete onComplete) : m_OnComplete(std::move(onComplete)) {
    // An empty function gives way to one that does nothing, so `Complete` can call it without a
    // test.
    if (!Assert::Check(static_cast<bool>(m_OnComplete), "")) {
        m_OnComplete = [](const FriendsInfoLoader&) {};
    }
}

void SocialFriends::FriendsInfoLoader::Start(ISocial& social) {
    auto self = shared_from_this();
    // Each step starts the next from its own answer, and the captured `self` keeps the loader
    // alive between them. `social` is captured by reference and must outlive the pass. A refused
    // permission ends the pass as a failure does, with `m_IsLoadedSuccess` still false.
    social.IsHaveUserInfoPermission([self, &social](bool isHavePermission, bool isError) {
        if (!isHavePermission || isError) {
            self->Complete();
            return;
        }
        social.GetFriendsInGame([self, &social](std::optional<FriendList> inGame, bool isError) {
            if (isError) {
                self->Complete();
                return;
            }
            self->m_InGameFriends = inGame.value_or(FriendList{});
            social.GetFriendsInGameSmallAvatars([self, &social](std::optional<AvatarMap> avatars, bool isError) {
                if (isError) {
                    // The friends in the game are already stored by now, so they reach the cache
                    // although the load counts as failed.
                    self->Complete();
                    return;
                }
                self->m_FriendsInGameSmallAvatars = avatars.value_or(AvatarMap{});
                social.GetFriendsNotInGame([self](std::optional<FriendList> notInGame, bool isError) {
                    if (!isError) {
                        self->m_NotInGameFriends = notInGame.value_or(FriendList{});
                        self->m_IsLoadedSuccess = true;
                    }
                    self->Complete();
                });
            });
        });
    });
}

}  // namespace ottra::social
