#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "social/host/ISocial.h"

namespace ottra::social {

/// The player's friends on the network, in the game and out of it, loaded once successfully for the process.
class ISocialFriends {
public:
    using dOnFriends = std::function<void(const FriendList& friends, bool isLoadedSuccess)>;
    using Action = std::function<void()>;

    virtual ~ISocialFriends() = default;

    /// Each runs its callback once the friends have loaded, or a load has failed; at once after a success.
    virtual void GetFriendsInGame(dOnFriends onComplete) = 0;
    virtual void GetFriendsNotInGame(dOnFriends onComplete) = 0;
    virtual void LoadFriendsIfHavePermission(Action onComplete) = 0;

    virtual const FriendList& GetFriendsInGame_fromCash() const = 0;
    virtual const FriendList& GetFriendsNotInGame_fromCash() const = 0;
    virtual const AvatarMap& GetFriendsInGameSmallAvatars_fromCache() const = 0;
    /// Null when no cached friend in the game has that id.
    virtual FriendInfoPtr GetInGameFriend(const std::string& fbId) const = 0;
    /// Empty when unknown.
    virtual std::string GetInGameFriendSmallUrl(const std::string& fbId) const = 0;
};

class SocialFriends final : public ISocialFriends {
public:
    class FriendsInfoLoader;

    /// The process's cache over `Social::GetInst`.
    static SocialFriends& GetInst();

    explicit SocialFriends(std::shared_ptr<ISocial> social) : _social(std::move(social)) {}

    void GetFriendsInGame(dOnFriends onComplete) override;
    void GetFriendsNotInGame(dOnFriends onComplete) override;
    void LoadFriendsIfHavePermission(Action onComplete) override;

    const FriendList& GetFriendsInGame_fromCash() const override { return m_FriendsInGame; }
    const FriendList& GetFriendsNotInGame_fromCash() const override { return m_FriendsNotInGame; }
    const AvatarMap& GetFriendsInGameSmallAvatars_fromCache() const override { return m_FriendsInGameSmallAvatarCache; }
    FriendInfoPtr GetInGameFriend(const std::string& fbId) const override;
    std::string GetInGameFriendSmallUrl(const std::string& fbId) const override;

private:
    /// False when the cache can answer now.
    bool JoinLoad();
    void OnFriendsLoadingComplete(const FriendsInfoLoader& loader);

    std::shared_ptr<ISocial> _social;
    FriendList m_FriendsInGame;
    FriendList m_FriendsNotInGame;
    AvatarMap m_FriendsInGameSmallAvatarCache;
    std::shared_ptr<FriendsInfoLoader> m_CurLoader;
    bool m_IsLoadedSuccess = false;
    std::vector<Action> m_OnCompleteLoading;
    std::vector<dOnFriends> m_InGameListeners;
    std::vector<dOnFriends> m_NotInGameListeners;
};

/// One pass over the network: permission, friends in the game, their small pictures, friends outside it. Any failure
/// ends it early, keeping what it gathered.
class SocialFriends::FriendsInfoLoader final : public std::enable_shared_from_this<FriendsInfoLoader> {
public:
    using dOnComplete = std::function<void(const FriendsInfoLoader& loader)>;

    explicit FriendsInfoLoader(dOnComplete onComplete);

    void Start(ISocial& social);

    FriendList m_InGameFriends;
    FriendList m_NotInGameFriends;
    AvatarMap m_FriendsInGameSmallAvatars;
    bool m_IsLoadedSuccess = false;

private:
    void Complete() const { m_OnComplete(*this); }

    dOnComplete m_OnComplete;
};

}  // namespace ottra::social
