/*
 * Builds the requests for the OK network: each pairs a call to a function of the page with a
 * translation of its textual reply into the callback's arguments. Most are a few lines around
 * `Make`, with helpers for the shapes that recur: "ok" or not, invitations, payments and
 * permissions. Friend lists are the exception, since the page names friends first and describes
 * them by batch; `TwoPhaseFriends` sends those further requests through `Social` and answers when
 * the last is in. Handlers for invited friends live in lists shared by the whole program, not in a
 * factory.
 */
#include "social/host/OKRequests.h"

#include <nlohmann/json.hpp>

#include "base/Assert.h"
#include "base/Text.h"
#include "social/host/FBFlashManager.h"
#include "social/host/JSMegaBridge.h"

namespace ottra::social {
namespace {

/// The ids that the two invite-many requests report, each class its own list.
CallbackList<const IdList&> s_onInvitedAll;
CallbackList<const IdList&> s_onInvitedSome;
// Token given to the caller, mapped to its registrations in the "all" list and the "some" list, in
// that order.
std::map<int, std::pair<int, int>> s_invitedTokens;
int s_lastInvitedToken = 0;

// Names the third argument of `PageCall` where it is true: for invitations, shown adverts, feed
// posts, payments and game requests.
constexpr bool FULL_SCREEN_OFF = true;

// Success is the exact text "ok"; an empty reply or any other text counts as failure. The adverts
// pass `isSkippable` as true.
template <class Callback>
RequestPtr ItIsOk(std::string type, std::function<void(int)> send, Callback clbk, bool isSkippable = false) {
    return Make({std::move(type), isSkippable, std::move(send), [clbk = std::move(clbk)](const std::string& answer) {
                     if (clbk) {
                         clbk(answer == "ok");
                     }
                 }});
}

// The larger picture is used here; the small ones come from "pic50x50" in requests of their own.
FriendInfoPtr FriendFrom(const Json& element) {
    return std::make_shared<FBFriendInfo>(TextMember(element, "uid"), TextMember(element, "first_name"),
                                          TextMember(element, "last_name"), TextMember(element, "pic128x128"));
}

/// A batch's answer: absent when it is no array; an empty answer is an empty array.
std::optional<Json> BatchArray(const std::string& answer) {
    // Checked before parsing, because an empty text isn't valid JSON and would otherwise count as
    // an error rather than as no friends.
    if (answer.empty()) {
        return Json::array();
    }
    std::optional<Json> json = ParseJson(answer);
    // Valid JSON of another shape, such as {"a":1}, is refused as well, so callers can loop over
    // the result as a list.
    if (!json || !json->is_array()) {
        return std::nullopt;
    }
    return json;
}

// Asks for the details of the given friends in one call. The ids travel as a single text joined
// with ", ", so 7 and 8 go as "7, 8", and the operation id follows them.
RequestPtr FriendsBatch(std::string type, std::string function, IdList ids, dGetFriendsInfo clbk) {
    return Make({std::move(type), false, PageCall(std::move(function), {Join(ids, ", ")}, false, eIdPlace::ID_LAST),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     if (!clbk) {
                         return;
                     }
                     const std::optional<Json> list = BatchArray(answer);
                     FriendList friends;
                     for (const Json& element : list.value_or(Json::array())) {
                         friends.push_back(FriendFrom(element));
                     }
                     // An unusable answer gives an empty list together with `isError`, not an
                     // absent one, so the flag is what tells it from having no friends.
                     clbk(std::move(friends), !list.has_value());
                 }});
}

/// The two-step friend lists: ids first, then the details in batches, one after the other.
template <class Result>
class TwoPhaseFriends final : public FBRequestBase, public std::enable_shared_from_this<TwoPhaseFriends<Result>> {
public:
    using Callback = std::function<void(std::optional<Result>, bool)>;
    // `IN_GAME` and `SMALL_AVATARS` ask the page for the same ids; what sets them apart is
    // `Result`, which picks the batch call.
    enum class eKind { IN_GAME, SMALL_AVATARS, NOT_IN_GAME };

    TwoPhaseFriends(std::string type, eKind kind, Callback clbk)
        : _type(std::move(type)), _kind(kind), m_Clbk(std::move(clbk)) {}

    const std::string& GetRequestType() const override { return _type; }
    bool IsNeedToSkipInsteadCollectInRequestsChain() const override { return false; }
    // Nothing to undo: this request declares itself not skippable just above.
    void SkipRequest() override {}
    void SendRequest(int operationId) override {
        JSMegaBridge::ExternalCall(
            _kind == eKind::NOT_IN_GAME ? "OKFlashBridge_GetFriendsNotInGameIds" : "OKFlashBridge_GetFriendsInGameIds",
            {operationId});
    }

    // Takes the ids and starts the batches. The ids arrive in two shapes: {"uids":["1","2"]} for
    // friends in the game, and a bare ["1","2"] for those outside it.
    void TakeResponse(const std::string& response) override {
        // Without a callback nobody would get the result, so no batch is sent.
        if (!m_Clbk) {
            return;
        }
        // Starts from nothing, so that a further answer to the same request wouldn't be added to
        // the earlier one.
        m_Ids.clear();
        m_Result = {};
        const std::optional<Json> json = ParseJson(response);
        const Json* ids = nullptr;
        if (_kind == eKind::NOT_IN_GAME) {
            ids = json && json->is_array() ? &*json : nullptr;
            if (ids == nullptr) {
                m_Clbk(Result{}, true);
                return;
            }
        } else {
            if (!json || !json->is_object()) {
                m_Clbk(Result{}, true);
                return;
            }
            // An object without "uids" leaves `ids` null and ends as an empty list without an
            // error, unlike an answer that isn't an object.
            ids = FindMember(*json, "uids");
        }
        if (ids != nullptr && ids->is_array()) {
            for (const Json& id : *ids) {
                m_Ids.push_back(id.is_string() ? id.get<std::string>() : std::string());
            }
        }
        // Answers here because the callback otherwise runs from `AfterBatch`, which needs a batch
        // to have been sent.
        if (m_Ids.empty()) {
            m_Clbk(Result{}, false);
            return;
        }
        NextBatch();
    }

private:
    // Takes up to `BATCH_SIZE` ids off the front of `m_Ids` and asks for their details. If the
    // size were 2, five ids would go out as 2, 2 and 1. There must be at least one id left, which
    // both callers check.
    void NextBatch() {
        const auto end =
            m_Ids.begin() + static_cast<std::ptrdiff_t>(std::min(m_Ids.size(), OKCommandsFactory::BATCH_SIZE));
        // Copied before the erase, which removes these ids and invalidates `end`.
        IdList batch(m_Ids.begin(), end);
        m_Ids.erase(m_Ids.begin(), end);
        // The batch's callback holds this pointer, so the request stays alive until the answer
        // comes even if everyone else has let go of it. It works only for an object owned by a
        // `shared_ptr`, which is why the factory uses `make_shared`.
        auto self = this->shared_from_this();
        // Decided at compile time, since the two kinds of result are filled from different calls
        // and only the matching branch would compile.
        if constexpr (std::is_same_v<Result, AvatarMap>) {
            Social::GetInst()->GetFriendsInGameSmallAvatars_OK(std::move(batch),
                                                               [self](std::optional<AvatarMap> avatars, bool isError) {
                                                                   if (!isError && avatars) {
                                                                       for (auto& [id, url] : *avatars) {
                                                                           // An id that appears in two batches keeps the later
                                                                           // picture.
                                                                           self->m_Result[id] = url;
                                                                       }
                                                                   }
                                                                   // Reached after a failed batch too: its pictures are
                                                                   // left out, and the remaining batches still go out.
                                                                   self->AfterBatch();
                                                               });
        } else {
            Social::GetInst()->GetFriendsInGame_OK(
                std::move(batch), [self](std::optional<FriendList> friends, bool isError) {
                    if (!isError && friends) {
                        // Batches are sent one at a time, so appending keeps the friends in the
                        // order in which they were answered.
                        self->m_Result.insert(self->m_Result.end(), friends->begin(), friends->end());
                    }
                    self->AfterBatch();
                });
        }
    }

    // Either sends the next batch or ends the chain. As the next one starts only from here, two
    // batches of one request are never under way together. The final callback reports no error
    // even if some batches failed; their friends are just absent.
    void AfterBatch() {
        if (m_Ids.empty()) {
            m_Clbk(m_Result, false);
        } else {
            NextBatch();
        }
    }

    std::string _type;
    eKind _kind;
    Callback m_Clbk;
    // The ids not yet asked for; empty means that the batch now under way is the last.
    IdList m_Ids;
    Result m_Result;
};

/// "cancel" invites nobody, and so does an empty answer; anything else is the invited ids.
RequestPtr Invite(std::string type, std::function<void(int)> send, dInviteFriends clbk,
                  const CallbackList<const IdList&>& onInvited) {
    // The reply handler and the skip handler share this one callback, so that emptying it in one
    // is seen by the other. The reply handler keeps `onInvited` by reference, which holds because
    // both lists passed in are statics of this file.
    const auto held = std::make_shared<dInviteFriends>(std::move(clbk));
    return Make({std::move(type), true, std::move(send),
                 [held, &onInvited](const std::string& answer) {
                     if (answer == "cancel" || answer.empty()) {
                         if (*held) {
                             (*held)(false);
                         }
                         return;
                     }
                     // Handlers hear the ids before the caller hears of success. The reply "5,7"
                     // raises a list of "5" and "7".
                     onInvited.Raise(Split(answer, ","));
                     if (*held) {
                         (*held)(true);
                     }
                 },
                 [held] {
                     // The shared callback is emptied before it is called, so a second skip, or a
                     // reply that comes after the skip, finds nothing to call.
                     if (const dInviteFriends clbk = std::exchange(*held, nullptr)) {
                         clbk(false);
                     }
                 }});
}

// Reports the permission as held, whatever the answer's text. Checking and asking share this, so
// on this network they differ only in the request's type.
RequestPtr Permission(std::string type, dUserPermission clbk) {
    return Make({std::move(type), false, AnswerItself, [clbk = std::move(clbk)](const std::string&) {
                     if (clbk) {
                         clbk(true, false);
                     }
                 }});
}

// Only "ok" completes a payment; a cancelled or empty reply is a failure. `IN_PROCESS` is never
// reported here, and the tag is 0 because these payments carry none.
RequestPtr Pay(std::string type, std::function<void(int)> send, dPay clbk) {
    return Make({std::move(type), false, std::move(send), [clbk = std::move(clbk)](const std::string& answer) {
                     if (clbk) {
                         clbk(answer == "ok" ? ePay::COMPLETE : ePay::FAIL, 0);
                     }
                 }});
}

}  // namespace

RequestPtr OKCommandsFactory::CreateTryToInitRequest(dIsSocialInit clbk, IFbManager_for_FBTryToInit& fbManager) {
    return Make({"OKTryToInit_request", false, PageCall("OKFlashBridge_TryToInit", {}),
                 [clbk = std::move(clbk), &fbManager](const std::string& answer) {
                     if (clbk) {
                         const bool isInit = answer == "true";
                         // Set before the callback runs, so that code called from it already finds
                         // the manager's new state.
                         fbManager.SetInit(isInit);
                         clbk(isInit);
                     }
                 }});
}

RequestPtr OKCommandsFactory::CreateGetMyInfoRequest(dGetMyInfo clbk) {
    return Make({"OKGetMyInfo_request", false, PageCall("OKFlashBridge_GetMyInfo", {}),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     if (!clbk) {
                         return;
                     }
                     const std::optional<Json> json = ParseJson(answer);
                     if (!json || !json->is_object()) {
                         // The null record goes with `isError`, as `dGetMyInfo` promises.
                         clbk(nullptr, true);
                         return;
                     }
                     // The page's reply isn't read for the last four values: the email is left
                     // empty, a credit card is assumed, and " OK" with a coefficient of 1 leaves
                     // prices unconverted.
                     clbk(std::make_shared<FBMyInfo>(TextMember(*json, "uid"), TextMember(*json, "first_name"),
                                                     TextMember(*json, "last_name"), TextMember(*json, "gender"),
                                                     TextMember(*json, "locale"), TextMember(*json, "pic128x128"), "",
                                                     true, " OK", 1.0f),
                          false);
                 }});
}

RequestPtr OKCommandsFactory::CreateGetMyInfoSmallAvatarRequest(dGetPicture clbk) {
    return Make({"OKGetMyInfoSmallAvatar_request", false, PageCall("OKFlashBridge_GetMyInfoSmallAvatar", {}),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     if (clbk) {
                         const std::optional<Json> json = ParseJson(answer);
                         // `dGetPicture` has no error flag, so an answer that can't be parsed
                         // becomes an empty address.
                         clbk(json ? TextMember(*json, "pic50x50") : std::string());
                     }
                 }});
}

// The callback gets the whole list at once, after the last batch; see `TwoPhaseFriends` for the
// steps.
RequestPtr OKCommandsFactory::CreateGetFriendsInGameRequest(dGetFriendsInfo clbk) {
    using Request = TwoPhaseFriends<FriendList>;
    return std::make_shared<Request>("OKGetFriendsInGame_request", Request::eKind::IN_GAME, std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateGetFriendsInGameSmallAvatarsRequest(dFriendsSmallAvatars clbk) {
    using Request = TwoPhaseFriends<AvatarMap>;
    return std::make_shared<Request>("OKGetFriendsInGameSmallAvatars_request", Request::eKind::SMALL_AVATARS,
                                     std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateGetFriendsNotInGameRequest(dGetFriendsInfo clbk) {
    using Request = TwoPhaseFriends<FriendList>;
    return std::make_shared<Request>("OKGetFriendsNotInGame_request", Request::eKind::NOT_IN_GAME, std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateGetFriendsInGameRequest_OK(IdList ids, dGetFriendsInfo clbk) {
    return FriendsBatch("OKGetFriendsInGameBatch_request", "OKFlashBridge_GetFriendsInGame", std::move(ids),
                        std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateGetFriendsNotInGameRequest_OK(IdList ids, dGetFriendsInfo clbk) {
    return FriendsBatch("OKGetFriendsNotInGameBatch_request", "OKFlashBridge_GetFriendsNotInGame", std::move(ids),
                        std::move(clbk));
}

// Like `FriendsBatch`, but gathers a map from friend id to small picture. A bad answer likewise
// gives an empty map with `isError` set.
RequestPtr OKCommandsFactory::CreateGetFriendsInGameSmallAvatarsRequest_OK(IdList ids, dFriendsSmallAvatars clbk) {
    return Make({"OKGetFriendsInGameSmallAvatarsBatch_request", false,
                 PageCall("OKFlashBridge_GetFriendsInGameSmallAvatars", {Join(ids, ", ")}, false, eIdPlace::ID_LAST),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     if (!clbk) {
                         return;
                     }
                     const std::optional<Json> list = BatchArray(answer);
                     AvatarMap avatars;
                     for (const Json& element : list.value_or(Json::array())) {
                         // If an id is listed twice, the later entry wins.
                         avatars[TextMember(element, "uid")] = TextMember(element, "pic50x50");
                     }
                     clbk(std::move(avatars), !list.has_value());
                 }});
}

// Friend lists here are continued by batches of ids, not by page links, so a call fails the check.
// Should the program go on, the request still answers, with an empty text, and its caller isn't
// left waiting.
RequestPtr OKCommandsFactory::CreateGetNextRequest(std::string /*next*/, dGetNext clbk) {
    Assert::Check(false, "OKGetNext_request");
    return Make({"OKGetNext_request", false, AnswerItself, [clbk = std::move(clbk)](const std::string&) {
                     if (clbk) {
                         clbk("");
                     }
                 }});
}

// A free function, as the factory interface has no such operation. It answers "not in the group"
// without looking at any reply.
RequestPtr OKGetIsUserInGameGroup_request(dIsUserInGroup clbk) {
    return Make({"OKGetIsUserInGameGroup_request", false, AnswerItself, [clbk = std::move(clbk)](const std::string&) {
                     if (clbk) {
                         clbk(false);
                     }
                 }});
}

// Reports that the friend was not invited. `id` is copied into the handler because the callback
// must name the friend it is about.
RequestPtr OKCommandsFactory::CreateInviteFriendRequest(dInviteFriend clbk, std::string id, std::string /*msg*/) {
    return Make({"OKInviteFriend_request", false, AnswerItself, [clbk = std::move(clbk), id](const std::string&) {
                     if (clbk) {
                         clbk(id, false);
                     }
                 }});
}

// The separators differ by direction: ids go out joined with ";", as in "5;7", while the reply
// lists the invited ones with ",".
RequestPtr OKCommandsFactory::CreateInviteFriendsRequest(dInviteFriends clbk, IdList ids, std::string msg) {
    return Invite("OKInviteFriends_some_request",
                  PageCall("OKFlashBridge_InviteSomeFriends", {std::move(msg), Join(ids, ";")}, FULL_SCREEN_OFF),
                  std::move(clbk), s_onInvitedSome);
}

// Sends no ids, and reports to its own list of handlers; `OnUsersInvited_add` joins both lists
// under one token.
RequestPtr OKCommandsFactory::CreateInviteFriends_allRequest(dInviteFriends clbk, std::string msg) {
    return Invite("OKInviteFriends_request", PageCall("OKFlashBridge_InviteFriends", {std::move(msg)}, FULL_SCREEN_OFF),
                  std::move(clbk), s_onInvitedAll);
}

// The only one of the three advert requests without `FULL_SCREEN_OFF`.
RequestPtr OKCommandsFactory::CreatePrepareRewardVideoRequest(dPrepareRewardVideo clbk) {
    return ItIsOk("OKPrepareRewardVideo_request", PageCall("OKFlashBridge_PrepareRewardVideo", {}), std::move(clbk),
                  true);
}

RequestPtr OKCommandsFactory::CreateShowRewardVideoRequest(dShowRewardVideo clbk) {
    return ItIsOk("OKShowReawardVideo_request", PageCall("OKFlashBridge_ShowRewardVideo", {}, FULL_SCREEN_OFF),
                  std::move(clbk), true);
}

RequestPtr OKCommandsFactory::CreateShowInterstitial(dShowInterstitial clbk) {
    return ItIsOk("OKShowInterstitial_request", PageCall("OKFlashBridge_ShowInterstitial", {}, FULL_SCREEN_OFF),
                  std::move(clbk), true);
}

RequestPtr OKCommandsFactory::CreateIsHaveUserInfoPermissionRequest(dUserPermission clbk) {
    return Permission("OKIsHaveUserInfoPermission_request", std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateTryToGetUserInfoPermissionRequest(dUserPermission clbk) {
    return Permission("OKTryToGetUserInfoPermission_request", std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateIsHaveLikePermissionRequest(dUserPermission clbk) {
    return Permission("OKIsHaveLikePermission_request", std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateTryToGetLikePermissionRequest(dUserPermission clbk) {
    return Permission("OKTryToGetLikePermission_request", std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateIsHavePublishActionsPermissionRequest(dUserPermission clbk) {
    return Permission("OKIsHavePublishActionsPermission_request", std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateTryToGetPublishActionsPermissionRequest(dUserPermission clbk) {
    return Permission("OKTryToGetPublickActionsPermission_request", std::move(clbk));
}

RequestPtr OKCommandsFactory::CreateFeedRequest(dFeed clbk, FeedPost post) {
    // The page takes no link.
    return Make(
        {"OKFeed_request", false,
         PageCall("OKFlashBridge_Feed", {post.name, post.caption, post.description, post.picture}, FULL_SCREEN_OFF),
         [clbk = std::move(clbk)](const std::string& answer) {
             if (clbk) {
                 // A refusal and a failure look the same here: anything but "ok" means not posted,
                 // and the error flag stays false.
                 clbk(answer == "ok", false);
             }
         }});
}

// Posts exactly as an ordinary feed request does, and so also carries the type "OKFeed_request".
RequestPtr OKCommandsFactory::CreateShadowFeedRequest(dFeed clbk, FeedPost post) {
    return CreateFeedRequest(std::move(clbk), std::move(post));
}

RequestPtr OKCommandsFactory::CreatePayRequest_OK(dPay clbk, std::string name, std::string description,
                                                  std::string code, int price_ok) {
    // The page function takes its arguments by position, so this order must stay: name,
    // description, code, price.
    return Pay("OKPay_request",
               PageCall("OKFlashBridge_Pay", {std::move(name), std::move(description), std::move(code), price_ok},
                        FULL_SCREEN_OFF),
               std::move(clbk));
}

// Only the code and the price are sent, without a name or description; the reply is read as for a
// single purchase.
RequestPtr OKCommandsFactory::CreatePaySubscribeRequest_OK(dPay clbk, std::string code, int price_ok) {
    return Pay("OKPaySubscribe_request",
               PageCall("OKFlashBridge_PaySubscribe", {std::move(code), price_ok}, FULL_SCREEN_OFF), std::move(clbk));
}

// The action type and object id are dropped, since the page's call has no place for them. Unlike
// the invitations, it puts the operation id last.
RequestPtr OKCommandsFactory::CreateGameRequest(dGameRequest clbk, std::string msg, IdList ids,
                                                std::string /*actionType*/, std::string /*objectId*/) {
    // Shared between reply and skip as in `Invite`: a skip answers false and empties it, so a
    // later reply calls nothing.
    const auto held = std::make_shared<dGameRequest>(std::move(clbk));
    return Make(
        {"OKGameRequest", true,
         PageCall("OKFlashBridge_GameRequest", {std::move(msg), Join(ids, ";")}, FULL_SCREEN_OFF, eIdPlace::ID_LAST),
         [held](const std::string& answer) {
             if (*held) {
                 (*held)(answer == "ok");
             }
         },
         [held] {
             if (const dGameRequest clbk = std::exchange(*held, nullptr)) {
                 clbk(false);
             }
         }});
}

int OKCommandsFactory::OnUsersInvited_add(dOnInvited onInvited) {
    // Apart, because the order in which a call's arguments are worked out is open: the copy must come first.
    const int all = s_onInvitedAll.Add(onInvited);
    const int some = s_onInvitedSome.Add(std::move(onInvited));
    // The counter goes up before use, so the first token is 1 and 0 is never given out.
    s_invitedTokens.emplace(++s_lastInvitedToken, std::pair(all, some));
    return s_lastInvitedToken;
}

void OKCommandsFactory::OnUsersInvited_del(int token) {
    // An unknown token, or one already removed, changes nothing.
    if (const auto found = s_invitedTokens.find(token); found != s_invitedTokens.end()) {
        // Both registrations must go together; one left behind would go on calling the handler
        // with no token left to remove it.
        s_onInvitedAll.Remove(found->second.first);
        s_onInvitedSome.Remove(found->second.second);
        s_invitedTokens.erase(found);
    }
}

}  // namespace ottra::social
