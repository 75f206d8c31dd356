#pragma once

#include <cstdint>
#include <optional>

#include "social/host/ISocial.h"

namespace ottra::social {

/// The social layer's own generator: multiply-with-carry on two 32-bit halves, so that its draws repeat everywhere.
class QMSimpleRandom {
public:
    /// A zero leaves that half as it was.
    void SetSeed(std::uint32_t u, std::uint32_t v);
    std::uint32_t GetUint();
    /// 0, without a step, for `max` 0.
    std::uint32_t GetUint_max(std::uint32_t max);
    std::uint32_t GetU() const { return m_w; }
    std::uint32_t GetV() const { return m_z; }

private:
    std::uint32_t m_w = 0x1F123BB5;
    std::uint32_t m_z = 0x159A55E5;
};

/// Picks friends outside the game to show or invite: in turn, the turn kept in the settings store across runs, or at
/// random.
class SocialCycleFriendsSelection {
public:
    static constexpr const char* DISPLACEMENT_KEY = "INVITE_FRIENDS_CYCLE_DISPL";

    static FriendList GetFriends_cycle(int friendsCount);
    static FriendList GetFriends_random(int friendsCount);

    /// `allFriendsCount` must be positive.
    static int GetFriendsDisplacementInCountArea(int allFriendsCount);
    static int IncFriendsDisplacementInCountArea(int curDispl, int allFriendsCount);
    static int GetFriendsDisplacement_profile();
    static void SetFriendsDisplacement_profile(int displ);

private:
    static FriendInfoPtr GetFriendCycle(const FriendList& friends);

    inline static std::optional<QMSimpleRandom> m_Random;
};

}  // namespace ottra::social
