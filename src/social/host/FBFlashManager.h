#pragma once

#include <memory>
#include <string>

#include "social/host/IFBCommandsFactory.h"

namespace ottra::social {

/// The social operations as requests to the hosting page, built by one network's factory. Every operation but the
/// handshake waits for it: before, it warns and never calls back. The waiting requests and the chain are the
/// process's, since the page answers whoever asked.
class FBFlashManager final : public ISocial, public IFbManager_for_FBTryToInit {
public:
    FBFlashManager(std::unique_ptr<IFBCommandsFactory> commandsFactory, bool isChainRequests);

    /// Every answer of the page comes here.
    static void CallFromFlash(int operationId, const std::string& response);
    /// Gives the request its operation id and sends it, or queues it behind one of its type. The page answers
    /// whoever asked, so a request may also come from a factory that no manager holds, such as a page follower's.
    static void InsertRequestInContainerAndRun(RequestPtr request);

    void SetInit(bool isInit) override { m_IsInit = isInit; }

    bool IsInit() const override { return m_IsInit; }
    void TryToInit(dIsSocialInit clbk) override;
    void GetMyInfo(dGetMyInfo clbk) override;
    void GetMyInfoSmallAvatar(dGetPicture clbk) override;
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
    void PrepareRewardVideo(dPrepareRewardVideo clbk) override;
    void ShowRewardVideo(dShowRewardVideo clbk) override;
    void ShowInterstitial(dShowInterstitial clbk) override;
    void IsHaveUserInfoPermission(dUserPermission clbk) override;
    void TryToGetUserInfoPermission(dUserPermission clbk) override;
    void IsHaveLikePermission(dUserPermission clbk) override;
    void TryToGetLikePermission(dUserPermission clbk) override;
    void IsHavePublishActionsPermission(dUserPermission clbk) override;
    void TryToGetPublishActionsPermission(dUserPermission clbk) override;
    void ShadowFeed(dFeed clbk, FeedPost post) override;
    void Feed(dFeed clbk, FeedPost post) override;
    void Pay_FB(dPay clbk, std::string purchaseUrl, int tag) override;
    void Pay_OK(dPay clbk, std::string name, std::string description, std::string code, int price_ok) override;
    void Pay_OK_Subscribe(dPay clbk, std::string code, int price_ok) override;
    void GameRequest(dGameRequest clbk, std::string msg, IdList ids, std::string actionType,
                     std::string objectId) override;
    void ClearGameRequests() override { m_CommandsFactory->ClearGameRequests(); }
    int OnTakeUserPermission_add(Action onTakeUserPermission) override;
    void OnTakeUserPermission_del(int token) override { m_OnTakeUserPermission->Remove(token); }
    int OnUsersInvited_add(dOnInvited onInvited) override;
    void OnUsersInvited_del(int token) override { m_CommandsFactory->OnUsersInvited_del(token); }

private:
    /// False, after a warning naming the operation, until the handshake has succeeded.
    bool CheckInit(std::string_view operation) const;
    /// The caller's callback, then the manager's own check whether the permission arrived.
    dUserPermission WithPermissionHook(dUserPermission clbk);

    std::shared_ptr<CallbackList<>> m_OnTakeUserPermission = std::make_shared<CallbackList<>>();
    bool m_IsInit = false;
    std::unique_ptr<IFBCommandsFactory> m_CommandsFactory;

    inline static SocialRequestContainer m_FBRequestContainer;
    inline static std::unique_ptr<IFBRequestsChain> m_RequestsChain;
};

/// The process's social layer, made on first use: the stub inside the development editor, else the OK page's.
class Social {
public:
    static std::shared_ptr<ISocial> GetInst();

private:
    static std::shared_ptr<ISocial> CreateInst();

    inline static std::shared_ptr<ISocial> _inst;
};

}  // namespace ottra::social
