#pragma once

#include "social/host/IFBCommandsFactory.h"

namespace ottra::social {

/// The requests of an OK canvas page. What the page does not offer answers at once, before the operation returns.
/// Friend lists come in two steps: the ids, then their details in batches of at most `BATCH_SIZE`.
class OKCommandsFactory final : public IFBCommandsFactory {
public:
    static constexpr std::size_t BATCH_SIZE = 90;

    RequestPtr CreateTryToInitRequest(dIsSocialInit clbk, IFbManager_for_FBTryToInit& fbManager) override;
    RequestPtr CreateGetMyInfoRequest(dGetMyInfo clbk) override;
    RequestPtr CreateGetMyInfoSmallAvatarRequest(dGetPicture clbk) override;
    RequestPtr CreateGetFriendsInGameRequest(dGetFriendsInfo clbk) override;
    RequestPtr CreateGetFriendsInGameSmallAvatarsRequest(dFriendsSmallAvatars clbk) override;
    RequestPtr CreateGetFriendsNotInGameRequest(dGetFriendsInfo clbk) override;
    RequestPtr CreateGetFriendsInGameRequest_OK(IdList ids, dGetFriendsInfo clbk) override;
    RequestPtr CreateGetFriendsInGameSmallAvatarsRequest_OK(IdList ids, dFriendsSmallAvatars clbk) override;
    RequestPtr CreateGetFriendsNotInGameRequest_OK(IdList ids, dGetFriendsInfo clbk) override;
    RequestPtr CreateGetNextRequest(std::string next, dGetNext clbk) override;
    RequestPtr CreateInviteFriendRequest(dInviteFriend clbk, std::string id, std::string msg) override;
    RequestPtr CreateInviteFriendsRequest(dInviteFriends clbk, IdList ids, std::string msg) override;
    RequestPtr CreateInviteFriends_allRequest(dInviteFriends clbk, std::string msg) override;
    RequestPtr CreatePrepareRewardVideoRequest(dPrepareRewardVideo clbk) override;
    RequestPtr CreateShowRewardVideoRequest(dShowRewardVideo clbk) override;
    RequestPtr CreateShowInterstitial(dShowInterstitial clbk) override;
    RequestPtr CreateIsHaveUserInfoPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateTryToGetUserInfoPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateIsHaveLikePermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateTryToGetLikePermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateFeedRequest(dFeed clbk, FeedPost post) override;
    RequestPtr CreatePayRequest_OK(dPay clbk, std::string name, std::string description, std::string code,
                                   int price_ok) override;
    RequestPtr CreatePaySubscribeRequest_OK(dPay clbk, std::string code, int price_ok) override;
    RequestPtr CreateGameRequest(dGameRequest clbk, std::string msg, IdList ids, std::string actionType,
                                 std::string objectId) override;
    RequestPtr CreateIsHavePublishActionsPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateTryToGetPublishActionsPermissionRequest(dUserPermission clbk) override;
    RequestPtr CreateShadowFeedRequest(dFeed clbk, FeedPost post) override;
    int OnUsersInvited_add(dOnInvited onInvited) override;
    void OnUsersInvited_del(int token) override;
};

/// The OK page cannot tell whether the player joined the game's group: answers "no" at once. No operation of the
/// social layer asks it.
RequestPtr OKGetIsUserInGameGroup_request(dIsUserInGroup clbk);

}  // namespace ottra::social
