/*
 * Declares the registration of components, sparing includers the registry's own header.
 */
#pragma once

namespace ottra {
class ComponentRegistry;
}

namespace ottra::conf {

void RegisterComponents(ComponentRegistry& registry);

}  // namespace ottra::conf
