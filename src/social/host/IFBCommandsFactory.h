/*
 * Turns each social operation into a request object, so that the code that queues and sends
 * requests needn't know which network is behind it. A factory only builds: the request sends
 * itself under an operation id and later takes the page's reply, which it translates for the
 * callback it was given. Operations that each network must decide on are pure virtual; the rest
 * have a default.
 */
#pragma once

#include "social/host/ISocial.h"
#include "social/host/SocialRequest.h"

namespace ottra::social {

/// Builds one network's request for each operation. Null means that the network does not offer it: nothing is sent
/// and the callback never runs. The operations that only one network has answer so unless overridden, after a failed
/// `Assert::Check`; the page's own calls to set up and to clear requests do nothing unless overridden.
class IFBCommandsFactory {
public:
    virtual ~IFBCommandsFactory() = default;

    virtual void InitJavaScriptBridge() {}
    // The OK request keeps `fbManager` by reference until the reply comes, so the manager must
    // outlive the request.
    virtual RequestPtr CreateTryToInitRequest(dIsSocialInit clbk, IFbManager_for_FBTryToInit& fbManager) = 0;
    virtual RequestPtr CreateGetMyInfoRequest(dGetMyInfo clbk) = 0;
    virtual RequestPtr CreateGetMyInfoSmallAvatarRequest(dGetPicture clbk) = 0;
    virtual RequestPtr CreateGetFriendsInGameRequest(dGetFriendsInfo clbk) = 0;
    virtual RequestPtr CreateGetFriendsInGameSmallAvatarsRequest(dFriendsSmallAvatars clbk) = 0;
    virtual RequestPtr CreateGetFriendsNotInGameRequest(dGetFriendsInfo clbk) = 0;
    // The second step of OK's friend lists: `ids` is one batch of the ids that the plain request
    // has fetched.
    virtual RequestPtr CreateGetFriendsInGameRequest_OK(IdList ids, dGetFriendsInfo clbk);
    virtual RequestPtr CreateGetFriendsInGameSmallAvatarsRequest_OK(IdList ids, dFriendsSmallAvatars clbk);
    virtual RequestPtr CreateGetFriendsNotInGameRequest_OK(IdList ids, dGetFriendsInfo clbk);
    // `next` is a page link taken from an earlier friend list. OK's lists have none, and its
    // override answers with an empty text.
    virtual RequestPtr CreateGetNextRequest(std::string next, dGetNext clbk) = 0;
    virtual RequestPtr CreateInviteFriendRequest(dInviteFriend clbk, std::string id, std::string msg) = 0;
    virtual RequestPtr CreateInviteFriendsRequest(dInviteFriends clbk, IdList ids, std::string msg) = 0;
    virtual RequestPtr CreateInviteFriends_allRequest(dInviteFriends clbk, std::string msg) = 0;
    virtual RequestPtr CreatePrepareRewardVideoRequest(dPrepareRewardVideo clbk) = 0;
    virtual RequestPtr CreateShowRewardVideoRequest(dShowRewardVideo clbk) = 0;
    virtual RequestPtr CreateShowInterstitial(dShowInterstitial clbk) = 0;
    virtual RequestPtr CreateIsHaveUserInfoPermissionRequest(dUserPermission clbk) = 0;
    virtual RequestPtr CreateTryToGetUserInfoPermissionRequest(dUserPermission clbk) = 0;
    virtual RequestPtr CreateIsHaveLikePermissionRequest(dUserPermission clbk) = 0;
    virtual RequestPtr CreateTryToGetLikePermissionRequest(dUserPermission clbk) = 0;
    virtual RequestPtr CreateFeedRequest(dFeed clbk, FeedPost post) = 0;
    // The two networks' payments differ in what they send, hence one function for each. `tag` has
    // no counterpart in the OK calls, which report 0.
    virtual RequestPtr CreatePayRequest_FB(dPay clbk, std::string purchaseUrl, int tag);
    virtual RequestPtr CreatePayRequest_OK(dPay clbk, std::string name, std::string description, std::string code,
                                           int price_ok);
    virtual RequestPtr CreatePaySubscribeRequest_OK(dPay clbk, std::string code, int price_ok);
    virtual RequestPtr CreateGameRequest(dGameRequest clbk, std::string msg, IdList ids, std::string actionType,
                                         std::string objectId) = 0;
    virtual RequestPtr CreateIsHavePublishActionsPermissionRequest(dUserPermission clbk) = 0;
    virtual RequestPtr CreateTryToGetPublishActionsPermissionRequest(dUserPermission clbk) = 0;
    virtual RequestPtr CreateShadowFeedRequest(dFeed clbk, FeedPost post) = 0;
    // The token is the handle for `OnUsersInvited_del`; in the OK factory one token stands for two
    // registrations.
    virtual int OnUsersInvited_add(dOnInvited onInvited) = 0;
    virtual void OnUsersInvited_del(int token) = 0;
    virtual void ClearGameRequests() {}
};

}  // namespace ottra::social
