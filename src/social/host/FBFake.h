/*
 * Implements the full social interface with almost no state: a permission flag and two listener
 * lists. Fixed answers are given inline, while those that build people or notify listeners are in
 * the source file. Since an answer comes before the call returns, a caller must have stored
 * whatever its callback needs beforehand.
 */
#pragma once

#include "social/host/ISocial.h"
#include "social/host/SocialRequest.h"

namespace ottra::social {

/// The social layer inside the development editor, where no page hosts the game: every operation answers at once,
/// with made-up people and success.
class FBFake final : public ISocial {
public:
    // Large enough to exercise picking from a long list, by turn or at random.
    static constexpr int FRIENDS_NOT_IN_GAME = 1000;

    static std::string GetUdid();
    // Not part of the interface, so it can be reached only through the concrete type.
    void GetIsUserInGameGroup_FB(dIsUserInGroup clbk) { clbk(false); }

    bool IsInit() const override { return true; }
    void TryToInit(dIsSocialInit clbk) override { clbk(true); }
    void GetMyInfo(dGetMyInfo clbk) override;
    // The same text as `TEST_PICTURE` in the source file; change both together to keep the small
    // picture equal to the profile's.
    void GetMyInfoSmallAvatar(dGetPicture clbk) override { clbk("test_picture"); }
    void GetFriendsInGame(dGetFriendsInfo clbk) override;
    void GetFriendsInGameSmallAvatars(dFriendsSmallAvatars clbk) override;
    void GetFriendsNotInGame(dGetFriendsInfo clbk) override;
    void GetNext(std::string next, dGetNext clbk) override;
    void GetFriendsInGame_OK(IdList ids, dGetFriendsInfo clbk) override;
    void GetFriendsInGameSmallAvatars_OK(IdList ids, dFriendsSmallAvatars clbk) override;
    void GetFriendsNotInGame_OK(IdList ids, dGetFriendsInfo clbk) override;
    void InviteFriend(dInviteFriend clbk, std::string id, std::string msg) override;
    void InviteFriends(dInviteFriends clbk, IdList ids, std::string msg) override;
    void InviteFriends_all(dInviteFriends clbk, std::string msg, bool takeFriendsPermission) override;
    // The operations that go through `Succeed` accept an empty callback. Those that call `clbk`
    // directly need a real one, since calling an empty `std::function` throws.
    void PrepareRewardVideo(dPrepareRewardVideo clbk) override { Succeed(clbk); }
    void ShowRewardVideo(dShowRewardVideo clbk) override { Succeed(clbk); }
    void ShowInterstitial(dShowInterstitial clbk) override { Succeed(clbk); }
    void IsHaveUserInfoPermission(dUserPermission clbk) override;
    void TryToGetUserInfoPermission(dUserPermission clbk) override;
    void IsHaveLikePermission(dUserPermission clbk) override { clbk(true, false); }
    void TryToGetLikePermission(dUserPermission clbk) override { clbk(true, false); }
    void IsHavePublishActionsPermission(dUserPermission clbk) override { clbk(true, false); }
    void TryToGetPublishActionsPermission(dUserPermission clbk) override { clbk(true, false); }
    void ShadowFeed(dFeed clbk, FeedPost /*post*/) override { clbk(true, false); }
    void Feed(dFeed clbk, FeedPost /*post*/) override { clbk(true, false); }
    // The caller's tag comes back with the result, so that it can match the payment. The two
    // payments below take no tag and answer with 0.
    void Pay_FB(dPay clbk, std::string /*purchaseUrl*/, int tag) override { clbk(ePay::COMPLETE, tag); }
    void Pay_OK(dPay clbk, std::string, std::string, std::string, int) override { clbk(ePay::COMPLETE, 0); }
    void Pay_OK_Subscribe(dPay clbk, std::string, int) override { clbk(ePay::COMPLETE, 0); }
    void GameRequest(dGameRequest clbk, std::string, IdList, std::string, std::string) override { Succeed(clbk); }
    void ClearGameRequests() override {}
    int OnTakeUserPermission_add(Action onTakeUserPermission) override;
    // `token` is the number returned by the matching add.
    void OnTakeUserPermission_del(int token) override { m_OnTakeUserPermission.Remove(token); }
    int OnUsersInvited_add(dOnInvited onInvited) override { return m_OnInvited.Add(std::move(onInvited)); }
    void OnUsersInvited_del(int token) override { m_OnInvited.Remove(token); }

private:
    // Shared by the operations whose callback takes a single success flag.
    static void Succeed(const dIsSuccess& clbk) {
        if (clbk) {
            clbk(true);
        }
    }

    // Starts true and is only ever set to true, so the permission is held from the first question
    // on.
    bool m_IsHaveUserPermission = true;
    CallbackList<> m_OnTakeUserPermission;
    CallbackList<const IdList&> m_OnInvited;
};

}  // namespace ottra::social
