#include "social/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "social/ConcreteNotifications.h"
#include "social/SocialManagers.h"

namespace ottra::social {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<managers::OfferPopupManager>("OfferPopupManager");
    registry.Add<ConcreteNotifications>("ConcreteNotifications");
}

}  // namespace ottra::social
