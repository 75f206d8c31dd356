/*
 * Builds the made-up people and the invitation and permission answers for the editor. Callbacks
 * run inside the call that received them, and the listener lists are raised afterwards, so the
 * direct caller hears before the listeners do.
 */
#include "social/host/FBFake.h"

#include <array>

#include "base/Assert.h"
#include "platform/Platform.h"

namespace ottra::social {
namespace {

constexpr std::string_view TEST_PICTURE = "test_picture";
constexpr std::string_view FRIENDS_LAST_NAME = "Tidewell";

/// The made-up friends who play: one capital letter each for a first name.
constexpr std::array<std::string_view, 13> FRIEND_INITIALS = {"A", "B", "C", "D", "E", "F", "G",
                                                              "H", "J", "K", "L", "M", "N"};

}  // namespace

std::string FBFake::GetUdid() {
    return platform::Current().device.model;
}

void FBFake::GetMyInfo(dGetMyInfo clbk) {
    // The id is the device's model, so it stays the same from run to run on one device.
    clbk(std::make_shared<FBMyInfo>(GetUdid(), "Wren", "Saltmarsh", "test_gender", "test_locale",
                                    std::string(TEST_PICTURE), "email", true, "USD", 1.0f),
         false);
}

void FBFake::GetFriendsInGame(dGetFriendsInfo clbk) {
    FriendList friends;
    for (std::size_t i = 0; i < FRIEND_INITIALS.size(); ++i) {
        // Numbered from 1 with two digits: \"A\" is test_friend_01 and \"N\" is test_friend_13.
        friends.push_back(std::make_shared<FBFriendInfo>(fmt::format("test_friend_{:02}", i + 1),
                                                         std::string(FRIEND_INITIALS[i]),
                                                         std::string(FRIENDS_LAST_NAME), std::string(TEST_PICTURE)));
    }
    clbk(std::move(friends), false);
}

void FBFake::GetFriendsInGameSmallAvatars(dFriendsSmallAvatars clbk) {
    if (clbk) {
        // An empty map without an error lets the friends loader go on to its next step; every
        // small picture is then simply unknown.
        clbk(AvatarMap{}, false);
    }
}

void FBFake::GetFriendsNotInGame(dGetFriendsInfo clbk) {
    FriendList friends;
    for (int i = 0; i < FRIENDS_NOT_IN_GAME; ++i) {
        // The ids run from \"0\" to \"999\", a different form from those of the friends in the
        // game, so the two lists share none.
        friends.push_back(std::make_shared<FBFriendInfo>(std::to_string(i), fmt::format("fname{}", i),
                                                         fmt::format("lname{}", i), std::string(TEST_PICTURE)));
    }
    clbk(std::move(friends), false);
}

void FBFake::GetNext(std::string /*next*/, dGetNext clbk) {
    if (clbk) {
        clbk("");
    }
}

void FBFake::GetFriendsInGame_OK(IdList /*ids*/, dGetFriendsInfo /*clbk*/) {
    // Calls with explicit ids are not expected here. This one and the two below only assert and
    // leave the callback unrun.
    Assert::Check(false, "GetFriendsInGame_OK");
}

void FBFake::GetFriendsInGameSmallAvatars_OK(IdList /*ids*/, dFriendsSmallAvatars /*clbk*/) {
    Assert::Check(false, "GetFriendsInGameSmallAvatars_OK");
}

void FBFake::GetFriendsNotInGame_OK(IdList /*ids*/, dGetFriendsInfo /*clbk*/) {
    Assert::Check(false, "GetFriendsNotInGame_OK");
}

void FBFake::InviteFriend(dInviteFriend clbk, std::string id, std::string /*msg*/) {
    clbk(id, true);
    // The single id is wrapped in a list, since the listeners take the same form for one friend as
    // for many.
    m_OnInvited.Raise({id});
}

void FBFake::InviteFriends(dInviteFriends clbk, IdList ids, std::string /*msg*/) {
    if (clbk) {
        clbk(true);
    }
    m_OnInvited.Raise(ids);
}

void FBFake::InviteFriends_all(dInviteFriends clbk, std::string /*msg*/, bool /*takeFriendsPermission*/) {
    // Listeners are not told, as there is no list of ids to give them.
    clbk(true);
}

void FBFake::IsHaveUserInfoPermission(dUserPermission clbk) {
    clbk(m_IsHaveUserPermission, false);
    // Raised on a mere question too, so a listener must bear being called more than once.
    m_OnTakeUserPermission.Raise();
}

void FBFake::TryToGetUserInfoPermission(dUserPermission clbk) {
    // Set before the callback, so that a question asked from inside it already sees the
    // permission.
    m_IsHaveUserPermission = true;
    clbk(true, false);
    m_OnTakeUserPermission.Raise();
}

int FBFake::OnTakeUserPermission_add(Action onTakeUserPermission) {
    return m_OnTakeUserPermission.Add(std::move(onTakeUserPermission));
}

}  // namespace ottra::social
