/*
 * Turns an exception that escaped a component's hook into one logged fault, naming the class and
 * object path.
 */
#include "engine/scene/RunHook.h"

#include "base/Log.h"
#include "base/TypeName.h"
#include "engine/scene/Component.h"

namespace ottra {

void ReportFault(const Component& component, const std::exception& exception) {
    Log::Fault("{} on '{}': {}", TypeName(typeid(component)), component.Object().Path(), exception.what());
}

}  // namespace ottra
