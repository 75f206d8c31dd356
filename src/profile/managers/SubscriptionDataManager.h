#pragma once

#include <optional>
#include <string>

#include "base/Lifetime.h"
#include "core/DI.h"
#include "profile/ProfileManager.h"

namespace ottra::profile {

/// Keeps what the store has said about the player's subscription.
class SubscriptionDataManager final : public Lifetime {
public:
    struct SubscriptionData {
        std::string TransactionId;
        std::string PackageId;
    };

    std::optional<SubscriptionData> ActiveSubscription() const;

    // Each saves, and does nothing while another transaction is open.
    void SetSubscription(std::string transactionId, std::string packageId);
    /// Keeps the ids, so that a renewal can switch it on again.
    void DeactivateSubscription() { SetActive(false); }
    /// Does nothing when none was ever bought.
    void TryActivateSubscription();

private:
    void SetActive(bool isActive);

    DIVar<IProfile> _profile;
    DIVar<IProfileManager> _profileManager;
};

using ISubscriptionDataManager = SubscriptionDataManager;
using ISubscriptionData = SubscriptionDataManager::SubscriptionData;

}  // namespace ottra::profile
