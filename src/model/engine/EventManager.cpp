/*
 * Keeps event groups in a list with at most one entry per type, and finds them by exact type. A
 * group's base or derived type is not matched unless it was registered itself.
 */
#include "model/engine/EventManager.h"

#include <algorithm>

#include "base/Assert.h"
#include "base/TypeName.h"

namespace ottra::model {

void EventManager::ReportFailedConversion() {
    Assert::Check(false, "EventManager.Register: Error convert to external");
}

void EventManager::ReportIfTaken(const std::type_info& type) const {
    if (std::ranges::find(_evManagers, std::type_index(type), &Group::type) != _evManagers.end()) {
        Assert::Check(false, "EventManager.PushManager: already contains " + TypeName(type));
    }
}

void EventManager::Store(std::type_index type, std::shared_ptr<void> object) {
    // typeid ignores const, so a group registered as const T and as T comes here twice under one
    // type. The second call replaces the first, and one entry remains.
    std::erase_if(_evManagers, [type](const Group& group) { return group.type == type; });
    _evManagers.push_back({type, std::move(object)});
}

void* EventManager::Find(const std::type_info& type) const {
    const auto found = std::ranges::find(_evManagers, std::type_index(type), &Group::type);
    if (found == _evManagers.end()) {
        Assert::Check(false, "EventManager.Get<T>: not contains " + TypeName(type));
        return nullptr;
    }
    return found->object.get();
}

}  // namespace ottra::model
