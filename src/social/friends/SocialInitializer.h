#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "social/host/ISocial.h"

namespace ottra::social {

/// Whether the social host is up, with the player's own profile.
class ISocialInitializer {
public:
    virtual ~ISocialInitializer() = default;

    /// Null until the profile has arrived.
    virtual MyInfoPtr GetMyInfo() const = 0;
    virtual bool IsInitComplete() const = 0;
    /// Raised once; ask `IsInitComplete` first, since a later subscriber is not told.
    virtual const Event<>& OnInitComplete() const = 0;
};

/// Brings the social host up when it wakes: the handshake and the profile, each asked again every `RETRY_SECONDS`
/// until they succeed, then the small picture and the friends. The first to wake is the one; another destroys itself.
class SocialInitializer final : public Component, public ISocialInitializer {
public:
    static constexpr float RETRY_SECONDS = 0.3f;  ///< Game time.

    static void Describe(Schema<SocialInitializer>& schema);

    /// Null while none lives.
    static Ref<SocialInitializer> GetInst() { return m_Inst; }

    MyInfoPtr GetMyInfo() const override { return m_MyInfo; }
    bool IsInitComplete() const override { return m_IsFullInitComplete; }
    const Event<>& OnInitComplete() const override { return _onInitComplete; }

private:
    void OnWake() override;
    void OnDestroy() override;
    Routine Initialize();

    inline static Ref<SocialInitializer> m_Inst;
    MyInfoPtr m_MyInfo;
    bool m_IsFullInitComplete = false;
    Event<> _onInitComplete;
};

}  // namespace ottra::social
