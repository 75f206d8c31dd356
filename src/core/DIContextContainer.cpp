/*
 * Keeps the bindings in a list ordered from oldest to newest, with at most one for each key. `Add`
 * clears the key through `Remove` before it appends, and lookups are linear searches by interface
 * and id.
 */
#include "core/DIContextContainer.h"

#include <algorithm>

#include "base/Assert.h"

namespace ottra {

void DIContextContainer::UnBindAll() {
    while (!_bindings.empty()) {
        // Moved out and popped before it dies, so a destructor that looks something up meets a
        // whole list without this binding. The loop tests the list afresh, so a binding added
        // meanwhile is dropped as well.
        const Binding newest = std::move(_bindings.back());
        _bindings.pop_back();
    }
}

void DIContextContainer::Add(Binding binding) {
    // The old binding is gone before the new one is in. A replacement goes to the end and so
    // counts as the newest.
    const bool wasBound = Remove(binding.key);
    Assert::Check(!wasBound, "DIContextContainer.Bind: instance already exists");
    _bindings.push_back(std::move(binding));
}

bool DIContextContainer::Remove(const ContainerType& key) {
    const auto found = std::ranges::find(_bindings, key, &Binding::key);
    if (found == _bindings.end()) {
        return false;
    }
    // Dies after the table is whole again: a service's destructor may look something up.
    const Binding removed = std::move(*found);
    _bindings.erase(found);
    return true;
}

DIContextContainer::Instance DIContextContainer::Find(const ContainerType& key) const {
    const auto found = std::ranges::find(_bindings, key, &Binding::key);
    return found != _bindings.end() ? found->instance : Instance();
}

}  // namespace ottra
