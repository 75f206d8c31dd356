/*
 * Keeps one subscription in the profile as two ids and an active flag, where switching it off or
 * on again changes the flag alone.
 */
#include "profile/managers/SubscriptionDataManager.h"

#include <utility>

namespace ottra::profile {

std::optional<ISubscriptionData> SubscriptionDataManager::ActiveSubscription() const {
    ISubscriptionProfile& stored = _profile->Subscription();
    if (!stored.IsActive()) {
        // The ids may still be stored, but they are not shown while the flag is off.
        return std::nullopt;
    }
    return SubscriptionData{stored.TransactionId(), stored.PackageId()};
}

void SubscriptionDataManager::SetSubscription(std::string transactionId, std::string packageId) {
    // The flag and both ids share one transaction, so they are saved together.
    if (const auto transaction = _profileManager->CreateSaveTransaction(true)) {
        transaction.Subscription().SetIsActive(true);
        transaction.Subscription().SetTransactionId(std::move(transactionId));
        transaction.Subscription().SetPackageId(std::move(packageId));
    }
}

void SubscriptionDataManager::TryActivateSubscription() {
    // An empty transaction id means that there is nothing to switch back on.
    if (!_profile->Subscription().TransactionId().empty()) {
        SetActive(true);
    }
}

void SubscriptionDataManager::SetActive(bool isActive) {
    if (const auto transaction = _profileManager->CreateSaveTransaction(true)) {
        transaction.Subscription().SetIsActive(isActive);
    }
}

}  // namespace ottra::profile
