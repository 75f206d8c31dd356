/*
 * Turns each social operation into a request to the hosting page and brings the answer back to its
 * caller. An operation checks that the layer is initialised, has the commands factory build a
 * request around the callback, and passes it to the container, which gives it an id, and then to
 * the chain. `CallFromFlash` finds the request again by that id and hands it the response.
 * `TryToInit` has to succeed before the other requests are let through. `Social`, at the end,
 * creates the shared instance, either this manager or the editor's fake.
 */
#include "social/host/FBFlashManager.h"

#include "base/Assert.h"
#include "core/CheatsDefine.h"
#include "social/host/FBFake.h"
#include "social/host/OKRequests.h"

namespace ottra::social {
namespace {

/// Asks whether the player let the game see their friends, asks for it when not, and then invites everyone.
class InviteFriendsWithPermission final : public std::enable_shared_from_this<InviteFriendsWithPermission> {
public:
    InviteFriendsWithPermission(dInviteFriends clbk, std::string msg, ISocial& social)
        : _clbk(std::move(clbk)), _msg(std::move(msg)), _social(social) {}

    void Start() {
        // The callbacks own this object through `self`. Nothing else holds it once `Start` has
        // returned, so without the capture it would be gone before the page answers.
        _social.IsHaveUserInfoPermission([self = shared_from_this()](bool isHavePermission, bool /*isError*/) {
            if (isHavePermission) {
                self->InviteAll();
                return;
            }
            // An error in the question is treated like a missing permission: the player is asked.
            self->_social.TryToGetUserInfoPermission([self](bool isGiven, bool /*isError*/) {
                if (isGiven) {
                    self->InviteAll();
                } else if (self->_clbk) {
                    // A refusal ends the flow here, and the caller learns that nobody was invited.
                    self->_clbk(false);
                }
            });
        });
    }

private:
    // The false matters: with true, `InviteFriends_all` would create another of these objects and
    // ask about the permission all over again.
    void InviteAll() { _social.InviteFriends_all(_clbk, _msg, false); }

    dInviteFriends _clbk;
    std::string _msg;
    // A plain reference, so the social layer must outlive the questions still open.
    ISocial& _social;
};

}  // namespace

FBFlashManager::FBFlashManager(std::unique_ptr<IFBCommandsFactory> commandsFactory, bool isChainRequests)
    : m_CommandsFactory(std::move(commandsFactory)) {
    // The chain is ready before the bridge to the page is set up, and
    // `InsertRequestInContainerAndRun` relies on it being there.
    m_RequestsChain = std::make_unique<FBRequestsChain>(isChainRequests);
    m_CommandsFactory->InitJavaScriptBridge();
}

void FBFlashManager::CallFromFlash(int operationId, const std::string& response) {
    // The local pointer keeps the request alive while it handles its response. An id the container
    // does not know trips the assertion, with the response as its message.
    if (const RequestPtr request = m_FBRequestContainer.GetOperationById(operationId)) {
        request->TakeResponse(response);
    } else {
        Assert::Check(false, response);
    }
    if (m_RequestsChain) {
        // Told after the response has been taken, and for an unknown id as well. A request pushed
        // from inside `TakeResponse` therefore reaches the chain while the current one is not yet
        // marked complete.
        m_RequestsChain->RequestComplete(operationId);
    }
}

bool FBFlashManager::CheckInit(std::string_view operation) const {
    // When this is false the operation is skipped and its callback is dropped without being run,
    // so a caller that waits for an answer must initialise first.
    return Assert::Check(m_IsInit, "FBFlashManager." + std::string(operation));
}

void FBFlashManager::InsertRequestInContainerAndRun(RequestPtr request) {
    // A null request from the factory is passed over: it gets no id, and no answer will come for
    // it.
    if (!request) {
        return;
    }
    // Inserted first, because the id given here goes along with the request and is what
    // `CallFromFlash` looks up when the answer arrives.
    const int operationId = m_FBRequestContainer.InsertNewOperation(request);
    m_RequestsChain->Push(std::move(request), operationId);
}

dUserPermission FBFlashManager::WithPermissionHook(dUserPermission clbk) {
    // The listeners are captured through their own pointer and not through `this`. The caller's
    // callback runs first and may be empty; the listeners follow only for a permission held
    // without an error.
    return [clbk = std::move(clbk), listeners = m_OnTakeUserPermission](bool isHavePermission, bool isError) {
        if (clbk) {
            clbk(isHavePermission, isError);
        }
        if (isHavePermission && !isError) {
            listeners->Raise();
        }
    };
}

void FBFlashManager::TryToInit(dIsSocialInit clbk) {
    // Not guarded by `CheckInit`, since this is the request that brings initialisation about. The
    // manager passes itself along for the request to work on.
    InsertRequestInContainerAndRun(m_CommandsFactory->CreateTryToInitRequest(std::move(clbk), *this));
}

void FBFlashManager::GetMyInfo(dGetMyInfo clbk) {
    // The pattern for most operations below: check first, then move the arguments into a new
    // request and run it. The callback belongs to the request from then on.
    if (CheckInit("GetMyInfo")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateGetMyInfoRequest(std::move(clbk)));
    }
}

void FBFlashManager::GetMyInfoSmallAvatar(dGetPicture clbk) {
    if (CheckInit("GetMyInfoSmallAvatar")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateGetMyInfoSmallAvatarRequest(std::move(clbk)));
    }
}

void FBFlashManager::GetFriendsInGame(dGetFriendsInfo clbk) {
    if (CheckInit("GetFriendsInGame")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateGetFriendsInGameRequest(std::move(clbk)));
    }
}

void FBFlashManager::GetFriendsInGameSmallAvatars(dFriendsSmallAvatars clbk) {
    if (CheckInit("GetFriendsInGameSmallAvatars")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateGetFriendsInGameSmallAvatarsRequest(std::move(clbk)));
    }
}

void FBFlashManager::GetFriendsNotInGame(dGetFriendsInfo clbk) {
    if (CheckInit("GetFriendsNotInGame")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateGetFriendsNotInGameRequest(std::move(clbk)));
    }
}

void FBFlashManager::GetNext(std::string next, dGetNext clbk) {
    if (CheckInit("GetNext")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateGetNextRequest(std::move(next), std::move(clbk)));
    }
}

void FBFlashManager::GetFriendsInGame_OK(IdList ids, dGetFriendsInfo clbk) {
    if (CheckInit("GetFriendsInGame_OK")) {
        // The `_OK` calls differ from their namesakes in that the caller supplies the ids to look
        // up.
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateGetFriendsInGameRequest_OK(std::move(ids), std::move(clbk)));
    }
}

void FBFlashManager::GetFriendsInGameSmallAvatars_OK(IdList ids, dFriendsSmallAvatars clbk) {
    if (CheckInit("GetFriendsIngameSmallAvatars_OK")) {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateGetFriendsInGameSmallAvatarsRequest_OK(std::move(ids), std::move(clbk)));
    }
}

void FBFlashManager::GetFriendsNotInGame_OK(IdList ids, dGetFriendsInfo clbk) {
    if (CheckInit("GetFriendsNotInGame_OK")) {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateGetFriendsNotInGameRequest_OK(std::move(ids), std::move(clbk)));
    }
}

void FBFlashManager::InviteFriend(dInviteFriend clbk, std::string id, std::string msg) {
    if (CheckInit("InviteFriend")) {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateInviteFriendRequest(std::move(clbk), std::move(id), std::move(msg)));
    }
}

void FBFlashManager::InviteFriends(dInviteFriends clbk, IdList ids, std::string msg) {
    if (CheckInit("InviteFriends")) {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateInviteFriendsRequest(std::move(clbk), std::move(ids), std::move(msg)));
    }
}

void FBFlashManager::InviteFriends_all(dInviteFriends clbk, std::string msg, bool takeFriendsPermission) {
    if (!CheckInit("InviteFriends_all")) {
        return;
    }
    if (takeFriendsPermission) {
        // The temporary pointer may go at once, as the object keeps itself alive through its
        // callbacks. It comes back to this method with the flag false, and so takes the other
        // branch once the permission is held.
        std::make_shared<InviteFriendsWithPermission>(std::move(clbk), std::move(msg), *this)->Start();
    } else {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateInviteFriends_allRequest(std::move(clbk), std::move(msg)));
    }
}

void FBFlashManager::PrepareRewardVideo(dPrepareRewardVideo clbk) {
    if (CheckInit("PrepareRewardVideo")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreatePrepareRewardVideoRequest(std::move(clbk)));
    }
}

void FBFlashManager::ShowRewardVideo(dShowRewardVideo clbk) {
    if (CheckInit("ShowRewardVideo")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateShowRewardVideoRequest(std::move(clbk)));
    }
}

void FBFlashManager::ShowInterstitial(dShowInterstitial clbk) {
    if (CheckInit("ShowInterstitial")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateShowInterstitial(std::move(clbk)));
    }
}

void FBFlashManager::IsHaveUserInfoPermission(dUserPermission clbk) {
    if (CheckInit("IsHaveUserInfoPermission")) {
        // Hooked as well as the request below it: finding the permission already held tells the
        // listeners just as a fresh grant does, so they can hear it repeatedly.
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateIsHaveUserInfoPermissionRequest(WithPermissionHook(std::move(clbk))));
    }
}

void FBFlashManager::TryToGetUserInfoPermission(dUserPermission clbk) {
    if (CheckInit("TryToGetUserInfoPermission")) {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateTryToGetUserInfoPermissionRequest(WithPermissionHook(std::move(clbk))));
    }
}

void FBFlashManager::IsHaveLikePermission(dUserPermission clbk) {
    if (CheckInit("IsHaveLikePermission")) {
        // The like and publish permissions go without the hook, because the listeners are
        // concerned with the user-info permission alone.
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateIsHaveLikePermissionRequest(std::move(clbk)));
    }
}

void FBFlashManager::TryToGetLikePermission(dUserPermission clbk) {
    if (CheckInit("TryToGetLikePermission")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateTryToGetLikePermissionRequest(std::move(clbk)));
    }
}

void FBFlashManager::IsHavePublishActionsPermission(dUserPermission clbk) {
    if (CheckInit("IsHavePublickActionsPermission")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateIsHavePublishActionsPermissionRequest(std::move(clbk)));
    }
}

void FBFlashManager::TryToGetPublishActionsPermission(dUserPermission clbk) {
    if (CheckInit("TryToGetPublishActionsPermission")) {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreateTryToGetPublishActionsPermissionRequest(std::move(clbk)));
    }
}

void FBFlashManager::ShadowFeed(dFeed clbk, FeedPost post) {
    if (CheckInit("ShadowFeed")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateShadowFeedRequest(std::move(clbk), std::move(post)));
    }
}

void FBFlashManager::Feed(dFeed clbk, FeedPost post) {
    if (CheckInit("Feed")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateFeedRequest(std::move(clbk), std::move(post)));
    }
}

void FBFlashManager::Pay_FB(dPay clbk, std::string purchaseUrl, int tag) {
    if (CheckInit("Pay_FB")) {
        // `tag` travels with the request, letting a caller tell one payment from another. The
        // `_OK` payments below carry a product code and a price in its place.
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreatePayRequest_FB(std::move(clbk), std::move(purchaseUrl), tag));
    }
}

void FBFlashManager::Pay_OK(dPay clbk, std::string name, std::string description, std::string code, int price_ok) {
    if (CheckInit("Pay_OK")) {
        InsertRequestInContainerAndRun(m_CommandsFactory->CreatePayRequest_OK(
            std::move(clbk), std::move(name), std::move(description), std::move(code), price_ok));
    }
}

void FBFlashManager::Pay_OK_Subscribe(dPay clbk, std::string code, int price_ok) {
    if (CheckInit("Pay_OK_Subscribe")) {
        InsertRequestInContainerAndRun(
            m_CommandsFactory->CreatePaySubscribeRequest_OK(std::move(clbk), std::move(code), price_ok));
    }
}

void FBFlashManager::GameRequest(dGameRequest clbk, std::string msg, IdList ids, std::string actionType,
                                 std::string objectId) {
    if (CheckInit("GameRequest")) {
        // The callback comes first and the target ids third, as in this method's own parameters;
        // the strings around them share a type, so a swap would still compile.
        InsertRequestInContainerAndRun(m_CommandsFactory->CreateGameRequest(
            std::move(clbk), std::move(msg), std::move(ids), std::move(actionType), std::move(objectId)));
    }
}

int FBFlashManager::OnTakeUserPermission_add(Action onTakeUserPermission) {
    // Kept in this manager, in the list that `WithPermissionHook` raises. The returned number
    // identifies the listener for removal.
    return m_OnTakeUserPermission->Add(std::move(onTakeUserPermission));
}

int FBFlashManager::OnUsersInvited_add(dOnInvited onInvited) {
    // Kept by the factory and not here, unlike the permission listeners above.
    return m_CommandsFactory->OnUsersInvited_add(std::move(onInvited));
}

std::shared_ptr<ISocial> Social::GetInst() {
    // Created at the first call and shared from then on, so that holders such as `SocialFriends`
    // use the same layer and the same state.
    if (!_inst) {
        _inst = CreateInst();
    }
    return _inst;
}

std::shared_ptr<ISocial> Social::CreateInst() {
    // Decided at compile time: an editor build answers from made-up data, and other builds talk to
    // the page.
    if constexpr (CheatsDefine::EDITOR_MODE) {
        return std::make_shared<FBFake>();
    }
    // The true goes to the constructor's `isChainRequests` and from there to the requests chain.
    return std::make_shared<FBFlashManager>(std::make_unique<OKCommandsFactory>(), true);
}

}  // namespace ottra::social
