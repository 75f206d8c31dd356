/*
 * Enters the social components in the registry, pairing a type with a name. The names are plain
 * strings that now equal the class names without their namespaces; renaming a class does not
 * change its string, so the two have to be kept in step by hand.
 */
#include "social/Components.h"

#include "engine/schema/ComponentRegistry.h"
#include "social/ConcreteNotifications.h"
#include "social/SocialManagers.h"
#include "social/avatars/AvatarManager.h"
#include "social/friends/FriendsManager.h"
#include "social/friends/SocialInitializer.h"
#include "social/host/FBRequests.h"
#include "social/host/JSMegaBridge.h"

namespace ottra::social {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<managers::OfferPopupManager>("OfferPopupManager");
    registry.Add<ConcreteNotifications>("ConcreteNotifications");
    registry.Add<JSMegaBridge>("JSMegaBridge");
    registry.Add<FBAdditionalFriends>("FBAdditionalFriends");
    registry.Add<SocialInitializer>("SocialInitializer");
    registry.Add<friends::FriendsManagerSocial>("FriendsManagerSocial");
    registry.Add<friends::AvatarManager>("AvatarManager");
}

}  // namespace ottra::social
