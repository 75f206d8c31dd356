/*
 * Enters the components of the loading and error scenes in the registry, each under a name that
 * matches its class.
 */
#include "app/StartupComponents.h"

#include "app/error/ErrorScene.h"
#include "app/loading/LoadingScreen.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra::app {

void RegisterStartupComponents(ComponentRegistry& registry) {
    registry.Add<FirstInitInitiator>("FirstInitInitiator");
    registry.Add<LoadingUI>("LoadingUI");
    registry.Add<LoadingMusic>("LoadingMusic");
    registry.Add<LoadingScale>("LoadingScale");
    registry.Add<LoadingPlayBtn>("LoadingPlayBtn");
    registry.Add<OkLoading>("OkLoading");
    registry.Add<CoverParent>("CoverParent");
    // From here on come the components declared in ErrorScene.h.
    registry.Add<ErrorSceneInitializer>("ErrorSceneInitializer");
    registry.Add<ReloadButton>("ReloadButton");
}

}  // namespace ottra::app
