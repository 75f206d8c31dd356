/*
 * Looks services up in one global container and then in the pushed ones, in the order they were
 * pushed. The list of pushed containers is shared by the whole program and does not own them.
 */
#include "core/DI.h"

#include <algorithm>
#include <vector>

namespace ottra {
namespace {

std::vector<Ref<const DIContextContainer>> pushedContainers;

}  // namespace

// Global services go first, while the pushed containers can still be searched by their
// destructors.
void DI::UnBindAll() {
    DefaultContainer().UnBindAll();
    pushedContainers.clear();
}

void DI::Push(const DIContextContainer& container) {
    pushedContainers.emplace_back(&container);
}

void DI::Pop(const DIContextContainer& container) {
    // Compares addresses, so only this very container is taken out, not one with equal contents.
    const auto found = std::ranges::find(pushedContainers, &container, &Ref<const DIContextContainer>::Get);
    if (found != pushedContainers.end()) {
        pushedContainers.erase(found);
    }
}

DIContextContainer& DI::DefaultContainer() {
    static DIContextContainer container;
    return container;
}

DIContextContainer::Instance DI::Find(const DIContextContainer::ContainerType& key) {
    DIContextContainer::Instance instance = DefaultContainer().Find(key);
    for (const auto& container : pushedContainers) {
        // Skips containers that are gone, and keeps the first live instance. If A and then B were
        // pushed and both bind the key, A's is returned; a binding whose service has died does not
        // hide a live one further on.
        if (container && !instance.token.IsAlive()) {
            instance = container->Find(key);
        }
    }
    return instance;
}

}  // namespace ottra
