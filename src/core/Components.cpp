/*
 * Adds the core components to a registry, pairing each class with a name. The registry is the
 * caller's and is only filled here; nothing is created.
 */
#include "core/Components.h"

#include "core/CrashReportingInit.h"
#include "core/LostFocusGameReloader.h"
#include "core/QMCore.h"
#include "core/RealTimeSystem.h"
#include "core/loading/Loading.h"
#include "core/loading/SceneLoader.h"
#include "core/loading/ScenesResourcesManager.h"
#include "core/notifications/LocalNotificationsManager.h"
#include "core/notifications/NotificationCenter.h"
#include "engine/schema/ComponentRegistry.h"

namespace ottra {

// A new core component needs its own line here. The names are plain text apart from the types, so
// renaming a class in C++ leaves its registered name as it was until the string is changed too.
void RegisterCoreComponents(ComponentRegistry& registry) {
    registry.Add<CrashReportingInit>("CrashReportingInit");
    registry.Add<LostFocusGameReloader>("LostFocusGameReloader");
    registry.Add<QMCore>("QMCore");
    registry.Add<RealTimeSystemSimple>("RealTimeSystemSimple");
    registry.Add<Loading>("Loading");
    registry.Add<SceneLoader>("SceneLoader");
    registry.Add<ScenesResourcesManager>("ScenesResourcesManager");
    registry.Add<LocalNotificationsManager>("LocalNotificationsManager");
    registry.Add<NotificationCenter>("NotificationCenter");
}

}  // namespace ottra
