/*
 * Runs the start-up of the social layer as one routine whose steps depend on each other: the
 * handshake, the player's profile, the picture that is put into that profile, then the friends
 * cache. Each step waits for its callback before the next begins, and completion is announced at
 * the end.
 */
#include "social/friends/SocialInitializer.h"

#include "engine/schema/Schema.h"
#include "social/friends/SocialFriends.h"
#include "social/host/FBFlashManager.h"

namespace ottra::social {

void SocialInitializer::Describe(Schema<SocialInitializer>& /*schema*/) {}

void SocialInitializer::OnWake() {
    if (m_Inst) {
        Object().Destroy();
        return;
    }
    m_Inst = this;
    StartRoutine(Initialize());
}

void SocialInitializer::OnDestroy() {
    // A duplicate that destroys itself must not clear the reference to the first one.
    if (m_Inst.Get() == this) {
        m_Inst = nullptr;
    }
}

Routine SocialInitializer::Initialize() {
    const std::shared_ptr<ISocial> social = Social::GetInst();
    // Each answer lands in a shared cell, so that a late one after this object has gone harms nothing.
    for (;;) {
        const auto answer = std::make_shared<std::optional<bool>>();
        social->TryToInit([answer](bool isInit) { *answer = isInit; });
        co_await Until{[answer] { return answer->has_value(); }};
        if (**answer) {
            break;
        }
        co_await Seconds{RETRY_SECONDS};
    }
    for (;;) {
        const auto answer = std::make_shared<std::optional<MyInfoPtr>>();
        // An error is stored as a null profile, so both count as an answer and lead to another
        // try.
        social->GetMyInfo([answer](MyInfoPtr myInfo, bool isError) { *answer = isError ? nullptr : myInfo; });
        co_await Until{[answer] { return answer->has_value(); }};
        if (**answer) {
            m_MyInfo = **answer;
            break;
        }
        co_await Seconds{RETRY_SECONDS};
    }
    const auto picture = std::make_shared<std::optional<std::string>>();
    social->GetMyInfoSmallAvatar([picture](const std::string& address) { *picture = address; });
    co_await Until{[picture] { return picture->has_value(); }};
    m_MyInfo->SetPictureSmall(**picture);

    const auto isLoaded = std::make_shared<bool>(false);
    // This callback also runs when the load fails, so start-up completes even without friends.
    SocialFriends::GetInst().LoadFriendsIfHavePermission([isLoaded] { *isLoaded = true; });
    co_await Until{[isLoaded] { return *isLoaded; }};
    // Set before the event, so that a listener asking `IsInitComplete` gets true.
    m_IsFullInitComplete = true;
    _onInitComplete.Raise();
}

}  // namespace ottra::social
