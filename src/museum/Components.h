#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::museum {

/// The museum scene's components, by the names that its layouts use.
void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::museum
