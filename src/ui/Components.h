/*
 * Declares the call that registers the interface components, with the registry itself only
 * forward-declared.
 */
#pragma once

namespace ottra {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace ottra
