/*
 * The vocabulary that the game and its social networks share: records of the player and friends,
 * callback types, and the interface through which the game asks for things. A call on `ISocial`
 * carries a callback, and the answer arrives there as a record, a list or a pair of flags. Friends
 * are handed round as shared pointers to const, while the player's record stays changeable,
 * because its small picture is filled in after the rest. Operations ending in `_FB` or `_OK`
 * belong to one network.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ottra::social {

/// How a payment through the page ended.
enum class ePay { COMPLETE, FAIL, IN_PROCESS };

/// The player as the social network knows them.
class ISocialMyInfo {
public:
    virtual ~ISocialMyInfo() = default;

    // The texts come back as references into the record, so a caller that needs one for longer
    // than the record lives must copy it.
    virtual const std::string& GetId() const = 0;
    virtual const std::string& GetFirstName() const = 0;
    virtual const std::string& GetLastName() const = 0;
    virtual const std::string& GetGender() const = 0;
    virtual const std::string& GetLocale() const = 0;
    /// Addresses of the pictures; empty when unknown.
    virtual const std::string& GetPicture() const = 0;
    // Empty until the separate request has answered and the picture has been set, so a reader must
    // cope with an empty text.
    virtual const std::string& GetPictureSmall() const = 0;
    virtual const std::string& GetEmail() const = 0;
    virtual bool IsHasCreditCard() const = 0;
    // Not always a currency code: OK gives " OK", with the leading space, and a coefficient of 1.
    virtual const std::string& GetCurrency() const = 0;
    /// US dollars times this give the player's currency.
    virtual float GetUSDMulCurrencyCoef() const = 0;
};

/// Every network's answer to "who am I". The small picture comes from a request of its own, later.
class FBMyInfo final : public ISocialMyInfo {
public:
    FBMyInfo(std::string id, std::string firstName, std::string lastName, std::string gender, std::string locale,
             std::string picture, std::string email, bool isHasCreditCard, std::string currency,
             float usdMulCurrencyCoef);

    // The one change a record allows after construction. `MyInfoPtr` points to a non-const
    // `FBMyInfo` for this reason, and each holder of the same pointer sees the new picture.
    void SetPictureSmall(std::string pictureSmall) { m_PictureSmall = std::move(pictureSmall); }

    const std::string& GetId() const override { return m_Id; }
    const std::string& GetFirstName() const override { return m_FirstName; }
    const std::string& GetLastName() const override { return m_LastName; }
    const std::string& GetGender() const override { return m_Gender; }
    const std::string& GetLocale() const override { return m_Locale; }
    const std::string& GetPicture() const override { return m_Picture; }
    const std::string& GetPictureSmall() const override { return m_PictureSmall; }
    const std::string& GetEmail() const override { return m_Email; }
    bool IsHasCreditCard() const override { return m_IsHasCreditCard; }
    const std::string& GetCurrency() const override { return m_Currency; }
    float GetUSDMulCurrencyCoef() const override { return m_USDMulCurrencyCoef; }

private:
    std::string m_Id;
    std::string m_FirstName;
    std::string m_LastName;
    std::string m_Gender;
    std::string m_Locale;
    std::string m_Picture;
    std::string m_PictureSmall;
    std::string m_Email;
    // This flag and the coefficient below have no initialisers; they rely on the constructor, the
    // only way to make a record from scratch, to set them.
    bool m_IsHasCreditCard;
    std::string m_Currency;
    float m_USDMulCurrencyCoef;
};

// A friend as the game reads them. `FriendInfoPtr` points to const, so several lists can share one
// friend without one holder changing it for another.
class ISocialFriendInfo {
public:
    virtual ~ISocialFriendInfo() = default;

    virtual const std::string& GetId() const = 0;
    virtual const std::string& GetFirstName() const = 0;
    virtual const std::string& GetLastName() const = 0;
    /// The picture's address.
    virtual const std::string& GetPicture() const = 0;
};

// A plain record without setters. The OK requests build it too, from their own field names, so the
// prefix doesn't tell which network a friend came from.
class FBFriendInfo final : public ISocialFriendInfo {
public:
    FBFriendInfo(std::string id, std::string firstName, std::string lastName, std::string picture)
        : m_Id(std::move(id)),
          m_FirstName(std::move(firstName)),
          m_LastName(std::move(lastName)),
          m_Picture(std::move(picture)) {}

    const std::string& GetId() const override { return m_Id; }
    const std::string& GetFirstName() const override { return m_FirstName; }
    const std::string& GetLastName() const override { return m_LastName; }
    const std::string& GetPicture() const override { return m_Picture; }

private:
    std::string m_Id;
    std::string m_FirstName;
    std::string m_LastName;
    std::string m_Picture;
};

using MyInfoPtr = std::shared_ptr<FBMyInfo>;
using FriendInfoPtr = std::shared_ptr<const ISocialFriendInfo>;
using FriendList = std::vector<FriendInfoPtr>;
/// Friend id to the address of a small picture.
using AvatarMap = std::map<std::string, std::string>;
using IdList = std::vector<std::string>;

using dIsSocialInit = std::function<void(bool isInit)>;
/// `myInfo` is null when `isError`.
using dGetMyInfo = std::function<void(MyInfoPtr myInfo, bool isError)>;
using dGetPicture = std::function<void(const std::string& picture)>;
/// Absent only on some errors; read `isError` first.
using dGetFriendsInfo = std::function<void(std::optional<FriendList> friendsInfo, bool isError)>;
using dFriendsSmallAvatars = std::function<void(std::optional<AvatarMap> friendsAvatars, bool isError)>;
using dGetNext = std::function<void(const std::string& answer)>;
using dInviteFriend = std::function<void(const std::string& id, bool isInvited)>;
using dInviteFriends = std::function<void(bool isInvited)>;
using dIsSuccess = std::function<void(bool isSuccess)>;
using dPrepareRewardVideo = dIsSuccess;
using dShowRewardVideo = dIsSuccess;
using dShowInterstitial = dIsSuccess;
using dGameRequest = dIsSuccess;
using dUserPermission = std::function<void(bool isHavePermission, bool isError)>;
using dFeed = std::function<void(bool isFeed, bool isError)>;
using dPay = std::function<void(ePay payState, int tag)>;
using dOnInvited = std::function<void(const IdList& ids)>;
using dIsUserInGroup = std::function<void(bool isInGroup)>;

/// A feed post's texts, in the order the page takes them.
struct FeedPost {
    // The OK page takes the other four texts and not this one.
    std::string link;
    std::string name;
    std::string caption;
    std::string description;
    std::string picture;
};

/// What the social network's page around the game can do. Each callback runs at most once, and later unless the
/// operation answers itself; a page that never answers never calls back.
class ISocial {
public:
    using Action = std::function<void()>;

    virtual ~ISocial() = default;

    virtual bool IsInit() const = 0;
    // The answer goes two ways in the OK request: first to the manager through `SetInit`, then to
    // the callback.
    virtual void TryToInit(dIsSocialInit clbk) = 0;
    virtual void GetMyInfo(dGetMyInfo clbk) = 0;
    virtual void GetMyInfoSmallAvatar(dGetPicture clbk) = 0;
    // On OK this takes one request for the ids and one more for each batch of details, yet the
    // callback runs once, with everything gathered.
    virtual void GetFriendsInGame(dGetFriendsInfo clbk) = 0;
    virtual void GetFriendsInGameSmallAvatars(dFriendsSmallAvatars clbk) = 0;
    virtual void GetFriendsNotInGame(dGetFriendsInfo clbk) = 0;
    // The callback gets the raw answer text, which the caller must parse;
    // `FBAdditionalFriends::ParseAnswer` does so for friend lists.
    virtual void GetNext(std::string next, dGetNext clbk) = 0;
    // The three `_OK` list calls describe friends whose ids are already known. OK's own list
    // requests come back here for each batch, so a change to these calls also affects the plain
    // ones.
    virtual void GetFriendsInGame_OK(IdList ids, dGetFriendsInfo clbk) = 0;
    virtual void GetFriendsInGameSmallAvatars_OK(IdList ids, dFriendsSmallAvatars clbk) = 0;
    virtual void GetFriendsNotInGame_OK(IdList ids, dGetFriendsInfo clbk) = 0;
    // `id` is handed back with the result, which lets one callback serve several invitations.
    virtual void InviteFriend(dInviteFriend clbk, std::string id, std::string msg) = 0;
    virtual void InviteFriends(dInviteFriends clbk, IdList ids, std::string msg) = 0;
    // The factory's counterpart has no `takeFriendsPermission`, so the flag doesn't reach the
    // request itself.
    virtual void InviteFriends_all(dInviteFriends clbk, std::string msg, bool takeFriendsPermission) = 0;
    virtual void PrepareRewardVideo(dPrepareRewardVideo clbk) = 0;
    virtual void ShowRewardVideo(dShowRewardVideo clbk) = 0;
    virtual void ShowInterstitial(dShowInterstitial clbk) = 0;
    // Each permission has a pair of calls, one that checks and one that asks. On OK both answer at
    // once that it is held, without an error.
    virtual void IsHaveUserInfoPermission(dUserPermission clbk) = 0;
    virtual void TryToGetUserInfoPermission(dUserPermission clbk) = 0;
    virtual void IsHaveLikePermission(dUserPermission clbk) = 0;
    virtual void TryToGetLikePermission(dUserPermission clbk) = 0;
    virtual void IsHavePublishActionsPermission(dUserPermission clbk) = 0;
    virtual void TryToGetPublishActionsPermission(dUserPermission clbk) = 0;
    virtual void ShadowFeed(dFeed clbk, FeedPost post) = 0;
    virtual void Feed(dFeed clbk, FeedPost post) = 0;
    virtual void Pay_FB(dPay clbk, std::string purchaseUrl, int tag) = 0;
    // The price is a whole number here and reaches the page as an integer, not as text.
    virtual void Pay_OK(dPay clbk, std::string name, std::string description, std::string code, int price_ok) = 0;
    virtual void Pay_OK_Subscribe(dPay clbk, std::string code, int price_ok) = 0;
    virtual void GameRequest(dGameRequest clbk, std::string msg, IdList ids, std::string actionType,
                             std::string objectId) = 0;
    virtual void ClearGameRequests() = 0;
    /// A handler stays until removed by the token that adding it gave.
    virtual int OnTakeUserPermission_add(Action onTakeUserPermission) = 0;
    virtual void OnTakeUserPermission_del(int token) = 0;
    virtual int OnUsersInvited_add(dOnInvited onInvited) = 0;
    virtual void OnUsersInvited_del(int token) = 0;
};

}  // namespace ottra::social
