/*
 * Gathers the components of all the game's modules into one registry. Application calls it before
 * it builds the engine, and a tool's own components are added after these. A new module needs its
 * header and its call here.
 */
#include "app/Components.h"

#include "ads/Components.h"
#include "analytics/Components.h"
#include "app/StartupComponents.h"
#include "app/sync/OttraUserProfile.h"
#include "backend/Components.h"
#include "conf/Components.h"
#include "core/Components.h"
#include "cutscene/Components.h"
#include "datacache/Components.h"
#include "engine/schema/ComponentRegistry.h"
#include "game/Components.h"
#include "game/view/TableComponents.h"
#include "game/view/cards/Components.h"
#include "game/view/hud/Components.h"
#include "map/Components.h"
#include "museum/Components.h"
#include "net/Components.h"
#include "profile/Components.h"
#include "shop/Components.h"
#include "social/Components.h"
#include "tutorial/Components.h"
#include "tutorial/markers/Components.h"
#include "ui/Components.h"
#include "windows/Components.h"

namespace ottra::app {

void RegisterComponents(ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterNetComponents(registry);
    RegisterUiComponents(registry);

    // The namespace is needed in these calls: a plain RegisterComponents here would find this very
    // function and call it without end.
    conf::RegisterComponents(registry);
    cutscene::RegisterComponents(registry);
    datacache::RegisterComponents(registry);
    game::RegisterComponents(registry);
    game::RegisterHudComponents(registry);
    game::view::RegisterCardComponents(registry);
    map::RegisterComponents(registry);
    profile::RegisterComponents(registry);
    // The game module registers in several parts: its own components, the HUD, the cards and the
    // table each have their function.
    game::RegisterTableComponents(registry);
    backend::RegisterComponents(registry);
    RegisterStartupComponents(registry);
    windows::RegisterComponents(registry);
    museum::RegisterComponents(registry);
    shop::RegisterComponents(registry);
    ad::RegisterComponents(registry);
    social::RegisterComponents(registry);
    tutorial::RegisterComponents(registry);
    tutorial::RegisterMarkerComponents(registry);
    // Added directly, as this class belongs to the app itself and not to a module with a function
    // of its own.
    registry.Add<OttraUserProfile>("OttraUserProfile");
    analytics::RegisterComponents(registry);
}

}  // namespace ottra::app
