#include "app/Components.h"

#include "app/StartupComponents.h"
#include "backend/Components.h"
#include "conf/Components.h"
#include "core/Components.h"
#include "datacache/Components.h"
#include "game/Components.h"
#include "game/view/TableComponents.h"
#include "game/view/cards/Components.h"
#include "game/view/hud/Components.h"
#include "net/Components.h"
#include "profile/Components.h"
#include "ui/Components.h"
#include "windows/Components.h"

namespace ottra::app {

void RegisterComponents(ComponentRegistry& registry) {
    RegisterCoreComponents(registry);
    RegisterNetComponents(registry);
    RegisterUiComponents(registry);

    conf::RegisterComponents(registry);
    datacache::RegisterComponents(registry);
    game::RegisterComponents(registry);
    game::RegisterHudComponents(registry);
    game::view::RegisterCardComponents(registry);
    profile::RegisterComponents(registry);
    windows::RegisterComponents(registry);
    backend::RegisterComponents(registry);
    RegisterStartupComponents(registry);
    game::RegisterTableComponents(registry);
}

}  // namespace ottra::app
