/*
 * Declares the function that adds the analytics components to a registry; callers need no other
 * analytics header.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::analytics {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::analytics
