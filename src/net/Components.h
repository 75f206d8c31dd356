/*
 * Declares the call that registers the net components.
 */
#pragma once

namespace ottra {

class ComponentRegistry;

void RegisterNetComponents(ComponentRegistry& registry);

}  // namespace ottra
