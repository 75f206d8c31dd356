/*
 * Turns each Facebook operation into a request made of a type name, a call to a page function, and
 * a handler that converts the page's text answer into the caller's callback. Handlers that read
 * JSON call GetError first, because it also fills the parsed value they use afterwards. A friend
 * list may span several pages: the first answer can start a follower object, which asks for the
 * rest through FBFlashManager's shared request container before the callback runs. Successful
 * invitations also raise process-wide subscriber lists, kept under one token per subscriber.
 * Clearing game requests and logging events call the page directly, with no request and no answer.
 */
#include "social/host/FBRequests.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/Assert.h"
#include "base/Log.h"
#include "base/Text.h"
#include "core/QMCore.h"
#include "engine/scene/Instantiate.h"
#include "engine/schema/Schema.h"
#include "social/friends/SocialFriends.h"
#include "social/host/FBFlashManager.h"

namespace ottra::social {
namespace {

// Names the third argument of PageCall. Invitations, permission prompts, Feed, Pay and GameRequest
// pass it; the permission checks and ShadowFeed pass false instead.
constexpr bool FULL_SCREEN_OFF = true;
/// The loading scene's second root, which outlives restarts and scene loads.
constexpr int PROCESS_ROOT_ID = 2;

/// The process's subscribers to each invite request class.
CallbackList<const IdList&> s_onInvitedOne;
CallbackList<const IdList&> s_onInvitedSome;
CallbackList<const IdList&> s_onInvitedAll;
// One subscriber's tokens in the three invite lists, kept together so that a single public token
// can undo all three subscriptions.
struct InvitedTokens {
    int one;
    int some;
    int all;
};
// Maps the token handed out by OnUsersInvited_add to the three list tokens behind it.
std::map<int, InvitedTokens> s_invitedTokens;
// Raised before each use, so the first public token is 1, and removing a subscriber does not free
// its number for another.
int s_lastInvitedToken = 0;

/// A member's text, following a path of objects; empty where it is missing or no text.
std::string TextAt(const Json& json, std::initializer_list<std::string_view> path) {
    const Json* node = &json;
    // Walks all keys but the last, which is read as text below. For "picture", "data", "url" it
    // steps into picture, then data, and reads url there. The path needs at least one key, since
    // the loop looks one past the current one.
    for (auto key = path.begin(); key + 1 != path.end(); ++key) {
        node = FindMember(*node, *key);
        if (node == nullptr) {
            return {};
        }
    }
    return TextMember(*node, *(path.end() - 1));
}

std::string PictureOf(const Json& json) {
    return TextAt(json, {"picture", "data", "url"});
}

/// Missing, empty, "{}" or an error: nobody was invited.
bool IsInviteFailed(const std::string& answer, std::optional<Json>& json) {
    // GetError comes last, so a false result means that json holds the parsed answer, and the
    // invitation of everyone dereferences it on that ground. After an empty answer or "{}" json is
    // left unfilled, so callers must return without reading it.
    return answer.empty() || answer == "{}" || FBRequestBase::GetError(&answer, json).has_value();
}

/// "null" in any case, or empty, is no answer.
bool IsNoAnswer(const std::string& answer) {
    return answer.empty() || ToLower(answer) == "null";
}

/// Gathers a friend list and its later pages, then answers once.
template <class Result>
RequestPtr FriendPages(std::string type, std::string function, std::function<void(std::optional<Result>, bool)> clbk) {
    // Result selects what the caller receives: the friends themselves, or a map from id to picture
    // built from the same list. Without a callback the answer is dropped at once and no later
    // pages are requested.
    return Make({std::move(type), false, PageCall(std::move(function), {}), [clbk](const std::string& answer) {
                     if (!clbk) {
                         return;
                     }
                     std::string next;
                     FriendList friends;
                     // Only a bad first page is reported as an error. Once this page has parsed, a
                     // later page that fails just ends the gathering, and the caller gets the
                     // friends collected so far with the error flag false.
                     if (!FBAdditionalFriends::ParseAnswer(&answer, next, friends)) {
                         clbk(std::nullopt, true);
                         return;
                     }
                     // Holds its own copy of the callback, because the follower may call it long
                     // after this handler has returned.
                     const auto finish = [clbk](const FriendList& all) {
                         if constexpr (std::is_same_v<Result, AvatarMap>) {
                             AvatarMap avatars;
                             for (const FriendInfoPtr& info : all) {
                                 // Keyed by id, so if the same friend appears on two pages the
                                 // picture from the later one stays.
                                 avatars[info->GetId()] = info->GetPicture();
                             }
                             clbk(std::move(avatars), false);
                         } else {
                             clbk(all, false);
                         }
                     };
                     if (next.empty()) {
                         finish(friends);
                         return;
                     }
                     // The first page is captured by value, as the local list is gone when the
                     // follower completes. Its friends go in front of the later ones: 25 here and
                     // 10 from the follower give one list of 35, in page order.
                     FBAdditionalFriends::Create_w(next, [friends, finish](const FriendList& later) {
                         FriendList all = friends;
                         all.insert(all.end(), later.begin(), later.end());
                         finish(all);
                     });
                 }});
}

RequestPtr Permission(std::string type, std::string function, bool isFullScreenOff, std::string permission,
                      dUserPermission clbk) {
    // The callback gets two flags, granted and error: true, false when the permission is granted;
    // false, false when the answer is valid but does not grant it; false, true when the answer is
    // an error or has no data array.
    return Make({std::move(type), false, PageCall(std::move(function), {}, isFullScreenOff),
                 [clbk = std::move(clbk), permission = std::move(permission)](const std::string& answer) {
                     std::optional<Json> json;
                     if (FBRequestBase::GetError(&answer, json)) {
                         clbk(false, true);
                         return;
                     }
                     const Json* data = FindMember(*json, "data");
                     if (data == nullptr || !data->is_array()) {
                         Assert::Check(false, answer);
                         clbk(false, true);
                         return;
                     }
                     for (const Json& entry : *data) {
                         // Both the name and the status must match, so an entry listed with a
                         // status such as "declined" does not count. Only the page's side is
                         // lowered, so the permission passed in must already be in lower case.
                         if (entry.is_object() && ToLower(TextMember(entry, "permission")) == permission &&
                             ToLower(TextMember(entry, "status")) == "granted") {
                             clbk(true, false);
                             return;
                         }
                     }
                     clbk(false, false);
                 }});
}

RequestPtr FeedRequest(std::string type, std::string function, bool isFullScreenOff, dFeed clbk, FeedPost post) {
    // Feed and ShadowFeed share this handler and differ in type name, page function and
    // full-screen flag. The five post fields go to the page in the order link, name, caption,
    // description, picture.
    return Make({std::move(type), false,
                 PageCall(std::move(function), {post.link, post.name, post.caption, post.description, post.picture},
                          isFullScreenOff),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     std::optional<Json> json;
                     // Tested before GetError so that an empty or "null" answer reports false,
                     // false: not posted, yet no error. An error gives false, true, and anything
                     // else counts as posted.
                     if (IsNoAnswer(answer)) {
                         clbk(false, false);
                     } else if (FBRequestBase::GetError(&answer, json)) {
                         clbk(false, true);
                     } else {
                         clbk(true, false);
                     }
                 }});
}

ePay PayStateOf(const std::string& answer) {
    std::optional<Json> json;
    if (IsNoAnswer(answer) || FBRequestBase::GetError(&answer, json)) {
        return ePay::FAIL;
    }
    // A missing status fails quietly, while a status that is present but unknown also trips the
    // assert further down.
    if (FindMember(*json, "status") == nullptr) {
        return ePay::FAIL;
    }
    // Compared exactly, without lowering the case: "initiated" gives IN_PROCESS, but "Initiated"
    // would reach the assert and count as FAIL.
    const std::string status = TextMember(*json, "status");
    if (status == "completed") {
        return ePay::COMPLETE;
    }
    if (status == "failed") {
        return ePay::FAIL;
    }
    if (status == "initiated") {
        return ePay::IN_PROCESS;
    }
    Assert::Check(false, "FB Pay. Unknown status: " + status);
    return ePay::FAIL;
}

/// The ids of the friends outside the game whom an invitation of everyone offers, as a JSON list.
std::string InviteCandidates() {
    const FriendList& friends = SocialFriends::GetInst().GetFriendsNotInGame_fromCash();
    Json ids = Json::array();
    // Stops at the end of the cache or at MAX_INVITE_IDS, whichever comes first, so the cache's
    // order decides who is offered when there are more friends. An empty cache gives "[]".
    for (std::size_t i = 0; i < friends.size() && i < FBCommandsFactory::MAX_INVITE_IDS; ++i) {
        ids.push_back(friends[i]->GetId());
    }
    // Written as JSON, so that a quote inside an id cannot end it early.
    return WriteJson(ids);
}

}  // namespace

RequestPtr FBCommandsFactory::CreateTryToInitRequest(dIsSocialInit clbk, IFbManager_for_FBTryToInit& fbManager) {
    // The handler keeps a reference to the manager, which must therefore still exist when the page
    // answers.
    return Make({"FBTryToInit_request", false, PageCall("FBFlashBridge_TryToInit", {}),
                 [clbk = std::move(clbk), &fbManager](const std::string& answer) {
                     // The answer is searched, not parsed: "True" or "true" anywhere in it means
                     // success, and an empty answer means failure.
                     const bool isInit = Contains(ToLower(answer), "true");
                     // Set before the callback runs, so that the callback can already start
                     // operations that require the handshake.
                     fbManager.SetInit(isInit);
                     if (clbk) {
                         clbk(isInit);
                     }
                 }});
}

RequestPtr FBCommandsFactory::CreateGetMyInfoRequest(dGetMyInfo clbk) {
    return Make({"FBGetMyInfo_request", false, PageCall("FBFlashBridge_GetMyInfo", {}),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     std::optional<Json> json;
                     if (FBRequestBase::GetError(&answer, json)) {
                         clbk(nullptr, true);
                         return;
                     }
                     const Json* promo = FindMember(*json, "is_eligible_promo");
                     // A missing or non-numeric member counts as 0. Since the constructor is given
                     // eligible != 1, only an exact 1 turns that argument false.
                     const int eligible = promo != nullptr && promo->is_number() ? promo->get<int>() : 0;
                     const Json* currency = FindMember(*json, "currency");
                     // The currency object is optional. Without it, or without a numeric rate, the
                     // coefficient falls back to 1.0.
                     const Json* coefficient =
                         currency != nullptr ? FindMember(*currency, "usd_exchange_inverse") : nullptr;
                     // The name and the coefficient fall back separately: an empty name becomes
                     // "USD" even when a coefficient was sent.
                     const std::string currencyName = TextAt(*json, {"currency", "user_currency"});
                     clbk(std::make_shared<FBMyInfo>(
                              TextMember(*json, "id"), TextMember(*json, "first_name"), TextMember(*json, "last_name"),
                              TextMember(*json, "gender"), TextMember(*json, "locale"), PictureOf(*json),
                              TextMember(*json, "email"), eligible != 1, currencyName.empty() ? "USD" : currencyName,
                              coefficient != nullptr && coefficient->is_number() ? coefficient->get<float>() : 1.0f),
                          false);
                 }});
}

RequestPtr FBCommandsFactory::CreateGetMyInfoSmallAvatarRequest(dGetPicture clbk) {
    return Make({"FBGetMyInfoSmallAvatar_request", false, PageCall("FBFlashBridge_GetMyInfoSmallAvatar", {}),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     if (clbk) {
                         std::optional<Json> json;
                         // This callback has no error flag, so an error and a missing picture both
                         // arrive as an empty string.
                         clbk(FBRequestBase::GetError(&answer, json) ? std::string() : PictureOf(*json));
                     }
                 }});
}

RequestPtr FBCommandsFactory::CreateGetFriendsInGameRequest(dGetFriendsInfo clbk) {
    return FriendPages<FriendList>("FBGetFriendsInGame_request", "FBFlashBridge_GetFriendsInGame", std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateGetFriendsInGameSmallAvatarsRequest(dFriendsSmallAvatars clbk) {
    // Uses the same paging as the full lists; the AvatarMap argument makes FriendPages reduce the
    // gathered friends to id and picture.
    return FriendPages<AvatarMap>("FBGetFriendsInGameSmallAvatars_request",
                                  "FBFlashBridge_GetFriendsInGameSmallAvatars", std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateGetFriendsNotInGameRequest(dGetFriendsInfo clbk) {
    return FriendPages<FriendList>("FBGetFriendsNotInGame_request", "FBFlashBridge_GetFriendsNotInGame",
                                   std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateGetNextRequest(std::string next, dGetNext clbk) {
    // The answer is passed on as raw text, errors included. The follower parses it with
    // ParseAnswer, as FriendPages does with a first page.
    return Make({"FBGetNext_request", false,
                 PageCall("FBFlashBridge_GetNext", {std::move(next)}, false, eIdPlace::ID_LAST),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     if (clbk) {
                         clbk(answer);
                     }
                 }});
}

RequestPtr FBCommandsFactory::CreateInviteFriendRequest(dInviteFriend clbk, std::string id, std::string msg) {
    // The id is copied into the call, not moved, because the handler captured after it needs the
    // same id for the subscribers and the callback.
    return Make({"FBInviteFriend_request", false,
                 PageCall("FBFlashBridge_InviteFriend", {id, std::move(msg)}, FULL_SCREEN_OFF),
                 [clbk = std::move(clbk), id](const std::string& answer) {
                     std::optional<Json> json;
                     if (IsInviteFailed(answer, json)) {
                         clbk(id, false);
                         return;
                     }
                     // Subscribers are told before the caller, and only when the invitation
                     // succeeded.
                     s_onInvitedOne.Raise({id});
                     clbk(id, true);
                 }});
}

RequestPtr FBCommandsFactory::CreateInviteFriendsRequest(dInviteFriends clbk, IdList ids, std::string msg) {
    // Calls the same page function as a single invitation, with the ids joined by commas: 11 and
    // 12 go out as "11,12". The separate type name distinguishes the two requests.
    return Make({"FBInviteFriends_some_request", false,
                 PageCall("FBFlashBridge_InviteFriend", {Join(ids, ","), std::move(msg)}, FULL_SCREEN_OFF),
                 [clbk = std::move(clbk), ids](const std::string& answer) {
                     std::optional<Json> json;
                     if (IsInviteFailed(answer, json)) {
                         clbk(false);
                         return;
                     }
                     // Reports the ids that were asked for; the answer is checked for failure but
                     // not searched for who was invited.
                     s_onInvitedSome.Raise(ids);
                     clbk(true);
                 }});
}

RequestPtr FBCommandsFactory::CreateInviteFriends_allRequest(dInviteFriends clbk, std::string msg) {
    // A function of its own, not a ready PageCall, because the arguments must be built at the
    // moment of sending. It then forwards the operation id it was given.
    const auto send = [msg = std::move(msg)](int operationId) {
        // The candidates are read when it goes out, from the cache as it then stands.
        PageCall("FBFlashBridge_InviteFriends_selectWidthIds", {InviteCandidates(), msg}, FULL_SCREEN_OFF)(operationId);
    };
    return Make({"FBInviteFriends_request", false, send, [clbk = std::move(clbk)](const std::string& answer) {
                     std::optional<Json> json;
                     if (IsInviteFailed(answer, json)) {
                         if (clbk) {
                             clbk(false);
                         }
                         return;
                     }
                     IdList invited;
                     const Json* to = FindMember(*json, "to");
                     // Without a "to" array the loop runs over an empty one, so the invitation
                     // still succeeds, with no ids to report. The conditional yields a temporary
                     // copy, which the range-based for keeps alive until the loop ends.
                     for (const Json& element : to != nullptr && to->is_array() ? *to : Json::array()) {
                         // A string id goes without its quotes, as the other invitations give them.
                         invited.push_back(element.is_string() ? element.get<std::string>() : WriteJson(element));
                     }
                     // Raised whether or not the caller gave a callback, so subscribers do not
                     // depend on one.
                     s_onInvitedAll.Raise(invited);
                     if (clbk) {
                         clbk(true);
                     }
                 }});
}

// Throws before any request exists, so the callback is not called; the same holds for the next two
// operations.
RequestPtr FBCommandsFactory::CreatePrepareRewardVideoRequest(dPrepareRewardVideo /*clbk*/) {
    throw std::logic_error("The page offers no reward video");
}

RequestPtr FBCommandsFactory::CreateShowRewardVideoRequest(dShowRewardVideo /*clbk*/) {
    throw std::logic_error("The page offers no reward video");
}

RequestPtr FBCommandsFactory::CreateShowInterstitial(dShowInterstitial /*clbk*/) {
    throw std::logic_error("The page offers no interstitial");
}

RequestPtr FBCommandsFactory::CreateIsHaveUserInfoPermissionRequest(dUserPermission clbk) {
    return Permission("FBIsHaveUserInfoPermission_request", "FBFlashBridge_IsHaveUserInfoPermission", false,
                      "user_friends", std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateTryToGetUserInfoPermissionRequest(dUserPermission clbk) {
    return Permission("FBTryToGetUserInfoPermission_request", "FBFlashBridge_TryToGetUserInfoPermission",
                      FULL_SCREEN_OFF, "user_friends", std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateIsHaveLikePermissionRequest(dUserPermission clbk) {
    // The three permission checks call the same page function, whose answer lists permissions, and
    // differ in the name they look for. The type name stays separate for each.
    return Permission("FBIsHaveLikePermission_request", "FBFlashBridge_IsHaveUserInfoPermission", false, "user_likes",
                      std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateTryToGetLikePermissionRequest(dUserPermission clbk) {
    return Permission("FBTryToGetLikePermission_request", "FBFlashBridge_TryToGetLikePermission", FULL_SCREEN_OFF,
                      "user_likes", std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateIsHavePublishActionsPermissionRequest(dUserPermission clbk) {
    return Permission("FBIsHavePublishActionsPermission_request", "FBFlashBridge_IsHaveUserInfoPermission", false,
                      "publish_actions", std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateTryToGetPublishActionsPermissionRequest(dUserPermission clbk) {
    return Permission("FBTryToGetPublickActionsPermission_request", "FBFlashBridge_TryToGetPublicActionPermission",
                      FULL_SCREEN_OFF, "publish_actions", std::move(clbk));
}

RequestPtr FBCommandsFactory::CreateFeedRequest(dFeed clbk, FeedPost post) {
    return FeedRequest("FBFeed_request", "FBFlashBridge_Feed", FULL_SCREEN_OFF, std::move(clbk), std::move(post));
}

RequestPtr FBCommandsFactory::CreateShadowFeedRequest(dFeed clbk, FeedPost post) {
    return FeedRequest("FBShadowFeed_request", "FBFlashBridge_ShadowFeed", false, std::move(clbk), std::move(post));
}

RequestPtr FBCommandsFactory::CreatePayRequest_FB(dPay clbk, std::string purchaseUrl, int tag) {
    // The tag is not sent to the page. It is held by the handler and returned unchanged, so the
    // caller can tell which purchase the state belongs to.
    return Make({"FBPay_request", false, PageCall("FBFlashBridge_Pay", {std::move(purchaseUrl)}, FULL_SCREEN_OFF),
                 [clbk = std::move(clbk), tag](const std::string& answer) { clbk(PayStateOf(answer), tag); }});
}

RequestPtr FBCommandsFactory::CreateGameRequest(dGameRequest clbk, std::string msg, IdList ids, std::string actionType,
                                                std::string objectId) {
    // The ids are joined with a comma and a space here, so 11 and 12 go out as "11, 12", unlike in
    // the invitations.
    return Make({"FBGameRequest", false,
                 PageCall("FBFlashBridge_GameRequest",
                          {std::move(msg), Join(ids, ", "), std::move(actionType), std::move(objectId)},
                          FULL_SCREEN_OFF, eIdPlace::ID_LAST),
                 [clbk = std::move(clbk)](const std::string& answer) {
                     std::optional<Json> json;
                     // One flag covers all outcomes: an empty answer, "null" and an error each
                     // give false. GetError is reached only when there is an answer to look at.
                     clbk(!IsNoAnswer(answer) && !FBRequestBase::GetError(&answer, json));
                 }});
}

int FBCommandsFactory::OnUsersInvited_add(dOnInvited onInvited) {
    // The same callback is added to all three lists, so a subscriber hears of single, selected and
    // general invitations through one subscription.
    s_invitedTokens.emplace(
        ++s_lastInvitedToken,
        InvitedTokens{s_onInvitedOne.Add(onInvited), s_onInvitedSome.Add(onInvited), s_onInvitedAll.Add(onInvited)});
    return s_lastInvitedToken;
}

void FBCommandsFactory::OnUsersInvited_del(int token) {
    // An unknown token is ignored. The entry is erased after its three removals, so a second call
    // with the same token does nothing.
    if (const auto found = s_invitedTokens.find(token); found != s_invitedTokens.end()) {
        s_onInvitedOne.Remove(found->second.one);
        s_onInvitedSome.Remove(found->second.some);
        s_onInvitedAll.Remove(found->second.all);
        s_invitedTokens.erase(found);
    }
}

void FBCommandsFactory::ClearGameRequests() {
    JSMegaBridge::ExternalCall("FBFlashBridge_ClearGameRequests");
}

void FBAdditionalFriends::Describe(Schema<FBAdditionalFriends>& /*schema*/) {}

bool FBAdditionalFriends::ParseAnswer(const std::string* text, std::string& nextLink, FriendList& friends) {
    // Both outputs are cleared before the text is read, so a failed parse leaves no friends and no
    // link from an earlier page. The text must therefore not be the same string as nextLink.
    friends.clear();
    nextLink.clear();
    std::optional<Json> json;
    if (text == nullptr || text->empty() || FBRequestBase::GetError(text, json)) {
        return false;
    }
    const Json* data = FindMember(*json, "data");
    if (data == nullptr || !data->is_array()) {
        return false;
    }
    // Members missing from an entry become empty strings; the friend is still added, so the count
    // matches the page's data array.
    for (const Json& element : *data) {
        friends.push_back(std::make_shared<FBFriendInfo>(TextMember(element, "id"), TextMember(element, "first_name"),
                                                         TextMember(element, "last_name"), PictureOf(element)));
    }
    // Without a paging link this stays empty, which both callers take as the last page.
    nextLink = TextAt(*json, {"paging", "next"});
    return true;
}

Ref<FBAdditionalFriends> FBAdditionalFriends::Create_w(std::string nextFriendsUrl, dOnComplete onComplete) {
    // The follower is attached to the process root so that a scene change does not end it between
    // two pages. If there is no such root, it is created without a parent.
    const Ref<QMCore> processRoot = QMCore::GetInstance(PROCESS_ROOT_ID);
    const Ref<FBAdditionalFriends> follower =
        Instantiate<FBAdditionalFriends>("_FBAdditionalFriends", processRoot ? &processRoot->Object() : nullptr);
    follower->Init(std::move(nextFriendsUrl), std::move(onComplete));
    return follower;
}

void FBAdditionalFriends::Init(std::string nextFriendsUrl, dOnComplete onComplete) {
    // Both fields are set before the routine starts, as Follow reads the link for its first
    // request.
    m_NextFriendsUrl = std::move(nextFriendsUrl);
    m_OnComplete = std::move(onComplete);
    StartRoutine(Follow());
}

Routine FBAdditionalFriends::Follow() {
    for (;;) {
        // A fresh holder for each page, so that has_value tells whether this page has answered. It
        // is shared with the callback, which captures nothing else and can therefore still write
        // to it if the follower has been destroyed meanwhile.
        const auto answer = std::make_shared<std::optional<std::string>>();
        // Asked of the Facebook page itself: the process's layer may be another network's, which has no pages.
        FBFlashManager::InsertRequestInContainerAndRun(FBCommandsFactory().CreateGetNextRequest(
            m_NextFriendsUrl, [answer](const std::string& text) { *answer = text; }));
        // An empty answer also ends the wait, since the holder then has a value; ParseAnswer
        // rejects it. There is no time limit, so without an answer the routine stays here.
        co_await Until{[answer] { return answer->has_value(); }};
        FriendList page;
        // Also replaces the link with the next page's, which drives the loop. If the first link
        // answers with 25 friends and another link, and that one with 10 and none, two rounds run
        // and m_Friends ends with 35.
        if (!ParseAnswer(&**answer, m_NextFriendsUrl, page)) {
            break;
        }
        m_Friends.insert(m_Friends.end(), page.begin(), page.end());
        if (m_NextFriendsUrl.empty()) {
            break;
        }
    }
    // Reached after the last page and after a failed one alike, so the callback runs once with
    // whatever was gathered, possibly nothing.
    if (m_OnComplete) {
        m_OnComplete(m_Friends);
    }
    // The follower serves a single list and removes its own object, after the callback has
    // finished with m_Friends.
    Object().Destroy();
}

FBEventLog& FBEventLog::GetInst() {
    // Created on the first call and shared by later ones; the language guarantees a single
    // initialization even when threads race for it.
    static FBEventLog instance;
    return instance;
}

std::string FBEventLog::ConvertDictToString(const Params* dict) {
    // A null dictionary gives the same empty text as one without entries. Otherwise level 3 and
    // mode easy become pairs such as "level=3&mode=easy", in the dictionary's own order.
    if (dict == nullptr) {
        return {};
    }
    std::vector<std::string> pairs;
    for (const auto& [key, value] : *dict) {
        pairs.push_back(key + "=" + value);
    }
    return Join(pairs, "&");
}

void FBEventLogJSBridge::EventLog(const std::string& name, const std::string& strParams) {
    // Sent without an operation id or handler, so the caller gets no word on whether the event was
    // logged.
    JSMegaBridge::ExternalCall("FBFlashBridge_LogEvent", {name, strParams});
}

}  // namespace ottra::social
