#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "social/host/IFBCommandsFactory.h"

namespace ottra::social {

/// The requests of a Facebook canvas page. Every answer is JSON and passes `FBRequestBase::GetError` first; long
/// friend lists come in pages, which `FBAdditionalFriends` follows.
class FBCommandsFactory final : public IFBCommandsFactory {
public:
    /// How many friends outside the game an invitation of everyone offers the page to choose from.
    static constexpr std::size_t MAX_INVITE_IDS = 50;

    RequestPtr CreateTryToInitRequest(dIsSocialInit clbk, IFbManager_for_FBTryToInit& fbManager) override;
    RequestPtr CreateGetMyInfoRequest(dGetMyInfo clbk) override;
    RequestPtr CreateGetMyInfoSmallAvatarRequest(dGetPicture clbk) override;
    RequestPtr CreateGetFriendsInGameRequest(dGetFriendsInfo clbk) override;
    RequestPtr CreateGetFriendsInGameSmallAvatarsRequest(dFriendsSmallAvatars clbk) override;
    RequestPtr CreateGetFriendsNotInGameRequest(dGetFriendsInfo clbk) override;
    RequestPtr CreateGetNextRequest(std::string next, dGetNext clbk) override;
    RequestPtr CreateInviteFriendRequest(dInviteFriend clbk, std::string id, std::string msg) override;
    RequestPtr CreateInviteFriendsRequest(dInviteFriends clbk, IdList ids, std::string msg) override;
    RequestPtr CreateInviteFriends_allRequest(dInviteFriends clbk, std::string msg) override;
    /// The page offers no adverts: these three throw.
    RequestPtr CreatePrepareRewardVideoRequest(dPrepareRewardVideo clbk) override;
    RequestPtr CreateShowRewardVideoRequest(dShowRewardVideo clbk) override;
    RequestPtr CreateShowInterstitial(dShowInterstitial clbk) override;
    RequestPtr CreateIsHaveUserInfoPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateTryToGetUserInfoPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateIsHaveLikePermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateTryToGetLikePermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateFeedRequest(dFeed clbk, FeedPost post) override;
    RequestPtr CreatePayRequest_FB(dPay clbk, std::string purchaseUrl, int tag) override;
    RequestPtr CreateGameRequest(dGameRequest clbk, std::string msg, IdList ids, std::string actionType,
                                 std::string objectId) override;
    RequestPtr CreateIsHavePublishActionsPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateTryToGetPublishActionsPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateShadowFeedRequest(dFeed clbk, FeedPost post) override;
    int OnUsersInvited_add(dOnInvited onInvited) override;
    void OnUsersInvited_del(int token) override;
    void ClearGameRequests() override;
};

/// Follows a friend list's page links, one `GetNext` at a time, and hands over what the later pages held. It
/// outlives scene loads, and destroys itself when done.
class FBAdditionalFriends final : public Component {
public:
    using dOnComplete = std::function<void(const FriendList& friends)>;

    static void Describe(Schema<FBAdditionalFriends>& schema);

    static Ref<FBAdditionalFriends> Create_w(std::string nextFriendsUrl, dOnComplete onComplete);
    static Ref<FBAdditionalFriends> Create(std::string nextFriendsUrl, dOnComplete onComplete) {
        return Create_w(std::move(nextFriendsUrl), std::move(onComplete));
    }
    /// False for a missing or unusable answer, or one without a "data" list.
    static bool ParseAnswer(const std::string* text, std::string& nextLink, FriendList& friends);

    void Init(std::string nextFriendsUrl, dOnComplete onComplete);
    /// Ends it without a call back.
    void Cancel() { m_OnComplete = nullptr; }

private:
    Routine Follow();

    FriendList m_Friends;
    std::string m_NextFriendsUrl;
    dOnComplete m_OnComplete;
};

/// An event log on the page's side, which nothing in the game writes to.
class FBEventLog {
public:
    using Params = std::map<std::string, std::string>;

    static FBEventLog& GetInst();
    void EventLog(const std::string& /*name*/, const Params& /*params*/) {}
    /// "key=value" pairs joined with "&", unescaped; empty for none.
    static std::string ConvertDictToString(const Params* dict);
};

struct FBEventLogJSBridge {
    static void EventLog(const std::string& name, const std::string& strParams);
};

/// The two page functions that no request sends in this build; every other one goes out through its request.
struct FBFlashBridge {
    /// The page's own dialog, in which the player picks any friends to invite.
    static void InviteFriends(int operationId, const std::string& msg);
    /// Whether the player belongs to the game's group; this one takes the operation id last.
    static void GetIsUserInGameGroup(const std::string& groupId, int operationId);
};

}  // namespace ottra::social
