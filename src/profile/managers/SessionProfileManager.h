#pragma once

#include "analytics/client/ISession.h"
#include "base/Lifetime.h"
#include "core/DI.h"
#include "profile/ProfileManager.h"

namespace ottra::profile {

/// Lets the analytics client count sessions in the profile, where the count follows the player from device to device.
/// Making one is what counts a session; events are not counted.
class SessionProfileManager final : public kvanalytics::ISession, public Lifetime {
public:
    SessionProfileManager() {
        if (const auto transaction = DI::Get<IProfileManager>()->CreateSaveTransaction(false)) {
            transaction.Session().IncSessionNumber();
        }
    }

    bool IsInstallEventSent() const override { return SessionNumber() > 1; }
    int SessionNumber() const override { return _profile->Session().SessionNumber(); }
    int EventsCount() const override { return 0; }
    DateTime FirstSessionTime() const override { return _profile->Session().FirstSessionTime(); }

    void SetIsInstallEventSent(bool /*isSent*/) override {}
    void IncSessionNumber() override {}
    void IncEventsCount() override {}

private:
    DIVar<IProfile> _profile;
};

}  // namespace ottra::profile
