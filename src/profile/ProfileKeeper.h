#pragma once

#include "base/Event.h"
#include "core/SceneSingleton.h"

namespace ottra::profile {

/// Announces the moments at which unsaved changes are at risk.
class ProfileKeeper final : public SceneSingleton<ProfileKeeper> {
public:
    /// Raised when the game loses the focus, and by `ForcedSave`.
    const Event<>& OnSaveProfile() const { return _onSaveProfile; }
    void ForcedSave() { _onSaveProfile.Raise(); }

private:
    void OnFocus(bool hasFocus) override {
        if (!hasFocus) {
            ForcedSave();
        }
    }

    Event<> _onSaveProfile;
};

using IProfileKeeper = ProfileKeeper;

}  // namespace ottra::profile
