/*
 * Chooses friends from the not-in-game list cached by `SocialFriends`, without starting a load, so
 * both ways of choosing give nothing until that cache is filled. The cyclic way takes the friend
 * at a position kept in the settings store and stores the next position, so a later run goes on
 * from there. The random way draws distinct indices from one generator, seeded at its first use.
 */
#include "social/friends/SocialCycleFriendsSelection.h"

#include <algorithm>

#include "platform/Platform.h"
#include "social/MyDateTime.h"
#include "social/friends/SocialFriends.h"

namespace ottra::social {
namespace {

/// `value` brought below `count` by taking `count` away as often as it fits.
int Reduce(int value, int count) {
    // With `count` 5, a `value` of 12 goes to 7 and then to 2. `count` must be positive for the
    // loop to get anywhere.
    while (value >= count) {
        value -= count;
    }
    return value;
}

}  // namespace

void QMSimpleRandom::SetSeed(std::uint32_t u, std::uint32_t v) {
    if (u != 0) {
        m_w = u;
    }
    if (v != 0) {
        m_z = v;
    }
}

std::uint32_t QMSimpleRandom::GetUint() {
    // The low 16 bits are multiplied and the high 16 added as the carry. Even 36969 * 65535 +
    // 65535 fits in 32 bits, so no carry is lost.
    m_w = 18000u * (m_w & 0xFFFFu) + (m_w >> 16);
    m_z = 36969u * (m_z & 0xFFFFu) + (m_z >> 16);
    return m_w + (m_z << 16);
}

std::uint32_t QMSimpleRandom::GetUint_max(std::uint32_t max) {
    return max == 0 ? 0 : GetUint() % max;
}

FriendList SocialCycleFriendsSelection::GetFriends_cycle(int friendsCount) {
    const FriendList& friends = SocialFriends::GetInst().GetFriendsNotInGame_fromCash();
    FriendList picked;
    const int count = std::min(static_cast<int>(friends.size()), friendsCount);
    for (int i = 0; i < count; ++i) {
        picked.push_back(GetFriendCycle(friends));
    }
    return picked;
}

FriendInfoPtr SocialCycleFriendsSelection::GetFriendCycle(const FriendList& friends) {
    // The list must not be empty. It may have shrunk since the position was stored, so the
    // position is reduced first. With 5 friends and position 4, three picks take 4, 0 and 1 and
    // leave 2 stored.
    const int count = static_cast<int>(friends.size());
    const int index = Reduce(GetFriendsDisplacement_profile(), count);
    SetFriendsDisplacement_profile(index + 1 == count ? 0 : index + 1);
    return friends[static_cast<std::size_t>(index)];
}

FriendList SocialCycleFriendsSelection::GetFriends_random(int friendsCount) {
    if (!m_Random) {
        const MyDateTime now = MyDateTime::Now();
        m_Random.emplace();
        m_Random->SetSeed(static_cast<std::uint32_t>(now.MillisecondsFromJan1St1970()),
                          static_cast<std::uint32_t>(now.Second()));
    }
    const FriendList& friends = SocialFriends::GetInst().GetFriendsNotInGame_fromCash();
    const int count = std::min(static_cast<int>(friends.size()), friendsCount);
    std::vector<std::uint32_t> indices;
    FriendList picked;
    for (int i = 0; i < count; ++i) {
        std::uint32_t index = m_Random->GetUint_max(static_cast<std::uint32_t>(friends.size()));
        // An index already taken is drawn again. An unused one remains at each pick, since `count`
        // is at most the list's size.
        while (std::ranges::find(indices, index) != indices.end()) {
            index = m_Random->GetUint_max(static_cast<std::uint32_t>(friends.size()));
        }
        indices.push_back(index);
        picked.push_back(friends[index]);
    }
    return picked;
}

int SocialCycleFriendsSelection::GetFriendsDisplacementInCountArea(int allFriendsCount) {
    return allFriendsCount > 0 ? Reduce(GetFriendsDisplacement_profile(), allFriendsCount) : 0;
}

int SocialCycleFriendsSelection::IncFriendsDisplacementInCountArea(int curDispl, int allFriendsCount) {
    // The result is not stored here. Among 5 friends, 3 leads to 4, and 4 back to 0.
    return curDispl + 1 < allFriendsCount ? curDispl + 1 : 0;
}

int SocialCycleFriendsSelection::GetFriendsDisplacement_profile() {
    return platform::Current().settings.GetInt(DISPLACEMENT_KEY, 0);
}

void SocialCycleFriendsSelection::SetFriendsDisplacement_profile(int displ) {
    platform::Current().settings.SetInt(DISPLACEMENT_KEY, displ);  // Written to disk at once.
}

}  // namespace ottra::social
